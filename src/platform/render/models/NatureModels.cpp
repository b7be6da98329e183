/*
 * Builds the meshes of plants, stone, hills and clouds in code, in model space. Each model
 * function fills a ModelBuilder of its own and returns what that builder finishes: rock() and
 * lilyPad() keep their facets through finish(), the others weld theirs with finishSmooth(). Leaves
 * and grass blades share strip(), which addLeaf() feeds for leaf(), frond() and vine(). A
 * placement stays in force until the next place(), so parts given in model coordinates, such as a
 * stem, go in before the first one. Shapes vary only through fixed seeds and integer jitter, so
 * every call gives the same mesh.
 */
#include "platform/render/models/NatureModels.h"

#include "platform/render/models/ModelBuilder.h"

#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

namespace nh::models {
namespace {

constexpr float pi = glm::pi<float>();

// The turn applies first and the move second, so a part spins about its own origin and `at` is not
// swung round with it.
glm::mat4 turnedAboutY(float radians, glm::vec3 at = glm::vec3(0.0f)) {
    return glm::rotate(glm::translate(glm::mat4(1.0f), at), radians, {0, 1, 0});
}

// A blade or leaf as a strip of quads: `spine` points, each with a half width, folded up
// along the middle by `fold` so it catches light on two slopes.
void strip(ModelBuilder& b, std::span<const glm::vec3> spine, std::span<const float> halfWidth,
           glm::vec3 side, float fold) {
    // `halfWidth` needs an entry for each spine point, and `side` should be of unit length, as it
    // scales the width. Fewer than two points give no faces.
    for (std::size_t i = 0; i + 1 < spine.size(); ++i) {
        auto edge = [&](std::size_t k, float s) {
            return spine[k] + side * (s * halfWidth[k]) + glm::vec3(0, fold * halfWidth[k], 0);
        };
        // With the spine along +z and `side` along +x, as for a leaf, this order of corners turns
        // both halves to face up.
        b.quad(edge(i, -1), edge(i + 1, -1), spine[i + 1], spine[i]);
        b.quad(spine[i], spine[i + 1], edge(i + 1, 1), edge(i, 1));
    }
}

// Lays a leaf along +z from the placement's origin, rising at first and then bending down as t
// squared takes over. With length 1 and droop 0.75 it peaks near t = 0.23 and its tip ends at y =
// 0.35 - 0.75 = -0.4.
void addLeaf(ModelBuilder& b, float length, float width, float droop) {
    constexpr int steps = 6;
    std::array<glm::vec3, steps + 1> spine{};
    std::array<float, steps + 1> half{};
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        spine[static_cast<std::size_t>(i)] =
            glm::vec3(0, 0.35f * length * t - droop * length * t * t, length * t);
        // The sine closes the leaf to a point at both ends. The power 0.8 moves the widest place
        // towards the stalk, to t = 0.42 instead of 0.5.
        half[static_cast<std::size_t>(i)] = width * 0.5f * std::sin(pi * std::pow(t, 0.8f));
    }
    strip(b, spine, half, {1, 0, 0}, 0.25f);
}

} // namespace

MeshData NatureModels::pine() {
    ModelBuilder b;
    constexpr int tiers = 4;
    for (int tier = 0; tier < tiers; ++tier) {
        const float k = static_cast<float>(tier) / tiers;
        // Tiers start 0.2 apart but are taller than that, so each skirt covers the tip of the one
        // below: the first ends at 0.55, the second starts at 0.35. The last runs from 0.75 to
        // 1.015.
        const float base = 0.15f + 0.2f * static_cast<float>(tier);
        const float radius = 0.42f * (1.0f - 0.72f * k);
        const float height = 0.4f - 0.045f * static_cast<float>(tier);
        // Skirt tipped down at its rim, an underside rising to the trunk.
        const std::array<glm::vec2, 4> profile{{{radius * 0.35f, base + 0.05f},
                                                {radius, base},
                                                {radius * 0.55f, base + height * 0.45f},
                                                {0.0f, base + height}}};
        // Seven segments put the corners 0.9 radians apart, so a turn of 0.7 keeps those of
        // neighbouring tiers out of line.
        b.place(turnedAboutY(0.7f * static_cast<float>(tier)));
        b.lathe(profile, 7, 0.12f, static_cast<std::uint32_t>(tier + 1));
    }
    return b.finishSmooth();
}

