/*
 * Draws meshes, sprites and line sets with lighting and fog, using one shader program for each
 * pairing of material kind and texture mode, compiled when first needed. begin() comes first in a
 * frame: it gathers the lights and puts the values shared by the whole frame on the programs that
 * exist. Each draw call then goes through prepare(), which finds the program for the material,
 * binds it if it is not current_, and sets the values of that one draw. begin() keeps a pointer to
 * the frame, so the frame must live until the last draw.
 */
#include "platform/render/gl/SurfacePass.h"

#include "platform/render/gl/SkyShading.h"

#include <array>
#include <glm/gtc/type_ptr.hpp>
#include <string>

namespace nh::gl {
namespace {

// All lighting and fog is worked out per vertex (the primitives are subdivided enough for
// point lights to read): on a software rasteriser the per-pixel work is what costs, so a lit
// pixel is one texture read and one multiply-add. Light is summed in linear space with a
// gamma of 2, so sqrt(albedo^2 * light) = albedo * sqrt(light) needs no per-pixel power.
// Each material kind gets its own compiled variant: a software rasteriser runs both sides
// of a branch, so one program with a switch would pay for water on every pixel.
constexpr const char* vertexSource = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uWorld;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uAmbient;             // Linear, from above
uniform vec3 uGroundAmbient;       // Linear, from below
uniform int uDirectionalCount;
uniform vec3 uDirectionalTravel[4];
uniform vec3 uDirectionalColor[4]; // Linear, intensity applied
uniform int uPointCount;
uniform vec3 uPointPosition[8];
uniform vec3 uPointColor[8];
uniform float uPointRange[8];
uniform vec3 uFogColor;            // Display space, used without a sky
uniform float uFogDensity;
uniform bool uFogFromSky;
uniform float uEmission;
uniform vec4 uMainTexTransform;    // scale.xy, offset.zw
uniform vec4 uMainTex2Transform;
uniform sampler2D uMainTex;
out vec2 vUv;
out vec2 vUv2;
out vec3 vShade;    // Display-space factor on the albedo
out vec3 vFogAdd;   // Display-space fog added on top
out float vCorner;  // Vignette, for the unlit kinds
#if KIND == KIND_WATER
out vec3 vWorldPosition;
out vec3 vNormal;
#endif

// Wrapped diffuse keeps shadowed sides soft, as the calm look wants.
float softDiffuse(vec3 normal, vec3 towardLight) {
    return max((dot(normal, towardLight) + 0.35) / 1.35, 0.0);
}

void main() {
    vec4 world = uWorld * vec4(aPosition, 1.0);
    vec3 normal = normalize(uNormalMatrix * aNormal);
    vUv = aUv * uMainTexTransform.xy + uMainTexTransform.zw;
    vUv2 = aUv * uMainTex2Transform.xy + uMainTex2Transform.zw;
    vec3 light = mix(uGroundAmbient, uAmbient, 0.5 + 0.5 * normal.y);
#if TEXTURE == TEXTURE_VERTEX
    // Broad, calm variation across the surface instead of fine noise on every pixel; a
    // coarse mip level keeps the texture's mean, so the surface is as bright as before.
    vec3 texelTone = textureLod(uMainTex, vUv, 3.0).rgb;
#endif
    for (int i = 0; i < uDirectionalCount; ++i) {
        light += uDirectionalColor[i] * softDiffuse(normal, -uDirectionalTravel[i]);
    }
    for (int i = 0; i < uPointCount; ++i) {
        vec3 offset = uPointPosition[i] - world.xyz;
        float distance = length(offset);
        float reach = clamp(1.0 - (distance * distance) / (uPointRange[i] * uPointRange[i]),
                            0.0, 1.0);
        light += uPointColor[i] * softDiffuse(normal, offset / max(distance, 1e-4)) * reach * reach;
    }
    light = mix(light, vec3(1.0), clamp(uEmission, 0.0, 1.0));
    vec3 toVertex = world.xyz - uCameraPosition;
    float distance = length(toVertex);
    float fogDistance = uFogDensity * distance;
    float fog = 1.0 - exp(-fogDistance * fogDistance);
    // Far things take the colour of the sky just above the horizon behind them.
    vec3 along = toVertex / max(distance, 1e-4);
    vec3 horizon = normalize(vec3(along.x, clamp(along.y, 0.02, 0.12), along.z));
    vec3 fogColor = uFogFromSky ? skyColour(horizon) : uFogColor;
    gl_Position = uViewProjection * world;
    float corner = vignette(gl_Position);
    vShade = sqrt(light) * (1.0 - fog) * corner;
#if TEXTURE == TEXTURE_VERTEX
    vShade *= texelTone;
#endif
    vFogAdd = fogColor * fog * corner;
    vCorner = corner;
#if KIND == KIND_WATER
    vWorldPosition = world.xyz;
    vNormal = normal;
#endif
}
)";

constexpr const char* fragmentSource = R"(
in vec2 vUv;
in vec2 vUv2;
in vec3 vShade;
in vec3 vFogAdd;
in float vCorner;
#if KIND == KIND_WATER
in vec3 vWorldPosition;
in vec3 vNormal;
uniform vec3 uCameraPosition;
uniform vec3 uDirectionalTravel[4];
uniform vec3 uDirectionalColor[4];
uniform int uDirectionalCount;
uniform sampler2D uMainTex2;
uniform float uGlint;
#endif
out vec4 fragColor;
uniform vec4 uColor;
uniform vec4 uColor1;
uniform vec4 uColor2;
uniform sampler2D uMainTex;
uniform float uGrain;

void main() {
#if KIND == KIND_GRADIENT
    // The ramp follows the mesh's own uv (a gradient has no second texture, so vUv2 is it);
    // a texture, scrolled or tiled as it likes, shades the ramp lighter and darker by uGrain.
    fragColor = mix(uColor1, uColor2, clamp(vUv2.y, 0.0, 1.0)) * uColor;
#if TEXTURE == TEXTURE_PIXEL
    fragColor.rgb *= 1.0 + uGrain * (2.0 * texture(uMainTex, vUv).r - 1.0);
#endif
    fragColor.rgb *= vCorner;
#elif KIND == KIND_WATER
    float a = texture(uMainTex, vUv).r;
    float b = texture(uMainTex2, vUv2).r;
    vec3 base = uColor.rgb * (0.85 + 0.3 * (a + b - 1.0));
    vec3 normal = normalize(vNormal + vec3(a - 0.5, 0.0, b - 0.5) * 0.35);
    vec3 view = normalize(uCameraPosition - vWorldPosition);
    vec3 glints = vec3(0.0);
    if (uDirectionalCount > 0) {
        // A sharp glint breaks into sparkles on the ripples, where a broad one lights the
        // whole surface: still water under the moon wants the first. (1 - n(1 - d)/8)^8 is
        // d^n near the peak and falls to nothing beyond it, for three squarings, not a pow.
        float d = dot(reflect(uDirectionalTravel[0], normal), view);
        float glint = max(1.0 - (1.0 - d) * uGlint * 0.125, 0.0);
        glint *= glint;
        glint *= glint;
        glint *= glint;
        glints = sqrt(uDirectionalColor[0]) * glint * 1.5;
    }
    float grazing = 1.0 - max(dot(normal, view), 0.0);
    float alpha = mix(uColor.a, 1.0, grazing * grazing * grazing * 0.5);
    fragColor = vec4(base * vShade + vFogAdd + glints, alpha);
#elif TEXTURE == TEXTURE_PIXEL
    vec4 texel = texture(uMainTex, vUv);
    fragColor = vec4(uColor.rgb * texel.rgb * vShade + vFogAdd, uColor.a * texel.a);
#else
    fragColor = vec4(uColor.rgb * vShade + vFogAdd, uColor.a);
#endif
}
)";

