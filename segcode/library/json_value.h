// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace segcode {

struct JsonMember;

// A JSON value as a board file holds it, with the line it starts on, so that a message can
// name the line of a bad field. Numbers are whole numbers only: a board holds no other.
struct JsonValue {
    enum class Type { Null, Boolean, Number, String, Array, Object };
    Type type = Type::Null;
    std::size_t line = 1;
    bool boolean = false;
    std::int64_t number = 0;
    std::string text;                // a string, as UTF-8
    std::vector<JsonValue> items;    // an array
    std::vector<JsonMember> members; // an object, in order

    // The member named so, or null.
    const JsonValue *Member(std::string_view name) const;
};

// A field of an object.
struct JsonMember {
    std::string name;
    JsonValue value;
};

// Reads one JSON value (RFC 8259, strict: no comments, no trailing commas, UTF-8 only), nested
// at most 64 deep. Throws InputError "line N: what is wrong".
JsonValue ReadJson(std::string_view text);

// "object", "array", "string" ...: what a message says a value is.
std::string_view JsonTypeName(JsonValue::Type type);

} // namespace segcode
