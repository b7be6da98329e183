#include "platform/render/models/ObjectModels.h"

#include "platform/render/models/ModelBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <span>
#include <vector>

namespace nh::models {
namespace {
constexpr float pi = glm::pi<float>();

// A round wire along a path, its cross-section held square to `across` (a direction never
// along the path): a ring or a spoke keeps one even profile all the way round instead of
// twisting where the path turns through a fixed helper axis. A closed path joins its last point
// to its first.
void wire(ModelBuilder& b, std::span<const glm::vec3> path, std::span<const glm::vec3> across,
          float radius, int sides, bool closed = false) {
    const std::size_t n = path.size();
    std::vector<std::vector<glm::vec3>> rings;
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec3 next = closed ? path[(i + 1) % n] : path[std::min(i + 1, n - 1)];
        const glm::vec3 last = closed ? path[(i + n - 1) % n] : path[i > 0 ? i - 1 : 0];
        const glm::vec3 along = glm::normalize(next - last);
        const glm::vec3 u = glm::normalize(across[i] - glm::dot(across[i], along) * along);
        const glm::vec3 w = glm::cross(u, along);
        std::vector<glm::vec3> ring;
        for (int s = 0; s < sides; ++s) {
            const float angle = 2 * pi * static_cast<float>(s) / static_cast<float>(sides);
            ring.push_back(path[i] + radius * (std::cos(angle) * u + std::sin(angle) * w));
        }
        rings.push_back(std::move(ring));
    }
    const std::size_t spans = closed ? n : n - 1;
    for (std::size_t i = 0; i < spans; ++i) {
        const std::vector<glm::vec3>&from = rings[i], &to = rings[(i + 1) % n];
        for (int s = 0; s < sides; ++s) {
            const auto a = static_cast<std::size_t>(s);
            const auto c = static_cast<std::size_t>((s + 1) % sides);
            b.quad(from[a], to[a], to[c], from[c]);
        }
    }
}

// A closed ring of wire about z at height z0, its profile held to the radial direction.
void hoop(ModelBuilder& b, float radius, float z0, float thickness, int segments, int sides) {
    std::vector<glm::vec3> path, across;
    for (int i = 0; i < segments; ++i) {
        const float a = 2 * pi * static_cast<float>(i) / static_cast<float>(segments);
        path.emplace_back(radius * std::cos(a), radius * std::sin(a), z0);
        across.emplace_back(std::cos(a), std::sin(a), 0.0f);
    }
    wire(b, path, across, thickness, sides, true);
}

// A spoke of wire from the centre out to `angle`, through (radius, z) points.
void spoke(ModelBuilder& b, float angle, std::span<const glm::vec2> points, float thickness,
           int sides) {
    const glm::vec3 radial(std::cos(angle), std::sin(angle), 0.0f);
    const glm::vec3 sideways(-radial.y, radial.x, 0.0f);
    std::vector<glm::vec3> path, across;
    for (const glm::vec2& p : points) {
        path.push_back(radial * p.x + glm::vec3(0, 0, p.y));
        across.push_back(sideways);
    }
    wire(b, path, across, thickness, sides);
}
} // namespace

MeshData ObjectModels::prism() {
    ModelBuilder b;
    const glm::vec3 a(-0.5f, 0, 0.5f), c(0.5f, 0, 0.5f), d(0.5f, 0, -0.5f), e(-0.5f, 0, -0.5f);
    const glm::vec3 ridgeLeft(-0.5f, 1, 0), ridgeRight(0.5f, 1, 0);
    // The slopes' normals have a y of about 0.45, below the builder's limit for flat faces, so uv
    // follows x/y and runs from 0 at the eaves to 1 at the ridge.
    b.quad(a, c, ridgeRight, ridgeLeft);
    b.quad(d, e, ridgeLeft, ridgeRight);
    b.triangle(c, d, ridgeRight);
    b.triangle(e, a, ridgeLeft);
    b.quad(e, d, c, a);
    return b.finish();
}

