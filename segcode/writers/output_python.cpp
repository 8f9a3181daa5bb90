// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "segcode/writers/output_python.h"

#include <cstdio>
#include <string_view>

#include "segcode/library/input_error.h"

namespace segcode {

namespace {

// Python 3's keywords; the soft ones (match, case, type, _) may name a variable.
constexpr std::string_view kKeywords[] = {"False",  "None",   "True",    "and",      "as",       "assert", "async",
                                          "await",  "break",  "class",   "continue", "def",      "del",    "elif",
                                          "else",   "except", "finally", "for",      "from",     "global", "if",
                                          "import", "in",     "is",      "lambda",   "nonlocal", "not",    "or",
                                          "pass",   "raise",  "return",  "try",      "while",    "with",   "yield"};

// What the lookup function uses: a table of the same name would hide them from it.
constexpr std::string_view kOwnNames[] = {"ch", "i", "len", "ord"};

// The digits are a minimum width, never a cut: 0x3F with 4 digits gives 0x003F, and a wider value
// is printed in full. Eight digits, the prefix and the terminator fit the buffer.
std::string Hex(std::uint32_t value, int digits)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%0*X", digits, static_cast<unsigned>(value));
    return text;
}

} // namespace

void CheckPythonName(const std::string &name) { CheckPlainName(name, "Python", kKeywords, kOwnNames); }

void WritePythonTable(TextOut &out, const CodeTable &table)
{
    // Rows of 8 bits become a bytes constant, whose elements index as integers just as a tuple's
    // do, so NAME[i] reads the same either way.
    const bool bytes = RowBits(table) == 8;
    const int digits = RowBits(table) <= 16 ? 4 : 8;
    // Opens the module's docstring, closed after the description of the index; the text in between
    // must not contain triple quotes.
    out << "\"\"\"" << TableDescription(table.wiring) << "\n\n";
    if (table.first)
        out << table.name << "[i] is the code of the character " << table.name << "_first + i; " << table.name
            << "_code(ch) finds it.\n";
    else
        out << table.name << "[i] is the code of entry i, in the order given.\n";
    out << "\"\"\"\n\n";
    if (table.first)
        out << table.name << "_first = " << static_cast<std::uint32_t>(*table.first) << "\n";
    out << table.name << " = (\n";
    for (const CodeEntry &e : table.entries) {
        const auto code = static_cast<std::uint32_t>(e.code);
        // The bytes lines have no commas, so Python joins the adjacent literals inside the
        // parentheses into one constant. The comma in the other branch makes a tuple, even of a
        // single entry.
        if (bytes) {
            char literal[8];
            std::snprintf(literal, sizeof literal, "\\x%02x", static_cast<unsigned>(code));
            out << "    b\"" << literal << "\"  # " << e.comment << '\n';
        } else {
            out << "    " << Hex(code, digits) << ",  # " << e.comment << '\n';
        }
    }
    out << ")\n";
    if (!table.first)
        return;
    // The value for unknown characters comes from the wiring, because a fixed 0 would light
    // segments on an active low display.
    const std::string dark = Hex(static_cast<std::uint32_t>(DarkCode(table.wiring)), 2);
    // The test 0 <= i is needed because Python counts negative indexes from the end: the character
    // just before the first would otherwise get the last entry's code. With a first of 32, "A"
    // (65) finds entry 33.
    out << "\n\ndef " << table.name << "_code(ch):\n"
        << "    \"\"\"The code of the character ch; " << dark << " (dark) for one outside the table.\"\"\"\n"
        << "    i = ord(ch) - " << table.name << "_first\n"
        << "    return " << table.name << "[i] if 0 <= i < len(" << table.name << ") else " << dark << '\n';
}

void WritePythonFrames(TextOut &out, const FramesTable &table)
{
    const bool bytes = RowBits(table) == 8;
    const int digits = RowBits(table) <= 16 ? 4 : 8;
    out << "\"\"\"" << TableDescription(table.wiring) << "\n\n"
        << table.name << "[f] is frame f: the code of each position, in the order the display is written;\n";
    // No list of times means that all frames share frameMs; otherwise the times are written as a
    // tuple indexed like the frames.
    if (table.times.empty()) {
        out << "each frame lasts " << table.name << "_frame_ms milliseconds.\n"
            << "\"\"\"\n\n"
            << table.name << "_frame_ms = " << table.frameMs << "\n";
    } else {
        out << "frame f lasts " << table.name << "_frame_times[f] milliseconds.\n"
            << "\"\"\"\n\n"
            << table.name << "_frame_times = (" << TimeRows(table.times, "    ") << "\n)\n";
    }
    out << table.name << " = (\n";
    for (std::size_t f = 0; f < table.codes.size(); ++f) {
        out << "    ";
        if (bytes) {
            out << "b\"";
            // Each \x escape takes exactly two hex digits, so they can follow each other directly:
            // codes 0x3F and 0x06 give b"\x3f\x06".
            for (const std::int32_t code : table.codes[f]) {
                char literal[8];
                std::snprintf(literal, sizeof literal, "\\x%02x", static_cast<unsigned>(code));
                out << literal;
            }
            out << "\"";
        } else {
            out << "(";
            for (std::size_t p = 0; p < table.codes[f].size(); ++p)
                out << (p ? ", " : "") << Hex(static_cast<std::uint32_t>(table.codes[f][p]), digits);
            // A frame of one position needs the inner comma, as Python reads (0x3F) as a plain
            // number.
            out << (table.codes[f].size() == 1 ? ",)" : ")");
        }
        // Here the comma follows in both forms: without it, Python would join the frames' bytes
        // literals into one.
        out << ",  # " << table.comments[f] << '\n';
    }
    out << ")\n";
}

} // namespace segcode
