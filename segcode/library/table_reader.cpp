// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "segcode/library/table_reader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <utility>

#include "segcode/library/input_error.h"

namespace segcode {

namespace {

struct Token {
    enum class Type { Number, Name, Text, Bytes, Mark } type;
    std::size_t line;
    std::string text;                  // a name, a string's content, a mark's character
    std::vector<std::uint32_t> values; // a number (one), a byte string's bytes
};

bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

int DigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    return 99;
}

// The type suffixes C, C++ and Rust put after a whole number, lower case without separators.
bool IsSuffix(std::string_view suffix)
{
    static constexpr std::array<std::string_view, 20> kSuffixes{"",    "u",   "l",   "ul",  "lu",    "ll",   "ull",
                                                                "llu", "z",   "uz",  "u8",  "u16",   "u32",  "u64",
                                                                "i8",  "i16", "i32", "i64", "usize", "isize"};
    return std::find(kSuffixes.begin(), kSuffixes.end(), suffix) != kSuffixes.end();
}

std::string Where(std::size_t line) { return "line " + std::to_string(line) + ": "; }

// A number's whole spelling ("0x3Fu8", "0b0011'1111", "017"): its value; `octal` where a
// leading 0 means octal, as it does in C.
// The base a spelling's prefix gives, and where its digits start.
std::pair<int, std::size_t> BaseOf(std::string_view spelling, bool octal)
{
    if (spelling.size() < 2 || spelling[0] != '0')
        return {10, 0};
    const char prefix = static_cast<char>(std::tolower(static_cast<unsigned char>(spelling[1])));
    if (prefix == 'x' || prefix == 'b' || prefix == 'o')
        return {prefix == 'x' ? 16 : prefix == 'b' ? 2 : 8, 2};
    if (octal && std::isdigit(static_cast<unsigned char>(spelling[1])) != 0)
        return {8, 1};
    return {10, 0};
}

std::uint32_t NumberValue(std::string_view spelling, std::size_t line, bool octal)
{
    auto [base, at] = BaseOf(spelling, octal);
    std::uint64_t value = 0;
    std::size_t digits = 0;
    for (; at < spelling.size(); ++at) {
        const char c = spelling[at];
        if ((c == '_' || c == '\'') && digits > 0)
            continue;
        if (DigitValue(c) >= base)
            break;
        value = value * static_cast<unsigned>(base) + static_cast<unsigned>(DigitValue(c));
        if (value > 0xFFFFFFFFu)
            throw InputError(Where(line) + Quote(spelling) + " is over 32 bits: a code has 32 at most");
        ++digits;
    }
    std::string suffix;
    for (; at < spelling.size(); ++at)
        if (spelling[at] != '_')
            suffix += static_cast<char>(std::tolower(static_cast<unsigned char>(spelling[at])));
    if (digits == 0 || !IsSuffix(suffix))
        throw InputError(Where(line) + Quote(spelling) + " is not a whole number");
    return static_cast<std::uint32_t>(value);
}

// Arduino's binary.h: B0 to B11111111.
bool IsArduinoBinary(std::string_view name)
{
    return name.size() >= 2 && name.size() <= 9 && name[0] == 'B' &&
           name.find_first_not_of("01", 1) == std::string_view::npos;
}

class Lexer {
public:
    explicit Lexer(std::string_view text) : text_(text) {}

    std::vector<Token> Tokens()
    {
        std::vector<Token> tokens;
        while (SkipSpaceAndComments()) {
            Token token = Next();
            // Python joins adjacent byte strings into one: b"\x3f" b"\x06".
            if (token.type == Token::Type::Bytes && !tokens.empty() && tokens.back().type == Token::Type::Bytes)
                tokens.back().values.insert(tokens.back().values.end(), token.values.begin(), token.values.end());
            else
                tokens.push_back(std::move(token));
        }
        return tokens;
    }

private:
    char At(std::size_t i) const { return i < text_.size() ? text_[i] : '\0'; }

