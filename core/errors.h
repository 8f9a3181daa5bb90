// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace dravik {

// Base of every error the program raises; carries the text shown to the user.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const std::string &Message() const noexcept { return message_; }
    const char *what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// A text that is not a well-formed integer.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// The silent kind: unwinds like any error but is never shown.
class EAbort : public Exception {
public:
    EAbort() : Exception(std::string()) {}
};

// A message as the program shows it: a full stop is added unless the message is empty or its
// last character is "." or below it in code (a space, "!", ",", "-", ")", an apostrophe).
// UTF-8: any character beyond ASCII ends in a byte above ".", so it gets its stop too.
inline std::string WithFullStop(std::string_view message)
{
    std::string shown(message);
    if (!shown.empty() && static_cast<unsigned char>(shown.back()) > '.')
        shown += '.';
    return shown;
}

} // namespace dravik
