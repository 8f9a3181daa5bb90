// SPDX-FileCopyrightText: 2027 Kestrin
// SPDX-License-Identifier: MIT

#include "segcode/library/identify.h"

#include <algorithm>
#include <bit>

#include "segcode/library/codes.h"
#include "segcode/library/glyphs.h"
#include "segcode/library/input_error.h"
#include "segcode/library/utf8.h"

namespace segcode {

namespace {

// Works out a board's digit order and wiring from what a person sees on it. ProbeOf picks the chip
// and sets the sizes; OrderBuffer shows a different character at each digit's address, and
// OrderFromShown turns the reading into address indexes. StepBuffer then lights numbered bit
// patterns, from which WiringFromSeen rebuilds the bit of each segment, and FoundBoard joins both
// results into a Module. No state is kept here between calls: the caller passes the probe, order
// and wiring along. A character's place in this string is its digit's index throughout.
constexpr std::string_view kProbeCharacters = "123456789AbCdEFG";

// "1, 2 and 3"
std::string Listed(const std::vector<std::string> &items)
{
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i)
        text += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
    return text;
}

// Bit j stands for step j + 1, as users count from 1: code 5, binary 101, gives "steps 1 and 3".
std::string StepsText(std::uint32_t code)
{
    std::vector<std::string> steps;
    for (unsigned j = 0; j < 32; ++j)
        if ((code >> j & 1u) != 0)
            steps.push_back(std::to_string(j + 1));
    return (steps.size() == 1 ? "step " : "steps ") + Listed(steps);
}

} // namespace

Probe ProbeOf(std::string_view chip, const DigitKind &kind, std::size_t digits)
{
    const NamedWiring *found = nullptr;
    std::vector<std::string> able;
    for (const NamedWiring &named : NamedWirings()) {
        // A chip qualifies with the right digit kind, a display memory and a protocol. The loop
        // runs on after a match; the names gathered serve the error message.
        if (named.kind != kind.name || named.addresses == 0 || named.protocol.empty())
            continue;
        able.push_back(named.name);
        if (EqualIgnoringCase(named.name, chip))
            found = &named;
    }
    if (!found)
        throw InputError("identify finds the boards of chips that keep a digit a row: " + Listed(able) + " for " +
                         std::string(kind.words) + " digits, not " + Quote(chip));
    // Bounded by the digits the memory holds and by the distinct characters there are to show.
    // With 16 addresses and a step of 2 that is 8 digits, the last at address 14, so k * step
    // stays inside the buffers built later.
    const std::size_t most = std::min(found->addresses / found->digitStep, kProbeCharacters.size());
    if (digits < 1 || digits > most)
        throw InputError("the " + found->name + " drives 1 to " + std::to_string(most) + " digits, not " +
                         std::to_string(digits));
    // The row is the smallest of 8, 16 or 32 bits that holds the kind's segments.
    return {found, digits, found->digitStep, found->addresses, kind.Count() <= 8 ? 8u : kind.Count() <= 16 ? 16u : 32u};
}

// The index is not checked: k must be below the number of probe characters, which the limit in
// ProbeOf ensures for its digits.
std::string ProbeCharacter(std::size_t k) { return std::string(1, kProbeCharacters[k]); }

namespace {

// The probe digit a typed character is, in either letter case; throws for any other.
std::size_t ProbeDigit(std::string_view character, std::size_t digits)
{
    const auto upper = [](char c) { return std::toupper(static_cast<unsigned char>(c)); };
    // Only the characters in use are accepted: with 4 digits, "5" is refused though it is a probe
    // character. Ignoring case is unambiguous because no two probe characters differ by case
    // alone.
    for (std::size_t k = 0; k < digits; ++k)
        if (character.size() == 1 && upper(kProbeCharacters[k]) == upper(character[0]))
            return k;
    throw InputError("the probe shows " + std::string(kProbeCharacters.substr(0, digits)) + ", not " +
                     Quote(character));
}

// Throws where the digits read are no order of the probe's, naming those missing and twice.
void CheckOrder(std::string_view shown, const std::vector<std::size_t> &order, std::size_t digits)
{
    // Counts how often each digit was read. The indexes in order must be below digits, as those
    // from ProbeDigit are.
    std::vector<int> seen(digits, 0);
    for (const std::size_t k : order)
        ++seen[k];
    std::vector<std::string> missing, twice;
    for (std::size_t k = 0; k < digits; ++k) {
        if (seen[k] == 0)
            missing.push_back(ProbeCharacter(k));
        if (seen[k] > 1)
            twice.push_back(ProbeCharacter(k));
    }
    // For 4 digits, "1224" ends in "3 missing, 2 twice"; a digit read three times is also listed
    // as twice.
    if (!missing.empty() || !twice.empty())
        throw InputError(Quote(shown) + " is no order of the " + std::to_string(digits) + " digits " +
                         std::string(kProbeCharacters.substr(0, digits)) + ":" +
                         (missing.empty() ? "" : " " + Listed(missing) + " missing") +
                         (missing.empty() || twice.empty() ? "" : ",") +
                         (twice.empty() ? "" : " " + Listed(twice) + " twice"));
}

} // namespace

