#include "platform/render/gl/Renderer.h"

#include "platform/render/gl/DriverMemory.h"
#include "platform/render/gl/ProgramSlot.h"
#include "platform/render/gl/SceneResolution.h"
#include "platform/render/gl/ViewCover.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace nh::gl {
namespace {

float depthAlong(const render::CameraView& camera, glm::vec3 point) {
    return glm::dot(point - camera.position, render::cameraForward(camera));
}

// How far along the view the far side of a mesh reaches: its centre plus the radius of a unit
// mesh under its scale. Drawn by it, nearest first, the ground, walls and backdrops come after
// what stands in front of them, so their hidden pixels fail the depth test unshaded.
float farthestDepth(const render::CameraView& camera, const glm::mat4& world) {
    const float radius = 0.5f * std::sqrt(glm::dot(glm::vec3(world[0]), glm::vec3(world[0])) +
                                          glm::dot(glm::vec3(world[1]), glm::vec3(world[1])) +
                                          glm::dot(glm::vec3(world[2]), glm::vec3(world[2])));
    return depthAlong(camera, glm::vec3(world[3])) + radius;
}

glm::vec3 centroid(const render::ParticleBatch& batch) {
    glm::vec3 sum(0.0f);
    for (const render::Particle& particle : batch.particles) {
        sum += particle.position;
    }
    return sum / static_cast<float>(std::max<std::size_t>(batch.particles.size(), 1));
}

// Lamps, windows and fires glow in the dark; by day their halos would only haze the picture.
float glowStrength(const render::SkyState& sky) {
    if (!sky.visible) {
        return 0.4f;
    }
    return 0.5f * (1.0f - glm::smoothstep(-0.1f, 0.15f, glm::normalize(sky.sunDirection).y));
}

} // namespace

Renderer::Renderer(const char* fontPath) : Renderer(Settings{}, fontPath) {}

Renderer::Renderer(Settings settings, const char* fontPath)
    : settings_(settings), text_(fontPath), surfaces_(assets_), particles_(assets_), ui_(text_) {
    GLint texture = 0;
    GLint renderbuffer = 0;
    GLint viewport[2] = {0, 0};
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &texture);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    largestSide_ = std::max(1, std::min({texture, renderbuffer, viewport[0], viewport[1]}));
}

void Renderer::warnOnce(const char* what) {
    if (!warned_) {
        std::cerr << "nighthush: " << what << '\n';
        warned_ = true;
    }
}

void Renderer::draw(const render::RenderFrame& frame, glm::ivec2 drawablePixels) {
    lastSize_ = glm::max(drawablePixels, glm::ivec2(1));
    sceneSize_ = SceneResolution::forWindow(lastSize_, largestSide_,
                                            frame.restful ? SceneResolution::restfulPixels
                                                          : SceneResolution::maxPixels);
    const float heldWeight = holdForCrossFade(frame.crossFade, frame.time);
    // At the window's own size and with nothing to compose, the scene goes straight to the
    // window: a full-screen pass is the dearest thing there is for a software rasteriser. A
    // held picture is then laid over it, so a scene change makes no image at the window's size
    // (7 MB at 1280 x 720 with its depth, which the driver was seen to keep after the fade).
    const bool composed = sceneSize_ != lastSize_ || frame.blackAndWhite;
    bool offscreen = composed && scene_.bind(sceneSize_);
    if (composed && !offscreen) {
        warnOnce("the off-screen scene image cannot be made; drawing without its effects");
    }
    if (!offscreen) {
        scene_.release(); // Its 7 MB (at 1280 x 720) are not kept for a rare fade
        sceneSize_ = lastSize_;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, lastSize_.x, lastSize_.y);
    }
    // Particles and stars keep the size they have in the full-size scene.
    const glm::ivec2 fullSize = SceneResolution::forWindow(lastSize_, largestSide_);
    lookScale_ =
        offscreen ? static_cast<float>(fullSize.y) / static_cast<float>(sceneSize_.y) : 1.0f;
    drawScene(frame, glm::vec2(sceneSize_), offscreen);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    drawGlow(frame, offscreen);
    if (offscreen) {
        CompositePass::Settings settings;
        settings.heldWeight = heldWeight;
        settings.blackAndWhite = frame.blackAndWhite;
        settings.tint = frame.screenTint;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, lastSize_.x, lastSize_.y);
        scene_.bindTexture(0);
        held_.bindTexture(2);
        composite_.draw(settings);
    }
    lastOffscreen_ = offscreen;
    const glm::vec2 window(lastSize_);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (!offscreen && heldWeight > 0.0f) {
        held_.bindTexture(2);
        composite_.drawHeldOver(heldWeight);
    }
    if (!offscreen && frame.screenTint.a > 0.0f) {
        ui_.drawTint(frame.screenTint, window);
    }
    ui_.draw(frame.ui, window);
    text_.endFrame();
    ProgramSlot::releaseIdle(
        std::chrono::steady_clock::now()); // The heap's pages go at the next trim
    DriverMemory::frameDrawn();
}

