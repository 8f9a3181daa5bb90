// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "segcode/library/table_guess.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "segcode/library/utf8.h"

namespace segcode {

namespace {

// The assignment of rows to distinct columns with the least total cost (rows <= columns): the
// Hungarian method with potentials, O(rows^2 columns).
class Assignment {
public:
    Assignment(const std::vector<std::vector<long>> &cost, std::size_t columns)
        : cost_(cost), columns_(columns), u_(cost.size() + 1), v_(columns + 1), p_(columns + 1), way_(columns + 1)
    {
        for (std::size_t i = 1; i <= cost.size(); ++i)
            AddRow(i);
    }

    std::vector<std::size_t> ColumnOfEachRow() const
    {
        std::vector<std::size_t> columnOf(cost_.size());
        for (std::size_t j = 1; j <= columns_; ++j)
            if (p_[j] != 0)
                columnOf[p_[j] - 1] = j - 1;
        return columnOf;
    }

private:
    static constexpr long kInfinite = std::numeric_limits<long>::max() / 4;

    // Row i joins along the cheapest augmenting path.
    void AddRow(std::size_t i)
    {
        p_[0] = i;
        std::size_t j0 = 0;
        least_.assign(columns_ + 1, kInfinite);
        used_.assign(columns_ + 1, false);
        do
            j0 = Grow(j0);
        while (p_[j0] != 0);
        do {
            const std::size_t j1 = way_[j0];
            p_[j0] = p_[j1];
            j0 = j1;
        } while (j0 != 0);
    }

    // One step of the path from column j0: the next column reached, the potentials updated.
    std::size_t Grow(std::size_t j0)
    {
        used_[j0] = true;
        const std::size_t i0 = p_[j0];
        long delta = kInfinite;
        std::size_t j1 = 0;
        for (std::size_t j = 1; j <= columns_; ++j) {
            if (used_[j])
                continue;
            const long current = cost_[i0 - 1][j - 1] - u_[i0] - v_[j];
            if (current < least_[j]) {
                least_[j] = current;
                way_[j] = j0;
            }
            if (least_[j] < delta) {
                delta = least_[j];
                j1 = j;
            }
        }
        for (std::size_t j = 0; j <= columns_; ++j) {
            if (used_[j]) {
                u_[p_[j]] += delta;
                v_[j] -= delta;
            } else {
                least_[j] -= delta;
            }
        }
        return j1;
    }