std::vector<std::size_t> OrderFromShown(std::string_view shown, std::size_t digits)
{
    std::vector<std::size_t> order;
    for (std::size_t at = 0; at < shown.size();) {
        const std::string_view character = Utf8CharAt(shown, at);
        at += character.size();
        // Reading "2 1.3" gives the indexes 1, 0, 2.
        if (character != " " && character != "." && character != ",")
            order.push_back(ProbeDigit(character, digits));
    }
    // An empty reading gets this far and fails here, with each digit missing.
    CheckOrder(shown, order, digits);
    return order;
}

// Bits are numbered from 1, so the highest number is rowBits itself: 8 bits need 4 steps, 16 need
// 5 and 32 need 6.
std::size_t SegmentSteps(unsigned rowBits) { return static_cast<std::size_t>(std::bit_width(rowBits)); }

std::uint32_t StepCode(std::size_t step, unsigned rowBits)
{
    std::uint32_t code = 0;
    // Numbering from 1 keeps bit 0 from having the number 0, which would light at no step and look
    // like a segment without a bit. For 8 bits, step 0 lights bits 0, 2, 4 and 6 (0x55) and step 3
    // lights bit 7 alone (0x80).
    for (unsigned b = 0; b < rowBits; ++b)
        if (((b + 1) >> step & 1u) != 0)
            code |= std::uint32_t{1} << b;
    return code;
}

namespace {

// The steps at which each segment lit, a bit each: its bit's number + 1.
std::vector<std::uint32_t> Spelled(const std::vector<std::string> &seen, const DigitKind &kind)
{
    std::vector<std::uint32_t> spelled(kind.Count(), 0);
    for (std::size_t j = 0; j < seen.size(); ++j) {
        const NamesRead read = ReadNames(kind, seen[j], true, " ");
        if (!read.unknown.empty() || !read.repeated.empty())
            throw InputError(
                "step " + std::to_string(j + 1) + ": " + Quote(read.unknown.empty() ? read.repeated : read.unknown) +
                (read.unknown.empty() ? " is named twice" : " names no segment (" + kind.NameList() + ")"));
        // Turns the answers round, from the segments of each step to the steps of each segment.
        // One seen at the first two steps collects binary 11, the number 3, which means bit 2.
        for (std::size_t s = 0; s < kind.Count(); ++s)
            spelled[s] |= (read.lit >> s & 1u) != 0 ? std::uint32_t{1} << j : 0;
    }
    return spelled;
}

} // namespace

