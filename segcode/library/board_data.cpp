// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "segcode/library/board_data.h"

#include <algorithm>
#include <set>

#include "segcode/library/digit_kind.h"
#include "segcode/library/input_error.h"
#include "segcode/library/utf8.h"

namespace segcode {

extern const char *const kBoardData; // boards.json, compiled in

namespace {

std::string At(const JsonValue &value) { return "line " + std::to_string(value.line) + ": "; }

[[noreturn]] void Bad(const JsonValue &value, std::string_view field, const std::string &what)
{
    throw InputError(At(value) + "\"" + std::string(field) + "\" " + what);
}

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

const JsonValue &Required(const JsonValue &object, std::string_view field)
{
    const JsonValue *value = object.Member(field);
    if (!value)
        throw InputError(At(object) + "the field \"" + std::string(field) + "\" is missing");
    return *value;
}

std::string Text(const JsonValue &object, std::string_view field, bool required)
{
    const JsonValue *value = object.Member(field);
    if (!value && !required)
        return {};
    const JsonValue &given = value ? *value : Required(object, field);
    if (given.type != JsonValue::Type::String)
        Bad(given, field, "must be a string, not " + std::string(JsonTypeName(given.type)));
    for (std::size_t at = 0; at < given.text.size();) {
        const std::string_view character = Utf8CharAt(given.text, at);
        if (const auto code = CodePointOf(character); code && IsInvisible(*code))
            Bad(given, field, "holds an invisible character: " + Quote(given.text));
        at += character.size();
    }
    return given.text;
}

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
    Bad(*board.Member("wiring"), "wiring",
        "names no chip of " + std::string(kind.words) + " digits: " + Quote(name) + " (" + known + ")");
}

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

ColonPlace ColonOf(const JsonValue &board, const Module &module, std::uint32_t usedBits)
{
    const JsonValue *colon = board.Member("colon");
    if (!colon || colon->type == JsonValue::Type::Null)
        return {};
    CheckFields(*colon, "\"colon\"", {"digit_point", "position", "mask"});
    if (const JsonValue *point = colon->Member("digit_point")) {
        if (colon->members.size() != 1)
            Bad(*colon, "colon", "is a digit's point or a position with its mask, not both");
        return {ColonPlace::Kind::DigitPoint,
                static_cast<std::size_t>(
                    Whole(*point, "digit_point", 0, static_cast<std::int64_t>(module.digitPosition.size()) - 1)),
                0};
    }
    const JsonValue &position = Required(*colon, "position");
    const auto at =
        static_cast<std::size_t>(Whole(position, "position", 0, static_cast<std::int64_t>(module.positions) - 1));
    if (std::find(module.digitPosition.begin(), module.digitPosition.end(), at) != module.digitPosition.end())
        Bad(position, "position", "is a digit's position: the colon needs one of its own or a digit's point");
    const auto mask = static_cast<std::uint32_t>(Whole(Required(*colon, "mask"), "mask", 1, usedBits));
    if ((mask & ~usedBits) != 0)
        Bad(*colon->Member("mask"), "mask", "lights bits the chip's rows do not have");
    return {ColonPlace::Kind::Position, at, mask};
}

NamedWiring ReadChip(const JsonValue &chip)
{
    CheckFields(chip, "a chip", {"name", "segments", "bits", "note", "source"});
    const DigitKind &kind = KindOf(chip);
    NamedWiring named{Text(chip, "name", true), Text(chip, "bits", true), Text(chip, "note", false),
                      std::string(kind.name), Text(chip, "source", false)};
    try {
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
    static const BoardData data = ReadBoardData();
    return data;
}

Module ReadBoard(const JsonValue &board, std::span<const NamedWiring> chips)
{
    CheckFields(
        board, "a board",
        {"name", "segments", "wiring", "positions", "digit_positions", "colon", "other_positions", "note", "source"});
    Module module;
    module.name = Text(board, "name", true);
    if (module.name.empty() || module.name.size() > 64)
        Bad(Required(board, "name"), "name", "takes a name of 1 to 64 bytes");
    const DigitKind &kind = KindOf(board);
    module.kind = std::string(kind.name);
    const NamedWiring &chip = ChipOf(board, kind, chips);
    module.chip = chip.name;
    module.positions = static_cast<std::size_t>(Whole(Required(board, "positions"), "positions", 1, kMostPositions));
    module.digitPosition = DigitPositions(board, module.positions);
    std::uint32_t usedBits = 0;
    for (const std::int32_t weight : WiringFromBits(chip.bits, kind).weights)
        usedBits |= static_cast<std::uint32_t>(weight);
    module.colon = ColonOf(board, module, usedBits);
    module.otherPositions = Text(board, "other_positions", false);
    module.note = Text(board, "note", false);
    module.source = Text(board, "source", false);
    return module;
}

Module ReadBoardFile(std::string_view text, std::string_view name)
{
    try {
        if (!IsValidUtf8(text))
            throw InputError("is not UTF-8 text");
        return ReadBoard(ReadJson(text), NamedWirings());
    } catch (const InputError &e) {
        throw InputError("the board file " + Quote(name) + " " + e.what());
    }
}

} // namespace segcode
