#include "platform/render/gl/Renderer.h"

#include <algorithm>

namespace nh::gl {
namespace {

float depthAlong(const render::CameraView& camera, glm::vec3 point) {
    return glm::dot(point - camera.position, render::cameraForward(camera));
}

glm::vec3 centroid(const render::ParticleBatch& batch) {
    glm::vec3 sum(0.0f);
    for (const render::Particle& particle : batch.particles) {
        sum += particle.position;
    }
    return sum / static_cast<float>(std::max<std::size_t>(batch.particles.size(), 1));
}

} // namespace

Renderer::Renderer(const char* fontPath)
    : text_(fontPath), surfaces_(assets_), particles_(assets_), ui_(text_) {}

void Renderer::draw(const render::RenderFrame& frame, glm::ivec2 drawablePixels) {
    lastSize_ = glm::max(drawablePixels, glm::ivec2(1));
    const glm::vec2 viewport(lastSize_);
    if (frame.blackAndWhite) {
        greyscale_.beginScene(lastSize_);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glViewport(0, 0, lastSize_.x, lastSize_.y);
    drawScene(frame, viewport);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    if (frame.blackAndWhite) {
        greyscale_.finish(0);
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (frame.screenTint.a > 0.0f) {
        ui_.drawTint(frame.screenTint, viewport);
    }
    ui_.draw(frame.ui, viewport);
    text_.endFrame();
}

void Renderer::drawScene(const render::RenderFrame& frame, glm::vec2 viewport) {
    const render::SkyState& sky = frame.sky;
    glClearColor(sky.clearColor.r, sky.clearColor.g, sky.clearColor.b, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_CULL_FACE);
    glEnable(GL_PROGRAM_POINT_SIZE);

    const glm::mat4 projection = render::projectionMatrix(frame.camera, viewport);
    const glm::mat4 viewProjection = projection * render::viewMatrix(frame.camera);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    surfaces_.begin(frame, viewProjection);
    for (const render::MeshDraw& mesh : frame.meshes) {
        if (!SurfacePass::isBlended(mesh.material)) {
            surfaces_.draw(mesh);
        }
    }
    // After the opaque meshes, so that only the sky left showing is shaded.
    if (sky.visible) {
        sky_.draw(frame, viewProjection, 0.5f * viewport.y * projection[1][1]);
    }

    collectBlended(frame);
    if (blended_.empty()) {
        return;
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    particles_.begin(viewProjection, projection, viewport);
    bool particleProgram = true;
    for (const BlendedItem& item : blended_) {
        const bool wantsParticles = item.kind == BlendedItem::Kind::Particles;
        if (wantsParticles != particleProgram) {
            wantsParticles ? particles_.begin(viewProjection, projection, viewport)
                           : surfaces_.begin(frame, viewProjection);
            particleProgram = wantsParticles;
        }
        switch (item.kind) {
        case BlendedItem::Kind::Mesh:
            surfaces_.draw(frame.meshes[item.index]);
            break;
        case BlendedItem::Kind::Sprite:
            surfaces_.draw(frame.sprites[item.index], frame.camera.rotation);
            break;
        case BlendedItem::Kind::Particles:
            particles_.draw(frame.particles[item.index]);
            break;
        }
    }
    glDepthMask(GL_TRUE);
}

void Renderer::collectBlended(const render::RenderFrame& frame) {
    blended_.clear();
    const render::CameraView& camera = frame.camera;
    for (std::size_t i = 0; i < frame.meshes.size(); ++i) {
        if (SurfacePass::isBlended(frame.meshes[i].material)) {
            blended_.push_back({BlendedItem::Kind::Mesh, i,
                                depthAlong(camera, glm::vec3(frame.meshes[i].world[3]))});
        }
    }
    for (std::size_t i = 0; i < frame.sprites.size(); ++i) {
        blended_.push_back(
            {BlendedItem::Kind::Sprite, i, depthAlong(camera, frame.sprites[i].position)});
    }
    for (std::size_t i = 0; i < frame.particles.size(); ++i) {
        if (!frame.particles[i].particles.empty()) {
            blended_.push_back({BlendedItem::Kind::Particles, i,
                                depthAlong(camera, centroid(frame.particles[i]))});
        }
    }
    // Farthest first; equal depths keep the frame's order.
    std::stable_sort(blended_.begin(), blended_.end(),
                     [](const BlendedItem& a, const BlendedItem& b) { return a.depth > b.depth; });
}

render::PixelImage Renderer::readFrame() const {
    render::PixelImage image{lastSize_.x, lastSize_.y, {}};
    if (image.empty()) {
        return image;
    }
    const auto rowBytes = static_cast<std::size_t>(image.width) * 4;
    std::vector<std::uint8_t> bottomUp(rowBytes * static_cast<std::size_t>(image.height));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    image.rgba.resize(bottomUp.size());
    for (int row = 0; row < image.height; ++row) {
        const auto source =
            bottomUp.begin() + static_cast<std::ptrdiff_t>(
                                   rowBytes * static_cast<std::size_t>(image.height - 1 - row));
        std::copy(source, source + static_cast<std::ptrdiff_t>(rowBytes),
                  image.rgba.begin() +
                      static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(row)));
    }
    // The view is opaque; alpha left in the back buffer by blending means nothing here.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) {
        image.rgba[i] = 255;
    }
    return image;
}

} // namespace nh::gl
