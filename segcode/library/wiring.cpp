// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "segcode/library/wiring.h"

#include <algorithm>
#include <array>

#include "core/errors.h"
#include "core/weight_entry.h"
#include "segcode/library/input_error.h"
#include "segcode/library/utf8.h"

namespace segcode {

namespace {

// Bit orders as the chips' datasheets give them, most significant bit first.
constexpr std::array<NamedWiring, 6> kNamed{{
    {"TM1637", "hgfedcba", "bit 0 a ... bit 6 g, bit 7 the point (the 4-digit clock's colon is digit 1's)"},
    {"TM1638", "hgfedcba", "bit 0 a ... bit 6 g, bit 7 the point"},
    {"TM1650", "hgfedcba", "bit 0 a ... bit 6 g, bit 7 the point"},
    {"HT16K33", "hgfedcba", "bit 0 a ... bit 6 g, bit 7 the point (the backpack's colon: segcode modules)"},
    {"MAX7219", "habcdefg", "no-decode mode: bit 7 the point, bit 6 a ... bit 0 g"},
    {"MAX7221", "habcdefg", "no-decode mode: bit 7 the point, bit 6 a ... bit 0 g"},
}};

std::string WeightsText(const dravik::WeightTable &weights)
{
    std::string text;
    for (const std::int32_t w : weights)
        text += (text.empty() ? "" : ",") + std::to_string(w);
    return text;
}

} // namespace

std::uint32_t UsedBits(const Wiring &wiring)
{
    std::uint32_t used = 0;
    for (const std::int32_t w : wiring.weights)
        used |= static_cast<std::uint32_t>(w);
    return used;
}

std::span<const NamedWiring> NamedWirings() { return kNamed; }

Wiring WiringFromWeights(std::string_view list)
{
    Wiring wiring;
    std::size_t count = 0;
    for (std::size_t start = 0;; ++count) {
        const std::size_t comma = list.find(',', start);
        const std::string_view text = list.substr(start, comma == std::string_view::npos ? comma : comma - start);
        if (count < wiring.weights.size()) {
            try {
                wiring.weights[count] = dravik::ParseWeight(text);
            } catch (const dravik::EConvertError &) {
                throw InputError(Quote(text) + " is not a valid integer value.");
            }
        }
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    if (++count != wiring.weights.size())
        throw InputError("--weights needs 8 comma-separated weights, got " + std::to_string(count));
    // The text is made of digits, signs, spaces, commas and hex prefixes only: safe in a C comment.
    wiring.origin = "weights a..h: " + std::string(list);
    return wiring;
}

Wiring WiringFromBits(std::string_view order)
{
    std::string sorted(order);
    std::sort(sorted.begin(), sorted.end());
    if (sorted != "abcdefgh")
        throw InputError("--bits takes the segment letters a to h, each once, from the most significant bit down "
                         "(such as habcdefg), not " +
                         Quote(order));
    Wiring wiring;
    for (std::size_t i = 0; i < order.size(); ++i)
        wiring.weights[static_cast<std::size_t>(order[i] - 'a')] = 1 << (order.size() - 1 - i);
    wiring.origin = "bits 7..0: " + std::string(order) + " (weights a..h: " + WeightsText(wiring.weights) + ")";
    return wiring;
}

Wiring WiringFromName(std::string_view name)
{
    for (const NamedWiring &named : kNamed) {
        if (EqualIgnoringCase(named.name, name)) {
            Wiring wiring = WiringFromBits(named.bits);
            wiring.origin = std::string(named.name) + ", " + wiring.origin;
            return wiring;
        }
    }
    throw InputError("unknown wiring " + Quote(name) + " (see segcode wirings)");
}

dravik::SegmentMask MaskOf(std::string_view segments)
{
    dravik::SegmentMask mask = 0;
    for (const char letter : segments)
        mask |= static_cast<dravik::SegmentMask>(1u << (letter - 'a'));
    return mask;
}

std::int32_t CodeOf(std::string_view segments, const Wiring &wiring)
{
    auto code = static_cast<std::uint32_t>(dravik::OrOfWeights(MaskOf(segments), wiring.weights));
    if (wiring.activeLow)
        code = ~code & UsedBits(wiring);
    return static_cast<std::int32_t>(code);
}

} // namespace segcode