MeshData ObjectModels::torus() {
    ModelBuilder b;
    constexpr int around = 20;
    // One point more than the steps, because tube() joins only successive points and the path has
    // to come back to its start.
    std::array<glm::vec3, around + 1> path{};
    for (int i = 0; i <= around; ++i) {
        const float a = 2 * pi * static_cast<float>(i) / around;
        path[static_cast<std::size_t>(i)] = {0.4f * std::cos(a), 0.4f * std::sin(a), 0};
    }
    b.tube(path, 0.08f, 0.08f, 6);
    return b.finishSmooth();
}

MeshData ObjectModels::propeller() {
    ModelBuilder b;
    const std::array<glm::vec2, 4> hub{
        {{0.0f, -0.05f}, {0.09f, -0.04f}, {0.08f, 0.04f}, {0.0f, 0.06f}}};
    // A quarter turn about x carries +y to +z, so the hub, lathed about y, ends up with its axis
    // along z.
    b.place(glm::rotate(glm::mat4(1.0f), pi / 2, {1, 0, 0}));
    b.lathe(hub, 8);
    constexpr int blades = 5;
    for (int i = 0; i < blades; ++i) {
        // Replaces the hub's placement instead of adding to it; each blade is turned 72 degrees
        // further about z.
        b.place(glm::rotate(glm::mat4(1.0f), 2 * pi * static_cast<float>(i) / blades, {0, 0, 1}));
        // Root to tip along +x, pitched: the leading edge forward in z.
        const std::array<float, 5> radius{0.07f, 0.18f, 0.32f, 0.44f, 0.49f};
        const std::array<float, 5> chord{0.05f, 0.12f, 0.16f, 0.13f, 0.05f};
        for (std::size_t k = 0; k + 1 < radius.size(); ++k) {
            auto edge = [&](std::size_t j, float s) {
                // chord is applied to both sides, so the blade is twice that wide: 0.32 at radius
                // 0.32. The factor 0.4 pitches it by about 22 degrees.
                return glm::vec3(radius[j], s * chord[j], 0.4f * s * chord[j]);
            };
            b.quad(edge(k, -1), edge(k + 1, -1), edge(k + 1, 1), edge(k, 1));
        }
    }
    return b.finish();
}

MeshData ObjectModels::flame() {
    ModelBuilder b;
    const std::array<glm::vec2, 6> profile{{{0.0f, 0.0f},
                                            {0.22f, 0.08f},
                                            {0.26f, 0.25f},
                                            {0.18f, 0.5f},
                                            {0.08f, 0.78f},
                                            {0.0f, 1.0f}}};
    glm::mat4 lean(1.0f);
    // glm indexes the column first, so this adds 0.18 y to x: the tip moves to x = 0.18 while
    // heights stay as they are. triangle() computes normals after placing, so they follow the
    // shear.
    lean[1][0] = 0.18f; // x grows with height: the tongue bends
    b.place(lean);
    b.lathe(profile, 7, 0.1f, 3);
    return b.finishSmooth();
}

MeshData ObjectModels::tiles() {
    ModelBuilder b;
    constexpr int count = 8;
    constexpr float cell = 1.0f / count;
    // Narrow joints and bevels: at a few metres a wide joint turns the wall into a busy grid.
    constexpr float gap = cell * 0.025f;
    constexpr float bevel = cell * 0.04f;
    constexpr float proud = 0.004f; // a shallow bevel, lit almost as its face
    for (int row = 0; row < count; ++row) {
        for (int column = 0; column < count; ++column) {
            const float x0 = -0.5f + cell * static_cast<float>(column) + gap;
            const float y0 = -0.5f + cell * static_cast<float>(row) + gap;
            const float x1 = x0 + cell - 2 * gap, y1 = y0 + cell - 2 * gap;
            const glm::vec3 o0(x0, y0, 0), o1(x1, y0, 0), o2(x1, y1, 0), o3(x0, y1, 0);
            const glm::vec3 i0(x0 + bevel, y0 + bevel, proud), i1(x1 - bevel, y0 + bevel, proud);
            const glm::vec3 i2(x1 - bevel, y1 - bevel, proud), i3(x0 + bevel, y1 - bevel, proud);
            b.quad(i0, i1, i2, i3);
            b.quad(o0, o1, i1, i0);
            b.quad(o1, o2, i2, i1);
            b.quad(o2, o3, i3, i2);
            b.quad(o3, o0, i0, i3);
        }
    }
    return b.finish();
}

