// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "segcode/writers/output_svg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <set>

#include "segcode/library/frames.h"
#include "segcode/library/utf8.h"

namespace segcode {

namespace {

// The digit's box is the kinds' (kDigitWidth by kDigitHeight); a digit and its point take
// kPitch pixels across.
constexpr int kPitch = kDigitPitch;
constexpr int kMargin = 12;
// A grid's cells: the digit, then its label underneath.
constexpr int kColumns = 16;
constexpr int kCellWidth = 64;
constexpr int kCellHeight = 104;

// Half a bar's thickness on fourteen and sixteen segments: thinner than seven segments'
// kHalfBar, as on the parts, so that the diagonals have room between the bars.
constexpr int kThinHalfBar = 3;
// Between a diagonal and the bars around it, and where a bar meets another's side.
constexpr int kGap = 1;

// A bar from one end to the other (its tips pointed), one unit shorter at each end so the
// bars stand apart.
std::string Bar(int x1, int y1, int x2, int y2, int half)
{
    char d[160];
    if (y1 == y2)
        std::snprintf(d, sizeof d, "M%d %dl%d -%dH%dl%d %dl-%d %dH%dz", x1 + 1, y1, half, half, x2 - 1 - half, half,
                      half, half, half, x1 + 1 + half);
    else
        std::snprintf(d, sizeof d, "M%d %dl%d %dV%dl-%d %dl-%d -%dV%dz", x1, y1 + 1, half, half, y2 - 1 - half, half,
                      half, half, half, y1 + 1 + half);
    return d;
}

bool IsStraight(const SegmentPlace &place) { return place.x1 == place.x2 || place.y1 == place.y2; }

// Whether the point lies on a straight bar of the kind strictly between that bar's ends: a bar
// ending there meets its side, not its end.
bool OnTheSideOfABar(int x, int y, const DigitKind &kind)
{
    for (std::size_t s = 0; s + 1 < kind.Count(); ++s) {
        const SegmentPlace &bar = kind.segments[s];
        if (!IsStraight(bar))
            continue;
        if (bar.y1 == bar.y2 && y == bar.y1 && std::min(bar.x1, bar.x2) < x && x < std::max(bar.x1, bar.x2))
            return true;
        if (bar.x1 == bar.x2 && x == bar.x1 && std::min(bar.y1, bar.y2) < y && y < std::max(bar.y1, bar.y2))
            return true;
    }
    return false;
}

// A straight bar of fourteen or sixteen segments: an end that meets another bar's side stops
// short of it (the centre bars under the whole top and bottom bars of fourteen segments).
std::string ThinBar(const SegmentPlace &place, const DigitKind &kind)
{
    int x1 = std::min(place.x1, place.x2), y1 = std::min(place.y1, place.y2);
    int x2 = std::max(place.x1, place.x2), y2 = std::max(place.y1, place.y2);
    const int back = kThinHalfBar + kGap - 1;
    if (OnTheSideOfABar(x1, y1, kind))
        (x1 == x2 ? y1 : x1) += back;
    if (OnTheSideOfABar(x2, y2, kind))
        (x1 == x2 ? y2 : x2) -= back;
    return Bar(x1, y1, x2, y2, kThinHalfBar);
}

// A diagonal in its own cell, the room the bars around it leave: a slanted bar from the
// cell's corner at one end to the opposite corner, its ends level, never leaving the cell.
std::string Diagonal(const SegmentPlace &place)
{
    constexpr double kWidth = 3.5; // across, level
    const int inset = kThinHalfBar + kGap;
    const int left = std::min(place.x1, place.x2) + inset, right = std::max(place.x1, place.x2) - inset;
    const int top = std::min(place.y1, place.y2) + inset, bottom = std::max(place.y1, place.y2) - inset;
    // The corner of the cell at each end of the diagonal.
    const double ax = place.x1 < place.x2 ? left : right, ay = place.y1 < place.y2 ? top : bottom;
    const double bx = place.x1 < place.x2 ? right : left, by = place.y1 < place.y2 ? bottom : top;
    const double along = bx > ax ? kWidth : -kWidth; // the bar's width, taken inwards at each end
    char d[200];
    std::snprintf(d, sizeof d, "M%.1f %.1fH%.1fL%.1f %.1fH%.1fz", ax, ay, ax + along, bx, by, bx - along);
    return d;
}

// A segment's shape where the kind puts it: the point, or a bar or a diagonal.
std::string SegmentDefinition(const DigitKind &kind, std::size_t s)
{
    const SegmentShape shape = ShapeOf(kind, s);
    const std::string id(shape.name);
    if (shape.path.empty())
        return "<circle id=\"" + id + "\" cx=\"" + std::to_string(shape.cx) + "\" cy=\"" + std::to_string(shape.cy) +
               "\" r=\"" + std::to_string(shape.r) + "\"/>\n";
    return "<path id=\"" + id + "\" d=\"" + shape.path + "\"/>\n";
}

// Text as XML character data: markup characters escaped, and every character that XML cannot
// hold or that is invisible (controls, bidirectional and other format characters) named as
// U+XXXX, as the listings name them.
std::string Escaped(std::string_view text)
{
    std::string escaped;
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view ch = Utf8CharAt(text, i);
        i += ch.size();
        const std::optional<char32_t> c = CodePointOf(ch);
        if (!c) {
            escaped += ByteName(static_cast<unsigned char>(ch[0])); // no character at all
        } else if (IsInvisible(*c) || *c == 0xFFFE || *c == 0xFFFF) {
            escaped += CodePointName(*c);
        } else if (ch == "&") {
            escaped += "&amp;";
        } else if (ch == "<") {
            escaped += "&lt;";
        } else if (ch == ">") {
            escaped += "&gt;";
        } else {
            escaped += ch;
        }
    }
    return escaped;
}

void WriteDigit(TextOut &out, const PictureDigit &digit, const DigitKind &kind, int x, int y)
{
    const SegmentSet lit = kind.Parse(digit.segments).value_or(0);
    out << "<g transform=\"translate(" << x << ' ' << y << ")\">";
    for (std::size_t s = 0; s < kind.Count(); ++s) {
        if (s + 1 == kind.Count() && digit.pointIsColon)
            continue; // drawn as the colon
        out << "<use href=\"#" << kind.segments[s].name << "\" class=\""
            << ((lit & (SegmentSet{1} << s)) ? "on" : "off") << "\"/>";
    }
    if (digit.colonAfter)
        out << "<use href=\"#colon\" class=\"" << (digit.colonLit ? "on" : "off") << "\"/>";
    out << "</g>\n";
}

// One digit in words: its character, its lit segments, and the colon after it.
std::string DigitWords(const PictureDigit &digit, const DigitKind &kind)
{
    const SegmentSet segments = kind.Parse(digit.segments).value_or(0);
    std::string lit;
    for (std::size_t s = 0; s < kind.Count(); ++s) {
        const bool point = s + 1 == kind.Count();
        if (!(segments & (SegmentSet{1} << s)) || (point && digit.pointIsColon))
            continue; // a colon's point is the colon
        lit += std::string(lit.empty() ? "" : " ") + (point ? "point" : std::string(kind.segments[s].name));
    }
    // A digit drawn from its segments alone (a pattern, a board's every segment) has no character.
    std::string words = (digit.label.empty() ? "" : "\"" + digit.label + "\" ") + (lit.empty() ? "dark" : lit);
    if (digit.missing)
        words += " (no glyph)";
    if (digit.approximation)
        words += " (approximation)";
    if (digit.colonAfter)
        words += digit.colonLit ? "; colon lit" : "; colon dark";
    return words;
}

// Words for the picture: each digit's character and lit segments, the colons, and the marks.
std::string Description(const Picture &picture)
{
    std::string words = picture.kind == Picture::Kind::Display ? "Digits from the left: " : "";
    for (std::size_t k = 0; k < picture.digits.size(); ++k)
        words += (k == 0 ? "" : "; ") + DigitWords(picture.digits[k], *picture.digitKind);
    for (std::size_t m = 0; m < picture.marks.size(); ++m)
        words += (m == 0 ? ". Marks: " : ", ") + picture.marks[m].first + (picture.marks[m].second ? " lit" : " dark");
    return words + ".";
}

// A board's marks in a row under its digits: a dot each, lit or not, and its name.
constexpr int kMarkRow = 22;
constexpr int kMarkLetter = 7; // a monospace letter's width at 12px

int MarksWidth(const Picture &picture)
{
    int width = 0;
    for (const auto &[name, lit] : picture.marks)
        width += 12 + kMarkLetter * static_cast<int>(name.size()) + 12;
    return width == 0 ? 0 : width + 2 * kMargin;
}

void WriteMarks(TextOut &out, const Picture &picture, int y)
{
    int x = kMargin + 4;
    for (const auto &[name, lit] : picture.marks) {
        out << "<circle cx=\"" << x << "\" cy=\"" << y << "\" r=\"4\" class=\"" << (lit ? "on" : "off") << "\"/>\n"
            << "<text x=\"" << x + 8 << "\" y=\"" << y + 4 << "\" style=\"text-anchor:start\">" << Escaped(name)
            << "</text>\n";
        x += 12 + kMarkLetter * static_cast<int>(name.size()) + 12;
    }
}

// The width of a display's row of digits and colons.
int DisplayWidth(const Picture &picture)
{
    int width = 0;
    for (const PictureDigit &digit : picture.digits)
        width += kPitch + (digit.colonAfter ? kColonRoom : 0);
    return std::max(width, kPitch) + 2 * kMargin - 4;
}

// The image up to its drawing: its size, words, style (with `style` added) and the kind's
// segment shapes, then the background.
void WriteHead(TextOut &out, int width, int height, const std::string &title, const std::string &description,
               const DigitKind &kind, std::string_view style = {})
{
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
        << "\" viewBox=\"0 0 " << width << ' ' << height << "\" role=\"img\" aria-labelledby=\"title desc\">\n"
        << "<title id=\"title\">" << Escaped(title) << "</title>\n"
        << "<desc id=\"desc\">" << Escaped(description) << "</desc>\n"
        << "<style>.on{fill:#00ff00}.off{fill:#383838}text{fill:#d0d0d0;font:12px monospace;text-anchor:middle}"
           ".missing{fill:#808080}.approximation{font-style:italic}"
        << style << "</style>\n"
        << "<defs>\n";
    for (std::size_t s = 0; s < kind.Count(); ++s)
        out << SegmentDefinition(kind, s);
    out << "<path id=\"colon\" d=\"" << Colon().path << "\"/>\n"
        << "</defs>\n"
        << "<rect width=\"100%\" height=\"100%\" rx=\"6\" fill=\"#1b1b1b\"/>\n";
}

} // namespace

