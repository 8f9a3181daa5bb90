// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "segcode/writers/output_hdl.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <iterator>
#include <string_view>

#include "segcode/library/input_error.h"
#include "segcode/library/utf8.h"

namespace segcode {

namespace {

// IEEE 1800-2017's keywords, which hold IEEE 1364-2005's, and Icarus Verilog's own (bool, wreal,
// wone).
constexpr std::string_view kVerilogKeywords[] = {"accept_on",
                                                 "alias",
                                                 "always",
                                                 "always_comb",
                                                 "always_ff",
                                                 "always_latch",
                                                 "and",
                                                 "assert",
                                                 "assign",
                                                 "assume",
                                                 "automatic",
                                                 "before",
                                                 "begin",
                                                 "bind",
                                                 "bins",
                                                 "binsof",
                                                 "bit",
                                                 "break",
                                                 "buf",
                                                 "bufif0",
                                                 "bufif1",
                                                 "byte",
                                                 "case",
                                                 "casex",
                                                 "casez",
                                                 "cell",
                                                 "chandle",
                                                 "checker",
                                                 "class",
                                                 "clocking",
                                                 "cmos",
                                                 "config",
                                                 "const",
                                                 "constraint",
                                                 "context",
                                                 "continue",
                                                 "cover",
                                                 "covergroup",
                                                 "coverpoint",
                                                 "cross",
                                                 "deassign",
                                                 "default",
                                                 "defparam",
                                                 "design",
                                                 "disable",
                                                 "dist",
                                                 "do",
                                                 "edge",
                                                 "else",
                                                 "end",
                                                 "endcase",
                                                 "endchecker",
                                                 "endclass",
                                                 "endclocking",
                                                 "endconfig",
                                                 "endfunction",
                                                 "endgenerate",
                                                 "endgroup",
                                                 "endinterface",
                                                 "endmodule",
                                                 "endpackage",
                                                 "endprimitive",
                                                 "endprogram",
                                                 "endproperty",
                                                 "endspecify",
                                                 "endsequence",
                                                 "endtable",
                                                 "endtask",
                                                 "enum",
                                                 "event",
                                                 "eventually",
                                                 "expect",
                                                 "export",
                                                 "extends",
                                                 "extern",
                                                 "final",
                                                 "first_match",
                                                 "for",
                                                 "force",
                                                 "foreach",
                                                 "forever",
                                                 "fork",
                                                 "forkjoin",
                                                 "function",
                                                 "generate",
                                                 "genvar",
                                                 "global",
                                                 "highz0",
                                                 "highz1",
                                                 "if",
                                                 "iff",
                                                 "ifnone",
                                                 "ignore_bins",
                                                 "illegal_bins",
                                                 "implements",
                                                 "implies",
                                                 "import",
                                                 "incdir",
                                                 "include",
                                                 "initial",
                                                 "inout",
                                                 "input",
                                                 "inside",
                                                 "instance",
                                                 "int",
                                                 "integer",
                                                 "interconnect",
                                                 "interface",
                                                 "intersect",
                                                 "join",
                                                 "join_any",
                                                 "join_none",
                                                 "large",
                                                 "let",
                                                 "liblist",
                                                 "library",
                                                 "local",
                                                 "localparam",
                                                 "logic",
                                                 "longint",
                                                 "macromodule",
                                                 "matches",
                                                 "medium",
                                                 "modport",
                                                 "module",
                                                 "nand",
                                                 "negedge",
                                                 "nettype",
                                                 "new",
                                                 "nexttime",
                                                 "nmos",
                                                 "nor",
                                                 "noshowcancelled",
                                                 "not",
                                                 "notif0",
                                                 "notif1",
                                                 "null",
                                                 "or",
                                                 "output",
                                                 "package",
                                                 "packed",
                                                 "parameter",
                                                 "pmos",
                                                 "posedge",
                                                 "primitive",
                                                 "priority",
                                                 "program",
                                                 "property",
                                                 "protected",
                                                 "pull0",
                                                 "pull1",
                                                 "pulldown",
                                                 "pullup",
                                                 "pulsestyle_ondetect",
                                                 "pulsestyle_onevent",
                                                 "pure",
                                                 "rand",
                                                 "randc",
                                                 "randcase",
                                                 "randsequence",
                                                 "rcmos",
                                                 "real",
                                                 "realtime",
                                                 "ref",
                                                 "reg",
                                                 "reject_on",
                                                 "release",
                                                 "repeat",
                                                 "restrict",
                                                 "return",
                                                 "rnmos",
                                                 "rpmos",
                                                 "rtran",
                                                 "rtranif0",
                                                 "rtranif1",
                                                 "s_always",
                                                 "s_eventually",
                                                 "s_nexttime",
                                                 "s_until",
                                                 "s_until_with",
                                                 "scalared",
                                                 "sequence",
                                                 "shortint",
                                                 "shortreal",
                                                 "showcancelled",
                                                 "signed",
                                                 "small",
                                                 "soft",
                                                 "solve",
                                                 "specify",
                                                 "specparam",
                                                 "static",
                                                 "string",
                                                 "strong",
                                                 "strong0",
                                                 "strong1",
                                                 "struct",
                                                 "super",
                                                 "supply0",
                                                 "supply1",
                                                 "sync_accept_on",
                                                 "sync_reject_on",
                                                 "table",
                                                 "tagged",
                                                 "task",
                                                 "this",
                                                 "throughout",
                                                 "time",
                                                 "timeprecision",
                                                 "timeunit",
                                                 "tran",
                                                 "tranif0",
                                                 "tranif1",
                                                 "tri",
                                                 "tri0",
                                                 "tri1",
                                                 "triand",
                                                 "trior",
                                                 "trireg",
                                                 "type",
                                                 "typedef",
                                                 "union",
                                                 "unique",
                                                 "unique0",
                                                 "unsigned",
                                                 "until",
                                                 "until_with",
                                                 "untyped",
                                                 "use",
                                                 "uwire",
                                                 "var",
                                                 "vectored",
                                                 "virtual",
                                                 "void",
                                                 "wait",
                                                 "wait_order",
                                                 "wand",
                                                 "weak",
                                                 "weak0",
                                                 "weak1",
                                                 "while",
                                                 "wildcard",
                                                 "wire",
                                                 "with",
                                                 "within",
                                                 "wor",
                                                 "xnor",
                                                 "xor",
                                                 "bool",
                                                 "wreal",
                                                 "wone"};

// IEEE 1076-2008's reserved words, and the names the entity itself uses.
constexpr std::string_view kVhdlReserved[] = {
    "abs", "access", "after", "alias", "all", "and", "architecture", "array", "assert", "assume", "assume_guarantee",
    "attribute", "begin", "block", "body", "buffer", "bus", "case", "component", "configuration", "constant", "context",
    "cover", "default", "disconnect", "downto", "else", "elsif", "end", "entity", "exit", "fairness", "file", "for",
    "force", "function", "generate", "generic", "group", "guarded", "if", "impure", "in", "inertial", "inout", "is",
    "label", "library", "linkage", "literal", "loop", "map", "mod", "nand", "new", "next", "nor", "not", "null", "of",
    "on", "open", "or", "others", "out", "package", "parameter", "port", "postponed", "procedure", "process",
    "property", "protected", "pure", "range", "record", "register", "reject", "release", "rem", "report", "restrict",
    "restrict_guarantee", "return", "rol", "ror", "select", "sequence", "severity", "shared", "signal", "sla", "sll",
    "sra", "srl", "strong", "subtype", "then", "to", "transport", "type", "unaffected", "units", "until", "use",
    "variable", "vmode", "vprop", "vunit", "wait", "when", "while", "with", "xnor", "xor",
    // the entity's own names, and the libraries it uses
    "index", "segments", "decoder", "frames", "frame_ms", "ieee", "std", "work", "std_logic_1164", "numeric_std",
    "std_logic_vector", "unsigned", "to_integer", "natural", "integer", "std_logic",
    // the clocked decoder's
    "clk", "memory", "frame_memory", "frame_codes", "rising_edge",
    // frames that differ in time
    "ms", "frame_times", "time_memory"};

// Lowers only A to Z, by hand rather than through the C library, so the result doesn't depend on
// the locale and bytes above 127 pass through unchanged. CheckVhdlName uses it to compare a name
// with its lower-case list.
std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char &c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// The input's width: the largest index or character code the table has.
unsigned IndexWidth(const CodeTable &table)
{
    // Entries stand at consecutive indexes, so the last one is at first + size - 1, or size - 1
    // when the table has no first character. 95 entries from character 32 end at 126. The table
    // must hold at least one entry, or the subtraction wraps around.
    const std::uint32_t last = table.first ? static_cast<std::uint32_t>(*table.first) + table.entries.size() - 1
                                           : static_cast<std::uint32_t>(table.entries.size() - 1);
    // bit_width gives the bits needed to write the number: 126 takes 7. For a table whose only
    // index is 0 it gives 0, which would make the port's upper bound in - 1 wrap, so the width is
    // at least 1.
    return std::max(1u, static_cast<unsigned>(std::bit_width(last)));
}

// The input value that selects entry i. It must agree with IndexWidth on where the table starts,
// because the labels written from it have to fit the port's width. With first at 48, entry 3 is
// selected by 51; without a first character, by 3.
std::uint32_t IndexOf(const CodeTable &table, std::size_t i)
{
    // Adding 0 when there is no first character makes the index the entry's plain position, which
    // is the case What describes as the order given.
    return static_cast<std::uint32_t>(i) + (table.first ? static_cast<std::uint32_t>(*table.first) : 0);
}

// A sized literal, so that the value has the width of the output it is assigned to and may also
// stand inside a concatenation, where Verilog doesn't allow an unsized number.
std::string VerilogHex(std::uint32_t value, unsigned width)
{
    // 24 characters are ample for a code of up to 32 bits: 32'hFFFFFFFF is the longest and takes
    // 12 with no terminator.
    char text[24];
    // The digits are the width divided by 4, rounded up, and padded with zeros so that the codes
    // line up: for 7 bits (7 + 3) / 4 is 2, and the value 6 becomes 7'h06. The value isn't masked,
    // so it must already fit the width.
    std::snprintf(text, sizeof text, "%u'h%0*X", width, static_cast<int>((width + 3) / 4), value);
    return text;
}

// A VHDL bit string literal with its quotes. Its length is exactly width, as VHDL wants the two
// sides of an assignment to have the same length; a hexadecimal literal would come in steps of
// four bits. The value 6 in 7 bits is "0000110".
std::string Binary(std::uint32_t value, unsigned width)
{
    std::string bits;
    // Goes from the highest bit down, since the leftmost character belongs to the highest index of
    // a downto vector. The test decrements after comparing, so the body sees width - 1 to 0 and
    // the unsigned counter does no harm when it wraps at the end. The width may be at most 32, the
    // size of the value shifted.
    for (unsigned bit = width; bit-- > 0;)
        bits += (value >> bit) & 1u ? '1' : '0';
    return '"' + bits + '"';
}

// The code for any input outside the table, and what it lights, for the comment.
std::int32_t Otherwise(const CodeTable &table) { return CodeOf(table.otherwise, table.wiring); }
// Words for the same fallback that Otherwise gives as a code; the two are written side by side in
// the header comment and must describe the same setting.
std::string OtherwiseLit(const CodeTable &table)
{
    // No segments named means that nothing is lit, so the comment says dark instead of ending in a
    // bare "segments ".
    return table.otherwise.empty() ? "dark" : "segments " + table.otherwise;
}

// Tells the reader of the output what to put on index. The choice follows table.first just as
// IndexOf does: with it the input is a character code, without it a position counted from 0.
std::string What(const CodeTable &table)
{
    return table.first ? "the code of the character whose code is index"
                       : "the code of entry index, in the order given";
}

} // namespace

// The module's ports and an animation's constants: a module named like one is refused by
// Verilator.
constexpr std::string_view kVerilogPorts[] = {"index",       "segments", "FRAMES", "FRAME_MS",   "clk",
                                              "frame_codes", "frame",    "ms",     "frame_times"};

// Run this on a name before it goes to the writers below, which put table.name into the module
// line as it is and check nothing themselves.
void CheckVerilogName(const std::string &name)
{
    // The name goes in with its case untouched, unlike in CheckVhdlName, because Verilog tells
    // upper from lower case. That is why the port list holds FRAMES and ms in the exact spelling
    // the modules use.
    CheckPlainName(name, "Verilog or SystemVerilog", kVerilogKeywords, kVerilogPorts);
}

// Writes a combinational module: one case arm for each entry and a default for the rest. The
// output is a reg only because it is assigned in an always block; no clock or storage is involved.
void WriteVerilogTable(TextOut &out, const CodeTable &table)
{
    const unsigned in = IndexWidth(table);
    const unsigned width = CodeWidth(table.wiring);
    // Made once because it appears twice, in the header comment and in the default arm, and the
    // two must not differ. The signed code is cast to unsigned since it is printed as a bit
    // pattern.
    const std::string otherwise = VerilogHex(static_cast<std::uint32_t>(Otherwise(table)), width);
    // The description goes through AsciiOnly because it lands in a comment of the generated
    // source. The ports are declared from in - 1 and width - 1, which relies on both widths being
    // at least 1.
    out << "// " << AsciiOnly(TableDescription(table.wiring)) << "\n"
        << "// segments is " << What(table) << "; " << otherwise << " (" << OtherwiseLit(table) << ") for any other.\n"
        << "module " << table.name << " (\n"
        << "    input  wire [" << in - 1 << ":0] index,\n"
        << "    output reg  [" << width - 1 << ":0] segments\n"
        << ");\n"
        << "    always @* begin\n"
        << "        case (index)\n";
    // The label is written in decimal with the input's width, so it matches index bit for bit. Ten
    // entries from character 48 end at 57, which takes 6 bits, and the labels run from 6'd48 to
    // 6'd57. No label comes twice, as IndexOf grows by one with i.
    for (std::size_t i = 0; i < table.entries.size(); ++i) {
        const CodeEntry &e = table.entries[i];
        out << "            " << in << "'d" << IndexOf(table, i)
            << ": segments = " << VerilogHex(static_cast<std::uint32_t>(e.code), width) << "; // "
            << AsciiOnly(e.comment) << '\n';
    }
    // The default arm gives segments a value for inputs that no label matches. Without it the
    // block would have to hold the old value there, and synthesis would infer a latch.
    out << "            default: segments = " << otherwise << ";\n"
        << "        endcase\n"
        << "    end\n"
        << "endmodule\n";
}

// Throws InputError for a name that can't be the entity's: first for its form, then for a clash
// with a reserved or used word. Like CheckVerilogName it has to come before writing, as the VHDL
// writers use table.name unchecked.
void CheckVhdlName(const std::string &name)
{
    // The empty test comes first so that name[0] is read only when there is a character. It rules
    // out a leading digit or underscore; which other characters may appear is left to
    // IsPlainIdentifier.
    const bool letterFirst = !name.empty() && name[0] != '_' && (name[0] < '0' || name[0] > '9');
    // An empty name already fails through letterFirst, so back() is not reached for it. The last
    // two tests are VHDL's own rules on underscores: "seg_" and "seg__7" are refused, "seg_7"
    // passes them.
    if (!IsPlainIdentifier(name) || !letterFirst || name.back() == '_' || name.find("__") != std::string::npos)
        throw InputError(Quote(name) +
                         " is not a VHDL identifier (a letter, then letters, digits and single '_' between them)");
    // VHDL ignores case in identifiers, so "Segments" would clash with the port just as "segments"
    // does. The search is by exact text, which means that entries of kVhdlReserved must be written
    // in lower case.
    const std::string lower = Lower(name);
    if (std::find(std::begin(kVhdlReserved), std::end(kVhdlReserved), lower) != std::end(kVhdlReserved))
        throw InputError(Quote(name) + " is a reserved word in VHDL or a name the entity uses");
}

// The VHDL counterpart of WriteVerilogTable: the same widths, indexes and fallback, written as one
// concurrent selected assignment in place of a case in an always block.
void WriteVhdlTable(TextOut &out, const CodeTable &table)
{
    const unsigned in = IndexWidth(table);
    const unsigned width = CodeWidth(table.wiring);
    // Binary rather than hexadecimal, so that the literal has exactly as many elements as
    // segments, whatever the code's width.
    const std::string otherwise = Binary(static_cast<std::uint32_t>(Otherwise(table)), width);
    // numeric_std is needed for unsigned and to_integer, which turn the input vector into the
    // integer that the choices are compared with. The entity's name is repeated at its end and in
    // the architecture, and the three have to agree.
    out << "-- " << AsciiOnly(TableDescription(table.wiring)) << "\n"
        << "-- segments is " << What(table) << "; " << otherwise << " (" << OtherwiseLit(table) << ") for any other.\n"
        << "library ieee;\n"
        << "use ieee.std_logic_1164.all;\n"
        << "use ieee.numeric_std.all;\n\n"
        << "entity " << table.name << " is\n"
        << "    port (\n"
        << "        index    : in  std_logic_vector(" << in - 1 << " downto 0);\n"
        << "        segments : out std_logic_vector(" << width - 1 << " downto 0)\n"
        << "    );\n"
        << "end entity " << table.name << ";\n\n"
        << "architecture decoder of " << table.name << " is\n"
        << "begin\n"
        << "    with to_integer(unsigned(index)) select segments <=\n";
    // The comma comes before the "--", since whatever follows that mark is part of the comment.
    // Each entry can end in a comma, the last one too, because the others line always follows.
    // VHDL refuses a choice given twice; the rising index rules that out.
    for (std::size_t i = 0; i < table.entries.size(); ++i) {
        const CodeEntry &e = table.entries[i];
        out << "        " << Binary(static_cast<std::uint32_t>(e.code), width) << " when " << IndexOf(table, i)
            << ", -- " << AsciiOnly(e.comment) << '\n';
    }
    // VHDL requires the choices to cover the whole range of the selecting integer, which is far
    // wider than the table, so the others choice is needed even when the entries use up each value
    // that index can take.
    out << "        " << otherwise << " when others;\n"
        << "end architecture decoder;\n";
}

namespace {

// An animation's frame as one value: position 0 in the most significant bits.
std::string Positions(const std::vector<std::int32_t> &codes, unsigned width, bool verilog)
{
    // Verilog joins the positions inside braces, VHDL with & between the literals. The VHDL form
    // gets no brackets, so callers must place it where a bare expression is allowed.
    std::string value = verilog ? "{" : "";
    // The first position is written first and so lands in the highest bits. Codes 0x3F and 0x06 of
    // 7 bits give {7'h3F, 7'h06} in Verilog and "0111111" & "0000110" in VHDL. The separator goes
    // before each position but the first, so a single position has none.
    for (std::size_t p = 0; p < codes.size(); ++p) {
        const auto code = static_cast<std::uint32_t>(codes[p]);
        if (verilog)
            value += (p ? ", " : "") + VerilogHex(code, width);
        else
            value += (p ? " & " : "") + Binary(code, width);
    }
    return verilog ? value + "}" : value;
}

// What both decoders of an animation are made of: the index's width, a position's width, the
// positions, and the whole display dark.
struct FramesDecoder {
    // Bits of the frame index, by the same rule as IndexWidth: ten frames number 0 to 9 and take 4
    // bits, and a single frame still gets 1.
    unsigned in;
    // Bits of one position, not of the whole output, which is positions * width bits.
    unsigned width;
    // Taken from the first frame. The output's width is declared from it, so the other frames must
    // have as many codes, or their values won't match the port.
    std::size_t positions;
    // Has one dark code for each position, so Positions can write it just like a real frame, with
    // the same total width.
    std::vector<std::int32_t> dark;

