// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "segcode/writers/output_text.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

#include "core/notation.h"
#include "segcode/library/utf8.h"

namespace segcode {

namespace {

// Writes the plain-text listings: single codes, patterns, rows, fonts, glyphs, wirings, modules
// and frames, and draws digits as text art. The tables measure their widest cells first, then
// print a header and rows through Padded, so a header's spacing has to match the widths its rows
// use. RowText gives the character rows and the font rows the same columns. DrawDigit picks the
// art for the digit's kind and ends each line with a newline, which WriteSideBySide relies on to
// set a frame's digits next to each other.
std::string Quoted(const std::vector<std::string> &characters)
{
    std::string list;
    for (const std::string &c : characters)
        list += (list.empty() ? "'" : " '") + c + "'";
    return list;
}

// Pads to a width in characters, not bytes, so non-ASCII glyphs keep the columns straight.
std::string Padded(const std::string &text, std::size_t width)
{
    std::size_t characters = 0;
    // Counts the bytes that do not continue a UTF-8 character (those are 10xxxxxx): "é" is C3 A9,
    // so it counts as one.
    for (const char c : text)
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    // Text that is already wider is kept whole, not cut. The comparison comes first because the
    // unsigned subtraction would wrap round to a huge count.
    return text + std::string(characters < width ? width - characters : 0, ' ');
}

// The segments column: eight wide, wider for the longer names of 14 and 16 segments.
template <typename Item, typename Segments>
std::size_t SegmentsWidth(const std::vector<Item> &items, Segments segments)
{
    // Eight is the length of the heading "segments", so the column is never narrower than its own
    // title.
    std::size_t width = 8;
    for (const Item &item : items)
        width = std::max(width, segments(item).size());
    return width;
}

// A row's columns; `label` names its character.
std::string RowText(const std::string &label, const Row &r, std::size_t labelWidth, std::size_t segmentsWidth)
{
    // Eleven characters fit the longest 32-bit decimal, -2147483648. The headers of WriteRowsText
    // and WriteFontText space DEC, HEX and BIN for these widths, so change them together.
    return Padded(label, labelWidth) + "  " + Padded(r.segments, segmentsWidth) + "  " +
           Padded(dravik::FormatDec(r.code), 11) + "  " + Padded(dravik::FormatHex(r.code), 10) + "  " +
           dravik::FormatBinAllBits(r.code);
}

// Where each segment of a fourteen- or sixteen-segment digit is drawn in text art: its row,
// its first and last column and its mark.
struct ArtStroke {
    std::string_view segment;
    // Rows run from 0 to 5 and columns from 0 to 9, both ends included: the size of the grid in
    // DrawAlphanumeric, which does not check them.
    int row, first, last;
    char mark;
};
// Holds the names of both kinds, and a kind draws just the strokes whose names it has. A segment
// two rows tall takes two entries. Order counts where strokes share a cell: the later one
// overwrites the earlier.
constexpr ArtStroke kAlphanumericArt[] = {
    {"a", 0, 1, 7, '_'},
    {"a1", 0, 1, 3, '_'},
    {"a2", 0, 5, 7, '_'},
    {"f", 1, 0, 0, '|'},
    {"f", 2, 0, 0, '|'},
    {"h", 1, 1, 1, '\\'},
    {"h", 2, 2, 2, '\\'},
    {"i", 1, 4, 4, '|'},
    {"i", 2, 4, 4, '|'},
    {"j", 1, 7, 7, '/'},
    {"j", 2, 6, 6, '/'},
    {"b", 1, 8, 8, '|'},
    {"b", 2, 8, 8, '|'},
    {"g1", 3, 1, 3, '-'},
    {"g2", 3, 5, 7, '-'},
    {"e", 4, 0, 0, '|'},
    {"e", 5, 0, 0, '|'},
    {"k", 4, 2, 2, '/'},
    {"k", 5, 1, 1, '/'},
    // The bottom bar under the centre bar: drawn first, so that a lit l shows over it.
    {"d", 5, 2, 6, '_'},
    {"d1", 5, 2, 3, '_'},
    {"d2", 5, 5, 6, '_'},
    {"l", 4, 4, 4, '|'},
    {"l", 5, 4, 4, '|'},
    {"m", 4, 6, 6, '\\'},
    {"m", 5, 7, 7, '\\'},
    {"c", 4, 8, 8, '|'},
    {"c", 5, 8, 8, '|'},
    {"dp", 5, 9, 9, '.'},
};

std::string DrawAlphanumeric(const std::string &segments, const DigitKind &kind)
{
    // Segments that the kind cannot parse are drawn as a dark digit, not reported.
    const SegmentSet lit = kind.Parse(segments).value_or(0);
    std::vector<std::string> lines(6, std::string(10, ' '));
    for (const ArtStroke &stroke : kAlphanumericArt) {
        for (std::size_t s = 0; s < kind.Count(); ++s) {
            // Bit s of the set stands for the kind's segment s, so a stroke is matched by name to
            // find its bit.
            if (kind.segments[s].name != stroke.segment || !(lit & (SegmentSet{1} << s)))
                continue;
            for (int column = stroke.first; column <= stroke.last; ++column)
                lines[static_cast<std::size_t>(stroke.row)][static_cast<std::size_t>(column)] = stroke.mark;
        }
    }
    std::string drawing;
    for (std::string &line : lines) {
        // On a line of spaces find_last_not_of returns npos, and npos + 1 is 0, so the whole line
        // is erased. Its newline is still added, which keeps every drawing six lines high.
        line.erase(line.find_last_not_of(' ') + 1);
        drawing += line + '\n';
    }
    return drawing;
}
} // namespace

void WriteCodeText(TextOut &out, std::int32_t code)
{
    out << "DEC " << dravik::FormatDec(code) << "\nHEX " << dravik::FormatHex(code) << "\nBIN "
        << dravik::FormatBinAllBits(code) << '\n';
}

void WritePatternsText(TextOut &out, const std::vector<std::string> &patterns, const GlyphSet &glyphs)
{
    bool first = true;
    for (const std::string &segments : patterns) {
        const std::vector<std::string> shown = CharactersShown(segments, glyphs);
        // A pattern with nothing lit gets words in place of an empty heading. The blank line goes
        // before each pattern but the first, so none trails at the end.
        out << (first ? "" : "\n") << (segments.empty() ? "(none lit)" : segments)
            << (shown.empty() ? "" : "  " + Quoted(shown)) << '\n'
            << DrawDigit(segments, glyphs.Kind());
        first = false;
    }
}

void WriteRowsText(TextOut &out, const std::vector<Row> &rows, bool positions)
{
    // A module's buffer names its other positions ("colon"): a column wider by one.
    const std::size_t width = SegmentsWidth(rows, [](const Row &r) { return r.segments; });
    // With positions, the character column is five wide instead of four, and the header has one
    // more space after "char" to match RowText's label width below.
    out << (positions ? "pos  char   " : "char  ") << Padded("segments", width) << "  DEC          HEX         BIN\n";
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const Row &r = rows[k];
        // A row that has an indicator shows that name in place of its character's label.
        out << (positions ? Padded(std::to_string(k), 3) + "  " : "")
            << RowText(r.indicator.empty() ? CharacterLabel(r.character) : r.indicator, r, positions ? 5 : 4, width)
            << '\n';
    }
}