ColonShape Colon()
{
    const int x = kPitch + 2 - kHalfBar;
    const int top = kDigitHeight / 3;
    const int bottom = 2 * kDigitHeight / 3;
    const std::string dot = "a4 4 0 1 0 8 0a4 4 0 1 0 -8 0";
    return {"M" + std::to_string(x) + ' ' + std::to_string(top) + dot + "M" + std::to_string(x) + ' ' +
                std::to_string(bottom) + dot,
            x, top - 4, 8, bottom - top + 8};
}

SegmentShape ShapeOf(const DigitKind &kind, std::size_t segment)
{
    const SegmentPlace &place = kind.segments[segment];
    if (segment + 1 == kind.Count())
        return {place.name, {}, place.x1, place.y1, kHalfBar};
    if (kind.IsSeven())
        return {place.name, Bar(place.x1, place.y1, place.x2, place.y2, kHalfBar)};
    return {place.name, IsStraight(place) ? ThinBar(place, kind) : Diagonal(place)};
}

void WriteSvg(TextOut &out, const Picture &picture)
{
    const std::size_t count = picture.digits.size();
    int width = 0;
    int height = 0;
    if (picture.kind == Picture::Kind::Display) {
        width = std::max(DisplayWidth(picture), MarksWidth(picture));
        height = kDigitHeight + 2 * kMargin + (picture.marks.empty() ? 0 : kMarkRow);
    } else {
        const int columns = static_cast<int>(std::clamp<std::size_t>(count, 1, kColumns));
        const int rows = static_cast<int>((count + kColumns - 1) / kColumns);
        width = columns * kCellWidth + 2 * kMargin;
        height = std::max(rows, 1) * kCellHeight + 2 * kMargin;
    }
    const DigitKind &kind = *picture.digitKind;
    WriteHead(out, width, height, picture.title, Description(picture), kind);
    int x = kMargin;
    for (std::size_t k = 0; k < count; ++k) {
        const PictureDigit &digit = picture.digits[k];
        if (picture.kind == Picture::Kind::Display) {
            WriteDigit(out, digit, kind, x, kMargin);
            x += kPitch + (digit.colonAfter ? kColonRoom : 0);
            continue;
        }
        const int cellX = kMargin + static_cast<int>(k % kColumns) * kCellWidth;
        const int cellY = kMargin + static_cast<int>(k / kColumns) * kCellHeight;
        WriteDigit(out, digit, kind, cellX + 6, cellY + 4);
        const char *labelClass = digit.missing         ? " class=\"missing\""
                                 : digit.approximation ? " class=\"approximation\""
                                                       : "";
        out << "<text x=\"" << cellX + 32 << "\" y=\"" << cellY + kCellHeight - 12 << '"' << labelClass << '>'
            << Escaped(digit.label) << "</text>\n";
    }
    if (picture.kind == Picture::Kind::Display && !picture.marks.empty())
        WriteMarks(out, picture, kMargin + kDigitHeight + kMarkRow / 2);
    out << "</svg>\n";
}

