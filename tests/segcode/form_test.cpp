// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

// The web page's form, read as segcode's own rules: the fields in, the arguments, the command
// line a shell reads, what goes through standard input and the files' names out.

#include "segcode/cli/form.h"
#include "segcode/cli/segcode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using segcode::CommandOfForm;
using segcode::FormCommand;
using segcode::FormFields;

// The form as the page opens, then the fields a case sets.
FormFields Form(std::initializer_list<std::pair<const std::string, std::string>> set)
{
    // Values for several commands are set at once, so a case that changes "command" alone already
    // has its input: text for "text", pattern for "encode", code for "decode", chars for "table",
    // range for "font", frames for "frames". A field left out here, such as "module" or "name",
    // starts absent. Changing a value here changes the arguments expected throughout the table
    // below.
    FormFields fields{{{"command", "text"},
                       {"text", "3.14"},
                       {"pattern", "bc"},
                       {"code", "91"},
                       {"chars", "0123456789AbCdEF"},
                       {"range", "32-126"},
                       {"format", "c"},
                       {"frames", ",,,"},
                       {"editor-digits", "4"}}};
    // Assigning through the subscript replaces an opening value or adds a new field. Inserting
    // into a map would keep the old value, and a case such as {"chars", ""} could then not empty
    // the field.
    for (const auto &[name, value] : set)
        fields.values[name] = value;
    return fields;
}

// One row of the table: the fields set on top of the opening form and the arguments they must
// give. It is filled by position, so the order of the members matters to the rows.
struct ArgsCase {
    // Becomes part of the GoogleTest test name, so it must be unique in the table and hold
    // letters, digits and underscores only.
    const char *name;
    std::vector<std::pair<const std::string, std::string>> fields;
    // The expected arguments without the program's name, in the order they must come.
    std::vector<std::string> args;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ArgsCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const ArgsCase &c, std::ostream *os) { *os << c.name; }

// Carries no state of its own; it gives TEST_P a suite name and the type that GetParam() returns.
class FormArguments : public ::testing::TestWithParam<ArgsCase> {};

// The table fixes placement as well as content. "--segments" comes straight after the command,
// "--format" after the wiring or board, and the storage and name after the format. A text that
// starts with a dash moves behind a final "--", so "--:--" with a colon gives text --colon 1
// --format c -- --:--. The rows named bad_ show that a wrong value is passed on as typed: digits "
// 4" keeps its space.
TEST_P(FormArguments, AreWhatTheFieldsMean)
{
    // Form() takes an initializer list, which cannot be built from a vector at run time, so the
    // case's fields are laid over the opening form by a loop.
    FormFields fields = Form({});
    for (const auto &[name, value] : GetParam().fields)
        fields.values[name] = value;
    // The vectors are compared whole: a missing, extra or reordered argument fails the case.
    EXPECT_EQ(CommandOfForm(fields).args, GetParam().args);
}

