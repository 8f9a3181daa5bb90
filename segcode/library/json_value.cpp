// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "segcode/library/json_value.h"

#include <limits>
#include <tuple>
#include <utility>

#include "segcode/library/input_error.h"
#include "segcode/library/utf8.h"

namespace segcode {

namespace {

// Parses a JSON text in one forward pass by recursive descent. Value picks a method by the first
// character; Object and Array call Value again one level deeper, up to this limit, which bounds
// the recursion. The methods share one position, and each leaves it just past what it read. The
// first error throws InputError with the current line, so no partial result gets out. It takes
// less than full JSON: numbers must be whole and of at most 15 digits, and a field may appear once
// in an object.
constexpr int kDeepest = 64;

// Serves for one document: the position and line only move forward and are never reset. The text
// is held as a view and must outlive the reader.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    JsonValue Document()
    {
        JsonValue value = Value(0);
        SkipSpace();
        // One value is the whole document, so "{} x" fails here.
        if (at_ < text_.size())
            Fail("more after the value: " + Quote(Utf8CharAt(text_, at_)));
        return value;
    }

private:
    [[noreturn]] void Fail(const std::string &what) const
    {
        throw InputError("line " + std::to_string(line_) + ": " + what);
    }

    void SkipSpace()
    {
        while (at_ < text_.size() &&
               (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r')) {
            // Lines are counted here alone. That is enough because strings refuse raw control
            // characters, so a newline is never passed elsewhere. A "\r\n" counts once.
            line_ += text_[at_] == '\n';
            ++at_;
        }
    }

    // Skips the space even when the character does not match, but consumes the character only on a
    // match, so a caller can go on to try another.
    bool Next(char c)
    {
        SkipSpace();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    void Expect(char c, std::string_view where)
    {
        if (!Next(c))
            Fail(std::string("expected '") + c + "' " + std::string(where) +
                 (at_ < text_.size() ? ", not " + Quote(Utf8CharAt(text_, at_)) : ", but the file ends"));
    }

    JsonValue Value(int depth)
    {
        // The outermost value has depth 0, so depth 64 still passes and 65 fails.
        if (depth > kDeepest)
            Fail("values nested more than " + std::to_string(kDeepest) + " deep");
        SkipSpace();
        JsonValue value;
        // Taken after the space and before the content, so a value that spans lines carries the
        // line it starts on.
        value.line = line_;
        if (at_ >= text_.size())
            Fail("a value is missing: the file ends");
        const char c = text_[at_];
        if (c == '{')
            Object(value, depth);
        else if (c == '[')
            Array(value, depth);
        else if (c == '"')
            value = {JsonValue::Type::String, line_, false, 0, String(), {}, {}};
        else if (c == '-' || (c >= '0' && c <= '9'))
            value = {JsonValue::Type::Number, line_, false, Number(), {}, {}, {}};
        else
            Word(value);
        return value;
    }

    void Object(JsonValue &value, int depth)
    {
        value.type = JsonValue::Type::Object;
        ++at_;
        // An empty object is settled here because the loop insists on a name. For the same reason
        // a comma before the closing brace fails.
        if (Next('}'))
            return;
        do {
            SkipSpace();
            if (at_ >= text_.size() || text_[at_] != '"')
                Fail("expected a field's name in double quotes");
            std::string name = String();
            // A second field of the same name is refused, as Member would find only the first.
            for (const JsonMember &member : value.members)
                if (member.name == name)
                    Fail("the field " + Quote(name) + " is given twice");
            Expect(':', "after the field's name");
            JsonValue member = Value(depth + 1);
            value.members.push_back({std::move(name), std::move(member)});
        } while (Next(','));
        Expect('}', "at the end of the object");
    }

    void Array(JsonValue &value, int depth)
    {
        value.type = JsonValue::Type::Array;
        ++at_;
        if (Next(']'))
            return;
        // A value must follow each comma, so "[1,]" fails in Word at the bracket.
        do
            value.items.push_back(Value(depth + 1));
        while (Next(','));
        Expect(']', "at the end of the array");
    }

    void Word(JsonValue &value)
    {
        for (const auto &[word, type, truth] :
             {std::tuple{"true", JsonValue::Type::Boolean, true}, std::tuple{"false", JsonValue::Type::Boolean, false},
              std::tuple{"null", JsonValue::Type::Null, false}}) {
            const std::string_view w(word);
            // Only the start is compared: "trueish" is read as true, and the leftover "ish" is
            // then refused by whichever method expects a comma, a bracket or the end.
            if (text_.substr(at_, w.size()) == w) {
                at_ += w.size();
                value.type = type;
                value.boolean = truth;
                return;
            }
        }
        Fail("not a JSON value: " + Quote(text_.substr(at_, 16)));
    }

    std::int64_t Number()
    {
        const std::size_t start = at_;
        if (text_[at_] == '-')
            ++at_;
        // The digits are marked apart from the start so that a minus sign does not count towards
        // the length limit.
        const std::size_t digits = at_;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9')
            ++at_;
        const std::string_view whole = text_.substr(digits, at_ - digits);
        // Refuses a lone "-" and leading zeros such as "01", while "0" passes. The message takes
        // in one character more, to show what stopped the number.
        if (whole.empty() || (whole.size() > 1 && whole[0] == '0'))
            Fail("not a JSON number: " + Quote(text_.substr(start, at_ - start + 1)));
        // The form decides, not the value: "1e3" is refused although it is whole.
        if (at_ < text_.size() && (text_[at_] == '.' || text_[at_] == 'e' || text_[at_] == 'E'))
            Fail("a whole number is needed, not " + Quote(std::string(text_.substr(start, at_ - start + 1)) + "..."));
        // Fifteen digits always fit in 64 bits, so stoll cannot overflow. Leading zeros are
        // already refused, so the length reflects the size.
        if (whole.size() > 15)
            Fail("the number " + Quote(text_.substr(start, at_ - start)) + " is too large");
        const std::int64_t magnitude = std::stoll(std::string(whole));
        return text_[start] == '-' ? -magnitude : magnitude;
    }

    unsigned Hex4()
    {
        // One check covers the four reads in the loop, each of which advances the position.
        if (at_ + 4 > text_.size())
            Fail("a \\u escape needs four hexadecimal digits");
        unsigned code = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text_[at_++];
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0)
                Fail("a \\u escape needs four hexadecimal digits");
            code = code * 16 + static_cast<unsigned>(digit);
        }
        return code;
    }

