/*
 * Turns JSON text into a tree of values, each carrying the line and column where it starts, or
 * into one error with a position. A single forward pass descends recursively: value() looks at one
 * character and hands over to the routine for that kind, and containers call value() again for
 * their contents. The routines share the read position and the error, and return false to stop the
 * whole parse. Limits on depth and on the number of values bound the work.
 */
#include "platform/scene/Json.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <unordered_set>

namespace nh {

const JsonValue* JsonValue::find(std::string_view key) const {
    // A linear search in document order. Parsed objects hold no duplicate keys, so the first match
    // is the sole one; a value without members gives null.
    for (const auto& m : object) {
        if (m.key == key) {
            return &m.value;
        }
    }
    return nullptr;
}

std::string_view JsonValue::describe() const {
    switch (type) {
    case Type::Null:
        return "null";
    case Type::Bool:
        return "a boolean";
    case Type::Number:
        return "a number";
    case Type::String:
        return "a string";
    case Type::Array:
        return "an array";
    case Type::Object:
        return "an object";
    }
    return "a value";
}

namespace {

// Holds the state of one parse. Positions and the value count are not reset, so each document
// needs a fresh Parser.
class Parser {
public:
    Parser(std::string_view text, JsonLimits limits) : text_(text), limits_(limits) {}

    std::variant<JsonValue, JsonError> run() {
        JsonValue v;
        if (text_.starts_with("\xEF\xBB\xBF")) {
            pos_ = lineStart_ = 3; // columns count from after the mark
        }
        skipSpace();
        if (!value(v, 0)) {
            return error_;
        }
        skipSpace();
        // One document holds one top-level value, so "1 2" fails here at the 2.
        if (pos_ < text_.size()) {
            fail("unexpected text after the end of the document");
            return error_;
        }
        return v;
    }

private:
    // Keeps the first message and the position reached at that moment. It returns false so that
    // callers can report and give up in one statement.
    bool fail(std::string message) {
        if (error_.message.empty()) {
            error_ = {std::move(message), line_, column()};
        }
        return false;
    }
    // Columns start at 1. This works in characters only because string() shifts lineStart_ for
    // multi-byte sequences.
    int column() const { return static_cast<int>(pos_ - lineStart_) + 1; }
    bool atEnd() const { return pos_ >= text_.size(); }
    // The end reads as a NUL, which matches no token, so callers can compare without a bounds
    // check. A NUL byte in the text looks the same, hence the separate atEnd() tests where the
    // message matters.
    char peek() const { return atEnd() ? '\0' : text_[pos_]; }
    // Must not be called at the end of the text. Only '\n' starts a line, so "\r\n" counts as one
    // break.
    void advance() {
        if (text_[pos_] == '\n') {
            ++line_;
            lineStart_ = pos_ + 1;
        }
        ++pos_;
    }
    void skipSpace() {
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r')) {
            advance();
        }
    }
    bool literal(std::string_view word) {
        // Near the end substr gives a shorter piece, which simply compares unequal. Text after the
        // word is left to the caller: "truex" passes here and fails at the x.
        if (text_.substr(pos_, word.size()) != word) {
            return fail("invalid literal");
        }
        for (std::size_t i = 0; i < word.size(); ++i) {
            advance();
        }
        return true;
    }

    bool value(JsonValue& v, int depth) {
        // The position is stored before anything is consumed, because number() reports range
        // errors from it.
        v.line = line_;
        v.column = column();
        // Containers count as well as their contents, but keys do not: [1, 2] uses three values.
        if (++values_ > limits_.maxValues) {
            return fail("the document has more than " + std::to_string(limits_.maxValues) +
                        " values, the most a scene file may have");
        }
        if (atEnd()) {
            return fail("unexpected end of file: a value is missing");
        }
        switch (peek()) {
        case '{':
            return object(v, depth);
        case '[':
            return array(v, depth);
        case '"':
            v.type = JsonValue::Type::String;
            return string(v.string);
        case 't':
            v.type = JsonValue::Type::Bool;
            v.boolean = true;
            return literal("true");
        case 'f':
            v.type = JsonValue::Type::Bool;
            return literal("false");
        case 'n':
            return literal("null");
        default:
            if (peek() == '-' || (peek() >= '0' && peek() <= '9')) {
                return number(v);
            }
            return fail("unexpected " + describeByte(peek()));
        }
    }

    // Only containers call this, and the top-level value has depth 0. With a maxDepth of 1, [1]
    // passes and [[1]] fails at the inner bracket. The limit also bounds the recursion, and with
    // it the stack.
    bool enter(int depth) {
        if (depth >= limits_.maxDepth) {
            return fail("nesting is deeper than " + std::to_string(limits_.maxDepth) + " levels");
        }
        return true;
    }