void WriteFontText(TextOut &out, const std::vector<FontEntry> &entries)
{
    const std::size_t width = SegmentsWidth(entries, [](const FontEntry &e) { return e.row.segments; });
    out << "code     char    " << Padded("segments", width) << "  DEC          HEX         BIN\n";
    for (const FontEntry &e : entries) {
        // Seven digits hold the highest Unicode code point, 1114111. The label is padded to six
        // here, so the width of four passed to RowText adds nothing; six and the two spaces
        // between columns match "char" and its four spaces in the header.
        out << Padded(std::to_string(e.codePoint), 7) << "  " << RowText(Padded(e.label, 6), e.row, 4, width)
            << (e.missing ? "  missing" : "") << '\n';
    }
}

void WriteGlyphsText(TextOut &out, const GlyphSet &glyphs, const Wiring &wiring)
{
    bool first = true;
    // The width is never below eight, so "(none)" for a dark glyph fits without being measured.
    const std::size_t width = SegmentsWidth(glyphs.All(), [](const Glyph &g) { return g.segments; });
    for (const Glyph &glyph : glyphs.All()) {
        const std::int32_t code = CodeOf(glyph.segments, wiring);
        out << (first ? "" : "\n") << Padded(CharacterLabel(glyph.character), 4) << "  "
            << Padded(glyph.segments.empty() ? "(none)" : glyph.segments, width) << "  " << dravik::FormatHex(code)
            << (glyph.approximation ? "  approximation" : "") << '\n'
            << DrawDigit(glyph.segments, glyphs.Kind());
        first = false;
    }
}

