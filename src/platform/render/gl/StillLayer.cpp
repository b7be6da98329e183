/*
 * Decides, frame by frame, whether a stored image of the unmoving parts can be copied, must be
 * drawn anew or is left out. plan() flattens the frame into lists of floats, so that one tolerance
 * test serves every comparison: with the last frame to see what moves now, and with the copy taken
 * at the last Build to see what has drifted since. From these it picks the meshes for the image,
 * then turns this frame's lists into the last frame's. The caller acts on the answer: bindImage()
 * and drawing for a Build, and copyTo() to start the frame from the image.
 */
#include "platform/render/gl/StillLayer.h"

#include <cmath>

namespace nh::gl {
namespace {

void put(std::vector<float>& out, float value) {
    out.push_back(value);
}
template <glm::length_t N> void put(std::vector<float>& out, const glm::vec<N, float>& value) {
    for (glm::length_t i = 0; i < N; ++i) {
        out.push_back(value[i]);
    }
}

} // namespace

// Written as a negated <= so that a NaN, which fails every comparison, counts as a change. A count
// of zero is near.
bool StillLayer::near(const float* a, const float* b, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        if (!(std::fabs(a[i] - b[i]) <= kTolerance)) {
            return false;
        }
    }
    return true;
}

void StillLayer::describe(const render::MeshDraw& mesh, std::vector<float>& out) {
    const render::Material& material = mesh.material;
    put(out, static_cast<float>(mesh.mesh));
    for (int column = 0; column < 4; ++column) {
        put(out, mesh.world[column]);
    }
    put(out, static_cast<float>(material.shader));
    put(out, material.color);
    put(out, material.color1);
    put(out, material.color2);
    put(out, static_cast<float>(material.texture));
    put(out, material.mainTex.offset);
    put(out, material.mainTex.scale);
    put(out, static_cast<float>(material.texture2));
    put(out, material.mainTex2.offset);
    put(out, material.mainTex2.scale);
    put(out, material.emission);
    if (mesh.mesh == render::MeshKind::TerrainPatch) {
        put(out, static_cast<float>(mesh.terrain.resolution));
        put(out, mesh.terrain.heightAmplitude);
        // A float holds whole numbers exactly only up to 2^24, so the seed goes in as two parts:
        // 0x00030005 gives 5, then 3. As one float, two large neighbouring seeds could look equal.
        put(out, static_cast<float>(mesh.terrain.seed & 0xffffu));
        put(out, static_cast<float>(mesh.terrain.seed >> 16));
    }
}

void StillLayer::describe(const render::RenderFrame& frame, glm::ivec2 size, bool skyShown) {
    look_.clear();
    put(look_, glm::vec2(size));
    put(look_, skyShown ? 1.0f : 0.0f);
    const render::CameraView& camera = frame.camera;
    put(look_, camera.position);
    put(look_,
        glm::vec4(camera.rotation.x, camera.rotation.y, camera.rotation.z, camera.rotation.w));
    put(look_, glm::vec3(camera.verticalFovDegrees, camera.nearPlane, camera.farPlane));
    const render::SkyState& sky = frame.sky;
    put(look_, sky.visible ? 1.0f : 0.0f);
    put(look_, sky.clearColor);
    put(look_, sky.sunDirection);
    put(look_, sky.moonDirection);
    put(look_, glm::vec3(sky.moonIllumination, sky.cloudCover, sky.storm));
    put(look_, sky.weatherTint);
    put(look_, sky.flash);
    put(look_, sky.flashDirection);
    const render::Lighting& lighting = frame.lighting;
    put(look_, lighting.ambient);
    put(look_, lighting.groundAmbient);
    put(look_, lighting.fogColor);
    put(look_, lighting.fogDensity);
    put(look_, static_cast<float>(lighting.lights.size()));
    for (const render::LightSource& light : lighting.lights) {
        put(look_, static_cast<float>(light.kind));
        put(look_, light.position);
        put(look_, light.direction);
        put(look_, light.color);
        put(look_, glm::vec2(light.intensity, light.range));
    }
    meshes_.clear();
    starts_.clear();
    for (const render::MeshDraw& mesh : frame.meshes) {
        starts_.push_back(meshes_.size());
        describe(mesh, meshes_);
    }
    // The extra entry closes the last mesh, so starts_[i + 1] - starts_[i] is a length for each i.
    // Two meshes of 41 numbers give 0, 41, 82; a frame without meshes gives just 0.
    starts_.push_back(meshes_.size());
}

