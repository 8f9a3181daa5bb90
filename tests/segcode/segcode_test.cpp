// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "segcode.h"

namespace {

struct Result {
    int status;
    std::string out;
    std::string err;
};

Result RunSegcode(const std::vector<std::string> &args)
{
    std::ostringstream out, err;
    const int status = segcode::Run(args, out, err);
    return {status, out.str(), err.str()};
}

struct Golden {
    const char *name;
    std::vector<std::string> args;
    int status;
    std::string out;
};
void PrintTo(const Golden &g, std::ostream *os) { *os << g.name; }

class SegcodeGolden : public ::testing::TestWithParam<Golden> {};

TEST_P(SegcodeGolden, PrintsExactly)
{
    const Golden &g = GetParam();
    const Result r = RunSegcode(g.args);
    EXPECT_EQ(r.status, g.status);
    EXPECT_EQ(r.out, g.out);
    EXPECT_EQ(r.err, "");
}

INSTANTIATE_TEST_SUITE_P(
    Table, SegcodeGolden,
    ::testing::Values(
        Golden{"encode_digit_1", {"encode", "bc"}, 0, "DEC 6\nHEX 0x0006\nBIN 0b0000000000000110\n"},
        Golden{"encode_any_order_with_point", {"encode", "hgedba"}, 0, "DEC 219\nHEX 0x00DB\nBIN 0b0000000011011011\n"},
        Golden{"encode_with_weights", {"encode", "h", "--weights", "1,2,4,8,16,32,64,$10000"}, 0,
               "DEC 65536\nHEX 0x10000\nBIN 0b0000000000000000\n"},
        Golden{"encode_nothing_lit", {"encode", ""}, 0, "DEC 0\nHEX 0x0000\nBIN 0b0000000000000000\n"},
        Golden{"decode_one_pattern", {"decode", "$5B"}, 0, "abdeg\n _\n _|\n|_\n"},
        Golden{"decode_with_point", {"decode", "255"}, 0, "abcdefgh\n _\n|_|\n|_|.\n"},
        Golden{"decode_overlapping_weights", {"decode", "1", "--weights=1,1,4,8,16,32,64,128"}, 0,
               "a\n _\n\n\n\nb\n\n  |\n\n\nab\n _\n  |\n\n"},
        Golden{"decode_none", {"decode", "256"}, 1, "no pattern gives 256\n"},
        Golden{"table_text", {"table", "--chars", "0-8."}, 0,
               "char  segments  DEC          HEX         BIN\n"
               "'0'   abcdef    63           0x003F      0b0000000000111111\n"
               "'-'   g         64           0x0040      0b0000000001000000\n"
               "'8.'  abcdefgh  255          0x00FF      0b0000000011111111\n"},
        Golden{"table_c", {"table", "--format", "c", "--chars", "1 P", "--name", "digits"}, 0,
               "/* Seven-segment codes made by segcode; weights a..h: 1,2,4,8,16,32,64,128. */\n"
               "static const unsigned char digits[3] = {\n"
               "    0x06, /* '1' bc */\n"
               "    0x00, /* ' ' - */\n"
               "    0x73, /* 'P' abefg */\n"
               "};\n"},
        Golden{"table_c_wide_codes", {"table", "--format", "c", "--chars", "1", "--weights", "1,-1,4,8,16,32,64,128"}, 0,
               "/* Seven-segment codes made by segcode; weights a..h: 1,-1,4,8,16,32,64,128. */\n"
               "static const unsigned long segment_codes[1] = {\n"
               "    0xFFFFFFFFUL, /* '1' bc */\n"
               "};\n"},
        Golden{"table_json_active_low", {"table", "--format", "json", "--chars", "1.u", "--active-low"}, 0,
               "[\n"
               "  {\"char\": \"1.\", \"segments\": \"bch\", \"code\": 121, \"hex\": \"0x0079\"},\n"
               "  {\"char\": \"u\", \"segments\": \"cde\", \"code\": 227, \"hex\": \"0x00E3\"}\n"
               "]\n"},
        Golden{"active_low_within_used_bits", {"table", "--format", "json", "--chars", "8", "--active-low",
                                               "--weights", "1,2,4,8,16,32,64,0"}, 0,
               "[\n  {\"char\": \"8\", \"segments\": \"abcdefg\", \"code\": 0, \"hex\": \"0x0000\"}\n]\n"},
        Golden{"letters_in_either_case", {"table", "--format", "json", "--chars", "eB"}, 0,
               "[\n"
               "  {\"char\": \"e\", \"segments\": \"adefg\", \"code\": 121, \"hex\": \"0x0079\"},\n"
               "  {\"char\": \"B\", \"segments\": \"cdefg\", \"code\": 124, \"hex\": \"0x007C\"}\n"
               "]\n"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Segcode, DefaultTableIsTheSixteenHexDigits)
{
    const Result r = RunSegcode({"table", "--format", "c"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("segment_codes[16]"), std::string::npos);
    for (const char *row : {"0x3F, /* '0'", "0x77, /* 'A'", "0x7C, /* 'b'", "0x39, /* 'C'", "0x5E, /* 'd'", "0x71, /* 'F'"})
        EXPECT_NE(r.out.find(row), std::string::npos) << row;
}

TEST(Segcode, DecodeFindsEveryPatternItself)
{
    for (int bits = 0; bits < 256; ++bits) {
        std::string letters;
        for (int s = 0; s < 8; ++s)
            if (bits & (1 << s))
                letters += static_cast<char>('a' + s);
        const Result r = RunSegcode({"decode", std::to_string(bits)});
        ASSERT_EQ(r.status, 0) << bits;
        const std::string expected = (letters.empty() ? "(none lit)" : letters) + "\n" + segcode::DrawDigit(letters);
        ASSERT_EQ(r.out, expected) << bits;
    }
}

TEST(Segcode, PermutedWiringGivesTheBitReversedTable)
{
    const std::string chars = "0123456789AbCdEFHLoPrtu-_ .8.";
    const auto codes = [&chars](const std::string &weights) {
        const Result r = RunSegcode({"table", "--format", "json", "--chars", chars, "--weights", weights});
        EXPECT_EQ(r.status, 0) << r.err;
        std::vector<int> values;
        for (std::size_t at = r.out.find("\"code\": "); at != std::string::npos; at = r.out.find("\"code\": ", at + 1))
            values.push_back(std::stoi(r.out.substr(at + 8)));
        return values;
    };
    const std::vector<int> normal = codes("1,2,4,8,16,32,64,128");
    const std::vector<int> reversed = codes("128,64,32,16,8,4,2,1");
    ASSERT_EQ(normal.size(), 27u);
    ASSERT_EQ(normal.size(), reversed.size());
    for (std::size_t i = 0; i < normal.size(); ++i) {
        int flipped = 0;
        for (int bit = 0; bit < 8; ++bit)
            if (normal[i] & (1 << bit))
                flipped |= 1 << (7 - bit);
        EXPECT_EQ(reversed[i], flipped) << "row " << i;
    }
}

struct BadInput {
    const char *name;
    std::vector<std::string> args;
    std::string message;
};
void PrintTo(const BadInput &b, std::ostream *os) { *os << b.name; }

class SegcodeRejects : public ::testing::TestWithParam<BadInput> {};

TEST_P(SegcodeRejects, WithOneLineAndStatusTwo)
{
    const Result r = RunSegcode(GetParam().args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "segcode: " + GetParam().message + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Table, SegcodeRejects,
    ::testing::Values(
        BadInput{"unknown_segment_letter", {"encode", "bz"}, "'z' is not a segment letter (a to h)"},
        BadInput{"upper_case_segment_letter", {"encode", "B"}, "'B' is not a segment letter (a to h)"},
        BadInput{"no_glyph", {"table", "--chars", "12K"}, "no seven-segment glyph for 'K' (see segcode --help)"},
        BadInput{"no_glyph_non_ascii", {"table", "--chars", "ж"}, "no seven-segment glyph for 'ж' (see segcode --help)"},
        BadInput{"bad_weight", {"encode", "a", "--weights", "1,2, 12a,8,16,32,64,128"},
                 "' 12a' is not a valid integer value."},
        BadInput{"empty_weight", {"table", "--weights", "1,2,,8,16,32,64,128"}, "'' is not a valid integer value."},
        BadInput{"seven_weights", {"encode", "a", "--weights", "1,2,4,8,16,32,64"},
                 "--weights needs 8 comma-separated weights, got 7"},
        BadInput{"bad_code", {"decode", "5 "}, "'5 ' is not a valid integer value."},
        BadInput{"code_too_big", {"decode", "2147483648"}, "'2147483648' is not a valid integer value."},
        BadInput{"unknown_option", {"table", "--colour"}, "unknown option '--colour' (see segcode --help)"},
        BadInput{"missing_option_value", {"table", "--chars"}, "option '--chars' needs a value"},
        BadInput{"unknown_format", {"table", "--format", "xml"}, "unknown format 'xml' (c, text or json)"},
        BadInput{"bad_c_name", {"table", "--format", "c", "--name", "1x"}, "'1x' is not a C identifier"},
        BadInput{"unknown_command", {"draw"}, "unknown command 'draw' (encode, decode or table)"},
        BadInput{"no_command", {}, "no command given (encode, decode or table; see segcode --help)"},
        BadInput{"missing_pattern", {"encode"}, "encode needs a PATTERN such as bc"},
        BadInput{"extra_argument", {"encode", "a", "b"}, "unexpected argument 'b'"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Segcode, HelpDocumentsEveryCommandWithAnExample)
{
    const Result r = RunSegcode({"--help"});
    EXPECT_EQ(r.status, 0);
    for (const char *word : {"encode", "decode", "table", "--weights", "--chars", "--active-low", "--format", "--name", "Example"})
        EXPECT_NE(r.out.find(word), std::string::npos) << word;
}

} // namespace
