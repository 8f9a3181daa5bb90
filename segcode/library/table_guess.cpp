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
// Hungarian method, O(rows^2 columns).
std::vector<std::size_t> LeastCostAssignment(const std::vector<std::vector<long>> &cost, std::size_t columns)
{
    const std::size_t rows = cost.size();
    constexpr long kInfinite = std::numeric_limits<long>::max() / 4;
    std::vector<long> u(rows + 1), v(columns + 1);
    std::vector<std::size_t> p(columns + 1), way(columns + 1);
    for (std::size_t i = 1; i <= rows; ++i) {
        p[0] = i;
        std::size_t j0 = 0;
        std::vector<long> least(columns + 1, kInfinite);
        std::vector<bool> used(columns + 1, false);
        do {
            used[j0] = true;
            const std::size_t i0 = p[j0];
            long delta = kInfinite;
            std::size_t j1 = 0;
            for (std::size_t j = 1; j <= columns; ++j) {
                if (used[j])
                    continue;
                const long current = cost[i0 - 1][j - 1] - u[i0] - v[j];
                if (current < least[j]) {
                    least[j] = current;
                    way[j] = j0;
                }
                if (least[j] < delta) {
                    delta = least[j];
                    j1 = j;
                }
            }
            for (std::size_t j = 0; j <= columns; ++j) {
                if (used[j]) {
                    u[p[j]] += delta;
                    v[j] -= delta;
                } else {
                    least[j] -= delta;
                }
            }
            j0 = j1;
        } while (p[j0] != 0);
        do {
            const std::size_t j1 = way[j0];
            p[j0] = p[j1];
            j0 = j1;
        } while (j0 != 0);
    }
    std::vector<std::size_t> columnOf(rows);
    for (std::size_t j = 1; j <= columns; ++j)
        if (p[j] != 0)
            columnOf[p[j] - 1] = j - 1;
    return columnOf;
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

Scored Score(const std::vector<std::uint32_t> &codes, const Candidate &candidate, const GlyphSet &glyphs,
             unsigned width, bool activeLow)
{
    const DigitKind &kind = glyphs.Kind();
    const std::size_t segments = kind.Count();
    const std::uint32_t mask = WidthMask(width);
    std::vector<std::uint32_t> x(codes.size());
    std::uint32_t everLit = 0;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        x[i] = activeLow ? (~codes[i] & mask) : codes[i];
        everLit |= x[i];
    }
    // agreement[s][b]: the entries where bit b is set exactly when the usual glyph lights s,
    // counted 64 entries at a time. Past the width, bits no code sets: a point a 16-bit table
    // has no room for gets one.
    const unsigned columns = std::max<unsigned>(width, static_cast<unsigned>(segments));
    const std::size_t words = (codes.size() + 63) / 64;
    std::vector<std::uint64_t> known(words, 0);
    std::vector<std::vector<std::uint64_t>> bitSet(columns, known), segmentLit(segments, known);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const std::uint64_t one = std::uint64_t{1} << (i % 64);
        for (unsigned b = 0; b < width; ++b)
            if ((x[i] >> b & 1u) != 0)
                bitSet[b][i / 64] |= one;
        if (!candidate.expected[i])
            continue;
        known[i / 64] |= one;
        for (std::size_t s = 0; s < segments; ++s)
            if ((*candidate.expected[i] >> s & 1u) != 0)
                segmentLit[s][i / 64] |= one;
    }
    std::vector<std::vector<long>> cost(segments, std::vector<long>(columns, 0));
    for (std::size_t s = 0; s < segments; ++s)
        for (unsigned b = 0; b < columns; ++b)
            for (std::size_t w = 0; w < words; ++w)
                cost[s][b] -= 4 * std::popcount(known[w] & ~(bitSet[b][w] ^ segmentLit[s][w]));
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
    Scored best;
    for (const Wiring &wiring : wirings) {
        std::vector<std::size_t> bitOf;
        for (const std::int32_t weight : wiring.weights)
            bitOf.push_back(static_cast<std::size_t>(std::countr_zero(static_cast<std::uint32_t>(weight))));
        if (*std::max_element(bitOf.begin(), bitOf.end()) >= width)
            continue;
        Scored scored;
        scored.guess.wiring = wiring;
        scored.guess.wiring.activeLow = activeLow;
        scored.guess.width = width;
        scored.guess.table = TableKind::Frames;
        for (const std::uint32_t code : codes) {
            ++scored.guess.expected;
            const std::optional<SegmentSet> lit = Lit(activeLow ? (~code & WidthMask(width)) : code, bitOf);
            const SegmentSet withoutPoint = lit ? *lit & ~kind.Point() : 0;
            if (lit && (withoutPoint == 0 || std::find(shown.begin(), shown.end(), withoutPoint) != shown.end()))
                ++scored.guess.agree;
        }
        scored.score = static_cast<long>(scored.guess.agree);
        if (scored.score > best.score)
            best = std::move(scored);
    }
    return best;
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
        const GlyphSet glyphs(false, each);
        std::vector<Candidate> candidates;
        if (!array.twoDimensional) {
            candidates.push_back(MakeCandidate(TableKind::Digits, 0, codes.size(), glyphs));
            candidates.push_back(MakeCandidate(TableKind::HexDigits, 0, codes.size(), glyphs));
            // A font may start anywhere in ASCII; a long table is one from 0 or from the blank.
            for (char32_t first = 0; first < 128; ++first)
                if (codes.size() <= 1024 || first == 0 || first == 32)
                    candidates.push_back(MakeCandidate(TableKind::Font, first, codes.size(), glyphs));
        }
        for (const bool activeLow : {false, true}) {
            std::vector<Scored> tried;
            if (array.twoDimensional)
                tried.push_back(ScoreFrames(codes, glyphs, width, activeLow));
            for (const Candidate &candidate : candidates)
                tried.push_back(Score(codes, candidate, glyphs, width, activeLow));
            // Strictly better only: the earlier (fewer segments, active high, the simpler table) wins a tie.
            for (Scored &scored : tried)
                if (scored.score > best.score)
                    best = std::move(scored);
        }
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