    const std::vector<std::vector<long>> &cost_;
    std::size_t columns_;
    std::vector<long> u_, v_, least_;
    std::vector<std::size_t> p_, way_;
    std::vector<bool> used_;
};

std::vector<std::size_t> LeastCostAssignment(const std::vector<std::vector<long>> &cost, std::size_t columns)
{
    return Assignment(cost, columns).ColumnOfEachRow();
}

std::uint32_t WidthMask(unsigned width) { return width >= 32 ? 0xFFFFFFFFu : (std::uint32_t{1} << width) - 1; }

// The segments a code lights when segment s is bit bitOf[s]; nothing when it lights a bit no
// segment has.
std::optional<SegmentSet> Lit(std::uint32_t code, const std::vector<std::size_t> &bitOf)
{
    SegmentSet lit = 0;
    std::uint32_t covered = 0;
    for (std::size_t s = 0; s < bitOf.size(); ++s) {
        if (bitOf[s] >= 32)
            continue; // a segment the codes have no bit for
        const std::uint32_t bit = std::uint32_t{1} << bitOf[s];
        covered |= bit;
        if ((code & bit) != 0)
            lit |= SegmentSet{1} << s;
    }
    if ((code & ~covered) != 0)
        return std::nullopt;
    return lit;
}

struct Candidate {
    TableKind table;
    char32_t first = 0;
    std::vector<std::optional<SegmentSet>> expected; // an entry each: its usual glyph, if it has one
};

std::optional<SegmentSet> UsualGlyph(const GlyphSet &glyphs, std::string_view character)
{
    const DigitKind &kind = glyphs.Kind();
    if (character == ".")
        return kind.Point();
    const std::optional<std::string> segments = glyphs.Find(character);
    return segments ? kind.Parse(*segments) : std::nullopt;
}

Candidate MakeCandidate(TableKind table, char32_t first, std::size_t entries, const GlyphSet &glyphs)
{
    Candidate candidate{table, first, {}};
    candidate.expected.resize(entries);
    const std::size_t count = table == TableKind::Digits ? 10 : table == TableKind::HexDigits ? 16 : entries;
    for (std::size_t i = 0; i < std::min(count, entries); ++i) {
        const std::optional<std::string> character = EntryCharacter(table, first, i);
        // A font's code without a printable character is usually a blank.
        candidate.expected[i] = character ? UsualGlyph(glyphs, *character).value_or(0) : SegmentSet{0};
    }
    return candidate;
}

// The whole answer for one candidate table under one kind, width and polarity.
struct Scored {
    TableGuess guess;
    long score = -1;
};

// Each entry's code as lit segments' bits: inverted within the width for active low.
std::vector<std::uint32_t> LitBits(const std::vector<std::uint32_t> &codes, unsigned width, bool activeLow)
{
    std::vector<std::uint32_t> x(codes.size());
    for (std::size_t i = 0; i < codes.size(); ++i)
        x[i] = activeLow ? (~codes[i] & WidthMask(width)) : codes[i];
    return x;
}

// cost[s][b]: minus four times the entries where bit b is set exactly when the usual glyph
// lights s, counted 64 entries at a time. Past the width, bits no code sets: a point a 16-bit
// table has no room for gets one.
std::vector<std::vector<long>> AgreementCosts(const std::vector<std::uint32_t> &x, const Candidate &candidate,
                                              std::size_t segments, unsigned width, unsigned columns)
{
    const std::vector<std::uint32_t> &codes = x;
    const std::size_t words = (codes.size() + 63) / 64;
    std::vector<std::uint64_t> known(words, 0);
    std::vector<std::vector<std::uint64_t>> bitSet(columns, known), segmentLit(segments, known);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const std::uint64_t one = std::uint64_t{1} << (i % 64);
        for (unsigned b = 0; b < width; ++b)
            bitSet[b][i / 64] |= (x[i] >> b & 1u) != 0 ? one : 0;
        if (!candidate.expected[i])
            continue;
        known[i / 64] |= one;
        for (std::size_t s = 0; s < segments; ++s)
            segmentLit[s][i / 64] |= (*candidate.expected[i] >> s & 1u) != 0 ? one : 0;
    }
    std::vector<std::vector<long>> cost(segments, std::vector<long>(columns, 0));
    for (std::size_t s = 0; s < segments; ++s)
        for (unsigned b = 0; b < columns; ++b)
            for (std::size_t w = 0; w < words; ++w)
                cost[s][b] -= 4 * std::popcount(known[w] & ~(bitSet[b][w] ^ segmentLit[s][w]));
    return cost;
}

Scored Score(const std::vector<std::uint32_t> &codes, const Candidate &candidate, const GlyphSet &glyphs,
             unsigned width, bool activeLow)
{
    const DigitKind &kind = glyphs.Kind();
    const std::size_t segments = kind.Count();
    const std::vector<std::uint32_t> x = LitBits(codes, width, activeLow);
    std::uint32_t everLit = 0;
    for (const std::uint32_t lit : x)
        everLit |= lit;
    const unsigned columns = std::max<unsigned>(width, static_cast<unsigned>(segments));
    std::vector<std::vector<long>> cost = AgreementCosts(x, candidate, segments, width, columns);
    // Among bits that agree as well, the point is the one lit somewhere, and where the kind
    // would have it.
    for (unsigned b = 0; b < width; ++b)
        cost[segments - 1][b] -= ((everLit >> b & 1u) != 0 ? 2 : 0) + (b == segments - 1 ? 1 : 0);
    const std::vector<std::size_t> bitOf = LeastCostAssignment(cost, columns);

    Scored scored;
    TableGuess &guess = scored.guess;
    guess.wiring = DefaultWiring(kind);
    for (std::size_t s = 0; s < segments; ++s)
        guess.wiring.weights[s] = bitOf[s] < width ? static_cast<std::int32_t>(std::uint32_t{1} << bitOf[s]) : 0;
    guess.wiring.activeLow = activeLow;
    guess.width = width;
    guess.table = candidate.table;
    guess.first = candidate.first;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (!candidate.expected[i])
            continue;
        ++guess.expected;
        const std::optional<SegmentSet> lit = Lit(x[i], bitOf);
        if (lit == candidate.expected[i]) {
            ++guess.agree;
            continue;
        }
        guess.differ.push_back({i, EntryCharacter(candidate.table, candidate.first, i).value_or(""),
                                lit ? kind.Names(*lit) : "", kind.Names(*candidate.expected[i])});
    }
    scored.score = static_cast<long>(guess.agree);
    return scored;
}

// Frames: each digit may be any glyph, so the wirings tried are the chips' and the usual
// orders, and the best is the one under which the most digits show a glyph.
Scored ScoreFrames(const std::vector<std::uint32_t> &codes, const GlyphSet &glyphs, unsigned width, bool activeLow)
{
    const DigitKind &kind = glyphs.Kind();
    std::vector<Wiring> wirings{DefaultWiring(kind)};
    for (const NamedWiring &chip : NamedWirings())
        if (chip.kind == kind.name)
            wirings.push_back(WiringFromBits(chip.bits, kind));
    std::vector<SegmentSet> shown;
    for (const Glyph &glyph : glyphs.All())
        if (std::optional<SegmentSet> set = kind.Parse(glyph.segments))
            shown.push_back(*set);
    const std::vector<std::uint32_t> x = LitBits(codes, width, activeLow);
    Scored best;
    for (const Wiring &wiring : wirings) {
        std::vector<std::size_t> bitOf;
        for (const std::int32_t weight : wiring.weights)
            bitOf.push_back(static_cast<std::size_t>(std::countr_zero(static_cast<std::uint32_t>(weight))));
        if (*std::max_element(bitOf.begin(), bitOf.end()) >= width)
            continue;
        Scored scored;
        scored.guess = {wiring, width, TableKind::Frames, 0, codes.size(), 0, {}};
        scored.guess.wiring.activeLow = activeLow;
        scored.guess.agree = static_cast<std::size_t>(std::count_if(x.begin(), x.end(), [&](std::uint32_t code) {
            const std::optional<SegmentSet> lit = Lit(code, bitOf);
            const SegmentSet withoutPoint = lit ? *lit & ~kind.Point() : 0;
            return lit && (withoutPoint == 0 || std::find(shown.begin(), shown.end(), withoutPoint) != shown.end());
        }));
        scored.score = static_cast<long>(scored.guess.agree);
        if (scored.score > best.score)
            best = std::move(scored);
    }
    return best;
}