Wiring WiringFromSeen(const std::vector<std::string> &seen, const DigitKind &kind, unsigned rowBits)
{
    const std::size_t steps = SegmentSteps(rowBits);
    if (seen.size() != steps)
        throw InputError("--saw takes what lit at each of the " + std::to_string(steps) +
                         " steps, comma-separated (an empty field for none), not " + std::to_string(seen.size()));
    const std::vector<std::uint32_t> spelled = Spelled(seen, kind);
    // The default supplies the rest of the wiring; the weights and the origin are replaced below.
    Wiring wiring = DefaultWiring(kind);
    for (std::size_t s = 0; s < kind.Count(); ++s) {
        const std::string name(kind.segments[s].name);
        // The point is the kind's last segment, and the one allowed to have no bit.
        const bool point = s + 1 == kind.Count();
        if (spelled[s] == 0 && !point)
            throw InputError("segment " + name + " lit at no step: no bit drives it, or a step missed it");
        // The steps can spell more numbers than there are bits: for 8 bits, lit at steps 1 and 4
        // gives 9, one past the last.
        if (spelled[s] > rowBits)
            throw InputError("segment " + name + " lit at " + StepsText(spelled[s]) +
                             ", which no bit does: one of those steps was read wrong");
        for (std::size_t t = 0; t < s; ++t)
            if (spelled[t] != 0 && spelled[t] == spelled[s])
                throw InputError("segments " + std::string(kind.segments[t].name) + " and " + name + " lit at " +
                                 StepsText(spelled[s]) +
                                 " alike: one bit drives one segment, so a step was read "
                                 "wrong");
        // The number 3 becomes bit 2, weight 4. Zero is taken out first because 0 - 1 would wrap
        // into an invalid shift, and the shift is unsigned so that bit 31 works too.
        wiring.weights[s] = spelled[s] == 0 ? 0 : static_cast<std::int32_t>(std::uint32_t{1} << (spelled[s] - 1));
    }
    wiring.origin = "found by looking";
    return wiring;
}

Module FoundBoard(const Probe &probe, const std::vector<std::size_t> &order, const std::optional<Wiring> &wiring,
                  const std::string &name)
{
    const NamedWiring &chip = *probe.chip;
    Module board;
    board.name = name;
    board.chip = chip.name;
    board.kind = chip.kind;
    board.positions = probe.addresses;
    board.rowBits = probe.rowBits;
    board.note = std::to_string(order.size()) + " digits found by looking";
    board.source = "segcode identify";
    std::vector<std::size_t> positions;
    // An index becomes an address by the step: the order 1, 0, 2 with a step of 2 gives 2, 0, 4.
    for (const std::size_t k : order)
        positions.push_back(k * probe.step);
    const Wiring standard = WiringFromName(chip.name, DigitKindNamed(chip.kind));
    // With the chip's own weights, the digit positions describe the board fully. Only the weights
    // are compared, as a wiring found by looking has a different origin even when it matches.
    if (!wiring || wiring->weights == standard.weights) {
        board.digitPosition = positions;
        return board;
    }
    // Another wiring has to be spelled out bit by bit, one list for each digit from the left. The
    // trailing zeros of a weight give its bit (4 gives 2), which relies on each weight being a
    // single bit, as WiringFromSeen makes them. A point of weight 0 gets no entry.
    for (const std::size_t position : positions) {
        std::vector<std::pair<std::size_t, BitPlace>> bits;
        for (std::size_t s = 0; s < wiring->weights.size(); ++s)
            if (wiring->weights[s] != 0)
                bits.emplace_back(s, BitPlace{position, static_cast<unsigned>(std::countr_zero(
                                                            static_cast<std::uint32_t>(wiring->weights[s])))});
        board.segmentBits.push_back(std::move(bits));
    }
    return board;
}

std::vector<std::uint32_t> OrderBuffer(const Probe &probe, const Wiring &wiring)
{
    const GlyphSet glyphs(false, *wiring.kind);
    // Each address starts with the wiring's own code for nothing lit, not a plain 0, so those
    // between and after the digits are blank under that wiring.
    std::vector<std::uint32_t> buffer(probe.addresses, static_cast<std::uint32_t>(CodeOf("", wiring)));
    for (std::size_t k = 0; k < probe.digits; ++k)
        buffer[k * probe.step] =
            static_cast<std::uint32_t>(CodeOf(glyphs.Find(ProbeCharacter(k)).value_or(""), wiring));
    return buffer;
}

std::vector<std::uint32_t> StepBuffer(const Probe &probe, std::size_t step)
{
    // These are raw bits, not codes made with a wiring, since the wiring is what the steps are to
    // find out. Addresses without a probed digit stay 0.
    std::vector<std::uint32_t> buffer(probe.addresses, 0);
    for (std::size_t k = 0; k < probe.digits; ++k)
        buffer[k * probe.step] = StepCode(step, probe.rowBits);
    return buffer;
}

} // namespace segcode
