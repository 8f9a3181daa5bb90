// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "segcode/writers/output_read.h"

#include <algorithm>

#include "core/notation.h"
#include "segcode/library/input_error.h"
#include "segcode/library/limits.h"
#include "segcode/library/utf8.h"
#include "segcode/writers/output_json.h"
#include "segcode/writers/output_svg.h"
#include "segcode/writers/output_text.h"

namespace segcode {

namespace {

// Writes a table read back from a source array as text, JSON, glyph definitions, an SVG picture or
// segment patterns. Each public writer takes the same ReadTable: the array, its wiring, the
// decoded entries and perhaps a guess at what the table holds. An entry without segments has a
// code with a bit that no segment owns, which is different from an entry with empty segments, a
// blank digit; the writers keep the two apart or refuse the first where the format allows. For
// two-dimensional arrays the entries must come frame by frame, since digit 0 is what opens a new
// frame.
std::string Hex(std::uint32_t code) { return dravik::FormatHex(static_cast<std::int32_t>(code)); }

// Prefers the bit string, also shown as the option to pass back in; a wiring that BitsOf can't
// express that way is described by its weights.
std::string WiringText(const Wiring &wiring)
{
    const std::optional<std::string> bits = BitsOf(wiring);
    const std::string polarity = wiring.activeLow ? "active low" : "active high";
    if (bits)
        return "bits " + *bits + " (--bits '" + *bits + "'), " + polarity;
    return "weights " + wiring.kind->NameRange() + ": " + WeightsText(wiring.weights) + ", " + polarity;
}

std::string Padded(std::string text, std::size_t width)
{
    const std::size_t shown = text.size(); // labels and codes: ASCII
    // Text as wide as the column or wider still gets one space, so columns never run together.
    // Comparing before subtracting keeps the unsigned difference from wrapping round.
    return text + std::string(width > shown ? width - shown : 1, ' ');
}

// The short identifiers for JSON; TableKindText gives the wording for people. The return after the
// switch covers values that match no case.
std::string TableId(TableKind table)
{
    switch (table) {
    case TableKind::Digits:
        return "0-9";
    case TableKind::HexDigits:
        return "0-F";
    case TableKind::Font:
        return "font";
    case TableKind::Frames:
        return "frames";
    }
    return "frames";
}

std::string JsonStrings(const std::vector<std::string> &items)
{
    std::string text = "[";
    for (std::size_t i = 0; i < items.size(); ++i)
        text += (i ? ", " : "") + JsonString(items[i]);
    return text + "]";
}

// Keeps an absent value apart from an empty one: no segments at all gives null, a blank digit
// gives "".
std::string OrNull(const std::optional<std::string> &text) { return text ? JsonString(*text) : "null"; }

} // namespace

std::string TableKindText(const TableGuess &guess)
{
    switch (guess.table) {
    case TableKind::Digits:
        return "the digits 0-9";
    case TableKind::HexDigits:
        return "the hex digits 0-F";
    case TableKind::Font:
        // A code that stands for no character is labelled with its code point's name instead.
        return "a font from " + std::to_string(guess.first) + " (" +
               CharacterLabel(EntryCharacter(TableKind::Font, guess.first, 0).value_or(CodePointName(guess.first))) +
               ")";
    case TableKind::Frames:
        return "frames of an animation";
    }
    return {};
}

namespace {

// What the table is, how it is wired, what was found and where it differs.
void WriteReadHead(TextOut &out, const ReadTable &table)
{
    const ReadArray &array = table.array;
    out << (array.name.empty() ? std::string("the array") : array.name) << " (line " << array.line
        << "): " << table.entries.size() << (table.entries.size() == 1 ? " entry" : " entries");
    // For a two-dimensional array the entry count above covers all the frames together, and the
    // rows are the frames.
    if (array.twoDimensional)
        out << " in " << array.rows.size() << (array.rows.size() == 1 ? " frame" : " frames");
    out << '\n' << std::string(table.wiring.kind->words) << ", " << WiringText(table.wiring) << '\n';
    if (const std::optional<TableGuess> &guess = table.guess) {
        out << "found: " << TableKindText(*guess) << "; " << guess->agree << " of " << guess->expected
            << (guess->table == TableKind::Frames ? " digits show a glyph\n" : " entries show their usual glyph\n");
        // Lists just the entries that differ from the usual glyph. Empty segments print as "-" for
        // the entry and as "blank" for the usual form, so the line never has a gap.
        for (const Difference &d : guess->differ)
            out << "entry " << d.index << ": " << (d.segments.empty() ? "-" : d.segments) << "; the usual "
                << CharacterLabel(d.character) << " is " << (d.usual.empty() ? "blank" : d.usual) << '\n';
    }
    out << '\n';
}

// A frames table as segcode frames draws frames: each frame's codes, its digits side by side.
void WriteReadFrames(TextOut &out, const ReadTable &table)
{
    std::vector<Frame> frames;
    for (const ReadEntry &entry : table.entries) {
        // The first entry must have digit 0, because back() below needs a frame to exist.
        if (entry.digit == 0)
            frames.push_back({"", {}});
        // Takes the first of the characters that the pattern may show, or "?" for none. They also
        // add up to the frame's caption: digits showing 1 and 2 give "12".
        const std::string shows = entry.characters.empty() ? "?" : entry.characters.front();
        // Segments that couldn't be decoded are drawn blank, while the code keeps its value.
        frames.back().rows.push_back({shows, entry.segments.value_or(""), static_cast<std::int32_t>(entry.code)});
        frames.back().source += shows;
    }
    WriteFramesText(out, frames, *table.wiring.kind, kDefaultFrameMs);
}

// A list: a line an entry, then the entries drawn sixteen a row.
void WriteReadList(TextOut &out, const ReadTable &table)
{
    // The gaps in this heading match the widths 7, 6, 12 and 12 passed to Padded below; change
    // them together.
    out << "index  char  code        segments    shows\n";
    for (const ReadEntry &entry : table.entries) {
        std::string shows;
        for (const std::string &character : entry.characters)
            shows += (shows.empty() ? "" : " ") + CharacterLabel(character);
        // Three cases: a code with a bit of no segment, a blank digit shown as "-", and the lit
        // segments.
        const std::string segments =
            entry.segments ? (entry.segments->empty() ? "-" : *entry.segments) : "(no segment's bits)";
        out << Padded(std::to_string(entry.index), 7)
            << Padded(entry.standsFor ? CharacterLabel(*entry.standsFor) : "", 6) << Padded(Hex(entry.code), 12)
            << Padded(segments, 12) << shows << '\n';
    }
    out << '\n';
    for (std::size_t start = 0; start < table.entries.size(); start += 16) {
        std::vector<std::string> drawings;
        // The bound stops the last row at the end of the table: 20 entries are drawn as 0 to 15
        // and then 16 to 19.
        for (std::size_t i = start; i < std::min(start + 16, table.entries.size()); ++i)
            drawings.push_back(DrawDigit(table.entries[i].segments.value_or(""), *table.wiring.kind));
        WriteSideBySide(out, drawings);
    }
}

} // namespace

void WriteReadText(TextOut &out, const ReadTable &table)
{
    WriteReadHead(out, table);
    // The array's shape decides the layout, not the guess, so a table is written even when nothing
    // was guessed.
    if (table.array.twoDimensional)
        WriteReadFrames(out, table);
    else
        WriteReadList(out, table);
}

void WriteReadJson(TextOut &out, const ReadTable &table)
{
    const ReadArray &array = table.array;
    const Wiring &wiring = table.wiring;
    const std::optional<TableGuess> &guess = table.guess;
    out << "{\"name\": " << (array.name.empty() ? "null" : JsonString(array.name)) << ", \"line\": " << array.line
        << ", \"two_dimensional\": " << (array.twoDimensional ? "true" : "false")
        << ", \"digit_segments\": " << std::string(wiring.kind->name) << ", \"bits\": " << OrNull(BitsOf(wiring))
        << ", \"weights\": [";
    for (std::size_t i = 0; i < wiring.weights.size(); ++i)
        out << (i ? ", " : "") << wiring.weights[i];
    out << "], \"active_low\": " << (wiring.activeLow ? "true" : "false");
    // Without a guess these fields are left out altogether, as is "differ" below, so a reader must
    // test for them. "first" is a number for a font and null for the other tables.
    if (guess) {
        out << ", \"width\": " << guess->width << ", \"table\": \"" << TableId(guess->table) << "\", \"first\": "
            << (guess->table == TableKind::Font ? std::to_string(guess->first) : std::string("null"))
            << ", \"expected\": " << guess->expected << ", \"agree\": " << guess->agree;
    }
    out << ",\n \"entries\": [";
    for (std::size_t i = 0; i < table.entries.size(); ++i) {
        const ReadEntry &e = table.entries[i];
        out << (i ? ",\n  " : "\n  ") << "{\"index\": " << e.index;
        // An entry's place in its frame is given just for two-dimensional arrays; "index" is
        // present in both cases.
        if (array.twoDimensional)
            out << ", \"frame\": " << e.frame << ", \"digit\": " << e.digit;
        out << ", \"code\": " << e.code << ", \"hex\": \"" << Hex(e.code) << "\", \"segments\": " << OrNull(e.segments)
            << ", \"characters\": " << JsonStrings(e.characters) << ", \"stands_for\": " << OrNull(e.standsFor) << "}";
    }
    out << "]";
    if (guess) {
        out << ",\n \"differ\": [";
        for (std::size_t i = 0; i < guess->differ.size(); ++i) {
            const Difference &d = guess->differ[i];
            out << (i ? ",\n  " : "\n  ") << "{\"index\": " << d.index << ", \"character\": " << JsonString(d.character)
                << ", \"segments\": " << JsonString(d.segments) << ", \"usual\": " << JsonString(d.usual) << "}";
        }
        out << "]";
    }
    out << "}\n";
}

void WriteReadGlyphs(TextOut &out, const ReadTable &table)
{
    // At least one entry must stand for a character, or there would be nothing to put before the
    // equals sign. The check comes before any output, and the use of the guess in the heading
    // relies on it: entries stand for characters as a result of a guess.
    const bool any = std::any_of(table.entries.begin(), table.entries.end(),
                                 [](const ReadEntry &e) { return e.standsFor.has_value(); });
    if (!any)
        throw InputError("--format glyphs writes each entry's form under its character: give --guess, and a table "
                         "found to be digits or a font");
    out << "# " << (table.array.name.empty() ? std::string("the array") : table.array.name) << ", read as "
        << TableKindText(*table.guess) << ", " << WiringText(table.wiring) << '\n';
    for (const ReadEntry &entry : table.entries) {
        if (!entry.standsFor || *entry.standsFor == ".")
            continue; // "." is the point itself, never a glyph
        // An entry that can't be decoded becomes a comment line, so the others can still be
        // written and the gap stays visible.
        if (!entry.segments) {
            out << "# entry " << entry.index << " (" << CharacterLabel(*entry.standsFor) << ") sets " << Hex(entry.code)
                << ", a bit no segment has\n";
            continue;
        }
        // One definition a line: a 7 lit by a, b and c is written as 7=abc.
        out << *entry.standsFor << '=' << *entry.segments << '\n';
    }
}

void WriteReadSvg(TextOut &out, const ReadTable &table)
{
    const DigitKind &kind = *table.wiring.kind;
    const std::string name = table.array.name.empty() ? std::string("the array") : table.array.name;
    if (table.array.twoDimensional) {
        std::vector<Picture> frames;
        for (const ReadEntry &entry : table.entries) {
            // Digit 0 opens a new picture, as in WriteReadFrames, so the first entry must have it.
            if (entry.digit == 0)
                frames.push_back({Picture::Kind::Display, "", {}, &kind});
            frames.back().digits.push_back({entry.segments.value_or(""), ""});
        }
        // The animation takes one duration per frame; here each gets the default.
        WriteAnimationSvg(out, frames, std::vector<int>(frames.size(), kDefaultFrameMs),
                          "The " + std::to_string(frames.size()) + " frames of " + name + ", read back");
        return;
    }
    Picture picture{Picture::Kind::Grid,
                    "The " + std::to_string(table.entries.size()) + " entries of " + name + ", read back",
                    {},
                    &kind};
    for (const ReadEntry &entry : table.entries) {
        // The label is the entry's index, followed by its character when one is known: entry 17
        // standing for A reads "17 A".
        PictureDigit digit{entry.segments.value_or(""), std::to_string(entry.index)};
        if (entry.standsFor)
            digit.label += " " + *entry.standsFor;
        // Marks a digit whose code couldn't be decoded, since its empty segments alone would look
        // like a blank one.
        digit.missing = !entry.segments;
        picture.digits.push_back(std::move(digit));
    }
    WriteSvg(out, picture);
}

void WriteReadPatterns(TextOut &out, const ReadTable &table)
{
    for (const ReadEntry &entry : table.entries) {
        // Thrown when the entry is reached, so the patterns before it have already been sent to
        // the output.
        if (!entry.segments)
            throw InputError("entry " + std::to_string(entry.index) + " sets " + Hex(entry.code) +
                             ", a bit no segment has under this wiring: it has no pattern");
        // Digits of one frame are joined by commas and each frame or list entry starts a new line,
        // with no break before the first. Two frames of two digits give two lines such as abc,bc.
        const bool sameFrame = table.array.twoDimensional && entry.digit > 0;
        out << (sameFrame ? "," : entry.index > 0 ? "\n" : "") << *entry.segments;
    }
    // Ends the last line; an empty table writes nothing at all.
    if (!table.entries.empty())
        out << '\n';
}

} // namespace segcode