void WriteWiringsText(TextOut &out, const DigitKind *only)
{
    // One kind keeps its own headers (bits 7..0, weights a..h); every kind has them in words.
    std::vector<std::pair<const NamedWiring *, std::string>> rows;
    std::string bitsHeader = "bits, highest first";
    std::string weightsHeader = "weights, in the names' order";
    if (only) {
        bitsHeader = "bits " + std::to_string(only->Count() - 1) + "..0";
        weightsHeader = "weights " + only->NameRange();
    }
    std::size_t bitsWidth = bitsHeader.size();
    std::size_t weightsWidth = std::max<std::size_t>(weightsHeader.size(), 20);
    for (const NamedWiring &named : NamedWirings()) {
        // A null `only` lists every kind; otherwise the other kinds are skipped before they can
        // widen a column.
        if (only && named.kind != only->name)
            continue;
        const std::string weights = WeightsText(WiringFromBits(named.bits, DigitKindNamed(named.kind)).weights);
        bitsWidth = std::max(bitsWidth, named.bits.size());
        weightsWidth = std::max(weightsWidth, weights.size());
        rows.emplace_back(&named, weights);
    }
    out << "name     segments  " << Padded(bitsHeader, bitsWidth) << "  " << Padded(weightsHeader, weightsWidth)
        << "  note\n";
    for (const auto &[named, weights] : rows)
        out << Padded(std::string(named->name), 7) << "  " << Padded(std::string(named->kind), 8) << "  "
            << Padded(std::string(named->bits), bitsWidth) << "  " << Padded(weights, weightsWidth) << "  "
            << named->note << '\n';
}

namespace {

std::string ModuleColon(const Module &module)
{
    switch (module.colon.kind) {
    case ColonPlace::Kind::DigitPoint:
        return "point of digit " + std::to_string(module.colon.index);
    case ColonPlace::Kind::Position: {
        char mask[8];
        std::snprintf(mask, sizeof mask, "0x%02X", static_cast<unsigned>(module.colon.mask));
        return "position " + std::to_string(module.colon.index) + " " + mask;
    }
    case ColonPlace::Kind::None:
        break;
    }
    // Reached for a module without a colon. The switch has no default, so a compiler can warn when
    // a new kind of place is added and not handled.
    return "none";
}

} // namespace

void WriteModulesText(TextOut &out, const DigitKind *only)
{
    // A board that maps its segments has no digit rows to list: its map is in its board file.
    constexpr std::size_t digitsWidth = 18;
    const auto digitsAt = [](const Module &module) {
        std::string digits = module.segmentBits.empty() ? "" : "mapped";
        for (const std::size_t p : module.digitPosition)
            digits += (digits.empty() ? "" : ",") + std::to_string(p);
        // Twelve positions from 0 to 11 take 25 characters as a list, over the 18 allowed, so they
        // become "0-11"; 0 to 7 take 15 and stay a list. For positions without repeats, being
        // sorted and spanning exactly their count means no gaps. Other long lists are printed in
        // full and push the columns after them to the right.
        const std::vector<std::size_t> &at = module.digitPosition;
        if (digits.size() > digitsWidth && !at.empty() && at.back() - at.front() + 1 == at.size() &&
            std::is_sorted(at.begin(), at.end()))
            digits = std::to_string(at.front()) + "-" + std::to_string(at.back()); // a long run, as a range
        return digits;
    };
    std::size_t nameWidth = 9;
    // Measures just the modules that the loop below will print, so this filter and that one must
    // stay the same.
    for (const Module &module : Modules())
        if (!only || module.kind == only->name)
            nameWidth = std::max(nameWidth, module.name.size());
    out << Padded("name", nameWidth) << "  segments  chip     positions  " << Padded("digits at", digitsWidth)
        << "  colon\n";
    for (const Module &module : Modules()) {
        if (only && module.kind != only->name)
            continue;
        out << Padded(std::string(module.name), nameWidth) << "  " << Padded(std::string(module.kind), 8) << "  "
            << Padded(std::string(module.chip), 7) << "  " << Padded(std::to_string(module.positions), 9) << "  "
            << Padded(digitsAt(module), digitsWidth) << "  " << Padded(ModuleColon(module), 18) << "  " << module.note
            << '\n';
        // Indented by the name column and its two spaces, so that the source starts under the
        // segments column.
        if (!module.source.empty())
            out << std::string(nameWidth + 2, ' ') << "source: " << module.source << '\n';
    }
}

