/*
 * Draws batches of particles from one shared vertex buffer, either as point sprites or as
 * instanced four-vertex quads. begin stores the frame's matrix and scales and has to come before
 * that frame's draws. draw picks the blending, program and vertex array by the batch's look,
 * uploads the particles and issues one draw call. It gets its program from use, which builds a
 * missing one and sets the uniforms at the kind's first draw of a frame. Apart from ripples, sizes
 * are worked out in full-size pixels, and a shape widened to stay visible loses alpha to match.
 */
#include "platform/render/gl/ParticlePass.h"

#include <cstddef>
#include <glm/gtc/type_ptr.hpp>
#include <string>

namespace nh::gl {
namespace {

// Two fades multiply here. With uLookScale 1, a particle 1 pixel wide is drawn 2 wide at half
// alpha. With uLookScale 2, one 2 pixels wide has wanted 1 and drawn 2, so its alpha falls to 1/4,
// the ratio of the areas. A sprite cut down to uMaxPointSize has a ratio above 1, which min holds
// at 1. The floor of 1e-3 keeps the division from meeting a zero or negative w.
constexpr const char* vertexSource = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in float aSize;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aRotation;
uniform mat4 uViewProjection;
uniform float uPixelsPerUnit;   // Full-size pixels covered by one world unit at unit depth
uniform float uMaxPointSize;
uniform float uLookScale;       // Full-size pixels per drawn pixel
out vec4 vColor;
flat out vec2 vTurn; // cos and sin of the rotation
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    float pixels = aSize * uPixelsPerUnit / max(gl_Position.w, 1e-3);
    // Below two pixels a sprite would shimmer: keep it two pixels and fade it instead.
    float coverage = clamp(pixels / 2.0, 0.0, 1.0);
    // Sized as at full size; drawn smaller, no smaller than two of the pixels drawn and as
    // much fainter, so it sends the same light.
    float wanted = max(pixels, 2.0) / uLookScale;
    float drawn = clamp(wanted, 2.0, uMaxPointSize);
    gl_PointSize = drawn;
    coverage *= min(wanted * wanted / (drawn * drawn), 1.0);
    vColor = vec4(aColor.rgb, aColor.a * coverage);
    vTurn = vec2(cos(aRotation), sin(aRotation));
}
)";

// A point sprite is an upright square, so the lookup is turned about the centre instead of the
// shape. At 45 degrees the corner p = (0.5, 0.5) reads uv = (0.5, 1.21), outside the texture,
// which is why the texture's edges must be clear.
constexpr const char* fragmentSource = R"(#version 330 core
in vec4 vColor;
flat in vec2 vTurn;
out vec4 fragColor;
uniform sampler2D uTexture; // Clamped, clear at its edges: turned corners read nothing
void main() {
    vec2 p = gl_PointCoord - 0.5;
    vec2 uv = vec2(vTurn.x * p.x - vTurn.y * p.y, vTurn.y * p.x + vTurn.x * p.y) + 0.5;
    vec4 texel = texture(uTexture, uv);
    fragColor = vec4(vColor.rgb * texel.rgb, vColor.a * texel.a);
}
)";

// The head of the shaders that draw a moving particle as a quad from where it is back along its
// motion: its inputs, and the projection of its head and of where it was `uExposure` seconds
// ago. A particle whose head or tail is behind the camera is not shown (the vertex is put
// outside the clip volume and its colour cleared).
constexpr const char* motionHead = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in float aSize;
layout(location = 2) in vec4 aColor;
layout(location = 4) in vec3 aVelocity;
uniform mat4 uViewProjection;
uniform vec2 uHalfViewport;     // Full-size pixels
uniform float uPixelsPerUnit;
uniform float uLookScale;       // Full-size pixels per drawn pixel
uniform float uExposure;        // Seconds of motion the quad shows
out vec4 vColor;
struct Motion {
    bool shown;
    vec4 head;                  // Clip space
    vec2 headPixel;             // Full-size pixels from the centre of the view
    vec2 tailPixel;
};
Motion project(vec3 velocity) {
    Motion m;
    m.head = uViewProjection * vec4(aPosition, 1.0);
    vec4 tail = uViewProjection * vec4(aPosition - velocity * uExposure, 1.0);
    m.shown = m.head.w >= 0.05 && tail.w >= 0.05;
    if (!m.shown) {
        gl_Position = vec4(2.0, 2.0, 2.0, 1.0); // Behind the camera: nothing to draw
        vColor = vec4(0.0);
        return m;
    }
    m.headPixel = m.head.xy / m.head.w * uHalfViewport;
    m.tailPixel = tail.xy / tail.w * uHalfViewport;
    return m;
}
)";

