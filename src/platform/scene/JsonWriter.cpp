/*
 * Streams JSON text as the calls arrive and keeps no stack of open containers: two flags carry all
 * the comma state. first_ is true until the current container has an item, and afterKey_ is true
 * between a key and its value. Closing a container clears first_, because that container was
 * itself an item of the one around it.
 */
#include "platform/scene/JsonWriter.h"

#include <charconv>
#include <cmath>

namespace nh {

// For {"a":1,"b":2}, key a finds first_ set and writes no comma, the value 1 uses up afterKey_,
// and key b writes the comma.
void JsonWriter::separate() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!first_) {
        out_ << ',';
    }
    first_ = false;
}

void JsonWriter::beginObject() {
    separate();
    out_ << '{';
    first_ = true;
}

void JsonWriter::endObject() {
    out_ << '}';
    first_ = false;
}

void JsonWriter::beginArray() {
    separate();
    out_ << '[';
    first_ = true;
}

void JsonWriter::endArray() {
    out_ << ']';
    first_ = false;
}

void JsonWriter::key(std::string_view k) {
    separate();
    string(k);
    out_ << ':';
    afterKey_ = true;
}

void JsonWriter::string(std::string_view s) {
    out_ << '"';
    for (char c : s) {
        switch (c) {
        case '"':
            out_ << "\\\"";
            break;
        case '\\':
            out_ << "\\\\";
            break;
        case '\n':
            out_ << "\\n";
            break;
        case '\r':
            out_ << "\\r";
            break;
        case '\t':
            out_ << "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                static constexpr char hex[] = "0123456789abcdef";
                out_ << "\\u00" << hex[(c >> 4) & 0xF] << hex[c & 0xF];
            } else {
                out_ << c;
            }
        }
    }
    out_ << '"';
}

void JsonWriter::value(std::string_view s) {
    separate();
    string(s);
}

void JsonWriter::value(bool b) {
    separate();
    out_ << (b ? "true" : "false");
}

void JsonWriter::value(int i) {
    separate();
    out_ << i;
}

void JsonWriter::value(long long i) {
    separate();
    out_ << i;
}

void JsonWriter::value(float f) {
    separate();
    if (!std::isfinite(f)) {
        out_ << "null"; // JSON has no infinities
        return;
    }
    if (f == 0) {
        f = 0; // no "-0"
    }
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
    out_.write(buf, end - buf);
}

void JsonWriter::value(double d) {
    separate();
    if (!std::isfinite(d)) {
        out_ << "null";
        return;
    }
    // Negative zero compares equal to zero, so this drops its sign.
    if (d == 0) {
        d = 0;
    }
    char buf[40];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, d);
    out_.write(buf, end - buf);
}

void JsonWriter::null() {
    separate();
    out_ << "null";
}

} // namespace nh
