// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "segcode/library/codes.h"

#include <algorithm>
#include <bit>

#include "core/errors.h"
#include "core/notation.h"
#include "core/weight_entry.h"
#include "segcode/library/input_error.h"
#include "segcode/library/utf8.h"

namespace segcode {

namespace {

// Encodes text, segment patterns and character ranges into rows of character, segment names and
// integer code for a given wiring, then arranges those rows for a display or a board. Text passes
// through Digits, which looks up glyphs and attaches points. DisplayRows then lights colons, pads
// and reorders, while ModuleDigits pads to the board's digit count and BoardBuffer places the
// result in the board's positions. Bad input ends in an InputError worded for the user, and no
// state is kept between calls.
constexpr char32_t kLastCodePoint = 0x10FFFF;
// Counts codes, not the distance between the ends: 0-65535 holds exactly this many and is accepted
// by ParseRange, 0-65536 is refused.
constexpr std::size_t kLargestFont = 65536;

// A character without a glyph is an error here, whereas FontEntries records it as missing and goes
// on.
Row RowFor(std::string_view character, const GlyphSet &glyphs, const Wiring &wiring)
{
    const auto glyph = glyphs.Find(character);
    if (!glyph)
        throw InputError("no " + std::string(glyphs.Kind().words) + " glyph for " + Quote(character) +
                         " (see segcode glyphs)");
    return {std::string(character), *glyph, CodeOf(*glyph, wiring)};
}

// The code is computed again from the new segment set instead of adding the point's weight,
// because under active low lighting a segment clears its bit. The mark is also appended to the
// character, so "2" becomes "2:" in the listing.
void LightPoint(Row &row, std::string_view mark, const Wiring &wiring)
{
    const DigitKind &kind = *wiring.kind;
    row.character += mark;
    row.segments = kind.Names(kind.Parse(row.segments).value_or(0) | kind.Point());
    row.code = CodeOf(row.segments, wiring);
}

// Splits text into digits: each character, with a following "." lighting its point. With
// `colons` set, each ":" is recorded (the digit count before it) and not a digit itself.
std::vector<Row> Digits(std::string_view text, const GlyphSet &glyphs, const Wiring &wiring,
                        std::vector<std::size_t> *colons = nullptr)
{
    std::vector<Row> rows;
    // Set only after a character's row is pushed, so rows.back() exists whenever it is true. "1.."
    // gives two digits, "1." and a lone ".", and ".5" gives "." and "5".
    bool pointFree = false; // the last digit can still take a "."
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view ch = Utf8CharAt(text, i);
        i += ch.size();
        if (ch == ".") {
            if (pointFree)
                LightPoint(rows.back(), ".", wiring);
            else
                rows.push_back({".", std::string(wiring.kind->PointName()), CodeOf(wiring.kind->Point(), wiring)});
            // Cleared in both cases: a digit has one point, and a lone "." has already used its
            // own.
            pointFree = false;
        } else if (ch == ":" && colons) {
            // "12:34" records 2. The flag is left alone, so a "." right after the colon still
            // lights the point of the digit before it. Without `colons`, ":" is looked up as an
            // ordinary glyph.
            colons->push_back(rows.size());
        } else {
            rows.push_back(RowFor(ch, glyphs, wiring));
            pointFree = true;
        }
    }
    return rows;
}

char32_t ParseRangeEnd(std::string_view text)
{
    // A character code is never negative: no sign here, unlike a weight.
    std::int32_t value = -1;
    // A value that is refused here, or that fails to convert below, stays -1 and so reaches the
    // same error as one out of range.
    if (!text.empty() && text[0] != '-' && text[0] != '+' && text[0] != ' ') {
        try {
            value = dravik::ParseWeight(text);
        } catch (const dravik::EConvertError &) {
        }
    }
    if (value < 0 || static_cast<char32_t>(value) > kLastCodePoint)
        throw InputError("--range takes FIRST-LAST, two character codes from 0 to 0x10FFFF such as 32-126, not " +
                         Quote(text));
    return static_cast<char32_t>(value);
}

} // namespace

// The result is rebuilt from the set of lit segments, so the order in which they were typed does
// not affect it. Unknown names are reported before repeated ones.
std::string PatternSegments(std::string_view pattern, const DigitKind &kind)
{
    const NamesRead read = ReadNames(kind, pattern);
    if (!read.unknown.empty() && kind.IsSeven())
        throw InputError(Quote(read.unknown) + " is not a segment letter (a to h)");
    if (!read.unknown.empty())
        throw InputError(Quote(read.unknown) + " names no segment of a " + std::string(kind.words) + " digit (" +
                         kind.NameList() + ")");
    if (!read.repeated.empty())
        throw InputError("segment " + Quote(read.repeated) + " is given twice");
    return kind.Names(read.lit);
}