// Builds the source with its switches in front, as #version has to precede everything else. The
// KIND numbers must match the values of render::ShaderKind, and the TEXTURE numbers those that
// textureMode() returns, since both are pasted in as plain integers. The sky's functions go into
// the vertex stage only, ahead of the body that calls skyColour() and vignette().
std::string variant(render::ShaderKind kind, int texture, const char* body, bool vertex) {
    return "#version 330 core\n#define KIND_LIT 0\n#define KIND_UNLIT 1\n#define KIND_WATER 2\n"
           "#define KIND_GRADIENT 3\n#define KIND_SPRITE 4\n#define KIND " +
           std::to_string(static_cast<int>(kind)) +
           "\n#define TEXTURE_NONE 0\n#define TEXTURE_PIXEL 1\n#define TEXTURE_VERTEX 2\n"
           "#define TEXTURE " +
           std::to_string(texture) + "\n" + (vertex ? SkyShading::glsl() : "") + body;
}

// Squares each channel, the inverse of the sqrt(light) in the vertex shader: 0.5 becomes 0.25 and
// comes back as 0.5. Alpha is dropped.
glm::vec3 linear(glm::vec4 srgb) {
    return glm::vec3(srgb) * glm::vec3(srgb);
}

// Scale first, then offset: the vertex shader multiplies by .xy and adds .zw.
glm::vec4 packed(const render::TextureTransform& transform) {
    return {transform.scale, transform.offset};
}

} // namespace