MeshData ObjectModels::porthole() {
    ModelBuilder b;
    // Enough steps, and smooth shading, that the rounded opening shows no facets.
    constexpr int steps = 72;
    constexpr float depth = 0.12f;
    const glm::vec2 opening(0.36f, 0.4f);
    auto rim = [&](int i) {
        // A superellipse: straighter sides and rounder corners than an ellipse.
        const float a = 2 * pi * static_cast<float>(i % steps) / steps;
        const float c = std::cos(a), s = std::sin(a);
        const auto power = [](float v) { return std::copysign(std::pow(std::abs(v), 0.6f), v); };
        return glm::vec2(power(c) * opening.x, power(s) * opening.y);
    };
    auto edge = [&](int i) {
        // Where the ray from the centre through the opening's point leaves the square.
        const glm::vec2 p = rim(i);
        return p * (0.5f / std::max(std::abs(p.x), std::abs(p.y)));
    };
    for (int i = 0; i < steps; ++i) {
        const glm::vec2 r0 = rim(i), r1 = rim(i + 1), e0 = edge(i), e1 = edge(i + 1);
        b.quad({r0, 0}, {e0, 0}, {e1, 0}, {r1, 0});
        b.quad({r0, -depth}, {r0, 0}, {r1, 0}, {r1, -depth});
    }
    return b.finishSmooth();
}

MeshData ObjectModels::jetWing() {
    ModelBuilder b;
    // Stations from root to tip: leading edge x, chord, the top's height over the flat
    // underside, and the dihedral lift of the whole section.
    struct Station {
        float z, lead, chord, thickness, lift;
    };
    // The leading edge moves back from 0 to 0.53 while the chord shrinks from 0.36 to 0.08, which
    // gives both sweep and taper. Stations must run outwards along -z, or the skin quads below
    // change their winding.
    constexpr std::array<Station, 5> stations{{{0.0f, 0.0f, 0.36f, 0.03f, 0.0f},
                                               {-0.25f, 0.13f, 0.27f, 0.022f, 0.015f},
                                               {-0.5f, 0.27f, 0.19f, 0.016f, 0.03f},
                                               {-0.75f, 0.41f, 0.13f, 0.011f, 0.045f},
                                               {-0.97f, 0.53f, 0.08f, 0.007f, 0.058f}}};
    // Leading edge, crest a third back, trailing edge; the underside runs straight back.
    auto top = [](const Station& s, int k) {
        // Shares of chord and thickness: at the root the crest lies at x = 0.108, 0.03 high. The
        // last point has no height and so coincides with the underside's trailing edge, which
        // needs no rear face.
        constexpr std::array<glm::vec2, 3> profile{{{0.0f, 0.4f}, {0.3f, 1.0f}, {1.0f, 0.0f}}};
        const glm::vec2 p = profile[static_cast<std::size_t>(k)];
        return glm::vec3(s.lead + p.x * s.chord, s.lift + p.y * s.thickness, s.z);
    };
    auto under = [](const Station& s, int k) {
        return glm::vec3(s.lead + (k == 0 ? 0.0f : s.chord), s.lift, s.z);
    };
    // Joins each pair of stations with rear top, front top, underside and nose swapped only in
    // build order; nothing is built across the root at z = 0.
    for (std::size_t i = 0; i + 1 < stations.size(); ++i) {
        const Station &a = stations[i], &c = stations[i + 1];
        b.quad(top(a, 1), top(c, 1), top(c, 0), top(a, 0));
        b.quad(top(a, 2), top(c, 2), top(c, 1), top(a, 1));
        b.quad(under(a, 0), under(c, 0), under(c, 1), under(a, 1));
        b.quad(top(a, 0), top(c, 0), under(c, 0), under(a, 0));
    }
    // The tip closed, and the winglet rising from it, swept and leaning out.
    const Station& tip = stations.back();
    b.triangle(top(tip, 2), top(tip, 1), top(tip, 0));
    b.quad(under(tip, 1), top(tip, 2), top(tip, 0), under(tip, 0));
    const glm::vec3 rootFront = top(tip, 0) + glm::vec3(0.02f, 0, 0);
    const glm::vec3 rootBack = top(tip, 2);
    // The winglet is a single sheet, 0.06 long at its foot and 0.01 at its top, which leans out to
    // z = -1.
    const glm::vec3 upFront(tip.lead + 0.1f, tip.lift + 0.11f, tip.z - 0.03f);
    const glm::vec3 upBack(tip.lead + tip.chord + 0.03f, tip.lift + 0.12f, tip.z - 0.03f);
    b.quad(rootFront, rootBack, upBack, upFront);
    return b.finish();
}

