// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "segcode.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "glyphs.h"
#include "notation.h"
#include "segment_model.h"
#include "weight_entry.h"

namespace segcode {

namespace {

using dravik::Segment;

// Bad input from the command line: one line to standard error, exit status 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

constexpr const char *kHelp = R"(segcode: seven-segment codes on the command line, with Dravik's rules.

Usage:
  segcode encode PATTERN [--weights LIST]
  segcode decode CODE [--weights LIST]
  segcode table [--weights LIST] [--chars TEXT] [--active-low] [--format c|text|json] [--name NAME]
  segcode --help

PATTERN   the lit segments as letters a to h in any order (h is the decimal point), e.g. bc
CODE      a number as the weight fields take it: 91, -1, $5B, 0x5B, x5B
LIST      eight comma-separated weights for a to h, each read like a weight field
          (default 1,2,4,8,16,32,64,128); the code is the bitwise OR of the lit weights

encode    prints the code of PATTERN as DEC, HEX and BIN, one labelled line each
decode    prints every pattern whose code is exactly CODE, as letters and as a drawing;
          exit status 1 when there is none
table     prints the codes of a set of characters (default: 0123456789AbCdEF)
  --chars TEXT     the characters; a "." after one also lights its decimal point, a "."
                   on its own is a blank digit with the point lit
                   glyphs: 0-9 A b C c d E F G H h I i J L n O o P q r S t U u y - _ = space;
                   a letter with one form on the digit is accepted in either case
  --active-low     for common-anode displays: every code inverted within the bits the
                   eight weights use
  --format FORMAT  c: a static const array with one commented row per character;
                   text: an aligned table (default); json: an array of objects
  --name NAME      the C array's name (default segment_codes)

Errors (an unknown segment letter, a character with no glyph, a bad weight or code, an
unknown option) print one line on standard error and exit with status 2.

Example:
  segcode table --chars "0123456789-" --weights 128,64,32,16,8,4,2,1 --format c --name digits
)";

struct Options {
    std::string command;
    std::string operand;
    bool hasOperand = false;
    std::string weights = "1,2,4,8,16,32,64,128";
    std::string chars{kHexDigitChars};
    bool activeLow = false;
    std::string format = "text";
    std::string name = "segment_codes";
    bool help = false;
};

std::string WithStop(const std::string &message)
{
    return !message.empty() && static_cast<unsigned char>(message.back()) > '.' ? message + "." : message;
}

Options ParseArgs(const std::vector<std::string> &args)
{
    Options o;
    const std::map<std::string, std::string Options::*> valued{
        {"--weights", &Options::weights}, {"--chars", &Options::chars},
        {"--format", &Options::format},   {"--name", &Options::name}};
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--active-low") {
            o.activeLow = true;
        } else if (arg.rfind("--", 0) == 0) {
            const std::size_t eq = arg.find('=');
            const std::string key = arg.substr(0, eq);
            const auto it = valued.find(key);
            if (it == valued.end())
                throw UsageError("unknown option '" + key + "' (see segcode --help)");
            if (eq != std::string::npos)
                o.*(it->second) = arg.substr(eq + 1);
            else if (i + 1 < args.size())
                o.*(it->second) = args[++i];
            else
                throw UsageError("option '" + key + "' needs a value");
        } else if (o.command.empty()) {
            o.command = arg;
        } else if (!o.hasOperand) {
            o.operand = arg;
            o.hasOperand = true;
        } else {
            throw UsageError("unexpected argument '" + arg + "'");
        }
    }
    return o;
}

