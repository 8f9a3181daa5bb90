// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "segcode/library/glyphs.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <set>
#include <span>

#include "segcode/library/input_error.h"
#include "segcode/library/limits.h"
#include "segcode/library/utf8.h"

namespace segcode {

namespace {

// "battery 1,battery 2": each a mark of the board, or nothing when any is not.
std::vector<std::string> MarkList(std::string_view text, const std::vector<std::string> &names)
{
    std::vector<std::string> marks;
    // With no marks allowed, or with nothing after the '=', the empty result sends Override on to
    // read the text as segments, so "X=" defines a blank.
    if (names.empty() || text.empty())
        return marks;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        // After the last comma the count is npos, which substr takes as "to the end".
        const std::string name(text.substr(start, comma == std::string_view::npos ? comma : comma - start));
        // One name the board lacks drops the whole list, marks already accepted included, and
        // Override then reads the same text as segment names.
        if (std::find(names.begin(), names.end(), name) == names.end())
            return {};
        // A mark named twice is kept once, at its first place; a repeated segment, by contrast, is
        // an error in Override.
        if (std::find(marks.begin(), marks.end(), name) == marks.end())
            marks.push_back(name);
        if (comma == std::string_view::npos)
            return marks;
        start = comma + 1;
    }
}

// Appends without looking for duplicates, so the order of the calls decides which of two glyphs
// for one character wins the index.
void Add(std::vector<Glyph> &glyphs, std::span<const GlyphShape> table, bool approximation)
{
    for (const GlyphShape &shape : table)
        glyphs.push_back({shape.character, shape.segments, approximation});
}

} // namespace

// The set keeps a pointer to the kind, not a copy, so the kind must outlive it. Exact shapes go in
// before the approximations, which therefore never hide an exact shape of the same character.
GlyphSet::GlyphSet(bool lowerCase, const DigitKind &kind) : kind_(&kind)
{
    Add(glyphs_, kind.glyphs, false);
    if (lowerCase)
        Add(glyphs_, kind.lowerCase, false);
    Add(glyphs_, kind.approximations, true);
    for (std::size_t k = 0; k < glyphs_.size(); ++k)
        index_.emplace(glyphs_[k].character, k); // the first stays, as a search from the start finds it
}

std::string GlyphSet::Override(std::string_view definition)
{
    // The search starts after the first character, so '=' itself can be defined: "==dg" splits at
    // index 1 into the character "=" and the segments "dg". An empty definition has no first
    // character to measure.
    const std::size_t eq = definition.find('=', definition.empty() ? 0 : Utf8CharAt(definition, 0).size());
    const std::string_view character = definition.substr(0, eq);
    const auto codePoint = CodePointOf(character);
    // This must come before the segments are cut off: with no '=' found, eq + 1 would wrap to 0
    // and take the whole definition as segments.
    if (eq == std::string_view::npos || !codePoint)
        throw InputError("a glyph is one character, '=' and its segments, such as " + std::string(kind_->glyphExample) +
                         ", not " + Quote(definition));
    if (character == ".")
        throw InputError("'.' is the decimal point, not a glyph");
    if (IsControl(*codePoint))
        throw InputError("the control character " + Quote(character) + " cannot be a glyph");
    const std::string_view segments = definition.substr(eq + 1);
    // Marks are tried first, so a name that is both a mark and a segment is read as the mark. Such
    // a glyph goes into markGlyphs_ alone; glyphs_ and index_ stay as they are.
    if (std::vector<std::string> marks = MarkList(segments, markNames_); !marks.empty()) {
        const auto existing = std::find_if(markGlyphs_.begin(), markGlyphs_.end(),
                                           [&character](const auto &glyph) { return glyph.first == character; });
        if (existing != markGlyphs_.end())
            existing->second = std::move(marks);
        else
            markGlyphs_.emplace_back(std::string(character), std::move(marks));
        return std::string(character);
    }
    // A glyph may light the point too, as some fonts draw "!" (a "." after it lights it anyway).
    const NamesRead read = ReadNames(*kind_, segments, true);
    if (!read.unknown.empty() && kind_->IsSeven())
        throw InputError(Quote(read.unknown) + " is not a segment of a glyph (a to g, and h the point)");
    if (!read.unknown.empty())
        throw InputError(Quote(read.unknown) + " is not a segment of a " + std::string(kind_->words) + " glyph (" +
                         kind_->NameList() + ")");
    if (!read.repeated.empty())
        throw InputError("segment " + Quote(read.repeated) + " is given twice");
    // The segments are spelled back from the lit bits, not copied as typed, because CharactersFor
    // compares them as strings. The false also turns an overridden approximation into a full glyph
    // that CharactersFor may list.
    const Glyph glyph{std::string(character), kind_->Names(read.lit), false};
    if (const auto existing = index_.find(glyph.character); existing != index_.end()) {
        // Replacing in place keeps the order of the set and leaves the positions held in index_
        // valid.
        glyphs_[existing->second] = glyph;
    } else {
        // The size before the push is the position the new glyph will get, so these two lines must
        // keep their order.
        index_.emplace(glyph.character, glyphs_.size());
        glyphs_.push_back(glyph);
    }
    return glyph.character;
}

