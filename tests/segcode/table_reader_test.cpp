// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

// Tables as firmware writes them, read back to their numbers: each language's arrays and
// numbers, what names an array, and what is not one.

#include "segcode/library/table_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "segcode/library/input_error.h"

namespace {

using segcode::ReadArrays;
using Rows = std::vector<std::vector<std::uint32_t>>;

// Names cover the whole text but rows only its first array, so a case that must check the numbers
// of a later array has to put that array first.
struct Case {
    const char *name;
    const char *text;
    std::vector<std::string> names; // every array found, in order
    Rows firstRows;                 // the first array's
    bool twoDimensional = false;
};

class ReadsArrays : public testing::TestWithParam<Case> {};

// The names are compared before the rows, so a missed or invented array shows up by name. The
// emptiness check has to stop the test, because arrays[0] is read right after it.
TEST_P(ReadsArrays, AsTheLanguageWritesThem)
{
    const Case &c = GetParam();
    const std::vector<segcode::ReadArray> arrays = ReadArrays(c.text);
    std::vector<std::string> names;
    for (const segcode::ReadArray &array : arrays)
        names.push_back(array.name);
    EXPECT_EQ(names, c.names);
    ASSERT_FALSE(arrays.empty());
    EXPECT_EQ(arrays[0].rows, c.firstRows);
    EXPECT_EQ(arrays[0].twoDimensional, c.twoDimensional);
}

// Notation depends on the language: 017 in C braces is octal and gives 15, while 010 in square
// brackets is decimal and gives 10. A trailing comma adds no entry, brackets inside a docstring
// are ignored, and an array nothing names gets an empty name. The case with three dimensions shows
// that an array which is no table is skipped without an error and the next one is still read.
INSTANTIATE_TEST_SUITE_P(
    Tables, ReadsArrays,
    testing::Values(
        Case{"c_progmem_with_comments",
             "#include <avr/pgmspace.h>\n// digits\nconst uint8_t digits[] PROGMEM = {\n  0x3F, /* 0 */ 0b0000110, "
             "B01011011, 91, // 3\n};\n",
             {"digits"},
             {{0x3F, 6, 0x5B, 91}}},
        Case{"c_suffixes_separators_octal_char",
             "static const unsigned short t[4] = {0x3FU, 0b0011'1111, 017, 'A'};",
             {"t"},
             {{0x3F, 0x3F, 15, 65}}},
        Case{"c_two_dimensions_are_frames",
             "const uint8_t ANIMATION[2][4] = {{0x76, 0x79, 0x38, 0x38}, {0x3F, 0, 0, 0},};",
             {"ANIMATION"},
             {{0x76, 0x79, 0x38, 0x38}, {0x3F, 0, 0, 0}},
             true},
        Case{"several_arrays_each_named",
             "uint8_t a[] = {1, 2};\nint x = 5;\nuint16_t b[2] = {3, 4};\n",
             {"a", "b"},
             {{1, 2}}},
        Case{"python_bytes_list_and_tuple",
             "DIGITS = bytes([0x3f, 0x06])\nFONT = (1, 2, 3)\nRAW = b'\\x3f\\x06A'\nL: bytes = [4, 5]\n",
             {"DIGITS", "FONT", "RAW", "L"},
             {{0x3F, 6}}},
        Case{"python_docstring_and_array_module",
             "\"\"\"A table, 'quoted'\n[1, 2]\"\"\"\nfrom array import array\nT = array('B', [7, 8])\n",
             {"T"},
             {{7, 8}}},
        Case{"rust_static_with_typed_numbers",
             "pub static DIGITS: [u8; 3] = [0x3f_u8, 0b0000_0110, 91u8];\n"
             "pub const REF: &'static [u16] = &[1, 2];\n",
             {"DIGITS", "REF"},
             {{0x3F, 6, 91}}},
        Case{"rust_frames", "static F: [[u8; 2]; 2] = [[1, 2], [3, 4]];", {"F"}, {{1, 2}, {3, 4}}, true},
        Case{"json_array", "[63, 6, 91]\n", {""}, {{63, 6, 91}}},
        Case{"json_object_names_its_arrays", "{\"digits\": [63, 6], \"font\": [0, 1]}", {"digits", "font"}, {{63, 6}}},
        Case{"plain_list", "0x3F 0x06\n0x5B, 79\n", {""}, {{0x3F, 6, 0x5B, 79}}},
        Case{"leading_zero_is_decimal_outside_braces", "[010, 020]", {""}, {{10, 20}}},
        Case{"thirty_two_bits", "{0xFFFFFFFF, 0x10000}", {""}, {{0xFFFFFFFF, 0x10000}}},
        Case{"three_dimensions_are_not_one_table", "x = {{{1, 2}}}; y = {9};", {"y"}, {{9}}}),
    [](const testing::TestParamInfo<Case> &test) { return std::string(test.param.name); });

// The message is compared as a whole, so a change of wording in the library must be made here too.
struct Refused {
    const char *name;
    const char *text;
    const char *message;
};

class RefusesTables : public testing::TestWithParam<Refused> {};

// FAIL records a failure and returns, and it throws nothing the handler below could catch; it runs
// only if the text was read without complaint.
TEST_P(RefusesTables, NamingTheLine)
{
    try {
        ReadArrays(GetParam().text);
        FAIL() << "read";
    } catch (const segcode::InputError &e) {
        EXPECT_STREQ(e.what(), GetParam().message);
    }
}

// Lines count from 1, and an unclosed comment or string is reported where it opens, not where the
// text runs out. 0x100000000 is one more than 0xFFFFFFFF, the largest code the reading cases
// accept.
INSTANTIATE_TEST_SUITE_P(
    Tables, RefusesTables,
    testing::Values(Refused{"over_32_bits", "{1,\n0x100000000}",
                            "line 2: '0x100000000' is over 32 bits: a code has 32 at most"},
                    Refused{"bad_digit", "{0x3G}", "line 1: '0x3G' is not a whole number"},
                    Refused{"open_comment", "{1, 2}\n/* no end", "line 2: a comment begins here and is never closed"},
                    Refused{"open_docstring", "x = 1\n'''\n[1]", "line 2: a string begins here and is never closed"}),
    [](const testing::TestParamInfo<Refused> &test) { return std::string(test.param.name); });

TEST(PickArray, NamesWhatTheFileHolds)
{
    const auto arrays = ReadArrays("uint8_t a[] = {1};\nuint8_t b[] = {2};\n");
    // A name picks its array even when the file holds several; the last argument is only what
    // messages call the file.
    EXPECT_EQ(segcode::PickArray(arrays, std::string("b"), "f").rows, Rows{{2}});
    // EXPECT_THROW sees the type of an exception but not its text, so the inner handler checks the
    // message and throws it on for the outer check.
    EXPECT_THROW(
        {
            try {
                segcode::PickArray(arrays, std::nullopt, "f");
            } catch (const segcode::InputError &e) {
                EXPECT_STREQ(e.what(), "f holds 2 arrays (a, b): name one with --name");
                throw;
            }
        },
        segcode::InputError);
    // A name that no array has is an error, and so is a file without arrays, even when no name was
    // asked for.
    EXPECT_THROW(segcode::PickArray(arrays, std::string("c"), "f"), segcode::InputError);
    EXPECT_THROW(segcode::PickArray(ReadArrays("int x = 1;"), std::nullopt, "f"), segcode::InputError);
}

// A file of a million brackets, nested and not, is read in one pass: no array, no hang.
TEST(ReadArrays, DeepAndMixedBracketsStayLinear)
{
    // 200000 levels of nesting would be likely to exhaust the stack of a reader that called itself
    // once per bracket.
    const std::string deep = std::string(200000, '{') + std::string(200000, '}');
    EXPECT_TRUE(ReadArrays(deep).empty());
    // The outer brace closes only at the very end, and x makes each of the 100000 groups no array.
    // A reader that went back to rescan after each failure would need quadratic time here.
    std::string mixed = "{";
    for (int i = 0; i < 100000; ++i)
        mixed += "{1, x}, ";
    EXPECT_TRUE(ReadArrays(mixed + "}").empty());
}

} // namespace
