#include "platform/render/gl/SurfacePass.h"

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
uniform vec3 uAmbient;             // Linear
uniform int uDirectionalCount;
uniform vec3 uDirectionalTravel[4];
uniform vec3 uDirectionalColor[4]; // Linear, intensity applied
uniform int uPointCount;
uniform vec3 uPointPosition[8];
uniform vec3 uPointColor[8];
uniform float uPointRange[8];
uniform vec3 uFogColor;            // Linear
uniform float uFogDensity;
uniform float uEmission;
uniform vec4 uMainTexTransform;    // scale.xy, offset.zw
uniform vec4 uMainTex2Transform;
out vec2 vUv;
out vec2 vUv2;
out vec3 vShade;    // Display-space factor on the albedo
out vec3 vFogAdd;   // Display-space fog added on top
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
    vec3 light = uAmbient;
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
    float fogDistance = uFogDensity * length(uCameraPosition - world.xyz);
    float fog = 1.0 - exp(-fogDistance * fogDistance);
    vShade = sqrt(light) * (1.0 - fog);
    vFogAdd = sqrt(uFogColor) * fog;
#if KIND == KIND_WATER
    vWorldPosition = world.xyz;
    vNormal = normal;
#endif
    gl_Position = uViewProjection * world;
}
)";

constexpr const char* fragmentSource = R"(
in vec2 vUv;
in vec2 vUv2;
in vec3 vShade;
in vec3 vFogAdd;
#if KIND == KIND_WATER
in vec3 vWorldPosition;
in vec3 vNormal;
uniform vec3 uCameraPosition;
uniform vec3 uDirectionalTravel[4];
uniform vec3 uDirectionalColor[4];
uniform int uDirectionalCount;
uniform sampler2D uMainTex2;
#endif
out vec4 fragColor;
uniform vec4 uColor;
uniform vec4 uColor1;
uniform vec4 uColor2;
uniform sampler2D uMainTex;

void main() {
#if KIND == KIND_GRADIENT
    fragColor = mix(uColor1, uColor2, clamp(vUv.y, 0.0, 1.0)) * uColor;
#elif KIND == KIND_UNLIT || KIND == KIND_SPRITE
    fragColor = uColor * texture(uMainTex, vUv);
#elif KIND == KIND_WATER
    float a = texture(uMainTex, vUv).r;
    float b = texture(uMainTex2, vUv2).r;
    vec3 base = uColor.rgb * (0.85 + 0.3 * (a + b - 1.0));
    vec3 normal = normalize(vNormal + vec3(a - 0.5, 0.0, b - 0.5) * 0.35);
    vec3 view = normalize(uCameraPosition - vWorldPosition);
    vec3 glints = vec3(0.0);
    if (uDirectionalCount > 0) {
        float glint = max(dot(reflect(uDirectionalTravel[0], normal), view), 0.0);
        glint *= glint;
        glint *= glint;
        glint *= glint;
        glints = sqrt(uDirectionalColor[0]) * glint * glint * 1.5;
    }
    float grazing = 1.0 - max(dot(normal, view), 0.0);
    float alpha = mix(uColor.a, 1.0, grazing * grazing * grazing * 0.5);
    fragColor = vec4(base * vShade + vFogAdd + glints, alpha);
#else
    vec4 texel = texture(uMainTex, vUv);
    fragColor = vec4(uColor.rgb * texel.rgb * vShade + vFogAdd, uColor.a * texel.a);
#endif
}
)";

std::string variant(render::ShaderKind kind, const char* body) {
    return "#version 330 core\n#define KIND_LIT 0\n#define KIND_UNLIT 1\n#define KIND_WATER 2\n"
           "#define KIND_GRADIENT 3\n#define KIND_SPRITE 4\n#define KIND " +
           std::to_string(static_cast<int>(kind)) + "\n" + body;
}

glm::vec3 linear(glm::vec4 srgb) {
    return glm::vec3(srgb) * glm::vec3(srgb);
}

glm::vec4 packed(const render::TextureTransform& transform) {
    return {transform.scale, transform.offset};
}

} // namespace

SurfacePass::SurfacePass(ProceduralAssets& assets) : assets_(assets) {
    for (int kind = 0; kind < shaderKindCount; ++kind) {
        const auto shader = static_cast<render::ShaderKind>(kind);
        programs_[static_cast<std::size_t>(kind)] = std::make_unique<GlProgram>(
            variant(shader, vertexSource).c_str(), variant(shader, fragmentSource).c_str());
    }
}