std::int32_t ParseCode(std::string_view text)
{
    try {
        // Binary needs at least one character after the prefix; "0b" alone goes to ParseWeight.
        // Conversion errors from either parser become the same InputError.
        if (text.size() > 2 && text[0] == '0' && (text[1] == 'b' || text[1] == 'B'))
            return dravik::ParseNotation(text, dravik::Notation::Bin);
        return dravik::ParseWeight(text);
    } catch (const dravik::EConvertError &) {
        throw InputError(Quote(text) + " is not a valid integer value.");
    }
}

// Tries every set of segments, 256 of them for a digit with eight, so the work doubles with each
// segment. Several patterns can share a code, for example when two segments have the same weight,
// and a code that no pattern makes gives an empty list.
std::vector<std::string> PatternsWithCode(std::int32_t code, const Wiring &wiring)
{
    std::vector<std::string> patterns;
    for (SegmentSet lit = 0; lit < (SegmentSet{1} << wiring.kind->Count()); ++lit)
        if (CodeOf(lit, wiring) == code)
            patterns.push_back(wiring.kind->Names(lit));
    return patterns;
}

std::vector<std::string> CharactersShown(std::string_view segments, const GlyphSet &glyphs)
{
    const DigitKind &kind = glyphs.Kind();
    const SegmentSet lit = kind.Parse(segments).value_or(0);
    const bool point = (lit & kind.Point()) != 0;
    // With the point lit there are two sources: characters whose own glyph includes the point,
    // listed first, and characters of the pattern without it, written with a "." after them. A
    // blank digit with its point lit is written "." and not " .".
    std::vector<std::string> shown = point ? glyphs.CharactersFor(kind.Names(lit)) : std::vector<std::string>{};
    for (std::string &character : glyphs.CharactersFor(kind.Names(lit & ~kind.Point())))
        shown.push_back(!point ? character : character == " " ? "." : character + ".");
    return shown;
}

std::vector<Row> CharacterRows(std::string_view characters, const GlyphSet &glyphs, const Wiring &wiring)
{
    // A C array cannot be empty, and an empty table is no use to anyone.
    if (characters.empty())
        throw InputError("--chars is empty: there is nothing to encode");
    // No colon list is passed, so ":" has to have a glyph of its own here.
    return Digits(characters, glyphs, wiring);
}

// The order of steps matters: colons are lit while rows still match the text, then come padding,
// reversal and the write order. The digits named for colons therefore count from the left of the
// text, before any blanks are added.
std::vector<Row> DisplayRows(std::string_view text, const DisplayLayout &layout, const GlyphSet &glyphs,
                             const Wiring &wiring)
{
    std::vector<std::size_t> colonsAt;
    std::vector<Row> rows = Digits(text, glyphs, wiring, &colonsAt);
    if (!colonsAt.empty() && layout.colons.empty())
        throw InputError("':' needs --colon DIGIT: the digit whose point lights the colon");
    if (colonsAt.size() > layout.colons.size())
        throw InputError(Quote(text) + " has " + std::to_string(colonsAt.size()) + " ':' but --colon names " +
                         std::to_string(layout.colons.size()) + " digit(s) to light for them");
    // The k-th ":" lights the k-th digit named in the layout, wherever it was typed: "12:34" with
    // digit 1 named lights the point of "2".
    for (std::size_t k = 0; k < colonsAt.size(); ++k) {
        const std::size_t digit = layout.colons[k];
        if (digit >= rows.size())
            throw InputError("--colon names digit " + std::to_string(digit) + ", but " + Quote(text) + " has only " +
                             std::to_string(rows.size()) + " digit(s), counted from 0");
        LightPoint(rows[digit], ":", wiring);
    }

    // A digit count of 0 means as many as the text needs, but at least one, so empty text gives
    // one blank digit.
    const std::size_t digits = layout.digits != 0 ? layout.digits : std::max<std::size_t>(rows.size(), 1);
    if (rows.size() > digits)
        throw InputError(Quote(text) + " needs " + std::to_string(rows.size()) + " digits, the display has " +
                         std::to_string(digits));
    // The blank's code comes from CodeOf because a dark digit is not 0 under active low.
    const Row blank{" ", "", CodeOf("", wiring)};
    // Blanks go on the side away from the alignment: "7" on four digits is three blanks and "7",
    // or "7" and three blanks when aligned left. The check above keeps the subtraction from
    // wrapping.
    rows.insert(layout.alignLeft ? rows.end() : rows.begin(), digits - rows.size(), blank);

    if (layout.reverse)
        std::reverse(rows.begin(), rows.end());
    if (layout.order.empty())
        return rows;
    // A sorted copy must read 0, 1, 2 and so on: for three digits, {2, 0, 1} passes, while {0, 0,
    // 2} fails at index 1. This also keeps every position used below within the rows.
    std::vector<std::size_t> sorted = layout.order;
    std::sort(sorted.begin(), sorted.end());
    bool permutation = sorted.size() == digits;
    for (std::size_t k = 0; permutation && k < sorted.size(); ++k)
        permutation = sorted[k] == k;
    if (!permutation)
        throw InputError("--digit-order must name each display position 0 to " + std::to_string(digits - 1) +
                         " once, for the " + std::to_string(digits) + " digits");
    std::vector<Row> ordered;
    // Entry i names the position that is written i-th, counted after any reversal: "1234" with
    // order 3, 2, 1, 0 is written 4, 3, 2, 1.
    for (const std::size_t position : layout.order)
        ordered.push_back(rows[position]);
    return ordered;
}