SurfacePass::SurfacePass(ProceduralAssets& assets) : assets_(assets) {}

// Asked by both programKind() and prepare(), which must agree: a kind sent to the lit program
// without prepare()'s full emission and zero fog density would be shaded by the lights.
bool SurfacePass::unlitAsLit(const render::Material& material) {
    return material.shader == render::ShaderKind::Unlit ||
           material.shader == render::ShaderKind::Sprite;
}

// Changes only which program is compiled. textureMode() and isBlended() still look at
// material.shader, so a sprite keeps its own texture reading and blending.
render::ShaderKind SurfacePass::programKind(const render::Material& material) {
    return unlitAsLit(material) ? render::ShaderKind::Lit : material.shader;
}

int SurfacePass::textureMode(const render::Material& material) {
    using render::ShaderKind;
    using render::TextureKind;
    // An untextured gradient samples nothing, and is the one case that gives textureNone.
    if (material.shader == ShaderKind::Gradient) {
        return material.texture == TextureKind::None ? textureNone : texturePixel;
    }
    // Water needs its ripples at each pixel, and a sprite needs the texture's alpha there to cut
    // its outline; the per-vertex path reads only rgb.
    if (material.shader == ShaderKind::Water || material.shader == ShaderKind::Sprite) {
        return texturePixel;
    }
    // Noise on a lit surface is read per vertex: the same calm variation at a fraction of
    // the cost, and without the blotches fine noise makes on a large plane. A plain one reads
    // the white texel there, so that plain, noisy and unlit colours share one program (each
    // program costs the software driver about 1 MB; a vertex's read is far cheaper than a
    // pixel's).
    if (material.texture == TextureKind::None) {
        return textureVertex;
    }
    return material.shader == ShaderKind::Lit && material.texture == TextureKind::Noise
               ? textureVertex
               : texturePixel;
}

GlProgram& SurfacePass::program(const render::Material& material) {
    const render::ShaderKind kind = programKind(material);
    const int texture = textureMode(material);
    // One row of texture modes per kind: with textureModeCount at 3, water (2) read per pixel (1)
    // lands in slot 2 * 3 + 1 = 7.
    auto& slot = programs_[static_cast<std::size_t>(kind) * textureModeCount +
                           static_cast<std::size_t>(texture)];
    // A program made in the middle of a frame missed the loop in begin(), so it gets the frame's
    // values here. It has to be in use first, because glUniform calls act on the bound program;
    // noting it in current_ spares prepare() a second bind.
    if (!slot.held()) {
        GlProgram& made = slot.make(variant(kind, texture, vertexSource, true).c_str(),
                                    variant(kind, texture, fragmentSource, false).c_str());
        made.use();
        setFrameUniforms(made);
        current_ = &made;
    }
    slot.markUsed();
    return *slot;
}

bool SurfacePass::isBlended(const render::Material& material) {
    // A sprite's transparency lies in its texture as well, so an opaque colour proves nothing.
    if (material.shader == render::ShaderKind::Sprite) {
        return true;
    }
    if (material.shader == render::ShaderKind::Gradient) {
        // The more transparent end of the ramp decides: colour alpha 1 with ends of 1 and 0.5
        // gives 0.5, so the mesh is blended.
        return material.color.a * glm::min(material.color1.a, material.color2.a) < 1.0f;
    }
    return material.color.a < 1.0f;
}