    // Tells whether the key is already among the members. With a limit of 16, the first 16 keys
    // are compared directly; the 17th finds the set empty, fills it with those 16 and then inserts
    // itself. Later keys are inserted as they are checked, so the caller must add each accepted
    // key to the members and stop at a duplicate.
    static bool isDuplicate(const std::vector<JsonValue::Member>& members,
                            std::unordered_set<std::string>& seen, const std::string& key,
                            std::size_t directCompareLimit) {
        if (members.size() < directCompareLimit) {
            for (const auto& other : members) {
                if (other.key == key) {
                    return true;
                }
            }
            return false;
        }
        if (seen.empty()) {
            for (const auto& other : members) {
                seen.insert(other.key);
            }
        }
        return !seen.insert(key).second;
    }

    // A byte for a message: printable ASCII as itself, anything else by its value.
    static std::string describeByte(char c) {
        // char may be signed, and a negative value would index outside the hex table. Byte 0xE9
        // gives digits 14 and 9, "E9".
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F) {
            return std::string("character '") + c + "'";
        }
        static constexpr char hex[] = "0123456789ABCDEF";
        return std::string("byte 0x") + hex[byte >> 4] + hex[byte & 0xF];
    }

    // The length of the UTF-8 sequence at the current position, or 0 if it is not valid UTF-8
    // (overlong forms, surrogates and code points beyond U+10FFFF included).
    std::size_t utf8Length() const {
        // Reading past the end gives 0, which lies outside every accepted range, so a truncated
        // sequence is rejected without a separate length check.
        const auto at = [&](std::size_t i) {
            return pos_ + i < text_.size() ? static_cast<unsigned char>(text_[pos_ + i]) : 0u;
        };
        const unsigned lead = at(0);
        std::size_t length = 0;
        unsigned low = 0x80, high = 0xBF; // the range of the second byte
        // 0xC0 and 0xC1 could only start overlong forms, so two-byte leads begin at 0xC2.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // After 0xE0 a second byte below 0xA0 would be overlong; after 0xED one above 0x9F
            // would encode a surrogate.
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            // After 0xF0 a second byte below 0x90 would be overlong; after 0xF4 one above 0x8F
            // would pass U+10FFFF.
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return 0;
        }
        if (at(1) < low || at(1) > high) {
            return 0;
        }
        for (std::size_t i = 2; i < length; ++i) {
            if (at(i) < 0x80 || at(i) > 0xBF) {
                return 0;
            }
        }
        return length;
    }

    bool object(JsonValue& v, int depth) {
        if (!enter(depth)) {
            return false;
        }
        v.type = JsonValue::Type::Object;
        advance(); // {
        skipSpace();
        // The empty object is recognised only here. Inside the loop a key is required, so the
        // trailing comma in {"a": 1,} is an error.
        if (peek() == '}') {
            advance();
            return true;
        }
        // Small objects compare keys directly; large ones keep a set, so that checking stays
        // linear in the number of keys.
        constexpr std::size_t directCompareLimit = 16;
        std::unordered_set<std::string> seen;
        for (;;) {
            skipSpace();
            if (peek() != '"') {
                return fail(atEnd() ? "unexpected end of file inside an object"
                                    : "expected a quoted key");
            }
            JsonValue::Member m;
            m.line = line_;
            m.column = column();
            if (!string(m.key)) {
                return false;
            }
            if (isDuplicate(v.object, seen, m.key, directCompareLimit)) {
                // Set directly rather than through fail(), which would report the position after
                // the key instead of its start.
                error_ = {"duplicate key \"" + m.key + "\"", m.line, m.column};
                return false;
            }
            skipSpace();
            if (peek() != ':') {
                return fail("expected ':' after a key");
            }
            advance();
            skipSpace();
            if (!value(m.value, depth + 1)) {
                return false;
            }
            // Added only once its value is complete; from here on isDuplicate() sees this key.
            v.object.push_back(std::move(m));
            skipSpace();
            if (peek() == ',') {
                advance();
                continue;
            }
            if (peek() == '}') {
                advance();
                return true;
            }
            return fail(atEnd() ? "unexpected end of file inside an object"
                                : "expected ',' or '}' in an object");
        }
    }

    bool array(JsonValue& v, int depth) {
        if (!enter(depth)) {
            return false;
        }
        v.type = JsonValue::Type::Array;
        advance(); // [
        skipSpace();
        // As with objects, only an empty array may close here: in [1,] the loop calls value(),
        // which refuses the bracket.
        if (peek() == ']') {
            advance();
            return true;
        }
        for (;;) {
            skipSpace();
            JsonValue item;
            if (!value(item, depth + 1)) {
                return false;
            }
            v.array.push_back(std::move(item));
            skipSpace();
            if (peek() == ',') {
                advance();
                continue;
            }
            if (peek() == ']') {
                advance();
                return true;
            }
            return fail(atEnd() ? "unexpected end of file inside an array"
                                : "expected ',' or ']' in an array");
        }
    }

    // Expects a code point up to 0x10FFFF that is not a surrogate, which string() ensures. For
    // example 0xE9 takes the two-byte branch: 0xC0 | 3 and 0x80 | 0x29 give C3 A9.
    static void appendUtf8(std::string& out, unsigned cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    // Reads exactly four digits of either case, so "00e9" gives 14 * 16 + 9 = 233. The end of the
    // text reads as NUL and fails like any other non-digit.
    bool hex4(unsigned& out) {
        out = 0;
        for (int i = 0; i < 4; ++i) {
            char c = peek();
            unsigned d;
            if (c >= '0' && c <= '9') {
                d = static_cast<unsigned>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                d = static_cast<unsigned>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                d = static_cast<unsigned>(c - 'A' + 10);
            } else {
                return fail("invalid \\u escape");
            }
            out = out * 16 + d;
            advance();
        }
        return true;
    }

    // Starts on the opening quote and appends the decoded text to out, which callers pass in
    // empty. Keys and string values both come through here.
    bool string(std::string& out) {
        advance(); // opening quote
        for (;;) {
            if (atEnd()) {
                return fail("unexpected end of file inside a string");
            }
            char c = peek();
            if (c == '"') {
                advance();
                return true;
            }
            // Raw line breaks are refused too, so they must be written as escapes.
            if (static_cast<unsigned char>(c) < 0x20) {
                return fail("control character inside a string");
            }
            if (static_cast<unsigned char>(c) >= 0x80) {
                const std::size_t length = utf8Length();
                if (length == 0) {
                    return fail("invalid UTF-8 (" + describeByte(c) + ") inside a string");
                }
                out.append(text_.substr(pos_, length));
                // Skipping advance() loses no line count, since a multi-byte sequence holds no
                // '\n'. For a two-byte character pos_ moves by 2 and lineStart_ by 1, so the
                // column grows by 1.
                pos_ += length;
                lineStart_ += length - 1; // columns count characters, as editors show them
                continue;
            }
            if (c != '\\') {
                out += c;
                advance();
                continue;
            }
            advance();
            if (atEnd()) {
                return fail("unexpected end of file inside a string");
            }
            char e = peek();
            advance();
            switch (e) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case '/':
                out += '/';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                unsigned cp;
                if (!hex4(cp)) {
                    return false;
                }
                // Code points above 0xFFFF are written as two escapes, a high surrogate and then a
                // low one; either alone is an error.
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    unsigned low;
                    // The backslash is consumed only after it has been seen, and the comma
                    // operator then tests the character behind it.
                    if (peek() != '\\' || (advance(), peek() != 'u')) {
                        return fail("unpaired surrogate in a \\u escape");
                    }
                    advance();
                    if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) {
                        return fail("unpaired surrogate in a \\u escape");
                    }
                    // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
                    // 0x1F600.
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                    return fail("unpaired surrogate in a \\u escape");
                }
                appendUtf8(out, cp);
                break;
            }
            default:
                return fail("invalid escape in a string");
            }
        }
    }

    // Requires at least one digit, which rejects "-", "1." and "1e".
    bool digits() {
        if (!(peek() >= '0' && peek() <= '9')) {
            return fail("invalid number");
        }
        while (peek() >= '0' && peek() <= '9') {
            advance();
        }
        return true;
    }

    bool number(JsonValue& v) {
        std::size_t start = pos_;
        v.type = JsonValue::Type::Number;
        // Describes the spelling, not the value: 1.0 and 1e3 are whole but do not count as
        // integral.
        v.integral = true;
        if (peek() == '-') {
            advance();
        }
        if (peek() == '0') {
            advance();
            // A zero must stand alone before the fraction or exponent: 0.5 passes, 05 does not.
            if (peek() >= '0' && peek() <= '9') {
                return fail("numbers may not have leading zeros");
            }
        } else if (!digits()) {
            return false;
        }
        if (peek() == '.') {
            v.integral = false;
            advance();
            if (!digits()) {
                return false;
            }
        }
        if (peek() == 'e' || peek() == 'E') {
            v.integral = false;
            advance();
            if (peek() == '+' || peek() == '-') {
                advance();
            }
            if (!digits()) {
                return false;
            }
        }
        // strtod needs a terminated string, and the view has no terminator at the token's end. The
        // grammar is checked first, so forms that strtod would also take, such as "0x10" or "inf",
        // never reach it.
        std::string token(text_.substr(start, pos_ - start));
        // strtod sets errno on a range error but does not clear it on success, so an old value
        // must not linger.
        errno = 0;
        v.number = std::strtod(token.c_str(), nullptr);
        // Overflow such as 1e999 is refused, while underflow such as 1e-400, which also sets
        // ERANGE, is accepted as zero or a tiny value.
        if (!std::isfinite(v.number) || (errno == ERANGE && std::abs(v.number) > 1)) {
            // Points at the start of the number and quotes at most 32 characters of it.
            error_ = {"number " + token.substr(0, 32) + " is out of range", v.line, v.column};
            return false;
        }
        return true;
    }

    std::string_view text_;
    JsonLimits limits_;
    std::size_t values_ = 0;
    std::size_t pos_ = 0;
    // The offset from which columns are counted. Multi-byte characters push it forward, so it may
    // lie past the line's true first byte.
    std::size_t lineStart_ = 0;
    int line_ = 1;
    // An empty message means that nothing has failed yet.
    JsonError error_;
};

} // namespace

// Keys and strings are copied into the result, so the text need only live until this returns.
std::variant<JsonValue, JsonError> parseJson(std::string_view text, JsonLimits limits) {
    return Parser(text, limits).run();
}

} // namespace nh
