#pragma once

#include "platform/render/RenderFrame.h"
#include "platform/render/gl/ProceduralAssets.h"
#include "platform/render/gl/ProgramSlot.h"

#include <array>

namespace nh::gl {

// Meshes and world sprites with every material kind, lit by the frame's lights and fogged.
class SurfacePass {
public:
    explicit SurfacePass(ProceduralAssets& assets);

    static bool isBlended(const render::Material& material);

    // Sets the camera, lights and fog that every draw of this frame shares.
    void begin(const render::RenderFrame& frame, const glm::mat4& viewProjection);
    // Draws on with the frame begun, after another pass has used programs of its own.
    void resume() { current_ = nullptr; }
    void draw(const render::MeshDraw& mesh);
    void draw(const render::SpriteDraw& sprite, const glm::quat& cameraRotation);
    // Lines over the mesh's own vertices (GlMesh::drawLines), shaded as its surface.
    void drawLines(const render::MeshDraw& mesh, GLuint lines, std::size_t first, GLsizei count);

private:
    static constexpr int maxDirectionalLights = 4;
    static constexpr int maxPointLights = 8;
    static constexpr int shaderKindCount = static_cast<int>(render::ShaderKind::Sprite) + 1;

    struct FrameLights {
        int directional = 0;
        std::array<glm::vec3, maxDirectionalLights> travel{};
        std::array<glm::vec3, maxDirectionalLights> directionalColor{};
        int point = 0;
        std::array<glm::vec3, maxPointLights> position{};
        std::array<glm::vec3, maxPointLights> pointColor{};
        std::array<float, maxPointLights> range{};
    };

    // How a material's "_MainTex" is read: not at all, per pixel, or per vertex.
    static constexpr int textureNone = 0;
    static constexpr int texturePixel = 1;
    static constexpr int textureVertex = 2;
    static constexpr int textureModeCount = 3;
    static int textureMode(const render::Material& material);
    // Unlit colours, textures and sprites, drawn with the lit program at full emission and
    // without fog: the same pixels, one program fewer (see textureMode).
    static bool unlitAsLit(const render::Material& material);
    // The kind whose program draws the material.
    static render::ShaderKind programKind(const render::Material& material);

    GlProgram& program(const render::Material& material); // Compiled on first use
    void setFrameUniforms(GlProgram& program);            // program in use
    void drawMesh(const GlMesh& mesh, const glm::mat4& world, const render::Material& material);
    void prepare(const glm::mat4& world, const render::Material& material);

    ProceduralAssets& assets_;
    // By ShaderKind and texture mode: a software rasteriser would run every branch of one
    // program on every pixel, so each combination is a program of its own.
    std::array<ProgramSlot, shaderKindCount * textureModeCount> programs_;
    GlProgram* current_ = nullptr;
    const render::RenderFrame* frame_ = nullptr; // Of the current begin
    glm::mat4 viewProjection_{1.0f};
    FrameLights lights_;
};

} // namespace nh::gl