// Rain as streaks: one quad per drop from where it is back to where it was a moment ago, so
// that it reads as falling (the smear a camera's shutter leaves). Thin quads cover far fewer
// pixels than point sprites as long as the streak.
const std::string streakVertexSource = std::string(motionHead) + R"(
layout(location = 3) in float aRotation;
out vec2 vStreak;               // Across -1..1, along 0 at the drop .. 1 at its tail
void main() {
    vec3 velocity = dot(aVelocity, aVelocity) > 1e-6 ? aVelocity
                  : vec3(sin(aRotation), -cos(aRotation), 0.0) * 12.0;
    Motion m = project(velocity);
    if (!m.shown) {
        vStreak = vec2(0.0);
        return;
    }
    vec4 head = m.head;
    vec2 headPixel = m.headPixel;
    vec2 tailPixel = m.tailPixel;
    vec2 along = headPixel - tailPixel;
    float length = max(sqrt(dot(along, along)), 1e-3);
    vec2 direction = along / length;
    vec2 side = vec2(-direction.y, direction.x);
    float width = aSize * uPixelsPerUnit / head.w;
    float shown = clamp(width, 1.5, 3.0);
    // No thinner than one of the pixels drawn, and as much fainter: the same light.
    float drawn = max(shown, uLookScale);
    float across = (gl_VertexID & 1) == 0 ? -1.0 : 1.0;
    float end = float((gl_VertexID >> 1) & 1);
    vec2 pixel = mix(headPixel + direction * drawn * 0.5, tailPixel - direction * drawn * 0.5, end)
               + side * across * drawn * 0.5;
    gl_Position = vec4(pixel / uHalfViewport, head.z / head.w, 1.0);
    // Thinner than it is drawn: fainter instead; a long smear spreads the drop's light.
    float spread = clamp(4.0 * shown / (length + shown), 0.35, 1.0) * shown / drawn;
    vColor = vec4(aColor.rgb, aColor.a * clamp(width / 1.5, 0.15, 1.0) * spread);
    vColor.a *= clamp(3.0 / width, 0.5, 1.0); // Near drops: thin and faint, not rods
    vStreak = vec2(across, end);
}
)";

// Alpha falls to nothing at both long sides and runs from 1 at the drop through 0.625 halfway to
// 0.25 at the tail. The 0.25 term keeps the tail faintly visible.
constexpr const char* streakFragmentSource = R"(#version 330 core
in vec4 vColor;
in vec2 vStreak;
out vec4 fragColor;
void main() {
    float across = 1.0 - vStreak.x * vStreak.x;
    float along = (1.0 - vStreak.y) * smoothstep(0.0, 0.15, 1.0 - vStreak.y) + 0.25 * vStreak.y;
    fragColor = vec4(vColor.rgb, vColor.a * across * along);
}
)";

// How far back the tail lies: at the shader's fallback speed of 12 units a second, 12 * 0.03 =
// 0.36 units behind the drop. Raising it lengthens the streaks and, through spread, makes them
// fainter.
constexpr float streakExposureSeconds = 0.03f;

// Hailstones: one quad per stone, a firm round ball at its head and, while it flies, a short
// thin smear behind it along its motion, so a still picture shows a hard stone falling
// fast, not a soft flake drifting. The ball is glassy: a darker core, a bright rim and a glint
// towards the light. A stone at rest is the ball alone.
const std::string pelletVertexSource = std::string(motionHead) + R"(
out vec2 vAt;                   // Full-size pixels from the ball's centre: along the smear, across
out vec2 vScreen;               // The same on the screen, +y up
flat out vec3 vShape;           // Ball radius, smear length, one drawn pixel (all full-size pixels)
void main() {
    Motion m = project(aVelocity);
    if (!m.shown) {
        vAt = vec2(0.0);
        vScreen = vec2(0.0);
        vShape = vec3(1.0);
        return;
    }
    vec4 head = m.head;
    vec2 headPixel = m.headPixel;
    vec2 along = m.tailPixel - headPixel;
    float smear = sqrt(dot(along, along));
    vec2 direction = smear > 0.5 ? along / smear : vec2(0.0, 1.0);
    smear = smear > 0.5 ? smear : 0.0;
    vec2 side = vec2(-direction.y, direction.x);
    // No smaller than two of the pixels drawn, and as much fainter: the same light.
    float wanted = aSize * uPixelsPerUnit / head.w;
    float diameter = max(wanted, 2.0 * uLookScale);
    float radius = 0.5 * diameter;
    float across = (gl_VertexID & 1) == 0 ? -1.0 : 1.0;
    float end = float((gl_VertexID >> 1) & 1);
    // From a pixel beyond the ball's front to the smear's end, a pixel wider than the ball.
    float reach = radius + uLookScale;
    vAt = vec2(mix(-reach, smear + radius, end), across * reach);
    vScreen = direction * vAt.x + side * vAt.y;
    vec2 pixel = headPixel + vScreen;
    gl_Position = vec4(pixel / uHalfViewport, head.z / head.w, 1.0);
    vColor = vec4(aColor.rgb, aColor.a * min(wanted * wanted / (diameter * diameter), 1.0));
    vShape = vec3(radius, smear, uLookScale);
}
)";

