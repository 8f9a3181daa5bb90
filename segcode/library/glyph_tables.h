// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include "segcode/library/digit_kind.h"

// The built-in glyphs of each kind of digit, as data: what the public driver and ASCII tables
// draw. Only the kinds' table includes this.
namespace segcode::glyph_tables {

// The conventional shapes, as display driver libraries draw them.
inline constexpr GlyphShape kSevenGlyphs[] = {
    {"0", "abcdef"},
    {"1", "bc"},
    {"2", "abdeg"},
    {"3", "abcdg"},
    {"4", "bcfg"},
    {"5", "acdfg"},
    {"6", "acdefg"},
    {"7", "abc"},
    {"8", "abcdefg"},
    {"9", "abcdfg"},
    {"A", "abcefg"},
    {"b", "cdefg"},
    {"C", "adef"},
    {"c", "deg"},
    {"d", "bcdeg"},
    {"E", "adefg"},
    {"F", "aefg"},
    {"G", "acdef"},
    {"H", "bcefg"},
    {"h", "cefg"},
    {"I", "ef"},
    {"i", "e"},
    {"J", "bcde"},
    {"L", "def"},
    {"n", "ceg"},
    {"O", "abcdef"},
    {"o", "cdeg"},
    {"P", "abefg"},
    {"q", "abcfg"},
    {"r", "eg"},
    {"S", "acdfg"},
    {"t", "defg"},
    {"U", "bcdef"},
    {"u", "cde"},
    {"y", "bcdfg"},
    {"-", "g"},
    {"_", "d"},
    {"=", "dg"},
    {"?", "abeg"},
    {"\"", "bf"},
    {"'", "b"},
    {"[", "adef"},
    {"]", "abcd"},
    {"(", "adef"},
    {")", "abcd"},
    {"\u00B0", "abfg"},
    {" ", ""},
    // The signs on which the public driver tables that draw them agree.
    {"$", "acdfg"},
    {"/", "beg"},
    {"\\", "cfg"},
    {"<", "afg"},
    {">", "abg"},
    {"^", "abf"},
    {"|", "ef"},
};

// Lower-case letters with forms of their own, as the widely copied ASCII tables draw them;
// without the choice they are drawn like their capitals.
inline constexpr GlyphShape kSevenLowerCase[] = {
    {"a", "abcdeg"},
    {"e", "abdefg"},
    {"g", "abcdfg"},
};

// Letters no digit can really show, drawn as the widely copied ASCII tables draw them.
inline constexpr GlyphShape kSevenApproximations[] = {
    {"K", "acefg"}, {"M", "ace"}, {"V", "bcdef"}, {"W", "bdf"}, {"X", "bcefg"}, {"Z", "abdeg"},
};

// Fourteen segments: where the HT16K33 alphanumeric driver's table, the Linux kernel's map and the
// widely copied ASCII set disagree, what two of them draw ('&' and '?', where all three differ: the
// driver's; '.', the third, is the point).
inline constexpr GlyphShape kFourteenGlyphs[] = {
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

inline constexpr GlyphShape kFourteenLowerCase[] = {
    {"a", "deg1l"},   {"b", "defg1m"}, {"c", "deg1g2"},  {"d", "bcdg2k"}, {"e", "deg1k"}, {"f", "g1g2jl"},
    {"g", "bcdg2j"},  {"h", "efg1l"},  {"i", "l"},       {"j", "eik"},    {"k", "ijlm"},  {"l", "ef"},
    {"m", "ceg1g2l"}, {"n", "eg1l"},   {"o", "cdeg1g2"}, {"p", "efg1h"},  {"q", "bcg2j"}, {"r", "eg1"},
    {"s", "dg2m"},    {"t", "defg1"},  {"u", "cde"},     {"v", "ek"},     {"w", "cekm"},  {"x", "g1g2km"},
    {"y", "bcdg2i"},  {"z", "dg1k"},
};

// Sixteen segments: the widely copied ASCII set, its point left to a following ".".
inline constexpr GlyphShape kSixteenGlyphs[] = {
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

inline constexpr GlyphShape kSixteenLowerCase[] = {
    {"a", "d1d2eg1l"}, {"b", "d1efg1l"},   {"c", "d1eg1"},   {"d", "bcd2g2l"},  {"e", "d1eg1k"},
    {"f", "a2g1g2il"}, {"g", "a1d1fg1il"}, {"h", "efg1l"},   {"i", "l"},        {"j", "d1eil"},
    {"k", "ijlm"},     {"l", "ef"},        {"m", "ceg1g2l"}, {"n", "eg1l"},     {"o", "d1eg1l"},
    {"p", "a1efg1i"},  {"q", "a1fg1il"},   {"r", "eg1"},     {"s", "a1d1fg1l"}, {"t", "d1efg1"},
    {"u", "d1el"},     {"v", "ek"},        {"w", "cekm"},    {"y", "bcd2g2i"},  {"z", "d1g1k"},
};

} // namespace segcode::glyph_tables
