// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

// The segcode module, run by the page in a worker of its own so that a long output never
// stops the page: segcode with the arguments of its command line (every command, frames and
// describe included). The page's panels also ask it, on the page itself, what their form
// means (the arguments, the command line, the fields that take part, the files), what segcode
// knows of itself, the digits as segcode draws them and the boards' digits, which the display
// editors show.
#include <algorithm>
#include <optional>

#include "segcode/cli/describe.h"
#include "segcode/cli/form.h"
#include "segcode/cli/segcode.h"
#include "segcode/library/board_data.h"
#include "segcode/library/frames.h"
#include "segcode/library/identify.h"
#include "segcode/library/input_error.h"
#include "segcode/library/modules.h"
#include "segcode/library/serial_link.h"
#include "segcode/writers/output_svg.h"
#include "web/bridge_call.h"

namespace {

using bridge::Arguments;
using bridge::Field;
using bridge::Json;

std::string Answer(const segcode::Outcome &outcome)
{
    return "{\"status\":" + bridge::Json(static_cast<int>(outcome.status)) + ",\"out\":" + bridge::Json(outcome.out) +
           ",\"err\":" + bridge::Json(outcome.err) + "}";
}

// {status, out, err}
std::string Segcode(const bridge::Arguments &args) { return Answer(segcode::Run(args)); }

// The same with a standard input, the first text: the file "-" reads it.
std::string SegcodeWithInput(const bridge::Arguments &args)
{
    if (args.empty())
        return Answer(segcode::Run(args));
    return Answer(segcode::Run({args.begin() + 1, args.end()}, &args.front()));
}

// The same with files by name: [standard input given ("1" or ""), standard input, the number
// of files, each file's name and text, then the arguments].
std::string SegcodeWithFiles(const Arguments &args)
{
    const std::size_t count = args.size() >= 3 ? std::stoul("0" + Field(args, 2)) : 0;
    if (args.size() < 3 + 2 * count)
        return "{\"error\":\"segcodeWithFiles: too few texts\"}";
    segcode::Files files;
    for (std::size_t k = 0; k < count; ++k)
        files.emplace_back(args[3 + 2 * k], args[4 + 2 * k]);
    const bool input = Field(args, 0) == "1";
    const std::string standardInput = Field(args, 1);
    return Answer(segcode::Run({args.begin() + static_cast<std::ptrdiff_t>(3 + 2 * count), args.end()},
                               input ? &standardInput : nullptr, &files));
}

// One digit of a kind ("7", "14", "16") as segcode's pictures draw it: {width, height (the box
// a digit and its point take), segments: [{name, path} or, for the point, {name, cx, cy, r}],
// the point last, colon: {path, room, box: {x, y, width, height}}, a board's colon after a
// digit, the room it adds and the box around its dots}.
std::string DigitShapes(const Arguments &args)
try {
    const segcode::DigitKind &kind = segcode::DigitKindNamed(Field(args, 0));
    std::string segments;
    for (std::size_t s = 0; s < kind.Count(); ++s) {
        const segcode::SegmentShape shape = segcode::ShapeOf(kind, s);
        segments += (s == 0 ? "{\"name\":" : ",{\"name\":") + Json(shape.name);
        if (shape.path.empty())
            segments += ",\"cx\":" + Json(shape.cx) + ",\"cy\":" + Json(shape.cy) + ",\"r\":" + Json(shape.r) + "}";
        else
            segments += ",\"path\":" + Json(shape.path) + "}";
    }
    const segcode::ColonShape colon = segcode::Colon();
    return "{\"width\":" + Json(segcode::kDigitPitch) + ",\"height\":" + Json(segcode::kDigitHeight) +
           ",\"segments\":[" + segments + "],\"colon\":{\"path\":" + Json(colon.path) +
           ",\"room\":" + Json(segcode::kColonRoom) + ",\"box\":{\"x\":" + Json(colon.x) + ",\"y\":" + Json(colon.y) +
           ",\"width\":" + Json(colon.width) + ",\"height\":" + Json(colon.height) + "}}}";
} catch (const segcode::InputError &e) {
    return "{\"error\":" + Json(e.what()) + "}";
}

// What the form means: its fields as name and value, in pairs, in; segcode::FormCommand out.
std::string Form(const Arguments &args)
{
    segcode::FormFields fields;
    for (std::size_t k = 0; k + 1 < args.size(); k += 2)
        fields.values[args[k]] = args[k + 1];
    const segcode::FormCommand c = segcode::CommandOfForm(fields);
    std::string files = "[";
    for (const auto &[name, text] : c.files)
        files += (files.size() > 1 ? ",[" : "[") + Json(name) + "," + Json(text) + "]";
    files += "]";
    return "{\"formats\":" + Json(c.formats) + ",\"format\":" + Json(c.format) + ",\"shown\":" + Json(c.shown) +
           ",\"args\":" + Json(c.args) + ",\"pictureArgs\":" + (c.pictureArgs.empty() ? "null" : Json(c.pictureArgs)) +
           ",\"commandLine\":" + Json(c.commandLine) + ",\"via\":" + (c.via.empty() ? "null" : Json(c.via)) +
           ",\"inputName\":" + Json(c.inputName) + ",\"input\":" + Json(c.input) +
           ",\"downloadName\":" + Json(c.downloadName) + ",\"pictureName\":" + Json(c.pictureName) +
           ",\"tableName\":" + Json(c.tableName) + ",\"framesFileName\":" + Json(c.framesFileName) +
           ",\"scrollArgs\":" + Json(c.scrollArgs) + ",\"framesFileArgs\":" + Json(c.framesFileArgs) +
           ",\"frameMs\":" + Json(c.frameMs) + ",\"files\":" + files + "}";
}

// segcode describe's JSON, as it is.
std::string Describe(const Arguments &)
{
    segcode::TextOut out;
    segcode::WriteDescriptionJson(out);
    return out.Text();
}

// A board's digits as the frames take them: {name, kind, digits, colonDigit (the digit whose
// point drives the colon, or -1), colonOfItsOwn, marks (the names of its marks)}.
std::string BoardAnswer(const segcode::Module &module)
{
    const bool onAPoint = module.colon.kind == segcode::ColonPlace::Kind::DigitPoint;
    std::string marks;
    for (const auto &[name, place] : module.marks)
        marks += (marks.empty() ? "" : ",") + Json(name);
    return "{\"name\":" + Json(module.name) + ",\"kind\":" + Json(module.kind) +
           ",\"digits\":" + Json(static_cast<int>(module.Digits())) +
           ",\"colonDigit\":" + Json(onAPoint ? static_cast<int>(module.colon.index) : -1) +
           ",\"colonOfItsOwn\":" + (module.colon.kind == segcode::ColonPlace::Kind::Position ? "true" : "false") +
           ",\"marks\":[" + marks + "]}";
}

// A built-in board, by name.
std::string Board(const Arguments &args)
try {
    return BoardAnswer(segcode::ModuleNamed(Field(args, 0)));
} catch (const segcode::InputError &e) {
    return "{\"error\":" + Json(e.what()) + "}";
}

// A board file's board: [the file's name, its text].
std::string BoardFile(const Arguments &args)
try {
    return BoardAnswer(segcode::ReadBoardFile(Field(args, 1), Field(args, 0)));
} catch (const segcode::InputError &e) {
    return "{\"error\":" + Json(std::string("segcode: ") + e.what()) + "}";
}

// What the page sends the serial display sketch to show one frame on the board: [the board's
// name, or "" and a board file's text, the frame as --patterns takes it (empty: dark)]. {bytes: the message,
// hello: the version line of the sketch for that board} or {error}.
std::string BoardMessage(const Arguments &args)
try {
    const std::optional<segcode::Module> file =
        Field(args, 0).empty() ? std::optional<segcode::Module>(segcode::ReadBoardFile(Field(args, 1), "board.json"))
                               : std::nullopt;
    const segcode::Module &board = file ? *file : segcode::ModuleNamed(Field(args, 0));
    const segcode::DigitKind &kind = segcode::DigitKindNamed(board.kind);
    const segcode::Wiring wiring = segcode::WiringFromName(board.chip, kind);
    const auto chips = segcode::NamedWirings();
    const auto chip = std::find_if(chips.begin(), chips.end(), [&](const segcode::NamedWiring &c) {
        return c.name == board.chip && c.kind == board.kind;
    });
    if (chip == chips.end())
        throw segcode::InputError("the board " + board.name + " names no chip segcode knows: " + board.chip);
    // No frame yet: the board dark.
    const std::string pattern = Field(args, 2).empty() ? std::string(board.Digits() - 1, ',') : Field(args, 2);
    const std::vector<segcode::Frame> frames = segcode::PatternFrames({pattern}, 0, &board, wiring);
    std::vector<std::uint32_t> buffer;
    for (const segcode::Row &row : frames.front().rows)
        buffer.push_back(static_cast<std::uint32_t>(row.code));
    const unsigned rowBytes = segcode::SketchRowBytes(*chip, board);
    std::string bytes;
    for (const std::uint8_t byte : segcode::BufferMessage(segcode::ChipMemory(buffer, rowBytes)))
        bytes += (bytes.empty() ? "" : ",") + std::to_string(byte);
    return "{\"bytes\":[" + bytes + "],\"hello\":" + Json(segcode::HelloLine(board.name, board.positions * rowBytes)) +
           "}";
} catch (const segcode::InputError &e) {
    return "{\"error\":" + Json(std::string("segcode: ") + e.what()) + "}";
}

// The finding wizard's test pattern for a board running the serial display sketch: [chip, kind,
// digits, the step (from 0; "order" for the digits 1 to N drawn with the wiring --saw found),
// --saw's text or "", the sketch's buffer bytes]. {bytes: the message} or {error}.
// A small whole number the page passes on (a count, a step), or an error naming what it is.
std::size_t SmallNumber(const std::string &text, std::string_view what)
{
    if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string::npos)
        throw segcode::InputError(std::string(what) + " is no number: " + segcode::Quote(text));
    return std::stoul(text);
}

