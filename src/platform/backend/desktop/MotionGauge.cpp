/*
 * Measures how much one frame differs from the one before it. describe() boils a frame down to a
 * list of numbers, scaled so that a step of 1 is roughly a pixel or a colour level, and a hash of
 * everything that has no measurable distance, such as counts, textures and texts. read() keeps the
 * last description, makes a new one and compares them: equal hashes allow a speed, different ones
 * only say that something changed. Probes are matched by position, so describe() must add them in
 * the same order each time.
 */
#include "platform/backend/desktop/MotionGauge.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>
#include <type_traits>
#include <variant>

namespace nh {
namespace {

constexpr float levels = 255; // A colour channel's 0..1 as the 8-bit levels a viewer tells apart

// Folds a value into a hash of the frame's make-up.
void mix(std::size_t& hash, std::size_t value) {
    hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
}

} // namespace

void MotionGauge::describe(const render::RenderFrame& f, glm::vec2 viewport) {
    probes_.clear();
    std::size_t shape = 0;
    const auto colour = [this](glm::vec4 c) {
        for (int i = 0; i < 4; ++i) {
            probes_.push_back(c[i] * levels);
        }
    };
    // A point off screen counts as held at the screen's edge: what moves out of sight, or
    // past the camera, needs no frames of its own.
    const auto onScreen = [&](glm::vec3 world) {
        // A depth of zero or less has no usable place on screen, so such a point is pinned to the
        // corner (0, 0) and shows no motion while it stays behind the camera.
        const glm::vec3 p = render::worldToPixel(f.camera, viewport, world);
        const glm::vec2 seen =
            p.z > 0 ? glm::clamp(glm::vec2(p), glm::vec2(0), viewport) : glm::vec2(0);
        probes_.push_back(seen.x);
        probes_.push_back(seen.y);
        return seen;
    };
    // The distance in pixels at which the viewport fills the field of view: a height of 1080 at 60
    // degrees gives about 935. Multiplied by it, a small turn of the sun or moon direction becomes
    // about the pixels it moves.
    const float focal =
        viewport.y / (2 * std::tan(glm::radians(f.camera.verticalFovDegrees) * 0.5f));

    mix(shape, f.meshes.size());
    for (const auto& m : f.meshes) {
        mix(shape,
            static_cast<std::size_t>(m.mesh) * 64 + static_cast<std::size_t>(m.material.shader));
        const glm::vec2 centre = onScreen(glm::vec3(m.world * glm::vec4(0, 0, 0, 1)));
        const glm::vec2 corner = onScreen(glm::vec3(m.world * glm::vec4(0.5f, 0.5f, 0.5f, 1)));
        colour(m.material.color);
        colour(m.material.color1);
        colour(m.material.color2);
        probes_.push_back(m.material.emission * levels);
        // Scrolling textures move by their offset across the mesh's size on screen.
        const float extent = 2 * glm::length(corner - centre);
        for (const auto* t : {&m.material.mainTex, &m.material.mainTex2}) {
            probes_.push_back(t->offset.x * extent);
            probes_.push_back(t->offset.y * extent);
        }
    }
    mix(shape, f.sprites.size());
    for (const auto& s : f.sprites) {
        mix(shape, static_cast<std::size_t>(s.texture));
        onScreen(s.position);
        colour(s.color);
    }
    mix(shape, f.lighting.lights.size());
    for (const auto& l : f.lighting.lights) {
        colour(l.color * l.intensity);
        // The kind is not hashed, but a light that turns into or out of a point light alters the
        // number of probes, which read() compares too.
        if (l.kind == render::LightKind::Point) {
            onScreen(l.position);
        }
    }
    colour(f.lighting.ambient);
    colour(f.lighting.fogColor);
    probes_.push_back(f.lighting.fogDensity * 1e4f);
    mix(shape, f.sky.visible ? 1 : 0);
    for (const glm::vec3 d : {f.sky.sunDirection, f.sky.moonDirection}) {
        for (int i = 0; i < 3; ++i) {
            probes_.push_back(d[i] * focal);
        }
    }
    for (float v : {f.sky.cloudCover, f.sky.storm, f.sky.flash, f.sky.moonIllumination}) {
        probes_.push_back(v * levels);
    }
    colour(f.sky.weatherTint);
    colour(f.screenTint);
    mix(shape, f.blackAndWhite ? 1 : 0);
    // Only the count is taken; the particles' motion enters through the speed given to read().
    mix(shape, f.particles.size());

    mix(shape, f.ui.size());
    for (const auto& item : f.ui) {
        mix(shape, item.index());
        std::visit(
            [&](const auto& ui) {
                using T = std::decay_t<decltype(ui)>;
                for (float v : {ui.rect.x, ui.rect.y, ui.rect.width, ui.rect.height}) {
                    probes_.push_back(v);
                }
                if constexpr (std::is_same_v<T, render::UiText>) {
                    mix(shape, std::hash<std::string_view>{}(ui.text));
                    colour(ui.color);
                } else if constexpr (std::is_same_v<T, render::UiButton>) {
                    mix(shape, std::hash<std::string_view>{}(ui.label));
                    mix(shape, ui.focused ? 1 : 0);
                    colour(ui.color);
                    colour(ui.labelColor);
                } else if constexpr (std::is_same_v<T, render::UiSlider>) {
                    mix(shape, std::hash<std::string_view>{}(ui.label));
                    // The floor keeps a slider with equal limits from dividing by zero. The probe
                    // is the fill's length in pixels: 3 on a range of 0 to 10, 200 pixels wide,
                    // gives 60.
                    const float span = std::max(ui.maxValue - ui.minValue, 1e-6f);
                    probes_.push_back((ui.value - ui.minValue) / span *
                                      std::max(ui.rect.width, ui.rect.height));
                    colour(ui.trackColor);
                    colour(ui.fillColor);
                } else {
                    colour(ui.color);
                }
            },
            item);
    }
    shape_ = shape;
}

MotionReading MotionGauge::read(const render::RenderFrame& frame, float particleSpeed,
                                glm::vec2 viewport, double seconds) {
    // The swap must come before describe(), which clears and refills probes_; it also lets both
    // lists reuse their memory.
    std::swap(probes_, previous_);
    previousShape_ = shape_;
    describe(frame, viewport);
    MotionReading reading;
    // Particles are always in motion; the stars twinkle on the night sky.
    float speed = frame.particles.empty() ? 0 : particleSpeed;
    if (frame.sky.visible && frame.sky.sunDirection.y < 0 && frame.sky.cloudCover < 1) {
        speed = std::max(speed, twinkleSpeed);
    }
    // The size check keeps the loop below within both lists. The first frame has nothing to
    // compare with and is not reported as a change.
    if (first_ || shape_ != previousShape_ || probes_.size() != previous_.size()) {
        reading.changed = !first_;
        first_ = false;
    } else {
        float largest = 0;
        for (std::size_t i = 0; i < probes_.size(); ++i) {
            largest = std::max(largest, std::abs(probes_[i] - previous_[i]));
        }
        // The fastest probe sets the speed: 4 pixels in 0.5 seconds is 8 a second. The floor of a
        // millisecond avoids a division by zero.
        speed = std::max(speed, largest / static_cast<float>(std::max(seconds, 1e-3)));
    }
    reading.speed = speed;
    return reading;
}

} // namespace nh