MeshData NatureModels::crown() {
    ModelBuilder b;
    const std::array<glm::vec4, 5> lumps{{{0.0f, 0.55f, 0.0f, 0.38f},
                                          {-0.26f, 0.4f, 0.08f, 0.26f},
                                          {0.27f, 0.42f, -0.05f, 0.27f},
                                          {0.05f, 0.36f, 0.27f, 0.24f},
                                          {-0.05f, 0.75f, -0.12f, 0.24f}}};
    // A new seed for each lump, so that they don't all carry the same bumps.
    std::uint32_t seed = 11;
    for (const glm::vec4& l : lumps) {
        // The small lumps show few faces anyway: an icosahedron each keeps them cheap.
        b.blob(glm::vec3(l), glm::vec3(l.w, l.w * 0.85f, l.w), l.w > 0.26f ? 1 : 0, 0.12f, seed++);
    }
    return b.finishSmooth();
}

MeshData NatureModels::rock() {
    ModelBuilder b;
    // The radii alone would reach down to y = 0.28 - 0.42 = -0.14; the floor at 0 cuts that off
    // into the flat base.
    b.blob({0, 0.28f, 0}, {0.5f, 0.42f, 0.45f}, 1, 0.22f, 5, 0.0f);
    return b.finish();
}

MeshData NatureModels::grass() {
    ModelBuilder b;
    constexpr int blades = 8;
    for (int i = 0; i < blades; ++i) {
        // 2.4 radians is close to the golden angle, which spreads any number of blades round the
        // clump without lining them up.
        const float angle = 2.4f * static_cast<float>(i);
        // The second argument of jitter() picks a separate series for each property, so lean (0.05
        // to 0.45) and height (0.5 to 1) vary independently.
        const float lean = 0.25f + 0.2f * ModelBuilder::jitter(static_cast<std::uint32_t>(i), 3);
        const float tall = 0.75f + 0.25f * ModelBuilder::jitter(static_cast<std::uint32_t>(i), 4);
        const glm::vec3 out(std::cos(angle), 0, std::sin(angle));
        const glm::vec3 root = out * 0.12f * std::abs(ModelBuilder::jitter(i, 5));
        std::array<glm::vec3, 3> spine{};
        // The zero at the end draws the tip to a point.
        const std::array<float, 3> half{0.045f, 0.03f, 0.0f};
        for (std::size_t k = 0; k < spine.size(); ++k) {
            const float t = static_cast<float>(k) / 2.0f;
            spine[k] = root + out * (lean * t * t) + glm::vec3(0, tall * t, 0);
        }
        strip(b, spine, half, glm::normalize(glm::cross(out, glm::vec3(0, 1, 0))), 0.0f);
    }
    return b.finishSmooth();
}

