// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

// The page's way into the core and segcode: each call takes and gives plain values, so the
// page holds no rule of its own. An error comes back as its text, never as an exception
// through the browser's frames.
#include <emscripten/bind.h>

#include <array>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/notation.h"
#include "core/segment_model.h"
#include "core/weight_entry.h"
#include "segcode/glyphs.h"
#include "segcode/segcode.h"

namespace {

using emscripten::val;

// What «Перевести» writes for the lit segments (bit i: segment a + i) under the weights in use.
val Convert(unsigned lit)
{
    dravik::SegmentModel model;
    model.ShowPattern(static_cast<dravik::SegmentMask>(lit));
    const std::int32_t code = dravik::ComputeCode(model);
    val result = val::object();
    result.set("dec", dravik::FormatDec(code));
    result.set("hex", dravik::FormatHex(code));
    result.set("bin", dravik::FormatBin(code));
    return result;
}

// «Использовать»: the eight texts applied in order; the first bad one stops it there.
// Gives {bad: index or -1, message}.
val ApplyWeights(const std::vector<std::string> &texts)
{
    std::array<std::string, dravik::kSegmentCount> fields;
    for (std::size_t i = 0; i < fields.size() && i < texts.size(); ++i)
        fields[i] = texts[i];
    val result = val::object();
    result.set("bad", -1);
    result.set("message", std::string());
    try {
        dravik::ApplyWeights(fields);
    } catch (const dravik::EConvertError &e) {
        result.set("bad", dravik::FirstInvalidWeight(fields));
        result.set("message", dravik::WithFullStop(e.Message()));
    }
    return result;
}

// Return in DEC (0), HEX (1) or BIN (2): {lit: the one pattern or -1, message}; when the code
// is no single pattern's, also {code: its DEC form, patterns: the letters of each, "" for none
// lit}, from which the page words the error in its language, as the window does.
val PatternOf(const std::string &text, int notation)
{
    val result = val::object();
    try {
        const std::int32_t code = dravik::ParseNotation(text, static_cast<dravik::Notation>(notation));
        result.set("lit", static_cast<int>(dravik::SinglePatternWithCode(code, dravik::Weights)));
        result.set("message", std::string());
    } catch (const dravik::EPatternError &e) {
        result.set("lit", -1);
        result.set("message", dravik::WithFullStop(e.Message()));
        result.set("code", dravik::FormatDec(e.Code()));
        val patterns = val::array();
        for (const dravik::SegmentMask lit : e.Patterns())
            patterns.call<void>("push", dravik::PatternLetters(lit));
        result.set("patterns", patterns);
    } catch (const dravik::Exception &e) {
        result.set("lit", -1);
        result.set("message", dravik::WithFullStop(e.Message()));
    }
    return result;
}

// segcode itself, with the arguments of its command line: {status, out, err}.
val Segcode(const std::vector<std::string> &args)
{
    const segcode::Outcome outcome = segcode::Run(args);
    val result = val::object();
    result.set("status", static_cast<int>(outcome.status));
    result.set("out", outcome.out);
    result.set("err", outcome.err);
    return result;
}

// A message as the error box shows it: the full-stop rule of the window's box.
std::string WithFullStop(const std::string &message) { return dravik::WithFullStop(message); }

// The definitions of a glyph file's text, by segcode's own rule for glyph files.
std::vector<std::string> GlyphLines(const std::string &text)
{
    std::vector<std::string> definitions;
    for (const segcode::GlyphLine &line : segcode::GlyphFileLines(text))
        definitions.emplace_back(line.definition);
    return definitions;
}

} // namespace

EMSCRIPTEN_BINDINGS(dravik)
{
    emscripten::register_vector<std::string>("StringList");
    emscripten::function("convert", &Convert);
    emscripten::function("applyWeights", &ApplyWeights);
    emscripten::function("patternOf", &PatternOf);
    emscripten::function("segcode", &Segcode);
    emscripten::function("glyphLines", &GlyphLines);
    emscripten::function("withFullStop", &WithFullStop);
}