void WriteBoardsSvg(TextOut &out, const std::vector<Picture> &boards, const std::string &title)
{
    constexpr int kLabel = 18; // the board's name above it
    int width = kPitch;
    int height = 0;
    std::string description;
    for (const Picture &board : boards) {
        width = std::max({width, DisplayWidth(board), MarksWidth(board)});
        height += kLabel + kDigitHeight + kMargin + (board.marks.empty() ? 0 : kMarkRow);
        description += (description.empty() ? "" : " ") + board.title + ". " + Description(board);
    }
    WriteHead(out, width, height + kMargin, title, description,
              boards.empty() ? SevenSegments() : *boards.front().digitKind);
    int y = 0;
    for (const Picture &board : boards) {
        out << "<text x=\"" << kMargin << "\" y=\"" << y + kLabel - 2 << "\" style=\"text-anchor:start\">"
            << Escaped(board.title.substr(0, board.title.find(':'))) << "</text>\n";
        out << "<g transform=\"translate(0 " << y + kLabel - kMargin << ")\">\n";
        int x = kMargin;
        for (const PictureDigit &digit : board.digits) {
            WriteDigit(out, digit, *board.digitKind, x, kMargin);
            x += kPitch + (digit.colonAfter ? kColonRoom : 0);
        }
        if (!board.marks.empty())
            WriteMarks(out, board, kMargin + kDigitHeight + kMarkRow / 2);
        out << "</g>\n";
        y += kLabel + kDigitHeight + kMargin + (board.marks.empty() ? 0 : kMarkRow);
    }
    out << "</svg>\n";
}

