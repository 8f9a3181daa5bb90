// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "segcode/library/picture.h"

#include <algorithm>

namespace segcode {

namespace {

// Turns rows of lit segments into pictures: a display or a board as a line of digits, or a table,
// a font or the glyph set as a grid. DigitOf carries a row's segments and character over, and the
// callers then add what a row alone does not tell, such as colons, marks and missing glyphs.
// BoardPicture builds on ModulePicture and then lights everything the board has a place for.
bool HasColon(const Row &row) { return row.character.find(':') != std::string::npos; }

PictureDigit DigitOf(const Row &row) { return {row.segments, row.character}; }

// Marks the digit as wired to a colon even when lit is false, so a dark colon still has its place
// and the point is not drawn as a point.
void WireColon(PictureDigit &digit, bool lit)
{
    digit.colonAfter = digit.pointIsColon = true;
    digit.colonLit = lit;
}

std::string InQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

} // namespace

Picture DisplayPicture(std::string_view text, DisplayLayout layout, const GlyphSet &glyphs, const Wiring &wiring)
{
    // The rows are dropped, as this call is made for what it throws. It has to come before order
    // and reverse are reset, since the second call no longer sees them.
    DisplayRows(text, layout, glyphs, wiring); // refuses what the listing would refuse
    // As seen from the front: the wiring order of the digits does not move them.
    layout.order.clear();
    layout.reverse = false;
    const std::vector<Row> rows = DisplayRows(text, layout, glyphs, wiring);
    Picture picture{Picture::Kind::Display, "The display lit for " + InQuotes(text), {}, wiring.kind};
    for (const Row &row : rows)
        picture.digits.push_back(DigitOf(row));
    if (layout.colons.empty()) // a long text's rows are not worked out a third time for nothing
        return picture;
    // --colon counts the text's own digits; blanks pad them on one side.
    DisplayLayout bare = layout;
    // With no fixed width and left alignment the row count is that of the text itself, without
    // padding.
    bare.digits = 0;
    bare.alignLeft = true;
    const std::size_t own = text.empty() ? 0 : DisplayRows(text, bare, glyphs, wiring).size();
    // Right-aligned, the padding stands on the left: 3 digits of text on 8 rows give offset 5, so
    // colon index 1 belongs to picture digit 6. Index 3 would be row 8, past the end, and is
    // skipped.
    const std::size_t offset = layout.alignLeft ? 0 : rows.size() - own;
    for (const std::size_t digit : layout.colons)
        if (offset + digit < rows.size())
            WireColon(picture.digits[offset + digit], HasColon(rows[offset + digit]));
    return picture;
}

// lit holds indices into module.marks, not names. Each mark gets an entry in the board's order,
// dark ones included.
std::vector<std::pair<std::string, bool>> PictureMarks(const Module &module, const std::vector<std::size_t> &lit)
{
    std::vector<std::pair<std::string, bool>> marks;
    for (std::size_t m = 0; m < module.marks.size(); ++m)
        marks.emplace_back(module.marks[m].first, std::find(lit.begin(), lit.end(), m) != lit.end());
    return marks;
}

Picture ModulePicture(std::string_view text, bool alignLeft, const Module &module, const GlyphSet &glyphs,
                      const Wiring &wiring)
{
    const BoardDigits board = ModuleDigits(text, alignLeft, module, glyphs, wiring);
    Picture picture{Picture::Kind::Display,
                    "The " + std::string(module.name) + " board lit for " + InQuotes(text),
                    {},
                    wiring.kind};
    // As the board shows it: a segment it has no place for (an LCD digit without a point) stays dark.
    const auto places = SegmentPlaces(module, wiring);
    for (std::size_t d = 0; d < board.digits.size(); ++d) {
        PictureDigit digit = DigitOf(board.digits[d]);
        // Segment names that do not parse count as nothing lit.
        SegmentSet lit = wiring.kind->Parse(digit.segments).value_or(0);
        // Clears the bit of each segment without a place: a missing segment 7 takes bit 7 out of
        // the set. The label still holds the character asked for.
        for (std::size_t s = 0; s < places[d].size(); ++s)
            if (!places[d][s])
                lit &= ~(SegmentSet{1} << s);
        digit.segments = wiring.kind->Names(lit);
        picture.digits.push_back(digit);
    }
    picture.marks = PictureMarks(module, board.marksLit);
    switch (module.colon.kind) {
    case ColonPlace::Kind::DigitPoint: {
        PictureDigit &digit = picture.digits[module.colon.index];
        // A ':' in the digit's label decides whether the colon is lit, not its point segment.
        WireColon(digit, digit.label.find(':') != std::string::npos);
        break;
    }
    case ColonPlace::Kind::Position: {
        // The last digit of the left half: index 1 of four digits, index 2 of six. pointIsColon
        // stays false here, because the colon has its own buffer position and the digit's point
        // remains a point.
        PictureDigit &digit = picture.digits[picture.digits.size() / 2 - 1];
        digit.colonAfter = true;
        digit.colonLit = board.colonLit;
        break;
    }
    case ColonPlace::Kind::None:
        break;
    }
    return picture;
}

Picture BoardPicture(const Module &module, const Wiring &wiring)
{
    // An empty text is enough: the digit count, the colon's place and the marks' names are kept,
    // while title, segments, labels and lit states are overwritten below.
    Picture picture = ModulePicture("", false, module, GlyphSet(false, *wiring.kind), wiring);
    picture.title = module.name + ", " + module.chip + ": " + module.note;
    const auto places = SegmentPlaces(module, wiring);
    for (std::size_t d = 0; d < picture.digits.size(); ++d) {
        SegmentSet lit = 0;
        for (std::size_t s = 0; s < places[d].size(); ++s)
            if (places[d][s])
                lit |= SegmentSet{1} << s;
        PictureDigit &digit = picture.digits[d];
        digit.segments = wiring.kind->Names(lit);
        digit.label = "";
        // ModulePicture has already set colonAfter where the board has a colon, so no other digit
        // gains one.
        if (digit.colonAfter)
            digit.colonLit = true;
    }
    for (auto &[name, lit] : picture.marks)
        lit = true;
    return picture;
}

// The picture keeps only the address of kind, so kind must outlive it.
Picture RowsPicture(const std::vector<Row> &rows, std::string title, const DigitKind &kind)
{
    Picture picture{Picture::Kind::Grid, std::move(title), {}, &kind};
    for (const Row &row : rows)
        picture.digits.push_back(DigitOf(row));
    return picture;
}

// The range only words the title; the digits come from the entries, one each and in their order.
Picture FontPicture(const std::vector<FontEntry> &entries, CodeRange range, const DigitKind &kind)
{
    Picture picture{Picture::Kind::Grid,
                    "The font of codes " + std::to_string(range.first) + " to " + std::to_string(range.last),
                    {},
                    &kind};
    for (const FontEntry &entry : entries) {
        // The character itself (the picture names invisible ones); a code that is no character
        // by its listing label.
        PictureDigit digit{entry.row.segments, entry.row.character.empty() ? entry.label : entry.row.character};
        digit.missing = entry.missing;
        picture.digits.push_back(std::move(digit));
    }
    return picture;
}

Picture GlyphsPicture(const GlyphSet &glyphs)
{
    Picture picture{Picture::Kind::Grid, "Every glyph", {}, &glyphs.Kind()};
    for (const Glyph &glyph : glyphs.All()) {
        PictureDigit digit{glyph.segments, glyph.character};
        digit.approximation = glyph.approximation;
        picture.digits.push_back(std::move(digit));
    }
    return picture;
}

} // namespace segcode