// Returns exactly as many rows as the board has digits, which BoardBuffer relies on when it
// indexes by digit. A colon with its own position and the marks are only reported here;
// BoardBuffer lights them.
BoardDigits ModuleDigits(std::string_view text, bool alignLeft, const Module &module, const GlyphSet &glyphs,
                         const Wiring &wiring)
{
    // A character whose glyph is marks lights them and takes no digit.
    std::string shown;
    std::vector<std::string> marks;
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view ch = Utf8CharAt(text, i);
        i += ch.size();
        if (const std::vector<std::string> *lit = glyphs.MarksOf(ch))
            marks.insert(marks.end(), lit->begin(), lit->end());
        else
            shown += ch;
    }
    // From here on the view points into `shown`, which must outlive it. Digit counts and error
    // messages leave out the characters that became marks.
    text = shown;
    std::vector<std::size_t> colonsAt;
    std::vector<Row> digits = Digits(text, glyphs, wiring, &colonsAt);
    const bool hasColon = module.colon.kind != ColonPlace::Kind::None;
    if (!colonsAt.empty() && !hasColon)
        throw InputError("the module " + std::string(module.name) + " has no colon for the ':' of " + Quote(text));
    if (colonsAt.size() > 1)
        throw InputError(Quote(text) + " has " + std::to_string(colonsAt.size()) + " ':' but the module " +
                         std::string(module.name) + " has one colon");
    const std::size_t count = module.Digits();
    if (digits.size() > count)
        throw InputError(Quote(text) + " needs " + std::to_string(digits.size()) + " digits, the module " +
                         std::string(module.name) + " has " + std::to_string(count));
    const Row blank{" ", "", CodeOf("", wiring)};
    digits.insert(alignLeft ? digits.end() : digits.begin(), count - digits.size(), blank);
    const bool colonLit = !colonsAt.empty();
    // Done after padding, unlike in DisplayRows, because the index counts the board's digits. With
    // four digits and index 1, "1:30" becomes blank, "1", "3", "0", and the point of "1" lights.
    if (colonLit && module.colon.kind == ColonPlace::Kind::DigitPoint)
        LightPoint(digits[module.colon.index], ":", wiring);
    return {digits, colonLit, MarkIndices(module, marks)};
}

// Returns indices into module.marks, ascending and without repeats, however often a name was
// given. An unknown name throws, and the message lists the marks the board does have.
std::vector<std::size_t> MarkIndices(const Module &module, const std::vector<std::string> &names)
{
    std::vector<std::size_t> indices;
    for (const std::string &name : names) {
        const auto found = std::find_if(module.marks.begin(), module.marks.end(),
                                        [&name](const auto &mark) { return mark.first == name; });
        if (found == module.marks.end()) {
            std::string known;
            for (const auto &[mark, place] : module.marks)
                known += (known.empty() ? "" : ", ") + mark;
            throw InputError(Quote(name) + " names no mark of the board " + module.name +
                             (known.empty() ? " (it has none)" : " (" + known + ")"));
        }
        const auto index = static_cast<std::size_t>(found - module.marks.begin());
        if (std::find(indices.begin(), indices.end(), index) == indices.end())
            indices.push_back(index);
    }
    std::sort(indices.begin(), indices.end());
    return indices;
}

