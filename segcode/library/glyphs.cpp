// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "segcode/library/glyphs.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <set>

#include "segcode/library/input_error.h"
#include "segcode/library/utf8.h"

namespace segcode {

namespace {

// The conventional shapes, as display driver libraries draw them.
constexpr std::pair<const char *, const char *> kShapes[] = {
    {"0", "abcdef"}, {"1", "bc"},     {"2", "abdeg"},   {"3", "abcdg"},     {"4", "bcfg"},   {"5", "acdfg"},
    {"6", "acdefg"}, {"7", "abc"},    {"8", "abcdefg"}, {"9", "abcdfg"},    {"A", "abcefg"}, {"b", "cdefg"},
    {"C", "adef"},   {"c", "deg"},    {"d", "bcdeg"},   {"E", "adefg"},     {"F", "aefg"},   {"G", "acdef"},
    {"H", "bcefg"},  {"h", "cefg"},   {"I", "ef"},      {"i", "e"},         {"J", "bcde"},   {"L", "def"},
    {"n", "ceg"},    {"O", "abcdef"}, {"o", "cdeg"},    {"P", "abefg"},     {"q", "abcfg"},  {"r", "eg"},
    {"S", "acdfg"},  {"t", "defg"},   {"U", "bcdef"},   {"u", "cde"},       {"y", "bcdfg"},  {"-", "g"},
    {"_", "d"},      {"=", "dg"},     {"?", "abeg"},    {"\"", "bf"},       {"'", "b"},      {"[", "adef"},
    {"]", "abcd"},   {"(", "adef"},   {")", "abcd"},    {"\u00B0", "abfg"}, {" ", ""},
};

// The signs on which the public driver tables that draw them agree.
constexpr std::pair<const char *, const char *> kSigns[] = {
    {"$", "acdfg"}, {"/", "beg"}, {"\\", "cfg"}, {"<", "afg"}, {">", "abg"}, {"^", "abf"}, {"|", "ef"},
};

// Lower-case letters with forms of their own, as the widely copied ASCII tables draw them;
// without the choice they are drawn like their capitals.
constexpr std::pair<const char *, const char *> kLowerCase[] = {
    {"a", "abcdeg"},
    {"e", "abdefg"},
    {"g", "abcdfg"},
};

// Letters no digit can really show, drawn as the widely copied ASCII tables draw them.
constexpr std::pair<const char *, const char *> kApproximations[] = {
    {"K", "acefg"}, {"M", "ace"}, {"V", "bcdef"}, {"W", "bdf"}, {"X", "bcefg"}, {"Z", "abdeg"},
};

// Fourteen segments: where the HT16K33 alphanumeric driver's table, the Linux kernel's map and the
// widely copied ASCII set disagree, what two of them draw ('&', where all three differ: the driver's).
constexpr std::pair<const char *, const char *> kFourteen[] = {
    {" ", ""},           {"!", "bc"},        {"\"", "bi"},       {"#", "bcdg1g2il"},  {"$", "acdfg1g2il"},
    {"%", "cfjk"},       {"&", "acdeg1him"}, {"'", "i"},         {"(", "jm"},         {")", "hk"},
    {"*", "g1g2hijklm"}, {"+", "g1g2il"},    {",", "k"},         {"-", "g1g2"},       {"/", "jk"},
    {"0", "abcdefjk"},   {"1", "bcj"},       {"2", "abdeg1g2"},  {"3", "abcdg2"},     {"4", "bcfg1g2"},
    {"5", "adfg1m"},     {"6", "acdefg1g2"}, {"7", "abc"},       {"8", "abcdefg1g2"}, {"9", "abcdfg1g2"},
    {":", "il"},         {";", "ik"},        {"<", "g1jm"},      {"=", "dg1g2"},      {">", "g2hk"},
    {"?", "abg2l"},      {"@", "abdefg2i"},  {"A", "abcefg1g2"}, {"B", "abcdg2il"},   {"C", "adef"},
    {"D", "abcdil"},     {"E", "adefg1"},    {"F", "aefg1"},     {"G", "acdefg2"},    {"H", "bcefg1g2"},
    {"I", "adil"},       {"J", "bcde"},      {"K", "efg1jm"},    {"L", "def"},        {"M", "bcefhj"},
    {"N", "bcefhm"},     {"O", "abcdef"},    {"P", "abefg1g2"},  {"Q", "abcdefm"},    {"R", "abefg1g2m"},
    {"S", "acdfg1g2"},   {"T", "ail"},       {"U", "bcdef"},     {"V", "efjk"},       {"W", "bcefkm"},
    {"X", "hjkm"},       {"Y", "hjl"},       {"Z", "adjk"},      {"[", "adef"},       {"\\", "hm"},
    {"]", "abcd"},       {"^", "km"},        {"_", "d"},         {"`", "h"},          {"{", "adg1hk"},
    {"|", "il"},         {"}", "adg2jm"},    {"~", "g1g2jk"},
};

constexpr std::pair<const char *, const char *> kFourteenLowerCase[] = {
    {"a", "deg1l"},   {"b", "defg1m"}, {"c", "deg1g2"},  {"d", "bcdg2k"}, {"e", "deg1k"}, {"f", "g1g2jl"},
    {"g", "bcdg2j"},  {"h", "efg1l"},  {"i", "l"},       {"j", "eik"},    {"k", "ijlm"},  {"l", "ef"},
    {"m", "ceg1g2l"}, {"n", "eg1l"},   {"o", "cdeg1g2"}, {"p", "efg1h"},  {"q", "bcg2j"}, {"r", "eg1"},
    {"s", "dg2m"},    {"t", "defg1"},  {"u", "cde"},     {"v", "ek"},     {"w", "cekm"},  {"x", "g1g2km"},
    {"y", "bcdg2i"},  {"z", "dg1k"},
};

// Sixteen segments: the widely copied ASCII set, its point left to a following ".".
constexpr std::pair<const char *, const char *> kSixteen[] = {
    {" ", ""},
    {"!", "bc"},
    {"\"", "bi"},
    {"#", "bcd1d2g1g2il"},
    {"$", "a1a2cd1d2fg1g2il"},
    {"%", "a1cd2fg1g2ijkl"},
    {"&", "a1d1d2eg1him"},
    {"'", "i"},
    {"(", "jm"},
    {")", "hk"},
    {"*", "g1g2hijklm"},
    {"+", "g1g2il"},
    {",", "k"},
    {"-", "g1g2"},
    {"/", "jk"},
    {"0", "a1a2bcd1d2efjk"},
    {"1", "bcj"},
    {"2", "a1a2bd1d2eg1g2"},
    {"3", "a1a2bcd1d2g2"},
    {"4", "bcfg1g2"},
    {"5", "a1a2d1d2fg1m"},
    {"6", "a1a2cd1d2efg1g2"},
    {"7", "a1a2bc"},
    {"8", "a1a2bcd1d2efg1g2"},
    {"9", "a1a2bcd1d2fg1g2"},
    {":", "il"},
    {";", "ik"},
    {"<", "g1jm"},
    {"=", "d1d2g1g2"},
    {">", "g2hk"},
    {"?", "a1a2bg2l"},
    {"@", "a1a2bd1d2efg2i"},
    {"A", "a1a2bcefg1g2"},
    {"B", "a1a2bcd1d2g2il"},
    {"C", "a1a2d1d2ef"},
    {"D", "a1a2bcd1d2il"},
    {"E", "a1a2d1d2efg1"},
    {"F", "a1a2efg1"},
    {"G", "a1a2cd1d2efg2"},
    {"H", "bcefg1g2"},
    {"I", "a1a2d1d2il"},
    {"J", "bcd1d2e"},
    {"K", "efg1jm"},
    {"L", "d1d2ef"},
    {"M", "bcefhj"},
    {"N", "bcefhm"},
    {"O", "a1a2bcd1d2ef"},
    {"P", "a1a2befg1g2"},
    {"Q", "a1a2bcd1d2efm"},
    {"R", "a1a2befg1g2m"},
    {"S", "a1a2cd1d2fg1g2"},
    {"T", "a1a2il"},
    {"U", "bcd1d2ef"},
    {"V", "efjk"},
    {"W", "bcefkm"},
    {"X", "hjkm"},
    {"Y", "bcd1d2fg1g2"},
    {"Z", "a1a2d1d2jk"},
    {"[", "a2d2il"},
    {"\\", "hm"},
    {"]", "a1d1il"},
    {"^", "km"},
    {"_", "d1d2"},
    {"`", "h"},
    {"{", "a2d2g1il"},
    {"|", "il"},
    {"}", "a1d1g2il"},
    {"~", "g1g2jk"},
};

constexpr std::pair<const char *, const char *> kSixteenLowerCase[] = {
    {"a", "d1d2eg1l"}, {"b", "d1efg1l"},   {"c", "d1eg1"},   {"d", "bcd2g2l"},  {"e", "d1eg1k"},
    {"f", "a2g1g2il"}, {"g", "a1d1fg1il"}, {"h", "efg1l"},   {"i", "l"},        {"j", "d1eil"},
    {"k", "ijlm"},     {"l", "ef"},        {"m", "ceg1g2l"}, {"n", "eg1l"},     {"o", "d1eg1l"},
    {"p", "a1efg1i"},  {"q", "a1fg1il"},   {"r", "eg1"},     {"s", "a1d1fg1l"}, {"t", "d1efg1"},
    {"u", "d1el"},     {"v", "ek"},        {"w", "cekm"},    {"y", "bcd2g2i"},  {"z", "d1g1k"},
};

constexpr std::size_t kLargestFile = 1 << 20;

template <std::size_t N>
void Add(std::vector<Glyph> &glyphs, const std::pair<const char *, const char *> (&table)[N], bool approximation)
{
    for (const auto &[character, segments] : table)
        glyphs.push_back({character, segments, approximation});
}

} // namespace

GlyphSet::GlyphSet(bool lowerCase, const DigitKind &kind) : kind_(&kind)
{
    if (kind.Count() == 15) {
        Add(glyphs_, kFourteen, false);
        if (lowerCase)
            Add(glyphs_, kFourteenLowerCase, false);
        return;
    }
    if (kind.Count() == 17) {
        Add(glyphs_, kSixteen, false);
        if (lowerCase)
            Add(glyphs_, kSixteenLowerCase, false);
        return;
    }
    Add(glyphs_, kShapes, false);
    Add(glyphs_, kSigns, false);
    if (lowerCase)
        Add(glyphs_, kLowerCase, false);
    Add(glyphs_, kApproximations, true);
}

std::string GlyphSet::Override(std::string_view definition)
{
    const std::size_t eq = definition.find('=', definition.empty() ? 0 : Utf8CharAt(definition, 0).size());
    const std::string_view character = definition.substr(0, eq);
    const auto codePoint = CodePointOf(character);
    if (eq == std::string_view::npos || !codePoint)
        throw InputError("a glyph is one character, '=' and its segments, such as " +
                         std::string(kind_->IsSeven() ? "7=abcf" : "7=ajk") + ", not " + Quote(definition));
    if (character == ".")
        throw InputError("'.' is the decimal point, not a glyph");
    if (IsControl(*codePoint))
        throw InputError("the control character " + Quote(character) + " cannot be a glyph");
    const std::string_view segments = definition.substr(eq + 1);
    SegmentSet lit = 0;
    for (std::size_t i = 0; i < segments.size();) {
        std::size_t length = 0;
        const std::optional<std::size_t> s = SegmentAt(*kind_, segments.substr(i), length);
        const std::string_view name = s ? segments.substr(i, length) : Utf8CharAt(segments, i);
        // The point is lit by a "." after the character, never by its glyph.
        const bool segment = s && *s + 1 < kind_->Count();
        if (!segment && kind_->IsSeven())
            throw InputError(Quote(name) + " is not a segment of a glyph (a to g)");
        if (!segment)
            throw InputError(Quote(name) + " is not a segment of a " + std::string(kind_->words) + " glyph (" +
                             kind_->NameList(false) + ")");
        if (lit & (SegmentSet{1} << *s))
            throw InputError("segment " + Quote(name) + " is given twice");
        lit |= SegmentSet{1} << *s;
        i += length;
    }
    const Glyph glyph{std::string(character), kind_->Names(lit), false};
    const auto existing =
        std::find_if(glyphs_.begin(), glyphs_.end(), [&character](const Glyph &g) { return g.character == character; });
    if (existing != glyphs_.end())
        *existing = glyph;
    else
        glyphs_.push_back(glyph);
    return glyph.character;
}

const Glyph *GlyphSet::FindExact(std::string_view character) const
{
    const auto found =
        std::find_if(glyphs_.begin(), glyphs_.end(), [&character](const Glyph &g) { return g.character == character; });
    return found == glyphs_.end() ? nullptr : &*found;
}

std::optional<std::string> GlyphSet::Find(std::string_view character) const
{
    if (const Glyph *found = FindExact(character))
        return found->segments;
    if (character.size() == 1 && std::isalpha(static_cast<unsigned char>(character[0]))) {
        const auto c = static_cast<unsigned char>(character[0]);
        const char other = static_cast<char>(std::islower(c) ? std::toupper(c) : std::tolower(c));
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

void ReadGlyphFile(const std::string &path, GlyphSet &glyphs)
{
    // C's files, not streams: the web page links this too, and streams would be most of it.
    const std::unique_ptr<std::FILE, int (*)(std::FILE *)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file)
        throw InputError("cannot read the glyph file " + Quote(path));
    std::string content(kLargestFile + 1, '\0');
    content.resize(std::fread(content.data(), 1, content.size(), file.get()));
    if (std::ferror(file.get()))
        throw InputError("cannot read the glyph file " + Quote(path));
    if (content.size() > kLargestFile)
        throw InputError("the glyph file " + Quote(path) + " is over 1 MiB");

    std::set<std::string> defined;
    for (const GlyphLine &line : GlyphFileLines(content)) {
        const std::string where = Quote(path) + " line " + std::to_string(line.number) + ": ";
        if (!IsValidUtf8(line.definition))
            throw InputError(where + "not UTF-8 text: " + Quote(line.definition));
        try {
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
    for (std::size_t start = 0; start < content.size(); ++number) {
        std::size_t end = content.find('\n', start);
        if (end == std::string_view::npos)
            end = content.size();
        std::string_view line = content.substr(start, end - start);
        start = end + 1;
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.remove_suffix(1);
        if (line.empty() || (line[0] == '#' && line.substr(0, 2) != "#="))
            continue;
        lines.push_back({number, line});
    }
    return lines;
}

} // namespace segcode