bool SurfacePass::isBlended(const render::Material& material) {
    if (material.shader == render::ShaderKind::Sprite) {
        return true;
    }
    if (material.shader == render::ShaderKind::Gradient) {
        return material.color.a * glm::min(material.color1.a, material.color2.a) < 1.0f;
    }
    return material.color.a < 1.0f;
}

void SurfacePass::begin(const render::RenderFrame& frame, const glm::mat4& viewProjection) {
    const render::Lighting& lighting = frame.lighting;
    FrameLights lights;
    for (const render::LightSource& light : lighting.lights) {
        if (light.intensity <= 0.0f) {
            continue;
        }
        const glm::vec3 color = linear(light.color) * light.intensity;
        if (light.kind == render::LightKind::Directional &&
            lights.directional < maxDirectionalLights) {
            lights.travel[lights.directional] = glm::normalize(light.direction);
            lights.directionalColor[lights.directional++] = color;
        } else if (light.kind == render::LightKind::Point && lights.point < maxPointLights &&
                   light.range > 0.0f) {
            lights.position[lights.point] = light.position;
            lights.range[lights.point] = light.range;
            lights.pointColor[lights.point++] = color;
        }
    }
    for (auto& program : programs_) {
        setFrameUniforms(*program, frame, viewProjection, lights);
    }
    current_ = nullptr;
}

void SurfacePass::setFrameUniforms(GlProgram& program, const render::RenderFrame& frame,
                                   const glm::mat4& viewProjection, const FrameLights& lights) {
    program.use();
    glUniformMatrix4fv(program.uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(viewProjection));
    glUniform3fv(program.uniform("uCameraPosition"), 1, glm::value_ptr(frame.camera.position));
    const glm::vec3 ambient = linear(frame.lighting.ambient);
    glUniform3fv(program.uniform("uAmbient"), 1, glm::value_ptr(ambient));
    const glm::vec3 fog = linear(frame.lighting.fogColor);
    glUniform3fv(program.uniform("uFogColor"), 1, glm::value_ptr(fog));
    glUniform1f(program.uniform("uFogDensity"), frame.lighting.fogDensity);
    glUniform1i(program.uniform("uDirectionalCount"), lights.directional);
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
    glUniform1i(program.uniform("uMainTex"), 0);
    glUniform1i(program.uniform("uMainTex2"), 1);
}

void SurfacePass::draw(const render::MeshDraw& mesh) {
    drawMesh(assets_.mesh(mesh.mesh, mesh.terrain), mesh.world, mesh.material);
}

void SurfacePass::draw(const render::SpriteDraw& sprite, const glm::quat& cameraRotation) {
    const glm::quat facing = sprite.faceCamera ? cameraRotation : sprite.rotation;
    const glm::mat4 world = glm::translate(glm::mat4(1.0f), sprite.position) *
                            glm::mat4_cast(facing) *
                            glm::scale(glm::mat4(1.0f), glm::vec3(sprite.size, 1.0f));
    render::Material material;
    material.shader = render::ShaderKind::Sprite;
    material.color = sprite.color;
    material.texture = sprite.texture;
    drawMesh(assets_.mesh(render::MeshKind::Quad, {}), world, material);
}

void SurfacePass::drawMesh(const GlMesh& mesh, const glm::mat4& world,
                           const render::Material& material) {
    GlProgram& program = *programs_[static_cast<std::size_t>(material.shader)];
    if (current_ != &program) {
        program.use();
        current_ = &program;
    }
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(world)));
    glUniformMatrix4fv(program.uniform("uWorld"), 1, GL_FALSE, glm::value_ptr(world));
    glUniformMatrix3fv(program.uniform("uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform4fv(program.uniform("uColor"), 1, glm::value_ptr(material.color));
    glUniform4fv(program.uniform("uColor1"), 1, glm::value_ptr(material.color1));
    glUniform4fv(program.uniform("uColor2"), 1, glm::value_ptr(material.color2));
    glUniform1f(program.uniform("uEmission"), material.emission);
    const glm::vec4 mainTex = packed(material.mainTex);
    const glm::vec4 mainTex2 = packed(material.mainTex2);
    glUniform4fv(program.uniform("uMainTexTransform"), 1, glm::value_ptr(mainTex));
    glUniform4fv(program.uniform("uMainTex2Transform"), 1, glm::value_ptr(mainTex2));
    assets_.texture(material.texture).bind(0);
    assets_.texture(material.texture2).bind(1);
    mesh.draw();
}

} // namespace nh::gl