// The same cases the page's own test fills in a browser, there by the fields' labels.
INSTANTIATE_TEST_SUITE_P(
    Table, FormArguments,
    ::testing::Values(
        ArgsCase{"text_default", {}, {"text", "3.14", "--format", "c"}},
        ArgsCase{"read_guessing_its_wiring",
                 {{"command", "read"},
                  {"guess", "1"},
                  {"wiring", "--wiring=MAX7219"},
                  {"active-low", "1"},
                  {"module", "TM1637-4"}},
                 {"read", "--guess", "--format", "text"}},
        ArgsCase{"read_with_a_wiring_and_an_array",
                 {{"command", "read"}, {"wiring", "--wiring=MAX7219"}, {"name", "font"}, {"format", "json"}},
                 {"read", "--name", "font", "--wiring", "MAX7219", "--format", "json"}},
        ArgsCase{"identify_what_the_board_showed",
                 {{"command", "identify"}, {"chip", "TM1638"}, {"digits", "8"}, {"shows", "87654321"}, {"saw", ""}},
                 {"identify", "--chip", "TM1638", "--shows", "87654321", "--digits", "8", "--format", "text"}},
        ArgsCase{"text_reverse", {{"text", "123"}, {"reverse", "1"}}, {"text", "123", "--reverse", "--format", "c"}},
        ArgsCase{"encode_falls_back_to_text", {{"command", "encode"}}, {"encode", "bc", "--format", "text"}},
        ArgsCase{"encode_json",
                 {{"command", "encode"}, {"pattern", "abcdefg"}, {"format", "json"}, {"active-low", "1"}},
                 {"encode", "abcdefg", "--active-low", "--format", "json"}},
        ArgsCase{"decode_wiring",
                 {{"command", "decode"}, {"code", "0x5B"}, {"wiring", "--wiring=MAX7219"}},
                 {"decode", "0x5B", "--wiring", "MAX7219", "--format", "text"}},
        ArgsCase{
            "bad_decode_negative", {{"command", "decode"}, {"code", "-1"}}, {"decode", "--format", "text", "--", "-1"}},
        ArgsCase{"wirings_fourteen",
                 {{"command", "wirings"}, {"segments", "14"}},
                 {"wirings", "--segments", "14", "--format", "text"}},
        ArgsCase{"modules_json", {{"command", "modules"}, {"format", "json"}}, {"modules", "--format", "json"}},
        ArgsCase{"verilog_default",
                 {{"command", "table"}, {"format", "verilog"}, {"default", "g"}},
                 {"table", "--chars", "0123456789AbCdEF", "--format", "verilog", "--default", "g"}},
        ArgsCase{"table_chars_emptied", {{"command", "table"}, {"chars", ""}}, {"table", "--format", "c"}},
        ArgsCase{"text_colon",
                 {{"text", "12:34"}, {"colon", "1"}, {"wiring", "--wiring=TM1637"}},
                 {"text", "12:34", "--colon", "1", "--wiring", "TM1637", "--format", "c"}},
        ArgsCase{
            "text_digits_right", {{"text", "7"}, {"digits", "4"}}, {"text", "7", "--digits", "4", "--format", "c"}},
        ArgsCase{"text_digits_left",
                 {{"text", "7"}, {"digits", "4"}, {"align", "left"}},
                 {"text", "7", "--digits", "4", "--align", "left", "--format", "c"}},
        ArgsCase{"text_digit_order",
                 {{"text", "123456"}, {"order", "2,1,0,5,4,3"}},
                 {"text", "123456", "--digit-order", "2,1,0,5,4,3", "--format", "c"}},
        ArgsCase{"text_points", {{"text", "3.14"}, {"format", "json"}}, {"text", "3.14", "--format", "json"}},
        ArgsCase{"text_module_backpack",
                 {{"text", "12:34"}, {"module", "HT16K33-4"}},
                 {"text", "12:34", "--module", "HT16K33-4", "--format", "c"}},
        ArgsCase{"text_module_six",
                 {{"text", "123456"}, {"module", "TM1637-6"}, {"format", "text"}},
                 {"text", "123456", "--module", "TM1637-6", "--format", "text"}},
        ArgsCase{"text_module_max7219",
                 {{"text", "42"}, {"module", "MAX7219-8"}, {"format", "json"}},
                 {"text", "42", "--module", "MAX7219-8", "--format", "json"}},
        ArgsCase{"wiring_bits",
                 {{"text", "8."}, {"wiring", "--bits"}, {"wiring-value", "habcdefg"}},
                 {"text", "8.", "--bits", "habcdefg", "--format", "c"}},
        ArgsCase{"wiring_weights",
                 {{"text", "1"}, {"wiring", "--weights"}, {"wiring-value", "1,2,4,8,16,32,256,0"}},
                 {"text", "1", "--weights", "1,2,4,8,16,32,256,0", "--format", "c"}},
        ArgsCase{"wiring_max7219",
                 {{"text", "E"}, {"wiring", "--wiring=MAX7219"}, {"format", "text"}},
                 {"text", "E", "--wiring", "MAX7219", "--format", "text"}},
        ArgsCase{"active_low", {{"text", "0"}, {"active-low", "1"}}, {"text", "0", "--active-low", "--format", "c"}},
        ArgsCase{"glyphs_own",
                 {{"text", "7g"}, {"glyphs", "7=abcf\ng=abcdfg"}},
                 {"text", "7g", "--glyph", "7=abcf", "--glyph", "g=abcdfg", "--format", "c"}},
        ArgsCase{"lower_case",
                 {{"text", "age"}, {"lower", "1"}, {"format", "json"}},
                 {"text", "age", "--lower-case", "--format", "json"}},
        ArgsCase{"storage_progmem",
                 {{"text", "12"}, {"storage", "progmem"}, {"name", "clock"}},
                 {"text", "12", "--format", "c", "--storage", "progmem", "--name", "clock"}},
        ArgsCase{"storage_extern",
                 {{"text", "12"}, {"storage", "extern"}, {"name", "clock"}},
                 {"text", "12", "--format", "c", "--storage", "extern", "--name", "clock"}},
        ArgsCase{"storage_definition",
                 {{"text", "12"}, {"storage", "extern-definition"}, {"name", "clock"}},
                 {"text", "12", "--format", "c", "--storage", "extern", "--definition", "--name", "clock"}},
        ArgsCase{"table_hex_digits", {{"command", "table"}}, {"table", "--chars", "0123456789AbCdEF", "--format", "c"}},
        ArgsCase{"table_chars_json",
                 {{"command", "table"}, {"chars", "0123-"}, {"format", "json"}},
                 {"table", "--chars", "0123-", "--format", "json"}},
        ArgsCase{"font_ascii",
                 {{"command", "font"}, {"wiring", "--wiring=TM1637"}},
                 {"font", "--range", "32-126", "--wiring", "TM1637", "--format", "c"}},
        ArgsCase{"font_range_text",
                 {{"command", "font"}, {"range", "0x202A-0x2030"}, {"format", "text"}},
                 {"font", "--range", "0x202A-0x2030", "--format", "text"}},
        ArgsCase{"bad_text_quoted_for_the_shell",
                 {{"text", "it's $HOME `x` \\ \"*\""}, {"format", "text"}},
                 {"text", "it's $HOME `x` \\ \"*\"", "--format", "text"}},
        ArgsCase{"python_font",
                 {{"command", "font"}, {"range", "48-57"}, {"format", "python"}, {"wiring", "--wiring=TM1637"}},
                 {"font", "--range", "48-57", "--wiring", "TM1637", "--format", "python"}},
        ArgsCase{"rust_table",
                 {{"command", "table"}, {"format", "rust"}, {"name", "digits"}},
                 {"table", "--chars", "0123456789AbCdEF", "--format", "rust", "--name", "digits"}},
        ArgsCase{"verilog_active_low",
                 {{"command", "table"}, {"format", "verilog"}, {"active-low", "1"}, {"name", "hex7seg"}},
                 {"table", "--chars", "0123456789AbCdEF", "--active-low", "--format", "verilog", "--name", "hex7seg"}},
        ArgsCase{"frames_clocked",
                 {{"command", "frames"}, {"frames", "1,2"}, {"format", "verilog"}, {"clocked", "1"}},
                 {"frames", "--patterns", "1,2", "--format", "verilog", "--clocked"}},
        ArgsCase{"frames_clocked_only_for_a_decoder",
                 {{"command", "frames"}, {"frames", "1,2"}, {"clocked", "1"}},
                 {"frames", "--patterns", "1,2", "--format", "c"}},
        ArgsCase{"vhdl_board",
                 {{"text", "12:34"}, {"module", "HT16K33-4"}, {"format", "vhdl"}},
                 {"text", "12:34", "--module", "HT16K33-4", "--format", "vhdl"}},
        ArgsCase{"bad_vhdl_name",
                 {{"text", "1"}, {"format", "vhdl"}, {"name", "entity"}},
                 {"text", "1", "--format", "vhdl", "--name", "entity"}},
        ArgsCase{"text_leading_dash",
                 {{"text", "--:--"}, {"colon", "1"}},
                 {"text", "--colon", "1", "--format", "c", "--", "--:--"}},
        ArgsCase{"table_spaces_only",
                 {{"command", "table"}, {"chars", "   "}},
                 {"table", "--chars", "   ", "--format", "c"}},
        ArgsCase{"glyphs_as_a_glyph_file",
                 {{"text", "7 "}, {"glyphs", " =g\n# my glyphs\n\n7=abcf"}},
                 {"text", "7 ", "--glyph", " =g", "--glyph", "7=abcf", "--format", "c"}},
        ArgsCase{"weights_value_like_an_option",
                 {{"text", "1"}, {"wiring", "--weights"}, {"wiring-value", "-1,2,4,8,16,32,64,128"}},
                 {"text", "1", "--weights=-1,2,4,8,16,32,64,128", "--format", "c"}},
        ArgsCase{"bad_digits_with_a_space",
                 {{"text", "7"}, {"digits", " 4"}},
                 {"text", "7", "--digits", " 4", "--format", "c"}},
        ArgsCase{"bad_range_with_spaces",
                 {{"command", "font"}, {"range", " 65-70 "}},
                 {"font", "--range", " 65-70 ", "--format", "c"}},
        ArgsCase{"text_one_shell_word", {{"text", "it's$HOME"}}, {"text", "it's$HOME", "--format", "c"}},
        ArgsCase{"bad_colon", {{"text", "12:34"}}, {"text", "12:34", "--format", "c"}},
        ArgsCase{"bad_weights",
                 {{"text", "1"}, {"wiring", "--weights"}, {"wiring-value", "1,2,x"}},
                 {"text", "1", "--weights", "1,2,x", "--format", "c"}},
        ArgsCase{"bad_text_with_a_bidirectional_control",
                 {{"text", "1\u202e2'"}, {"format", "text"}},
                 {"text", "1\u202e2'", "--format", "text"}},
        ArgsCase{"bad_text_with_a_control_and_backslashes",
                 {{"text", "1\u202e\\2\\n"}, {"format", "text"}},
                 {"text", "1\u202e\\2\\n", "--format", "text"}},
        ArgsCase{"svg_board",
                 {{"text", "12:34"}, {"module", "HT16K33-4"}, {"format", "svg"}},
                 {"text", "12:34", "--module", "HT16K33-4", "--format", "svg"}},
        ArgsCase{"svg_glyphs", {{"command", "glyphs"}, {"format", "svg"}}, {"glyphs", "--format", "svg"}},
        ArgsCase{"alphanumeric_board",
                 {{"text", "HOLD"}, {"segments", "14"}, {"module", "HT16K33-14-4"}},
                 {"text", "--segments", "14", "HOLD", "--module", "HT16K33-14-4", "--format", "c"}},
        ArgsCase{"sixteen_segment_font_lower_case",
                 {{"command", "font"}, {"segments", "16"}, {"range", "97-122"}, {"lower", "1"}, {"format", "svg"}},
                 {"font", "--segments", "16", "--range", "97-122", "--lower-case", "--format", "svg"}},
        ArgsCase{"bad_seven_segment_board_with_fourteen",
                 {{"text", "12"}, {"segments", "14"}, {"module", "HT16K33-4"}, {"format", "text"}},
                 {"text", "--segments", "14", "12", "--module", "HT16K33-4", "--format", "text"}}),
    [](const ::testing::TestParamInfo<ArgsCase> &test) { return std::string(test.param.name); });

