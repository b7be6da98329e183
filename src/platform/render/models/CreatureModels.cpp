#include "platform/render/models/CreatureModels.h"

#include "platform/render/models/ModelBuilder.h"

#include <algorithm>
#include <array>
#include <glm/gtc/matrix_transform.hpp>

namespace nh::models {

MeshData CreatureModels::bird() {
    ModelBuilder b;
    // A plump round body, tipped up at the breast, and a round head well forward and up.
    b.blob({0, 0, 0}, {0.19f, 0.2f, 0.26f}, 1, 0.03f, 1);
    b.blob({0, 0.2f, 0.2f}, {0.13f, 0.13f, 0.13f}, 1, 0.02f, 2);
    // Folded wings: long flat lumps along the flanks, reaching back over the tail's root.
    for (float side : {-1.0f, 1.0f}) {
        b.blob({0.14f * side, 0.04f, -0.08f}, {0.07f, 0.13f, 0.25f}, 0, 0.0f, 3);
    }
    // A short conical beak.
    const std::array<glm::vec2, 2> beak{{{0.04f, 0.0f}, {0.0f, 0.12f}}};
    b.place(glm::rotate(glm::translate(glm::mat4(1.0f), {0, 0.19f, 0.31f}), glm::radians(80.0f),
                        {1, 0, 0}));
    b.lathe(beak, 5);
    b.place(glm::mat4(1.0f));
    // The tail: a narrow fan cocked up behind, a thin wedge so it shows from any side.
    const glm::vec3 root(0, 0.02f, -0.22f);
    const glm::vec3 left(-0.08f, 0.2f, -0.52f), right(0.08f, 0.2f, -0.52f);
    const glm::vec3 lift(0, 0.025f, 0);
    b.triangle(root + lift, right + lift, left + lift);
    b.triangle(root, left, right);
    b.quad(left, left + lift, right + lift, right);
    // Thin legs down to a perch below the body.
    for (float side : {-1.0f, 1.0f}) {
        const std::array<glm::vec3, 2> leg{
            {{0.06f * side, -0.15f, 0.02f}, {0.06f * side, -0.3f, 0.05f}}};
        b.tube(leg, 0.018f, 0.014f, 4);
    }
    return b.finishSmooth();
}

MeshData CreatureModels::wing() {
    ModelBuilder b;
    const glm::vec3 front(0, 0, 0.16f), back(0, 0, -0.16f);
    const glm::vec3 elbow(0.42f, 0.05f, 0.06f), elbowBack(0.42f, 0.04f, -0.24f);
    const glm::vec3 tip(0.8f, 0.02f, -0.3f);
    b.sheet(back, elbowBack, elbow);
    b.sheet(back, elbow, front);
    b.sheet(elbowBack, tip, elbow);
    return b.finish();
}

namespace {

// The whale's body, tail stock to snout (x, centre y, half width, half height): a tall, narrow
// tail stock, the girth well forward and a broad rounded head with the jaw slung low.
constexpr std::array<glm::vec4, 12> whaleSections{{{-0.5f, 0.0f, 0.0f, 0.0f},
                                                   {-0.47f, 0.0f, 0.012f, 0.024f},
                                                   {-0.39f, 0.0f, 0.024f, 0.045f},
                                                   {-0.26f, 0.0f, 0.05f, 0.075f},
                                                   {-0.11f, -0.005f, 0.085f, 0.105f},
                                                   {0.04f, -0.01f, 0.11f, 0.125f},
                                                   {0.19f, -0.015f, 0.118f, 0.128f},
                                                   {0.31f, -0.02f, 0.108f, 0.115f},
                                                   {0.4f, -0.025f, 0.09f, 0.09f},
                                                   {0.455f, -0.03f, 0.065f, 0.062f},
                                                   {0.488f, -0.034f, 0.035f, 0.032f},
                                                   {0.5f, -0.036f, 0.0f, 0.0f}}};

} // namespace

MeshData CreatureModels::whale() {
    ModelBuilder b;
    b.loft(whaleSections, 12);
    // Broad flukes, swept back with a notch between them and raised in mid-stroke: level ones
    // would be edge-on, and so invisible, in the side view the whale is mostly seen in.
    for (float side : {-1.0f, 1.0f}) {
        auto at = [side](float x, float z) {
            return glm::vec3(x, 0.45f * (-0.44f - x) + 1.2f * z * z, z * side);
        };
        const glm::vec3 root = at(-0.44f, 0.0f), lead = at(-0.5f, 0.11f), tip = at(-0.58f, 0.22f);
        const glm::vec3 back = at(-0.6f, 0.14f), inner = at(-0.58f, 0.06f),
                        notch = at(-0.55f, 0.0f);
        b.sheet(root, lead, inner);
        b.sheet(lead, tip, back);
        b.sheet(lead, back, inner);
        b.sheet(root, inner, notch);
    }
    // A small, hooked dorsal fin on a low hump.
    b.triangle({-0.28f, 0.07f, 0}, {-0.17f, 0.085f, 0}, {-0.25f, 0.12f, 0});
    // Long flippers, dark as the back, growing out of the lower flank and swept back and down.
    // Each is a flat rounded blade that tapers to a point and bows back towards its tip: a
    // pale straight sheet there read as a board pushed through the body.
    for (float side : {-1.0f, 1.0f}) {
        const glm::vec3 root(0.21f, -0.075f, 0.085f * side), tip(-0.02f, -0.2f, 0.2f * side);
        const glm::vec3 span = glm::normalize(tip - root);
        const glm::vec3 forward(1, 0, 0);
        const glm::vec3 chord = glm::normalize(forward - glm::dot(forward, span) * span);
        const glm::vec3 across = glm::cross(span, chord);
        b.place(glm::mat4(glm::vec4(span, 0), glm::vec4(chord, 0), glm::vec4(across, 0),
                          glm::vec4(root, 1)));
        const float length = glm::length(tip - root);
        // Along the span: centre in the chord (bowing back), half thickness, half chord.
        const std::array<glm::vec4, 6> blade{{{0.0f, 0.0f, 0.01f, 0.03f},
                                              {0.12f * length, 0.0f, 0.013f, 0.045f},
                                              {0.4f * length, -0.004f, 0.012f, 0.044f},
                                              {0.65f * length, -0.012f, 0.01f, 0.035f},
                                              {0.88f * length, -0.025f, 0.006f, 0.021f},
                                              {length, -0.034f, 0.0f, 0.0f}}};
        b.loft(blade, 8);
    }
    b.place(glm::mat4(1.0f));
    return b.finishSmooth();
}

MeshData CreatureModels::whaleBelly() {
    ModelBuilder b;
    // The pleated throat, a shade outside the body from the chin back to the navel. Towards
    // the navel it sinks below the body's axis, so that its pale edge sweeps up and forward
    // along the flank instead of standing across it in a straight line.
    std::array<glm::vec4, 7> throat{};
    std::copy(whaleSections.begin() + 4, whaleSections.begin() + 11, throat.begin());
    for (std::size_t i = 0; i < throat.size(); ++i) {
        glm::vec4& s = throat[i];
        // Down by up to 0.6 of its half height at the navel, none from the fourth section on.
        const float sink = std::max(0.0f, 1.0f - static_cast<float>(i) / 3.0f);
        s.y -= 0.6f * sink * s.w;
        s.z *= 1.03f - 0.05f * sink;
        s.w *= 1.03f;
    }
    b.loft(throat, 14, glm::radians(110.0f), glm::radians(250.0f), 0.025f);
    return b.finishSmooth();
}

namespace {

// The fish's body, tail stock to snout: deep and flat-sided, so a school seen side-on shows
// fish and not a line of dashes.
constexpr std::array<glm::vec4, 8> fishSections{{{-0.34f, 0.0f, 0.0f, 0.0f},
                                                 {-0.3f, 0.0f, 0.012f, 0.028f},
                                                 {-0.17f, 0.0f, 0.035f, 0.085f},
                                                 {0.0f, 0.005f, 0.06f, 0.15f},
                                                 {0.18f, 0.0f, 0.06f, 0.14f},
                                                 {0.34f, -0.005f, 0.045f, 0.1f},
                                                 {0.45f, -0.01f, 0.025f, 0.055f},
                                                 {0.5f, -0.012f, 0.0f, 0.0f}}};

} // namespace

MeshData CreatureModels::fish() {
    ModelBuilder b;
    b.loft(fishSections, 8);
    // Fins are thin wedges, a face on each side: a lone triangle would vanish from behind.
    auto fin = [&b](glm::vec3 p, glm::vec3 q, glm::vec3 r) {
        const glm::vec3 side(0, 0, 0.006f);
        b.triangle(p + side, q + side, r + side);
        b.triangle(p - side, r - side, q - side);
    };
    // A forked tail, its two lobes swept back from the stock, and a dorsal fin.
    fin({-0.3f, 0.01f, 0}, {-0.5f, 0.19f, 0}, {-0.42f, 0.015f, 0});
    fin({-0.3f, -0.01f, 0}, {-0.42f, -0.015f, 0}, {-0.5f, -0.19f, 0});
    fin({-0.08f, 0.13f, 0}, {0.12f, 0.14f, 0}, {-0.06f, 0.2f, 0});
    return b.finishSmooth();
}

MeshData CreatureModels::frog() {
    ModelBuilder b;
    b.blob({0, 0.22f, -0.05f}, {0.34f, 0.22f, 0.4f}, 1, 0.05f, 1, 0.0f);
    b.blob({0, 0.28f, 0.26f}, {0.28f, 0.16f, 0.2f}, 1, 0.04f, 2);
    for (float side : {-1.0f, 1.0f}) {
        b.blob({0.15f * side, 0.42f, 0.3f}, {0.085f, 0.08f, 0.085f}, 0, 0.0f, 3);
        b.blob({0.33f * side, 0.11f, -0.14f}, {0.13f, 0.11f, 0.3f}, 1, 0.05f, 4, 0.0f);
        b.blob({0.21f * side, 0.06f, 0.36f}, {0.07f, 0.06f, 0.12f}, 0, 0.0f, 5, 0.0f);
    }
    return b.finishSmooth();
}

} // namespace nh::models