// ModuleDigits does all the checking and padding, BoardBuffer only the placing.
std::vector<Row> ModuleRows(std::string_view text, bool alignLeft, const Module &module, const GlyphSet &glyphs,
                            const Wiring &wiring)
{
    const BoardDigits board = ModuleDigits(text, alignLeft, module, glyphs, wiring);
    return BoardBuffer(module, board.digits, board.colonLit, board.marksLit);
}

namespace {

// A board that maps each segment to a bit: every position's code made of the bits its digits
// light there (or leave dark, for active low), its fixed value and the colon's bits.
std::vector<Row> MappedBuffer(const Module &module, const std::vector<Row> &digits, bool colonLit,
                              const std::vector<std::size_t> &marksLit)
{
    const DigitKind &kind = DigitKindNamed(module.kind);
    // For each position, `used` collects the bits wired to a segment or mark, `lit` those of them
    // that are on, and `fixed` a constant. Keeping them apart lets polarity be applied once at the
    // end, to the wired bits alone.
    std::vector<std::uint32_t> used(module.positions, 0), lit(module.positions, 0), fixed(module.positions, 0);
    std::vector<std::string> label(module.positions, module.otherPositions.empty() ? "unused" : module.otherPositions);
    for (std::size_t d = 0; d < digits.size(); ++d) {
        const SegmentSet on = kind.Parse(digits[d].segments).value_or(0);
        // One digit's segments may be spread over several positions, and one position may hold
        // bits of several digits, hence the OR into shared words.
        for (const auto &[segment, place] : module.segmentBits[d]) {
            used[place.position] |= std::uint32_t{1} << place.bit;
            if ((on >> segment) & 1)
                lit[place.position] |= std::uint32_t{1} << place.bit;
            label[place.position] = "segs"; // the digits' segments, short for the listing's column
        }
    }
    for (const auto &[position, value] : module.fixed) {
        fixed[position] = value;
        // The constant is still merged into a position that carries segments; only the label stays
        // "segs".
        if (label[position] != "segs")
            label[position] = "fixed";
    }
    for (std::size_t m = 0; m < module.marks.size(); ++m) { // dark unless lit, as a segment
        const BitPlace &place = module.marks[m].second;
        // Marking the bit as used even when the mark is dark is what sets it to 1 under active
        // low.
        used[place.position] |= std::uint32_t{1} << place.bit;
        if (std::find(marksLit.begin(), marksLit.end(), m) != marksLit.end())
            lit[place.position] |= std::uint32_t{1} << place.bit;
        // Only the filler label gives way, so "segs" and "fixed" stay on positions that marks
        // share.
        if (label[place.position] == "unused" || label[place.position] == module.otherPositions)
            label[place.position] = "marks";
    }
    std::vector<Row> buffer;
    for (std::size_t p = 0; p < module.positions; ++p) {
        // With used 0xFF and lit 0x06 the code is 0x06 for active high and 0xF9 for active low.
        // Bits wired to nothing stay 0 either way, unless the fixed value sets them.
        const std::uint32_t segments = module.activeLow ? used[p] & ~lit[p] : lit[p];
        buffer.push_back({"", "", static_cast<std::int32_t>(fixed[p] | segments), label[p]});
    }
    // Added after polarity has been settled, so the mask goes in just as the board gives it.
    if (module.colon.kind == ColonPlace::Kind::Position && colonLit)
        buffer[module.colon.index].code |= static_cast<std::int32_t>(module.colon.mask);
    return buffer;
}

} // namespace