// The fallback depends on the command, not on one common format: "encode" and "glyphs" fall back
// to text, "describe" to json. The rows that keep their format, such as "glyphs" with svg, show
// that a format the command does write is left alone.
TEST(Form, AFormatTheCommandDoesNotWriteGivesWayToItsDefault)
{
    struct Case {
        const char *command, *format, *expected;
    } cases[] = {{"encode", "c", "text"},   {"glyphs", "svg", "svg"},     {"glyphs", "rust", "text"},
                 {"describe", "c", "json"}, {"describe", "text", "text"}, {"frames", "vhdl", "vhdl"}};
    for (const Case &c : cases) {
        const FormCommand answer = CommandOfForm(Form({{"command", c.command}, {"format", c.format}}));
        EXPECT_EQ(answer.format, c.expected) << c.command << " " << c.format;
        // The format is the last argument here because these forms set no name, storage or clocked
        // field. With a name set, the name would come last, as in the storage_progmem row above.
        EXPECT_EQ(answer.args.back(), c.expected) << c.command << " " << c.format;
    }
}

// Each row checks samples, not the whole list: a field named in neither vector is not checked.
// Several rows differ from the opening form in one field, so the fields that appear or vanish can
// be put down to that one, as "wiring-value" appears once the wiring is "--bits".
TEST(Form, TheFieldsShownAreThoseTheCommandTakesThere)
{
    struct Case {
        const char *name;
        std::vector<std::pair<const std::string, std::string>> fields;
        // Names in hidden must be spelled as the form spells them. A misspelled one would not be
        // found among the shown fields, so its check would pass without testing anything.
        std::vector<std::string> shown, hidden;
    } cases[] = {
        {"text",
         {},
         {"text", "digits", "align", "order", "reverse", "colon", "wiring", "storage", "name", "glyphs"},
         {"pattern", "code", "chars", "range", "frames", "wiring-value", "default"}},
        {"a board fixes the wiring and digits",
         {{"module", "TM1637-4"}},
         {"module", "align", "glyphs"},
         {"digits", "order", "reverse", "colon", "wiring", "active-low"}},
        {"frames are patterns, drawn with the glyphs when scrolled",
         {{"command", "frames"}},
         {"frames", "digits", "module", "wiring", "lower", "glyphs"},
         {"text", "align", "order", "reverse", "colon", "default"}},
        {"the decoders' default", {{"format", "verilog"}}, {"default", "name"}, {"storage", "clocked"}},
        {"an animation's decoder may be clocked", {{"command", "frames"}, {"format", "vhdl"}}, {"clocked"}, {}},
        {"a picture has no table name", {{"format", "svg"}}, {}, {"name", "storage", "default"}},
        {"bit order", {{"wiring", "--bits"}}, {"wiring-value"}, {}},
        {"listings", {{"command", "modules"}}, {"segments"}, {"wiring", "glyphs", "lower", "text", "name"}},
        {"the description", {{"command", "describe"}}, {"format"}, {"segments", "wiring", "glyphs", "text"}},
    };
    for (const Case &c : cases) {
        FormFields fields = Form({});
        for (const auto &[name, value] : c.fields)
            fields.values[name] = value;
        // This is a copy of the list, so it outlives the temporary FormCommand that the call
        // returns.
        const std::vector<std::string> shown = CommandOfForm(fields).shown;
        for (const std::string &field : c.shown)
            EXPECT_NE(std::find(shown.begin(), shown.end(), field), shown.end()) << c.name << ": " << field;
        for (const std::string &field : c.hidden)
            EXPECT_EQ(std::find(shown.begin(), shown.end(), field), shown.end()) << c.name << ": " << field;
    }
}

