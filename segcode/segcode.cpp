// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "segcode.h"

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <sstream>

#include "cli.h"
#include "codes.h"
#include "errors.h"
#include "output_c.h"
#include "output_json.h"
#include "output_text.h"
#include "version.h"

namespace segcode {

namespace {

// Runs one command line and turns its outcome into output and an exit status. Run parses the
// arguments and hands them to RunCommand, which reads the wiring, branches on the command and
// writes into a buffer. The helpers that read options throw UsageError on a bad value, and Run
// reports it as one line on `err`. The buffer is copied to `out` only once RunCommand has
// returned, so a command that throws leaves nothing there.
std::string Format(const CommandLine &line, bool allowC)
{
    const std::string format = line.Value("--format", "text");
    // Only table and text pass allowC; for encode and decode "c" is an unknown format, and the
    // message then leaves it out of the choices.
    if (format == "text" || format == "json" || (allowC && format == "c"))
        return format;
    throw UsageError("unknown format '" + format + (allowC ? "' (c, text or json)" : "' (text or json)"));
}

GlyphSet Glyphs(const CommandLine &line)
{
    GlyphSet glyphs;
    for (const std::string &definition : line.glyphs) {
        try {
            glyphs.Override(definition);
        } catch (const std::invalid_argument &e) {
            // Run has no handler for std::invalid_argument, so the error is passed on as a
            // UsageError with the same text.
            throw UsageError(e.what());
        }
    }
    return glyphs;
}

Storage StorageOf(const CommandLine &line)
{
    const std::string storage = line.Value("--storage", "const");
    // Tested before the storage name itself, so --definition with a misspelled storage is reported
    // as this error and not as an unknown storage.
    if (line.Has("--definition") && storage != "extern")
        throw UsageError("--definition goes with --storage extern");
    if (storage == "const")
        return Storage::Const;
    if (storage == "progmem")
        return Storage::Progmem;
    if (storage == "extern")
        return Storage::Extern;
    throw UsageError("unknown storage '" + storage + "' (const, progmem or extern)");
}

// The rows of table and text, in the format asked for.
void WriteRows(const CommandLine &line, const std::vector<Row> &rows, const Wiring &wiring,
               const std::string &defaultName, std::ostream &out)
{
    const std::string format = Format(line, true);
    // Options that only shape a C table are refused for the other formats, so that they are not
    // silently ignored.
    if (format != "c") {
        for (const char *option : {"--name", "--storage", "--definition"})
            if (line.Has(option))
                throw UsageError(std::string(option) + " goes with --format c");
    }
    if (format == "text") {
        WriteRowsText(out, rows);
    } else if (format == "json") {
        WriteRowsJson(out, rows);
    } else {
        CTable table{line.Value("--name", defaultName), rows, wiring, StorageOf(line), line.Has("--definition")};
        // Comes before the writing, so a name that cannot be used throws before a line of the
        // table is made.
        CheckCName(table.name);
        WriteCTable(out, table);
    }
}

std::size_t DigitCount(const CommandLine &line)
{
    if (!line.Has("--digits"))
        return 0; // as many as the text needs
    const std::string text = line.Value("--digits", "");
    // The order matters: std::stoi runs only on one to three decimal digits, so it can neither
    // throw nor overflow. "007" passes as 7, while "0", "256", "+5" and "1000" are refused.
    if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos ||
        std::stoi(text) < 1 || std::stoi(text) > 255)
        throw UsageError("--digits takes a number of digits from 1 to 255, not '" + text + "'");
    return static_cast<std::size_t>(std::stoi(text));
}

int RunCommand(const CommandLine &line, std::ostream &out)
{
    // Read ahead of the branches, so a bad --weights fails whichever command was given.
    const Wiring wiring = ReadWiring(line.Value("--weights", Wiring().text), line.Has("--active-low"));
    const std::string &command = line.command;
    if (command == "encode") {
        const std::string format = Format(line, false);
        // The operand is reduced to segment names first, and both the code and the JSON's pattern
        // are made from these, not from the text as typed.
        const std::string segments = PatternSegments(line.operands[0]);
        const std::int32_t code = CodeOf(segments, wiring);
        if (format == "json")
            WriteCodeJson(out, segments, code, wiring);
        else
            WriteCodeText(out, code);
        return kSuccess;
    }
    // Encode has returned by now, so glyph definitions are read, and their errors reported, only
    // for the commands below.
    const GlyphSet glyphs = Glyphs(line);
    if (command == "decode") {
        const std::string format = Format(line, false);
        const std::int32_t code = ParseCode(line.operands[0]);
        const std::vector<std::string> patterns = PatternsWithCode(code, wiring);
        if (format == "json")
            WritePatternsJson(out, code, patterns, glyphs, wiring);
        else if (patterns.empty())
            out << "no pattern gives " << code << '\n';
        else
            WritePatternsText(out, patterns, glyphs);
        // Finding no pattern is a result, not an error: nothing is thrown, so Run still prints the
        // message or the empty JSON list, and only the status tells a script about it.
        return patterns.empty() ? kNoPattern : kSuccess;
    }
    if (command == "table") {
        WriteRows(line, CharacterRows(line.Value("--chars", std::string(kHexDigitChars)), glyphs, wiring), wiring,
                  "segment_codes", out);
        return kSuccess;
    }
    if (command == "text") {
        const std::string &text = line.operands[0];
        const std::string align = line.Value("--align", "right");
        if (align != "left" && align != "right")
            throw UsageError("unknown alignment '" + align + "' (left or right)");
        std::vector<Row> rows = DisplayRows(text, DigitCount(line), align == "left", glyphs, wiring);
        // Reverses the finished rows, after DisplayRows has dealt with alignment and digit count,
        // so only the order of the entries changes.
        if (line.Has("--reverse"))
            std::reverse(rows.begin(), rows.end());
        WriteRows(line, rows, wiring, "display", out);
        return kSuccess;
    }
    // Whatever command is left lands here without a test of its name, so a new command needs its
    // own branch above this line. --format is not read on this path.
    WriteGlyphsText(out, glyphs, wiring);
    return kSuccess;
}

} // namespace

int Run(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    std::ostringstream buffer; // nothing reaches `out` unless the whole command succeeds
    int status = kSuccess;
    try {
        const CommandLine line = ParseCommandLine(args);
        // Help wins when both flags are set, and neither one reaches RunCommand, so no wiring or
        // glyph option is looked at.
        if (line.help)
            buffer << kHelp;
        else if (line.version)
            buffer << "segcode " << dravik::Version << '\n';
        else
            status = RunCommand(line, buffer);
    } catch (const UsageError &e) {
        err << "segcode: " << e.what() << '\n';
        return kBadInput;
    } catch (const dravik::Exception &e) {
        err << "segcode: " << dravik::WithFullStop(e.Message()) << '\n';
        return kBadInput;
    }
    // Reached only when nothing was thrown, which includes a decode that found no pattern.
    out << buffer.str();
    return status;
}

} // namespace segcode
