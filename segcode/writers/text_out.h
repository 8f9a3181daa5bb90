// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace segcode {

// What a command writes, gathered as text and handed on whole once the command succeeded.
// Not a stream: the web page links segcode too, and the standard streams would be most of
// its size. The program may have a huge output handed on as it is made instead (StreamTo).
class TextOut {
public:
    using Sink = std::function<void(std::string_view)>;

    TextOut &operator<<(std::string_view text)
    {
        text_ += text;
        Spill();
        return *this;
    }
    TextOut &operator<<(char c)
    {
        text_ += c;
        Spill();
        return *this;
    }
    template <std::integral Number>
    requires(!std::same_as<Number, char> && !std::same_as<Number, bool>) TextOut &operator<<(Number number)
    {
        text_ += std::to_string(number);
        Spill();
        return *this;
    }

    // Once the text held reaches `above` bytes, it goes to `sink` and the next is gathered anew.
    void StreamTo(Sink sink, std::size_t above)
    {
        sink_ = std::move(sink);
        above_ = above;
    }

    // What is held: all of it, or what came after the last that went to the sink.
    const std::string &Text() const { return text_; }

private:
    void Spill()
    {
        if (text_.size() >= above_ && sink_) {
            sink_(text_);
            text_.clear();
        }
    }

    std::string text_;
    Sink sink_;
    std::size_t above_ = static_cast<std::size_t>(-1);
};

} // namespace segcode