// The field that goes through standard input is named by via, which is empty when everything fits
// the command line. The limits differ by field: the text by the size of one argument, the glyphs
// by their UTF-16 length, the frames by their own length or that of the whole line. A table has no
// limit, as it goes that way at any length.
TEST(Form, WhatACommandLineCannotCarryGoesThroughStandardInput)
{
    // Linux allows one argument 128 KiB on 4 KiB pages, its terminating null included. These
    // 131,072 characters need 131,073 bytes and are one too many; the 131,071 tried further down
    // just fit.
    const std::string argumentLimit(128 * 1024, 'x');
    const FormCommand longText = CommandOfForm(Form({{"text", argumentLimit}}));
    EXPECT_EQ(longText.via, "text");
    EXPECT_EQ(longText.args, (std::vector<std::string>{"text", "--text-file", "-", "--format", "c"}));
    // The text gets a closing newline, as a line in a text file has.
    EXPECT_EQ(longText.input, argumentLimit + "\n");
    // The redirection belongs to the line a shell reads and not to args, where "-" alone stands
    // for standard input.
    EXPECT_EQ(longText.commandLine, "segcode text --text-file - --format c < text.txt");
    // One byte less fits an argument.
    EXPECT_EQ(CommandOfForm(Form({{"text", argumentLimit.substr(1)}})).via, "");

    // Glyphs are counted as the page counts them: 8,000 UTF-16 units fit, 8,001 do not.
    std::string glyphs;
    // Adds whole five-byte lines until the size reaches 7,996 or more, which happens at 1,600
    // lines or 8,000 bytes.
    while (glyphs.size() < 7996)
        glyphs += "7=ab\n";
    // Cuts back to exactly 7,996 ASCII characters, which are as many UTF-16 units. That leaves
    // room for two emoji of two units each.
    glyphs.resize(7996);
    const std::string emoji = "\xF0\x9F\x98\x80"; // two units
    // 7,996 + 2 + 2 gives 8,000 units, which still fit. In UTF-8 the same string is 7,996 + 4 + 4
    // = 8,004 bytes, so a count of bytes would fail here.
    EXPECT_EQ(CommandOfForm(Form({{"glyphs", glyphs + emoji + emoji}})).via, "");
    // The added "x" makes 8,001 units. Counted in code points it would be 7,996 + 2 + 1 = 7,999
    // and still fit, so this pair of checks holds for UTF-16 units alone.
    const FormCommand manyGlyphs = CommandOfForm(Form({{"glyphs", glyphs + emoji + emoji + "x"}}));
    EXPECT_EQ(manyGlyphs.via, "glyphs");
    EXPECT_EQ(manyGlyphs.inputName, "glyphs.txt");
    // "--glyphs" takes the file, while "--glyph" in the table above carries one glyph on the line.
    EXPECT_NE(std::find(manyGlyphs.args.begin(), manyGlyphs.args.end(), "--glyphs"), manyGlyphs.args.end());
    // A command that takes no glyphs keeps its line.
    EXPECT_EQ(CommandOfForm(Form({{"command", "encode"}, {"glyphs", glyphs + "xxxxxxxxxx"}})).via, "");

    // Frames: their patterns past 8,000 characters, or a line past 8,000 with them.
    std::string frames;
    // The newline goes before each frame but the first, so the string does not end in one. The
    // length is 2,000 frames of 4 characters and 1,999 newlines, or 9,999 characters, past the
    // limit on the frames alone.
    for (int k = 0; k < 2000; ++k)
        frames += std::string(k ? "\n" : "") + "a,b,";
    const FormCommand animation = CommandOfForm(Form({{"command", "frames"}, {"frames", frames}}));
    EXPECT_EQ(animation.via, "frames");
    EXPECT_EQ(animation.inputName, "animation.txt");
    // The one extra byte is the closing newline.
    EXPECT_EQ(animation.input.size(), frames.size() + 1);
    // "--patterns" stays on the line without the frames after it, since it says how the frames are
    // to be read wherever they come from.
    EXPECT_EQ(animation.commandLine, "segcode frames --patterns --frames-file - --format c < animation.txt");
    EXPECT_EQ(CommandOfForm(Form({{"command", "frames"}, {"frames", frames.substr(0, 4000)}})).via, "");
    const FormCommand longName = CommandOfForm(
        Form({{"command", "frames"}, {"frames", frames.substr(0, 7000)}, {"name", std::string(1200, 'n')}}));
    // The 7,000 characters of frames are below the limit by themselves. The name's 1,200 bring the
    // line to more than 8,000, and it is the frames that move out, not the name.
    EXPECT_EQ(longName.via, "frames");
    // The line is measured in characters, as a shell counts them, not in bytes: a board file's
    // Cyrillic name of 500 characters (1,000 bytes) keeps 7,000 characters of frames on it.
    std::string cyrillic;
    // Each turn adds one character of two bytes, so the name's length in characters and in bytes
    // differs by 500.
    for (int k = 0; k < 500; ++k)
        cyrillic += "\xD0\xBF";
    const FormCommand cyrillicBoard = CommandOfForm(Form({{"command", "frames"},
                                                          {"frames", frames.substr(0, 7000)},
                                                          {"board-file", "{}"},
                                                          {"board-file-name", cyrillic + ".json"}}));
    // Guards the check that follows: the line must really be longer than 8,000 bytes, or an empty
    // via would not tell characters from bytes. Frames and file name come to 7,000 + 505 = 7,505
    // characters but 8,005 bytes.
    EXPECT_GT(cyrillicBoard.commandLine.size(), 8000u);
    EXPECT_EQ(cyrillicBoard.via, "");
    // A frame of its own time has it after a tab, which a command line would hide: a file.
    const FormCommand held = CommandOfForm(Form({{"command", "frames"}, {"frames", "a,b\t500\n,c"}}));
    // Length plays no part here: two short frames go to the file because of the tab alone.
    EXPECT_EQ(held.via, "frames");
    // The tab and the time pass through unchanged, and the closing newline is added.
    EXPECT_EQ(held.input, "a,b\t500\n,c\n");
    EXPECT_EQ(held.commandLine, "segcode frames --patterns --frames-file - --format c < animation.txt");

    // A table read back always comes on standard input, as a file would.
    const FormCommand table = CommandOfForm(Form({{"command", "read"}, {"table", "{1, 2}"}, {"guess", "1"}}));
    EXPECT_EQ(table.via, "table");
    // Unlike the text and the frames, the table gets no newline added: what was entered is passed
    // on byte for byte.
    EXPECT_EQ(table.input, "{1, 2}");
    // No "-" is needed here: "read" is given no file argument, only the redirection.
    EXPECT_EQ(table.commandLine, "segcode read --guess --format text < table.txt");
}