void WriteAnimationSvg(TextOut &out, const std::vector<Picture> &frames, const std::vector<int> &times,
                       const std::string &title)
{
    int width = kPitch;
    for (const Picture &frame : frames)
        width = std::max({width, DisplayWidth(frame), MarksWidth(frame)});
    const int height = kDigitHeight + 2 * kMargin + (frames.front().marks.empty() ? 0 : kMarkRow);
    const long long cycle = std::accumulate(times.begin(), times.end(), 0LL);
    const bool differ = TimesDiffer(times);
    // Each frame shows for its share of the cycle, from its own start (a delay into the cycle).
    // Without motion, the frames stand side by side in a grid the size of one frame.
    const auto columns = static_cast<std::size_t>(std::ceil(std::sqrt(static_cast<double>(frames.size()))));
    // A frame's share rounded down, never up: rounded up, two frames would overlap at the
    // boundary and show at once; rounded down, a gap of at most a millionth of the cycle shows
    // neither, far below a screen's frame.
    const auto share = [cycle](int ms) {
        char text[32];
        std::snprintf(text, sizeof text, "%.4f",
                      std::floor(1e6 * static_cast<double>(ms) / static_cast<double>(cycle)) / 1e4);
        return std::string(text);
    };
    const auto shown = [&share](const std::string &name, int ms) {
        return "@keyframes " + name + "{0%{visibility:visible}" + share(ms) + "%{visibility:hidden}}";
    };
    char scale[32];
    std::snprintf(scale, sizeof scale, "%.6g", 1.0 / static_cast<double>(columns));
    std::string style = ".frame{visibility:hidden;animation:frame " + std::to_string(cycle) + "ms step-end infinite}" +
                        shown("frame", times.front());
    // Frames that differ in time: a share of the cycle for each time, named after it.
    if (differ)
        for (const int ms : std::set<int>(times.begin(), times.end()))
            style += ".t" + std::to_string(ms) + "{animation-name:t" + std::to_string(ms) + "}" +
                     shown("t" + std::to_string(ms), ms);
    style += "@media (prefers-reduced-motion:reduce){.frame{visibility:visible;"
             "animation:none;transform:translate(calc(var(--x)*1px),calc(var(--y)*1px)) scale(" +
             std::string(scale) + ")}}";
    std::string description =
        std::to_string(frames.size()) + (frames.size() == 1 ? " frame" : " frames") +
        (differ ? ", " + std::to_string(cycle) + " ms in all." : " of " + std::to_string(times.front()) + " ms.");
    for (std::size_t k = 0; k < frames.size(); ++k)
        description += " Frame " + std::to_string(k + 1) + (differ ? ", " + std::to_string(times[k]) + " ms" : "") +
                       ": " + Description(frames[k]);
    WriteHead(out, width, height, title, description, *frames.front().digitKind, style);
    long long start = 0;
    for (std::size_t k = 0; k < frames.size(); ++k) {
        const long long delay = k == 0 ? 0 : start - cycle;
        start += times[k];
        char place[64];
        std::snprintf(place, sizeof place, "--x:%.6g;--y:%.6g", static_cast<double>(k % columns) * width / columns,
                      static_cast<double>(k / columns) * height / columns);
        out << "<g class=\"frame" << (differ ? " t" + std::to_string(times[k]) : "")
            << "\" style=\"animation-delay:" << delay << "ms;" << place << "\">\n";
        int x = kMargin;
        for (const PictureDigit &digit : frames[k].digits) {
            WriteDigit(out, digit, *frames[k].digitKind, x, kMargin);
            x += kPitch + (digit.colonAfter ? kColonRoom : 0);
        }
        if (!frames[k].marks.empty())
            WriteMarks(out, frames[k], kMargin + kDigitHeight + kMarkRow / 2);
        out << "</g>\n";
    }
    out << "</svg>\n";
}

} // namespace segcode
