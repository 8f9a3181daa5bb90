// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "segcode/writers/output_rust.h"

#include <cctype>
#include <cstdio>

#include "segcode/library/input_error.h"

namespace segcode {

namespace {

// Writes a code table or a frames table as Rust source: a type and a hex width chosen from the
// row's bits, then a static array with a comment beside each row. Both writers take the type and
// the number of hex digits from RowBits, so the literals fit the declared type's width. The
// constant's name is the table's name in upper case, and the lookup function's is the lower-case
// form plus "_code". The writers use the name as it comes, so CheckRustName has to pass it first.
std::string Cased(const std::string &name, int (*change)(int))
{
    std::string cased;
    // The cast to unsigned char matters: toupper and tolower are undefined for a negative value
    // other than EOF, which a non-ASCII byte becomes where char is signed.
    for (const char c : name)
        cased += static_cast<char>(change(static_cast<unsigned char>(c)));
    return cased;
}

} // namespace

void CheckRustName(const std::string &name)
{
    // Every keyword is in lower case, and "_x" style names are fine: the constant's upper-case
    // form and the function's "_code" ending never meet one.
    if (!IsPlainIdentifier(name) || name == "_")
        throw InputError(Quote(name) + " is not a Rust identifier (ASCII letters, digits and '_')");
    // rustc's snake case, past the leading '_': no "__", which a trailing '_' would give too.
    const std::string function = name + "_code";
    // The search starts at the first character that is not '_': "_x" gives "_x_code" and passes,
    // while "x_" gives "x__code" and throws. The appended "code" means that such a character
    // exists.
    if (function.find("__", function.find_first_not_of('_')) != std::string::npos)
        throw InputError(Quote(name) + " would name the function " + Cased(function, std::tolower) +
                         ", which is not snake case in Rust (a '__' or a trailing '_')");
}

void WriteRustTable(TextOut &out, const CodeTable &table)
{
    const unsigned bits = RowBits(table);
    const char *type = bits == 8 ? "u8" : bits == 16 ? "u16" : "u32";
    // Four bits to a hex digit: a u16 row is written with four digits, such as 0x003F.
    const int digits = static_cast<int>(bits / 4);
    const std::string constant = Cased(table.name, std::toupper);
    const std::string function = Cased(table.name, std::tolower) + "_code";
    char dark[16];
    std::snprintf(dark, sizeof dark, "0x%0*X", digits, static_cast<unsigned>(DarkCode(table.wiring)));

    out << "// " << TableDescription(table.wiring) << "\n\n";
    if (table.first)
        out << "/// The character code of the first entry of [`" << constant << "`].\n"
            << "pub const " << constant << "_FIRST: u32 = " << static_cast<std::uint32_t>(*table.first) << ";\n\n"
            << "/// Entry i is the code of the character `" << constant << "_FIRST + i`.\n";
    else
        out << "/// Entry i is the code of entry i, in the order given.\n";
    // A static: one copy in flash however many modules read it (a const is copied into each).
    out << "pub static " << constant << ": [" << type << "; " << table.entries.size() << "] = [\n";
    for (const CodeEntry &e : table.entries) {
        char value[16];
        // Going through uint32_t keeps a negative code's bits, so -1 in a 32-bit row is
        // 0xFFFFFFFF.
        std::snprintf(value, sizeof value, "0x%0*X", digits, static_cast<unsigned>(static_cast<std::uint32_t>(e.code)));
        out << "    " << value << ", // " << e.comment << '\n';
    }
    out << "];\n";
    // Without a first character there is nothing to look up by, so the array stands alone.
    if (!table.first)
        return;
    // The generated function tests the lower bound before it subtracts, as a u32 below zero would
    // panic in a debug build. With a first of 32, 'A' (65) reads entry 33.
    out << "\n/// The code of the character `c`; " << dark << " (dark) for one outside the table.\n"
        << "pub fn " << function << "(c: char) -> " << type << " {\n"
        << "    let code = c as u32;\n"
        << "    if code >= " << constant << "_FIRST && code - " << constant << "_FIRST < " << constant
        << ".len() as u32 {\n"
        << "        " << constant << "[(code - " << constant << "_FIRST) as usize]\n"
        << "    } else {\n"
        << "        " << dark << "\n"
        << "    }\n"
        << "}\n";
}

void WriteRustFrames(TextOut &out, const FramesTable &table)
{
    const unsigned bits = RowBits(table);
    const char *type = bits == 8 ? "u8" : bits == 16 ? "u16" : "u32";
    const int digits = static_cast<int>(bits / 4);
    const std::string constant = Cased(table.name, std::toupper);
    out << "// " << TableDescription(table.wiring) << "\n\n";
    // Equal frames come with no list of times and share one constant; otherwise each frame has its
    // own u16, which holds up to 65535 ms.
    if (table.times.empty()) {
        out << "/// The time of one frame of [`" << constant << "`], in milliseconds.\n"
            << "pub const " << constant << "_FRAME_MS: u32 = " << table.frameMs << ";\n\n";
    } else {
        out << "/// The time of each frame of [`" << constant << "`], in milliseconds.\n"
            << "pub static " << constant << "_FRAME_TIMES: [u16; " << table.times.size() << "] = ["
            << TimeRows(table.times, "    ") << "\n];\n\n";
    }
    // The first frame's length becomes the inner array's type, so there must be at least one frame
    // and every frame must have as many codes as the first.
    out << "/// Frame f: the code of each position, in the order the display is written.\n"
        << "pub static " << constant << ": [[" << type << "; " << table.codes.front().size() << "]; "
        << table.codes.size() << "] = [\n";
    for (std::size_t f = 0; f < table.codes.size(); ++f) {
        out << "    [";
        for (std::size_t p = 0; p < table.codes[f].size(); ++p) {
            char value[16];
            std::snprintf(value, sizeof value, "0x%0*X", digits, static_cast<unsigned>(table.codes[f][p]));
            out << (p ? ", " : "") << value;
        }
        out << "], // " << table.comments[f] << '\n';
    }
    out << "];\n";
}

} // namespace segcode
