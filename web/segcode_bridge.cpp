// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

// The segcode module, run by the page in a worker of its own so that a long output never
// stops the page: segcode with the arguments of its command line. The page's segcode panel
// also asks it, on the page itself, for the rule by which segcode reads a glyph file, the
// digits as segcode draws them and the boards' digits, which its display editor shows.
#include "segcode/cli/segcode.h"
#include "segcode/library/glyphs.h"
#include "segcode/library/input_error.h"
#include "segcode/library/modules.h"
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

// The same with a standard input, the first text: a frames file "-" reads it.
std::string SegcodeWithInput(const bridge::Arguments &args)
{
    if (args.empty())
        return Answer(segcode::Run(args));
    return Answer(segcode::Run({args.begin() + 1, args.end()}, &args.front()));
}

// The definitions of a glyph file's text, by segcode's own rule for glyph files.
std::string GlyphLines(const Arguments &args)
{
    std::vector<std::string> definitions;
    const std::string text = Field(args, 0);
    for (const segcode::GlyphLine &line : segcode::GlyphFileLines(text))
        definitions.emplace_back(line.definition);
    return Json(definitions);
}

// One digit of a kind ("7", "14", "16") as segcode's pictures draw it: {width, height (the box
// a digit and its point take), segments: [{name, path} or, for the point, {name, cx, cy, r}]},
// the point last.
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
    return "{\"width\":" + Json(segcode::kDigitPitch) + ",\"height\":" + Json(segcode::kDigitHeight) +
           ",\"segments\":[" + segments + "]}";
} catch (const segcode::InputError &e) {
    return "{\"error\":" + Json(e.what()) + "}";
}

// A board's digits as the frames take them: {kind, digits, colonDigit (the digit whose point
// drives the colon, or -1)}.
std::string Board(const Arguments &args)
try {
    const segcode::Module &module = segcode::ModuleNamed(Field(args, 0));
    const bool onAPoint = module.colon.kind == segcode::ColonPlace::Kind::DigitPoint;
    return "{\"kind\":" + Json(module.kind) + ",\"digits\":" + Json(static_cast<int>(module.digitPosition.size())) +
           ",\"colonDigit\":" + Json(onAPoint ? static_cast<int>(module.colon.index) : -1) + "}";
} catch (const segcode::InputError &e) {
    return "{\"error\":" + Json(e.what()) + "}";
}

} // namespace

const std::vector<bridge::Entry> bridge::kFunctions{
    {"segcode", Segcode},       {"segcodeWithInput", SegcodeWithInput},
    {"glyphLines", GlyphLines}, {"digitShapes", DigitShapes},
    {"board", Board},
};
