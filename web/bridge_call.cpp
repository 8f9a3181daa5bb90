// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "web/bridge_call.h"

#include <cstdint>
#include <cstring>

namespace bridge {

// Without printf, which the core's module would otherwise carry for this alone.
std::string Json(std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string quoted = "\"";
    for (const char c : text) {
        // Unsigned, so that UTF-8 bytes from 0x80 up do not turn negative where char is signed and
        // pass for control characters below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            quoted += "\\u00";
            quoted += kHex[byte >> 4];
            quoted += kHex[byte & 0xF];
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

std::string Field(const Arguments &args, std::size_t k) { return k < args.size() ? args[k] : std::string(); }

std::string Json(int number) { return std::to_string(number); }

std::string Json(const std::vector<std::string> &texts)
{
    std::string list = "[";
    // Even an empty text adds its two quotes, so a size above 1 means an element is already there.
    for (const std::string &text : texts)
        list += (list.size() > 1 ? "," : "") + Json(text);
    return list + "]";
}

namespace {

std::vector<char> input;
// Static, so that the answer outlives bridge_call and bridge_result can point into it until the
// next call replaces it.
std::string result;

std::uint32_t ReadLength(std::size_t at)
{
    std::uint32_t length = 0;
    // Copied bytewise because a length may sit unaligned: after a 3-byte text the next starts at
    // 7.
    std::memcpy(&length, input.data() + at, sizeof length); // little-endian, as WebAssembly is
    return length;
}

} // namespace

} // namespace bridge

extern "C" {

// Room for a call of `size` bytes.
__attribute__((used, visibility("default"))) char *bridge_buffer(std::size_t size)
{
    bridge::input.resize(size);
    return bridge::input.data();
}

// Runs the call in the buffer; gives the answer's length in bytes.
__attribute__((used, visibility("default"))) std::size_t bridge_call(std::size_t size)
{
    bridge::Arguments texts;
    for (std::size_t at = 0; at + 4 <= size;) {
        const std::uint32_t length = bridge::ReadLength(at);
        at += 4;
        // A length past the end is cut to what remains: with size 10, a first length of 9 takes 6
        // bytes.
        texts.emplace_back(bridge::input.data() + at, std::min<std::size_t>(length, size - at));
        at += length;
    }
    // The texts are copies, so the buffer can go before the function runs.
    bridge::input.clear();
    bridge::input.shrink_to_fit();
    // Stays the answer when the call is empty or no entry has its name.
    bridge::result = "null";
    if (texts.empty())
        return bridge::result.size();
    const std::string name = texts.front();
    texts.erase(texts.begin());
    for (const bridge::Entry &entry : bridge::kFunctions)
        if (entry.name == name)
            bridge::result = entry.function(texts);
    return bridge::result.size();
}

__attribute__((used, visibility("default"))) const char *bridge_result() { return bridge::result.data(); }

} // extern "C"