MeshData NatureModels::windGrass() {
    // Each blade is a ribbon whose width lies across its bend, turned mostly towards +z: a blade
    // combed over sideways to the viewer would otherwise be seen edge on, as a hairline.
    // Narrow blades from roots spread apart: broad ones from one point merge at their feet into
    // a palm, and the clump reads as a hand with its fingers bent over.
    ModelBuilder b;
    constexpr int blades = 10;
    constexpr std::size_t joints = 4;
    const std::array<float, joints> half{0.032f, 0.026f, 0.017f, 0.004f};
    for (int i = 0; i < blades; ++i) {
        const auto n = static_cast<std::uint32_t>(i);
        const float tall = 0.5f + 0.25f * ModelBuilder::jitter(n, 21);
        const float sweep = 0.4f + 0.12f * ModelBuilder::jitter(n, 22);
        const glm::vec3 root(0.18f * ModelBuilder::jitter(n, 23), 0.01f,
                             0.16f * ModelBuilder::jitter(n, 24));
        const float spread = 0.12f * ModelBuilder::jitter(n, 25);
        const float turn = 0.6f * ModelBuilder::jitter(n, 26);
        const glm::vec3 facing(std::sin(turn), 0.0f, std::cos(turn));
        auto at = [&](float t) {
            // Rising steeply from the root, then bowing over downwind along the blade.
            return root +
                   glm::vec3(-sweep * t * t, tall * std::sin(t * pi * 0.42f) / 0.97f, spread * t);
        };
        std::array<glm::vec3, joints> left{}, right{};
        for (std::size_t k = 0; k < joints; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(joints - 1);
            // The direction is taken across a short step to both sides of t. At the root and tip
            // this reaches slightly outside 0..1, where the curve is still defined.
            const glm::vec3 along = glm::normalize(at(t + 0.05f) - at(t - 0.05f));
            const glm::vec3 side = glm::normalize(glm::cross(along, facing)) * half[k];
            left[k] = at(t) - side;
            right[k] = at(t) + side;
        }
        for (std::size_t k = 0; k + 1 < joints; ++k) {
            b.quad(left[k], left[k + 1], right[k + 1], right[k]);
        }
    }
    return b.finishSmooth();
}

MeshData NatureModels::leaf() {
    ModelBuilder b;
    addLeaf(b, 1.0f, 0.45f, 0.75f);
    return b.finishSmooth();
}

MeshData NatureModels::frond() {
    ModelBuilder b;
    const std::array<glm::vec3, 2> stem{{{0, 0, 0}, {0, 0.55f, 0}}};
    b.tube(stem, 0.04f, 0.025f, 5);
    constexpr int leaves = 7;
    for (int i = 0; i < leaves; ++i) {
        const float angle = 2.0f * pi * static_cast<float>(i) / leaves + 0.4f;
        const float tilt = -0.35f + 0.25f * ModelBuilder::jitter(static_cast<std::uint32_t>(i), 9);
        // Read from right to left: the leaf is tilted about its own x axis, then turned to its
        // angle, then lifted to the stem's top. A negative tilt raises it, here by 0.1 to 0.6
        // radians. Tilting after the turn would tip the whole ring one way.
        b.place(glm::rotate(turnedAboutY(angle, {0, 0.55f, 0}), tilt, {1, 0, 0}));
        addLeaf(b, 0.6f + 0.12f * ModelBuilder::jitter(static_cast<std::uint32_t>(i), 8), 0.3f,
                0.9f);
    }
    return b.finishSmooth();
}

MeshData NatureModels::vine() {
    ModelBuilder b;
    constexpr int steps = 10;
    std::vector<glm::vec3> path;
    for (int i = 0; i <= steps; ++i) {
        const float x = -0.5f + static_cast<float>(i) / steps;
        // A parabola with its ends at y = 1 and its middle at 0.2; the sine adds a slight sideways
        // wave.
        path.push_back({x, 1.0f - 0.8f * (1.0f - 4.0f * x * x), 0.04f * std::sin(9.0f * x)});
    }
    b.tube(path, 0.012f, 0.012f, 4);
    // Odd joints only, which gives five leaves and leaves both ends bare.
    for (int i = 1; i < steps; i += 2) {
        const glm::vec3 at = path[static_cast<std::size_t>(i)];
        // The scale applies first, so the leaf shrinks about its stalk and still starts on the
        // stem.
        b.place(glm::scale(turnedAboutY(1.9f * static_cast<float>(i), at), glm::vec3(0.12f)));
        addLeaf(b, 1.0f, 0.55f, 1.2f);
    }
    return b.finishSmooth();
}

