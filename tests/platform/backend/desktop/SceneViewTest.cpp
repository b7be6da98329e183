/*
 * Loads small JSON scenes into a headless driver, steps it some frames and has a SceneView turn
 * the scene and an Overlay into a RenderFrame, whose values the tests then check. The fixture's
 * driver and view serve a whole test, so a test may build several scenes one after the other.
 * Tests that do so copy what they need out of each frame before the next build. No window or
 * graphics output takes part: what is checked is the data a renderer would get.
 */
#include "platform/backend/desktop/SceneView.h"
#include "platform/backend/headless/HeadlessDriver.h"
#include "platform/render/Overlay.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace nh {
namespace {

// What the renderer is told about the scene, built headless from small scenes.
class SceneViewTest : public testing::Test {
protected:
    // Load, run and view.build have to come in this order, as the view reads the scene as the run
    // left it. The Overlay passed in is empty, so nothing but the scene adds to the frame. A load
    // error is a non-fatal failure; errors.front() is evaluated only when that check fails, and
    // then the list has an entry.
    const render::RenderFrame& build(const std::string& json, int frames = 1) {
        const auto errors = driver.load(json);
        EXPECT_TRUE(errors.empty()) << errors.front();
        driver.run(frames);
        return view.build(driver.scene(), Overlay(640, 360), 640, 360, 1.0f);
    }
    HeadlessDriver driver;
    SceneView view;
};

TEST_F(SceneViewTest, AScreenSpriteWithTheCrossFadeShaderHoldsTheOldPictureInsteadOfCovering) {
    const render::RenderFrame& frame = build(R"({
        "materials": {"CrossFade": {"shader": "crossfade", "colors": {"_Color": [1, 1, 1, 0.7]}},
                      "Dark": {"shader": "sprite", "colors": {"_Color": [0, 0, 0, 1]}}},
        "nodes": [{"name": "Fade", "components": [{"type": "SpriteRenderer", "fields":
                      {"screenSpace": true, "material": "material:CrossFade"}}]}]})");
    // The alpha of the material's _Color, 0.7, comes out as the strength of the cross fade.
    EXPECT_FLOAT_EQ(frame.crossFade, 0.7f);
    EXPECT_EQ(frame.screenTint.a, 0.0f) << "nothing is laid over the new scene";
}

TEST_F(SceneViewTest, TheFadingMenuLeavesWhatStaysShownAsItIs) {
    // Loaded by hand rather than through build(), because this test needs an overlay with a label
    // in it and a uiOpacity below 1.
    ASSERT_TRUE(driver
                    .load(R"({"nodes": [
        {"name": "Menu", "components": [{"type": "Panel", "fields": {"color": [0, 0, 0, 0.8]}}]},
        {"name": "Guide", "components": [{"type": "StaysShown"}], "children": [
            {"name": "Phase", "components": [{"type": "Panel", "fields": {"color": [0, 0, 0, 0.8]}}]}]},
        {"name": "Layer", "components": [{"type": "Slider", "fields": {"label": "Rain"}}]}]})")
                    .empty());
    driver.run(1);
    Overlay overlay(640, 360);
    overlay.label({0, 0, 300, 20}, "Screenshot saved", 14, {1, 1, 1, 0.9f});
    const render::RenderFrame& frame =
        view.build(driver.scene(), overlay, 640, 360, 1.0f, /*uiOpacity=*/0.25f);
    // Two panels, the slider and the overlay's label, in that order: the scene's nodes come first,
    // as listed, and the overlay's text last. The indices below rely on it.
    ASSERT_EQ(frame.ui.size(), 4u);
    // 0.8 * 0.25 = 0.2.
    EXPECT_FLOAT_EQ(std::get<render::UiPanel>(frame.ui[0]).color.a, 0.2f) << "the menu fades";
    // StaysShown sits on Guide while the panel is on its child Phase, so the exemption has to
    // reach down to children.
    EXPECT_FLOAT_EQ(std::get<render::UiPanel>(frame.ui[1]).color.a, 0.8f) << "the guide stays";
    // Only slider is a reference here; shown is a default UiSlider, whose colours serve as the
    // unfaded ones. The scene sets nothing but the label, so the two differ by the fade alone.
    const render::UiSlider shown, &slider = std::get<render::UiSlider>(frame.ui[2]);
    for (auto [faded, full] : {std::pair{slider.trackColor.a, shown.trackColor.a},
                               {slider.fillColor.a, shown.fillColor.a},
                               {slider.knobColor.a, shown.knobColor.a},
                               {slider.labelColor.a, shown.labelColor.a}}) {
        EXPECT_FLOAT_EQ(faded, full * 0.25f) << "every part of a slider fades with the menu";
    }
    EXPECT_FLOAT_EQ(std::get<render::UiText>(frame.ui[3]).color.a, 0.9f) << "and notes stay";
}

