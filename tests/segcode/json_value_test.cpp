// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "segcode/library/json_value.h"

#include <gtest/gtest.h>

#include <string>

#include "segcode/library/input_error.h"

namespace {

using segcode::JsonValue;
using segcode::ReadJson;

TEST(JsonValue, ReadsStringsAsUtf8AndKeepsEachValuesLine)
{
    const JsonValue value = ReadJson("{\"a\": \"\\u00e9\\ud83d\\ude00\\n\\\"\",\n\n \"b\": [1, -20, true, null]}");
    ASSERT_EQ(value.type, JsonValue::Type::Object);
    EXPECT_EQ(value.Member("a")->text, "\xC3\xA9\xF0\x9F\x98\x80\n\"");
    const JsonValue &list = *value.Member("b");
    EXPECT_EQ(list.line, 3u);
    ASSERT_EQ(list.items.size(), 4u);
    EXPECT_EQ(list.items[1].number, -20);
    EXPECT_TRUE(list.items[2].boolean);
    EXPECT_EQ(list.items[3].type, JsonValue::Type::Null);
    EXPECT_EQ(value.Member("c"), nullptr);
}

TEST(JsonValue, RefusesWhatIsNotStrictJsonNamingTheLine)
{
    struct Case {
        const char *name, *text, *message;
    } cases[] = {
        {"trailing comma", "[1,\n]", "line 2: "},
        {"comment", "// x\n{}", "line 1: not a JSON value"},
        {"leading zero", "[01]", "not a JSON number"},
        {"exponent", "[1e3]", "a whole number is needed"},
        {"huge number", "[1234567890123456]", "too large"},
        {"lone surrogate", "[\"\\ud83d\"]", "lone surrogate"},
        {"raw control", "[\"a\tb\"]", "a control character"},
        {"bad escape", "[\"\\x41\"]", "unknown escape"},
        {"field twice", "{\"a\": 1,\n\"a\": 2}", "line 2: the field 'a' is given twice"},
        {"two values", "{} {}", "more after the value"},
        {"unclosed", "[\"abc", "a string is not closed"},
        {"empty", "", "the file ends"},
    };
    for (const Case &c : cases) {
        try {
            ReadJson(c.text);
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const segcode::InputError &e) {
            // Only a part of the message is looked for, so a case may name just the line or just
            // the reason. On a mismatch the full message is printed.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

} // namespace
