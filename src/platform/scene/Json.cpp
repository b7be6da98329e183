#include "platform/scene/Json.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace nh {

const JsonValue* JsonValue::find(std::string_view key) const {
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

class Parser {
public:
    Parser(std::string_view text, int maxDepth) : text_(text), maxDepth_(maxDepth) {}

    std::variant<JsonValue, JsonError> run() {
        JsonValue v;
        skipSpace();
        if (!value(v, 0)) {
            return error_;
        }
        skipSpace();
        if (pos_ < text_.size()) {
            fail("unexpected text after the end of the document");
            return error_;
        }
        return v;
    }

private:
    bool fail(std::string message) {
        if (error_.message.empty()) {
            error_ = {std::move(message), line_, column()};
        }
        return false;
    }
    int column() const { return static_cast<int>(pos_ - lineStart_) + 1; }
    bool atEnd() const { return pos_ >= text_.size(); }
    char peek() const { return atEnd() ? '\0' : text_[pos_]; }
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
        if (text_.substr(pos_, word.size()) != word) {
            return fail("invalid literal");
        }
        for (std::size_t i = 0; i < word.size(); ++i) {
            advance();
        }
        return true;
    }

    bool value(JsonValue& v, int depth) {
        v.line = line_;
        v.column = column();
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
            return fail(std::string("unexpected character '") + peek() + "'");
        }
    }

    bool enter(int depth) {
        if (depth >= maxDepth_) {
            return fail("nesting is deeper than " + std::to_string(maxDepth_) + " levels");
        }
        return true;
    }

    bool object(JsonValue& v, int depth) {
        if (!enter(depth)) {
            return false;
        }
        v.type = JsonValue::Type::Object;
        advance(); // {
        skipSpace();
        if (peek() == '}') {
            advance();
            return true;
        }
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
            for (const auto& other : v.object) {
                if (other.key == m.key) {
                    error_ = {"duplicate key \"" + m.key + "\"", m.line, m.column};
                    return false;
                }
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
            if (static_cast<unsigned char>(c) < 0x20) {
                return fail("control character inside a string");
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
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    unsigned low;
                    if (peek() != '\\' || (advance(), peek() != 'u')) {
                        return fail("unpaired surrogate in a \\u escape");
                    }
                    advance();
                    if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) {
                        return fail("unpaired surrogate in a \\u escape");
                    }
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
        v.integral = true;
        if (peek() == '-') {
            advance();
        }
        if (peek() == '0') {
            advance();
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
        std::string token(text_.substr(start, pos_ - start));
        errno = 0;
        v.number = std::strtod(token.c_str(), nullptr);
        if (!std::isfinite(v.number) || (errno == ERANGE && std::abs(v.number) > 1)) {
            error_ = {"number " + token.substr(0, 32) + " is out of range", v.line, v.column};
            return false;
        }
        return true;
    }

    std::string_view text_;
    int maxDepth_;
    std::size_t pos_ = 0;
    std::size_t lineStart_ = 0;
    int line_ = 1;
    JsonError error_;
};

} // namespace

std::variant<JsonValue, JsonError> parseJson(std::string_view text, int maxDepth) {
    return Parser(text, maxDepth).run();
}

} // namespace nh