// The tables a list may be: the digits, the hex digits, and a font from any ASCII code (a
// long table: from 0 or from the blank).
std::vector<Candidate> CandidatesOf(std::size_t entries, const GlyphSet &glyphs)
{
    std::vector<Candidate> candidates;
    candidates.push_back(MakeCandidate(TableKind::Digits, 0, entries, glyphs));
    candidates.push_back(MakeCandidate(TableKind::HexDigits, 0, entries, glyphs));
    for (char32_t first = 0; first < 128; ++first)
        if (entries <= 1024 || first == 0 || first == 32)
            candidates.push_back(MakeCandidate(TableKind::Font, first, entries, glyphs));
    return candidates;
}

// Every candidate of one kind of digit scored under both polarities, the best of each first.
std::vector<Scored> TriedWith(const ReadArray &array, const std::vector<std::uint32_t> &codes, const DigitKind &kind,
                              unsigned width)
{
    const GlyphSet glyphs(false, kind);
    const std::vector<Candidate> candidates =
        array.twoDimensional ? std::vector<Candidate>{} : CandidatesOf(codes.size(), glyphs);
    std::vector<Scored> tried;
    for (const bool activeLow : {false, true}) {
        if (array.twoDimensional)
            tried.push_back(ScoreFrames(codes, glyphs, width, activeLow));
        // In order: active high, then the simpler table, wins a tie.
        for (const Candidate &candidate : candidates)
            tried.push_back(Score(codes, candidate, glyphs, width, activeLow));
    }
    return tried;
}

} // namespace

std::optional<std::string> EntryCharacter(TableKind table, char32_t first, std::size_t index)
{
    switch (table) {
    case TableKind::Digits:
        return index < 10 ? std::optional<std::string>(std::string(1, static_cast<char>('0' + index))) : std::nullopt;
    case TableKind::HexDigits:
        return index < 16 ? std::optional<std::string>(std::string(1, "0123456789AbCdEF"[index])) : std::nullopt;
    case TableKind::Font: {
        const char32_t code = first + static_cast<char32_t>(index);
        if (code < 0x20 || (code >= 0x7F && code < 0xA0) || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000))
            return std::nullopt;
        return Utf8Of(code);
    }
    case TableKind::Frames:
        return std::nullopt;
    }
    return std::nullopt;
}

TableGuess GuessTable(const ReadArray &array, const DigitKind *kind)
{
    std::vector<std::uint32_t> codes;
    for (const std::vector<std::uint32_t> &row : array.rows)
        codes.insert(codes.end(), row.begin(), row.end());
    std::uint32_t all = 0;
    for (const std::uint32_t code : codes)
        all |= code;
    const unsigned width = all <= 0xFF ? 8 : all <= 0xFFFF ? 16 : 32;

    Scored best;
    for (const DigitKind &each : DigitKinds()) {
        if ((kind && &each != kind) || each.Count() > width + 1)
            continue;
        for (Scored &scored : TriedWith(array, codes, each, width))
            if (scored.score > best.score) // strictly: the earlier (fewer segments) wins a tie
                best = std::move(scored);
    }
    if (best.score < 0) // no kind fits the codes' width: the asked kind, as it is
        best.guess = {DefaultWiring(kind ? *kind : SevenSegments()), width, TableKind::Frames, 0, 0, 0, {}};
    return best.guess;
}

std::optional<std::string> BitsOf(const Wiring &wiring)
{
    const DigitKind &kind = *wiring.kind;
    std::vector<std::string> byBit(kind.Count());
    for (std::size_t s = 0; s < kind.Count(); ++s) {
        const auto weight = static_cast<std::uint32_t>(wiring.weights[s]);
        if (!std::has_single_bit(weight) || std::countr_zero(weight) >= static_cast<int>(kind.Count()))
            return std::nullopt;
        byBit[static_cast<std::size_t>(std::countr_zero(weight))] = std::string(kind.segments[s].name);
    }
    std::string bits;
    for (std::size_t b = kind.Count(); b-- > 0;)
        bits += (bits.empty() || kind.IsSeven() ? "" : " ") + byBit[b];
    return bits;
}

} // namespace segcode
