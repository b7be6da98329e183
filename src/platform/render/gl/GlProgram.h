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

    // Called once per frame drawn. The driver keeps its compiler's library of built-in
    // functions (about 6 MB on the software rasteriser) until told compiling is over; programs
    // are made in bursts (at start, for a scene's new materials), so it is let go once
    // kIdleFrames frames pass without a new one, and rebuilt by the driver if one comes later.
    static void frameDrawn();
    static constexpr int kIdleFrames = 30;

private:
    static inline int framesSinceCompile_ = -1; // -1: no compiler to release
    GLuint program_ = 0;
    std::unordered_map<const char*, GLint> locations_;
};

} // namespace nh::gl