// The name's stem comes from the "name" field when the command and format show it, and otherwise
// from a default for the command. The ending follows the format, except that an extern definition
// in C is a .c file instead of a header. With format json the name "clock" is hidden, so the
// result is display.json although the field is still filled in.
TEST(Form, DownloadsAreNamedFromTheShownFields)
{
    struct Case {
        const char *name;
        std::vector<std::pair<const std::string, std::string>> fields;
        const char *download;
    } cases[] = {
        {"the table's name", {{"name", "clock"}}, "clock.h"},
        {"the command's default", {}, "display.h"},
        {"a name not shown", {{"name", "clock"}, {"format", "json"}}, "display.json"},
        {"an extern definition", {{"storage", "extern-definition"}}, "display.c"},
        {"a listing", {{"command", "modules"}, {"format", "text"}}, "modules.txt"},
        {"a picture", {{"command", "glyphs"}, {"format", "svg"}}, "glyphs.svg"},
        {"Rust", {{"command", "font"}, {"format", "rust"}}, "font.rs"},
    };
    for (const Case &c : cases) {
        FormFields fields = Form({});
        for (const auto &[name, value] : c.fields)
            fields.values[name] = value;
        EXPECT_EQ(CommandOfForm(fields).downloadName, c.download) << c.name;
    }
    // At most 100 bytes, whole characters only: 32 of three bytes and the ending.
    std::string cjk;
    // One character of three bytes per turn, 360 bytes in all, well over the limit.
    for (int k = 0; k < 120; ++k)
        cjk += "\xE5\xAD\x97";
    const std::string named = CommandOfForm(Form({{"name", cjk}})).downloadName;
    // The ending counts towards the 100 bytes, so ".h" leaves 98 for the stem. 32 characters take
    // 96; a 33rd would need 99, and cutting at 98 would split it into invalid UTF-8.
    EXPECT_EQ(named, cjk.substr(0, 32 * 3) + ".h");
    // With one-byte characters the limit is met exactly: 98 and the two of the ending.
    EXPECT_EQ(CommandOfForm(Form({{"name", std::string(120, 'x')}})).downloadName, std::string(98, 'x') + ".h");
}

