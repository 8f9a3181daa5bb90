// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace segcode {

// What a command writes, gathered as text and handed on whole once the command succeeded.
// Not a stream: the web page links segcode too, and the standard streams would be most of
// its size.
class TextOut {
public:
    TextOut &operator<<(std::string_view text)
    {
        text_ += text;
        return *this;
    }
    TextOut &operator<<(char c)
    {
        text_ += c;
        return *this;
    }
    template <std::integral Number>
    requires(!std::same_as<Number, char> && !std::same_as<Number, bool>) TextOut &operator<<(Number number)
    {
        text_ += std::to_string(number);
        return *this;
    }

    const std::string &Text() const { return text_; }

private:
    std::string text_;
};

} // namespace segcode
