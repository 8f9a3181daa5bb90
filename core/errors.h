// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <exception>
#include <string>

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

} // namespace dravik
