// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "segcode/library/board_data.h"

#include <algorithm>
#include <bit>
#include <set>

#include "segcode/library/digit_kind.h"
#include "segcode/library/input_error.h"
#include "segcode/library/utf8.h"

namespace segcode {

// Turns JSON descriptions of chips and boards into NamedWiring and Module values, throwing
// InputError with the line of the offending value at the first problem found. The compiled-in text
// is parsed once for BuiltInBoards, chips before boards, because each board is checked against the
// list of chips it may name. ReadBoard does the work for both sources: ReadBoardFile hands it a
// user's text together with NamedWirings(). Inside a board the order of steps matters: the chip
// gives the bits its rows use, then the digits are placed, then fixed values, the colon and the
// marks are checked against what the Module already holds.
extern const char *const kBoardData; // boards.json, compiled in

namespace {

std::string At(const JsonValue &value) { return "line " + std::to_string(value.line) + ": "; }

// Being noreturn, this lets KindOf and ChipOf end in a call to it without returning a value. The
// line reported is that of the value passed in, so callers pass the innermost value at fault, such
// as one item of an array rather than the array.
[[noreturn]] void Bad(const JsonValue &value, std::string_view field, const std::string &what)
{
    throw InputError(At(value) + "\"" + std::string(field) + "\" " + what);
}

// Refuses a field outside the known list, so that a misspelt optional field is reported instead of
// being treated as absent. The type is tested first, so a caller can look up members afterwards
// knowing that it has an object.
void CheckFields(const JsonValue &object, std::string_view what, std::initializer_list<std::string_view> known)
{
    if (object.type != JsonValue::Type::Object)
        throw InputError(At(object) + std::string(what) + " must be an object, not " +
                         std::string(JsonTypeName(object.type)));
    for (const auto &[name, value] : object.members) {
        if (std::find(known.begin(), known.end(), name) != known.end())
            continue;
        std::string list;
        for (const std::string_view field : known)
            list += (list.empty() ? "" : ", ") + std::string(field);
        throw InputError(At(value) + "unknown field " + Quote(name) + " in " + std::string(what) + " (" + list + ")");
    }
}

// A missing field has no line of its own, so the error carries the line of the object that lacks
// it.
const JsonValue &Required(const JsonValue &object, std::string_view field)
{
    const JsonValue *value = object.Member(field);
    if (!value)
        throw InputError(At(object) + "the field \"" + std::string(field) + "\" is missing");
    return *value;
}

// Reads a string field. An optional field that is absent comes back empty, so the caller cannot
// tell it from one given as an empty string.
std::string Text(const JsonValue &object, std::string_view field, bool required)
{
    const JsonValue *value = object.Member(field);
    if (!value && !required)
        return {};
    // A null value gets this far only when the field is required, so Required is called here just
    // to throw its error for the missing field.
    const JsonValue &given = value ? *value : Required(object, field);
    if (given.type != JsonValue::Type::String)
        Bad(given, field, "must be a string, not " + std::string(JsonTypeName(given.type)));
    // The walk goes by whole characters, since an invisible character may take several bytes and
    // is recognised by its code point. A stray byte counts as one character, so the loop still
    // advances; bytes that give no code point are passed over.
    for (std::size_t at = 0; at < given.text.size();) {
        const std::string_view character = Utf8CharAt(given.text, at);
        if (const auto code = CodePointOf(character); code && IsInvisible(*code))
            Bad(given, field, "holds an invisible character: " + Quote(given.text));
        at += character.size();
    }
    return given.text;
}

// Both bounds are included. Callers cast the result to unsigned types, which is sound because none
// of them passes a lower bound below 0.
std::int64_t Whole(const JsonValue &value, std::string_view field, std::int64_t least, std::int64_t most)
{
    if (value.type != JsonValue::Type::Number || value.number < least || value.number > most)
        Bad(value, field,
            "takes a number from " + std::to_string(least) + " to " + std::to_string(most) +
                (value.type == JsonValue::Type::Number ? ", not " + std::to_string(value.number)
                                                       : ", not " + std::string(JsonTypeName(value.type))));
    return value.number;
}

// The most positions a board's buffer has: a chip's whole display memory, at most.
constexpr std::int64_t kMostPositions = 256;

// The kind is written as a JSON number but looked up by its decimal text, so the number 7 finds a
// kind named "7". Anything but a number is looked up as an empty name.
const DigitKind &KindOf(const JsonValue &board)
{
    const JsonValue &segments = Required(board, "segments");
    const std::string name = segments.type == JsonValue::Type::Number ? std::to_string(segments.number) : "";
    for (const DigitKind &kind : DigitKinds())
        if (kind.name == name)
            return kind;
    std::string kinds;
    for (const DigitKind &kind : DigitKinds())
        kinds += (kinds.empty() ? "" : ", ") + std::string(kind.name);
    Bad(segments, "segments", "takes the kind of digit: " + kinds);
}

// Only chips of the board's own kind of digit are considered: a chip of another kind is neither
// matched nor listed in the error. The result refers into `chips`, so that storage must outlive
// its use.
const NamedWiring &ChipOf(const JsonValue &board, const DigitKind &kind, std::span<const NamedWiring> chips)
{
    const std::string name = Text(board, "wiring", true);
    std::string known;
    for (const NamedWiring &chip : chips) {
        if (chip.kind != kind.name)
            continue;
        if (EqualIgnoringCase(chip.name, name))
            return chip;
        known += (known.empty() ? "" : ", ") + chip.name;
    }
    // The dereference holds because Text, asked for a required field, has already thrown if
    // "wiring" is missing.
    Bad(*board.Member("wiring"), "wiring",
        "names no chip of " + std::string(kind.words) + " digits: " + Quote(name) + " (" + known + ")");
}

// The index in the result is the digit counted from the left and the value is its buffer position:
// [2, 0, 1] puts the leftmost digit at position 2. With 16 positions the values run from 0 to 15.
// A repeat is refused, since two digits would then write the same position.
std::vector<std::size_t> DigitPositions(const JsonValue &board, std::size_t positions)
{
    const JsonValue &list = Required(board, "digit_positions");
    if (list.type != JsonValue::Type::Array || list.items.empty())
        Bad(list, "digit_positions", "must be an array of each digit's buffer position, from the left");
    std::vector<std::size_t> digits;
    std::set<std::size_t> seen;
    for (const JsonValue &item : list.items) {
        const auto position =
            static_cast<std::size_t>(Whole(item, "digit_positions", 0, static_cast<std::int64_t>(positions) - 1));
        if (!seen.insert(position).second)
            Bad(item, "digit_positions", "names the position " + std::to_string(position) + " twice");
        digits.push_back(position);
    }
    return digits;
}

// The bits one position of a board's buffer lights for its mapped segments.
std::uint32_t MappedBits(const Module &module, std::size_t position)
{
    // For a board given by "digit_positions" the map is empty and this stays 0, which is why
    // callers test digitPosition as well. Where segments light [2, 0] and [2, 3], position 2 gives
    // 0b1001.
    std::uint32_t bits = 0;
    for (const auto &digit : module.segmentBits)
        for (const auto &[segment, place] : digit)
            if (place.position == position)
                bits |= std::uint32_t{1} << place.bit;
    return bits;
}

using SegmentMap = std::vector<std::vector<std::pair<std::size_t, BitPlace>>>;

// One digit's {segment name: [position, bit]}, each bit of the buffer used once.
std::vector<std::pair<std::size_t, BitPlace>> DigitBits(const JsonValue &digit, const DigitKind &kind,
                                                        std::size_t positions, std::uint32_t usedBits,
                                                        std::set<std::pair<std::size_t, unsigned>> &taken)
{
    if (digit.type != JsonValue::Type::Object)
        Bad(digit, "segment_bits",
            "holds a digit as {segment: [position, bit]}, not " + std::string(JsonTypeName(digit.type)));
    std::vector<std::pair<std::size_t, BitPlace>> places;
    for (const auto &[name, place] : digit.members) {
        // The name must read as exactly one segment with nothing left over, so a name that reads
        // as several segments is refused.
        const NamesRead read = ReadNames(kind, name);
        if (read.order.size() != 1 || !read.unknown.empty())
            Bad(place, "segment_bits",
                "names no segment of " + std::string(kind.words) + " digits: " + Quote(name) + " (" + kind.NameList() +
                    ")");
        if (place.type != JsonValue::Type::Array || place.items.size() != 2)
            Bad(place, "segment_bits", "gives a segment's place as [position, bit]");
        const auto position = static_cast<std::size_t>(
            Whole(place.items[0], "segment_bits", 0, static_cast<std::int64_t>(positions) - 1));
        // The limit of 31 keeps the shifts by this number, here and in MappedBits, within 32 bits.
        const auto bit = static_cast<unsigned>(Whole(place.items[1], "segment_bits", 0, 31));
        // With usedBits 0xFF, bit 7 passes, while bit 8 shifts to 0 and is refused.
        if (((usedBits >> bit) & 1) == 0)
            Bad(place, "segment_bits", "names bit " + std::to_string(bit) + ", which the chip's rows do not have");
        if (!taken.insert({position, bit}).second)
            Bad(place, "segment_bits",
                "lights bit " + std::to_string(bit) + " of position " + std::to_string(position) + " twice");
        places.push_back({read.order.front(), {position, bit}});
    }
    return places;
}

// "segment_bits": for each digit from the left, where each of its segments lights.
SegmentMap SegmentBits(const JsonValue &list, const DigitKind &kind, std::size_t positions, std::uint32_t usedBits)
{
    if (list.type != JsonValue::Type::Array || list.items.empty() || list.items.size() > 255)
        Bad(list, "segment_bits", "must be an array of 1 to 255 digits, each {segment: [position, bit]}");
    SegmentMap digits;
    // One set serves all the digits, so a bit claimed by one digit cannot be claimed again by
    // another, nor twice within the same digit.
    std::set<std::pair<std::size_t, unsigned>> taken;
    for (const JsonValue &digit : list.items)
        digits.push_back(DigitBits(digit, kind, positions, usedBits, taken));
    return digits;
}

// "fixed": [[position, value]], positions written so whatever is lit (a digit-select byte).
std::vector<std::pair<std::size_t, std::uint32_t>> FixedOf(const JsonValue &board, const Module &module,
                                                           std::uint32_t usedBits)
{
    const JsonValue *list = board.Member("fixed");
    if (!list)
        return {};
    if (list->type != JsonValue::Type::Array)
        Bad(*list, "fixed", "must be an array of [position, value]");
    std::vector<std::pair<std::size_t, std::uint32_t>> fixed;
    for (const JsonValue &item : list->items) {
        if (item.type != JsonValue::Type::Array || item.items.size() != 2)
            Bad(item, "fixed", "gives each position as [position, value]");
        const auto position =
            static_cast<std::size_t>(Whole(item.items[0], "fixed", 0, static_cast<std::int64_t>(module.positions) - 1));
        const auto value = static_cast<std::uint32_t>(Whole(item.items[1], "fixed", 0, usedBits));
        // A row given by "digit_positions" belongs wholly to its digit, so even a fixed value of 0
        // there is refused. On a board with "segment_bits" a position can be shared as long as the
        // bits differ: where segments use 0b0011, the value 0b0100 is accepted and 0b0110 is not.
        const bool digit =
            std::find(module.digitPosition.begin(), module.digitPosition.end(), position) != module.digitPosition.end();
        const bool twice = std::any_of(fixed.begin(), fixed.end(), [&](const auto &f) { return f.first == position; });
        if (digit || twice || (value & MappedBits(module, position)) != 0)
            Bad(item, "fixed",
                "writes position " + std::to_string(position) + ", which a digit or another fixed value writes too");
        fixed.emplace_back(position, value);
    }
    return fixed;
}

// "marks": {name: [position, bit]}, each on a bit nothing else of the board lights.
std::vector<std::pair<std::string, BitPlace>> MarksOf(const JsonValue &board, const Module &module,
                                                      std::uint32_t usedBits)
{
    const JsonValue *marks = board.Member("marks");
    if (!marks)
        return {};
    if (marks->type != JsonValue::Type::Object)
        Bad(*marks, "marks", "must be an object of named segments, {name: [position, bit]}");
    std::vector<std::pair<std::string, BitPlace>> named;
    for (const auto &[name, place] : marks->members) {
        // The length counts bytes, not characters, so a name with accented letters reaches the
        // limit sooner.
        if (name.empty() || name.size() > 32 || name.find_first_of("=,\n") != std::string::npos)
            Bad(place, "marks", "names a mark " + Quote(name) + ": 1 to 32 bytes, no '=' or ','");
        if (place.type != JsonValue::Type::Array || place.items.size() != 2)
            Bad(place, "marks", "gives a mark's place as [position, bit]");
        const auto position = static_cast<std::size_t>(
            Whole(place.items[0], "marks", 0, static_cast<std::int64_t>(module.positions) - 1));
        const auto bit = static_cast<unsigned>(Whole(place.items[1], "marks", 0, 31));
        const std::uint32_t mask = std::uint32_t{1} << bit;
        const bool digitRow =
            std::find(module.digitPosition.begin(), module.digitPosition.end(), position) != module.digitPosition.end();
        // Only a colon with its own position is compared here. For a colon that is a digit's
        // point, index holds a digit number rather than a buffer position, and that point is
        // already covered by the digit checks.
        const bool colon = module.colon.kind == ColonPlace::Kind::Position && module.colon.index == position &&
                           (module.colon.mask & mask) != 0;
        const bool fixed = std::any_of(module.fixed.begin(), module.fixed.end(),
                                       [&](const auto &f) { return f.first == position && (f.second & mask) != 0; });
        const bool twice = std::any_of(named.begin(), named.end(), [&](const auto &m) {
            return m.second.position == position && m.second.bit == bit;
        });
        // This test relies on module.fixed and module.colon being filled in already, so ReadBoard
        // must read the marks after both. Marks may share a position with each other, a colon or a
        // fixed value, but not a bit.
        if ((usedBits & mask) == 0 || digitRow || colon || fixed || twice || (MappedBits(module, position) & mask))
            Bad(place, "marks",
                "puts " + Quote(name) + " on bit " + std::to_string(bit) + " of position " + std::to_string(position) +
                    ", which the chip's rows do not have or something else lights");
        named.push_back({name, {position, bit}});
    }
    return named;
}

// Gives a default ColonPlace when the field is absent or null. Otherwise the colon is either the
// point of a digit or a mask at a buffer position that no digit's row occupies.
ColonPlace ColonOf(const JsonValue &board, const Module &module, std::uint32_t usedBits)
{
    const JsonValue *colon = board.Member("colon");
    if (!colon || colon->type == JsonValue::Type::Null)
        return {};
    CheckFields(*colon, "\"colon\"", {"digit_point", "position", "mask"});
    if (const JsonValue *point = colon->Member("digit_point")) {
        if (colon->members.size() != 1)
            Bad(*colon, "colon", "is a digit's point or a position with its mask, not both");
        // The digit is counted from 0, so four digits allow 0 to 3. The count comes from
        // module.Digits(), so the digits must be placed before the colon is read. The mask is 0
        // because the colon has no bits of its own in this form.
        return {
            ColonPlace::Kind::DigitPoint,
            static_cast<std::size_t>(Whole(*point, "digit_point", 0, static_cast<std::int64_t>(module.Digits()) - 1)),
            0};
    }
    const JsonValue &position = Required(*colon, "position");
    const auto at =
        static_cast<std::size_t>(Whole(position, "position", 0, static_cast<std::int64_t>(module.positions) - 1));
    if (std::find(module.digitPosition.begin(), module.digitPosition.end(), at) != module.digitPosition.end())
        Bad(position, "position", "is a digit's position: the colon needs one of its own or a digit's point");
    const auto mask = static_cast<std::uint32_t>(Whole(Required(*colon, "mask"), "mask", 1, usedBits));
    // The range check above limits only the size of the mask, not which bits it sets. With
    // usedBits 0b1011, the mask 0b0100 is within 1 to 11 yet lights a bit the rows lack, and is
    // caught here.
    if ((mask & ~usedBits) != 0)
        Bad(*colon->Member("mask"), "mask", "lights bits the chip's rows do not have");
    // On a board with "segment_bits" the colon may share a position with segments, so its mask is
    // compared with the bits they use there.
    if ((mask & MappedBits(module, at)) != 0)
        Bad(*colon->Member("mask"), "mask", "lights bits a digit's segments light");
    return {ColonPlace::Kind::Position, at, mask};
}

NamedWiring ReadChip(const JsonValue &chip)
{
    CheckFields(chip, "a chip",
                {"name", "protocol", "pins", "addresses", "digit_step", "segments", "bits", "note", "source"});
    const DigitKind &kind = KindOf(chip);
    NamedWiring named{Text(chip, "name", true),
                      Text(chip, "bits", true),
                      Text(chip, "note", false),
                      std::string(kind.name),
                      Text(chip, "source", false),
                      Text(chip, "protocol", false),
                      {}};
    if (const JsonValue *pins = chip.Member("pins"))
        for (const auto &[role, pin] : pins->members)
            named.pins.emplace_back(role, static_cast<int>(Whole(pin, "pins", 0, 255)));
    // When "addresses" or "digit_step" is absent, the member keeps the default that NamedWiring
    // gives it.
    if (const JsonValue *addresses = chip.Member("addresses"))
        named.addresses = static_cast<std::size_t>(Whole(*addresses, "addresses", 1, 256));
    if (const JsonValue *step = chip.Member("digit_step"))
        named.digitStep = static_cast<std::size_t>(Whole(*step, "digit_step", 1, 16));
    try {
        // The result is dropped: the call only proves that the bit order can be read. A bad one is
        // thus reported at the chip's own "bits" field, even if no board uses the chip. ReadBoard
        // converts the bits again when it needs the weights.
        WiringFromBits(named.bits, kind);
    } catch (const InputError &e) {
        Bad(Required(chip, "bits"), "bits", std::string("is no bit order: ") + e.what());
    }
    return named;
}

BoardData ReadBoardData()
{
    const JsonValue data = ReadJson(kBoardData);
    BoardData built;
    for (const JsonValue &chip : Required(data, "chips").items)
        built.chips.push_back(ReadChip(chip));
    for (const JsonValue &board : Required(data, "boards").items)
        built.boards.push_back(ReadBoard(board, built.chips));
    return built;
}

} // namespace

const BoardData &BuiltInBoards()
{
    // Parsed on the first call and kept until the program ends, so references into it stay valid.
    // If reading throws, the static stays uninitialised and the next call tries again.
    static const BoardData data = ReadBoardData();
    return data;
}

Module ReadBoard(const JsonValue &board, std::span<const NamedWiring> chips)
{
    CheckFields(board, "a board",
                {"name", "segments", "wiring", "positions", "row_bits", "digit_positions", "segment_bits", "fixed",
                 "active_low", "colon", "marks", "other_positions", "note", "source"});
    Module module;
    module.name = Text(board, "name", true);
    if (module.name.empty() || module.name.size() > 64)
        Bad(Required(board, "name"), "name", "takes a name of 1 to 64 bytes");
    const DigitKind &kind = KindOf(board);
    module.kind = std::string(kind.name);
    const NamedWiring &chip = ChipOf(board, kind, chips);
    module.chip = chip.name;
    module.positions = static_cast<std::size_t>(Whole(Required(board, "positions"), "positions", 1, kMostPositions));
    // Collects the bits that the chip's rows have: weights 1, 2, 4 and so on up to 128 give 0xFF.
    // The cast keeps the bit pattern of a weight that uses the top bit and is therefore negative
    // as a signed number.
    std::uint32_t usedBits = 0;
    for (const std::int32_t weight : WiringFromBits(chip.bits, kind).weights)
        usedBits |= static_cast<std::uint32_t>(weight);
    // The rows' width: the chip's, or wider where the board's driver writes wider rows.
    const unsigned chipBits = static_cast<unsigned>(std::bit_width(usedBits));
    // The width is the smallest of 8, 16 and 32 that holds the highest used bit. With usedBits
    // 0x7FF the bit width is 11, so rows are 16 bits wide.
    module.rowBits = chipBits <= 8 ? 8 : chipBits <= 16 ? 16 : 32;
    if (const JsonValue *rowBits = board.Member("row_bits")) {
        const auto bits = Whole(*rowBits, "row_bits", 8, 32);
        // The range alone would let through widths such as 24. A chip needing 16 bits refuses 8
        // here, since its upper bits would have no place in the row.
        if ((bits != 8 && bits != 16 && bits != 32) || bits < module.rowBits)
            Bad(*rowBits, "row_bits",
                "takes 8, 16 or 32, at least the chip's " + std::to_string(module.rowBits) + ", not " +
                    std::to_string(bits));
        module.rowBits = static_cast<unsigned>(bits);
    }
    // Each digit a row, or each segment a bit of the board's own map.
    const JsonValue *map = board.Member("segment_bits");
    // Exactly one of segmentBits and digitPosition ends up filled, and the checks further down
    // depend on that. When the board gives neither field, DigitPositions reports "digit_positions"
    // as missing.
    if (map && board.Member("digit_positions"))
        Bad(*map, "segment_bits", "and \"digit_positions\" exclude each other: give one");
    if (map)
        module.segmentBits = SegmentBits(*map, kind, module.positions, usedBits);
    else
        module.digitPosition = DigitPositions(board, module.positions);
    if (const JsonValue *low = board.Member("active_low")) {
        if (low->type != JsonValue::Type::Boolean)
            Bad(*low, "active_low", "must be true or false");
        // An explicit false is accepted with "digit_positions" too, as it changes nothing; only
        // true needs a map.
        if (!map && low->boolean)
            Bad(*low, "active_low", "goes with \"segment_bits\": a digit's row has its chip's polarity");
        module.activeLow = low->boolean;
    }
    // These three calls must stay in this order, after the digits: the marks are checked against
    // the fixed values and the colon as stored in the module.
    module.fixed = FixedOf(board, module, usedBits);
    module.colon = ColonOf(board, module, usedBits);
    module.marks = MarksOf(board, module, usedBits);
    module.otherPositions = Text(board, "other_positions", false);
    module.note = Text(board, "note", false);
    module.source = Text(board, "source", false);
    return module;
}

Module ReadBoardFile(std::string_view text, std::string_view name)
{
    try {
        // Tested before parsing, so the later steps that walk names and notes character by
        // character work on valid text.
        if (!IsValidUtf8(text))
            throw InputError("is not UTF-8 text");
        return ReadBoard(ReadJson(text), NamedWirings());
    } catch (const InputError &e) {
        throw InputError("the board file " + Quote(name) + " " + e.what());
    }
}

} // namespace segcode