    bool SkipSpaceAndComments()
    {
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (c == '\n') {
                ++line_;
                ++at_;
            } else if (std::isspace(static_cast<unsigned char>(c)) != 0) {
                ++at_;
            } else if (c == '#' || (c == '/' && At(at_ + 1) == '/')) { // a line comment, or C's preprocessor
                while (at_ < text_.size() && text_[at_] != '\n')
                    ++at_;
            } else if (c == '/' && At(at_ + 1) == '*') {
                const std::size_t end = text_.find("*/", at_ + 2);
                if (end == std::string_view::npos)
                    throw InputError(Where(line_) + "a comment begins here and is never closed");
                line_ += static_cast<std::size_t>(std::count(text_.begin() + static_cast<std::ptrdiff_t>(at_),
                                                             text_.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
                at_ = end + 2;
            } else {
                return true;
            }
        }
        return false;
    }

    // A quoted string's content, escapes read as Python, Rust, C and JSON read them (\x as the
    // byte); nothing where it does not close on its line (Rust's 'static).
    std::optional<std::string> Quoted()
    {
        const char quote = text_[at_];
        std::string content;
        for (std::size_t i = at_ + 1; i < text_.size() && text_[i] != '\n';) {
            const char c = text_[i++];
            if (c == quote) {
                at_ = i;
                return content;
            }
            if (c != '\\') {
                content += c;
                continue;
            }
            const char e = At(i++);
            if (e == 'x' && std::isxdigit(static_cast<unsigned char>(At(i))) != 0 &&
                std::isxdigit(static_cast<unsigned char>(At(i + 1))) != 0) {
                content += static_cast<char>(DigitValue(At(i)) * 16 + DigitValue(At(i + 1)));
                i += 2;
            } else {
                static constexpr std::string_view kFrom = "ntr0\\'\"ab";
                static constexpr std::string_view kTo{"\n\t\r\0\\'\"\a\b", 9};
                const std::size_t known = kFrom.find(e);
                content += known == std::string_view::npos ? e : kTo[known];
            }
        }
        return std::nullopt;
    }

    // Python's docstrings: skipped whole.
    bool SkipTripleQuoted()
    {
        const std::string_view quotes = text_.substr(at_, 3);
        if (quotes != "\"\"\"" && quotes != "'''")
            return false;
        const std::size_t end = text_.find(quotes, at_ + 3);
        if (end == std::string_view::npos)
            throw InputError(Where(line_) + "a string begins here and is never closed");
        line_ += static_cast<std::size_t>(std::count(text_.begin() + static_cast<std::ptrdiff_t>(at_),
                                                     text_.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
        at_ = end + 3;
        return true;
    }

    // A string: text (a JSON key, Python's array('B', ...)), or in C's single quotes one
    // character, a number; nothing where it does not close.
    std::optional<Token> String(char quote, std::size_t line)
    {
        if (SkipTripleQuoted())
            return Token{Token::Type::Text, line, "", {}};
        std::optional<std::string> content = Quoted();
        if (!content)
            return std::nullopt;
        if (quote == '\'' && content->size() == 1)
            return Token{Token::Type::Number, line, *content, {static_cast<unsigned char>((*content)[0])}};
        return Token{Token::Type::Text, line, std::move(*content), {}};
    }

    Token Number(std::size_t line)
    {
        const std::size_t start = at_;
        while (at_ < text_.size() &&
               (IsNameChar(text_[at_]) ||
                (text_[at_] == '\'' && std::isxdigit(static_cast<unsigned char>(At(at_ + 1))) != 0)))
            ++at_;
        const std::string_view spelling = text_.substr(start, at_ - start);
        return {Token::Type::Number, line, std::string(spelling), {NumberValue(spelling, line, cLike_)}};
    }

    // A word: a name, Arduino's B01011011, or the b of a byte string b'\x3f\x06'.
    Token Word(std::size_t line)
    {
        const std::size_t start = at_;
        while (at_ < text_.size() && IsNameChar(text_[at_]))
            ++at_;
        std::string name(text_.substr(start, at_ - start));
        const bool byteString = (name == "b" || name == "B") && (At(at_) == '\'' || At(at_) == '"');
        if (std::optional<std::string> content = byteString ? Quoted() : std::nullopt) {
            Token bytes{Token::Type::Bytes, line, "", {}};
            for (const char byte : *content)
                bytes.values.push_back(static_cast<unsigned char>(byte));
            return bytes;
        }
        if (IsArduinoBinary(name))
            return {Token::Type::Number, line, name, {NumberValue("0b" + name.substr(1), line, false)}};
        return {Token::Type::Name, line, std::move(name), {}};
    }

    Token Next()
    {
        const char c = text_[at_];
        const std::size_t line = line_;
        if (c == '"' || c == '\'')
            if (std::optional<Token> string = String(c, line))
                return std::move(*string);
        if (std::isdigit(static_cast<unsigned char>(c)) != 0)
            return Number(line);
        if (IsNameChar(c))
            return Word(line);
        ++at_;
        // C's leading-0 octal from the first brace or semicolon on, where the text is C's.
        cLike_ = cLike_ || c == '{' || c == ';';
        return {Token::Type::Mark, line, std::string(1, c), {}};
    }

    std::string_view text_;
    std::size_t at_ = 0;
    std::size_t line_ = 1;
    bool cLike_ = false;
};

bool IsMark(const Token &token, std::string_view marks)
{
    return token.type == Token::Type::Mark && marks.find(token.text[0]) != std::string_view::npos;
}

char Closing(char opening) { return opening == '{' ? '}' : opening == '[' ? ']' : ')'; }

// An array's items: numbers, or lists of numbers.
struct Item {
    std::vector<std::uint32_t> numbers;
    std::vector<std::vector<std::uint32_t>> lists;
};

// Reads the bracketed list of numbers (or of lists of numbers) at `at`; nothing where it is no
// such list. `end` is past it. A parenthesis around one list is only a wrapper (Python's
// bytes([...]), tuple((...))), and so is a call of a word around it.
std::optional<Item> ReadList(const std::vector<Token> &tokens, std::size_t at, std::size_t &end, bool &deeper,
                             int depth = 0);

// One item of a list at `i`, into `item`; false where it is none. `i` is past it.
bool ReadItem(const std::vector<Token> &tokens, std::size_t &i, Item &item, bool &deeper, int depth)
{
    const Token &token = tokens[i];
    if (token.type == Token::Type::Number) {
        item.numbers.push_back(token.values[0]);
        ++i;
        return true;
    }
    if (token.type == Token::Type::Bytes) {
        item.lists.push_back(token.values);
        ++i;
        return true;
    }
    std::size_t innerEnd = 0;
    const std::optional<Item> inner = ReadList(tokens, i, innerEnd, deeper, depth + 1);
    if (inner && !inner->lists.empty())
        deeper = true; // a third dimension is no table of codes, and none of its parts is one
    if (!inner || !inner->lists.empty())
        return false;
    item.lists.push_back(inner->numbers);
    i = innerEnd;
    return true;
}

// A list's items once it has closed: a wrapper's list, or the items where they are all numbers
// or all lists.
std::optional<Item> Closed(Item item, char closing)
{
    if (item.numbers.empty() && item.lists.size() == 1 && closing == ')') { // a wrapper
        Item inner;
        inner.numbers = std::move(item.lists[0]);
        return inner;
    }
    if (item.numbers.empty() == item.lists.empty())
        return std::nullopt; // empty, or numbers and lists mixed
    return item;
}

std::optional<Item> ReadList(const std::vector<Token> &tokens, std::size_t at, std::size_t &end, bool &deeper,
                             int depth)
{
    if (depth > 3 || at >= tokens.size() || !IsMark(tokens[at], "{[("))
        return std::nullopt;
    const char closing = Closing(tokens[at].text[0]);
    Item item;
    std::size_t i = at + 1;
    bool expectItem = true;
    while (i < tokens.size()) {
        const Token &token = tokens[i];
        if (token.type == Token::Type::Mark && token.text[0] == closing) {
            end = i + 1;
            return Closed(std::move(item), closing);
        }
        if (IsMark(token, ",;")) {
            if (expectItem)
                return std::nullopt;
            expectItem = true;
            ++i;
            continue;
        }
        if (!expectItem || !ReadItem(tokens, i, item, deeper, depth))
            return std::nullopt;
        expectItem = false;
    }
    return std::nullopt;
}

bool IsQualifier(std::string_view name)
{
    static constexpr std::array<std::string_view, 8> kWords{"PROGMEM",  "__flash", "const", "static",
                                                            "volatile", "mut",     "pub",   "__attribute__"};
    return std::find(kWords.begin(), kWords.end(), name) != kWords.end();
}

bool IsWrapper(std::string_view name)
{
    static constexpr std::array<std::string_view, 7> kWords{"bytes", "bytearray", "array",     "list",
                                                            "tuple", "vec",       "memoryview"};
    return std::find(kWords.begin(), kWords.end(), name) != kWords.end();
}

// The name an array's statement gives it: C's `const uint8_t NAME[] PROGMEM =`, Rust's
// `static NAME: [u8; 10] =`, Python's `NAME = bytes(`, JSON's `"NAME": [`.
// The index of the "[" that the "]" at i closes (or the floor).
std::size_t OpeningOf(const std::vector<Token> &tokens, std::size_t i, std::size_t floor)
{
    for (int open = 1; open > 0 && i > floor;) {
        --i;
        open += IsMark(tokens[i], "]") ? 1 : IsMark(tokens[i], "[") ? -1 : 0;
    }
    return i;
}

// The name a statement gives before its "=", looking back from `i` (the "="): the first name
// that is no qualifier, past dimensions and types, or one annotated with a type.
std::string NameBeforeEquals(const std::vector<Token> &tokens, std::size_t i, std::size_t floor)
{
    auto previous = [&]() -> const Token * { return i > floor ? &tokens[--i] : nullptr; };
    const Token *token = nullptr;
    std::string found;
    for (int steps = 0; steps < 64 && (token = previous()) != nullptr; ++steps) {
        if (IsMark(*token, ";{}"))
            break;
        if (IsMark(*token, "]")) { // a dimension or a Rust type: skip to its opening
            i = OpeningOf(tokens, i, floor);
            continue;
        }
        if (token->type != Token::Type::Name || IsQualifier(token->text))
            continue;
        const bool annotated = i + 1 < tokens.size() && IsMark(tokens[i + 1], ":");
        if (annotated)
            return token->text; // Rust's NAME: TYPE, Python's NAME: bytes
        if (found.empty())
            found = token->text;
    }
    return found;
}

std::string NameBefore(const std::vector<Token> &tokens, std::size_t start, std::size_t floor)
{
    std::size_t i = start;
    auto previous = [&]() -> const Token * { return i > floor ? &tokens[--i] : nullptr; };
    const Token *token = previous();
    while (token) {
        // Python's array('B', [...]): the type code before the list.
        const bool typeCode = IsMark(*token, ",") && i >= floor + 2 && tokens[i - 1].type != Token::Type::Mark &&
                              IsMark(tokens[i - 2], "(");
        if (typeCode)
            previous();
        else if (!(token->type == Token::Type::Name && IsWrapper(token->text)) && !IsMark(*token, "!(&"))
            break;
        token = previous();
    }
    if (token && IsMark(*token, ":") && i > floor && tokens[i - 1].type == Token::Type::Text)
        return tokens[i - 1].text; // JSON
    if (!token || !IsMark(*token, "="))
        return {};
    return NameBeforeEquals(tokens, i, floor);
}

// The array at token i, if one starts there; `end` past it, `deeper` where it is a group of
// more than two dimensions.
std::optional<ReadArray> ArrayAt(const std::vector<Token> &tokens, std::size_t i, std::size_t &end, bool &deeper)
{
    // NAME[10][4], x[3]: a dimension or an index, not an array.
    if (IsMark(tokens[i], "[") && i > 0 && (tokens[i - 1].type == Token::Type::Name || IsMark(tokens[i - 1], "])")))
        return std::nullopt;
    ReadArray array;
    array.line = tokens[i].line;
    end = i + 1;
    if (tokens[i].type == Token::Type::Bytes) {
        array.rows.push_back(tokens[i].values);
        return array;
    }
    std::optional<Item> item = ReadList(tokens, i, end, deeper);
    if (!item)
        return std::nullopt;
    array.twoDimensional = !item->lists.empty();
    if (array.twoDimensional)
        array.rows = std::move(item->lists);
    else
        array.rows.push_back(std::move(item->numbers));
    return array;
}

// The index of the token that closes the group opening at i.
std::size_t GroupEnd(const std::vector<Token> &tokens, std::size_t i)
{
    for (int open = 0; i < tokens.size(); ++i)
        if ((open += IsMark(tokens[i], "{[(") ? 1 : IsMark(tokens[i], "}])") ? -1 : 0) == 0)
            break;
    return i;
}

// Numbers alone, separated by commas or semicolons at most: one entry each.
std::optional<ReadArray> PlainList(const std::vector<Token> &tokens)
{
    const bool plain = !tokens.empty() && std::all_of(tokens.begin(), tokens.end(), [](const Token &t) {
        return t.type == Token::Type::Number || IsMark(t, ",;");
    });
    if (!plain)
        return std::nullopt;
    ReadArray array;
    array.rows.emplace_back();
    for (const Token &token : tokens)
        if (token.type == Token::Type::Number)
            array.rows[0].push_back(token.values[0]);
    return array;
}

} // namespace

std::vector<ReadArray> ReadArrays(std::string_view text)
{
    const std::vector<Token> tokens = Lexer(text).Tokens();
    std::vector<ReadArray> arrays;
    std::size_t floor = 0; // nothing before the last array's end names the next
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        std::size_t end = i + 1;
        bool deeper = false;
        std::optional<ReadArray> array = ArrayAt(tokens, i, end, deeper);
        if (!array) {
            if (deeper) // none of its parts either
                i = GroupEnd(tokens, i);
            continue;
        }
        array->name = NameBefore(tokens, i, floor);
        arrays.push_back(std::move(*array));
        floor = end;
        i = end - 1;
    }
    if (arrays.empty())
        if (std::optional<ReadArray> plain = PlainList(tokens))
            arrays.push_back(std::move(*plain));
    return arrays;
}

ReadArray PickArray(std::vector<ReadArray> arrays, const std::optional<std::string> &name, std::string_view file)
{
    std::string names;
    for (const ReadArray &array : arrays)
        names += (names.empty() ? "" : ", ") +
                 (array.name.empty() ? "an unnamed one on line " + std::to_string(array.line) : array.name);
    if (name) {
        for (ReadArray &array : arrays)
            if (array.name == *name)
                return std::move(array);
        throw InputError(std::string(file) + " holds no array named " + Quote(*name) +
                         (arrays.empty() ? "" : " (it holds " + names + ")"));
    }
    if (arrays.empty())
        throw InputError(std::string(file) + " holds no array of whole numbers");
    if (arrays.size() > 1)
        throw InputError(std::string(file) + " holds " + std::to_string(arrays.size()) + " arrays (" + names +
                         "): name one with --name");
    return std::move(arrays[0]);
}

} // namespace segcode
