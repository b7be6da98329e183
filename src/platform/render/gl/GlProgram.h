#pragma once

#include <epoxy/gl.h>
#include <unordered_map>

namespace nh::gl {

// A linked vertex + fragment program; uniform locations are looked up once and kept.
class GlProgram {
public:
    GlProgram(const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void use() const { glUseProgram(program_); }
    // name: a string literal (its address is the cache key). -1 when there is no such uniform.
    GLint uniform(const char* name);

private:
    GLuint program_ = 0;
    std::unordered_map<const char*, GLint> locations_;
};

} // namespace nh::gl
