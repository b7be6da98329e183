#pragma once

#include <ostream>
#include <string_view>

namespace nh {

// Writes JSON straight to a stream, so a dump of thousands of nodes never builds a tree.
// Commas are placed by the writer; callers only open, close and write.
class JsonWriter {
public:
    explicit JsonWriter(std::ostream& out) : out_(out) {}

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    void key(std::string_view k);
    void value(std::string_view s);
    void value(const char* s) { value(std::string_view(s)); }
    void value(bool b);
    void value(int i);
    void value(long long i);
    void value(std::size_t i) { value(static_cast<long long>(i)); }
    void value(float f);  // shortest text that reads back as the same float
    void value(double d); // shortest text that reads back as the same double
    void null();

private:
    void separate();
    void string(std::string_view s);

    std::ostream& out_;
    bool first_ = true;
    bool afterKey_ = false;
};

} // namespace nh
