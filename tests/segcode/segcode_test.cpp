// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/version.h"
#include "segcode/cli/segcode.h"
#include "segcode/writers/output_text.h"

namespace {

// What one run of the command leaves behind, in a form that tests can compare. The two texts are
// kept apart so that a test can demand that one of them is empty while it checks the other.
struct Result {
    // The numbers met in these tests are 0 for success, 1 for a decode that finds no pattern, 2
    // for input that is refused and 3 for an --output file in a folder that does not exist.
    int status;
    std::string out;
    std::string err;
};

// Runs a command inside the test process, with no child process and no shell quoting. The
// arguments leave out the program's name: {"encode", "bc"} stands for "segcode encode bc". Run
// does the work and gives an outcome, and Deliver turns that into text and a status, so an
// --output file has been dealt with by the time this returns.
Result RunSegcode(const std::vector<std::string> &args)
{
    // Both streams are new for each call, so a test that runs several commands sees the text of
    // each one alone.
    std::ostringstream out, err;
    // The status is the one Deliver returns and not the one in Run's outcome, because delivering
    // comes last and is what a caller of the program would see.
    const segcode::ExitStatus status = segcode::Deliver(segcode::Run(args), out, err);
    return {static_cast<int>(status), out.str(), err.str()};
}

// Expected output names the version as @VERSION@.
std::string WithVersion(std::string text)
{
    // The search starts again from the front after each replacement and ends when no mark is left,
    // so a text may name the version any number of times, or not at all. The mark is 9 characters
    // long, which is the count given to replace; a change of the mark's spelling has to change
    // that number too. The version itself must not contain the mark, or the loop would not end.
    for (std::size_t at; (at = text.find("@VERSION@")) != std::string::npos;)
        text.replace(at, 9, dravik::Version);
    return text;
}

// One row of the table below: a command line with the status and the output it must give. The rows
// are plain data, so a new case needs no new code as long as its output can be compared in one of
// the three ways that PrintsExactly knows.
struct Golden {
    // Becomes the last part of the test's name, which GoogleTest builds only from letters, digits
    // and underscores, and which must differ from the other names in the same table.
    const char *name;
    // One string for each argument, just as a shell would hand them over after its own quoting. An
    // empty string is a real argument: {"encode", ""} encodes the pattern with nothing lit and
    // gives 0.
    std::vector<std::string> args;
    // A row may expect 1 as well as 0. "decode 256" finds no pattern with the default weights,
    // whose sum is 255, yet its answer is ordinary output and not an error message.
    int status;
    // The expected output in one of three forms. Plain text is compared whole. Text after @PREFIX@
    // is compared with the start of the output only, and @GLYPHS@ alone stands for the first and
    // last entries of the glyph list. @VERSION@ may stand in the first two forms wherever the
    // output names the version.
    std::string out;
};
// GoogleTest finds this overload through the parameter's own namespace, so it must stay beside
// Golden. With it a failing row is shown by its name; without it the report would fall back on the
// raw bytes of the structure.
void PrintTo(const Golden &g, std::ostream *os) { *os << g.name; }

// Adds nothing to its base. The class exists to give the table a suite name of its own, apart from
// SegcodeRejects, which takes rows of another type.
class SegcodeGolden : public ::testing::TestWithParam<Golden> {};

// Runs once for each row of the table. The status is checked first and in the same way for all
// rows; then the mark at the start of the expected text, if there is one, decides how much of the
// output is compared.
TEST_P(SegcodeGolden, PrintsExactly)
{
    const Golden &g = GetParam();
    // The command runs once and all the checks below look at that one result, so a failure in the
    // status and a failure in the text belong to the same run.
    const Result r = RunSegcode(g.args);
    EXPECT_EQ(r.status, g.status);
    // Searching backwards from position 0 can match at position 0 only, so this asks whether the
    // text starts with the mark and does not scan the long text behind it.
    if (g.out.rfind("@PREFIX@", 0) == 0) { // a long output: its start shows the shape
        // The mark itself is 8 characters and is cut off before the version is filled in. The
        // expected start may thus include the generated header line, as the row for the TM1638
        // board does.
        const std::string start = WithVersion(g.out.substr(8));
        // An output shorter than the expected start does no harm here: substr gives what there is,
        // and the comparison then fails and shows both texts.
        EXPECT_EQ(r.out.substr(0, start.size()), start);
        return;
    }
    // The list's length depends on how many glyphs are built in. Checking only its two ends lets a
    // glyph be added in the middle without a change here, while the head line, the order at both
    // ends and the closing brackets stay fixed.
    if (g.out == "@GLYPHS@") { // long: its first and last entries show the shape
        // The inner search finds the end of the first line and the outer one the end of the
        // second, and one more takes in the line break. That leaves the head line and the entry
        // for '0', whose code is 1+2+4+8+16+32 = 63. The eighth weight is 0 in this run, so the
        // point has no bit.
        EXPECT_EQ(r.out.substr(0, r.out.find('\n', r.out.find('\n') + 1) + 1),
                  "{\"weights\": [1, 2, 4, 8, 16, 32, 64, 0], \"active_low\": false, \"glyphs\": [\n"
                  "  {\"char\": \"0\", \"segments\": \"abcdef\", \"code\": 63, \"hex\": \"0x003F\", \"approximation\": "
                  "false},\n");
        // The last entry is found from the back, by the indent and brace that each entry starts
        // with. It is Z, an approximation drawn as abdeg: 1+2+8+16+64 = 91, which is 0x5B. The
        // text runs on to the end of the output, so the closing of the list is checked with it.
        EXPECT_EQ(r.out.substr(r.out.rfind("  {")), "  {\"char\": \"Z\", \"segments\": \"abdeg\", \"code\": 91, "
                                                    "\"hex\": \"0x005B\", \"approximation\": true}\n]}\n");
    } else {
        // Every byte counts here, blanks at line ends and the last line break included. A change
        // in the layout of an output has to be made in the rows as well.
        EXPECT_EQ(r.out, WithVersion(g.out));
    }
    // A row that ends with status 1 must leave the error stream empty too: "no pattern gives 256"
    // is an answer and belongs to the standard output.
    EXPECT_EQ(r.err, "");
}

// The codes can be checked by hand from the weights. With the default ones, bc is 2+4 = 6 and
// abcdef is 63. Active low flips the bits that some weight uses and leaves the others 0: abcdef
// becomes 255-63 = 192. With the point's weight at 0 the bits in use are 127, so bc becomes 127-6
// = 121. The function at the end of the list takes each test's name from its row.
INSTANTIATE_TEST_SUITE_P(
    Table, SegcodeGolden,
    ::testing::Values(
        Golden{"encode_digit_1", {"encode", "bc"}, 0, "DEC 6\nHEX 0x0006\nBIN 0b0000000000000110\n"},
        Golden{"encode_any_order_with_point", {"encode", "hgedba"}, 0, "DEC 219\nHEX 0x00DB\nBIN 0b0000000011011011\n"},
        Golden{"encode_bin_shows_every_set_bit",
               {"encode", "h", "--weights", "1,2,4,8,16,32,64,$10000"},
               0,
               "DEC 65536\nHEX 0x10000\nBIN 0b10000000000000000\n"},
        Golden{"encode_negative_bin_is_32_bits",
               {"encode", "a", "--weights", "-1,2,4,8,16,32,64,128"},
               0,
               "DEC -1\nHEX 0xFFFFFFFF\nBIN 0b11111111111111111111111111111111\n"},
        Golden{"encode_active_low",
               {"encode", "abcdef", "--active-low"},
               0,
               "DEC 192\nHEX 0x00C0\nBIN 0b0000000011000000\n"},
        Golden{"encode_json",
               {"encode", "cb", "--format", "json", "--active-low", "--weights", "1,2,4,8,16,32,64,0"},
               0,
               "{\"pattern\": \"bc\", \"code\": 121, \"dec\": \"121\", \"hex\": \"0x0079\", "
               "\"bin\": \"0b0000000001111001\", \"weights\": [1, 2, 4, 8, 16, 32, 64, 0], \"active_low\": true}\n"},
        Golden{"options_end_at_double_dash", {"--", "encode", "bc"}, 0, "DEC 6\nHEX 0x0006\nBIN 0b0000000000000110\n"},
        Golden{"encode_nothing_lit", {"encode", ""}, 0, "DEC 0\nHEX 0x0000\nBIN 0b0000000000000000\n"},
        Golden{"decode_names_the_character", {"decode", "$5B"}, 0, "abdeg  '2'\n _\n _|\n|_\n"},
        Golden{"decode_reads_binary", {"decode", "0b1011011"}, 0, "abdeg  '2'\n _\n _|\n|_\n"},
        Golden{"decode_with_point", {"decode", "255"}, 0, "abcdefgh  '8.'\n _\n|_|\n|_|.\n"},
        Golden{"decode_active_low", {"decode", "0xC0", "--active-low"}, 0, "abcdef  '0' 'O'\n _\n| |\n|_|\n"},
        Golden{"decode_overridden_glyph", {"decode", "7", "--glyph", "7=abcf"}, 0, "abc\n _\n  |\n  |\n"},
        Golden{"decode_json",
               {"decode", "6", "--format", "json"},
               0,
               "{\"code\": 6, \"weights\": [1, 2, 4, 8, 16, 32, 64, 128], \"active_low\": false, "
               "\"patterns\": [{\"segments\": \"bc\", \"characters\": [\"1\"]}]}\n"},
        Golden{
            "decode_json_none",
            {"decode", "256", "--format", "json"},
            1,
            "{\"code\": 256, \"weights\": [1, 2, 4, 8, 16, 32, 64, 128], \"active_low\": false, \"patterns\": []}\n"},
        Golden{"decode_overlapping_weights",
               {"decode", "1", "--weights=1,1,4,8,16,32,64,128"},
               0,
               "a\n _\n\n\n\nb  '\''\n\n  |\n\n\nab\n _\n  |\n\n"},
        Golden{"decode_none", {"decode", "256"}, 1, "no pattern gives 256\n"},
        Golden{"table_text",
               {"table", "--chars", "0-8."},
               0,
               "char  segments  DEC          HEX         BIN\n"
               "'0'   abcdef    63           0x003F      0b0000000000111111\n"
               "'-'   g         64           0x0040      0b0000000001000000\n"
               "'8.'  abcdefgh  255          0x00FF      0b0000000011111111\n"},
        Golden{"table_c",
               {"table", "--format", "c", "--chars", "1 P", "--name", "digits"},
               0,
               "/* Seven-segment codes made by segcode @VERSION@; weights a..h: 1,2,4,8,16,32,64,128; active high. */\n"
               "#ifndef SEGCODE_digits_H\n#define SEGCODE_digits_H\n\n#include <stdint.h>\n\n"
               "static const uint8_t digits[3] = {\n"
               "    0x06, /* '1' bc */\n"
               "    0x00, /* ' ' - */\n"
               "    0x73, /* 'P' abefg */\n"
               "};\n\n#endif\n"},
        Golden{"table_python",
               {"table", "--format", "python", "--chars", "1 P", "--name", "digits"},
               0,
               "\"\"\"Seven-segment codes made by segcode @VERSION@; weights a..h: 1,2,4,8,16,32,64,128; active high.\n"
               "\n"
               "digits[i] is the code of entry i, in the order given.\n"
               "\"\"\"\n"
               "\n"
               "digits = (\n"
               "    b\"\\x06\"  # '1' bc\n"
               "    b\"\\x00\"  # ' ' -\n"
               "    b\"\\x73\"  # 'P' abefg\n"
               ")\n"},
        Golden{
            "table_python_tuple_above_255",
            {"table", "--format", "python", "--chars", "1", "--weights", "1,256,4,8,16,32,64,128"},
            0,
            "\"\"\"Seven-segment codes made by segcode @VERSION@; weights a..h: 1,256,4,8,16,32,64,128; active high.\n"
            "\n"
            "segment_codes[i] is the code of entry i, in the order given.\n"
            "\"\"\"\n"
            "\n"
            "segment_codes = (\n"
            "    0x0104,  # '1' bc\n"
            ")\n"},
        Golden{"font_python_active_low",
               {"font", "--format", "python", "--range", "48-49", "--active-low"},
               0,
               "\"\"\"Seven-segment codes made by segcode @VERSION@; weights a..h: 1,2,4,8,16,32,64,128; active low.\n"
               "\n"
               "font[i] is the code of the character font_first + i; font_code(ch) finds it.\n"
               "\"\"\"\n"
               "\n"
               "font_first = 48\n"
               "font = (\n"
               "    b\"\\xc0\"  # 48 '0' abcdef\n"
               "    b\"\\xf9\"  # 49 '1' bc\n"
               ")\n"
               "\n"
               "\n"
               "def font_code(ch):\n"
               "    \"\"\"The code of the character ch; 0xFF (dark) for one outside the table.\"\"\"\n"
               "    i = ord(ch) - font_first\n"
               "    return font[i] if 0 <= i < len(font) else 0xFF\n"},
        Golden{"table_rust",
               {"table", "--format", "rust", "--chars", "1-", "--name", "digits"},
               0,
               "// Seven-segment codes made by segcode @VERSION@; weights a..h: 1,2,4,8,16,32,64,128; active high.\n"
               "\n"
               "/// Entry i is the code of entry i, in the order given.\n"
               "pub static DIGITS: [u8; 2] = [\n"
               "    0x06, // '1' bc\n"
               "    0x40, // '-' g\n"
               "];\n"},
        Golden{"font_rust_sixteen_bits",
               {"font", "--format", "rust", "--range", "0x30-0x31", "--weights", "1,256,4,8,16,32,64,128"},
               0,
               "// Seven-segment codes made by segcode @VERSION@; weights a..h: 1,256,4,8,16,32,64,128; active high.\n"
               "\n"
               "/// The character code of the first entry of [`FONT`].\n"
               "pub const FONT_FIRST: u32 = 48;\n"
               "\n"
               "/// Entry i is the code of the character `FONT_FIRST + i`.\n"
               "pub static FONT: [u16; 2] = [\n"
               "    0x013D, // 48 '0' abcdef\n"
               "    0x0104, // 49 '1' bc\n"
               "];\n"
               "\n"
               "/// The code of the character `c`; 0x0000 (dark) for one outside the table.\n"
               "pub fn font_code(c: char) -> u16 {\n"
               "    let code = c as u32;\n"
               "    if code >= FONT_FIRST && code - FONT_FIRST < FONT.len() as u32 {\n"
               "        FONT[(code - FONT_FIRST) as usize]\n"
               "    } else {\n"
               "        0x0000\n"
               "    }\n"
               "}\n"},
        Golden{"text_verilog_tm1637_active_low",
               {"text", "12:34", "--colon", "1", "--wiring", "TM1637", "--active-low", "--format", "verilog", "--name",
                "clock"},
               0,
               "// Seven-segment codes made by segcode @VERSION@; TM1637, bits 7..0: hgfedcba (weights a..h: "
               "1,2,4,8,16,32,64,128); active low.\n"
               "// segments is the code of entry index, in the order given; 8'hFF (dark) for any other.\n"
               "module clock (\n"
               "    input  wire [1:0] index,\n"
               "    output reg  [7:0] segments\n"
               ");\n"
               "    always @* begin\n"
               "        case (index)\n"
               "            2'd0: segments = 8'hF9; // '1' bc\n"
               "            2'd1: segments = 8'h24; // '2:' abdegh\n"
               "            2'd2: segments = 8'hB0; // '3' abcdg\n"
               "            2'd3: segments = 8'h99; // '4' bcfg\n"
               "            default: segments = 8'hFF;\n"
               "        endcase\n"
               "    end\n"
               "endmodule\n"},
        Golden{"table_verilog_default_dash_active_low",
               {"table", "--chars", "01", "--format", "verilog", "--default", "g", "--active-low"},
               0,
               "// Seven-segment codes made by segcode @VERSION@; weights a..h: 1,2,4,8,16,32,64,128; active low.\n"
               "// segments is the code of entry index, in the order given; 8'hBF (segments g) for any other.\n"
               "module segment_codes (\n"
               "    input  wire [0:0] index,\n"
               "    output reg  [7:0] segments\n"
               ");\n"
               "    always @* begin\n"
               "        case (index)\n"
               "            1'd0: segments = 8'hC0; // '0' abcdef\n"
               "            1'd1: segments = 8'hF9; // '1' bc\n"
               "            default: segments = 8'hBF;\n"
               "        endcase\n"
               "    end\n"
               "endmodule\n"},
        Golden{"font_verilog",
               {"font", "--format", "verilog", "--range", "0x2D-0x2E"},
               0,
               "// Seven-segment codes made by segcode @VERSION@; weights a..h: 1,2,4,8,16,32,64,128; active high.\n"
               "// segments is the code of the character whose code is index; 8'h00 (dark) for any other.\n"
               "module font (\n"
               "    input  wire [5:0] index,\n"
               "    output reg  [7:0] segments\n"
               ");\n"
               "    always @* begin\n"
               "        case (index)\n"
               "            6'd45: segments = 8'h40; // 45 '-' g\n"
               "            6'd46: segments = 8'h80; // 46 '.' h\n"
               "            default: segments = 8'h00;\n"
               "        endcase\n"
               "    end\n"
               "endmodule\n"},
        Golden{"table_vhdl",
               {"table", "--format", "vhdl", "--chars", "01", "--name", "hex_digits"},
               0,
               "-- Seven-segment codes made by segcode @VERSION@; weights a..h: 1,2,4,8,16,32,64,128; active high.\n"
               "-- segments is the code of entry index, in the order given; \"00000000\" (dark) for any other.\n"
               "library ieee;\n"
               "use ieee.std_logic_1164.all;\n"
               "use ieee.numeric_std.all;\n"
               "\n"
               "entity hex_digits is\n"
               "    port (\n"
               "        index    : in  std_logic_vector(0 downto 0);\n"
               "        segments : out std_logic_vector(7 downto 0)\n"
               "    );\n"
               "end entity hex_digits;\n"
               "\n"
               "architecture decoder of hex_digits is\n"
               "begin\n"
               "    with to_integer(unsigned(index)) select segments <=\n"
               "        \"00111111\" when 0, -- '0' abcdef\n"
               "        \"00000110\" when 1, -- '1' bc\n"
               "        \"00000000\" when others;\n"
               "end architecture decoder;\n"},
        Golden{"font_vhdl_nine_bits",
               {"font", "--format", "vhdl", "--range", "65-66", "--weights", "1,2,4,8,16,32,256,128"},
               0,
               "-- Seven-segment codes made by segcode @VERSION@; weights a..h: 1,2,4,8,16,32,256,128; active high.\n"
               "-- segments is the code of the character whose code is index; \"000000000\" (dark) for any other.\n"
               "library ieee;\n"
               "use ieee.std_logic_1164.all;\n"
               "use ieee.numeric_std.all;\n"
               "\n"
               "entity font is\n"
               "    port (\n"
               "        index    : in  std_logic_vector(6 downto 0);\n"
               "        segments : out std_logic_vector(8 downto 0)\n"
               "    );\n"
               "end entity font;\n"
               "\n"
               "architecture decoder of font is\n"
               "begin\n"
               "    with to_integer(unsigned(index)) select segments <=\n"
               "        \"100110111\" when 65, -- 65 'A' abcefg\n"
               "        \"100111100\" when 66, -- 66 'B' cdefg\n"
               "        \"000000000\" when others;\n"
               "end architecture decoder;\n"},
        Golden{
            "table_c_sixteen_bits",
            {"table", "--format", "c", "--chars", "1", "--weights", "1,256,4,8,16,32,64,128"},
            0,
            "/* Seven-segment codes made by segcode @VERSION@; weights a..h: 1,256,4,8,16,32,64,128; active high. */\n"
            "#ifndef SEGCODE_segment_codes_H\n#define SEGCODE_segment_codes_H\n\n#include <stdint.h>\n\n"
            "static const uint16_t segment_codes[1] = {\n"
            "    0x0104, /* '1' bc */\n"
            "};\n\n#endif\n"},
        Golden{
            "table_c_wide_codes",
            {"table", "--format", "c", "--chars", "1", "--weights", "1,-1,4,8,16,32,64,128"},
            0,
            "/* Seven-segment codes made by segcode @VERSION@; weights a..h: 1,-1,4,8,16,32,64,128; active high. */\n"
            "#ifndef SEGCODE_segment_codes_H\n#define SEGCODE_segment_codes_H\n\n#include <stdint.h>\n\n"
            "static const uint32_t segment_codes[1] = {\n"
            "    0xFFFFFFFFUL, /* '1' bc */\n"
            "};\n\n#endif\n"},
        Golden{"table_c_progmem",
               {"table", "--format", "c", "--chars", "1", "--storage", "progmem", "--name", "d"},
               0,
               "/* Seven-segment codes made by segcode @VERSION@; weights a..h: 1,2,4,8,16,32,64,128; active high. */\n"
               "#ifndef SEGCODE_d_H\n#define SEGCODE_d_H\n\n#include <stdint.h>\n#include <avr/pgmspace.h>\n\n"
               "/* In program memory: read an entry with pgm_read_byte(&d[i]). */\n"
               "static const uint8_t d[1] PROGMEM = {\n"
               "    0x06, /* '1' bc */\n"
               "};\n\n#endif\n"},
        Golden{"table_c_extern_declaration",
               {"table", "--format", "c", "--chars", "1", "--storage", "extern", "--name", "d"},
               0,
               "/* Seven-segment codes made by segcode @VERSION@; weights a..h: 1,2,4,8,16,32,64,128; active high. */\n"
               "#ifndef SEGCODE_d_H\n#define SEGCODE_d_H\n\n#include <stdint.h>\n\n"
               "extern const uint8_t d[1];\n\n#endif\n"},
        Golden{"table_c_extern_definition",
               {"table", "--format", "c", "--chars", "1", "--storage", "extern", "--definition", "--name", "d"},
               0,
               "/* Seven-segment codes made by segcode @VERSION@; weights a..h: 1,2,4,8,16,32,64,128; active high. */\n"
               "#include <stdint.h>\n\n"
               "extern const uint8_t d[1];\n"
               "const uint8_t d[1] = {\n"
               "    0x06, /* '1' bc */\n"
               "};\n"},
        Golden{"text_right_aligned_with_points",
               {"text", "3.14", "--digits", "4", "--format", "json"},
               0,
               "[\n"
               "  {\"char\": \" \", \"segments\": \"\", \"code\": 0, \"hex\": \"0x0000\", \"weights\": [1, 2, 4, 8, "
               "16, 32, 64, 128], \"active_low\": false},\n"
               "  {\"char\": \"3.\", \"segments\": \"abcdgh\", \"code\": 207, \"hex\": \"0x00CF\", \"weights\": [1, 2, "
               "4, 8, 16, 32, 64, 128], \"active_low\": false},\n"
               "  {\"char\": \"1\", \"segments\": \"bc\", \"code\": 6, \"hex\": \"0x0006\", \"weights\": [1, 2, 4, 8, "
               "16, 32, 64, 128], \"active_low\": false},\n"
               "  {\"char\": \"4\", \"segments\": \"bcfg\", \"code\": 102, \"hex\": \"0x0066\", \"weights\": [1, 2, 4, "
               "8, 16, 32, 64, 128], \"active_low\": false}\n"
               "]\n"},
        Golden{"text_left_reversed_lone_point",
               {"text", "1..", "--digits", "3", "--align", "left", "--reverse"},
               0,
               "char  segments  DEC          HEX         BIN\n"
               "' '             0            0x0000      0b0000000000000000\n"
               "'.'   h         128          0x0080      0b0000000010000000\n"
               "'1.'  bch       134          0x0086      0b0000000010000110\n"},
        Golden{"text_c_active_low",
               {"text", "-", "--format", "c", "--active-low"},
               0,
               "/* Seven-segment codes made by segcode @VERSION@; weights a..h: 1,2,4,8,16,32,64,128; active low. */\n"
               "#ifndef SEGCODE_display_H\n#define SEGCODE_display_H\n\n#include <stdint.h>\n\n"
               "static const uint8_t display[1] = {\n"
               "    0xBF, /* '-' g */\n"
               "};\n\n#endif\n"},
        Golden{"version", {"--version"}, 0, "segcode @VERSION@\n"},
        Golden{"json_escapes_quote_and_backslash",
               {"table", "--format", "json", "--chars", "\"\\", "--glyph", "\\=cfg"},
               0,
               "[\n"
               "  {\"char\": \"\\\"\", \"segments\": \"bf\", \"code\": 34, \"hex\": \"0x0022\", \"weights\": [1, 2, 4, "
               "8, 16, 32, 64, 128], \"active_low\": false},\n"
               "  {\"char\": \"\\\\\", \"segments\": \"cfg\", \"code\": 100, \"hex\": \"0x0064\", \"weights\": [1, 2, "
               "4, 8, 16, 32, 64, 128], \"active_low\": false}\n"
               "]\n"},
        Golden{"text_uses_overridden_glyph",
               {"text", "7", "--glyph", "7=abcf"},
               0,
               "char  segments  DEC          HEX         BIN\n"
               "'7'   abcf      39           0x0027      0b0000000000100111\n"},
        Golden{"c_type_for_code_256_is_16_bits",
               {"table", "--format", "c", "--chars", "8", "--weights", "1,2,4,8,16,32,256,0"},
               0,
               "/* Seven-segment codes made by segcode @VERSION@; weights a..h: 1,2,4,8,16,32,256,0; active high. */\n"
               "#ifndef SEGCODE_segment_codes_H\n#define SEGCODE_segment_codes_H\n\n#include <stdint.h>\n\n"
               "static const uint16_t segment_codes[1] = {\n"
               "    0x013F, /* '8' abcdefg */\n"
               "};\n\n#endif\n"},
        Golden{"guard_keeps_the_name_case",
               {"table", "--format", "c", "--chars", "1", "--name", "DIGITS"},
               0,
               "/* Seven-segment codes made by segcode @VERSION@; weights a..h: 1,2,4,8,16,32,64,128; active high. */\n"
               "#ifndef SEGCODE_DIGITS_H\n#define SEGCODE_DIGITS_H\n\n#include <stdint.h>\n\n"
               "static const uint8_t DIGITS[1] = {\n"
               "    0x06, /* '1' bc */\n"
               "};\n\n#endif\n"},
        Golden{"bits_msb_first",
               {"encode", "ah", "--bits", "habcdefg"},
               0,
               "DEC 192\nHEX 0x00C0\nBIN 0b0000000011000000\n"},
        Golden{
            "wiring_by_name_any_case",
            {"encode", "g", "--wiring", "max7219", "--format", "json"},
            0,
            "{\"pattern\": \"g\", \"code\": 1, \"dec\": \"1\", \"hex\": \"0x0001\", \"bin\": \"0b0000000000000001\", "
            "\"weights\": [64, 32, 16, 8, 4, 2, 1, 128], \"active_low\": false}\n"},
        Golden{"wiring_named_in_c_comment",
               {"table", "--format", "c", "--chars", "1", "--wiring", "TM1637", "--name", "d"},
               0,
               "/* Seven-segment codes made by segcode @VERSION@; TM1637, bits 7..0: hgfedcba (weights a..h: "
               "1,2,4,8,16,32,64,128); active high. */\n"
               "#ifndef SEGCODE_d_H\n#define SEGCODE_d_H\n\n#include <stdint.h>\n\n"
               "static const uint8_t d[1] = {\n"
               "    0x06, /* '1' bc */\n"
               "};\n\n#endif\n"},
        Golden{"digit_order_permutes_the_output",
               {"text", "123456", "--digit-order", "2,1,0,5,4,3", "--format", "json"},
               0,
               "[\n"
               "  {\"char\": \"3\", \"segments\": \"abcdg\", \"code\": 79, \"hex\": \"0x004F\", \"weights\": [1, 2, 4, "
               "8, 16, 32, 64, 128], \"active_low\": false},\n"
               "  {\"char\": \"2\", \"segments\": \"abdeg\", \"code\": 91, \"hex\": \"0x005B\", \"weights\": [1, 2, 4, "
               "8, 16, 32, 64, 128], \"active_low\": false},\n"
               "  {\"char\": \"1\", \"segments\": \"bc\", \"code\": 6, \"hex\": \"0x0006\", \"weights\": [1, 2, 4, 8, "
               "16, 32, 64, 128], \"active_low\": false},\n"
               "  {\"char\": \"6\", \"segments\": \"acdefg\", \"code\": 125, \"hex\": \"0x007D\", \"weights\": [1, 2, "
               "4, 8, 16, 32, 64, 128], \"active_low\": false},\n"
               "  {\"char\": \"5\", \"segments\": \"acdfg\", \"code\": 109, \"hex\": \"0x006D\", \"weights\": [1, 2, "
               "4, 8, 16, 32, 64, 128], \"active_low\": false},\n"
               "  {\"char\": \"4\", \"segments\": \"bcfg\", \"code\": 102, \"hex\": \"0x0066\", \"weights\": [1, 2, 4, "
               "8, 16, 32, 64, 128], \"active_low\": false}\n"
               "]\n"},
        Golden{"digit_order_counts_padding",
               {"text", "1", "--digits", "2", "--digit-order", "1,0"},
               0,
               "char  segments  DEC          HEX         BIN\n"
               "'1'   bc        6            0x0006      0b0000000000000110\n"
               "' '             0            0x0000      0b0000000000000000\n"},
        Golden{"colon_lights_the_named_point",
               {"text", "12:34", "--colon", "1", "--digits", "5"},
               0,
               "char  segments  DEC          HEX         BIN\n"
               "' '             0            0x0000      0b0000000000000000\n"
               "'1'   bc        6            0x0006      0b0000000000000110\n"
               "'2:'  abdegh    219          0x00DB      0b0000000011011011\n"
               "'3'   abcdg     79           0x004F      0b0000000001001111\n"
               "'4'   bcfg      102          0x0066      0b0000000001100110\n"},
        Golden{"colon_digits_one_per_colon",
               {"text", "1:2:3", "--colon", "0,2", "--format", "json"},
               0,
               "[\n"
               "  {\"char\": \"1:\", \"segments\": \"bch\", \"code\": 134, \"hex\": \"0x0086\", \"weights\": [1, 2, 4, "
               "8, 16, 32, 64, 128], \"active_low\": false},\n"
               "  {\"char\": \"2\", \"segments\": \"abdeg\", \"code\": 91, \"hex\": \"0x005B\", \"weights\": [1, 2, 4, "
               "8, 16, 32, 64, 128], \"active_low\": false},\n"
               "  {\"char\": \"3:\", \"segments\": \"abcdgh\", \"code\": 207, \"hex\": \"0x00CF\", \"weights\": [1, 2, "
               "4, 8, 16, 32, 64, 128], \"active_low\": false}\n"
               "]\n"},
        Golden{"approximations_in_text",
               {"text", "kz", "--format", "json"},
               0,
               "[\n"
               "  {\"char\": \"k\", \"segments\": \"acefg\", \"code\": 117, \"hex\": \"0x0075\", \"weights\": [1, 2, "
               "4, 8, 16, 32, 64, 128], \"active_low\": false},\n"
               "  {\"char\": \"z\", \"segments\": \"abdeg\", \"code\": 91, \"hex\": \"0x005B\", \"weights\": [1, 2, 4, "
               "8, 16, 32, 64, 128], \"active_low\": false}\n"
               "]\n"},
        Golden{"decode_ignores_approximations", {"decode", "0x5B"}, 0, "abdeg  '2'\n _\n _|\n|_\n"},
        Golden{"font_text",
               {"font", "--range", "44-46"},
               0,
               "code     char    segments  DEC          HEX         BIN\n"
               "44       ','               0            0x0000      0b0000000000000000  missing\n"
               "45       '-'     g         64           0x0040      0b0000000001000000\n"
               "46       '.'     h         128          0x0080      0b0000000010000000\n"},
        Golden{"font_c_active_low_blanks",
               {"font", "--range", "$1F-$21", "--format", "c", "--active-low"},
               0,
               "/* Seven-segment codes made by segcode @VERSION@; weights a..h: 1,2,4,8,16,32,64,128; active low. */\n"
               "#ifndef SEGCODE_font_H\n#define SEGCODE_font_H\n\n#include <stdint.h>\n\n"
               "static const uint8_t font[3] = {\n"
               "    0xFF, /* 31 U+001F missing */\n"
               "    0xFF, /* 32 ' ' - */\n"
               "    0xFF, /* 33 '!' missing */\n"
               "};\n\n#endif\n"},
        Golden{"font_json_names_what_is_missing",
               {"font", "--range", "0xDFFF-0xE000", "--format", "json"},
               0,
               "{\"first\": 57343, \"last\": 57344, \"weights\": [1, 2, 4, 8, 16, 32, 64, 128], \"active_low\": false, "
               "\"entries\": [\n"
               "  {\"code_point\": 57343, \"char\": null, \"segments\": \"\", \"code\": 0, \"hex\": \"0x0000\", "
               "\"missing\": true},\n"
               "  {\"code_point\": 57344, \"char\": \"\uE000\", \"segments\": \"\", \"code\": 0, \"hex\": \"0x0000\", "
               "\"missing\": true}\n"
               "]}\n"},
        Golden{"glyphs_json", {"glyphs", "--format", "json", "--weights", "1,2,4,8,16,32,64,0"}, 0, "@GLYPHS@"},
        Golden{"wirings",
               {"wirings"},
               0,
               "name     segments  bits, highest first               weights, in the names' order                      "
               "      note\n"
               "TM1637   7         hgfedcba                          1,2,4,8,16,32,64,128                              "
               "      bit 0 a ... bit 6 g, bit 7 the point (the 4-digit clock's colon is digit 1's)\n"
               "TM1638   7         hgfedcba                          1,2,4,8,16,32,64,128                              "
               "      bit 0 a ... bit 6 g, bit 7 the point\n"
               "TM1650   7         hgfedcba                          1,2,4,8,16,32,64,128                              "
               "      bit 0 a ... bit 6 g, bit 7 the point\n"
               "HT16K33  7         hgfedcba                          1,2,4,8,16,32,64,128                              "
               "      bit 0 a ... bit 6 g, bit 7 the point (the backpack's colon: segcode modules)\n"
               "MAX7219  7         habcdefg                          64,32,16,8,4,2,1,128                              "
               "      no-decode mode: bit 7 the point, bit 6 a ... bit 0 g\n"
               "MAX7221  7         habcdefg                          64,32,16,8,4,2,1,128                              "
               "      no-decode mode: bit 7 the point, bit 6 a ... bit 0 g\n"
               "TM1640   7         hgfedcba                          1,2,4,8,16,32,64,128                              "
               "      bit 0 a ... bit 6 g, bit 7 the point; sixteen grid addresses\n"
               "74HC595  7         hgfedcba                          1,2,4,8,16,32,64,128                              "
               "      output Qk drives bit k: Q0 a ... Q6 g, Q7 the point\n"
               "HT1621   7         hcbadegf                          16,32,64,8,4,1,2,128                              "
               "      the 6-digit LCD modules' byte (two RAM addresses, the first address's D0 the top bit): bit 0 f, "
               "1 g, 2 e, 3 d, 4 a, 5 b, 6 c, bit 7 a point or an icon\n"
               "HT16K33  14        dp m l k j i h g2 g1 f e d c b a  "
               "1,2,4,8,16,32,64,128,256,512,1024,2048,4096,8192,16384  the quad alphanumeric backpack: bit 0 a ... "
               "bit 5 f, bits 6-7 g1 g2, bits 8-13 h ... m, bit 14 the point\n"},
        Golden{"wirings_of_one_kind",
               {"wirings", "--segments", "7", "--format", "json"},
               0,
               "@PREFIX@[\n  {\"name\": \"TM1637\", \"segments\": 7, \"bits\": \"hgfedcba\", \"weights\": [1, 2, 4, 8, "
               "16, "
               "32, 64, 128], \"note\": "},
        Golden{
            "modules",
            {"modules"},
            0,
            "name           segments  chip     positions  digits at           colon\n"
            "TM1637-4       7         TM1637   4          0,1,2,3             point of digit 1    4-digit clock "
            "module: digits at addresses 0-3 from the left, the colon on digit 1's point\n"
            "               source: TM1637 datasheet; the common TM1637 Arduino libraries' 4-digit clock "
            "(showNumberDecEx's colon bit)\n"
            "TM1637-6       7         TM1637   6          2,1,0,5,4,3         none                6-digit module wired "
            "3-2-1-6-5-4: the leftmost digit at address 2\n"
            "               source: TM1637 datasheet; the 6-digit modules' order as the TM1637 libraries' users report "
            "it\n"
            "HT16K33-4      7         HT16K33  5          0,1,3,4             position 2 0x02     4-digit backpack: "
            "digits at rows 0, 1, 3 and 4, the colon at row 2 (bit 1)\n"
            "               source: Adafruit LED Backpack library, 0.56-inch 7-segment backpack (drawColon: row 2, bit "
            "1)\n"
            "MAX7219-8      7         MAX7219  8          7,6,5,4,3,2,1,0     none                8-digit module, "
            "no-decode mode: digit register 1 (position 0) is the rightmost digit\n"
            "               source: MAX7219 datasheet, no-decode mode; the LedControl library's 8-digit modules\n"
            "TM1638-8       7         TM1638   16         0,2,4,6,8,10,12,14  none                8-digit board with 8 "
            "LEDs: digits at the even addresses from the left, each LED at the odd address after its digit (written "
            "0)\n"
            "               source: TM1638 datasheet; the common 8-digit, 8-LED, 8-key board as its libraries address "
            "it\n"
            "HT16K33-14-4   14        HT16K33  4          0,1,2,3             none                quad alphanumeric "
            "backpack: digits at rows 0-3 from the left, each a 16-bit row written low byte first, the point bit 14\n"
            "               source: Adafruit LED Backpack library, quad alphanumeric backpack (writeDigitAscii)\n"
            "TM1637-4-DP    7         TM1637   4          0,1,2,3             none                4-digit module with "
            "a point on every digit and no colon: digits at addresses 0-3 from the left\n"
            "               source: TM1637 datasheet; the 4-digit point board as the TM1637 libraries' users tell it "
            "from the clock board\n"
            "HT16K33-4-1.2  7         HT16K33  5          0,1,3,4             position 2 0x02     1.2-inch 4-digit "
            "backpack: digits at rows 0, 1, 3 and 4; row 2 holds the colon (bit 1), the left colon's lower and upper "
            "dots (bits 2, 3) and the upper right point (bit 4)\n"
            "               source: Adafruit LED Backpack library and guide, 1.2-inch 7-segment backpack (row 2: 0x02, "
            "0x04, 0x08, 0x10)\n"
            "74HC595-4      7         74HC595  8          mapped              none                4-digit module on "
            "two 74HC595, multiplexed by the host: each digit slot is its segment byte (active low) then its select "
            "byte (bit k the digit k from the right), shifted in that order, most significant bit first, and latched\n"
            "               source: 74HC595 datasheet; the TM74HC595Display library (timerIsr: the segment byte, then "
            "0b0001 for the rightmost digit)\n"
            "74HC595-8      7         74HC595  16         mapped              none                8-digit module on "
            "two 74HC595, multiplexed by the host: each digit slot is its segment byte (active low) then its select "
            "byte (bit k the digit k from the right), shifted in that order, most significant bit first, and latched\n"
            "               source: 74HC595 datasheet; the 4-digit module's scheme (TM74HC595Display) over eight "
            "select bits\n"
            "TM1638-8-CA    7         TM1638   16         mapped              none                common-anode 8-digit "
            "board with 16 keys: even address 2s holds segment s of all eight digits, the leftmost digit at bit 7; the "
            "odd addresses are written 0\n"
            "               source: TM1638 datasheet; the tm1638-library's TM1638QYF (setDisplay: segment i to address "
            "2i, digit j to bit 7-j)\n"
            "TM1640-16      7         TM1640   16         0-15                none                16-digit module: "
            "digits at grid addresses 0-15 from the left\n"
            "               source: TM1640 datasheet; the TM16xx library's TM1640 16-digit module\n"
            "HT1621-6       7         HT1621   6          mapped              none                6-digit LCD with a "
            "battery icon: position p is RAM addresses 2p and 2p+1, the rightmost digit at position 0; only digits 3 "
            "to 5 from the left have a point, each in the byte of the digit after it; the battery's three levels are "
            "bit 7 of positions 3, 4 and 5\n"
            "               source: HT1621 datasheet; the HT1621 Arduino library of the 6-digit battery LCD (update, "
            "setBatteryLevel, setdecimalseparator)\n"},
        Golden{
            "modules_of_one_kind",
            {"modules", "--segments", "14"},
            0,
            "name          segments  chip     positions  digits at           colon\n"
            "HT16K33-14-4  14        HT16K33  4          0,1,2,3             none                quad alphanumeric "
            "backpack: digits at rows 0-3 from the left, each a 16-bit row written low byte first, the point bit 14\n"
            "              source: Adafruit LED Backpack library, quad alphanumeric backpack (writeDigitAscii)\n"},
        Golden{"modules_json_first",
               {"modules", "--format", "json"},
               0,
               "@PREFIX@[\n  {\"name\": \"TM1637-4\", \"segments\": 7, \"wiring\": \"TM1637\", \"positions\": 4, "
               "\"digit_positions\": [0, 1, 2, 3], \"colon\": {\"digit_point\": 1}, \"note\": \"4-digit clock module: "
               "digits at addresses 0-3 from the left, the colon on digit 1's point\"},\n"},
        // The five rows the backpack's public driver library writes for 12:34 with its colon.
        Golden{"module_backpack_colon_has_its_own_row",
               {"text", "12:34", "--module", "ht16k33-4", "--format", "c"},
               0,
               "/* Seven-segment codes made by segcode @VERSION@; module HT16K33-4, HT16K33, bits 7..0: hgfedcba "
               "(weights a..h: 1,2,4,8,16,32,64,128); active high. */\n"
               "#ifndef SEGCODE_display_H\n#define SEGCODE_display_H\n\n#include <stdint.h>\n\n"
               "static const uint8_t display[5] = {\n"
               "    0x06, /* '1' bc */\n"
               "    0x5B, /* '2' abdeg */\n"
               "    0x02, /* colon */\n"
               "    0x4F, /* '3' abcdg */\n"
               "    0x66, /* '4' bcfg */\n"
               "};\n\n#endif\n"},
        // The quad alphanumeric backpack as its public driver library fills rows 0-3 for "20.5C":
        // each digit's 16-bit glyph from its font table, "." adding bit 14.
        Golden{"module_alphanumeric_backpack_with_a_point",
               {"text", "20.5C", "--module", "HT16K33-14-4", "--format", "c"},
               0,
               "/* Fourteen-segment codes made by segcode @VERSION@; module HT16K33-14-4, HT16K33, bits 14..0: dp m l "
               "k j i h g2 g1 f e d c b a (weights a..dp: 1,2,4,8,16,32,64,128,256,512,1024,2048,4096,8192,16384); "
               "active high. */\n"
               "#ifndef SEGCODE_display_H\n#define SEGCODE_display_H\n\n#include <stdint.h>\n\n"
               "static const uint16_t display[4] = {\n"
               "    0x00DB, /* '2' abdeg1g2 */\n"
               "    0x4C3F, /* '0.' abcdefjkdp */\n"
               "    0x2069, /* '5' adfg1m */\n"
               "    0x0039, /* 'C' adef */\n"
               "};\n\n#endif\n"},
        // HELLO scrolled across the clock module, one digit a frame, from blank to blank.
        Golden{"frames_scroll_across_the_clock",
               {"frames", "--scroll", "HELLO", "--module", "TM1637-4", "--format", "c"},
               0,
               "/* Seven-segment codes made by segcode @VERSION@; module TM1637-4, TM1637, bits 7..0: hgfedcba "
               "(weights a..h: 1,2,4,8,16,32,64,128); active high. */\n"
               "#ifndef SEGCODE_animation_H\n#define SEGCODE_animation_H\n\n#include <stdint.h>\n\n"
               "/* animation[f][p] is position p (in the order the display is written) of frame f. */\n"
               "enum { animation_frames = 10, animation_positions = 4, animation_frame_ms = 100 };\n"
               "static const uint8_t animation[10][4] = {\n"
               "    {0x00, 0x00, 0x00, 0x00}, /* frame 1: ' ' -, ' ' -, ' ' -, ' ' - */\n"
               "    {0x00, 0x00, 0x00, 0x76}, /* frame 2: ' ' -, ' ' -, ' ' -, 'H' bcefg */\n"
               "    {0x00, 0x00, 0x76, 0x79}, /* frame 3: ' ' -, ' ' -, 'H' bcefg, 'E' adefg */\n"
               "    {0x00, 0x76, 0x79, 0x38}, /* frame 4: ' ' -, 'H' bcefg, 'E' adefg, 'L' def */\n"
               "    {0x76, 0x79, 0x38, 0x38}, /* frame 5: 'H' bcefg, 'E' adefg, 'L' def, 'L' def */\n"
               "    {0x79, 0x38, 0x38, 0x3F}, /* frame 6: 'E' adefg, 'L' def, 'L' def, 'O' abcdef */\n"
               "    {0x38, 0x38, 0x3F, 0x00}, /* frame 7: 'L' def, 'L' def, 'O' abcdef, ' ' - */\n"
               "    {0x38, 0x3F, 0x00, 0x00}, /* frame 8: 'L' def, 'O' abcdef, ' ' -, ' ' - */\n"
               "    {0x3F, 0x00, 0x00, 0x00}, /* frame 9: 'O' abcdef, ' ' -, ' ' -, ' ' - */\n"
               "    {0x00, 0x00, 0x00, 0x00}, /* frame 10: ' ' -, ' ' -, ' ' -, ' ' - */\n"
               "};\n\n#endif\n"},
        // The colon is no digit of its own: the text moves a digit a frame, the colon lights
        // only where the text's colon stands at the board's, and that frame is `text 12:34`.
        Golden{
            "frames_scroll_a_clock_past_its_colon",
            {"frames", "--scroll", "12:34", "--module", "TM1637-4", "--format", "json"},
            0,
            "{\"frame_ms\": 100, \"positions\": 4, \"weights\": [1, 2, 4, 8, 16, 32, 64, 128], \"active_low\": "
            "false, \"frames\": [\n"
            "  {\"source\": \"    \", \"ms\": 100, \"codes\": [0, 0, 0, 0], \"segments\": [\"\", \"\", \"\", \"\"]},\n"
            "  {\"source\": \"   1\", \"ms\": 100, \"codes\": [0, 0, 0, 6], \"segments\": [\"\", \"\", \"\", "
            "\"bc\"]},\n"
            "  {\"source\": \"  12\", \"ms\": 100, \"codes\": [0, 0, 6, 91], \"segments\": [\"\", \"\", \"bc\", "
            "\"abdeg\"]},\n"
            "  {\"source\": \" 123\", \"ms\": 100, \"codes\": [0, 6, 91, 79], \"segments\": [\"\", \"bc\", \"abdeg\", "
            "\"abcdg\"]},\n"
            "  {\"source\": \"12:34\", \"ms\": 100, \"codes\": [6, 219, 79, 102], \"segments\": [\"bc\", \"abdegh\", "
            "\"abcdg\", "
            "\"bcfg\"]},\n"
            "  {\"source\": \"234 \", \"ms\": 100, \"codes\": [91, 79, 102, 0], \"segments\": [\"abdeg\", \"abcdg\", "
            "\"bcfg\", "
            "\"\"]},\n"
            "  {\"source\": \"34  \", \"ms\": 100, \"codes\": [79, 102, 0, 0], \"segments\": [\"abcdg\", \"bcfg\", "
            "\"\", \"\"]},\n"
            "  {\"source\": \"4   \", \"ms\": 100, \"codes\": [102, 0, 0, 0], \"segments\": [\"bcfg\", \"\", \"\", "
            "\"\"]},\n"
            "  {\"source\": \"    \", \"ms\": 100, \"codes\": [0, 0, 0, 0], \"segments\": [\"\", \"\", \"\", \"\"]}\n"
            "]}\n"},
        // A point on its own keeps its digit in every frame, whichever side blanks pad.
        Golden{
            "frames_scroll_a_point_on_its_own",
            {"frames", "--scroll", ".5", "--digits", "3", "--align", "left", "--format", "json"},
            0,
            "{\"frame_ms\": 100, \"positions\": 3, \"weights\": [1, 2, 4, 8, 16, 32, 64, 128], \"active_low\": "
            "false, \"frames\": [\n"
            "  {\"source\": \"   \", \"ms\": 100, \"codes\": [0, 0, 0], \"segments\": [\"\", \"\", \"\"]},\n"
            "  {\"source\": \"   .\", \"ms\": 100, \"codes\": [0, 0, 128], \"segments\": [\"\", \"\", \"h\"]},\n"
            "  {\"source\": \"  .5\", \"ms\": 100, \"codes\": [0, 128, 109], \"segments\": [\"\", \"h\", \"acdfg\"]},\n"
            "  {\"source\": \".5 \", \"ms\": 100, \"codes\": [128, 109, 0], \"segments\": [\"h\", \"acdfg\", \"\"]},\n"
            "  {\"source\": \"5  \", \"ms\": 100, \"codes\": [109, 0, 0], \"segments\": [\"acdfg\", \"\", \"\"]},\n"
            "  {\"source\": \"   \", \"ms\": 100, \"codes\": [0, 0, 0], \"segments\": [\"\", \"\", \"\"]}\n"
            "]}\n"},
        // Each --colon digit lights only in the frames where a colon of the text stands there.
        Golden{"frames_scroll_past_two_colons",
               {"frames", "--scroll", "1:2", "--digits", "3", "--colon", "0,1", "--format", "json"},
               0,
               "{\"frame_ms\": 100, \"positions\": 3, \"weights\": [1, 2, 4, 8, 16, 32, 64, 128], \"active_low\": "
               "false, \"frames\": [\n"
               "  {\"source\": \"   \", \"ms\": 100, \"codes\": [0, 0, 0], \"segments\": [\"\", \"\", \"\"]},\n"
               "  {\"source\": \"  1\", \"ms\": 100, \"codes\": [0, 0, 6], \"segments\": [\"\", \"\", \"bc\"]},\n"
               "  {\"source\": \" 1:2\", \"ms\": 100, \"codes\": [0, 134, 91], \"segments\": [\"\", \"bch\", "
               "\"abdeg\"]},\n"
               "  {\"source\": \"1:2 \", \"ms\": 100, \"codes\": [134, 91, 0], \"segments\": [\"bch\", \"abdeg\", "
               "\"\"]},\n"
               "  {\"source\": \"2  \", \"ms\": 100, \"codes\": [91, 0, 0], \"segments\": [\"abdeg\", \"\", \"\"]},\n"
               "  {\"source\": \"   \", \"ms\": 100, \"codes\": [0, 0, 0], \"segments\": [\"\", \"\", \"\"]}\n"
               "]}\n"},
        // The backpack's rows are 16 bits, though these letters light the low byte only.
        Golden{
            "text_backpack_rows_are_16_bits_whatever_is_lit",
            {"text", "HE", "--module", "HT16K33-14-4", "--format", "c"},
            0,
            "/* Fourteen-segment codes made by segcode @VERSION@; module HT16K33-14-4, HT16K33, bits 14..0: dp m l k "
            "j i h g2 g1 f e d c b a (weights a..dp: "
            "1,2,4,8,16,32,64,128,256,512,1024,2048,4096,8192,16384); active high. */\n"
            "#ifndef SEGCODE_display_H\n#define SEGCODE_display_H\n\n#include <stdint.h>\n\n"
            "static const uint16_t display[4] = {\n"
            "    0x0000, /* ' ' - */\n"
            "    0x0000, /* ' ' - */\n"
            "    0x00F6, /* 'H' bcefg1g2 */\n"
            "    0x0079, /* 'E' adefg1 */\n"
            "};\n\n#endif\n"},
        Golden{
            "frames_backpack_rows_are_16_bits_whatever_is_lit",
            {"frames", "--scroll", "HE", "--module", "HT16K33-14-4", "--format", "rust"},
            0,
            "// Fourteen-segment codes made by segcode @VERSION@; module HT16K33-14-4, HT16K33, bits 14..0: dp m l k "
            "j i h g2 g1 f e d c b a (weights a..dp: "
            "1,2,4,8,16,32,64,128,256,512,1024,2048,4096,8192,16384); active high.\n\n"
            "/// The time of one frame of [`ANIMATION`], in milliseconds.\n"
            "pub const ANIMATION_FRAME_MS: u32 = 100;\n\n"
            "/// Frame f: the code of each position, in the order the display is written.\n"
            "pub static ANIMATION: [[u16; 4]; 7] = [\n"
            "    [0x0000, 0x0000, 0x0000, 0x0000], // frame 1: ' ' -, ' ' -, ' ' -, ' ' -\n"
            "    [0x0000, 0x0000, 0x0000, 0x00F6], // frame 2: ' ' -, ' ' -, ' ' -, 'H' bcefg1g2\n"
            "    [0x0000, 0x0000, 0x00F6, 0x0079], // frame 3: ' ' -, ' ' -, 'H' bcefg1g2, 'E' adefg1\n"
            "    [0x0000, 0x00F6, 0x0079, 0x0000], // frame 4: ' ' -, 'H' bcefg1g2, 'E' adefg1, ' ' -\n"
            "    [0x00F6, 0x0079, 0x0000, 0x0000], // frame 5: 'H' bcefg1g2, 'E' adefg1, ' ' -, ' ' -\n"
            "    [0x0079, 0x0000, 0x0000, 0x0000], // frame 6: 'E' adefg1, ' ' -, ' ' -, ' ' -\n"
            "    [0x0000, 0x0000, 0x0000, 0x0000], // frame 7: ' ' -, ' ' -, ' ' -, ' ' -\n"
            "];\n"},
        // A frame's own time after its tab; the others take --frame-ms.
        Golden{"frames_each_its_own_time",
               {"frames", "--patterns", "a\t500", "g", "d\t1", "--frame-ms", "250"},
               0,
               "3 frames, 751 ms in all\n"
               "\n"
               "frame 1  'a'  500 ms  0x0001\n"
               " _\n"
               "\n"
               "\n"
               "\n"
               "frame 2  'g'  250 ms  0x0040\n"
               "\n"
               " _\n"
               "\n"
               "\n"
               "frame 3  'd'  1 ms  0x0008\n"
               "\n"
               "\n"
               " _\n"},
        Golden{"frames_own_times_the_same_are_the_frame_time",
               {"frames", "--patterns", "a\t40", "g\t40", "--format", "c", "--name", "blink"},
               0,
               "/* Seven-segment codes made by segcode @VERSION@; weights a..h: 1,2,4,8,16,32,64,128; active high. */\n"
               "#ifndef SEGCODE_blink_H\n"
               "#define SEGCODE_blink_H\n"
               "\n"
               "#include <stdint.h>\n"
               "\n"
               "/* blink[f][p] is position p (in the order the display is written) of frame f. */\n"
               "enum { blink_frames = 2, blink_positions = 1, blink_frame_ms = 40 };\n"
               "static const uint8_t blink[2][1] = {\n"
               "    {0x01}, /* frame 1: a */\n"
               "    {0x40}, /* frame 2: g */\n"
               "};\n"
               "\n"
               "#endif\n"},
        Golden{
            "frames_one_bar_walks_across",
            {"frames", "--patterns", "a,,,", ",a,,", ",,a,", ",,,a", "--digits", "4", "--format", "json"},
            0,
            "{\"frame_ms\": 100, \"positions\": 4, \"weights\": [1, 2, 4, 8, 16, 32, 64, 128], \"active_low\": "
            "false, \"frames\": [\n"
            "  {\"source\": \"a,,,\", \"ms\": 100, \"codes\": [1, 0, 0, 0], \"segments\": [\"a\", \"\", \"\", \"\"]},\n"
            "  {\"source\": \",a,,\", \"ms\": 100, \"codes\": [0, 1, 0, 0], \"segments\": [\"\", \"a\", \"\", \"\"]},\n"
            "  {\"source\": \",,a,\", \"ms\": 100, \"codes\": [0, 0, 1, 0], \"segments\": [\"\", \"\", \"a\", \"\"]},\n"
            "  {\"source\": \",,,a\", \"ms\": 100, \"codes\": [0, 0, 0, 1], \"segments\": [\"\", \"\", \"\", \"a\"]}\n"
            "]}\n"},
        // Patterns on a board: each digit at its row, the colon's row and any other written 0.
        Golden{"frames_patterns_in_a_boards_buffer",
               {"frames", "--patterns", "a,b,c,dh", ",,,g", "--module", "HT16K33-4", "--format", "python", "--frame-ms",
                "250"},
               0,
               "\"\"\"Seven-segment codes made by segcode @VERSION@; module HT16K33-4, HT16K33, bits 7..0: hgfedcba "
               "(weights a..h: 1,2,4,8,16,32,64,128); active high.\n\n"
               "animation[f] is frame f: the code of each position, in the order the display is written;\n"
               "each frame lasts animation_frame_ms milliseconds.\n\"\"\"\n\n"
               "animation_frame_ms = 250\n"
               "animation = (\n"
               "    b\"\\x01\\x02\\x00\\x04\\x88\",  # frame 1: a, b, colon, c, dh\n"
               "    b\"\\x00\\x00\\x00\\x00\\x40\",  # frame 2: -, -, colon, -, g\n"
               ")\n"},
        Golden{"frames_drawn",
               {"frames", "1", "7.", "--frame-ms", "500"},
               0,
               "2 frames of 500 ms\n\nframe 1  '1'  0x0006\n\n  |\n  |\n\nframe 2  '7.'  0x0087\n _\n  |\n  |.\n"},
        Golden{"sixteen_segments_need_seventeen_bits",
               {"encode", "a1a2dp", "--segments", "16"},
               0,
               "DEC 65539\nHEX 0x10003\nBIN 0b10000000000000011\n"},
        Golden{"fourteen_segment_decode_names_and_draws",
               {"decode", "0x40F6", "--segments", "14"},
               0,
               "bcefg1g2dp  'H.'\n"
               "\n"
               "|       |\n"
               "|       |\n"
               " --- ---\n"
               "|       |\n"
               "|       |.\n"},
        Golden{"fourteen_segment_names_in_bit_order",
               {"table", "--chars", "1", "--segments", "14", "--bits", "a,b,c,d,e,f,g1,g2,h,i,j,k,l,m,dp"},
               0,
               "char  segments  DEC          HEX         BIN\n"
               "'1'   bcj       12304        0x3010      0b0011000000010000\n"},
        Golden{"fourteen_segment_glyph_of_ones_own",
               {"table", "--chars", "7", "--segments", "14", "--glyph", "7=kja", "--format", "json"},
               0,
               "[\n  {\"char\": \"7\", \"segments\": \"ajk\", \"code\": 3073, \"hex\": \"0x0C01\", "
               "\"digit_segments\": 14, \"weights\": [1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096, 8192, "
               "16384], \"active_low\": false}\n]\n"},
        Golden{"module_backpack_colon_dark_without_one",
               {"text", "7", "--module", "HT16K33-4"},
               0,
               "pos  char   segments  DEC          HEX         BIN\n"
               "0    ' '              0            0x0000      0b0000000000000000\n"
               "1    ' '              0            0x0000      0b0000000000000000\n"
               "2    colon            0            0x0000      0b0000000000000000\n"
               "3    ' '              0            0x0000      0b0000000000000000\n"
               "4    '7'    abc       7            0x0007      0b0000000000000111\n"},
        Golden{"module_clock_colon_on_digit_1",
               {"text", "12:34", "--module", "TM1637-4"},
               0,
               "pos  char   segments  DEC          HEX         BIN\n"
               "0    '1'    bc        6            0x0006      0b0000000000000110\n"
               "1    '2:'   abdegh    219          0x00DB      0b0000000011011011\n"
               "2    '3'    abcdg     79           0x004F      0b0000000001001111\n"
               "3    '4'    bcfg      102          0x0066      0b0000000001100110\n"},
        Golden{"module_six_digits_wired_321654",
               {"text", "123456", "--module", "TM1637-6", "--format", "c", "--name", "six"},
               0,
               "/* Seven-segment codes made by segcode @VERSION@; module TM1637-6, TM1637, bits 7..0: hgfedcba "
               "(weights a..h: 1,2,4,8,16,32,64,128); active high. */\n"
               "#ifndef SEGCODE_six_H\n#define SEGCODE_six_H\n\n#include <stdint.h>\n\n"
               "static const uint8_t six[6] = {\n"
               "    0x4F, /* '3' abcdg */\n"
               "    0x5B, /* '2' abdeg */\n"
               "    0x06, /* '1' bc */\n"
               "    0x7D, /* '6' acdefg */\n"
               "    0x6D, /* '5' acdfg */\n"
               "    0x66, /* '4' bcfg */\n"
               "};\n\n#endif\n"},
        Golden{"module_max7219_register_1_is_rightmost",
               {"text", "4.2", "--module", "MAX7219-8", "--format", "json"},
               0,
               "@PREFIX@[\n"
               "  {\"position\": 0, \"char\": \"2\", \"indicator\": null, \"segments\": \"abdeg\", \"code\": 109, "
               "\"hex\": \"0x006D\", \"weights\": [64, 32, 16, 8, 4, 2, 1, 128], \"active_low\": false},\n"
               "  {\"position\": 1, \"char\": \"4.\", \"indicator\": null, \"segments\": \"bcfgh\", \"code\": 179, "
               "\"hex\": \"0x00B3\", \"weights\": [64, 32, 16, 8, 4, 2, 1, 128], \"active_low\": false},\n"
               "  {\"position\": 2, \"char\": \" \", \"indicator\": null, \"segments\": \"\", \"code\": 0, "},
        Golden{"module_tm1638_digits_at_even_addresses",
               {"text", "8", "--module", "TM1638-8", "--align", "left", "--format", "c", "--name", "board"},
               0,
               "@PREFIX@/* Seven-segment codes made by segcode @VERSION@; module TM1638-8, TM1638, bits 7..0: hgfedcba "
               "(weights a..h: 1,2,4,8,16,32,64,128); active high. */\n"
               "#ifndef SEGCODE_board_H\n#define SEGCODE_board_H\n\n#include <stdint.h>\n\n"
               "static const uint8_t board[16] = {\n"
               "    0x7F, /* '8' abcdefg */\n"
               "    0x00, /* LED */\n"
               "    0x00, /* ' ' - */\n"},
        Golden{"text_empty_is_a_blank_display",
               {"text", "", "--digits", "2", "--format", "json"},
               0,
               "[\n"
               "  {\"char\": \" \", \"segments\": \"\", \"code\": 0, \"hex\": \"0x0000\", \"weights\": [1, 2, 4, 8, "
               "16, 32, 64, 128], \"active_low\": false},\n"
               "  {\"char\": \" \", \"segments\": \"\", \"code\": 0, \"hex\": \"0x0000\", \"weights\": [1, 2, 4, 8, "
               "16, 32, 64, 128], \"active_low\": false}\n"
               "]\n"},
        Golden{"help_for_one_command",
               {"wirings", "--help"},
               0,
               "Usage: segcode wirings [options]\n"
               "\n"
               "  wirings         the driver chips --wiring knows, each with its kind of digit\n"
               "                  and bit order (--segments: that kind's only)\n"
               "                  options: --segments --format text|json\n"
               "                  example: segcode wirings\n"
               "\n"
               "Options:\n"
               "  --segments N        the kind of digit: 7 (default), 14 or 16 segments, each\n"
               "                      with a point; it names the segments (see Segments below)\n"
               "                      and gives the glyphs, weights and chips that go with them\n"
               "  --format FORMAT     text (the default, but json for describe), json, or for\n"
               "                      table, text, font and frames source code: c (a C99\n"
               "                      header), python (a module for CPython and MicroPython),\n"
               "                      rust (a no_std module), verilog (a decoder module) or\n"
               "                      vhdl (a decoder entity); svg for table, text, font,\n"
               "                      frames, glyphs, modules and read: a picture of the lit\n"
               "                      digits; arduino for text, font and frames with --module\n"
               "                      or --board-file: a complete Arduino sketch that drives\n"
               "                      the board (for identify, the probe on its chip); glyphs\n"
               "                      and patterns for read: a glyph file of the table's own\n"
               "                      forms, X=SEGS lines, and a frames file of the table's\n"
               "                      patterns, a line a frame; board for identify: a board\n"
               "                      file of the board found, for --board-file\n"},
        Golden{"table_json_active_low",
               {"table", "--format", "json", "--chars", "1.u", "--active-low"},
               0,
               "[\n"
               "  {\"char\": \"1.\", \"segments\": \"bch\", \"code\": 121, \"hex\": \"0x0079\", \"weights\": [1, 2, 4, "
               "8, 16, 32, 64, 128], \"active_low\": true},\n"
               "  {\"char\": \"u\", \"segments\": \"cde\", \"code\": 227, \"hex\": \"0x00E3\", \"weights\": [1, 2, 4, "
               "8, 16, 32, 64, 128], \"active_low\": true}\n"
               "]\n"},
        Golden{"active_low_within_used_bits",
               {"table", "--format", "json", "--chars", "8", "--active-low", "--weights", "1,2,4,8,16,32,64,0"},
               0,
               "[\n  {\"char\": \"8\", \"segments\": \"abcdefg\", \"code\": 0, \"hex\": \"0x0000\", \"weights\": [1, "
               "2, 4, 8, 16, 32, 64, 0], \"active_low\": true}\n]\n"},
        Golden{"letters_in_either_case",
               {"table", "--format", "json", "--chars", "eB"},
               0,
               "[\n"
               "  {\"char\": \"e\", \"segments\": \"adefg\", \"code\": 121, \"hex\": \"0x0079\", \"weights\": [1, 2, "
               "4, 8, 16, 32, 64, 128], \"active_low\": false},\n"
               "  {\"char\": \"B\", \"segments\": \"cdefg\", \"code\": 124, \"hex\": \"0x007C\", \"weights\": [1, 2, "
               "4, 8, 16, 32, 64, 128], \"active_low\": false}\n"
               "]\n"}),
    [](const auto &test) { return std::string(test.param.name); });

// Gives no --chars and no --name, so it fixes both defaults: the sixteen hexadecimal digits and
// the name segment_codes. C is used as the format because its declaration states the number of
// entries.
TEST(Segcode, DefaultTableIsTheSixteenHexDigits)
{
    const Result r = RunSegcode({"table", "--format", "c"});
    EXPECT_EQ(r.status, 0);
    // The size in the declaration stands for the whole count, so the rows below can be samples and
    // need not list all sixteen.
    EXPECT_NE(r.out.find("segment_codes[16]"), std::string::npos);
    // The samples carry the letter case the table uses: b and d are small, because their capitals
    // would look like 8 and 0, while A, C and F are large. Each text stops after the character, so
    // the segment names behind it are not part of the check. For A the sum is 1+2+4+16+32+64 =
    // 119, or 0x77.
    for (const char *row :
         {"0x3F, /* '0'", "0x77, /* 'A'", "0x7C, /* 'b'", "0x39, /* 'C'", "0x5E, /* 'd'", "0x71, /* 'F'"})
        EXPECT_NE(r.out.find(row), std::string::npos) << row;
}

// Goes through all 256 codes of the default wiring. There each bit belongs to one segment, so a
// code has exactly one pattern and the expected answer can be built from the bits alone, without
// asking the code under test.
TEST(Segcode, DecodeFindsEveryPatternItself)
{
    for (int bits = 0; bits < 256; ++bits) {
        std::string letters;
        // Walks from bit 0 up, so the letters come out in the order a to h, which is the order
        // decode prints. For 6, bits 1 and 2 are set and the letters are "bc".
        for (int s = 0; s < 8; ++s)
            if (bits & (1 << s))
                letters += static_cast<char>('a' + s);
        // The code is passed as a decimal number. The ways of writing it in hexadecimal or binary
        // are left to the rows of the golden table.
        const Result r = RunSegcode({"decode", std::to_string(bits)});
        // The assertions in this loop stop the test at the first wrong code. Later steps also
        // depend on it, since they cut up an output that a failed run would not have.
        ASSERT_EQ(r.status, 0) << bits;
        // The first line holds the segments and then the characters that look like them, as in
        // "abdeg  '2'". The drawing starts after its line break.
        const std::string first = r.out.substr(0, r.out.find('\n'));
        // Only the part before the first blank is compared, since the characters named after it
        // depend on the glyph set and not on the decoding. For code 0 there are no letters, and
        // the line, cut at its first blank, begins with "(none".
        ASSERT_EQ(first.substr(0, first.find(' ')), letters.empty() ? "(none" : letters) << bits;
        // One more than the first line's length steps over the line break. The rest must be the
        // very drawing that DrawDigit makes of the expected letters, with nothing after it, so
        // this test checks that decode passes the right segments on and not what the drawing looks
        // like.
        ASSERT_EQ(r.out.substr(first.size() + 1), segcode::DrawDigit(letters, segcode::SevenSegments())) << bits;
    }
}

// Turning the weights round must turn each code round bit by bit. The test compares two runs with
// each other, so it needs no table of expected codes and holds for any shape the glyphs may have.
TEST(Segcode, PermutedWiringGivesTheBitReversedTable)
{
    // Has 29 characters but makes 27 entries, because a point joins the character before it: the
    // blank and the 8 near the end each take one. The set thus covers plain shapes, an unlit digit
    // with its point and a digit with all eight segments.
    const std::string chars = "0123456789AbCdEFHLoPrtu-_ .8.";
    // Gives the codes of one table in the order of its entries. The characters are the same in
    // both calls, so entry i of one result belongs to entry i of the other.
    const auto codes = [&chars](const std::string &weights) {
        const Result r = RunSegcode({"table", "--format", "json", "--chars", chars, "--weights", weights});
        // Does not stop the test: a run that fails gives an empty or short list, and the size
        // check after both calls ends the test then. The error text is added so that the cause can
        // be seen.
        EXPECT_EQ(r.status, 0) << r.err;
        std::vector<int> values;
        // Steps from one "code" field to the next without a JSON parser. The search text, with its
        // quotes, colon and blank, is 8 characters long, so the number begins 8 further on, and
        // stoi reads it up to the comma. Going on from at + 1 keeps the same field from being
        // found again.
        for (std::size_t at = r.out.find("\"code\": "); at != std::string::npos; at = r.out.find("\"code\": ", at + 1))
            values.push_back(std::stoi(r.out.substr(at + 8)));
        return values;
    };
    // The usual wiring, with a at bit 0 and the point at bit 7.
    const std::vector<int> normal = codes("1,2,4,8,16,32,64,128");
    // The same eight weights in the opposite order, so segment a moves to bit 7 and the point to
    // bit 0. No weight is used twice in either list, which is what makes the comparison a pure
    // reversal of bits.
    const std::vector<int> reversed = codes("128,64,32,16,8,4,2,1");
    // Guards against a test that passes because nothing was read: two empty lists would agree with
    // each other.
    ASSERT_EQ(normal.size(), 27u);
    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(normal.size(), reversed.size());
    for (std::size_t i = 0; i < normal.size(); ++i) {
        // Built afresh for each entry by moving bit k to bit 7-k. For '1' the normal code is 6,
        // bits 1 and 2; they move to bits 6 and 5 and give 64+32 = 96, which is what b and c weigh
        // in the reversed wiring.
        int flipped = 0;
        for (int bit = 0; bit < 8; ++bit)
            if (normal[i] & (1 << bit))
                flipped |= 1 << (7 - bit);
        EXPECT_EQ(reversed[i], flipped) << "row " << i;
    }
}

// One row of the table of refused commands: the arguments and the one line the user must get. The
// status and the empty output are the same for each row and stand in the test, not here.
struct BadInput {
    // Forms the end of the test's name, so it keeps to letters, digits and underscores and must
    // not occur twice in this table.
    const char *name;
    // The strings may hold any bytes, also such as are not UTF-8. "1\xff" is passed on as it
    // stands, so that the refusal of such bytes can be tested.
    std::vector<std::string> args;
    // Written without the "segcode: " before it and without the line break after it, both of which
    // the test adds. It is a std::string and not a pointer because one row puts its message
    // together from repeated characters.
    std::string message;
};
// Serves this table as the overload for Golden serves the other, and has to stay in the namespace
// of BadInput for the same reason.
void PrintTo(const BadInput &b, std::ostream *os) { *os << b.name; }

// An empty fixture again; its parameter type is what ties the suite to the rows below.
class SegcodeRejects : public ::testing::TestWithParam<BadInput> {};

// The contract for refused input: status 2, nothing on the standard output, and one line on the
// error stream. A script that reads the output therefore never gets half a table from a command
// that was refused.
TEST_P(SegcodeRejects, WithOneLineAndStatusTwo)
{
    const Result r = RunSegcode(GetParam().args);
    EXPECT_EQ(r.status, 2);
    // Holds also for commands such as "table --chars 12#", where the characters before the bad one
    // do have glyphs: their entries must not be printed.
    EXPECT_EQ(r.out, "");
    // The comparison covers the whole stream, so a second line, a missing line break or a hint
    // added to the message makes the row fail.
    EXPECT_EQ(r.err, "segcode: " + GetParam().message + "\n");
}

// Many rows give a command with one mistake, and the message has to name the argument at fault.
// Bytes that are no text, control characters and direction marks must come out escaped, so that a
// message cannot upset the terminal. A long argument is shortened: 30 ones, 1000 eights and 30
// twos need 1060 digits, and the message keeps the first 30 and the last 30 characters round an
// ellipsis. "3.14159" needs 6 digits and not 7, because its point shares the digit of the 3.
INSTANTIATE_TEST_SUITE_P(
    Table, SegcodeRejects,
    ::testing::Values(
        BadInput{"unknown_segment_letter", {"encode", "bz"}, "'z' is not a segment letter (a to h)"},
        BadInput{"repeated_segment_letter", {"encode", "aa"}, "segment 'a' is given twice"},
        BadInput{"repeated_glyph_segment", {"glyphs", "--glyph", "7=aab"}, "segment 'a' is given twice"},
        BadInput{
            "repeated_flag", {"encode", "a", "--active-low", "--active-low"}, "option '--active-low' is given twice"},
        BadInput{"glyph_given_twice", {"glyphs", "--glyph", "7=abcf", "--glyph", "7=abc"}, "--glyph gives '7' twice"},
        BadInput{"help_with_an_operand",
                 {"-h", "x"},
                 "unknown command 'x' (encode, decode, table, text, font, frames, glyphs, wirings, modules, read, "
                 "identify or "
                 "describe)"},
        BadInput{"command_help_with_an_operand",
                 {"encode", "bc", "--help"},
                 "--help takes nothing but a command name (segcode encode --help)"},
        BadInput{"version_with_an_operand", {"--version", "x"}, "--version stands alone"},
        BadInput{"invalid_utf8_byte", {"table", "--chars", "1\xff"}, "argument 3 is not UTF-8 text: '1\\xFF'"},
        BadInput{"encoded_surrogate",
                 {"table", "--glyph", "\xed\xa0\x80=abc"},
                 "argument 3 is not UTF-8 text: '\\xED\\xA0\\x80=abc'"},
        BadInput{"overlong_utf8", {"encode", "\xc1\xa1"}, "argument 2 is not UTF-8 text: '\\xC1\\xA1'"},
        BadInput{"control_bytes_escaped",
                 {"table", "--chars", "\x1b[2J"},
                 "no seven-segment glyph for '\\x1B' (see segcode glyphs)"},
        BadInput{"c1_control_escaped",
                 {"table", "--chars", "\xc2\x9b"},
                 "no seven-segment glyph for '\\u009B' (see segcode glyphs)"},
        BadInput{"bidirectional_control_escaped",
                 {"table", "--chars", "1\u202E2"},
                 "no seven-segment glyph for '\\u202E' (see segcode glyphs)"},
        BadInput{"control_glyph", {"glyphs", "--glyph", "\t=abc"}, "the control character '\\x09' cannot be a glyph"},
        BadInput{"long_text_shortened",
                 {"text", std::string(30, '1') + std::string(1000, '8') + std::string(30, '2'), "--digits", "4"},
                 "'" + std::string(30, '1') + "\u2026" + std::string(30, '2') +
                     "' needs 1060 digits, the display has 4"},
        BadInput{"two_wirings",
                 {"encode", "a", "--bits", "hgfedcba", "--weights", "1,2,4,8,16,32,64,128"},
                 "--weights, --bits and --wiring exclude each other: give one"},
        BadInput{"bits_not_a_permutation",
                 {"encode", "a", "--bits", "hgfedcbb"},
                 "--bits takes the segment letters a to h, each once, from the most significant bit down (such as "
                 "habcdefg), not 'hgfedcbb'"},
        BadInput{
            "unknown_wiring", {"encode", "a", "--wiring", "TM9999"}, "unknown wiring 'TM9999' (see segcode wirings)"},
        BadInput{"digit_order_not_a_permutation",
                 {"text", "12", "--digit-order", "0,0"},
                 "--digit-order must name each display position 0 to 1 once, for the 2 digits"},
        BadInput{"digit_order_too_short",
                 {"text", "123", "--digit-order", "1,0"},
                 "--digit-order must name each display position 0 to 2 once, for the 3 digits"},
        BadInput{"digit_order_not_numbers",
                 {"text", "12", "--digit-order", "1,x"},
                 "--digit-order takes display positions such as 2,1,0,5,4,3, not 'x'"},
        BadInput{"reverse_and_digit_order",
                 {"text", "12", "--reverse", "--digit-order", "1,0"},
                 "--reverse and --digit-order exclude each other: give one"},
        BadInput{"colon_without_option",
                 {"text", "12:34"},
                 "':' needs --colon DIGIT: the digit whose point lights the colon"},
        BadInput{"colon_beyond_the_text",
                 {"text", "12:34", "--colon", "4"},
                 "--colon names digit 4, but '12:34' has only 4 digit(s), counted from 0"},
        BadInput{"more_colons_than_digits_named",
                 {"text", "1:2:3", "--colon", "0"},
                 "'1:2:3' has 2 ':' but --colon names 1 digit(s) to light for them"},
        BadInput{"range_backwards", {"font", "--range", "126-32"}, "--range '126-32' ends before it starts"},
        BadInput{"range_negative",
                 {"font", "--range", "-1-5"},
                 "--range takes FIRST-LAST, two character codes from 0 to 0x10FFFF such as 32-126, not '-1'"},
        BadInput{"range_beyond_unicode",
                 {"font", "--range", "0-0x110000"},
                 "--range takes FIRST-LAST, two character codes from 0 to 0x10FFFF such as 32-126, not '0x110000'"},
        BadInput{"range_too_large", {"font", "--range", "0-65536"}, "--range '0-65536' has more than 65536 codes"},
        BadInput{"glyph_file_missing",
                 {"glyphs", "--glyphs", "/nonexistent/glyphs.txt"},
                 "cannot read the glyph file '/nonexistent/glyphs.txt': No such file or directory"},
        BadInput{"colon_not_for_table", {"table", "--colon", "1"}, "table does not take --colon (see segcode --help)"},
        BadInput{"upper_case_segment_letter", {"encode", "B"}, "'B' is not a segment letter (a to h)"},
        BadInput{"no_glyph", {"table", "--chars", "12#"}, "no seven-segment glyph for '#' (see segcode glyphs)"},
        BadInput{
            "unknown_module",
            {"text", "1", "--module", "TM1637"},
            "unknown module 'TM1637' (TM1637-4, TM1637-6, HT16K33-4, MAX7219-8, TM1638-8, HT16K33-14-4, TM1637-4-DP, "
            "HT16K33-4-1.2, 74HC595-4, 74HC595-8, TM1638-8-CA, TM1640-16, HT1621-6)"},
        BadInput{"unknown_kind", {"table", "--segments", "9"}, "--segments takes 7, 14 or 16, not '9'"},
        BadInput{"seven_segment_name_on_fourteen",
                 {"encode", "ag", "--segments", "14"},
                 "'g' names no segment of a fourteen-segment digit (a b c d e f g1 g2 h i j k l m dp)"},
        BadInput{"unknown_name_in_a_sixteen_segment_glyph",
                 {"table", "--segments", "16", "--glyph", "7=a1a2x"},
                 "'x' is not a segment of a sixteen-segment glyph (a1 a2 b c d1 d2 e f g1 g2 h i j k l m dp)"},
        BadInput{"sixteen_segment_glyph_example",
                 {"table", "--segments", "16", "--glyph", "7"},
                 "a glyph is one character, '=' and its segments, such as 7=a1a2jk, not '7'"},
        BadInput{"fourteen_segment_weights_count",
                 {"table", "--segments", "14", "--weights", "1,2,4"},
                 "--weights needs 15 comma-separated weights, got 3"},
        BadInput{"seven_segment_chip_for_fourteen",
                 {"table", "--segments", "14", "--wiring", "TM1637"},
                 "the wiring TM1637 has no fourteen-segment digits (see segcode wirings)"},
        BadInput{"board_of_another_kind",
                 {"text", "12", "--segments", "14", "--module", "HT16K33-4"},
                 "the module HT16K33-4 has seven-segment digits, not fourteen-segment"},
        BadInput{"alphanumeric_board_has_four_digits",
                 {"text", "HELLO", "--module", "HT16K33-14-4"},
                 "'HELLO' needs 5 digits, the module HT16K33-14-4 has 4"},
        BadInput{"module_fixes_the_wiring",
                 {"text", "1", "--module", "TM1637-4", "--wiring", "MAX7219"},
                 "--wiring does not go with --module: the module fixes it"},
        BadInput{"module_fixes_the_polarity",
                 {"text", "1", "--module", "TM1637-4", "--active-low"},
                 "--active-low does not go with --module: the module fixes it"},
        BadInput{"module_fixes_the_order",
                 {"text", "1", "--module", "TM1637-6", "--digit-order", "0,1,2,3,4,5"},
                 "--digit-order does not go with --module: the module fixes it"},
        BadInput{"module_without_colon",
                 {"text", "12:34", "--module", "MAX7219-8"},
                 "the module MAX7219-8 has no colon for the ':' of '12:34'"},
        BadInput{"module_has_one_colon",
                 {"text", "1:2:3", "--module", "HT16K33-4"},
                 "'1:2:3' has 2 ':' but the module HT16K33-4 has one colon"},
        BadInput{"module_too_short",
                 {"text", "12345", "--module", "TM1637-4"},
                 "'12345' needs 5 digits, the module TM1637-4 has 4"},
        BadInput{"module_only_for_text",
                 {"table", "--module", "TM1637-4"},
                 "table does not take --module (see segcode --help)"},
        BadInput{
            "no_glyph_non_ascii", {"table", "--chars", "ж"}, "no seven-segment glyph for 'ж' (see segcode glyphs)"},
        BadInput{"whole_utf8_character_named", {"encode", "bж"}, "'ж' is not a segment letter (a to h)"},
        BadInput{
            "no_characters", {"table", "--chars", "", "--format", "c"}, "--chars is empty: there is nothing to encode"},
        BadInput{
            "unused_option", {"encode", "bc", "--chars", "1"}, "encode does not take --chars (see segcode --help)"},
        BadInput{"unused_format", {"encode", "bc", "--format", "bogus"}, "unknown format 'bogus' (text or json)"},
        BadInput{"no_c_for_encode", {"encode", "bc", "--format", "c"}, "unknown format 'c' (text or json)"},
        BadInput{"name_without_c",
                 {"table", "--name", "x"},
                 "--name goes with a source-code format (c, python, rust, verilog or vhdl)"},
        BadInput{"default_without_hdl",
                 {"table", "--format", "python", "--default", "g"},
                 "--default goes with --format verilog or vhdl"},
        BadInput{"default_not_segments",
                 {"table", "--format", "vhdl", "--default", "gx"},
                 "'x' is not a segment letter (a to h)"},
        BadInput{"storage_without_c",
                 {"table", "--format", "rust", "--storage", "progmem"},
                 "--storage goes with --format c"},
        BadInput{"definition_without_extern",
                 {"table", "--format", "c", "--definition"},
                 "--definition goes with --storage extern"},
        BadInput{"flag_with_value", {"encode", "a", "--active-low=yes"}, "option '--active-low' takes no value"},
        BadInput{"value_is_an_option", {"table", "--name", "--format", "c"}, "option '--name' needs a value"},
        BadInput{"option_twice", {"table", "--chars", "1", "--chars", "2"}, "option '--chars' is given twice"},
        BadInput{"text_too_long", {"text", "3.14159", "--digits", "4"}, "'3.14159' needs 6 digits, the display has 4"},
        BadInput{
            "bad_digits", {"text", "1", "--digits", "0"}, "--digits takes a number of digits from 1 to 255, not '0'"},
        BadInput{"bad_align", {"text", "1", "--align", "centre"}, "unknown alignment 'centre' (left or right)"},
        BadInput{"bad_storage",
                 {"table", "--format", "c", "--storage", "flash"},
                 "unknown storage 'flash' (const, progmem or extern)"},
        BadInput{"bad_glyph_segment",
                 {"glyphs", "--glyph", "7=abcx"},
                 "'x' is not a segment of a glyph (a to g, and h the point)"},
        BadInput{"bad_glyph_form",
                 {"glyphs", "--glyph", "77=abc"},
                 "a glyph is one character, '=' and its segments, such as 7=abcf, not '77=abc'"},
        BadInput{"point_is_no_glyph", {"glyphs", "--glyph", ".=h"}, "'.' is the decimal point, not a glyph"},
        BadInput{"bad_binary_code", {"decode", "0b102"}, "'0b102' is not a valid integer value."},
        BadInput{"bad_weight",
                 {"encode", "a", "--weights", "1,2, 12a,8,16,32,64,128"},
                 "' 12a' is not a valid integer value."},
        BadInput{"empty_weight", {"table", "--weights", "1,2,,8,16,32,64,128"}, "'' is not a valid integer value."},
        BadInput{"seven_weights",
                 {"encode", "a", "--weights", "1,2,4,8,16,32,64"},
                 "--weights needs 8 comma-separated weights, got 7"},
        BadInput{"bad_code", {"decode", "5 "}, "'5 ' is not a valid integer value."},
        BadInput{"code_too_big", {"decode", "2147483648"}, "'2147483648' is not a valid integer value."},
        BadInput{"unknown_option", {"table", "--colour"}, "unknown option '--colour' (see segcode --help)"},
        BadInput{"missing_option_value", {"table", "--chars"}, "option '--chars' needs a value"},
        BadInput{"unknown_format",
                 {"table", "--format", "xml"},
                 "unknown format 'xml' (c, python, rust, text, json, verilog, vhdl or svg)"},
        BadInput{"bad_c_name", {"table", "--format", "c", "--name", "1x"}, "'1x' is not a C identifier"},
        BadInput{"c_keyword",
                 {"table", "--format", "c", "--name", "int"},
                 "'int' is a keyword or a standard name in C or C++"},
        BadInput{"cpp_keyword",
                 {"table", "--format", "c", "--name", "class"},
                 "'class' is a keyword or a standard name in C or C++"},
        BadInput{"cpp_new",
                 {"table", "--format", "c", "--name", "new"},
                 "'new' is a keyword or a standard name in C or C++"},
        // A table named std is no C++: std is its namespace.
        BadInput{"c_name_std",
                 {"table", "--format", "c", "--name", "std"},
                 "'std' is a keyword or a standard name in C or C++"},
        BadInput{"c_bool",
                 {"table", "--format", "c", "--name", "_Bool"},
                 "'_Bool' is reserved in C or C++ (a leading '_' or a '__')"},
        BadInput{"reserved_double_underscore",
                 {"table", "--format", "c", "--name", "__x"},
                 "'__x' is reserved in C or C++ (a leading '_' or a '__')"},
        BadInput{"reserved_underscore_capital",
                 {"table", "--format", "c", "--name", "_Digits"},
                 "'_Digits' is reserved in C or C++ (a leading '_' or a '__')"},
        BadInput{"stdint_macro",
                 {"table", "--format", "c", "--name", "INT8_MAX"},
                 "'INT8_MAX' is a name of <stdint.h>, which the header includes"},
        BadInput{"stdint_type_to_come",
                 {"table", "--format", "c", "--name", "uint_fast8_t"},
                 "'uint_fast8_t' is a name of <stdint.h>, which the header includes"},
        BadInput{"pgmspace_type",
                 {"table", "--format", "c", "--storage", "progmem", "--name", "size_t"},
                 "'size_t' is a name of <avr/pgmspace.h>, which the header includes for progmem"},
        BadInput{"python_lookup_parameter",
                 {"font", "--format", "python", "--name", "ch"},
                 "'ch' is a name the Python code itself uses"},
        BadInput{"python_async", {"table", "--format", "python", "--name", "async"}, "'async' is a keyword in Python"},
        BadInput{"rust_trailing_underscore",
                 {"table", "--format", "rust", "--name", "font_"},
                 "'font_' would name the function font__code, which is not snake case in Rust (a '__' or a "
                 "trailing '_')"},
        BadInput{"verilog_port",
                 {"table", "--format", "verilog", "--name", "index"},
                 "'index' is a name the Verilog or SystemVerilog code itself uses"},
        BadInput{"frames_from_nowhere", {"frames"}, "frames needs a FRAME such as \"1234\", --frames-file or --scroll"},
        BadInput{"frames_from_two_sources",
                 {"frames", "12", "--scroll", "AB", "--digits", "2"},
                 "FRAME operands, --frames-file and --scroll exclude each other: give one"},
        BadInput{"frames_of_two_lengths",
                 {"frames", "12", "345"},
                 "frame 2 '345' needs 3 digits and frame 1 2: give --digits"},
        BadInput{"frame_without_a_glyph",
                 {"frames", "12", "&"},
                 "frame 2: no seven-segment glyph for '&' (see segcode glyphs)"},
        BadInput{"frame_of_too_few_patterns",
                 {"frames", "--patterns", "a,b", "--digits", "4"},
                 "frame 1 'a,b' has 2 patterns, not one for each of the 4 digits"},
        BadInput{"frame_with_a_bad_pattern",
                 {"frames", "--patterns", "a,x"},
                 "frame 1, digit 2: 'x' is not a segment letter (a to h)"},
        BadInput{"patterns_are_not_aligned",
                 {"frames", "--patterns", "a", "--align", "left"},
                 "--align does not go with --patterns"},
        BadInput{"scroll_without_digits",
                 {"frames", "--scroll", "HI"},
                 "--scroll needs the display's digits: --digits or --module"},
        BadInput{"frame_of_no_time",
                 {"frames", "1", "--frame-ms", "0"},
                 "--frame-ms takes milliseconds from 1 to 32767, not '0'"},
        BadInput{"frames_own_time_not_a_number",
                 {"frames", "12", "34\tsoon"},
                 "frame 2: the time after its tab is milliseconds from 1 to 32767, not 'soon'"},
        BadInput{"frames_own_time_of_nothing",
                 {"frames", "12\t0"},
                 "frame 1: the time after its tab is milliseconds from 1 to 32767, not '0'"},
        BadInput{"frames_own_time_too_long",
                 {"frames", "12\t32768"},
                 "frame 1: the time after its tab is milliseconds from 1 to 32767, not '32768'"},
        BadInput{"frames_own_time_left_out",
                 {"frames", "--patterns", "a\t", "--digits", "1"},
                 "frame 1: the time after its tab is milliseconds from 1 to 32767, not ''"},
        BadInput{"frames_own_time_given_twice",
                 {"frames", "12\t5\t5"},
                 "frame 1: the time after its tab is milliseconds from 1 to 32767, not '5\\x095'"},
        BadInput{"frames_own_time_of_a_scroll_is_text",
                 {"frames", "--scroll", "1\t5", "--digits", "2"},
                 "--scroll '1\\x095': no seven-segment glyph for '\\x09', character 2 (see segcode glyphs)"},
        BadInput{"scroll_colon_without_a_colon",
                 {"frames", "--scroll", "12:34", "--module", "TM1637-6"},
                 "--scroll '12:34' has a ':', and the display has no colon: give --colon DIGIT or a board with one"},
        BadInput{"missing_frames_file",
                 {"frames", "--frames-file", "/nonexistent/frames.txt"},
                 "cannot read the frames file '/nonexistent/frames.txt': No such file or directory"},
        BadInput{"unknown_command",
                 {"draw"},
                 "unknown command 'draw' (encode, decode, table, text, font, frames, glyphs, wirings, modules, read, "
                 "identify or "
                 "describe)"},
        BadInput{"no_command",
                 {},
                 "no command given (encode, decode, table, text, font, frames, glyphs, wirings, modules, read, "
                 "identify or describe; "
                 "see segcode "
                 "--help)"},
        BadInput{"missing_pattern", {"encode"}, "encode needs a PATTERN such as bc"},
        BadInput{"extra_argument", {"encode", "a", "b"}, "unexpected argument 'b'"},
        BadInput{
            "text_twice", {"text", "1", "--text-file", "t.txt"}, "TEXT and --text-file exclude each other: give one"},
        BadInput{"standard_input_twice",
                 {"text", "--text-file", "-", "--glyphs", "-"},
                 "standard input is read once: give - to one of --frames-file, --glyphs and --text-file"}),
    [](const auto &test) { return std::string(test.param.name); });

// Changes one built-in shape and gives g a small form of its own, with the polarity turned round
// as well, so that the place, the drawing and the code of an entry are all seen in one listing.
TEST(Segcode, GlyphsDrawsEveryShapeWithItsCode)
{
    // The addition is given before the override on purpose: the place of each entry must come from
    // the glyph set and not from the order of the options.
    const Result r = RunSegcode({"glyphs", "--glyph", "g=abcdfg", "--glyph", "7=abcf", "--active-low"});
    // The rest only looks into the text, so an early stop with the error message says more than a
    // row of failed searches.
    ASSERT_EQ(r.status, 0) << r.err;
    // An override keeps its place, an addition comes last, and the codes follow the polarity.
    EXPECT_NE(r.out.find("'7'   abcf      0x00D8\n _\n| |\n  |\n"), std::string::npos) << r.out;
    // Entries are separated by an empty line, so the last one starts two characters after the last
    // pair of line breaks. The small g is abcdfg, 1+2+4+8+32+64 = 111, and active low makes it
    // 255-111 = 144, or 0x90. For the 7 above it the sum is 39 and the code 216, or 0xD8.
    EXPECT_EQ(r.out.substr(r.out.rfind("\n\n") + 2), "'g'   abcdfg    0x0090\n _\n|_|\n _|\n");
    // Spot checks of signs that are easily lost or confused, among them the two quotation marks,
    // the blank and the degree sign, which is more than one byte. The texts end before the code,
    // so they hold in either polarity. The blank shows "(none)" where the others list their
    // segments.
    for (const char *shown : {"'\u00B0'   abfg", "'?'   abeg", "'\"'   bf", "'''   b", "'['   adef", "']'   abcd",
                              "' '   (none)", "'='   dg", "'_'   d", "'-'   g"})
        EXPECT_NE(r.out.find(shown), std::string::npos) << shown;
}

// Takes the commands from the program's own list, so a command added there is checked without a
// change here, and the test fails if the help leaves it out.
TEST(Segcode, HelpDocumentsEveryCommandWithAnExample)
{
    const Result r = RunSegcode({"--help"});
    EXPECT_EQ(r.status, 0);
    // The name and the example are turned into strings before they are joined, since Commands()
    // need not hold them as std::string.
    for (const segcode::Command &command : segcode::Commands()) {
        // The line break and the indent tie the match to the start of a line. Without them an
        // example such as "example: segcode wirings" could pass for the usage line of the command.
        EXPECT_NE(r.out.find("\n  segcode " + std::string(command.name)), std::string::npos) << command.name;
        // Looks for the command's example word for word, so the help cannot show another example
        // than the one kept with the command.
        EXPECT_NE(r.out.find("example: " + std::string(command.example)), std::string::npos) << command.name;
    }
    // These two belong to no command and so are not reached by the loop above.
    for (const char *word : {"--version", "Exit status"})
        EXPECT_NE(r.out.find(word), std::string::npos) << word;
}

// A glyph file of the test's own, removed afterwards.
class GlyphFile : public ::testing::Test {
protected:
    // Puts the content in the test's file and gives back its path for the command line. A second
    // call replaces the first content under the same path, which the tests with several cases rely
    // on. The path holds the line of the running test, so two tests of this class do not share a
    // file even when they run at the same time.
    std::string Write(const std::string &content)
    {
        // Binary mode keeps "\r\n" and "\n" just as the test wrote them on every platform. The
        // stream is a temporary and is closed at the end of this statement, so the bytes are in
        // the file before the command opens it.
        std::ofstream(path_, std::ios::binary) << content;
        return path_;
    }
    // GoogleTest calls this after each test, also when an assertion has ended the test early, so
    // no file is left over. If a test wrote no file, the removal fails and that is ignored.
    void TearDown() override { std::remove(path_.c_str()); }

private:
    // Short, so that a message shows it whole wherever the temporary folder is.
    std::string path_ = ::testing::TempDir() + "glyphs" +
                        std::to_string(::testing::UnitTest::GetInstance()->current_test_info()->line()) + ".txt";
};

// Follows a definition from three sources: the built-in set, the file over it, and a --glyph
// option over both. It also shows which lines of a file are no definitions, and that blanks at the
// end of a line do not count.
TEST_F(GlyphFile, DefinesGlyphsThatGlyphOptionsOverride)
{
    // The first line starts with # and is a comment, yet "#=bcefg" defines the character # itself.
    // The other lines add an empty line, a CRLF line end, a character of two bytes and two blanks
    // after the segments, each of which has to be read past.
    const std::string path = Write("# segment shapes of my display\n\n7=abcf\r\n#=bcefg\n\u00E9=adefg  \n");
    // The 7 is given in the file and by the option. That is an override and no error, although
    // giving it twice in the file or twice by option is refused in other tests.
    const Result r = RunSegcode({"text", "7#\u00E9", "--glyphs", path, "--glyph", "7=abc", "--format", "json"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The option's shape has won over the file's abcf. The text is taken from the start of the
    // entry, so a 7 elsewhere in the output cannot satisfy it.
    EXPECT_NE(r.out.find("{\"char\": \"7\", \"segments\": \"abc\""), std::string::npos) << r.out;
    // There is no built-in glyph for #, so this entry can come from the file alone; without it the
    // run would have been refused.
    EXPECT_NE(r.out.find("{\"char\": \"#\", \"segments\": \"bcefg\""), std::string::npos) << r.out;
    // The two bytes of the character stand in the JSON as they are, and the blanks after its
    // segments are gone.
    EXPECT_NE(r.out.find("{\"char\": \"\u00E9\", \"segments\": \"adefg\""), std::string::npos) << r.out;
}

// A mistake in a glyph file must lead the user to the place: the message gives the path and the
// line before the same reason that a --glyph option would give.
TEST_F(GlyphFile, BadLineIsNamedWithFileAndLine)
{
    // The message is kept without the path, which differs from one machine to the next and is put
    // in front of it when the case runs.
    struct Case {
        const char *content;
        const char *message;
    };
    for (const Case &c :
         {Case{"7=abc\n\nq=xyz\n", "line 3: 'x' is not a segment of a glyph (a to g, and h the point)"},
          Case{"7=abc\n7=ab\n", "line 2: the glyph '7' is defined twice"},
          Case{"7=abc\n\xff=a\n", "line 2: not UTF-8 text: '\\xFF=a'"},
          Case{"77\n", "line 1: a glyph is one character, '=' and its segments, such as 7=abcf, not '77'"}}) {
        // Each case overwrites the file of the case before, so only this content is read.
        const std::string path = Write(c.content);
        const Result r = RunSegcode({"glyphs", "--glyphs", path});
        EXPECT_EQ(r.status, 2);
        // The definitions before the bad line are good, as 7=abc is, but they must not lead to a
        // partial listing.
        EXPECT_EQ(r.out, "");
        // The full line is compared, so the form "file, line, reason" is fixed along with the
        // wording.
        EXPECT_EQ(r.err, "segcode: '" + path + "' " + c.message + "\n");
    }
}

// The size limit at its edge: a file of exactly 1 MiB is read whole, one byte more is refused,
// never cut short.
TEST_F(GlyphFile, IsReadWholeUpToOneMebibyte)
{
    // The definition that matters is put at the very end of the file. A reader that stopped short
    // of the limit would lose it and the built-in 7 would show instead.
    const std::string definition = "7=abcf\n";
    const std::size_t mebibyte = 1 << 20;
    // One comment line fills the space. The definition has 7 bytes and the line break before it
    // one, so 1048576-8 = 1048568 signs are needed to reach the limit exactly.
    std::string content = std::string(mebibyte - definition.size() - 1, '#') + "\n" + definition;
    // Checks the sum above, so that a changed definition cannot move the test away from the edge
    // unnoticed.
    ASSERT_EQ(content.size(), mebibyte);
    const std::string path = Write(content);
    // The result is kept in a variable that is not const, because the second half of the test
    // assigns to it again.
    Result r = RunSegcode({"table", "--chars", "7", "--glyphs", path, "--format", "json"});
    EXPECT_EQ(r.status, 0) << r.err;
    // A status of 0 would not be enough. Without the last line the command still succeeds, but it
    // then draws the built-in 7 as abc, so the shape is what shows that the end was read.
    EXPECT_NE(r.out.find("\"segments\": \"abcf\""), std::string::npos) << "the definition at the end was lost";

    // One line break more makes the file 1048577 bytes long. It adds no definition, so nothing but
    // the size can be the reason for the refusal. The path is the same, so it need not be taken
    // again.
    Write(content + "\n");
    r = RunSegcode({"table", "--chars", "7", "--glyphs", path});
    EXPECT_EQ(r.status, 2);
    // The message names the file and the limit and no line, since the size is wrong and not a
    // definition.
    EXPECT_EQ(r.err, "segcode: the glyph file '" + path + "' is over 1 MiB\n");
}

// Every control character is escaped in JSON, so a font over them is still valid JSON.
TEST(Segcode, JsonEscapesEveryControlCharacter)
{
    // The range takes in the 32 control codes below the blank and the one at 0x7F. A character
    // without a glyph is still listed, marked as missing, so each of them does reach the JSON.
    const Result r = RunSegcode({"font", "--range", "0-0x7F", "--format", "json"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Looks at each byte that was written. The line breaks between the entries are the one control
    // character allowed. The cast is needed because char may be signed: a byte from 0x80 up would
    // otherwise be negative and count as below 0x20.
    for (const char c : r.out)
        ASSERT_TRUE(static_cast<unsigned char>(c) >= 0x20 || c == '\n') << "raw byte " << int(c) << " in JSON";
    // The loop above would also pass if the characters were simply dropped, so these samples show
    // that they are there in escaped form. They are the two ends of the low range, one from its
    // middle, and 0x7F, which JSON itself would allow unescaped.
    for (const char *escaped : {"\"\\u0000\"", "\"\\u0010\"", "\"\\u001f\"", "\"\\u007f\""})
        EXPECT_NE(r.out.find(escaped), std::string::npos) << escaped;
}

// A frames file "-" given as text (the web page has no standard input) is read as the file
// would be, CRLF and a last line break included; the process's standard input is not touched.
TEST(Segcode, FramesFileFromGivenStandardInput)
{
    // The same two frames as operands. They set the expected result, so the test does not repeat
    // the JSON, whose layout the golden table already fixes.
    const std::vector<std::string> operands{"frames", "--patterns", "a,b", ",g", "--format", "json"};
    const segcode::Outcome expected = segcode::Run(operands);
    // Needed before the comparison: two failed runs would have equal, empty outputs and would pass
    // for a match.
    ASSERT_EQ(expected.status, segcode::ExitStatus::Success) << expected.err;
    // The first line ends in CRLF and the second in a plain line break. The JSON shows each
    // frame's source text, so a carriage return left in place, or a third, empty frame made from
    // the last line break, would show up as a difference.
    const std::string input = "a,b\r\n,g\n";
    // The second argument of Run is the text that stands for the standard input. It is passed by
    // address, so the string has to live until the call returns. The "-" in the arguments is what
    // asks for it.
    const segcode::Outcome given =
        segcode::Run({"frames", "--patterns", "--frames-file", "-", "--format", "json"}, &input);
    ASSERT_EQ(given.status, segcode::ExitStatus::Success) << given.err;
    // Equality here means that the way the frames came in leaves no trace in the output.
    EXPECT_EQ(given.out, expected.out);
    // The byte FF can stand nowhere in UTF-8, so the refusal does not depend on the bytes round
    // it.
    const std::string notText = "a\xff\n";
    // The source has no file name in this case, so the message speaks of "the frames file" and
    // gives no path.
    EXPECT_EQ(segcode::Run({"frames", "--patterns", "--frames-file", "-"}, &notText).err,
              "segcode: the frames file is not UTF-8 text\n");
}

// TEXT from a file (or the standard input given) is the file's one line, its line break left
// out; the glyph file "-" is read from the same input.
TEST(Segcode, TextAndGlyphsFromStandardInput)
{
    // The text holds a colon, so --colon has to work with text from a file just as with an
    // operand.
    const segcode::Outcome expected = segcode::Run({"text", "12:34", "--colon", "1", "--format", "json"});
    ASSERT_EQ(expected.status, segcode::ExitStatus::Success) << expected.err;
    // With no line break, with a plain one and with CRLF the text is the same. If the line break
    // stayed in, it would count as a character without a glyph and the run would be refused. Each
    // literal becomes a std::string here, since Run takes the address of one.
    for (const std::string input : {"12:34", "12:34\n", "12:34\r\n"}) {
        const segcode::Outcome given =
            segcode::Run({"text", "--text-file", "-", "--colon", "1", "--format", "json"}, &input);
        // The loop goes on after a mismatch, so a failure shows which of the line ends is at
        // fault.
        EXPECT_EQ(given.out, expected.out) << input;
    }
    // A display text is one line. "1\n2" has a second line, "1\r2\n" has a carriage return that is
    // no part of a line end, and the last input is not UTF-8. Each is refused as bad input and not
    // shortened to what could be shown.
    for (const std::string input : {"1\n2", "1\r2\n", "\xff"})
        EXPECT_EQ(segcode::Run({"text", "--text-file", "-"}, &input).status, segcode::ExitStatus::BadInput) << input;
    // A comment line and one definition, so the input is read by the rules of a glyph file and not
    // as display text.
    const std::string glyphs = "# mine\n7=abcf\n";
    // The built-in 7 is abc, so the two outputs agree only if the definition was taken from the
    // input. An option with the same shape gives the value to compare with.
    EXPECT_EQ(segcode::Run({"text", "7", "--glyphs", "-", "--format", "json"}, &glyphs).out,
              segcode::Run({"text", "7", "--glyph", "7=abcf", "--format", "json"}).out);
}

// A byte-order mark that an editor puts at a file's start is no part of it: the frames, the
// text, the glyphs and a board read as without it.
TEST(Segcode, AFilesByteOrderMarkIsLeftOut)
{
    // The three bytes are U+FEFF in UTF-8. Were they left in, the first line would start with a
    // character that is neither a segment, a glyph nor the start of a JSON value.
    const std::string mark = "\xEF\xBB\xBF";
    // Each row has a pair of commands that must give the same output: one reads its data from "-",
    // and the other has the same data in its arguments.
    struct Case {
        const char *name;
        // Both commands ask for JSON, which names the characters and segments in full, so a stray
        // character at the start cannot hide in it.
        std::vector<std::string> withFile, without;
        // Holds the content without the mark, which the loop puts in front. The board's content
        // describes the built-in TM1637-6, so a run with --module gives the expected output.
        std::string file;
    } cases[] = {
        {"frames",
         {"frames", "--patterns", "--frames-file", "-", "--format", "json"},
         {"frames", "--patterns", "a,b", "--format", "json"},
         "a,b\n"},
        {"text", {"text", "--text-file", "-", "--format", "json"}, {"text", "42", "--format", "json"}, "42\n"},
        {"glyphs",
         {"text", "7", "--glyphs", "-", "--format", "json"},
         {"text", "7", "--glyph", "7=abcf", "--format", "json"},
         "7=abcf\n"},
        {"board",
         {"text", "1", "--board-file", "-", "--format", "json"},
         {"text", "1", "--module", "TM1637-6", "--format", "json"},
         R"({"name": "TM1637-6", "segments": 7, "wiring": "TM1637", "positions": 6, "digit_positions": [2, 1, 0, 5, 4, 3]})"},
    };
    // The four rows stand for the four kinds of file the program reads. The mark has to be taken
    // off for each of them, whatever reads the content afterwards.
    for (const Case &c : cases) {
        // A named string and not a temporary inside the call, because Run is given its address.
        const std::string input = mark + c.file;
        const segcode::Outcome given = segcode::Run(c.withFile, &input);
        // Checked apart from the output, so that a refusal is reported with its own message and
        // not just as a different text.
        EXPECT_EQ(given.status, segcode::ExitStatus::Success) << c.name << ": " << given.err;
        // This command gets no input text, so its output cannot depend on what the case supplies.
        EXPECT_EQ(given.out, segcode::Run(c.without).out) << c.name;
    }
}

// "-" is standard output for --output as for every file option; an empty file name is refused
// as the others are.
TEST(Segcode, OutputDashIsStandardOutputAndEmptyFileNamesAreRefused)
{
    // The outcome is looked at before it is delivered. That shows what Run decided, and no file
    // has to be searched for.
    const segcode::Outcome dashed = segcode::Run({"table", "--output", "-"});
    // An empty outputFile means that the text goes to the standard output. If "-" were taken for a
    // name, it would be set here and a file called "-" would follow.
    EXPECT_FALSE(dashed.outputFile.has_value());
    EXPECT_EQ(dashed.out, segcode::Run({"table"}).out);
    // The equals sign at the end gives each option an empty value. That is not the same as an
    // option without a value, which has a message of its own in the table of refused commands.
    for (const char *option : {"--glyphs=", "--output=", "--frames-file=", "--text-file=", "--board-file="}) {
        // The message names the option without the equals sign, so the last character is taken
        // off.
        const std::string name = std::string(option).substr(0, std::string(option).size() - 1);
        // Picks a command that takes the option, since otherwise the refusal would be about the
        // option and not about its empty name. The frames file goes with frames; for the rest text
        // would do, though the board file is tried with frames as well.
        const std::string command = name == "--frames-file" || name == "--board-file" ? "frames" : "text";
        // The operand 1 is there for each option, even where an operand and the file exclude each
        // other, as with --frames-file. The empty name must be reported before that conflict is.
        EXPECT_EQ(segcode::Run({command, "1", option}).err, "segcode: " + name + " needs a file name\n") << option;
    }
}

// A C table takes the smallest type that holds its largest code, at each type's edge.
TEST(Segcode, CTypeIsTheSmallestThatHoldsTheLargestCode)
{
    // A weight, the type it must lead to and the way its code must be written. The weights lie on
    // both sides of each limit, so a limit that is off by one fails.
    struct Case {
        const char *weight;
        const char *declaration;
        const char *value;
    };
    // The number is written in full width for its type: two digits for uint8_t, four for uint16_t
    // and eight with UL for uint32_t. So 256 reads 0x0100 and 65536 reads 0x00010000UL. The weight
    // -1 is taken as its 32 bits, all set, and needs the widest type although it is a small
    // number.
    for (const Case &c :
         {Case{"255", "uint8_t", "0xFF,"}, Case{"256", "uint16_t", "0x0100,"}, Case{"65535", "uint16_t", "0xFFFF,"},
          Case{"65536", "uint32_t", "0x00010000UL,"}, Case{"-1", "uint32_t", "0xFFFFFFFFUL,"}}) {
        // The minus sign lights segment g alone and g is the seventh of the eight weights, so the
        // one code in the table is exactly the weight under test. The other weights are 0 and add
        // nothing.
        const Result r = RunSegcode(
            {"table", "--format", "c", "--chars", "-", "--weights", std::string("0,0,0,0,0,0,") + c.weight + ",0"});
        ASSERT_EQ(r.status, 0) << r.err;
        // The type, the default name and the length are looked for in one piece, so a type named
        // elsewhere in the header, in a comment for example, does not count.
        EXPECT_NE(r.out.find(std::string("static const ") + c.declaration + " segment_codes[1]"), std::string::npos)
            << c.weight << ":\n"
            << r.out;
        // The indent before the number and the comma that ends each expected value leave no room
        // for extra digits or a missing suffix, so this checks the width as well as the value.
        EXPECT_NE(r.out.find(std::string("    ") + c.value), std::string::npos) << c.weight << ":\n" << r.out;
    }
}

// Python and Rust take bytes (u8) up to 0xFF and wider numbers past it, at the edge too.
TEST(Segcode, PythonAndRustWidenOnlyPastAByte)
{
    // The row's entry is the piece of output that tells the two forms apart: for Python the way
    // the number is written, and for Rust the type in the declaration together with the first
    // number.
    struct Case {
        const char *format;
        const char *weight;
        const char *entry;
    };
    // Each language is tried at 255, the last code that fits a byte, and at 256, the first that
    // does not. Python goes from a bytes literal to a tuple of numbers, and Rust from u8 to u16.
    // The table's default name is written in capitals in Rust.
    for (const Case &c : {Case{"python", "255", "    b\"\\xff\"  # '-'"}, Case{"python", "256", "    0x0100,  # '-'"},
                          Case{"rust", "255", "SEGMENT_CODES: [u8; 1] = [\n    0xFF,"},
                          Case{"rust", "256", "SEGMENT_CODES: [u16; 1] = [\n    0x0100,"}}) {
        // The same device as for the C types: the minus sign lights only g, whose weight is the
        // one being tried, so the weight is the code.
        const Result r = RunSegcode({"table", "--format", c.format, "--chars", "-", "--weights",
                                     std::string("0,0,0,0,0,0,") + c.weight + ",0"});
        ASSERT_EQ(r.status, 0) << r.err;
        // For Rust the expected text runs over a line break, which ties the type to the entry
        // right below it.
        EXPECT_NE(r.out.find(c.entry), std::string::npos) << c.format << ' ' << c.weight << ":\n" << r.out;
    }
}

// --output: the file gets exactly what standard output would, and an error leaves it as it was.
TEST(Segcode, OutputFileIsWrittenOnlyOnSuccess)
{
    // In the temporary folder, so the test leaves nothing in the folder it is run from.
    const std::string path = ::testing::TempDir() + "segcode_output.h";
    // The format is C, but the file's name plays no part in what is written: the later comparison
    // is with a run that has no --output at all.
    Result r = RunSegcode({"table", "--chars", "12", "--format", "c", "--output", path});
    ASSERT_EQ(r.status, 0) << r.err;
    // The table goes to one place only. A copy on the standard output would spoil the output of a
    // script that uses --output.
    EXPECT_EQ(r.out, "");
    // Opens the file anew on each call, so each check sees what is on the disk at that moment.
    // Binary mode keeps the line breaks as they were written, and the empty braces stand for the
    // end of the stream.
    const auto contents = [&path] {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    // The expected bytes come from the program itself, so this fixes that both ways agree and
    // leaves the layout to the golden table.
    EXPECT_EQ(contents(), RunSegcode({"table", "--chars", "12", "--format", "c"}).out);

    // The 1 has a glyph and the # has none, so the run fails after part of the table could already
    // have been made. The path is the one just written, which puts a good file at risk.
    r = RunSegcode({"table", "--chars", "1#", "--format", "c", "--output", path});
    EXPECT_EQ(r.status, 2);
    // The table for "12" must still be there. A file emptied or begun before the check of the
    // characters would show here.
    EXPECT_EQ(contents(), RunSegcode({"table", "--chars", "12", "--format", "c"}).out) << "a failed run touched it";

    // The folder does not exist, so the file cannot be made. The command itself is in order, and
    // the status is therefore 3 and not the 2 of refused input.
    r = RunSegcode({"table", "--output", ::testing::TempDir() + "no/such/folder/x.h"});
    EXPECT_EQ(r.status, 3);
    // Run at the end and not by a fixture; the other name used here was never created.
    std::remove(path.c_str());
}

// An output written as it is made (here past 100 bytes): the same bytes as one held whole; an
// --output file that takes them only when the whole command has succeeded, an earlier file
// untouched until then, and no part left behind either way.
TEST(Segcode, AnOutputWrittenAsItIsMadeIsTheWholeOne)
{
    namespace fs = std::filesystem;
    // A folder of the test's own, because the checks below list what is in it and a foreign file
    // would count as a leftover.
    const fs::path folder = fs::path(::testing::TempDir()) / "segcode_streamed";
    // A run that was broken off may have left the folder with files in it. It is emptied first, so
    // that the lists below start from nothing.
    fs::remove_all(folder);
    fs::create_directories(folder);
    // Kept as a plain string, since it is used as an argument of the command as well as a path.
    const std::string target = (folder / "font.h").string();
    // Takes the path as a parameter and opens the file on each call, so the same check can be made
    // before and after the output is delivered.
    const auto contents = [](const fs::path &path) {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    // The order in which a folder's entries are listed is not fixed, so the names are sorted
    // before they are compared. "font.h" comes before "font.h.segcode-part" because a name sorts
    // before a longer one that starts with it.
    const auto files = [&folder] {
        std::vector<std::string> names;
        for (const auto &entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    };
    // The font is used because it is long with no further options, and so passes the limit of 100
    // bytes many times.
    const std::vector<std::string> font = {"font", "--format", "c"};
    // The reference is made without a stream, and so held whole in the outcome. All the later
    // comparisons are with this text.
    const std::string whole = RunSegcode(font).out;
    // Makes sure that the output is far over the limit. If the font ever became short, the parts
    // below might never be used and the test would prove nothing.
    ASSERT_GT(whole.size(), 1000u);

    { // to standard output, in parts
        std::ostringstream out, err;
        // The limit of 100 is far below any sensible size, so that writing in parts starts early.
        // The stream refers to the string stream declared before it, which has to outlive it.
        segcode::OutputStream stream(out, 100);
        // The stream is handed to Run so that output can leave while the command still works. What
        // has not left by the end stays in the outcome.
        const segcode::Outcome outcome = segcode::Run(font, nullptr, nullptr, &stream);
        // Shows that the output did begin during Run. Without this the test would also pass if the
        // stream were ignored and all the text delivered at the end.
        EXPECT_TRUE(stream.Started());
        // The outcome holds no more than the rest of the text, which is the point of the parts:
        // the whole output is not gathered in memory.
        EXPECT_LT(outcome.out.size(), whole.size());
        // The same stream has to be given again, because Deliver must know that the first part is
        // already out and add only the rest.
        EXPECT_EQ(segcode::Deliver(outcome, out, err, &stream), segcode::ExitStatus::Success);
        // The parts joined together are the reference text, with nothing missing, doubled or out
        // of order at the seams.
        EXPECT_EQ(out.str(), whole);
    }
    // An earlier file with a content that no run would produce, so it can be seen at each stage
    // whether it has been touched. The stream closes at the end of the statement.
    std::ofstream(target) << "old";
    std::vector<std::string> toFile = font;
    // Adds the option to a copy, so the command is the same as the reference run but for where its
    // output goes.
    toFile.insert(toFile.end(), {"--output", target});
    { // to a file: the earlier one stands until the end
        std::ostringstream out, err;
        segcode::OutputStream stream(out, 100);
        // By the end of Run most of the font has been made, but success is not yet final, so it
        // may not have gone to the target itself.
        const segcode::Outcome outcome = segcode::Run(toFile, nullptr, nullptr, &stream);
        // Someone who reads the file at this moment still gets the old content whole, not the
        // first part of the new one.
        EXPECT_EQ(contents(target), "old");
        // The parts are gathered in a second file beside the target, named after it. Being in the
        // same folder, it can take the target's place at the end without a move between disks.
        EXPECT_EQ(files(), (std::vector<std::string>{"font.h", "font.h.segcode-part"}));
        // This is the step that makes the new content count. The error text is added to the report
        // because a failure here would come from the file system and not from the arguments.
        EXPECT_EQ(segcode::Deliver(outcome, out, err, &stream), segcode::ExitStatus::Success) << err.str();
        // With a file as the target the standard output stays empty, in parts as well as whole.
        // The stream was built on this very string stream, so text sent the wrong way would show.
        EXPECT_EQ(out.str(), "");
        // The old text is gone altogether and the new one complete, both the part written during
        // Run and the rest added by Deliver.
        EXPECT_EQ(contents(target), whole);
        // The second file has been used up, so one file is left, under the name the user gave.
        EXPECT_EQ(files(), (std::vector<std::string>{"font.h"}));
    }
    // Sets the old content again, since the block above has replaced it with the font.
    std::ofstream(target) << "old";
    { // a command that fails after its output began, and one never finished, leave it as it was
        // Two ways to end without success. In the first round Deliver is told of a failure; in the
        // second it is never called, as when the work is given up, and only the end of the
        // objects' life is left to tidy up.
        for (const bool delivered : {true, false}) {
            std::ostringstream out, err;
            // Made inside the loop, so that it is destroyed at the end of each round. In the
            // second round nothing else can remove the part file.
            segcode::OutputStream stream(out, 100);
            // Not const as it is in the blocks above, because the status is changed next.
            segcode::Outcome outcome = segcode::Run(toFile, nullptr, nullptr, &stream);
            // The command has in fact succeeded. Changing its status imitates a failure that comes
            // after output has begun, without the need for a command that fails at just that
            // point.
            outcome.status = segcode::ExitStatus::BadInput;
            if (delivered) {
                // The status handed in comes back unchanged: clearing away the part file does not
                // turn a refusal into a success or into a failure to write.
                EXPECT_EQ(segcode::Deliver(outcome, out, err, &stream), segcode::ExitStatus::BadInput);
            }
        }
        // Checked after both rounds, when both streams are gone, so a late write to the target
        // during the clean-up would be seen too.
        EXPECT_EQ(contents(target), "old");
        // No part file is left from either round. A leftover would stay in the user's folder
        // beside the table, where nobody expects it.
        EXPECT_EQ(files(), (std::vector<std::string>{"font.h"}));
    }
    // Takes the folder away with the file in it. After an assertion that ended the test early it
    // would still be there, and the next run clears it at its start.
    fs::remove_all(folder);
}

} // namespace