    // The table must have at least one frame, since the constructor reads front() and takes 1 from
    // the count. Members are initialised in the order they are declared, and dark uses positions,
    // so positions must stay declared before it.
    explicit FramesDecoder(const FramesTable &table)
        : in(std::max(1u, static_cast<unsigned>(std::bit_width(table.codes.size() - 1)))),
          width(CodeWidth(table.wiring)), positions(table.codes.front().size()), dark(positions, DarkCode(table.wiring))
    {
    }
};

} // namespace

namespace {

// A frame's time in milliseconds, as the decoder's output `ms` holds it.
constexpr unsigned kTimeBits = std::bit_width(static_cast<unsigned>(kMostFrameMs));

// The clocked decoder's memory: every index the input can hold, dark past the last frame.
std::size_t MemoryDepth(const FramesDecoder &decoder) { return std::size_t{1} << decoder.in; }

// Writes the body of the clocked module but not its endmodule, which the caller adds. It must come
// after the FRAMES constant has been written, because the loops it emits start from that.
void WriteVerilogMemory(TextOut &out, const FramesTable &table, const FramesDecoder &decoder)
{
    // The names bind to FramesDecoder's fields by position, not by name. Reordering the fields
    // there would still compile here, with in and width swapped, so the bindings have to change
    // along with the struct.
    const auto &[in, width, positions, dark] = decoder;
    // The memory is as deep as the index can reach, so a lookup can't leave it. Ten frames have a
    // 4-bit index and 16 words, and the loop darkens words 10 to 15. When the frame count is a
    // power of two there is nothing left over and the loop runs zero times.
    out << "    reg [" << positions * width - 1 << ":0] frame_codes [0:" << MemoryDepth(decoder) - 1 << "];\n"
        << "    integer frame;\n"
        << "    initial begin\n"
        << "        for (frame = FRAMES; frame < " << MemoryDepth(decoder) << "; frame = frame + 1)\n"
        << "            frame_codes[frame] = " << Positions(dark, width, true) << ";\n";
    // Real frames go into words 0 to FRAMES - 1, just below the range the loop fills, so no word
    // is set twice.
    for (std::size_t f = 0; f < table.codes.size(); ++f)
        out << "        frame_codes[" << f << "] = " << Positions(table.codes[f], width, true) << "; // "
            << AsciiOnly(table.comments[f]) << '\n';
    out << "    end\n";
    // An empty times means that the frames share one time, which the caller writes as FRAME_MS.
    // The module then has no ms port, so nothing here may mention it.
    if (table.times.empty()) {
        // A plain registered read with no reset is the form that synthesis tools recognise as
        // block RAM. The frame appears after the clock edge at which index was sampled, not in the
        // same cycle.
        out << "    always @(posedge clk)\n"
            << "        segments <= frame_codes[index];\n";
        return;
    }
    // The times get a memory of the same depth, read with the same index, and 0 past the last
    // frame. The loop reuses the integer frame declared above, so that declaration must stay
    // outside the first initial block.
    out << "    reg [" << kTimeBits - 1 << ":0] frame_times [0:" << MemoryDepth(decoder) - 1 << "];\n"
        << "    initial begin\n"
        << "        for (frame = FRAMES; frame < " << MemoryDepth(decoder) << "; frame = frame + 1)\n"
        << "            frame_times[frame] = " << kTimeBits << "'d0;\n";
    // The literals are kTimeBits wide, enough for kMostFrameMs, so a time must not be greater than
    // that.
    for (std::size_t f = 0; f < table.times.size(); ++f)
        out << "        frame_times[" << f << "] = " << kTimeBits << "'d" << table.times[f] << ";\n";
    // Both outputs are registered in one block at the same edge, so ms belongs to the frame that
    // segments shows at that moment.
    out << "    end\n"
        << "    always @(posedge clk) begin\n"
        << "        segments <= frame_codes[index];\n"
        << "        ms <= frame_times[index];\n"
        << "    end\n";
}

// Writes the complete architecture, its end included, so the caller has nothing to add. The
// Verilog counterpart leaves its last line to the caller.
void WriteVhdlMemory(TextOut &out, const FramesTable &table, const FramesDecoder &decoder)
{
    const auto &[in, width, positions, dark] = decoder;
    // The memory is a constant array, so its contents are given as an aggregate and need no loop.
    // With four positions of 8 bits and ten frames it is 16 words of 31 downto 0.
    out << "architecture memory of " << table.name << " is\n"
        << "    type frame_memory is array (0 to " << MemoryDepth(decoder) - 1 << ") of std_logic_vector("
        << positions * width - 1 << " downto 0);\n"
        << "    constant frame_codes : frame_memory := (\n";
    // Named association ties each frame to its index whatever the order of the lines. The comma
    // stands before the comment and is right on the last frame too, because others follows.
    for (std::size_t f = 0; f < table.codes.size(); ++f)
        out << "        " << f << " => " << Positions(table.codes[f], width, false) << ", -- "
            << AsciiOnly(table.comments[f]) << '\n';
    // Fills the words past the last frame with the dark display. It is written even when the
    // frames fill the memory, as VHDL lets others stand for no elements.
    out << "        others => " << Positions(dark, width, false) << ");\n";
    // The second type and constant are written only for frames that differ in time, matching the
    // ms port, which the entity has under the same condition.
    if (!table.times.empty()) {
        out << "    type time_memory is array (0 to " << MemoryDepth(decoder) - 1 << ") of std_logic_vector("
            << kTimeBits - 1 << " downto 0);\n"
            << "    constant frame_times : time_memory := (\n";
        // Times are written as bit strings because ms is a std_logic_vector; Binary keeps only the
        // low kTimeBits bits, so a time must be within kMostFrameMs.
        for (std::size_t f = 0; f < table.times.size(); ++f)
            out << "        " << f << " => " << Binary(static_cast<std::uint32_t>(table.times[f]), kTimeBits) << ",\n";
        out << "        others => " << Binary(0, kTimeBits) << ");\n";
    }
    // The array covers the whole range of index, so the conversion to an integer can't give an
    // index outside it. Only clk is in the sensitivity list, since the outputs change at its
    // rising edge and not when index does.
    out << "begin\n"
        << "    process (clk)\n"
        << "    begin\n"
        << "        if rising_edge(clk) then\n"
        << "            segments <= frame_codes(to_integer(unsigned(index)));\n";
    // Inside the same rising_edge branch as segments, so that the time and the frame change
    // together.
    if (!table.times.empty())
        out << "            ms <= frame_times(to_integer(unsigned(index)));\n";
    out << "        end if;\n"
        << "    end process;\n"
        << "end architecture memory;\n";
}

} // namespace

// Writes the header comment, ports and constants that both forms share, then either a memory read
// at the clock or a combinational case. table.times decides separately whether there is an ms
// output or a FRAME_MS constant, so there are four shapes in all.
void WriteVerilogFrames(TextOut &out, const FramesTable &table, bool clocked)
{
    const FramesDecoder decoder(table);
    const auto &[in, width, positions, dark] = decoder;
    out << "// " << AsciiOnly(TableDescription(table.wiring)) << "\n"
        << "// segments is frame index of the animation, " << positions << " positions of " << width
        << " bits in the order the display is written, position 0 in the most significant bits; dark for any "
           "other index.\n";
    if (clocked)
        out << "// Clocked: segments takes the frame at clk's rising edge, from a memory that synthesis maps to "
               "block RAM.\n";
    out << "module " << table.name << " (\n";
    if (clocked)
        out << "    input  wire clk,\n";
    // Verilog allows no comma after the last port, so it is written only when ms follows.
    out << "    input  wire [" << in - 1 << ":0] index,\n"
        << "    output reg  [" << positions * width - 1 << ":0] segments" << (table.times.empty() ? "" : ",") << "\n";
    // As the last port ms has no comma, and its comment ends with a line break so that the closing
    // bracket on the next line isn't swallowed by it.
    if (!table.times.empty())
        out << "    output reg  [" << kTimeBits - 1
            << ":0] ms // frame index's time in milliseconds, 0 for any other\n";
    // The constants are there for whoever reads or uses the module, and some forms never read
    // them: the combinational one doesn't use FRAMES. Verilator would warn of that, so the warning
    // is turned off around them and back on right after.
    out << ");\n"
        << "    // verilator lint_off UNUSEDPARAM\n"
        << "    localparam integer FRAMES = " << table.codes.size() << ";\n";
    // Left out when the frames differ in time, since no single number would be true then; ms gives
    // the time instead.
    if (table.times.empty())
        out << "    localparam integer FRAME_MS = " << table.frameMs << "; // the time of one frame\n";
    out << "    // verilator lint_on UNUSEDPARAM\n";
    // The memory form ends here with its own endmodule; the rest of the function is the
    // combinational form.
    if (clocked) {
        WriteVerilogMemory(out, table, decoder);
        out << "endmodule\n";
        return;
    }
    out << "    always @* begin\n"
        << "        case (index)\n";
    // Frames are numbered from 0 with no offset, unlike entries of a CodeTable, so f itself is the
    // label. The label has the index's width: frame 3 of ten is 4'd3.
    for (std::size_t f = 0; f < table.codes.size(); ++f)
        out << "            " << in << "'d" << f << ": segments = " << Positions(table.codes[f], width, true) << "; // "
            << AsciiOnly(table.comments[f]) << '\n';
    // Indexes past the last frame show the dark display, the same result that the clocked form
    // gets by filling its memory.
    out << "            default: segments = " << Positions(dark, width, true) << ";\n"
        << "        endcase\n"
        << "    end\n";
    // A case of its own for ms, in a separate block, so each block drives one output. Its default
    // of 0 keeps it free of latches and agrees with the port's comment.
    if (!table.times.empty()) {
        out << "    always @* begin\n"
            << "        case (index)\n";
        for (std::size_t f = 0; f < table.times.size(); ++f)
            out << "            " << in << "'d" << f << ": ms = " << kTimeBits << "'d" << table.times[f] << ";\n";
        out << "            default: ms = " << kTimeBits << "'d0;\n"
            << "        endcase\n"
            << "    end\n";
    }
    out << "endmodule\n";
}

// Follows WriteVerilogFrames step by step, with the same two choices of clocked and times. A
// change to ports, constants or fallback values in one has to be made in the other for the two
// languages to behave alike.
void WriteVhdlFrames(TextOut &out, const FramesTable &table, bool clocked)
{
    const FramesDecoder decoder(table);
    const auto &[in, width, positions, dark] = decoder;
    out << "-- " << AsciiOnly(TableDescription(table.wiring)) << "\n"
        << "-- segments is frame index of the animation, " << positions << " positions of " << width
        << " bits in the order the display is written, position 0 in the leftmost bits; dark for any other "
           "index.\n";
    if (clocked)
        out << "-- Clocked: segments takes the frame at clk's rising edge, from a memory that synthesis maps to "
               "block RAM.\n";
    out << "library ieee;\n"
        << "use ieee.std_logic_1164.all;\n"
        << "use ieee.numeric_std.all;\n\n"
        << "entity " << table.name << " is\n"
        << "    port (\n";
    // The port exists only in the clocked form; the combinational architecture has no use for it.
    if (clocked)
        out << "        clk      : in  std_logic;\n";
    // In a VHDL port list the semicolon separates ports and may not follow the last one, so it
    // depends on whether ms comes next.
    out << "        index    : in  std_logic_vector(" << in - 1 << " downto 0);\n"
        << "        segments : out std_logic_vector(" << positions * width - 1 << " downto 0)"
        << (table.times.empty() ? "" : ";") << "\n";
    if (!table.times.empty())
        out << "        ms       : out std_logic_vector(" << kTimeBits - 1
            << " downto 0) -- frame index's time in milliseconds, 0 for any other\n";
    // Constants declared in the entity after its ports are visible in its architectures. VHDL
    // ignores case, so FRAMES and FRAME_MS take the names frames and frame_ms, which kVhdlReserved
    // therefore holds.
    out << "    );\n"
        << "    constant FRAMES : natural := " << table.codes.size() << ";\n";
    if (table.times.empty())
        out << "    constant FRAME_MS : natural := " << table.frameMs << "; -- the time of one frame\n";
    out << "end entity " << table.name << ";\n\n";
    // WriteVhdlMemory closes its architecture itself, so nothing is written after it. The entity
    // above is already complete and doesn't depend on which architecture follows.
    if (clocked) {
        WriteVhdlMemory(out, table, decoder);
        return;
    }
    out << "architecture decoder of " << table.name << " is\n"
        << "begin\n"
        << "    with to_integer(unsigned(index)) select segments <=\n";
    // One choice for each frame, with the joined positions as the value. The comma precedes the
    // comment and is valid on the last frame too, as the others line ends the list.
    for (std::size_t f = 0; f < table.codes.size(); ++f)
        out << "        " << Positions(table.codes[f], width, false) << " when " << f << ", -- "
            << AsciiOnly(table.comments[f]) << '\n';
    // Needed for the same reason as in WriteVhdlTable: the choices have to cover the integer's
    // whole range. Here the fallback is the dark display and can't be set by the table.
    out << "        " << Positions(dark, width, false) << " when others;\n";
    // A selected assignment drives a single target, so ms gets a second one with the same
    // selector. Both follow index directly, so they change together without a clock.
    if (!table.times.empty()) {
        out << "    with to_integer(unsigned(index)) select ms <=\n";
        for (std::size_t f = 0; f < table.times.size(); ++f)
            out << "        " << Binary(static_cast<std::uint32_t>(table.times[f]), kTimeBits) << " when " << f
                << ",\n";
        // Gives 0 in kTimeBits bits for an index past the last frame, which is what the port's
        // comment promises and what the clocked form stores.
        out << "        " << Binary(0, kTimeBits) << " when others;\n";
    }
    out << "end architecture decoder;\n";
}

} // namespace segcode
