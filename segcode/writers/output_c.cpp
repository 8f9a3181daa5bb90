// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "segcode/writers/output_c.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <iterator>
#include <string_view>

#include "segcode/library/input_error.h"
#include "segcode/library/limits.h"
#include "segcode/library/utf8.h"

namespace segcode {

namespace {

// Keywords of C (up to C23) and C++ (up to C++20), and names the standard headers define.
// A constant table, not a set: nothing to build at start, which the web page would pay for.
constexpr std::string_view kReserved[] = {"alignas",
                                          "alignof",
                                          "and",
                                          "and_eq",
                                          "asm",
                                          "auto",
                                          "bitand",
                                          "bitor",
                                          "bool",
                                          "break",
                                          "case",
                                          "catch",
                                          "char",
                                          "char8_t",
                                          "char16_t",
                                          "char32_t",
                                          "class",
                                          "compl",
                                          "concept",
                                          "const",
                                          "consteval",
                                          "constexpr",
                                          "constinit",
                                          "const_cast",
                                          "continue",
                                          "co_await",
                                          "co_return",
                                          "co_yield",
                                          "decltype",
                                          "default",
                                          "delete",
                                          "do",
                                          "double",
                                          "dynamic_cast",
                                          "else",
                                          "enum",
                                          "explicit",
                                          "export",
                                          "extern",
                                          "false",
                                          "float",
                                          "for",
                                          "friend",
                                          "goto",
                                          "if",
                                          "inline",
                                          "int",
                                          "long",
                                          "mutable",
                                          "namespace",
                                          "new",
                                          "noexcept",
                                          "not",
                                          "not_eq",
                                          "nullptr",
                                          "operator",
                                          "or",
                                          "or_eq",
                                          "private",
                                          "protected",
                                          "public",
                                          "register",
                                          "reinterpret_cast",
                                          "requires",
                                          "restrict",
                                          "return",
                                          "short",
                                          "signed",
                                          "sizeof",
                                          "static",
                                          "static_assert",
                                          "static_cast",
                                          "struct",
                                          "switch",
                                          "template",
                                          "this",
                                          "thread_local",
                                          "throw",
                                          "true",
                                          "try",
                                          "typedef",
                                          "typeid",
                                          "typename",
                                          "typeof",
                                          "typeof_unqual",
                                          "union",
                                          "unsigned",
                                          "using",
                                          "virtual",
                                          "void",
                                          "volatile",
                                          "wchar_t",
                                          "while",
                                          "xor",
                                          "xor_eq",
                                          "main",
                                          "std", // C++'s namespace: a table named so is no C++
                                          "NULL",
                                          "PROGMEM"};

// The three strings describe one element width and have to agree: the name declares the array, the
// format prints its values, and the reader is what the generated comment tells an AVR sketch to
// call.
struct CType {
    const char *name;
    const char *format; // for one value
    const char *reader; // avr-libc's program memory read
};

// Picks the element type by exact width, and any width other than 8 or 16 falls through to 32
// bits. The code 0x3F prints as 0x3F, 0x003F or 0x0000003FUL. The widths in the formats are
// minimums: a code too large for its type would print with more digits, not be cut.
CType TypeOf(unsigned bits)
{
    if (bits == 8)
        return {"uint8_t", "0x%02X", "pgm_read_byte"};
    if (bits == 16)
        return {"uint16_t", "0x%04X", "pgm_read_word"};
    return {"uint32_t", "0x%08XUL", "pgm_read_dword"};
}

// A name shorter than the prefix is fine here: substr clamps the length, so the shorter view just
// compares unequal.
bool StartsWith(std::string_view name, std::string_view start) { return name.substr(0, start.size()) == start; }

// The size test must come first. The subtraction is unsigned, so for a shorter name it would wrap
// to a huge position and substr would throw std::out_of_range.
bool EndsWith(std::string_view name, std::string_view end)
{
    return name.size() >= end.size() && name.substr(name.size() - end.size()) == end;
}

// What <stdint.h> defines or keeps for itself: the int...  and uint..._t types, and the limits
// and constant macros of those types and of ptrdiff_t, sig_atomic_t, size_t, wchar_t and wint_t.
bool StdintName(std::string_view name)
{
    // Matches the pattern, not a list of existing types, so int24_t and even interrupt_t are
    // refused along with int8_t.
    if ((StartsWith(name, "int") || StartsWith(name, "uint")) && EndsWith(name, "_t"))
        return true;
    // Any listed prefix combined with any listed ending is refused: UINT8_C as UINT with _C,
    // SIZE_MAX as SIZE_ with MAX. It is wider than the real macros, so INTERVAL_MAX is refused
    // too, while INTERVAL passes.
    for (const std::string_view type : {"INT", "UINT", "PTRDIFF_", "SIG_ATOMIC_", "SIZE_", "WCHAR_", "WINT_"})
        if (StartsWith(name, type))
            for (const std::string_view macro : {"_MAX", "_MIN", "_C", "_WIDTH", "MAX", "MIN", "WIDTH"})
                if (EndsWith(name, macro))
                    return true;
    return false;
}

// What <avr/pgmspace.h> and the headers it includes (<inttypes.h>, <stddef.h>, <avr/io.h>'s
// bit macros) define. The device's registers and vectors come with <avr/io.h> too, but which
// they are depends on the chip, which segcode is not told.
bool PgmspaceName(std::string_view name)
{
    // Names that the prefix and suffix tests below would miss. For example strtok_rP ends in rP
    // without an underscore before the P, so the _P test does not catch it.
    constexpr std::string_view kNames[] = {"PSTR",
                                           "size_t",
                                           "ptrdiff_t",
                                           "max_align_t",
                                           "offsetof",
                                           "imaxabs",
                                           "imaxdiv",
                                           "strtoimax",
                                           "strtoumax",
                                           "wcstoimax",
                                           "wcstoumax",
                                           "bit_is_set",
                                           "bit_is_clear",
                                           "strtok_rP",
                                           "loop_until_bit_is_set",
                                           "loop_until_bit_is_clear"};
    if (std::find(std::begin(kNames), std::end(kNames), name) != std::end(kNames))
        return true;
    // pgm_read_byte and the rest, PGM_P, the _P and _PF string functions, <inttypes.h>'s
    // PRId8 and SCNx16 formats.
    const bool format = (StartsWith(name, "PRI") || StartsWith(name, "SCN")) && name.size() > 3 &&
                        std::isalpha(static_cast<unsigned char>(name[3]));
    // The format test needs a letter as the fourth character: PRId8 is refused, and so is PRICE,
    // but PRI alone and PRI_x pass. The length is checked before that character is read, and the
    // cast to unsigned char keeps std::isalpha defined for negative char values.
    return StartsWith(name, "pgm_") || StartsWith(name, "PGM_") || EndsWith(name, "_P") || EndsWith(name, "_PF") ||
           format;
}

} // namespace

// Decides whether a name can be given to the generated array, and throws InputError with the first
// reason that applies. Storage matters to the last test alone. The check sees just the name
// itself, not the longer names built from it, such as the one ending in _frame_times.
void CheckCName(const std::string &name, Storage storage)
{
    if (!IsPlainIdentifier(name))
        throw InputError(Quote(name) + " is not a C identifier");
    // Whole names are compared, with case: int is refused here, Int is not.
    if (std::find(std::begin(kReserved), std::end(kReserved), name) != std::end(kReserved))
        throw InputError(Quote(name) + " is a keyword or a standard name in C or C++");
    // C++ reserves a double underscore anywhere in a name, so seg__map is refused as well as _map.
    if (name[0] == '_' || name.find("__") != std::string::npos)
        throw InputError(Quote(name) + " is reserved in C or C++ (a leading '_' or a '__')");
    // Applies to every storage, because WriteCHead includes <stdint.h> in every file it starts.
    if (StdintName(name))
        throw InputError(Quote(name) + " is a name of <stdint.h>, which the header includes");
    // A name such as digits_P collides only when <avr/pgmspace.h> is included, which WriteCHead
    // does for progmem alone, so other storages do not refuse it here.
    if (storage == Storage::Progmem && PgmspaceName(name))
        throw InputError(Quote(name) + " is a name of <avr/pgmspace.h>, which the header includes for progmem");
}

namespace {

// The file's start: what made it, a header's guard (the name as it is: digits and DIGITS are two
// arrays and need two guards) and the includes.
void WriteCHead(TextOut &out, const Wiring &wiring, const std::string &name, Storage storage, bool header)
{
    out << "/* " << TableDescription(wiring) << " */\n";
    // Opens the guard but does not close it. The matching #endif comes from WriteCArrayStart when
    // the header holds just extern declarations, and otherwise from WriteCTable or WriteCFrames
    // after the array.
    if (header)
        out << "#ifndef SEGCODE_" << name << "_H\n#define SEGCODE_" << name << "_H\n\n";
    out << "#include <stdint.h>\n";
    if (storage == Storage::Progmem)
        out << "#include <avr/pgmspace.h>\n";
}

// The array up to its first value; false where a header ends with the extern declaration.
bool WriteCArrayStart(TextOut &out, const CType &type, const std::string &name, const std::string &dimensions,
                      Storage storage, bool header)
{
    // Extern storage splits the output in two: the header gets the declaration alone, the
    // definition file gets the declaration followed by the array itself.
    if (storage == Storage::Extern) {
        // The definition repeats the declaration, which gives a C++ const external linkage.
        out << "extern const " << type.name << ' ' << name << dimensions << ";\n";
        // The declaration is the last thing in such a header, so the guard is closed here. The
        // caller must return at once on false: writing values or another #endif would break the
        // header.
        if (header) {
            out << "\n#endif\n";
            return false;
        }
        out << "const ";
    } else {
        out << "static const ";
    }
    // For a progmem table of 16 bytes called digits this completes the line: static const uint8_t
    // digits[16] PROGMEM = {. The caller writes the values and the closing brace.
    out << type.name << ' ' << name << dimensions << (storage == Storage::Progmem ? " PROGMEM" : "") << " = {\n";
    return true;
}

// A table in program memory that avr-gcc takes: refused whole, before a byte is written.
void CheckProgmemBytes(Storage storage, std::size_t entries, unsigned bits, std::string_view what)
{
    // Counts elements, not rows: 100 frames of 8 positions at 16 bits are 800 entries of 2 bytes,
    // 1600 bytes. The other storages have no limit here.
    const std::size_t bytes = entries * (bits / 8);
    if (storage == Storage::Progmem && bytes > kMostAvrArrayBytes)
        throw InputError("--storage progmem: " + std::string(what) + " take " + std::to_string(bytes) +
                         " bytes, and avr-gcc takes an array of at most " + std::to_string(kMostAvrArrayBytes));
}

// Frames that differ in time: each one's milliseconds, an array beside the frames.
void WriteCTimes(TextOut &out, const FramesTable &table, Storage storage, bool header)
{
    // Times are always 16-bit, whatever the width of the codes, so the largest time an element can
    // hold is 65535 ms.
    const CType type = TypeOf(16);
    const std::string name = table.name + "_frame_times";
    out << "/* " << name << "[f] is the time of frame f in milliseconds";
    if (storage == Storage::Progmem)
        out << ": read it with " << type.reader << "(&" << name << "[f])";
    out << ". */\n";
    const std::string dimension = "[" + std::to_string(table.times.size()) + "]";
    if (storage == Storage::Extern) {
        out << "extern const " << type.name << ' ' << name << dimension << ";\n";
        // Unlike WriteCArrayStart, this leaves the header's guard open, because WriteCFrames still
        // has the frames' own declaration to write inside it.
        if (header)
            return;
        out << "const ";
    } else {
        out << "static const ";
    }
    out << type.name << ' ' << name << dimension << (storage == Storage::Progmem ? " PROGMEM" : "") << " = {"
        << TimeRows(table.times, "    ") << "\n};\n";
}

} // namespace

// Writes a one-dimensional table, either as a header or, with definition set, as a source file
// without a guard. With extern storage the two outputs belong together: the header declares what
// the other defines. With the other storages even the header carries the whole static array, so
// each source file that includes it gets its own copy.
void WriteCTable(TextOut &out, const CodeTable &table, Storage storage, bool definition)
{
    const CType type = TypeOf(RowBits(table));
    // Comes before WriteCHead so that a refused table throws while nothing has been written to
    // out.
    CheckProgmemBytes(storage, table.entries.size(), RowBits(table),
                      "the " + std::to_string(table.entries.size()) + " entries");
    const bool header = !definition;
    WriteCHead(out, table.wiring, table.name, storage, header);
    // On AVR, PROGMEM data lies in flash, and plain indexing would read the same address in RAM,
    // so the output names the read function that fits the element width.
    if (storage == Storage::Progmem)
        out << "\n/* In program memory: read an entry with " << type.reader << "(&" << table.name << "[i]). */\n";
    else
        out << '\n';
    // False means an extern header that is already complete, guard included.
    if (!WriteCArrayStart(out, type, table.name, "[" + std::to_string(table.entries.size()) + "]", storage, header))
        return;
    for (const CodeEntry &e : table.entries) {
        // The longest value, such as 0x0000003FUL, is 12 characters and a terminator, so 16 bytes
        // are enough for any 32-bit code.
        char value[16];
        std::snprintf(value, sizeof value, type.format, static_cast<unsigned>(static_cast<std::uint32_t>(e.code)));
        // Entries keep the table's order, so an entry's place is its index in the C array. The
        // comment text goes out as it stands and must not contain the characters that end a C
        // comment.
        out << "    " << value << ", /* " << e.comment << " */\n";
    }
    out << "};\n";
    if (header)
        out << "\n#endif\n";
}

// Writes a two-dimensional array, frames by positions. There must be at least one frame, since
// front() is called on the codes, and a comment for each frame. The second dimension comes from
// the first frame, so every frame needs that same number of positions.
void WriteCFrames(TextOut &out, const FramesTable &table, Storage storage, bool definition)
{
    const CType type = TypeOf(RowBits(table));
    CheckProgmemBytes(storage, table.codes.size() * table.codes.front().size(), RowBits(table),
                      "the " + std::to_string(table.codes.size()) + " frames");
    const std::string dimensions =
        "[" + std::to_string(table.codes.size()) + "][" + std::to_string(table.codes.front().size()) + "]";
    const bool header = !definition;
    WriteCHead(out, table.wiring, table.name, storage, header);
    out << "\n/* " << table.name << "[f][p] is position p (in the order the display is written) of frame f. */\n";
    if (storage == Storage::Progmem)
        out << "/* In program memory: read an entry with " << type.reader << "(&" << table.name << "[f][p]). */\n";
    // An enum gives constants that both C and C++ accept as array sizes. A table called spin with
    // 12 frames of 4 positions, 80 ms each, gives spin_frames = 12, spin_positions = 4 and
    // spin_frame_ms = 80. A definition file does not repeat them.
    if (header) {
        out << "enum { " << table.name << "_frames = " << table.codes.size() << ", " << table.name
            << "_positions = " << table.codes.front().size();
        // When frames have their own times no single frame time is true, so the constant is left
        // out and the array from WriteCTimes takes its place.
        if (table.times.empty())
            out << ", " << table.name << "_frame_ms = " << table.frameMs;
        out << " };\n";
    }
    // Has to come before WriteCArrayStart, which for an extern header closes the guard; the times
    // would otherwise land outside it.
    if (!table.times.empty())
        WriteCTimes(out, table, storage, header);
    if (!WriteCArrayStart(out, type, table.name, dimensions, storage, header))
        return;
    for (std::size_t f = 0; f < table.codes.size(); ++f) {
        out << "    {";
        for (std::size_t p = 0; p < table.codes[f].size(); ++p) {
            char value[16];
            std::snprintf(value, sizeof value, type.format, static_cast<unsigned>(table.codes[f][p]));
            // The separator goes before every value except the first, so codes 0x3F and 0x06
            // become {0x3F, 0x06}.
            out << (p ? ", " : "") << value;
        }
        out << "}, /* " << table.comments[f] << " */\n";
    }
    out << "};\n";
    // Reached by headers that hold the array itself; an extern header returned above with its
    // guard closed.
    if (header)
        out << "\n#endif\n";
}

} // namespace segcode
