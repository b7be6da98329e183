/*
 * Builds each model in one table and checks the mesh it yields, without drawing anything. The
 * table feeds both tests: the first runs once per row and checks triangle count, normals and
 * extent, while the second walks the rows itself and takes the signed volume of those named as
 * solids. A new model needs a row to be checked at all, and its name in the solids set too if its
 * winding is to be checked.
 */
#include "platform/render/models/CreatureModels.h"
#include "platform/render/models/NatureModels.h"
#include "platform/render/models/ObjectModels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace nh::models {
namespace {

struct ModelCase {
    std::string name;
    MeshData (*build)();
    glm::vec3 low, high; // The extent the model's header promises, with a little slack
    bool facesUp;        // Thin sheets that must be lit from above
};

const ModelCase cases[] = {
    {"pine", NatureModels::pine, {-0.5f, 0.0f, -0.5f}, {0.5f, 1.02f, 0.5f}, false},
    {"crown", NatureModels::crown, {-0.6f, 0.0f, -0.6f}, {0.6f, 1.0f, 0.6f}, false},
    {"rock", NatureModels::rock, {-0.65f, 0.0f, -0.6f}, {0.65f, 0.75f, 0.6f}, false},
    {"grass", NatureModels::grass, {-0.6f, 0.0f, -0.6f}, {0.6f, 1.05f, 0.6f}, false},
    {"windgrass", NatureModels::windGrass, {-0.75f, 0.0f, -0.35f}, {0.2f, 0.85f, 0.35f}, false},
    {"leaf", NatureModels::leaf, {-0.3f, -0.5f, 0.0f}, {0.3f, 0.5f, 1.0f}, false},
    {"frond", NatureModels::frond, {-0.76f, 0.0f, -0.76f}, {0.76f, 1.0f, 0.76f}, false},
    {"vine", NatureModels::vine, {-0.65f, 0.0f, -0.2f}, {0.65f, 1.1f, 0.2f}, false},
    {"lilypad", NatureModels::lilyPad, {-0.55f, 0.0f, -0.55f}, {0.55f, 0.02f, 0.55f}, true},
    {"mound", NatureModels::mound, {-0.55f, 0.0f, -0.55f}, {0.55f, 1.0f, 0.55f}, false},
    {"ridge", NatureModels::ridge, {-0.5f, 0.0f, -0.5f}, {0.5f, 1.0f, 0.5f}, false},
    {"cloud", NatureModels::cloud, {-0.55f, 0.0f, -0.32f}, {0.55f, 0.5f, 0.32f}, false},
    {"bird", CreatureModels::bird, {-0.25f, -0.32f, -0.55f}, {0.25f, 0.35f, 0.45f}, false},
    {"wing", CreatureModels::wing, {0.0f, 0.0f, -0.35f}, {0.85f, 0.1f, 0.2f}, true},
    {"whale", CreatureModels::whale, {-0.61f, -0.25f, -0.26f}, {0.51f, 0.14f, 0.26f}, false},
    {"whalebelly", CreatureModels::whaleBelly, {-0.15f, -0.2f, -0.15f}, {0.5f, 0.0f, 0.15f}, false},
    {"frog", CreatureModels::frog, {-0.5f, 0.0f, -0.5f}, {0.5f, 0.55f, 0.5f}, false},
    {"prism", ObjectModels::prism, {-0.5f, 0.0f, -0.5f}, {0.5f, 1.0f, 0.5f}, false},
    {"torus", ObjectModels::torus, {-0.5f, -0.5f, -0.1f}, {0.5f, 0.5f, 0.1f}, false},
    {"propeller", ObjectModels::propeller, {-0.5f, -0.5f, -0.1f}, {0.5f, 0.5f, 0.1f}, false},
    {"flame", ObjectModels::flame, {-0.35f, 0.0f, -0.35f}, {0.5f, 1.0f, 0.35f}, false},
    {"tiles", ObjectModels::tiles, {-0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.02f}, false},
    {"porthole", ObjectModels::porthole, {-0.5f, -0.5f, -0.13f}, {0.5f, 0.5f, 0.0f}, false},
    {"jetwing", ObjectModels::jetWing, {0.0f, 0.0f, -1.02f}, {0.66f, 0.2f, 0.0f}, false},
    {"heart", ObjectModels::heart, {-0.5f, -0.45f, 0.0f}, {0.5f, 0.45f, 0.0f}, false},
    {"fish", CreatureModels::fish, {-0.51f, -0.21f, -0.08f}, {0.51f, 0.21f, 0.08f}, false},
    {"fanguard", ObjectModels::fanGuard, {-0.5f, -0.5f, -0.03f}, {0.5f, 0.5f, 0.09f}, false},
    {"fanblades", ObjectModels::fanBlades, {-0.44f, -0.44f, -0.07f}, {0.44f, 0.44f, 0.09f}, false},
    {"steeringwheel",
     ObjectModels::steeringWheel,
     {-0.48f, -0.48f, -0.06f},
     {0.48f, 0.48f, 0.1f},
     false},
};

// Takes one row of the table as its parameter, so a failing model fails under its own name and the
// others still run.
class ModelsTest : public testing::TestWithParam<ModelCase> {};

// Every face has a normal (no degenerate slivers), sheets face the sky, and the model stays inside
// its promised extent and is cheap: a few hundred triangles, as a scene draws dozens of models a
// frame in software.
TEST_P(ModelsTest, FacesAreSoundAndInsideTheirExtent) {
    const ModelCase& c = GetParam();
    const MeshData mesh = c.build();
    ASSERT_FALSE(mesh.indices.empty());
    // Three indices make a triangle. The check is fatal because the loop below reads i + 2, which
    // would run past the end if the count were not a multiple of three.
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    EXPECT_LE(mesh.indices.size() / 3, 1000u);
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        ASSERT_LT(mesh.indices[i + 2], mesh.vertices.size());
        const MeshVertex& a = mesh.vertices[mesh.indices[i]];
        // A normal of length zero or NaN fails here, as both miss the range around 1.
        ASSERT_NEAR(glm::length(a.normal), 1.0f, 1e-4f) << c.name << " face " << i / 3;
        if (c.facesUp) {
            // Zero is allowed, so a sheet may have upright faces, but none may tilt downwards.
            EXPECT_GE(a.normal.y, 0.0f) << c.name << " face " << i / 3;
        }
    }
    for (const MeshVertex& v : mesh.vertices) {
        for (int axis = 0; axis < 3; ++axis) {
            ASSERT_TRUE(std::isfinite(v.position[axis]));
            // The slack of 0.0001 absorbs rounding and matters most where a bound has no room of
            // its own: the heart's z runs from 0 to 0, so its vertices must lie within 0.0001 of
            // that plane. A model smaller than its extent passes.
            EXPECT_GE(v.position[axis], c.low[axis] - 1e-4f) << c.name << " axis " << axis;
            EXPECT_LE(v.position[axis], c.high[axis] + 1e-4f) << c.name << " axis " << axis;
        }
    }
}