TEST_F(SceneViewTest, AWaterMaterialCanSharpenItsGlintsAndKeepsTheBroadOnesOtherwise) {
    const render::RenderFrame& frame = build(R"({
        "materials": {"Pond": {"shader": "water", "numbers": {"glint": 300}},
                      "Sea": {"shader": "water"},
                      "Odd": {"shader": "water", "numbers": {"glint": 0}}},
        "nodes": [
            {"name": "A", "components": [{"type": "MeshRenderer", "fields": {"mesh": "plane", "material": "material:Pond"}}]},
            {"name": "B", "components": [{"type": "MeshRenderer", "fields": {"mesh": "plane", "material": "material:Sea"}}]},
            {"name": "C", "components": [{"type": "MeshRenderer", "fields": {"mesh": "plane", "material": "material:Odd"}}]}]})");
    ASSERT_EQ(frame.meshes.size(), 3u);
    std::vector<float> glints;
    for (const render::MeshDraw& mesh : frame.meshes) {
        glints.push_back(mesh.material.glint);
    }
    // Sorted so that the check does not hang on the order of the draws: 1 is Odd's 0 raised to the
    // least, 16 the default Sea gets, and 300 Pond's own number.
    std::sort(glints.begin(), glints.end());
    // An exponent under 1 would spread a glint over the whole surface, so 1 is the least.
    EXPECT_EQ(glints, (std::vector<float>{1, 16, 300}));
}

TEST_F(SceneViewTest, AGradientIsPlainUnlessItAsksForGrainAndTheGrainStaysWithinItsRange) {
    const render::RenderFrame& frame = build(R"({
        "materials": {"Plain": {"shader": "gradient"},
                      "Fine": {"shader": "gradient", "numbers": {"grain": 0.2}},
                      "Odd": {"shader": "gradient", "numbers": {"grain": 3}}},
        "nodes": [
            {"name": "A", "components": [{"type": "MeshRenderer", "fields": {"mesh": "quad", "material": "material:Plain"}}]},
            {"name": "B", "components": [{"type": "MeshRenderer", "fields": {"mesh": "quad", "material": "material:Fine"}}]},
            {"name": "C", "components": [{"type": "MeshRenderer", "fields": {"mesh": "quad", "material": "material:Odd"}}]}]})");
    ASSERT_EQ(frame.meshes.size(), 3u);
    std::vector<float> grains;
    for (const render::MeshDraw& mesh : frame.meshes) {
        grains.push_back(mesh.material.grain);
    }
    // In ascending order: Plain names no grain and gets 0, Fine keeps its 0.2, and Odd's 3 is cut
    // to 1.
    std::sort(grains.begin(), grains.end());
    // More than 1 would turn the darkest texels black and the field into blotches.
    EXPECT_EQ(grains, (std::vector<float>{0, 0.2f, 1}));
}

TEST_F(SceneViewTest, AFillLightCanGoWithoutTheHaloALampGlowsWith) {
    const render::RenderFrame& frame = build(R"({"nodes": [
        {"name": "Lamp", "components": [{"type": "Light", "fields": {"range": 4}}]},
        {"name": "Fill", "components": [{"type": "Light", "fields": {"range": 4, "halo": false}}]}]})");
    ASSERT_EQ(frame.lighting.lights.size(), 2u);
    // Lamp says nothing of a halo, so this also pins the default to true.
    EXPECT_TRUE(frame.lighting.lights[0].halo);
    EXPECT_FALSE(frame.lighting.lights[1].halo);
}

TEST_F(SceneViewTest, ParticlesCarryTheirMotionAndAgeAndRipplesAreFlatRings) {
    const render::RenderFrame& frame = build(R"({"nodes": [{"name": "Rain", "components": [
        {"type": "ParticleSystem", "fields": {"emissionRate": 200, "lifetime": 2,
         "startSpeed": 0, "gravity": [-2, -10, 0], "texture": "ripple"}}]}]})",
                                             30);
    ASSERT_EQ(frame.particles.size(), 1u);
    const render::ParticleBatch& batch = frame.particles.front();
    EXPECT_EQ(batch.look, render::ParticleLook::Ripple);
    ASSERT_FALSE(batch.particles.empty());
    // With a start speed of 0, all motion comes from gravity: at 10 units per second squared, a
    // fall faster than 1 takes more than a tenth of a second, so a particle from early in the run
    // is needed.
    const render::Particle& oldest = batch.particles.front();
    EXPECT_LT(oldest.velocity.y, -1.0f) << "falling under its gravity";
    EXPECT_LT(oldest.velocity.x, 0.0f) << "and blown sideways";
    EXPECT_GT(oldest.life, 0.1f);
    EXPECT_LT(oldest.life, 1.0f);
}

