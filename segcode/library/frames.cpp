// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "segcode/library/frames.h"

#include <algorithm>
#include <functional>

#include "segcode/library/input_error.h"
#include "segcode/library/utf8.h"

namespace segcode {

namespace {

// k counts from 0, the messages from 1.
std::string FrameName(std::size_t k) { return "frame " + std::to_string(k + 1); }

void CheckCount(std::size_t frames)
{
    if (frames == 0)
        throw InputError("no frame given");
    if (frames > kMostFrames)
        throw InputError(std::to_string(frames) + " frames are more than segcode writes (" +
                         std::to_string(kMostFrames) + ")");
}

// The same positions in every frame: the first frame's, unless the layout or a board fixes them.
void CheckPositions(const std::vector<Frame> &frames)
{
    // Without a fixed size each line is as long as its own text, so "12" after "123" is refused
    // here.
    for (std::size_t k = 1; k < frames.size(); ++k)
        if (frames[k].rows.size() != frames[0].rows.size())
            throw InputError(FrameName(k) + " " + Quote(frames[k].source) + " needs " +
                             std::to_string(frames[k].rows.size()) + " digits and frame 1 " +
                             std::to_string(frames[0].rows.size()) + ": give --digits");
}

} // namespace

std::vector<Frame> TextFrames(const std::vector<std::string> &lines, const DisplayLayout &layout, const Module *module,
                              const GlyphSet &glyphs, const Wiring &wiring,
                              const std::vector<std::vector<std::size_t>> *colonsOfEach)
{
    CheckCount(lines.size());
    std::vector<Frame> frames;
    DisplayLayout frameLayout = layout;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (colonsOfEach)
            frameLayout.colons = (*colonsOfEach)[k];
        try {
            if (module) {
                const BoardDigits board = ModuleDigits(lines[k], layout.alignLeft, *module, glyphs, wiring);
                frames.push_back({lines[k], BoardBuffer(*module, board.digits, board.colonLit, board.marksLit),
                                  board.digits, board.marksLit, board.colonLit});
            } else {
                frames.push_back({lines[k], DisplayRows(lines[k], frameLayout, glyphs, wiring)});
            }
        } catch (const InputError &e) {
            throw InputError(FrameName(k) + ": " + e.what());
        }
    }
    CheckPositions(frames);
    return frames;
}

namespace {

// One frame's patterns, a digit each from the left.
std::vector<Row> PatternRows(const std::string &line, std::size_t k, const Wiring &wiring)
{
    std::vector<Row> patterns;
    for (std::size_t start = 0;;) {
        const std::size_t comma = line.find(',', start);
        // When no comma is left the length is npos, the rest of the line. An empty field is a dark
        // digit: "ab,,c" has three digits, "ab," two, and an empty line one.
        const std::string field = line.substr(start, comma == std::string::npos ? comma : comma - start);
        try {
            const std::string segments = PatternSegments(field, *wiring.kind);
            patterns.push_back({"", segments, CodeOf(segments, wiring)}); // a digit, no character
        } catch (const InputError &e) {
            // The pattern that failed has not been added yet, hence the + 1 for a digit counted
            // from 1.
            throw InputError(FrameName(k) + ", digit " + std::to_string(patterns.size() + 1) + ": " + e.what());
        }
        if (comma == std::string::npos)
            return patterns;
        start = comma + 1;
    }
}

// A colon of the board's own, lit by name in a pattern frame: "colon", unless a mark is so named.
bool ColonNamed(const Module &module)
{
    return module.colon.kind == ColonPlace::Kind::Position &&
           std::none_of(module.marks.begin(), module.marks.end(), [](const auto &m) { return m.first == "colon"; });
}

// The fields after a board's `digits` patterns, each a mark's name (or its colon's): cut off
// `line`, as indices.
std::vector<std::size_t> FrameMarks(std::string &line, std::size_t digits, const Module &module, std::size_t k,
                                    bool &colon)
{
    std::size_t cut = 0;
    for (std::size_t d = 0; d < digits && cut != std::string::npos; ++d)
        cut = line.find(',', d == 0 ? 0 : cut + 1);
    if (cut == std::string::npos)
        return {};
    std::vector<std::string> names;
    for (std::size_t start = cut + 1;;) {
        const std::size_t comma = line.find(',', start);
        std::string name = line.substr(start, comma == std::string::npos ? comma : comma - start);
        if (!name.empty()) // an empty field lights nothing, as a dark digit
            names.push_back(std::move(name));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    line.erase(cut);
    if (ColonNamed(module)) {
        const auto named = std::remove(names.begin(), names.end(), std::string("colon"));
        colon = named != names.end();
        names.erase(named, names.end());
    }
    try {
        return MarkIndices(module, names);
    } catch (const InputError &e) {
        throw InputError(FrameName(k) + ": " + e.what());
    }
}

} // namespace

std::vector<Frame> PatternFrames(const std::vector<std::string> &lines, std::size_t digits, const Module *module,
                                 const Wiring &wiring)
{
    CheckCount(lines.size());
    const std::size_t count = module ? module->Digits() : digits;
    std::vector<Frame> frames;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        // On a board with marks, the fields after its digits name the marks lit.
        std::string digitFields = lines[k];
        std::vector<std::size_t> marks;
        bool colon = false;
        if (module && (!module->marks.empty() || ColonNamed(*module)))
            marks = FrameMarks(digitFields, count, *module, k, colon);
        const std::vector<Row> patterns = PatternRows(digitFields, k, wiring);
        const std::size_t wanted = count ? count : frames.empty() ? patterns.size() : frames[0].rows.size();
        if (patterns.size() != wanted)
            throw InputError(FrameName(k) + " " + Quote(lines[k]) + " has " + std::to_string(patterns.size()) +
                             " patterns, not one for each of the " + std::to_string(wanted) + " digits");
        if (module)
            frames.push_back({lines[k], BoardBuffer(*module, patterns, colon, marks), patterns, marks, colon});
        else
            frames.push_back({lines[k], patterns});
    }
    return frames;
}