MeshData ObjectModels::heart() {
    constexpr int steps = 36;
    // The classic heart curve, centred and scaled to about a unit across.
    auto outline = [](int i) {
        const float t = 2 * pi * static_cast<float>(i) / steps;
        const float s = std::sin(t);
        const float x = 16 * s * s * s;
        const float y =
            13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        return glm::vec2(x, y + 2.55f) / 34.0f;
    };
    // Rings out from the centre: the solid heart, then the halo easing out to its rim in small
    // steps (a smoothstep), so that no band shows where one straight ramp meets the next.
    constexpr std::array<glm::vec2, 7> rings{{{0.62f, 1.0f},
                                              {0.68f, 0.94f},
                                              {0.75f, 0.78f},
                                              {0.82f, 0.55f},
                                              {0.88f, 0.32f},
                                              {0.94f, 0.12f},
                                              {1.0f, 0.0f}}};
    MeshData mesh;
    const glm::vec3 facing(0, 0, 1);
    mesh.vertices.push_back({{0, 0, 0}, facing, {0.5f, 1.0f}});
    for (const glm::vec2& ring : rings) {
        for (int i = 0; i < steps; ++i) {
            const glm::vec2 p = outline(i) * ring.x;
            mesh.vertices.push_back({{p, 0}, facing, {p.x + 0.5f, ring.y}});
        }
    }
    auto index = [](int ring, int i) {
        return static_cast<std::uint32_t>(1 + ring * steps + (i % steps));
    };
    for (int i = 0; i < steps; ++i) {
        // The outline runs clockwise seen from +z: each triangle is wound back against it.
        mesh.indices.insert(mesh.indices.end(), {0u, index(0, i + 1), index(0, i)});
        for (int ring = 0; ring + 1 < static_cast<int>(rings.size()); ++ring) {
            mesh.indices.insert(mesh.indices.end(),
                                {index(ring, i), index(ring, i + 1), index(ring + 1, i + 1),
                                 index(ring, i), index(ring + 1, i + 1), index(ring + 1, i)});
        }
    }
    return mesh;
}