// Boards with a segment map go to MappedBuffer; on the others each digit fills one position with
// its whole code. There the writes run digits, colon, fixed values, marks: the first three replace
// what a position held, while marks are ORed into it.
std::vector<Row> BoardBuffer(const Module &module, const std::vector<Row> &digits, bool colonLit,
                             const std::vector<std::size_t> &marksLit)
{
    if (!module.segmentBits.empty())
        return MappedBuffer(module, digits, colonLit, marksLit);
    std::vector<Row> buffer;
    for (std::size_t p = 0; p < module.positions; ++p)
        buffer.push_back({"", "", 0, std::string(module.otherPositions.empty() ? "unused" : module.otherPositions)});
    for (std::size_t k = 0; k < digits.size(); ++k)
        buffer[module.digitPosition[k]] = digits[k];
    // The colon's position is written even when the colon is dark, with code 0, so that it is
    // labelled "colon" and not as unused.
    if (module.colon.kind == ColonPlace::Kind::Position)
        buffer[module.colon.index] = {"", "", colonLit ? static_cast<std::int32_t>(module.colon.mask) : 0, "colon"};
    for (const auto &[position, value] : module.fixed)
        buffer[position] = {"", "", static_cast<std::int32_t>(value), "fixed"};
    for (std::size_t m = 0; m < module.marks.size(); ++m) { // dark unless lit
        const BitPlace &place = module.marks[m].second;
        // A mark sharing the colon's position adds its bit but leaves the label alone.
        if (buffer[place.position].indicator != "colon")
            buffer[place.position].indicator = "marks";
        if (std::find(marksLit.begin(), marksLit.end(), m) != marksLit.end())
            buffer[place.position].code |= static_cast<std::int32_t>(std::uint32_t{1} << place.bit);
    }
    return buffer;
}

// Indexed by digit, then by segment. A place stays empty when no single bit stands for that
// segment.
std::vector<std::vector<std::optional<BitPlace>>> SegmentPlaces(const Module &module, const Wiring &wiring)
{
    const std::size_t segments = DigitKindNamed(module.kind).Count();
    std::vector<std::vector<std::optional<BitPlace>>> places(module.Digits(),
                                                             std::vector<std::optional<BitPlace>>(segments));
    for (std::size_t d = 0; d < module.Digits(); ++d) {
        if (!module.segmentBits.empty()) {
            for (const auto &[segment, place] : module.segmentBits[d])
                places[d][segment] = place;
            continue;
        }
        // Only a weight with exactly one bit set names a place: 16 gives bit 4, while 0 and 3 give
        // none. The cast lets bit 31, negative as a signed weight, count as well. Digits share the
        // same bits and differ only in position.
        for (std::size_t s = 0; s < segments && s < wiring.weights.size(); ++s)
            if (const auto weight = static_cast<std::uint32_t>(wiring.weights[s]); std::has_single_bit(weight))
                places[d][s] = BitPlace{module.digitPosition[d], static_cast<unsigned>(std::countr_zero(weight))};
    }
    return places;
}

CodeRange ParseRange(std::string_view text)
{
    // The search starts at index 1 so that a leading "-" is not taken for the separator: "-5-9"
    // splits into "-5" and "9", and ParseRangeEnd then refuses the sign.
    const std::size_t dash = text.find('-', 1);
    if (dash == std::string_view::npos)
        throw InputError("--range takes FIRST-LAST, such as 32-126, not " + Quote(text));
    const CodeRange range{ParseRangeEnd(text.substr(0, dash)), ParseRangeEnd(text.substr(dash + 1))};
    if (range.first > range.last)
        throw InputError("--range " + Quote(text) + " ends before it starts");
    // The ends are known to be in order by now, so the unsigned difference cannot wrap.
    if (range.last - range.first >= kLargestFont)
        throw InputError("--range " + Quote(text) + " has more than 65536 codes");
    return range;
}

// Every code in the range gets an entry, glyph or not, because a font table finds a character by
// its distance from the first code. The range must not end before it starts, as ParseRange
// ensures, or the loop would run past its end.
std::vector<FontEntry> FontEntries(CodeRange range, const GlyphSet &glyphs, const Wiring &wiring)
{
    std::vector<FontEntry> entries;
    for (char32_t c = range.first;; ++c) {
        const std::string character = Utf8Of(c);
        // Control characters are not looked up and end as missing. A code for which Utf8Of gives
        // nothing is treated the same way and labelled by its number.
        const bool shown = !character.empty() && !IsControl(c);
        const std::string label = character.empty() ? CodePointName(c) : CharacterLabel(character);
        std::optional<std::string> segments;
        // The point is lit directly, without asking the glyph set, as Digits does for a "."
        // standing alone.
        if (character == ".")
            segments = std::string(wiring.kind->PointName());
        else if (shown)
            segments = glyphs.Find(character);
        // A missing character gets the dark code. The last field tells it from a glyph that lights
        // nothing, which has the same code and empty segments but counts as present.
        entries.push_back(
            {c, label, {character, segments.value_or(""), CodeOf(segments.value_or(""), wiring)}, !segments});
        if (c == range.last)
            break;
    }
    return entries;
}

} // namespace segcode