// Ball and smear each get an edge one drawn pixel wide, with coverage 0.5 exactly on the outline.
// For a radius of 10 pixels the smear is 4.4 wide. A stone at rest has vShape.y 0, so t is set to
// 1, which avoids a division by zero and leaves no smear. Taking the larger of the two alphas, not
// their sum, keeps the overlap from showing as a brighter patch.
constexpr const char* pelletFragmentSource = R"(#version 330 core
in vec4 vColor;
in vec2 vAt;
in vec2 vScreen;
flat in vec3 vShape;
out vec4 fragColor;
void main() {
    float radius = vShape.x;
    float pixel = vShape.z;
    float r = length(vAt) / radius;
    float ball = clamp((radius - length(vAt)) / pixel + 0.5, 0.0, 1.0);
    // The smear is a thin line, well narrower than the ball (a taper would make a raindrop of
    // it), fading out behind it.
    float t = vShape.y > 0.0 ? clamp(vAt.x / vShape.y, 0.0, 1.0) : 1.0;
    float halfWidth = max(0.22 * radius, 0.5 * pixel);
    float smear = vAt.x > 0.0 ? clamp((halfWidth - abs(vAt.y)) / pixel + 0.5, 0.0, 1.0)
                              * 0.6 * (1.0 - t) : 0.0;
    // Glassy: the core a shade darker than the rim, and a glint up and to the left.
    float shade = mix(0.9, 1.0, smoothstep(0.4, 0.95, r));
    float glint = 1.0 - smoothstep(0.0, 0.4, length(vScreen / radius - vec2(-0.3, 0.35)));
    shade += 0.25 * glint;
    float alpha = max(ball, smear);
    vec3 colour = vColor.rgb * mix(1.0, shade, ball);
    fragColor = vec4(min(colour, vec3(1.0)), vColor.a * alpha);
}
)";

// About half the streaks' exposure: at 12 units a second the smear is 0.19 units long, against
// 0.36 for rain.
constexpr float pelletExposureSeconds = 0.016f;

// Ripples: one flat quad per particle in the horizontal plane, the ring texture on it,
// widening from a third of its size to all of it and fading as it goes.
constexpr const char* rippleVertexSource = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in float aSize;
layout(location = 2) in vec4 aColor;
layout(location = 5) in float aLife;
uniform mat4 uViewProjection;
out vec4 vColor;
out vec2 vUv;
void main() {
    vec2 corner = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1)) - 0.5;
    float radius = aSize * (0.35 + 0.65 * aLife);
    gl_Position = uViewProjection * vec4(aPosition + vec3(corner.x, 0.0, corner.y) * radius, 1.0);
    vColor = vec4(aColor.rgb, aColor.a * (1.0 - aLife * aLife));
    vUv = corner + 0.5;
}
)";

// The fade arrives in vColor.a. At aLife 0.5 the quad is 0.675 of aSize wide with alpha 0.75; at 1
// it has its full width and alpha 0.
constexpr const char* rippleFragmentSource = R"(#version 330 core
in vec4 vColor;
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uTexture;
void main() {
    vec4 texel = texture(uTexture, vUv);
    fragColor = vec4(vColor.rgb * texel.rgb, vColor.a * texel.a);
}
)";

// What a look needs beyond its program: the texture draw binds for sprites and ripples, and
// whether its colour is added to the scene or blended over it.
struct LookStyle {
    render::TextureKind texture;
    bool additive;
};