void Renderer::drawGlow(const render::RenderFrame& frame, bool offscreen) {
    // Into the scene as drawn, before it is scaled up: the glow costs the scene's pixels
    // whatever the window's size, and the composite's fade, grey and tint apply to it too.
    const float gain = glowGain * glowStrength(frame.sky);
    if (gain <= 0.0f) {
        bloom_.release();
        return;
    }
    bloom_.draw(offscreen ? scene_.framebuffer() : 0, offscreen ? GL_COLOR_ATTACHMENT0 : GL_BACK,
                sceneSize_, gain);
}

float Renderer::holdForCrossFade(float crossFade, float time) {
    // A fade starts when the weight rises. The picture drawn last is still in the scene image
    // if it was composed; if it went straight to the window, in the window's back buffer,
    // which a swap leaves as it was on the software rasteriser (a GPU driver may hand back an
    // older frame, which in a slow scene looks the same). It is copied once and blended over
    // the new scene while the weight falls, at the faded picture's size: the software driver
    // keeps a deleted image until the frame record that last drew with it is reused, which
    // after a burst of frames may be never (3.6 MB at 1280 x 720, a quarter of that here).
    if (crossFade > lastCrossFade_ + 0.01f && lastSize_ == shownSize_) {
        const glm::ivec2 heldSize =
            SceneResolution::forWindow(lastSize_, largestSide_, SceneResolution::restfulPixels);
        holding_ = held_.bind(heldSize);
        fadeStart_ = time;
        if (holding_) {
            const glm::ivec2 from = lastOffscreen_ ? scene_.size() : shownSize_;
            glBindFramebuffer(GL_READ_FRAMEBUFFER, lastOffscreen_ ? scene_.framebuffer() : 0);
            glReadBuffer(lastOffscreen_ ? GL_COLOR_ATTACHMENT0 : GL_BACK);
            glBlitFramebuffer(0, 0, from.x, from.y, 0, 0, heldSize.x, heldSize.y,
                              GL_COLOR_BUFFER_BIT, GL_LINEAR);
            glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
            glReadBuffer(GL_BACK);
        }
    }
    lastCrossFade_ = crossFade;
    shownSize_ = lastSize_;
    if (!holding_) {
        return 0.0f;
    }
    // However quickly the scene drops its weight, the old picture takes crossFadeSeconds to
    // give way, smoothly, whatever the frame rate.
    const float ramp = 1.0f - glm::smoothstep(0.0f, crossFadeSeconds, time - fadeStart_);
    const float weight = std::max(std::clamp(crossFade, 0.0f, 1.0f), ramp);
    if (weight <= 0.0f) {
        held_.release();
        holding_ = false;
    }
    return weight;
}

void Renderer::drawScene(const render::RenderFrame& frame, glm::vec2 viewport, bool offscreen) {
    glDisable(GL_CULL_FACE);
    glEnable(GL_PROGRAM_POINT_SIZE);
    const glm::mat4 projection = render::projectionMatrix(frame.camera, viewport);
    const glm::mat4 viewProjection = projection * render::viewMatrix(frame.camera);
    // Only where the sky can show past the walls and backdrops at the view's edges, and not at
    // all behind one that fills the view.
    const ViewCover::Box open =
        frame.sky.visible ? ViewCover::openPart(frame, viewProjection, glm::ivec2(viewport))
                          : ViewCover::Box{};
    drawOpaqueAndSky(frame, viewProjection, 0.5f * viewport.y * projection[1][1], open, offscreen);
    if (settings_.smoothOutlines && !frame.restful) {
        outlined_.clear();
        for (const auto& [depth, index] : opaque_) {
            outlined_.push_back(index);
        }
        surfaces_.resume();
        outlines_.draw(frame, outlined_, viewProjection, viewport, surfaces_, assets_);
    }

    drawBlended(frame, viewProjection, projection, viewport);
    drawHalos(frame, viewProjection);
}