// Besides args, the form gives two further argument lists for the frames editor: scrollArgs turns
// a text into frames, framesFileArgs reads the frames from standard input. Both ask for json
// whatever format the form has, here the opening "c".
TEST(Form, TheEditorsRunsAreTheFormsDisplay)
{
    const FormCommand clock =
        CommandOfForm(Form({{"command", "frames"}, {"module", "TM1637-4"}, {"scroll-text", "-HI"}, {"lower", "1"}}));
    // The scroll text is joined to its option with "=", so the leading dash of "-HI" cannot be
    // taken for an option. The board fixes the number of digits, so the opening "editor-digits" of
    // 4 does not appear.
    EXPECT_EQ(clock.scrollArgs, (std::vector<std::string>{"frames", "--scroll=-HI", "--module", "TM1637-4",
                                                          "--lower-case", "--format", "json"}));
    // "--lower-case" is missing although the form sets it: patterns name segments directly and
    // need no glyphs. The frames go through standard input even when they are as short as the
    // opening ",,,".
    EXPECT_EQ(clock.framesFileArgs, (std::vector<std::string>{"frames", "--patterns", "--frames-file", "-", "--module",
                                                              "TM1637-4", "--format", "json"}));
    // Asked for only with a text to scroll: the glyphs are not read again at every keystroke.
    EXPECT_TRUE(CommandOfForm(Form({{"command", "frames"}, {"glyphs", "7=abcf"}})).scrollArgs.empty());
    const FormCommand digits =
        CommandOfForm(Form({{"command", "frames"}, {"segments", "14"}, {"editor-digits", "6"}, {"scroll-text", "AB"}}));
    // Without a board nothing else gives the display's width, so the editor's own digit count is
    // added, after the format.
    EXPECT_EQ(digits.scrollArgs, (std::vector<std::string>{"frames", "--scroll=AB", "--segments", "14", "--format",
                                                           "json", "--digits", "6"}));
    // A frame time counts from 1 to 32,767; empty, zero and larger values give 100 instead of
    // being clamped, so "32768" does not become 32767. The whole field must be digits: " 5" is not
    // read as 5, and "1e2" is not cut short to 1.
    struct Case {
        const char *typed;
        int ms;
    } times[] = {{"", 100}, {"1", 1}, {"32767", 32767}, {"32768", 100}, {"0", 100}, {" 5", 100}, {"1e2", 100}};
    for (const Case &c : times)
        EXPECT_EQ(CommandOfForm(Form({{"command", "frames"}, {"frame-ms", c.typed}})).frameMs, c.ms) << c.typed;
}

