// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

// The window's module: the core, for the page's copy of the window. It holds nothing else, so
// that it is small and the window starts at once.
#include <array>
#include <string>

#include "core/box_text.h"
#include "core/errors.h"
#include "core/notation.h"
#include "core/segment_model.h"
#include "core/weight_entry.h"
#include "web/bridge_call.h"

namespace {

using bridge::Arguments;
using bridge::Field;
using bridge::Json;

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

} // namespace

const std::vector<bridge::Entry> bridge::kFunctions{
    {"convert", Convert}, {"applyWeights", ApplyWeights}, {"patternOf", PatternOf}, {"boxText", BoxText}};