bool StillLayer::meshNear(std::size_t mesh, const std::vector<float>& other,
                          const std::vector<std::size_t>& otherStart) const {
    const std::size_t count = starts_[mesh + 1] - starts_[mesh];
    // The sizes are compared first: other may come from a frame with fewer meshes, or be empty,
    // and indexing it would then run past its end.
    return otherStart.size() == starts_.size() &&
           otherStart[mesh + 1] - otherStart[mesh] == count &&
           near(&meshes_[starts_[mesh]], &other[otherStart[mesh]], count);
}

StillLayer::Use StillLayer::plan(const render::RenderFrame& frame,
                                 const std::vector<std::pair<float, std::size_t>>& opaque,
                                 glm::ivec2 size, bool skyShown) {
    describe(frame, size, skyShown);
    const std::size_t count = frame.meshes.size();
    const bool sameMeshes = lastStarts_.size() == starts_.size();
    // Also taken on the first call and after release(): lastStarts_ is then empty while starts_
    // has at least its end entry. That is what sizes moved_ and calm_ before the loops below index
    // them.
    if (!sameMeshes) { // A mesh came or went: every index may mean another mesh
        moved_.assign(count, 0);
        calm_.assign(count, 0);
        drawn_ = false;
    }
    for (std::size_t i = 0; sameMeshes && i < count; ++i) {
        if (!meshNear(i, lastMeshes_, lastStarts_)) {
            moved_[i] = 1;
            calm_[i] = 0;
        } else if (moved_[i] != 0 && ++calm_[i] >= kCalmFrames) {
            moved_[i] = 0; // A bird landed, a fade ended: kept the next time the image is drawn
        }
    }
    const auto same = [](const std::vector<float>& a, const std::vector<float>& b) {
        return a.size() == b.size() && near(a.data(), b.data(), a.size());
    };
    Use use = Use::None;
    // Measured against the look at the last Build, not the last frame, so slow drift adds up:
    // steps of 0.0004 pass twice and fail at the third, 0.0012.
    bool reuse = drawn_ && same(look_, drawnLook_);
    for (std::size_t i = 0; i < count; ++i) {
        // A mesh that creeps (less than the tolerance a frame) is drawn every frame once it has
        // crept that far: the image would be drawn again every few frames for it.
        if (isStill(i) && !meshNear(i, drawnMeshes_, drawnStarts_)) {
            moved_[i] = 1;
            calm_[i] = 0;
        }
        // Only meshes in the image can spoil it, as their old pixels would show through the copy.
        // One that moves outside it is drawn over the copy anyway.
        reuse = reuse && (!isStill(i) || moved_[i] == 0);
    }
    if (reuse) {
        use = Use::Reuse;
    } else if (sameMeshes && same(look_, lastLook_)) {
        // Starts from zero and marks opaque meshes only, so a blended mesh never enters the image.
        // With the sky shown the gradient alone is worth an image.
        still_.assign(count, 0);
        bool any = skyShown;
        for (const auto& [depth, index] : opaque) {
            still_[index] = moved_[index] == 0 ? 1 : 0;
            any = any || still_[index] != 0;
        }
        // Set before the caller has drawn anything: the next call may answer Reuse on the strength
        // of it, so a Build has to be carried out.
        drawn_ = any;
        if (any) {
            use = Use::Build;
            drawnLook_ = look_;
            drawnMeshes_ = meshes_;
            drawnStarts_ = starts_;
        }
    } else {
        drawn_ = false;
    }
    if (!drawn_) {
        still_.clear();
    }
    // Swapping keeps the buffers' memory; describe() clears what lands in look_, meshes_ and
    // starts_. It has to come last, as meshNear() reads this frame's lists.
    std::swap(lastLook_, look_);
    std::swap(lastMeshes_, meshes_);
    std::swap(lastStarts_, starts_);
    return use;
}

void StillLayer::copyTo(GLuint framebuffer) const {
    const glm::ivec2 size = image_.size();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, image_.framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // OpenGL accepts only GL_NEAREST when depth is copied. Afterwards framebuffer stays bound with
    // a matching viewport, ready for the moving things.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y,
                      GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

// The first plan() after this gives None, having no last frame to compare with; the second can
// Build.
void StillLayer::release() {
    if (image_.framebuffer() != 0) { // Called on every frame with the menu shown
        image_.release();
    }
    drawn_ = false;
    look_.clear();
    lastLook_.clear();
    drawnLook_.clear();
    lastMeshes_.clear();
    lastStarts_.clear();
    drawnMeshes_.clear();
    drawnStarts_.clear();
    still_.clear();
    moved_.clear();
    calm_.clear();
}

} // namespace nh::gl