// Solid parts are wound counter-clockwise from outside, so the smoothed normals point out and
// the lit side faces the light: a body wound inside out encloses a negative volume.
TEST(ModelsTest, SolidsAreWoundOutwards) {
    // These names must match the table's exactly. One that matches no row is passed over without a
    // failure.
    const std::set<std::string> solids{"pine",  "crown", "rock",  "mound", "cloud",  "bird",
                                       "whale", "frog",  "torus", "flame", "jetwing"};
    for (const ModelCase& c : cases) {
        if (!solids.contains(c.name)) {
            continue;
        }
        const MeshData mesh = c.build();
        float volume = 0.0f;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const glm::vec3 a = mesh.vertices[mesh.indices[i]].position;
            const glm::vec3 b = mesh.vertices[mesh.indices[i + 1]].position;
            // This c hides the model case of the same name until the inner loop ends; the message
            // after the loop uses the case again.
            const glm::vec3 c = mesh.vertices[mesh.indices[i + 2]].position;
            // Adds the signed volume of the tetrahedron from the origin to this triangle. Corners
            // on the x, y and z axes at distance 1, in that order, give 1/6; swapping two of them
            // gives -1/6.
            volume += glm::dot(a, glm::cross(b, c)) / 6.0f;
        }
        EXPECT_GT(volume, 0.0f) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryModel, ModelsTest, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<ModelCase>& info) {
                             // GoogleTest takes only letters, digits and underscores here and
                             // wants each name once, so the table's names must keep to that.
                             return info.param.name;
                         });

} // namespace
} // namespace nh::models
