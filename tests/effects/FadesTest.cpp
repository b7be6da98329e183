/*
 * Drives the fade components through a headless engine: a test loads a scene from JSON text,
 * advances simulated frames, and reads back sprite colours, material alphas, light intensities or
 * log lines. `Fades` owns the driver and the lookup helpers, and `FadeInOut` adds a fixed scene
 * with one opaque and one half-transparent child. The checks count 60 frames to a simulated
 * second, so frame counts and times convert at that rate. A scene has to be loaded before a node
 * is looked up, because the helpers dereference what they find.
 */
#include "effects/FadeObjectInOut.h"
#include "platform/backend/headless/HeadlessDriver.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace nh {
namespace {

class Fades : public testing::Test {
protected:
    // A failed ASSERT returns from this helper only, so the test body still runs on. The streamed
    // `errors.front()` is evaluated only on failure, when the list is not empty.
    void load(const std::string& json) {
        auto errors = driver.load(json);
        ASSERT_TRUE(errors.empty()) << errors.front();
    }
    SceneNode* find(const char* path) { return driver.scene().findNode(path); }
    // The path must exist, since the result of `find` is dereferenced unchecked. `on` needs the
    // component to exist as well.
    SceneNode& node(const char* path) { return *find(path); }
    template <class T> T& on(const char* path) { return *node(path).getComponent<T>(); }
    std::vector<std::string> log() { return driver.engine().log().lines(); }
    // The scene text with its one `marker` replaced by `value`, built by appending (GCC 12's
    // restrict check misreads std::string::replace at -O3).
    static std::string filled(std::string_view text, std::string_view marker,
                              std::string_view value) {
        // The marker must occur in the text, as `at` is used without a test for npos. Only the
        // first occurrence is replaced.
        const std::size_t at = text.find(marker);
        std::string s(text.substr(0, at));
        s.append(value).append(text.substr(at + marker.size()));
        return s;
    }
    // gtest builds a new fixture for each test, so no scene, clock or log carries over between
    // tests.
    HeadlessDriver driver;
};

TEST_F(Fades, AlphaFadeSmoothStepsFromMinimumToMaximumInWhite) {
    load(
        R"({"nodes": [{"name": "S", "components": [{"type": "SpriteRenderer", "fields": {"color": [0.2, 0.3, 0.4, 0.9]}},
        {"type": "AlphaFade", "fields": {"sprite": "/S"}}]}]})");
    // The values fit 3x² - 2x³ over 5 seconds: at 1.25 s x is 0.25, giving 0.1875 - 0.03125 =
    // 0.15625. The 9 s sample shows that the alpha holds at the maximum afterwards. Times must
    // ascend, as one driver runs through them.
    const std::pair<double, float> samples[] = {
        {0, 0}, {1.25, 0.15625f}, {2.5, 0.5f}, {5, 1}, {9, 1}};
    for (auto [t, alpha] : samples) {
        driver.runUntil(t);
        Color c = on<SpriteRenderer>("/S").color;
        EXPECT_NEAR(c.a, alpha, 1e-5f) << t;
        // The stored 0.2, 0.3, 0.4 must be gone: the fade writes the whole colour, not just its
        // alpha.
        EXPECT_EQ((std::array{c.r, c.g, c.b}), (std::array{1.0f, 1.0f, 1.0f}));
    }
}

TEST_F(Fades, AlphaFadeOfNoDurationShowsItsMaximumAtOnce) {
    // A zero duration would make the elapsed share 0/0 on the first frame. A maximum of 0.7 tells
    // the field's value apart from a plain full alpha.
    load(
        R"({"nodes": [{"name": "S", "components": [{"type": "SpriteRenderer"},
        {"type": "AlphaFade", "fields": {"sprite": "/S", "duration": 0, "maximum": 0.7}}]}]})");
    driver.step();
    EXPECT_FLOAT_EQ(on<SpriteRenderer>("/S").color.a, 0.7f); // not NaN
}