// What lies on the ground is lit as the ground is: white at noon, dim at midnight, warm by
// a lamp; other particles keep their colour at every hour.
TEST_F(SceneViewTest, LitParticlesTakeTheLightOfTheGroundTheyLieOn) {
    // Both arguments are spliced into the JSON unquoted, so they must read as numbers; a lamp of
    // "0" keeps the node but gives no light. The lying and falling systems differ only in "lit".
    const auto colours = [this](const char* hour, const char* lamp) {
        const render::RenderFrame& frame = build(std::string(R"({"nodes": [
            {"name": "Sky", "components": [{"type": "Sky", "fields": {"year": 2024, "month": 6,
             "day": 21, "hour": )") + hour + R"(}}]},
            {"name": "Lamp", "position": [0, 1, 0], "components": [{"type": "Light", "fields":
             {"intensity": )" + lamp + R"(, "range": 5, "color": [1, 0.8, 0.5, 1]}}]},
            {"name": "Lying", "components": [{"type": "ParticleSystem", "fields":
             {"emissionRate": 100, "startSpeed": 0, "shapeSize": [0.1, 0, 0.1], "lit": true,
              "color": [0.8, 0.8, 0.8, 1], "texture": "hail"}}]},
            {"name": "Falling", "components": [{"type": "ParticleSystem", "fields":
             {"emissionRate": 100, "startSpeed": 0, "shapeSize": [0.1, 0, 0.1],
              "color": [0.8, 0.8, 0.8, 1], "texture": "hail"}}]}]})",
                                                 6);
        // An ASSERT would return without a value, which a lambda returning a pair cannot do. If
        // the count is wrong, at() throws instead of reading past the end.
        EXPECT_EQ(frame.particles.size(), 2u);
        return std::pair{glm::vec3(frame.particles.at(0).particles.at(0).color),
                         glm::vec3(frame.particles.at(1).particles.at(0).color)};
    };
    const auto [noonLying, noonFalling] = colours("12", "0");
    const auto [nightLying, nightFalling] = colours("0", "0");
    const auto [lampLying, lampFalling] = colours("0", "2");
    EXPECT_GT(noonLying.g, 0.7f);
    EXPECT_LT(nightLying.g, noonLying.g * 0.5f);
    EXPECT_GT(lampLying.r, nightLying.r * 2);
    // The particles are grey, so a tint can only come from the light on them.
    EXPECT_GT(lampLying.r, lampLying.b) << "the lamp's own colour";
    for (const glm::vec3& unlit : {noonFalling, nightFalling, lampFalling}) {
        EXPECT_FLOAT_EQ(unlit.g, 0.8f);
    }
}

TEST_F(SceneViewTest, LightFollowsTheSunFromWarmLowToCoolNight) {
    // Returns the Lighting by value, so the three hours can be compared side by side after later
    // builds.
    const auto lightAt = [this](const char* hour) {
        const render::RenderFrame& frame = build(std::string(R"({"nodes": [{"name": "Sky",
            "components": [{"type": "Sky", "fields": {"year": 2024, "month": 6, "day": 21,
            "hour": )") + hour + "}}]}]}");
        return frame.lighting;
    };
    const render::Lighting noon = lightAt("12");
    const render::Lighting evening = lightAt("20");
    const render::Lighting midnight = lightAt("0");
    const auto sun = [](const render::Lighting& l) { return l.lights.at(0); };
    EXPECT_GT(sun(noon).intensity, 0.9f);
    // Guards the ratio below: with no blue at all, the evening would pass as warmer trivially.
    EXPECT_GT(sun(evening).color.b, 0.0f);
    // Blue over red compares the hue whatever the brightness.
    EXPECT_LT(sun(evening).color.b / sun(evening).color.r, sun(noon).color.b / sun(noon).color.r)
        << "a low sun is warmer";
    // At midnight the sun stays in the list with intensity 0; were it dropped, at(0) would throw.
    EXPECT_EQ(sun(midnight).intensity, 0.0f);
    EXPECT_GT(midnight.ambient.b, midnight.ambient.r) << "the night is blue";
    // The cut to vec3 leaves alpha out, so the lengths compare colour only.
    EXPECT_LT(glm::length(glm::vec3(midnight.ambient)), glm::length(glm::vec3(noon.ambient)) / 2);
    EXPECT_LT(glm::length(glm::vec3(noon.groundAmbient)), glm::length(glm::vec3(noon.ambient)))
        << "light from below is dimmer than from the sky";
}

} // namespace
} // namespace nh