// Must run before any draw of the frame, and again when the camera or the lights change, as
// prepare() sends only per-draw values.
void SurfacePass::begin(const render::RenderFrame& frame, const glm::mat4& viewProjection) {
    const render::Lighting& lighting = frame.lighting;
    FrameLights lights;
    for (const render::LightSource& light : lighting.lights) {
        // A light that is off must not take up one of the limited places.
        if (light.intensity <= 0.0f) {
            continue;
        }
        // Intensity scales the squared colour: a channel of 0.5 at intensity 2 gives 0.25 * 2 =
        // 0.5.
        const glm::vec3 color = linear(light.color) * light.intensity;
        if (light.kind == render::LightKind::Directional &&
            lights.directional < maxDirectionalLights) {
            // The shader takes this as a unit vector, so the direction must not have zero length.
            // When the places are full, further lights are dropped in list order, without regard
            // to brightness.
            lights.travel[lights.directional] = glm::normalize(light.direction);
            lights.directionalColor[lights.directional++] = color;
        } else if (light.kind == render::LightKind::Point && lights.point < maxPointLights &&
                   light.range > 0.0f) {
            // The range is above zero here because the shader divides by its square. At distance 5
            // with range 10 the reach is 1 - 25 / 100 = 0.75, and the light is scaled by its
            // square, about 0.56.
            lights.position[lights.point] = light.position;
            lights.range[lights.point] = light.range;
            lights.pointColor[lights.point++] = color;
        }
    }
    // Kept in members because program() may have to set up a new program later in the frame.
    lights_ = lights;
    frame_ = &frame;
    viewProjection_ = viewProjection;
    for (auto& program : programs_) {
        if (program.held()) {
            program->use();
            setFrameUniforms(*program);
        }
    }
    // The loop above has left some program bound, so the first prepare() must bind its own. After
    // that prepare() relies on current_ and would not notice a program bound by other code until
    // the next begin().
    current_ = nullptr;
}

// Expects the program to be in use and begin() to have filled frame_, lights_ and viewProjection_.
void SurfacePass::setFrameUniforms(GlProgram& program) {
    const render::RenderFrame& frame = *frame_;
    const FrameLights& lights = lights_;
    const glm::mat4& viewProjection = viewProjection_;
    glUniformMatrix4fv(program.uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(viewProjection));
    glUniform3fv(program.uniform("uCameraPosition"), 1, glm::value_ptr(frame.camera.position));
    const glm::vec3 ambient = linear(frame.lighting.ambient);
    glUniform3fv(program.uniform("uAmbient"), 1, glm::value_ptr(ambient));
    const glm::vec3 ground = linear(frame.lighting.groundAmbient);
    glUniform3fv(program.uniform("uGroundAmbient"), 1, glm::value_ptr(ground));
    // Not squared like the ambient colours: fog is added after the square root, already in display
    // space.
    glUniform3fv(program.uniform("uFogColor"), 1, glm::value_ptr(frame.lighting.fogColor));
    glUniform1i(program.uniform("uFogFromSky"), frame.sky.visible ? 1 : 0);
    SkyShading::setUniforms(program, frame.sky);
    glUniform1i(program.uniform("uDirectionalCount"), lights.directional);
    // The arrays go up at full length, and the shader's loops stop at the counts.
    // maxDirectionalLights and maxPointLights must therefore not exceed the 4 and 8 elements
    // declared in the shaders.
    glUniform3fv(program.uniform("uDirectionalTravel"), maxDirectionalLights,
                 glm::value_ptr(lights.travel[0]));
    glUniform3fv(program.uniform("uDirectionalColor"), maxDirectionalLights,
                 glm::value_ptr(lights.directionalColor[0]));
    glUniform1i(program.uniform("uPointCount"), lights.point);
    glUniform3fv(program.uniform("uPointPosition"), maxPointLights,
                 glm::value_ptr(lights.position[0]));
    glUniform3fv(program.uniform("uPointColor"), maxPointLights,
                 glm::value_ptr(lights.pointColor[0]));
    glUniform1fv(program.uniform("uPointRange"), maxPointLights, lights.range.data());
    // Texture units 0 and 1, matching the bind(0) and bind(1) in prepare().
    glUniform1i(program.uniform("uMainTex"), 0);
    glUniform1i(program.uniform("uMainTex2"), 1);
}