TEST_F(Fades, ColourChangeStepsTowardItsTargetsAndJumpsWhenTheStepCoversAll) {
    const std::string scene = R"({"materials": {"Sky": {"shader": "gradient", "colors":
        {"_Color1": [0, 0, 0, 1], "_Color2": [1, 1, 1, 1]}}},
        "nodes": [{"name": "C", "components": [{"type": "ColourChange", "fields": {"m_Material": "material:Sky",
        "fadeSpeed": SPEED, "BottomColor": [1, 0, 0, 1], "TopColor": [0, 0, 1, 0]}}]}]})";
    auto withSpeed = [&](const char* speed) { return filled(scene, "SPEED", speed); };
    load(withSpeed("6"));
    driver.step(); // a tenth of the way: 6 × 1/60
    Material& m = *driver.scene().findMaterial("Sky");
    // The bottom colour goes from black toward red, 0 + 0.1 × 1 = 0.1. The top one starts white,
    // so its red and alpha both fall from 1 toward 0 and read 0.9.
    EXPECT_NEAR(m.color("_Color1").r, 0.1f, 1e-6f);
    EXPECT_NEAR(m.color("_Color2").r, 0.9f, 1e-6f);
    EXPECT_NEAR(m.color("_Color2").a, 0.9f, 1e-6f);

    // 60 × 1/60 covers the whole distance in one step, so the targets are compared exactly. The
    // material is looked up again because `m` came from the first load.
    load(withSpeed("60"));
    driver.step();
    Material& jumped = *driver.scene().findMaterial("Sky");
    EXPECT_EQ(jumped.color("_Color1"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(jumped.color("_Color2"), (Color{0, 0, 1, 0}));
}

// Frames until the node is gone once fading has begun, counting the frame that destroys it.
int fadingFramesUntilGone(HeadlessDriver& driver, const char* path) {
    // A renderer having its own material is the sign that the fade has begun. A missing node
    // counts too, or the wait below would dereference null when the object fades and vanishes in
    // the same frame.
    auto fading = [&] {
        SceneNode* n = driver.scene().findNode(path);
        return !n || n->getComponent<MeshRenderer>()->hasOwnMaterial();
    };
    while (!fading()) {
        driver.step();
    }
    int frames = 1; // the frame that made the own material has faded once
    while (driver.scene().findNode(path)) {
        driver.step();
        ++frames;
    }
    return frames;
}

TEST_F(Fades, FadeOutObjectWaitsItsLifetimeThenIsGoneByTheTwentyFifthFadingFrame) {
    struct Case {
        float alpha;
        int frames;
    };
    // From 0.11 the object is gone in the frame that starts the fade, so the helper returns 1
    // without entering its second loop.
    for (const auto& c : {Case{1, 25}, Case{0.11f, 1}}) {
        // `to_string` writes six decimals, enough for 0.11 to read back as the same float, which
        // the exact check of the shared material needs.
        load(R"({"materials": {"M": {"colors": {"_Color": [1, 1, 1, )" + std::to_string(c.alpha) +
             R"(]}}}, "nodes": [{"name": "F", "components": [{"type": "MeshRenderer", "fields":
             {"material": "material:M"}}, {"type": "FadeOutObject"}]}]})");
        const std::uint64_t start = driver.framesRun();
        EXPECT_EQ(fadingFramesUntilGone(driver, "/F"), c.frames) << c.alpha;
        // Taking the fading frames from the total leaves the frames spent waiting; divided by 60
        // they are the lifetime of 2 seconds. The tolerance of 0.02 s is just over one frame.
        EXPECT_NEAR(static_cast<double>(driver.framesRun() - start - c.frames) / 60, 2, 0.02);
        EXPECT_EQ(driver.scene().findMaterial("M")->color("_Color").a,
                  c.alpha); // shared one untouched
    }
}

// The fading component sits on the parent and the renderers on its children, so a fade has to
// reach down the tree. Base alphas of 1 and 0.5 show whether each child keeps its own limit. The
// text is valid JSON only once FIELDS is replaced by a whole object, `{}` for the defaults.
constexpr const char* fadeScene = R"({"materials": {
    "Solid": {"colors": {"_Color": [1, 0, 0, 1]}}, "Half": {"colors": {"_Color": [0, 1, 0, 0.5]}}},
    "nodes": [{"name": "F", "components": [{"type": "FadeObjectInOut", "fields": FIELDS}], "children": [
        {"name": "A", "components": [{"type": "MeshRenderer", "fields": {"material": "material:Solid"}}]},
        {"name": "B", "components": [{"type": "MeshRenderer", "fields": {"material": "material:Half"}}]}]}]})";

