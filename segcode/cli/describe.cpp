// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "segcode/cli/describe.h"

#include <string>
#include <vector>

#include "core/version.h"
#include "segcode/cli/command_line.h"
#include "segcode/library/limits.h"
#include "segcode/writers/output_json.h"

namespace segcode {

namespace {

// Text leaves the switch by break, so the final return also gives an answer for a value outside
// the enumeration. With no default case, compilers can warn when a new kind is not handled here.
std::string_view KindName(ValueKind kind)
{
    switch (kind) {
    case ValueKind::Flag:
        return "flag";
    case ValueKind::Choice:
        return "choice";
    case ValueKind::Number:
        return "number";
    case ValueKind::File:
        return "file";
    case ValueKind::Text:
        break;
    }
    return "text";
}

// The separator goes before every item but the first: two items a and b give ["a", "b"], and an
// empty list gives [].
std::string StringArray(const std::vector<std::string> &items)
{
    std::string text = "[";
    for (std::size_t i = 0; i < items.size(); ++i)
        text += (i ? ", " : "") + JsonString(items[i]);
    return text + "]";
}

// An empty view stands for "none" in the tables, and null lets a reader tell that from a real
// value.
std::string StringOrNull(std::string_view text) { return text.empty() ? "null" : JsonString(text); }

std::vector<std::string> OptionNames(const Command &command)
{
    std::vector<std::string> names;
    for (const Option option : command.options)
        names.emplace_back(RowOf(option).name);
    return names;
}

// Keeps the command's own order, which matters to a reader: the first format is the default.
std::vector<std::string> FormatNames(const Command &command)
{
    std::vector<std::string> names;
    for (const Format format : command.formats)
        names.emplace_back(FormatNamed(format));
    return names;
}

// A list of JSON values, one a line, indented.
template <typename Items, typename Write>
void Lines(TextOut &out, const Items &items, Write write)
{
    // k is raised before it is compared, so the last item gets no comma, which JSON forbids there.
    // With three items, k is 1 and 2 for the lines ending in a comma and 3 for the one without. An
    // empty list writes nothing, and the caller's brackets still close properly.
    std::size_t k = 0;
    for (const auto &item : items)
        out << "    " << write(item) << (++k < items.size() ? ",\n" : "\n");
}

std::string Range(int least, int most)
{
    return "{\"least\": " + std::to_string(least) + ", \"most\": " + std::to_string(most) + "}";
}

// A chip's row: its wiring, where it comes from, and how a sketch talks to it on which pins.
std::string ChipJson(const NamedWiring &chip)
{
    const std::string entry = WiringJson(chip);
    std::string pins;
    for (const auto &[role, pin] : chip.pins)
        pins += (pins.empty() ? "" : ", ") + JsonString(role) + ": " + std::to_string(pin);
    // Drops the last character of the wiring's JSON, its closing brace, and goes on with more
    // members of the same object. This relies on WiringJson ending exactly at that brace, with no
    // newline after it, and on the object having at least one member before the added comma.
    return entry.substr(0, entry.size() - 1) + ", \"source\": " + JsonString(chip.source) +
           ", \"protocol\": " + JsonString(chip.protocol) + ", \"pins\": {" + pins +
           "}, \"addresses\": " + std::to_string(chip.addresses) +
           ", \"digit_step\": " + std::to_string(chip.digitStep) + "}";
}

} // namespace

// Writes one JSON object piece by piece. Lines supplies only the entries, so each literal between
// two calls closes the list before it and opens the next; a section added or moved must keep those
// brackets and commas matched.
void WriteDescriptionJson(TextOut &out)
{
    out << "{\n  \"version\": " << kDescriptionVersion
        << ",\n  \"program\": \"segcode\",\n  \"program_version\": " << JsonString(dravik::Version)
        << ",\n  \"commands\": [\n";
    Lines(out, Commands(), [](const Command &c) {
        return "{\"name\": " + JsonString(c.name) + ", \"operand\": " + StringOrNull(c.operand) +
               ", \"operand_example\": " + StringOrNull(c.operandExample) +
               ", \"options\": " + StringArray(OptionNames(c)) + ", \"formats\": " + StringArray(FormatNames(c)) +
               ", \"table_name\": " + StringOrNull(c.tableName) + ", \"summary\": " + JsonString(c.summary) +
               ", \"example\": " + JsonString(c.example) + "}";
    });
    out << "  ],\n  \"options\": [\n";
    Lines(out, OptionRows(), [](const OptionRow &row) {
        std::string entry = "{\"name\": " + JsonString(row.name) + ", \"value\": " + StringOrNull(row.value) +
                            ", \"kind\": " + JsonString(KindName(row.rule.kind));
        // Which keys an entry has depends on its kind: "choices" is the full set of values,
        // "examples" is only a sample, and a number has its range. A flag gets none of these.
        if (row.rule.kind == ValueKind::Choice)
            entry += ", \"choices\": " + StringArray(row.Choices());
        else if (row.rule.kind == ValueKind::Text)
            entry += ", \"examples\": " + StringArray(row.Choices());
        else if (row.rule.kind == ValueKind::Number)
            entry += ", \"least\": " + std::to_string(row.rule.least) + ", \"most\": " + std::to_string(row.rule.most);
        // A file option is marked as able to take standard input unless it is the output option,
        // which names a file to write.
        if (row.rule.kind == ValueKind::File)
            entry += ", \"standard_input\": " + std::string(row.id == Option::Output ? "false" : "true");
        // Excludes is asked with the other option as the one given, so the relation is listed on
        // the option that loses: as --module rules out --wiring, the entry of --wiring names
        // --module. The reverse appears only if Excludes says so for that order too.
        std::vector<std::string> excludedBy, formats;
        for (const OptionRow &other : OptionRows())
            if (Excludes(other.id, row.id))
                excludedBy.emplace_back(other.name);
        for (const FormatRow &format : FormatRows())
            if (GoesWith(row.id, format.id))
                formats.emplace_back(format.name);
        entry += ", \"excluded_by\": " + StringArray(excludedBy) + ", \"formats\": " + StringArray(formats);
        // A null default means either that there is none or that it depends on the command, as
        // with --name, whose value is then found in the command's "table_name". Only the glyph
        // option may be repeated.
        return entry + ", \"default\": " + StringOrNull(row.rule.defaultValue) +
               ", \"repeated\": " + (row.id == Option::Glyph ? "true" : "false") +
               ", \"commands\": " + StringArray(CommandsTaking(row.id)) +
               ", \"help\": " + JsonString(OptionHelpText(row)) + "}";
    });
    out << "  ],\n  \"formats\": [\n";
    Lines(out, FormatRows(), [](const FormatRow &f) {
        return "{\"name\": " + JsonString(f.name) + ", \"writes\": " + JsonString(f.writes) +
               ", \"extension\": " + JsonString(f.extension) + ", \"source\": " + (f.source ? "true" : "false") +
               ", \"commands\": " + StringArray(CommandsWriting(f.id)) + "}";
    });
    // The limits come from the constants themselves, so the description follows any change to
    // them. Digits and frame times are written as ranges with both ends, the rest as plain
    // numbers.
    out << "  ],\n  \"limits\": {\"frames\": " << kMostFrames << ", \"digits\": " << Range(1, kMostDigits)
        << ", \"frame_ms\": " << Range(kLeastFrameMs, kMostFrameMs) << ", \"default_frame_ms\": " << kDefaultFrameMs
        << ", \"glyph_file_bytes\": " << kMostGlyphFileBytes << ", \"text_file_bytes\": " << kMostTextFileBytes
        << ", \"board_file_bytes\": " << kMostBoardFileBytes << ", \"frames_file_bytes\": " << kMostFramesFileBytes
        << ", \"table_file_bytes\": " << kMostTableFileBytes << ", \"table_entries\": " << kMostTableEntries
        << "},\n  \"digit_kinds\": [\n";
    // The segment names keep the order of kind.segments.
    Lines(out, DigitKinds(), [](const DigitKind &kind) {
        std::vector<std::string> names;
        for (const SegmentPlace &segment : kind.segments)
            names.emplace_back(segment.name);
        return "{\"name\": " + JsonString(kind.name) + ", \"words\": " + JsonString(kind.words) +
               ", \"segments\": " + StringArray(names) + ", \"point\": " + JsonString(kind.PointName()) + "}";
    });
    out << "  ],\n  \"chips\": [\n";
    Lines(out, NamedWirings(), ChipJson);
    out << "  ],\n  \"boards\": [\n";
    Lines(out, Modules(), [](const Module &board) { return BoardFileJson(board); });
    // The last list closes without a comma, then the outer object.
    out << "  ]\n}\n";
}

// A plainer form for readers without a JSON parser: one record a line, words parted by spaces, the
// first word telling what the record is. It holds just the version, the commands and the options.
void WriteDescriptionText(TextOut &out)
{
    // Puts the space before each word, so an empty list adds nothing: a command without formats
    // gives "command-formats" and its name, with no trailing space.
    const auto words = [](const std::vector<std::string> &items) {
        std::string text;
        for (const std::string &item : items)
            text += " " + item;
        return text;
    };
    out << "version " << kDescriptionVersion << '\n';
    std::vector<std::string> names;
    for (const Command &command : Commands())
        names.emplace_back(command.name);
    out << "commands" << words(names) << '\n';
    // Both lines are written for every command, even when a list is empty, so a reader can count
    // on finding them.
    for (const Command &command : Commands()) {
        out << "command-options " << command.name << words(OptionNames(command)) << '\n';
        out << "command-formats " << command.name << words(FormatNames(command)) << '\n';
    }
    for (const OptionRow &row : OptionRows())
        out << "option " << row.name << ' ' << KindName(row.rule.kind) << words(row.Choices()) << '\n';
}

} // namespace segcode