void SurfacePass::draw(const render::MeshDraw& mesh) {
    drawMesh(assets_.mesh(mesh.mesh, mesh.terrain), mesh.world, mesh.material);
}

void SurfacePass::draw(const render::SpriteDraw& sprite, const glm::quat& cameraRotation) {
    const glm::quat facing = sprite.faceCamera ? cameraRotation : sprite.rotation;
    // Applied from right to left: the quad is sized, turned, then moved into place. The depth
    // scale stays 1 because a zero would leave prepare() a matrix it cannot invert.
    const glm::mat4 world = glm::translate(glm::mat4(1.0f), sprite.position) *
                            glm::mat4_cast(facing) *
                            glm::scale(glm::mat4(1.0f), glm::vec3(sprite.size, 1.0f));
    render::Material material;
    material.shader = render::ShaderKind::Sprite;
    material.color = sprite.color;
    material.texture = sprite.texture;
    drawMesh(assets_.mesh(render::MeshKind::Quad, {}), world, material);
}

void SurfacePass::drawLines(const render::MeshDraw& mesh, GLuint lines, std::size_t first,
                            GLsizei count) {
    // Sets up the mesh's own transform and material, so the lines are shaded just as its surface
    // would be.
    prepare(mesh.world, mesh.material);
    assets_.mesh(mesh.mesh, mesh.terrain).drawLines(lines, first, count);
}

void SurfacePass::drawMesh(const GlMesh& mesh, const glm::mat4& world,
                           const render::Material& material) {
    prepare(world, material);
    mesh.draw();
}

void SurfacePass::prepare(const glm::mat4& world, const render::Material& material) {
    GlProgram& program = this->program(material);
    if (current_ != &program) {
        program.use();
        current_ = &program;
    }
    // The inverse transpose keeps normals at right angles to a surface under uneven scaling: with
    // a scale of (2, 1, 1) a normal's x is halved, not doubled. The shader normalises afterwards,
    // so length does not matter. No axis of world may be scaled to zero.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(world)));
    glUniformMatrix4fv(program.uniform("uWorld"), 1, GL_FALSE, glm::value_ptr(world));
    glUniformMatrix3fv(program.uniform("uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform4fv(program.uniform("uColor"), 1, glm::value_ptr(material.color));
    glUniform4fv(program.uniform("uColor1"), 1, glm::value_ptr(material.color1));
    glUniform4fv(program.uniform("uColor2"), 1, glm::value_ptr(material.color2));
    // An unlit colour or texture drawn as a lit one: full emission and no fog leave the
    // vignette alone.
    const bool unlit = unlitAsLit(material);
    // Set on every draw, as lit and unlit materials share programs and would otherwise inherit
    // each other's values. Emission of 1 replaces the summed light with white.
    glUniform1f(program.uniform("uEmission"), unlit ? 1.0f : material.emission);
    // Fog is 1 - exp(-(density * distance)^2): a density of 0.01 at 50 units gives 1 - exp(-0.25),
    // about 0.22, and a density of 0 gives none at any distance.
    glUniform1f(program.uniform("uFogDensity"), unlit ? 0.0f : frame_->lighting.fogDensity);
    glUniform1f(program.uniform("uGlint"), material.glint);
    glUniform1f(program.uniform("uGrain"), material.grain);
    const glm::vec4 mainTex = packed(material.mainTex);
    const glm::vec4 mainTex2 = packed(material.mainTex2);
    glUniform4fv(program.uniform("uMainTexTransform"), 1, glm::value_ptr(mainTex));
    glUniform4fv(program.uniform("uMainTex2Transform"), 1, glm::value_ptr(mainTex2));
    // The per-vertex mode needs its texture bound too, since the vertex shader samples unit 0.
    if (textureMode(material) != textureNone) {
        assets_.texture(material.texture).bind(0);
        assets_.texture(material.texture2).bind(1);
    }
}

} // namespace nh::gl
