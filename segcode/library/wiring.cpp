// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "segcode/library/wiring.h"

#include <algorithm>
#include <array>

#include "core/errors.h"
#include "core/weight_entry.h"
#include "segcode/library/board_data.h"
#include "segcode/library/input_error.h"
#include "segcode/library/utf8.h"

namespace segcode {

// Builds a wiring, one weight for each segment, from a default, a list of weights, a bit order or
// a chip's name, and turns lit segments into a port code with it. A chip's name leads to its bit
// order; the order and the list both start from the default wiring and overwrite its weights. Each
// way leaves a text saying where the weights came from, and bad input ends in InputError before a
// wiring is returned.
std::string WeightsText(std::span<const std::int32_t> weights)
{
    std::string text;
    for (const std::int32_t w : weights)
        text += (text.empty() ? "" : ",") + std::to_string(w);
    return text;
}

Wiring DefaultWiring(const DigitKind &kind)
{
    Wiring wiring;
    // The wiring keeps the address of the kind, so the kind must outlive it.
    wiring.kind = &kind;
    wiring.weights.clear();
    for (std::size_t s = 0; s < kind.Count(); ++s)
        wiring.weights.push_back(std::int32_t{1} << s);
    wiring.origin = "weights " + kind.NameRange() + ": " + WeightsText(wiring.weights);
    return wiring;
}

std::uint32_t UsedBits(const Wiring &wiring)
{
    std::uint32_t used = 0;
    for (const std::int32_t w : wiring.weights)
        used |= static_cast<std::uint32_t>(w);
    return used;
}

// Bit orders as the chips' datasheets and the boards' driver libraries give them, most
// significant bit first: data, with the boards.
std::span<const NamedWiring> NamedWirings() { return BuiltInBoards().chips; }

Wiring WiringFromWeights(std::string_view list, const DigitKind &kind)
{
    Wiring wiring = DefaultWiring(kind);
    std::size_t count = 0;
    // Fields beyond the last weight are counted but not parsed, so the message below can give the
    // true number. An empty list is one empty field, and "1,2," has three.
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
    // The break skips the loop's own increment, so the last field is counted here: "1,2,4" leaves
    // the loop with 2 and becomes 3.
    if (++count != wiring.weights.size())
        throw InputError("--weights needs " + std::to_string(wiring.weights.size()) + " comma-separated weights, got " +
                         std::to_string(count));
    // The text is made of digits, signs, spaces, commas and hex prefixes only: safe in a C comment.
    wiring.origin = "weights " + kind.NameRange() + ": " + std::string(list);
    return wiring;
}

Wiring WiringFromBits(std::string_view order, const DigitKind &kind)
{
    // Names from the most significant bit down; spaces and commas may stand between them.
    const NamesRead read = ReadNames(kind, order, true, " ,");
    const std::vector<std::size_t> &segments = read.order;
    if (!read.unknown.empty() || !read.repeated.empty() || segments.size() != kind.Count()) {
        if (kind.IsSeven())
            throw InputError("--bits takes the segment letters a to h, each once, from the most significant bit down "
                             "(such as habcdefg), not " +
                             Quote(order));
        throw InputError("--bits takes the " + std::to_string(kind.Count()) + " " + std::string(kind.words) +
                         " names (" + kind.NameList() + "), each once, from the most significant bit down, not " +
                         Quote(order));
    }
    Wiring wiring = DefaultWiring(kind);
    // The first name gets the highest bit: in habcdefg, h has the weight 1 << 7 = 128, a has 64
    // and g has 1.
    for (std::size_t i = 0; i < segments.size(); ++i)
        wiring.weights[segments[i]] = std::int32_t{1} << (segments.size() - 1 - i);
    wiring.origin = "bits " + std::to_string(segments.size() - 1) + "..0: " + std::string(order) + " (weights " +
                    kind.NameRange() + ": " + WeightsText(wiring.weights) + ")";
    return wiring;
}

Wiring WiringFromName(std::string_view name, const DigitKind &kind)
{
    const NamedWiring *other = nullptr;
    for (const NamedWiring &named : NamedWirings()) {
        if (!EqualIgnoringCase(named.name, name))
            continue;
        if (named.kind != kind.name) {
            // Another entry may have the same name for the right kind, so the search goes on; this
            // one only serves the message.
            other = &named;
            continue;
        }
        Wiring wiring = WiringFromBits(named.bits, kind);
        wiring.origin = std::string(named.name) + ", " + wiring.origin;
        return wiring;
    }
    if (other)
        throw InputError("the wiring " + std::string(other->name) + " has no " + std::string(kind.words) +
                         " digits (see segcode wirings)");
    throw InputError("unknown wiring " + Quote(name) + " (see segcode wirings)");
}

std::int32_t CodeOf(SegmentSet lit, const Wiring &wiring)
{
    auto code = static_cast<std::uint32_t>(dravik::OrOfWeights(lit, wiring.weights));
    // With weights 1 to 128, a lit code of 0x06 becomes 0xF9. Bits that no weight uses stay 0.
    if (wiring.activeLow)
        code = ~code & UsedBits(wiring);
    return static_cast<std::int32_t>(code);
}

std::int32_t CodeOf(std::string_view segments, const Wiring &wiring)
{
    // Names that do not parse count as nothing lit: code 0, or the used bits all set for active
    // low.
    return CodeOf(wiring.kind->Parse(segments).value_or(0), wiring);
}

} // namespace segcode