    void Escape(std::string &out)
    {
        // At the end of the text the zero byte stands in, matches no case and fails as an unknown
        // escape.
        const char c = at_ < text_.size() ? text_[at_++] : '\0';
        switch (c) {
        case '"':
        case '\\':
        case '/':
            out += c;
            return;
        case 'b':
            out += '\b';
            return;
        case 'f':
            out += '\f';
            return;
        case 'n':
            out += '\n';
            return;
        case 'r':
            out += '\r';
            return;
        case 't':
            out += '\t';
            return;
        case 'u':
            break;
        default:
            Fail("an unknown escape in a string: \\" + std::string(1, c));
        }
        char32_t code = Hex4();
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (text_.substr(at_, 2) != "\\u")
                Fail("half a character (a lone surrogate) in a string");
            at_ += 2;
            const unsigned low = Hex4();
            if (low < 0xDC00 || low > 0xDFFF)
                Fail("half a character (a lone surrogate) in a string");
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        } else if (code >= 0xDC00 && code <= 0xDFFF) {
            Fail("half a character (a lone surrogate) in a string");
        }
        out += Utf8Of(code);
    }

    std::string String()
    {
        ++at_; // the opening quote
        std::string out;
        for (;;) {
            if (at_ >= text_.size())
                Fail("a string is not closed");
            const char c = text_[at_];
            if (c == '"') {
                ++at_;
                return out;
            }
            // Without the cast, bytes of 0x80 and up would be negative where char is signed, and
            // would pass for control characters.
            if (static_cast<unsigned char>(c) < 0x20)
                Fail("a control character in a string (write it as an escape)");
            if (c == '\\') {
                ++at_;
                // Escape expects the position just past the backslash and leaves it past the whole
                // escape, so the loop resumes on fresh text.
                Escape(out);
                continue;
            }
            // Copies whole characters, not bytes, so that each is checked as UTF-8 before it joins
            // the result.
            const std::string_view character = Utf8CharAt(text_, at_);
            if (!CodePointOf(character))
                Fail("a string is not UTF-8 text");
            out += character;
            at_ += character.size();
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
    std::size_t line_ = 1;
};

} // namespace

// Gives null when no member has the name. The pointer leads into this value and lasts no longer
// than it does.
const JsonValue *JsonValue::Member(std::string_view name) const
{
    for (const JsonMember &member : members)
        if (member.name == name)
            return &member.value;
    return nullptr;
}

JsonValue ReadJson(std::string_view text) { return Reader(text).Document(); }

// The names carry their article so that they fit into a message's sentence.
std::string_view JsonTypeName(JsonValue::Type type)
{
    switch (type) {
    case JsonValue::Type::Null:
        return "null";
    case JsonValue::Type::Boolean:
        return "true or false";
    case JsonValue::Type::Number:
        return "a number";
    case JsonValue::Type::String:
        return "a string";
    case JsonValue::Type::Array:
        return "an array";
    case JsonValue::Type::Object:
        // Object leaves the switch for the final return, which gives the function a result on
        // every path.
        break;
    }
    return "an object";
}

} // namespace segcode