void ApplyWeightList(const std::string &list)
{
    std::array<std::string, dravik::SegmentCount> texts;
    std::size_t count = 0, start = 0;
    while (true) {
        const std::size_t comma = list.find(',', start);
        if (count < texts.size())
            texts[count] = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        ++count;
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    if (count != texts.size())
        throw UsageError("--weights needs 8 comma-separated weights, got " + std::to_string(count));
    dravik::Weights = dravik::InitialWeights;
    dravik::ApplyWeights(texts);
}

dravik::SegmentModel ModelOf(const std::string &letters)
{
    dravik::SegmentModel model;
    for (char c : letters) {
        if (c < 'a' || c > 'h')
            throw UsageError(std::string("'") + c + "' is not a segment letter (a to h)");
        const auto s = static_cast<Segment>(c - 'a');
        if (!model.IsLit(s))
            model.ToggleSegment(s);
    }
    return model;
}

std::string LettersOf(const dravik::SegmentModel &model)
{
    std::string letters;
    for (Segment s : dravik::AllSegments)
        if (model.IsLit(s))
            letters += dravik::Letter(s);
    return letters;
}

void Encode(const Options &o, std::ostream &out)
{
    if (!o.hasOperand)
        throw UsageError("encode needs a PATTERN such as bc");
    const dravik::SegmentModel model = ModelOf(o.operand);
    ApplyWeightList(o.weights);
    const std::int32_t code = dravik::ComputeCode(model);
    out << "DEC " << dravik::FormatDec(code) << "\nHEX " << dravik::FormatHex(code) << "\nBIN "
        << dravik::FormatBin(code) << '\n';
}

int Decode(const Options &o, std::ostream &out)
{
    if (!o.hasOperand)
        throw UsageError("decode needs a CODE such as 91 or $5B");
    ApplyWeightList(o.weights);
    const std::int32_t wanted = dravik::ParseWeight(o.operand);
    int found = 0;
    for (int bits = 0; bits < 256; ++bits) {
        dravik::SegmentModel model;
        for (Segment s : dravik::AllSegments)
            if (bits & (1 << dravik::Index(s)))
                model.ToggleSegment(s);
        if (dravik::ComputeCode(model) != wanted)
            continue;
        const std::string letters = LettersOf(model);
        out << (found ? "\n" : "") << (letters.empty() ? "(none lit)" : letters) << '\n' << DrawDigit(letters);
        ++found;
    }
    if (!found) {
        out << "no pattern gives " << dravik::FormatDec(wanted) << '\n';
        return 1;
    }
    return 0;
}

struct Row {
    std::string character; // as given, with its "." when the point is lit
    std::string segments;
    std::int32_t code;
};

// One UTF-8 character starting at text[i].
std::string CharAt(const std::string &text, std::size_t i)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t len = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return text.substr(i, len);
}

std::vector<Row> TableRows(const Options &o)
{
    std::vector<Row> rows;
    for (std::size_t i = 0; i < o.chars.size();) {
        std::string ch = CharAt(o.chars, i);
        i += ch.size();
        std::string segments;
        if (ch == ".") {
            segments = "h";
        } else {
            const auto glyph = Glyph(ch);
            if (!glyph)
                throw UsageError("no seven-segment glyph for '" + ch + "' (see segcode --help)");
            segments = *glyph;
            if (i < o.chars.size() && o.chars[i] == '.') {
                segments += 'h';
                ch += '.';
                ++i;
            }
        }
        rows.push_back({ch, segments, 0});
    }
    ApplyWeightList(o.weights);
    std::uint32_t used = 0;
    for (std::int32_t w : dravik::Weights)
        used |= static_cast<std::uint32_t>(w);
    for (Row &row : rows) {
        row.code = dravik::ComputeCode(ModelOf(row.segments));
        if (o.activeLow)
            row.code = static_cast<std::int32_t>(~static_cast<std::uint32_t>(row.code) & used);
    }
    return rows;
}

std::string JsonString(const std::string &s)
{
    std::string q = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\')
            q += '\\';
        q += c;
    }
    return q + '"';
}

bool IsCIdentifier(const std::string &name)
{
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0])))
        return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