std::string ProbeMessage(const Arguments &args)
try {
    const segcode::DigitKind &kind = segcode::DigitKindNamed(Field(args, 1));
    const segcode::Probe probe = segcode::ProbeOf(Field(args, 0), kind, SmallNumber(Field(args, 2), "the digits"));
    std::vector<std::uint32_t> buffer;
    if (Field(args, 3) == "order") {
        std::vector<std::string> seen;
        for (std::size_t start = 0;;) {
            const std::size_t comma = Field(args, 4).find(',', start);
            seen.push_back(Field(args, 4).substr(start, comma == std::string::npos ? comma : comma - start));
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
        const segcode::Wiring wiring = Field(args, 4).empty() ? segcode::WiringFromName(probe.chip->name, kind)
                                                              : segcode::WiringFromSeen(seen, kind, probe.rowBits);
        buffer = segcode::OrderBuffer(probe, wiring);
    } else {
        const std::size_t step = SmallNumber(Field(args, 3), "the step");
        if (step >= segcode::SegmentSteps(probe.rowBits))
            throw segcode::InputError("the probe has no step " + std::to_string(step + 1));
        buffer = segcode::StepBuffer(probe, step);
    }
    const unsigned rowBytes = probe.chip->protocol == "ht16k33" ? 2 : probe.rowBits / 8;
    std::vector<std::uint8_t> memory = segcode::ChipMemory(buffer, rowBytes);
    // The sketch's board may have fewer of the chip's addresses: those it has.
    const std::size_t bytes = SmallNumber(Field(args, 5), "the sketch's buffer");
    if (bytes > segcode::kMostMessageBytes)
        throw segcode::InputError("the sketch's buffer of " + std::to_string(bytes) + " bytes is over a message's");
    memory.resize(bytes, 0);
    std::string message;
    for (const std::uint8_t byte : segcode::BufferMessage(memory))
        message += (message.empty() ? "" : ",") + std::to_string(byte);
    return "{\"bytes\":[" + message + "]}";
} catch (const segcode::InputError &e) {
    return "{\"error\":" + Json(std::string("segcode: ") + e.what()) + "}";
}

// A line the board sent, read as the sketch's version line: {version, board, bytes}, or null.
std::string Hello(const Arguments &args)
{
    const std::optional<segcode::BoardHello> hello = segcode::ReadHello(Field(args, 0));
    if (!hello)
        return "null";
    return "{\"version\":" + Json(hello->version) + ",\"board\":" + Json(hello->board) +
           ",\"bytes\":" + Json(static_cast<int>(hello->bytes)) + "}";
}

// A name as segcode's messages quote it: invisible characters shown by their codes, a long one
// shortened, so that a link's text cannot read as the page's own sentence.
std::string Quoted(const Arguments &args) { return Json(segcode::Quote(Field(args, 0))); }

} // namespace

const std::vector<bridge::Entry> bridge::kFunctions{
    {"segcode", Segcode},
    {"segcodeWithInput", SegcodeWithInput},
    {"segcodeWithFiles", SegcodeWithFiles},
    {"digitShapes", DigitShapes},
    {"board", Board},
    {"boardFile", BoardFile},
    {"form", Form},
    {"describe", Describe},
    {"quote", Quoted},
    {"boardMessage", BoardMessage},
    {"hello", Hello},
    {"probeMessage", ProbeMessage},
};