MeshData NatureModels::lilyPad() {
    ModelBuilder b;
    constexpr int segments = 14;
    const float notch = 0.45f; // Radians left open
    for (int i = 0; i < segments; ++i) {
        // The wedges share out the angle from 0.45 to a full turn, leaving 0 to 0.45 open as the
        // notch.
        const float a0 = notch + (2 * pi - notch) * static_cast<float>(i) / segments;
        const float a1 = notch + (2 * pi - notch) * static_cast<float>(i + 1) / segments;
        const float r0 = 0.5f * (1.0f + 0.04f * ModelBuilder::jitter(i, 2));
        // Jitter goes by the edge's index, so this radius equals the next wedge's r0 and no step
        // shows between them.
        const float r1 = 0.5f * (1.0f + 0.04f * ModelBuilder::jitter(i + 1, 2));
        b.sheet({0, 0.01f, 0}, {r1 * std::cos(a1), 0, -r1 * std::sin(a1)},
                {r0 * std::cos(a0), 0, -r0 * std::sin(a0)});
    }
    return b.finish();
}

MeshData NatureModels::mound() {
    ModelBuilder b;
    std::array<glm::vec2, 7> profile{};
    for (std::size_t i = 0; i < profile.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(profile.size() - 1);
        const float r = 0.5f * (1.0f - t);
        profile[i] = {r, std::exp(-9.0f * r * r)};
    }
    // The bell curve is still at exp(-2.25), about 0.105, at the rim. Setting it to 0 brings the
    // edge down to the ground. The last point has radius 0, which closes the top.
    profile.front().y = 0.0f;
    b.lathe(profile, 16, 0.06f, 21);
    return b.finishSmooth();
}

MeshData NatureModels::ridge() {
    ModelBuilder b;
    // The finest wave in the crest has 17 cycles, so there are nearly three columns to each; far
    // fewer would lose its shape.
    constexpr int columns = 48;
    auto crest = [](float x) {
        const float t = 2 * pi * x;
        // Whole numbers of cycles make both ends equally high, so copies set end to end join up.
        // The amplitudes add up to 0.39, which keeps the crest between 0.21 and 0.99.
        return 0.6f + 0.22f * std::sin(3 * t + 1.0f) + 0.12f * std::sin(7 * t + 2.0f) +
               0.05f * std::sin(17 * t);
    };
    // Each column rises from the foot, over a shoulder, to the crest and falls away behind: one
    // unbroken silhouette, so a range costs one draw and no hill hides another.
    auto row = [&](int i, int level) {
        const float x = -0.5f + static_cast<float>(i) / columns;
        const float h = crest(x);
        constexpr std::array<glm::vec2, 4> shape{
            {{0.0f, 0.5f}, {0.7f, 0.1f}, {1.0f, -0.2f}, {0.6f, -0.5f}}};
        const glm::vec2 at = shape[static_cast<std::size_t>(level)];
        return glm::vec3(x, at.x * h, at.y);
    };
    for (int i = 0; i < columns; ++i) {
        for (int level = 0; level < 3; ++level) {
            b.quad(row(i, level), row(i + 1, level), row(i + 1, level + 1), row(i, level + 1));
        }
    }
    return b.finishSmooth();
}

MeshData NatureModels::cloud() {
    ModelBuilder b;
    const std::array<glm::vec4, 7> puffs{{{-0.32f, 0.08f, 0.02f, 0.17f},
                                          {-0.14f, 0.14f, -0.03f, 0.22f},
                                          {0.08f, 0.18f, 0.02f, 0.26f},
                                          {0.3f, 0.1f, -0.02f, 0.18f},
                                          {0.0f, 0.06f, 0.12f, 0.2f},
                                          {-0.05f, 0.3f, -0.06f, 0.16f},
                                          {0.2f, 0.26f, 0.06f, 0.14f}}};
    std::uint32_t seed = 40;
    for (const glm::vec4& p : puffs) {
        // Puffs wider than 0.19 get 80 faces and the other four 20. The floor at 0 slices the five
        // low puffs to one level base, while the two upper ones lie clear of it.
        b.blob(glm::vec3(p), glm::vec3(p.w, p.w * 0.8f, p.w * 0.9f), p.w > 0.19f ? 1 : 0, 0.06f,
               seed++, 0.0f);
    }
    return b.finishSmooth();
}

} // namespace nh::models