std::string DrawDigit(const std::string &segments, const DigitKind &kind)
{
    if (!kind.IsSeven())
        return DrawAlphanumeric(segments, kind);
    // Looking for a single letter is enough here because each of these segments has a one-letter
    // name. Names such as "a1" would match wrongly, which is why the other kinds go through Parse.
    const auto lit = [&segments](char c) { return segments.find(c) != std::string::npos; };
    // Each line starts from a std::string so that + joins characters instead of adding their
    // numeric values. With "bc" the three lines are empty, "  |" and "  |" once trimmed; 'h' is
    // the point, after the bottom right bar.
    std::string lines[3] = {
        std::string(" ") + (lit('a') ? '_' : ' '),
        std::string() + (lit('f') ? '|' : ' ') + (lit('g') ? '_' : ' ') + (lit('b') ? '|' : ' '),
        std::string() + (lit('e') ? '|' : ' ') + (lit('d') ? '_' : ' ') + (lit('c') ? '|' : ' ') +
            (lit('h') ? '.' : ' '),
    };
    std::string drawing;
    for (std::string &line : lines) {
        // As in DrawAlphanumeric, a blank line is emptied but keeps its newline, so a digit is
        // three lines high even when dark.
        line.erase(line.find_last_not_of(' ') + 1);
        drawing += line + '\n';
    }
    return drawing;
}

// Drawings side by side, each's lines padded to the widest line of all.
void WriteSideBySide(TextOut &out, const std::vector<std::string> &drawings)
{
    std::vector<std::vector<std::string>> split;
    std::size_t height = 0, width = 0;
    for (const std::string &drawing : drawings) {
        std::vector<std::string> lines;
        for (std::size_t start = 0; start < drawing.size();) {
            // The last line may lack a newline, so the end is capped at the drawing's size. A
            // final newline closes its line without starting another: "a\nb\n" is two lines, and
            // an empty line in the middle is kept.
            const std::size_t end = std::min(drawing.find('\n', start), drawing.size());
            lines.push_back(drawing.substr(start, end - start));
            width = std::max(width, end - start);
            start = end + 1;
        }
        height = std::max(height, lines.size());
        split.push_back(std::move(lines));
    }
    for (std::size_t l = 0; l < height; ++l) {
        std::string line;
        // One more than the widest line leaves a gap between neighbours. A drawing with fewer
        // lines is filled out with blanks, so the ones to its right stay in their columns.
        for (const std::vector<std::string> &lines : split)
            line += Padded(l < lines.size() ? lines[l] : "", width + 1);
        line.erase(line.find_last_not_of(' ') + 1);
        out << line << '\n';
    }
}

void WriteFramesText(TextOut &out, const std::vector<Frame> &frames, const DigitKind &kind, int frameMs)
{
    const std::vector<int> times = FrameTimes(frames, frameMs);
    const bool differ = TimesDiffer(times);
    out << frames.size() << (frames.size() == 1 ? " frame" : " frames");
    // The sum starts from 0LL so that it is added up as long long; an int could overflow on many
    // long frames.
    if (differ)
        out << ", " << std::accumulate(times.begin(), times.end(), 0LL) << " ms in all\n";
    else
        out << " of " << times.front() << " ms\n";
    for (std::size_t f = 0; f < frames.size(); ++f) {
        out << "\nframe " << (f + 1) << "  " << CharacterLabel(frames[f].source) << "  ";
        if (differ)
            out << times[f] << " ms  ";
        std::vector<std::string> drawings;
        for (std::size_t p = 0; p < frames[f].rows.size(); ++p) {
            const Row &row = frames[f].rows[p];
            // The hex code is printed for every position, but a drawing is kept for digits alone,
            // so a frame can have more codes than drawings and the two do not pair up by place.
            out << (p ? " " : "") << dravik::FormatHex(row.code);
            if (row.indicator.empty()) // a board's position that holds no digit is not drawn
                drawings.push_back(DrawDigit(row.segments, kind));
        }
        out << '\n';
        WriteSideBySide(out, drawings);
    }
}

} // namespace segcode