// Checks the arguments first, then runs them, so that the name in the arguments and the name in
// files are shown to lead to the same board.
TEST(Form, ABoardFileStandsInForTheModuleAndIsReadByItsName)
{
    // The positions are listed in reverse, so the output bytes come in the opposite order to the
    // digits. The last check depends on this.
    const std::string board = R"({"name": "MY-4", "segments": 7, "wiring": "TM1637", "positions": 4,
        "digit_positions": [3, 2, 1, 0]})";
    // A listed module and a wiring are set as well, to show that the board file displaces both.
    const FormCommand text = CommandOfForm(Form({{"text", "12"},
                                                 {"module", "TM1637-6"},
                                                 {"wiring", "--wiring=MAX7219"},
                                                 {"board-file", board},
                                                 {"board-file-name", "my board.json"}}));
    // The argument holds the bare file name with its space. Quotes appear in commandLine only,
    // since args does not pass through a shell.
    EXPECT_EQ(text.args, (std::vector<std::string>{"text", "12", "--board-file", "my board.json", "--format", "c"}));
    EXPECT_EQ(text.commandLine, "segcode text 12 --board-file 'my board.json' --format c");
    // The key must equal the name given after "--board-file", as that is how the content is found
    // when the arguments are run.
    EXPECT_EQ(text.files, (std::vector<std::pair<std::string, std::string>>{{"my board.json", board}}));
    const std::vector<std::string> shown = text.shown;
    // The wiring comes from the board, so its field is hidden, while "module" stays shown.
    EXPECT_EQ(std::find(shown.begin(), shown.end(), "wiring"), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), "module"), shown.end());
    // Its name is never standard input's, and a name like an option is joined to it.
    EXPECT_EQ(CommandOfForm(Form({{"board-file", board}, {"board-file-name", "-"}})).files.front().first, "board.json");
    const FormCommand dashed = CommandOfForm(
        Form({{"command", "frames"}, {"board-file", board}, {"board-file-name", "-x.json"}, {"scroll-text", "AB"}}));
    // As with a listed module, no "--digits" follows: the board has its own number of positions.
    EXPECT_EQ(dashed.scrollArgs,
              (std::vector<std::string>{"frames", "--scroll=AB", "--board-file=-x.json", "--format", "json"}));
    // A command that takes no board reads no file.
    EXPECT_TRUE(CommandOfForm(Form({{"command", "table"}, {"board-file", board}})).files.empty());
    // What the form means runs: segcode reads the board by that name (its digits right to left).
    const segcode::Files files = text.files;
    // The file contents are handed over in memory under their names.
    const std::string out = segcode::Run(text.args, nullptr, &files).out;
    EXPECT_NE(out.find("module MY-4, TM1637"), std::string::npos) << out;
    // "12" on four positions is right-aligned as blank, blank, 1, 2, and the reversed positions
    // send it as 2, 1, blank, blank. With a as bit 0, abdeg is 1 + 2 + 8 + 16 + 64 = 0x5B, bc is 2
    // + 4 = 0x06, and a blank is 0x00.
    EXPECT_NE(out.find("0x5B, /* '2' abdeg */\n    0x06, /* '1' bc */\n    0x00"), std::string::npos) << out;
}