MeshData ObjectModels::fanGuard() {
    ModelBuilder b;
    // The rim, a ring of wire half-way in, and spokes from a round badge bowing out to the
    // rim: a shallow dome of wire that the blades show through.
    hoop(b, 0.475f, 0.0f, 0.022f, 32, 5);
    hoop(b, 0.29f, 0.045f, 0.01f, 24, 3);
    constexpr int spokes = 16;
    const std::array<glm::vec2, 4> bow{
        {{0.07f, 0.075f}, {0.2f, 0.065f}, {0.36f, 0.035f}, {0.47f, 0.0f}}};
    for (int i = 0; i < spokes; ++i) {
        spoke(b, 2 * pi * (static_cast<float>(i) + 0.5f) / spokes, bow, 0.008f, 3);
    }
    const std::array<glm::vec2, 3> badge{{{0.085f, 0.06f}, {0.08f, 0.08f}, {0.0f, 0.085f}}};
    b.place(glm::rotate(glm::mat4(1.0f), pi / 2, {1, 0, 0}));
    b.lathe(badge, 12);
    return b.finishSmooth();
}

MeshData ObjectModels::fanBlades() {
    ModelBuilder b;
    const std::array<glm::vec2, 4> hub{
        {{0.0f, -0.04f}, {0.08f, -0.03f}, {0.075f, 0.03f}, {0.0f, 0.05f}}};
    b.place(glm::rotate(glm::mat4(1.0f), pi / 2, {1, 0, 0}));
    b.lathe(hub, 10);
    constexpr int blades = 3;
    // Broad paddles, widest two thirds out and rounded at the tip, cupped a little across.
    const std::array<float, 6> radius{0.06f, 0.13f, 0.23f, 0.32f, 0.39f, 0.43f};
    const std::array<float, 6> half{0.04f, 0.1f, 0.15f, 0.16f, 0.13f, 0.05f};
    for (int i = 0; i < blades; ++i) {
        b.place(glm::rotate(glm::mat4(1.0f), 2 * pi * static_cast<float>(i) / blades, {0, 0, 1}));
        auto at = [&](std::size_t j, float s) {
            const float cup = 0.025f * (1.0f - s * s) * radius[j] / 0.43f;
            return glm::vec3(radius[j], s * half[j], 0.35f * s * half[j] + cup);
        };
        for (std::size_t k = 0; k + 1 < radius.size(); ++k) {
            b.quad(at(k, -1), at(k + 1, -1), at(k + 1, 0), at(k, 0));
            b.quad(at(k, 0), at(k + 1, 0), at(k + 1, 1), at(k, 1));
        }
    }
    return b.finish();
}

MeshData ObjectModels::steeringWheel() {
    ModelBuilder b;
    // A thick rim, three broad spokes (left, right and down) and a padded boss.
    hoop(b, 0.42f, 0.0f, 0.055f, 28, 6);
    for (const float angle : {0.0f, pi, 1.5f * pi}) {
        const glm::vec3 radial(std::cos(angle), std::sin(angle), 0.0f);
        const glm::vec3 sideways(-radial.y, radial.x, 0.0f);
        const float width = angle == 1.5f * pi ? 0.05f : 0.075f;
        const glm::vec3 a = radial * 0.13f + glm::vec3(0, 0, 0.05f);
        const glm::vec3 c = radial * 0.4f;
        // A flat bar: its front and back faces and its two edges.
        b.quad(a - sideways * width, c - sideways * width, c + sideways * width,
               a + sideways * width);
        const glm::vec3 back(0, 0, -0.025f);
        b.quad(a + sideways * width + back, c + sideways * width + back,
               c - sideways * width + back, a - sideways * width + back);
        b.quad(a + sideways * width, c + sideways * width, c + sideways * width + back,
               a + sideways * width + back);
        b.quad(a - sideways * width + back, c - sideways * width + back, c - sideways * width,
               a - sideways * width);
    }
    const std::array<glm::vec2, 4> boss{
        {{0.0f, -0.04f}, {0.15f, -0.02f}, {0.14f, 0.06f}, {0.0f, 0.09f}}};
    b.place(glm::rotate(glm::mat4(1.0f), pi / 2, {1, 0, 0}));
    b.lathe(boss, 12);
    return b.finishSmooth();
}

} // namespace nh::models
