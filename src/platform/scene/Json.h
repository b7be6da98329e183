#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace nh {

// A parsed JSON value that remembers where it stood in the text, so the scene loader can name
// the line and column of every fault. Object members keep their order.
struct JsonValue {
    enum class Type { Null, Bool, Number, String, Array, Object };
    struct Member;

    Type type = Type::Null;
    bool boolean = false;
    double number = 0;
    bool integral = false; // written without fraction or exponent
    std::string string;
    std::vector<JsonValue> array;
    std::vector<Member> object;
    int line = 0, column = 0;

    const JsonValue* find(std::string_view key) const;
    bool isNull() const { return type == Type::Null; }
    bool isBool() const { return type == Type::Bool; }
    bool isNumber() const { return type == Type::Number; }
    bool isString() const { return type == Type::String; }
    bool isArray() const { return type == Type::Array; }
    bool isObject() const { return type == Type::Object; }
    // "a number", "an array"... for messages.
    std::string_view describe() const;
};

struct JsonValue::Member {
    std::string key;
    int line = 0, column = 0; // of the key
    JsonValue value;
};

struct JsonError {
    std::string message;
    int line = 0, column = 0;
};

struct JsonLimits {
    int maxDepth = 128;
    std::size_t maxValues = 1'000'000; // every value counts: objects, arrays, members' values
};

// Strict JSON (RFC 8259) in UTF-8; a byte-order mark at the start is skipped. Nesting deeper
// than maxDepth and documents of more than maxValues values are errors rather than a stack
// overflow or a memory blow-up, numbers beyond double range are refused, and text that is not
// UTF-8 is refused at its first bad byte. Duplicate keys are found in linear time.
std::variant<JsonValue, JsonError> parseJson(std::string_view text, JsonLimits limits = {});

} // namespace nh