const Glyph *GlyphSet::FindExact(std::string_view character) const
{
    const auto found = index_.find(std::string(character));
    // The pointer leads into glyphs_, and a later Override may move the elements when it adds one.
    return found == index_.end() ? nullptr : &glyphs_[found->second];
}

const std::vector<std::string> *GlyphSet::MarksOf(std::string_view character) const
{
    for (const auto &[shown, marks] : markGlyphs_)
        if (shown == character)
            return &marks;
    return nullptr;
}

std::optional<std::string> GlyphSet::Find(std::string_view character) const
{
    // The exact character goes first, so a lower-case form of its own wins over the capital's.
    if (const Glyph *found = FindExact(character))
        return found->segments;
    // One byte limits the case swap to single ASCII letters. The cast is needed because isalpha is
    // undefined for negative char values.
    if (character.size() == 1 && std::isalpha(static_cast<unsigned char>(character[0]))) {
        const auto c = static_cast<unsigned char>(character[0]);
        const char other = static_cast<char>(std::islower(c) ? std::toupper(c) : std::tolower(c));
        // The other case is a lone char with no terminator, so its length is given.
        if (const Glyph *found = FindExact(std::string_view(&other, 1)))
            return found->segments;
    }
    return std::nullopt;
}

std::vector<std::string> GlyphSet::CharactersFor(std::string_view segments) const
{
    std::vector<std::string> characters;
    for (const Glyph &glyph : glyphs_)
        if (glyph.segments == segments && !glyph.approximation)
            characters.push_back(glyph.character);
    return characters;
}

void ReadGlyphText(std::string_view content, const std::string &name, GlyphSet &glyphs)
{
    if (content.starts_with("\xEF\xBB\xBF")) // an editor's byte-order mark is no glyph
        content.remove_prefix(3);
    if (content.size() > kMostGlyphFileBytes)
        throw InputError("the glyph file " + Quote(name) + " is over " + std::to_string(kMostGlyphFileBytes >> 20) +
                         " MiB");
    // Holds the characters of this text alone: a file may redefine a glyph already in the set, but
    // not one of its own.
    std::set<std::string> defined;
    for (const GlyphLine &line : GlyphFileLines(content)) {
        const std::string where = Quote(name) + " line " + std::to_string(line.number) + ": ";
        if (!IsValidUtf8(line.definition))
            throw InputError(where + "not UTF-8 text: " + Quote(line.definition));
        try {
            // The definition is applied before the repeat is noticed, and earlier lines stay
            // applied when a later one throws. The error thrown here passes through the handler
            // below as Override's do, and so gains the file name and line.
            if (!defined.insert(glyphs.Override(line.definition)).second)
                throw InputError("the glyph " + Quote(Utf8CharAt(line.definition, 0)) + " is defined twice");
        } catch (const InputError &e) {
            throw InputError(where + e.what());
        }
    }
}

std::vector<GlyphLine> GlyphFileLines(std::string_view content)
{
    std::vector<GlyphLine> lines;
    std::size_t number = 1;
    // The count goes up in the loop header, so lines skipped with continue are counted too and the
    // numbers match the text.
    for (std::size_t start = 0; start < content.size(); ++number) {
        std::size_t end = content.find('\n', start);
        if (end == std::string_view::npos)
            end = content.size();
        std::string_view line = content.substr(start, end - start);
        start = end + 1;
        // Only the end is trimmed: a leading blank may be the character being defined, as in " =".
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.remove_suffix(1);
        // "#=abc" defines the character '#', while "# =abc" is a comment.
        if (line.empty() || (line[0] == '#' && line.substr(0, 2) != "#="))
            continue;
        // The definition is a view into content, which must outlive the returned lines.
        lines.push_back({number, line});
    }
    return lines;
}

} // namespace segcode
