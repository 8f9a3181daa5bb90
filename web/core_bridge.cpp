// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

// The window's module: the core, for the page's copy of the window; and for the page's segcode
// form the rule by which segcode reads a glyph file, the digits as segcode draws them and the
// boards' digits, which its display editor shows.
#include <array>
#include <string>

#include "core/box_text.h"
#include "core/errors.h"
#include "core/notation.h"
#include "core/segment_model.h"
#include "core/weight_entry.h"
#include "segcode/library/glyphs.h"
#include "segcode/library/input_error.h"
#include "segcode/library/modules.h"
#include "segcode/writers/output_svg.h"
#include "web/bridge_call.h"

namespace {

using bridge::Arguments;
using bridge::Json;

std::string Field(const Arguments &args, std::size_t k) { return k < args.size() ? args[k] : std::string(); }

// A small number the page passes as text (a lit mask, a notation), 0 for anything else.
unsigned Number(const Arguments &args, std::size_t k)
{
    unsigned number = 0;
    for (const char c : Field(args, k)) {
        if (c < '0' || c > '9' || number > 0xFFFF)
            return 0;
        number = number * 10 + static_cast<unsigned>(c - '0');
    }
    return number;
}

// What «Перевести» writes for the lit segments (bit i: segment a + i) under the weights in use.
std::string Convert(const Arguments &args)
{
    dravik::SegmentModel model;
    model.ShowPattern(static_cast<dravik::SegmentMask>(Number(args, 0) & 0xFF));
    const std::int32_t code = dravik::ComputeCode(model);
    return "{\"dec\":" + Json(dravik::FormatDec(code)) + ",\"hex\":" + Json(dravik::FormatHex(code)) +
           ",\"bin\":" + Json(dravik::FormatBin(code)) + "}";
}

// «Использовать»: the eight texts applied in order; the first bad one stops it there.
// Gives {bad: index or -1, message}.
std::string ApplyWeights(const Arguments &args)
{
    std::array<std::string, dravik::kSegmentCount> fields;
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i] = Field(args, i);
    try {
        dravik::ApplyWeights(fields);
    } catch (const dravik::EConvertError &e) {
        return "{\"bad\":" + Json(dravik::FirstInvalidWeight(fields)) + ",\"message\":" + Json(e.Message()) + "}";
    }
    return "{\"bad\":-1}";
}

// Return in DEC (0), HEX (1) or BIN (2): {lit: the one pattern or -1, message}; when the code
// is no single pattern's, also {code: its DEC form, patterns: the letters of each, "" for none
// lit}, from which the page words the error in its language, as the window does.
std::string PatternOf(const Arguments &args)
{
    try {
        const std::int32_t code =
            dravik::ParseNotation(Field(args, 0), static_cast<dravik::Notation>(Number(args, 1) % 3));
        return "{\"lit\":" + Json(static_cast<int>(dravik::SinglePatternWithCode(code, dravik::Weights))) + "}";
    } catch (const dravik::EPatternError &e) {
        std::vector<std::string> patterns;
        for (const dravik::SegmentMask lit : e.Patterns())
            patterns.push_back(dravik::PatternLetters(lit));
        return "{\"lit\":-1,\"message\":" + Json(e.Message()) + ",\"code\":" + Json(dravik::FormatDec(e.Code())) +
               ",\"patterns\":" + Json(patterns) + "}";
    } catch (const dravik::Exception &e) {
        return "{\"lit\":-1,\"message\":" + Json(e.Message()) + "}";
    }
}

// A message as the error box shows it: the window's rule.
std::string BoxText(const Arguments &args) { return Json(dravik::BoxText(Field(args, 0))); }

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
    {"convert", Convert},       {"applyWeights", ApplyWeights}, {"patternOf", PatternOf}, {"boxText", BoxText},
    {"glyphLines", GlyphLines}, {"digitShapes", DigitShapes},   {"board", Board},
};