class FadeInOut : public Fades {
protected:
    void loadFade(const std::string& fields) { load(filled(fadeScene, "FIELDS", fields)); }
    Renderer& a() { return on<MeshRenderer>("/F/A"); }
    Renderer& b() { return on<MeshRenderer>("/F/B"); }
    float alphaOf(Renderer& r) { return r.material().color().a; }
    // Calls the component's method by name with its arguments as text; a false answer from
    // `invoke` fails the check.
    void call(const char* method, std::vector<std::string> args = {}) {
        ASSERT_TRUE(on<FadeObjectInOut>("/F").invoke(method, args)) << method;
    }
};

TEST_F(FadeInOut, StartFadeInAfterTheDelayRisesFromZeroToTheBaseAlphas) {
    loadFade(R"({"fadeInOnStart": true, "fadeDelay": 1, "fadeTime": 0.5})");
    driver.runUntil(59 / 60.0);
    EXPECT_EQ(alphaOf(a()), 1); // untouched during the delay
    driver.step();              // 1 s: the first step from 0
    // One frame of a 0.5 s fade is (1/60) / 0.5 = 1/30.
    EXPECT_NEAR(alphaOf(a()), 1.0f / 30, 1e-6f);
    float highestB = 0;
    // The end of the fade is recognised by its log line. The cap of 200 frames turns a fade that
    // never ends into a failed check instead of a hang.
    while (log().empty() && driver.framesRun() < 200) {
        driver.step();
        // The peak is taken on every frame, since a look at the final alpha alone would miss an
        // overshoot that was corrected later.
        highestB = std::max(highestB, alphaOf(b()));
    }
    EXPECT_EQ(log(), std::vector<std::string>{"fade sequence end : False"});
    EXPECT_NEAR(driver.engine().time(), 1.5, 0.05);
    EXPECT_EQ(alphaOf(a()), 1);
    EXPECT_EQ(alphaOf(b()), 0.5f);
    EXPECT_EQ(highestB, 0.5f); // never above its base alpha
    EXPECT_EQ(a().material().color(), (Color{1, 0, 0, 1}));
}

TEST_F(FadeInOut, FadeOutDuringAFadeInStartsFromTheCurrentAlphaAndDisablesAtTheEnd) {
    loadFade(R"({"fadeInOnStart": true, "fadeTime": 1})");
    // 31 frames of a one-second fade come to about 0.517, inside the 0.02 tolerance around one
    // half.
    driver.run(31); // half way in
    const float reached = alphaOf(a());
    EXPECT_NEAR(reached, 0.5f, 0.02f);
    call("FadeOut");
    EXPECT_LT(alphaOf(a()), reached); // the first step runs inside the call
    EXPECT_NEAR(alphaOf(a()), reached - 1.0f / 60, 1e-5f);
    // From about 0.5 at 1/60 a frame the rest takes some 31 frames, so 40 leave room for the end.
    // The single log line then shows that the interrupted fade-in never reported an end.
    driver.run(40);
    EXPECT_EQ(log(), std::vector<std::string>{"fade sequence end : True"});
    EXPECT_EQ(alphaOf(a()), 0);
    EXPECT_EQ(alphaOf(b()), 0);
    EXPECT_FALSE(a().enabled());
    EXPECT_FALSE(b().enabled());
}

TEST_F(FadeInOut, FadeInDuringTheDelayCancelsThePendingStartFades) {
    loadFade(R"({"fadeOutOnStart": true, "fadeDelay": 1, "fadeTime": 0.25})");
    driver.run(30);
    call("FadeIn", {"0.25"});
    // By now 2.5 s have passed, well beyond 1.25 s, when the start fade-out would have finished. A
    // lone "False" line means it never ran.
    driver.run(120);
    EXPECT_EQ(log(), std::vector<std::string>{"fade sequence end : False"});
    EXPECT_TRUE(a().enabled());
    EXPECT_EQ(alphaOf(a()), 1);
}