void Renderer::drawHalos(const render::RenderFrame& frame, const glm::mat4& viewProjection) {
    // A soft halo of its own light around every lit lamp, window and fire in the dark: the glow
    // a bloom pass would give them, for the pixels of the halo alone.
    const float strength = glowStrength(frame.sky);
    if (strength <= 0.0f) {
        return;
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glDepthMask(GL_FALSE);
    surfaces_.begin(frame, viewProjection);
    for (const render::LightSource& light : frame.lighting.lights) {
        if (light.kind != render::LightKind::Point || light.intensity <= 0.0f || !light.halo) {
            continue;
        }
        render::SpriteDraw halo;
        halo.position = light.position;
        halo.size = glm::vec2(std::clamp(light.range * 0.3f, 0.4f, 2.5f));
        halo.color = glm::vec4(glm::vec3(light.color),
                               std::min(0.5f, 0.16f * light.intensity * strength / 0.5f));
        halo.texture = render::TextureKind::SoftDisc;
        surfaces_.draw(halo, frame.camera.rotation);
    }
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_TRUE);
}

void Renderer::drawBlended(const render::RenderFrame& frame, const glm::mat4& viewProjection,
                           const glm::mat4& projection, glm::vec2 viewport) {
    collectBlended(frame);
    if (blended_.empty()) {
        return;
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    particles_.begin(viewProjection, projection, viewport, lookScale_);
    bool particleProgram = true;
    for (const BlendedItem& item : blended_) {
        const bool wantsParticles = item.kind == BlendedItem::Kind::Particles;
        if (wantsParticles != particleProgram) {
            wantsParticles ? particles_.begin(viewProjection, projection, viewport, lookScale_)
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

void Renderer::drawOpaqueAndSky(const render::RenderFrame& frame, const glm::mat4& viewProjection,
                                float pixelsPerRadian, ViewCover::Box open, bool offscreen) {
    const render::SkyState& sky = frame.sky;
    // After the opaque meshes, so that only the sky left showing is shaded, and only inside
    // the part of the view it can show in.
    const bool skyShown = !open.empty();
    const auto inOpenPart = [&](const auto& drawSky) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(open.x, open.y, open.width, open.height);
        drawSky();
        glDisable(GL_SCISSOR_TEST);
    };
    sortOpaque(frame);
    StillLayer::Use still = StillLayer::Use::None;
    if (frame.restful && offscreen) {
        still = still_.plan(frame, opaque_, sceneSize_, skyShown);
    } else {
        still_.release();
    }
    const auto begin = [&] {
        glClearColor(sky.clearColor.r, sky.clearColor.g, sky.clearColor.b, 1.0f);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_BLEND);
        surfaces_.begin(frame, viewProjection);
    };
    // The meshes in the kept image (true) or the others, which without one are all of them.
    const auto drawMeshes = [&](bool kept) {
        for (const auto& [depth, index] : opaque_) {
            if (still_.isStill(index) == kept) {
                surfaces_.draw(frame.meshes[index]);
            }
        }
    };
    if (still == StillLayer::Use::Build) {
        if (still_.bindImage(sceneSize_)) {
            begin();
            drawMeshes(true);
            if (skyShown) {
                inOpenPart([&] { sky_.drawBackground(frame, viewProjection); });
            }
        } else {
            still_.release();
            still = StillLayer::Use::None;
        }
    }
    if (still == StillLayer::Use::None) {
        begin();
        drawMeshes(false);
        if (skyShown) {
            inOpenPart([&] { sky_.draw(frame, viewProjection, pixelsPerRadian, lookScale_); });
        }
        return;
    }
    still_.copyTo(scene_.framebuffer());
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    surfaces_.begin(frame, viewProjection);
    drawMeshes(false);
    if (skyShown) {
        inOpenPart([&] { sky_.drawOver(frame, viewProjection, pixelsPerRadian, lookScale_); });
    }
}

void Renderer::sortOpaque(const render::RenderFrame& frame) {
    // Nearest far side first: hidden pixels then fail the depth test before they are shaded.
    opaque_.clear();
    for (std::size_t i = 0; i < frame.meshes.size(); ++i) {
        if (!SurfacePass::isBlended(frame.meshes[i].material)) {
            opaque_.emplace_back(farthestDepth(frame.camera, frame.meshes[i].world), i);
        }
    }
    std::stable_sort(opaque_.begin(), opaque_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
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