std::vector<std::size_t> ColonGaps(const Module &module)
{
    if (module.colon.kind == ColonPlace::Kind::DigitPoint)
        return {module.colon.index};
    if (module.colon.kind != ColonPlace::Kind::Position)
        return {};
    // A colon of its own follows the digits written before it; on a board that maps its
    // segments, the middle digit, as its picture draws it.
    if (!module.segmentBits.empty())
        return module.Digits() >= 2 ? std::vector<std::size_t>{module.Digits() / 2 - 1} : std::vector<std::size_t>{};
    std::size_t before = 0;
    for (const std::size_t position : module.digitPosition)
        before += position < module.colon.index;
    return before == 0 ? std::vector<std::size_t>{} : std::vector<std::size_t>{before - 1};
}

namespace {

// Frame k of a scroll: the text's digits (`units`, the gaps before them holding a ":" or not)
// with `digits` blanks before them, from the k-th on.
ScrolledLine ScrollFrame(const std::vector<std::string> &units, const std::vector<bool> &colonBefore,
                         std::size_t digits, const std::vector<std::size_t> &colonGaps, std::size_t k)
{
    static const std::string kBlank = " ";
    ScrolledLine scrolled;
    bool pointFree = false; // the line read back would light the point of its last digit
    for (std::size_t p = 0; p < digits; ++p) {
        const std::size_t at = k + p; // in the text with `digits` blanks before it
        const std::string &unit = at >= digits && at - digits < units.size() ? units[at - digits] : kBlank;
        // A point on its own after a blank would light the blank's point when the line is
        // read: a blank with its point lit looks the same and keeps its digit.
        scrolled.line += unit == "." && pointFree ? " ." : unit;
        pointFree = !unit.ends_with('.');
        // The gap after position p is the text's gap before its digit at - digits + 1.
        const bool atAColon = std::find(colonGaps.begin(), colonGaps.end(), p) != colonGaps.end();
        if (atAColon && at + 1 >= digits && at + 1 - digits < colonBefore.size() && colonBefore[at + 1 - digits]) {
            scrolled.line += ':';
            scrolled.colons.push_back(p);
        }
    }
    return scrolled;
}

} // namespace

std::vector<ScrolledLine> ScrollLines(std::string_view text, std::size_t digits,
                                      const std::vector<std::size_t> &colonGaps)
{
    // The text's digits (a character with the "." after it, or a "." of its own), and which of
    // the gaps between them hold a ":" (gap j stands before digit j).
    std::vector<std::string> units;
    std::vector<bool> colonBefore{false};
    for (std::size_t i = 0; i < text.size();) {
        std::string unit(Utf8CharAt(text, i));
        i += unit.size();
        if (unit == ":") {
            colonBefore.back() = true;
            continue;
        }
        if (unit != "." && i < text.size() && text[i] == '.') {
            unit += '.';
            ++i;
        }
        units.push_back(unit);
        colonBefore.push_back(false);
    }
    const bool anyColon = std::find(colonBefore.begin(), colonBefore.end(), true) != colonBefore.end();
    if (units.empty() && !anyColon)
        throw InputError("--scroll needs a text");
    if (digits == 0)
        throw InputError("--scroll needs the display's digits: --digits or --module");
    if (anyColon && colonGaps.empty())
        throw InputError("--scroll " + Quote(text) +
                         " has a ':', and the display has no colon: give --colon DIGIT or a board with one");
    CheckCount(units.size() + digits + 1);
    std::vector<ScrolledLine> lines;
    for (std::size_t k = 0; k <= units.size() + digits; ++k)
        lines.push_back(ScrollFrame(units, colonBefore, digits, colonGaps, k));
    return lines;
}

std::vector<std::string> FrameLines(std::string_view file)
{
    if (!IsValidUtf8(file))
        throw InputError("the frames file is not UTF-8 text");
    std::vector<std::string> lines;
    // A line break at the end of the file opens no further line, but an empty line before it is
    // kept and counts as a frame's line. An empty file gives no lines.
    for (std::size_t start = 0; start < file.size();) {
        std::size_t end = file.find('\n', start);
        if (end == std::string_view::npos)
            end = file.size();
        std::string_view line = file.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

int CutFrameTime(std::string &line, std::size_t k)
{
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos)
        return 0;
    const std::string time = line.substr(tab + 1);
    const bool digits = !time.empty() && time.size() <= 5 && time.find_first_not_of("0123456789") == std::string::npos;
    const int ms = digits ? std::stoi(time) : 0;
    if (ms < kLeastFrameMs || ms > kMostFrameMs)
        throw InputError(FrameName(k) + ": the time after its tab is milliseconds from " +
                         std::to_string(kLeastFrameMs) + " to " + std::to_string(kMostFrameMs) + ", not " +
                         Quote(time));
    line.erase(tab);
    return ms;
}

std::vector<int> FrameTimes(const std::vector<Frame> &frames, int frameMs)
{
    std::vector<int> times;
    times.reserve(frames.size());
    for (const Frame &frame : frames)
        times.push_back(frame.ms ? frame.ms : frameMs);
    return times;
}

bool TimesDiffer(const std::vector<int> &times)
{
    return std::adjacent_find(times.begin(), times.end(), std::not_equal_to<>()) != times.end();
}

} // namespace segcode