void Table(const Options &o, std::ostream &out)
{
    if (o.hasOperand)
        throw UsageError("table takes no operand; use --chars");
    if (o.format != "c" && o.format != "text" && o.format != "json")
        throw UsageError("unknown format '" + o.format + "' (c, text or json)");
    if (o.format == "c" && !IsCIdentifier(o.name))
        throw UsageError("'" + o.name + "' is not a C identifier");
    const std::vector<Row> rows = TableRows(o);

    if (o.format == "text") {
        out << "char  segments  DEC          HEX         BIN\n";
        for (const Row &r : rows) {
            char line[128];
            std::snprintf(line, sizeof line, "%-4s  %-8s  %-11s  %-10s  %s\n", ("'" + r.character + "'").c_str(),
                          r.segments.c_str(), dravik::FormatDec(r.code).c_str(), dravik::FormatHex(r.code).c_str(),
                          dravik::FormatBin(r.code).c_str());
            out << line;
        }
    } else if (o.format == "json") {
        out << "[\n";
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const Row &r = rows[k];
            out << "  {\"char\": " << JsonString(r.character) << ", \"segments\": \"" << r.segments
                << "\", \"code\": " << r.code << ", \"hex\": \"" << dravik::FormatHex(r.code) << "\"}"
                << (k + 1 < rows.size() ? ",\n" : "\n");
        }
        out << "]\n";
    } else {
        const bool byte = std::all_of(rows.begin(), rows.end(), [](const Row &r) { return r.code >= 0 && r.code <= 0xFF; });
        const bool word = std::all_of(rows.begin(), rows.end(), [](const Row &r) { return r.code >= 0 && r.code <= 0xFFFF; });
        const char *type = byte ? "unsigned char" : word ? "unsigned short" : "unsigned long";
        out << "/* Seven-segment codes made by segcode; weights a..h: " << o.weights
            << (o.activeLow ? "; active low" : "") << ". */\n";
        out << "static const " << type << ' ' << o.name << '[' << rows.size() << "] = {\n";
        for (const Row &r : rows) {
            char value[16];
            std::snprintf(value, sizeof value, byte ? "0x%02X" : word ? "0x%04X" : "0x%08XUL",
                          static_cast<unsigned>(static_cast<std::uint32_t>(r.code)));
            out << "    " << value << ", /* '" << r.character << "' " << (r.segments.empty() ? "-" : r.segments)
                << " */\n";
        }
        out << "};\n";
    }
}

} // namespace

std::string DrawDigit(const std::string &segments)
{
    const auto lit = [&segments](char c) { return segments.find(c) != std::string::npos; };
    std::string lines[3] = {
        std::string(" ") + (lit('a') ? '_' : ' '),
        std::string() + (lit('f') ? '|' : ' ') + (lit('g') ? '_' : ' ') + (lit('b') ? '|' : ' '),
        std::string() + (lit('e') ? '|' : ' ') + (lit('d') ? '_' : ' ') + (lit('c') ? '|' : ' ') + (lit('h') ? '.' : ' '),
    };
    std::string drawing;
    for (std::string &line : lines) {
        line.erase(line.find_last_not_of(' ') + 1);
        drawing += line + '\n';
    }
    return drawing;
}

int Run(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    std::ostringstream buffer; // nothing reaches `out` unless the whole command succeeds
    int status = 0;
    try {
        const Options o = ParseArgs(args);
        if (o.help) {
            out << kHelp;
            return 0;
        }
        if (o.command == "encode")
            Encode(o, buffer);
        else if (o.command == "decode")
            status = Decode(o, buffer);
        else if (o.command == "table")
            Table(o, buffer);
        else if (o.command.empty())
            throw UsageError("no command given (encode, decode or table; see segcode --help)");
        else
            throw UsageError("unknown command '" + o.command + "' (encode, decode or table)");
    } catch (const UsageError &e) {
        err << "segcode: " << e.what() << '\n';
        return 2;
    } catch (const dravik::Exception &e) {
        err << "segcode: " << WithStop(e.Message()) << '\n';
        return 2;
    }
    out << buffer.str();
    return status;
}

} // namespace segcode