// The switch has no default, so a compiler can warn when a look is added without a case.
LookStyle styleOf(render::ParticleLook look) {
    using render::ParticleLook;
    using render::TextureKind;
    switch (look) {
    case ParticleLook::RainStreak:
        return {TextureKind::Streak, false};
    case ParticleLook::Snow:
        return {TextureKind::Flake, false};
    case ParticleLook::Hail:
        return {TextureKind::None, false}; // Shaped by its own program
    case ParticleLook::Leaf:
        return {TextureKind::Leaf, false};
    case ParticleLook::Spark:
        // Added light: overlapping sparks brighten each other and never darken what is behind
        // them.
        return {TextureKind::SoftDisc, true};
    case ParticleLook::Bubble:
        return {TextureKind::Ring, false};
    case ParticleLook::Firefly:
        return {TextureKind::SoftDisc, true};
    case ParticleLook::DustMote:
        return {TextureKind::SoftDisc, false};
    case ParticleLook::Ripple:
        return {TextureKind::Ring, false};
    }
    // Reached by a value without a case, which is then drawn as a plain blended soft disc.
    return {TextureKind::SoftDisc, false};
}

} // namespace

ParticlePass::ParticlePass(ProceduralAssets& assets) : assets_(assets) {
    // These values stand if the query fails, since GL then leaves the array as it was.
    GLfloat range[2] = {1.0f, 64.0f};
    glGetFloatv(GL_ALIASED_POINT_SIZE_RANGE, range);
    maxPointSize_ = range[1];
    glGenBuffers(1, &vertexBuffer_);
    // The same buffer read two ways: one vertex per particle for point sprites, one
    // instance per particle for the quads of streaks and ripples.
    for (const GLuint divisor : {0u, 1u}) {
        // A reference, so the generated name lands in the member itself.
        GLuint& array = divisor == 0 ? vertexArray_ : quadArray_;
        glGenVertexArrays(1, &array);
        glBindVertexArray(array);
        // glVertexAttribPointer records the buffer bound at the time of the call, so this binding
        // has to come before the attributes are set.
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
        // The stride is a whole Particle, which lets draw upload a batch's array as it is. Each
        // field named below must stay made of floats, as many as its component count.
        const auto stride = static_cast<GLsizei>(sizeof(render::Particle));
        // The indices are the layout locations written in the shaders, so a change to either has
        // to be made in both. The offset is a byte position in the bound buffer, passed as a
        // pointer because the GL call asks for one.
        auto attribute = [&](GLuint index, GLint components, std::size_t offset) {
            glEnableVertexAttribArray(index);
            glVertexAttribPointer(index, components, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(offset));
            // With divisor 0 the attribute advances at each vertex; with 1 it advances once per
            // instance, so all four corners of a quad read the same particle.
            glVertexAttribDivisor(index, divisor);
        };
        attribute(0, 3, offsetof(render::Particle, position));
        attribute(1, 1, offsetof(render::Particle, size));
        attribute(2, 4, offsetof(render::Particle, color));
        attribute(3, 1, offsetof(render::Particle, rotation));
        attribute(4, 3, offsetof(render::Particle, velocity));
        attribute(5, 1, offsetof(render::Particle, life));
    }
    // Unbound so that later attribute calls elsewhere do not alter quadArray_, the last one bound.
    glBindVertexArray(0);
}

// Needs the GL context still current. The programs are owned by their slots and go with them.
ParticlePass::~ParticlePass() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &quadArray_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void ParticlePass::begin(const glm::mat4& viewProjection, const glm::mat4& projection,
                         glm::vec2 viewportPixels, float lookScale) {
    // Sizes are reckoned in the pixels of the full-size scene, so that a scene drawn smaller
    // and scaled up shows its particles as they are at full size.
    ++frame_;
    viewProjection_ = viewProjection;
    // A 960 by 540 view at lookScale 2 is reckoned as 1920 by 1080.
    viewportPixels_ = viewportPixels * lookScale;
    // Clip space is two units high, hence half the height. With a height of 1080 and
    // projection[1][1] of 1 (a 90 degree vertical field of view) this gives 540 pixels per unit at
    // w = 1; the shaders divide by w for the distance.
    pixelsPerUnit_ = 0.5f * viewportPixels_.y * projection[1][1];
    lookScale_ = lookScale;
}