// Three forms are expected: the bare word, single quotes, and $'...' where a character is a
// control or cannot be seen. Visible non-ASCII letters stay readable in single quotes. An empty
// argument needs '' because a shell would otherwise drop it.
TEST(ShellWord, QuotesOnlyWhatAShellWouldReadOtherwise)
{
    struct Case {
        // A single quote cannot be escaped inside single quotes, so the word closes them, adds \'
        // and opens them again. Inside $'...' it is escaped directly and a backslash is doubled.
        // There \x takes at most two hex digits, so \x0ab is a newline and then "b". C++ has no
        // such limit, which is why one input is split into two literals before its "2".
        const char *arg, *word;
    } cases[] = {
        {"3.14", "3.14"},
        {"--weights=-1,2", "--weights=-1,2"},
        {"", "''"},
        {"a b", "'a b'"},
        {"it's $HOME", "'it'\\''s $HOME'"},
        {"\xC3\xA9t\xC3\xA9", "'\xC3\xA9t\xC3\xA9'"},
        {"1\xE2\x80\xAE"
         "2'",
         "$'1\\xe2\\x80\\xae2\\''"},
        {"a\nb\\", "$'a\\x0ab\\\\'"},
        {"\xEF\xBF\xBD\xE2\x80\x8B", "$'\\xef\\xbf\\xbd\\xe2\\x80\\x8b'"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(segcode::ShellWord(c.arg), c.word) << c.arg;
}

} // namespace
