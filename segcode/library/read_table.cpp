// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "segcode/library/read_table.h"

#include "segcode/library/codes.h"

namespace segcode {

// Reads a table's numbers back into what they light. ReadBack walks the rows in order, passes each
// code through SegmentsOfCode, and looks up characters only where that gave segments.
std::optional<std::string> SegmentsOfCode(std::uint32_t code, const Wiring &wiring)
{
    const DigitKind &kind = *wiring.kind;
    const std::uint32_t used = UsedBits(wiring);
    if (wiring.activeLow) {
        // Checked before inverting, as the mask would hide a stray bit. With used bits 0xFF, code
        // 0xF9 becomes 0x06.
        if ((code & ~used) != 0)
            return std::nullopt;
        code = ~code & used;
    }
    SegmentSet lit = 0;
    std::uint32_t covered = 0;
    for (std::size_t s = 0; s < kind.Count(); ++s) {
        const auto weight = static_cast<std::uint32_t>(wiring.weights[s]);
        if (weight != 0 && (code & weight) == weight) {
            lit |= SegmentSet{1} << s;
            covered |= weight;
        }
    }
    // A weight of several bits counts only when all are set: with weight 0x03 alone, code 0x01
    // covers nothing and is refused.
    if (covered != code)
        return std::nullopt;
    return kind.Names(lit);
}

ReadTable ReadBack(ReadArray array, const Wiring &wiring, const GlyphSet &glyphs, std::optional<TableGuess> guess)
{
    ReadTable table{std::move(array), wiring, std::move(guess), {}};
    std::size_t index = 0;
    for (std::size_t frame = 0; frame < table.array.rows.size(); ++frame) {
        const std::vector<std::uint32_t> &row = table.array.rows[frame];
        // index runs on across rows while digit restarts: after a first row of 4, the second
        // starts at index 4.
        for (std::size_t digit = 0; digit < row.size(); ++digit, ++index) {
            ReadEntry entry{index, frame, digit, row[digit], SegmentsOfCode(row[digit], wiring), {}, std::nullopt};
            if (entry.segments)
                entry.characters = CharactersShown(*entry.segments, glyphs);
            if (table.guess)
                entry.standsFor = EntryCharacter(table.guess->table, table.guess->first, index);
            table.entries.push_back(std::move(entry));
        }
    }
    return table;
}

} // namespace segcode