GlProgram& ParticlePass::use(Kind kind) {
    auto& program = programs_[kind];
    // True on first use and again whenever ProgramSlot::releaseIdle has let the program go.
    if (!program.held()) {
        // Indexed by Kind, so the rows must keep the enum's order: Sprites, Streaks, Ripples,
        // Pellets.
        const std::array<std::pair<const char*, const char*>, kindCount> sources{{
            {vertexSource, fragmentSource},
            {streakVertexSource.c_str(), streakFragmentSource},
            {rippleVertexSource, rippleFragmentSource},
            {pelletVertexSource.c_str(), pelletFragmentSource},
        }};
        program.make(sources[kind].first, sources[kind].second);
        // A new program has none of its uniforms set. Any frame but the current one forces the
        // upload below; at frame_ 0 the subtraction wraps, which still differs.
        uniformsFrame_[kind] = frame_ - 1;
    }
    // Marked before the early return below, so that a draw which skips the uniforms still counts
    // as use.
    program.markUsed();
    program->use();
    // Uniform values stay with their program while others are in use, so further batches of a kind
    // in the same frame need no upload.
    if (uniformsFrame_[kind] == frame_) {
        return *program;
    }
    uniformsFrame_[kind] = frame_;
    glUniformMatrix4fv(program->uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(viewProjection_));
    switch (kind) {
    case Sprites:
        glUniform1f(program->uniform("uLookScale"), lookScale_);
        glUniform1f(program->uniform("uPixelsPerUnit"), pixelsPerUnit_);
        glUniform1f(program->uniform("uMaxPointSize"), maxPointSize_);
        // Unit 0 is where draw binds the texture.
        glUniform1i(program->uniform("uTexture"), 0);
        break;
    case Streaks:
        glUniform1f(program->uniform("uLookScale"), lookScale_);
        // Half the size, because the shader scales positions from -1..1 to pixels from the centre.
        glUniform2f(program->uniform("uHalfViewport"), 0.5f * viewportPixels_.x,
                    0.5f * viewportPixels_.y);
        glUniform1f(program->uniform("uPixelsPerUnit"), pixelsPerUnit_);
        glUniform1f(program->uniform("uExposure"), streakExposureSeconds);
        break;
    case Pellets:
        glUniform1f(program->uniform("uLookScale"), lookScale_);
        glUniform2f(program->uniform("uHalfViewport"), 0.5f * viewportPixels_.x,
                    0.5f * viewportPixels_.y);
        glUniform1f(program->uniform("uPixelsPerUnit"), pixelsPerUnit_);
        glUniform1f(program->uniform("uExposure"), pelletExposureSeconds);
        break;
    // Ripples come here. Their quads are sized in world units and projected by the matrix, so they
    // need no pixel scales.
    default:
        glUniform1i(program->uniform("uTexture"), 0);
        break;
    }
    return *program;
}

void ParticlePass::draw(const render::ParticleBatch& batch) {
    // Leaves before use, so an empty batch neither builds a program nor keeps an idle one held.
    if (batch.particles.empty()) {
        return;
    }
    const LookStyle style = styleOf(batch.look);
    const bool streak = batch.look == render::ParticleLook::RainStreak;
    const bool ripple = batch.look == render::ParticleLook::Ripple;
    const bool pellet = batch.look == render::ParticleLook::Hail;
    const bool quads = streak || ripple || pellet;
    // Sets the blend function alone: blending, and GL_PROGRAM_POINT_SIZE for the sprites, must
    // already be enabled.
    glBlendFunc(GL_SRC_ALPHA, style.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    use(streak ? Streaks : ripple ? Ripples : pellet ? Pellets : Sprites);
    // The streak and pellet shaders work out their shapes without a sampler.
    if (!streak && !pellet) {
        assets_.texture(style.texture).bind(0);
    }
    glBindVertexArray(quads ? quadArray_ : vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    const std::size_t bytes = batch.particles.size() * sizeof(render::Particle);
    // The buffer grows to the largest batch seen and does not shrink.
    if (batch.particles.size() > capacity_) {
        capacity_ = batch.particles.size();
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), batch.particles.data(),
                     GL_STREAM_DRAW);
    } else {
        // Orphan the old storage so the driver need not wait for the previous draw.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(render::Particle)),
                     nullptr, GL_STREAM_DRAW);
        // With room for 1000 particles and a batch of 300, storage for 1000 is asked for anew but
        // only 300 are copied. The rest stays undefined, and count keeps the draw from reading it.
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), batch.particles.data());
    }
    const auto count = static_cast<GLsizei>(batch.particles.size());
    if (quads) {
        // No corner data is stored: the vertex shaders take the corner from gl_VertexID, bit 0 for
        // one axis and bit 1 for the other.
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, count);
    } else {
        glDrawArrays(GL_POINTS, 0, count);
    }
    // Puts ordinary alpha blending back, so an additive batch does not affect what is drawn next.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

} // namespace nh::gl