TEST_F(FadeInOut, BothStartFlagsEndTransparentAndDisabled) {
    loadFade(R"({"fadeInOnStart": true, "fadeOutOnStart": true, "fadeTime": 0.25})");
    driver.run(60);
    // Only one end line is logged although both flags are set: of the two start fades, just the
    // fade-out gets to its end.
    EXPECT_EQ(log(), std::vector<std::string>{"fade sequence end : True"});
    EXPECT_EQ(alphaOf(a()), 0);
    EXPECT_FALSE(a().enabled());
    EXPECT_FALSE(b().enabled());
}

TEST_F(FadeInOut, FadeInOnAFullyVisibleObjectTakesOneStep) {
    loadFade("{}");
    driver.step();
    // Switched off by hand so that the check after the call proves `FadeIn` enables the renderer
    // itself.
    a().setEnabled(false);
    call("FadeIn");
    EXPECT_TRUE(a().enabled());
    EXPECT_EQ(alphaOf(a()), 1);
    EXPECT_EQ(alphaOf(b()), 0.5f);
    // The step inside the call already reaches the base alphas, but the end is reported a frame
    // later.
    EXPECT_TRUE(log().empty());
    driver.step();
    EXPECT_EQ(log(), std::vector<std::string>{"fade sequence end : False"});
    // An argument that is not a number makes `invoke` answer false.
    EXPECT_FALSE(on<FadeObjectInOut>("/F").invoke("FadeIn", std::vector<std::string>{"soon"}));
}

TEST_F(FadeInOut, AZeroTimeFadesAtOnceInEitherDirection) {
    loadFade("{}");
    driver.step();
    call("FadeOut", {"0"}); // the first step, inside the call, ends the fade
    EXPECT_EQ(alphaOf(a()), 0);
    EXPECT_EQ(alphaOf(b()), 0);
    driver.step();
    EXPECT_EQ(log(), std::vector<std::string>{"fade sequence end : True"});
    EXPECT_FALSE(a().enabled());
    // Both alphas are 0 at this point, so the return to 1 and 0.5 has to come from base values
    // kept apart from the current colours.
    call("FadeIn", {"0"});
    EXPECT_EQ(alphaOf(a()), 1);
    EXPECT_EQ(alphaOf(b()), 0.5f);
    driver.step();
    EXPECT_EQ(log().back(), "fade sequence end : False");
}

TEST_F(Fades, FadeLightDimsFromFourToZeroOverMaxTime) {
    // `/L` runs on defaults, `/Z` has no dimming time and must be dark from the first sample, and
    // `Unbound` has no light at all yet must not disturb the others.
    load(R"({"nodes": [{"name": "L", "components": [{"type": "Light"},
        {"type": "FadeLight", "fields": {"lightToDim": "/L"}}]},
        {"name": "Z", "components": [{"type": "Light"}, {"type": "FadeLight", "fields": {"lightToDim": "/Z", "maxTime": 0}}]},
        {"name": "Unbound", "components": [{"type": "FadeLight"}]}]})");
    // The line is 4 × (1 - t/30), so 15 s gives 2; at 40 s it stays at 0 and does not go negative.
    const std::pair<double, float> samples[] = {{0, 4}, {15, 2}, {30, 0}, {40, 0}};
    for (auto [t, intensity] : samples) {
        driver.runUntil(t);
        EXPECT_NEAR(on<Light>("/L").intensity, intensity, 1e-4f) << t;
        EXPECT_EQ(on<Light>("/Z").intensity, 0) << t;
    }
}

TEST_F(Fades, FireLightFlickersWithinItsBounds) {
    load(R"({"nodes": [{"name": "Fire", "components": [{"type": "Light"}]},
        {"name": "Script", "components": [{"type": "FireLightScript", "fields": {"fireLight": "/Fire"}}]}]})");
    // Both start on the far side of the expected 0.25 to 0.5 range, so the first reading replaces
    // them.
    float low = 1, high = 0;
    for (int i = 0; i < 600; ++i) {
        driver.step();
        float v = on<Light>("/Fire").intensity;
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_GE(low, 0.25f);
    EXPECT_LE(high, 0.5f);
    EXPECT_GT(high - low, 0.05f); // it does move
}

} // namespace
} // namespace nh
