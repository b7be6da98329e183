// The built-in scenes, driven headless through every key of the key map.
#include "platform/audio/SceneRoster.h"
#include "platform/backend/headless/HeadlessDriver.h"
#include "platform/music/MusicPlayer.h"
#include "platform/postfx/PostProcessFilter.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/SceneLoader.h"
#include "platform/sky/Sky.h"
#include "platform/ui/StaysShown.h"
#include "tv/TVSelection.h"

#include <gtest/gtest.h>

#include <map>

namespace nh {
namespace {

using SceneKey = audio::SceneRoster::Entry;
// Loops below take these entries by reference, and one test keeps pointers to them and compares
// addresses, so this stays one unchanging container. A loop that copied its entries would break
// the check that skips a scene's own key.
const auto sceneKeys = audio::SceneRoster::entries();

// Googletest builds a fresh fixture, and so a fresh driver and scene, for each test: nothing a
// test presses carries over to another. Within one test the state does carry over from key to key,
// and several tests depend on the order of their presses.
class MainScene : public testing::Test {
protected:
    void SetUp() override {
        driver.library().addDirectory(NH_SCENES_DIR);
        auto errors = driver.loadFile(std::string(NH_SCENES_DIR) + "/Launch.json");
        // The message is evaluated only when the assertion fails, so front() is never called on an
        // empty list. A fatal failure in SetUp also keeps the test body from running on a
        // half-loaded scene.
        ASSERT_TRUE(errors.empty()) << errors.front();
        driver.runUntil(3.0); // the title card, "Main", then the remote's start-up phase
        ASSERT_EQ(driver.scene().name(), "Main");
    }
    SceneNode& at(const std::string& path) {
        SceneNode* n = driver.scene().findNode(path);
        if (!n) {
            ADD_FAILURE() << "no node " << path;
            static SceneNode* none = nullptr;
            return *none;
        }
        return *n;
    }
    // Reads the node's own flag, which can be true under an inactive parent. Where a test means
    // "really in force on the stage or menu", it asks activeInHierarchy() instead.
    bool on(const std::string& path) { return at(path).activeSelf(); }
    // Looks at the direct children of /Scenes only and returns names in child order, so comparing
    // with a one-element vector proves both which scene is on and that no other is.
    std::vector<std::string> activeScenes() {
        std::vector<std::string> out;
        for (const auto& s : at("/Scenes").children()) {
            if (s->activeSelf()) {
                out.push_back(s->name());
            }
        }
        return out;
    }
    // Counts clones among the root nodes only; a clone placed under another node would not be
    // seen.
    int clones() {
        int n = 0;
        for (const auto& r : driver.scene().roots()) {
            n += r->isClone();
        }
        return n;
    }
    // One frame passes before this returns, so a test can check the key's effect at once. Effects
    // that need a further frame, such as one mode ending another, take an extra step() at the call
    // site.
    void press(KeyCode code) {
        driver.pressPhysical(code);
        driver.step();
    }
    // Frames of 1/60 s from a fixed noon, so day and night do not depend on the machine's clock.
    HeadlessDriver driver{{1.0 / 60.0, 1, LocalDateTime::parse("2026-06-21T12:00:00")}};
};

// Loads each source a second time through a loader of its own and looks only at the errors; the
// scene the fixture started is left running.
TEST_F(MainScene, TheBuiltInScenesValidate) {
    for (const char* name : {"Launch", "Main"}) {
        auto source = driver.library().find(name);
        ASSERT_TRUE(source);
        auto result = SceneLoader(driver.engine()).load(*source);
        EXPECT_TRUE(result.errors.empty()) << name << ": " << result.errors.front();
    }
}

TEST_F(MainScene, StartsOnOneSceneUnderTheSkyWithTheShellInForce) {
    EXPECT_EQ(activeScenes(), std::vector<std::string>{"Drizzle"});
    EXPECT_EQ(driver.device().sleepTimeout, -1);
    // The launch scene asked for the main scene exactly once: a repeated request would lengthen
    // this list.
    EXPECT_EQ(driver.engine().requestedScenes(), std::vector<std::string>{"Main"});
}

TEST_F(MainScene, EverySceneKeyActivatesExactlyItsSceneWithOneTransition) {
    for (const auto& [slot, code, title] : sceneKeys) {
        // Read anew for each key: the keys are one frame apart, so clones from earlier presses can
        // still be fading. Only the difference made by this press says anything.
        int before = clones();
        press(code);
        EXPECT_EQ(activeScenes(), std::vector<std::string>{std::string(slot)}) << "key " << code;
        EXPECT_EQ(clones(), before + 1) << slot;
        EXPECT_TRUE(at("/Scenes/" + std::string(slot)).activeInHierarchy());
    }
    // 120 frames at 1/60 s are two seconds.
    driver.run(120); // the transition clones fade and remove themselves
    EXPECT_EQ(clones(), 0);
}

TEST_F(MainScene, MeditationAndMixerModesClearTheStage) {
    auto* music = at("/Special/MeditateButton").getComponent<MusicPlayer>();
    ASSERT_NE(music, nullptr);
    press(98); // B
    EXPECT_TRUE(activeScenes().empty());
    EXPECT_TRUE(on("/Special/MeditateButton"));
    EXPECT_TRUE(on("/Menu/Meditate"));
    EXPECT_TRUE(music->enabled());
    press(110); // N
    // Mixer and panels must have changed within the frame of the press. The session's own node and
    // its music are checked one frame later.
    EXPECT_TRUE(on("/Special/MixerButton"));
    EXPECT_TRUE(on("/Menu/Mixer"));
    EXPECT_FALSE(on("/Menu/Meditate"));
    driver.step(); // the mixer, opened second, ends the session and with it the music
    EXPECT_FALSE(on("/Special/MeditateButton"));
    EXPECT_FALSE(music->enabled());
    press(98); // B again: a session, which stops the mixer
    driver.step();
    EXPECT_TRUE(on("/Special/MeditateButton"));
    EXPECT_FALSE(on("/Special/MixerButton"));
    // Home follows N directly, without the extra frame given above, so it has to close both modes
    // even right after one has taken over from the other.
    press(110);
    press(278); // Home closes both modes
    EXPECT_FALSE(on("/Special/MeditateButton"));
    EXPECT_FALSE(on("/Special/MixerButton"));
}

// The sky a day/night member follows, from its `sky` field; null when it has none.
const SceneNode* skyNodeOf(Component& c) {
    class Reader final : public PartialFieldVisitor {
    public:
        const SceneNode* node = nullptr;

    protected:
        void visitRef(std::string_view n, AnyRef& ref, const RefTarget&) override {
            if (n == "sky") {
                // The cast gives null for an empty reference as well as for an object that is no
                // component, so both read as "no sky".
                auto* sky = dynamic_cast<const Component*>(ref.object());
                node = sky ? &sky->node() : nullptr;
            }
        }
    } reader;
    c.visitFields(reader);
    return reader.node;
}

TEST_F(MainScene, EverySceneFollowsASkyThatKeepsRunningWhateverSceneItWasEnteredFrom) {
    // Holds addresses of roster entries, not copies, so that `from == &to` below can recognise the
    // same scene. Only direct children of a scene are searched for a Sky.
    std::vector<const SceneKey*> stormy; // the scenes with a sky of their own
    for (const auto& k : sceneKeys) {
        for (const auto& child : at("/Scenes/" + std::string(k.slot)).children()) {
            if (child->getComponent<Sky>()) {
                stormy.push_back(&k);
            }
        }
    }
    // Guards against an empty pass: with no stormy scenes found, the loops below would check
    // nothing and succeed.
    ASSERT_GE(stormy.size(), 6u);
    int bound = 0;
    for (const SceneKey* from : stormy) {
        // A member binds its sky at its first activation only: each stormy scene gets a fresh
        // main scene, so that it is where every other scene is first entered from.
        ASSERT_TRUE(driver.loadFile(std::string(NH_SCENES_DIR) + "/Main.json").empty());
        // Gives the newly loaded scene one frame before its first key.
        driver.step();
        for (const auto& to : sceneKeys) {
            if (from == &to) {
                continue;
            }
            press(from->key);
            press(to.key);
            driver.step();
            // rfind with position 0 is a prefix test. It keeps the active components below /Scenes
            // and leaves out the menu, the overlays and the remote.
            std::vector<Component*> members;
            for (Component* c : driver.scene().components()) {
                if (c->node().activeInHierarchy() && c->node().path().rfind("/Scenes/", 0) == 0) {
                    members.push_back(c);
                }
            }
            for (Component* c : members) {
                if (const SceneNode* sky = skyNodeOf(*c)) {
                    ++bound;
                    // A member that had bound to the sky of the scene just left would now follow
                    // an inactive node, and its day and night would stand still.
                    EXPECT_TRUE(sky->activeInHierarchy())
                        << c->node().path() << " entered from " << from->slot << " follows "
                        << sky->path();
                }
            }
        }
    }
    // Shows that skies were really found. If the `sky` field were renamed, skyNodeOf() would
    // return null everywhere and the expectation above would never run.
    EXPECT_GT(bound, 100);
}

TEST_F(MainScene, HomeShowsAndHidesTheWholeMenuTogether) {
    EXPECT_TRUE(on("/Menu/Previous/Home"));
    // The bar already shows at the start, so the first Home hides the menu and the second brings
    // all of it back, the scene list included.
    press(278);
    for (const char* path :
         {"/Menu/Previous/Home", "/Menu/Previous", "/Menu/SceneList", "/Menu/Background"}) {
        EXPECT_FALSE(on(path)) << path;
    }
    press(278);
    for (const char* path :
         {"/Menu/Previous/Home", "/Menu/Previous", "/Menu/SceneList", "/Menu/Background"}) {
        EXPECT_TRUE(on(path)) << path;
    }
    // The list's own flag is not enough here: its parents must be on too for it to be visible.
    EXPECT_TRUE(at("/Menu/SceneList/Scroll").activeInHierarchy());
    press(107); // choosing a scene closes the list
    EXPECT_FALSE(at("/Menu/SceneList/Scroll").activeInHierarchy());
}

TEST_F(MainScene, PanelKeysExcludeOneAnother) {
    const std::pair<KeyCode, const char*> panels[] = {{122, "/Menu/WeatherOptions"},
                                                      {120, "/Menu/Settings"},
                                                      {99, "/Menu/NatureOptions"},
                                                      {118, "/Menu/Other"}};
    // The panels are opened one after another without closing any, so each press must also shut
    // the panel before it. After 120, for example, Settings is on and WeatherOptions, opened by
    // 122, is off again.
    for (const auto& [code, path] : panels) {
        press(code);
        for (const auto& [other, otherPath] : panels) {
            EXPECT_EQ(on(otherPath), other == code) << otherPath;
        }
    }
}

// One continuous run in which later keys rely on earlier ones: F8 cancels the timer F7 set, F10
// replaces F9's sepia, and F12 can only be seen to hide the clock because F11 showed it.
TEST_F(MainScene, SettingsKeysReachTheirComponents) {
    press(287); // F6
    EXPECT_TRUE(on("/Overlays/Sleep30min"));
    press(288); // F7
    EXPECT_FALSE(on("/Overlays/Sleep30min"));
    EXPECT_TRUE(on("/Overlays/Sleep60min"));
    press(289); // F8
    EXPECT_FALSE(on("/Overlays/Sleep60min"));
    auto* filter = at("/Overlays/BlackWhite").getComponent<PostProcessFilter>();
    press(290); // F9: sepia
    EXPECT_TRUE(on("/Overlays/Sepia"));
    press(291); // F10: black and white instead
    EXPECT_FALSE(on("/Overlays/Sepia"));
    // Black and white is judged by its component being enabled, sepia by its node being active.
    EXPECT_TRUE(filter->enabled());
    press(292); // F11
    EXPECT_TRUE(on("/Overlays/Clock"));
    press(293); // F12: credits, the stage cleared, the clock hidden
    EXPECT_TRUE(on("/Overlays/CreditsCard"));
    EXPECT_FALSE(on("/Overlays/Clock"));
    EXPECT_TRUE(activeScenes().empty());
    press(294); // F13
    press(295); // F14
    EXPECT_EQ(driver.device().openedUris.size(), 2u);
    press(268); // keypad multiply: already at full
    EXPECT_FLOAT_EQ(driver.engine().audio().masterVolume, 1.0f);
    // Each press takes off a tenth: 1.0, 0.9, 0.8. The press up before them must not have gone
    // past 1.0, or this would end higher. The tolerance allows for float rounding.
    press(267);
    press(267);
    EXPECT_NEAR(driver.engine().audio().masterVolume, 0.8f, 1e-6);
    press(266); // keypad period
    EXPECT_TRUE(driver.engine().audio().paused);
}

TEST_F(MainScene, TheSleepTimerEndsEverySceneAfterThirtyMinutes) {
    // A driver of its own with one-second frames: half an hour takes 1800 steps instead of 108000
    // at the fixture's rate. It loads the main scene directly, without the launch scene.
    HeadlessDriver slow({1.0, 1, LocalDateTime::parse("2026-06-21T23:00:00")});
    slow.library().addDirectory(NH_SCENES_DIR);
    ASSERT_TRUE(slow.loadFile(std::string(NH_SCENES_DIR) + "/Main.json").empty());
    slow.run(3);
    slow.pressPhysical(287);
    slow.step();
    // With the step after the press this makes 1796 s, just short of the timer's 1800. Ten more
    // frames reach 1806 s, past its end.
    slow.run(1795);
    EXPECT_TRUE(slow.scene().findNode("/Scenes/Drizzle")->activeSelf()); // not yet
    slow.run(10);
    EXPECT_FALSE(slow.scene().findNode("/Scenes/Drizzle")->activeSelf());
    EXPECT_TRUE(slow.scene().findNode("/Overlays/SleepScreen")->activeSelf());
}

// Whether each text on screen stays when the idle menu fades, by the text's first words.
std::map<std::string, bool> staying(Scene& scene) {
    std::map<std::string, bool> out;
    for (Component* c : scene.components()) {
        if (auto* text = dynamic_cast<TextLabel*>(c); text && c->isActiveAndEnabled()) {
            // Cutting at the first digit gives changing texts a fixed key: "Sleep in 30 min"
            // becomes "Sleep in ". Without a digit find_first_of returns npos and the whole text
            // is the key. Labels that share a key overwrite one another, and the last one visited
            // counts.
            out[text->text.substr(0, text->text.find_first_of("0123456789"))] =
                StaysShown::covers(c->node());
        }
    }
    return out;
}

TEST_F(MainScene, WhatAPersonReadsStaysWhenTheMenuFadesAndTheMenuDoesNot) {
    HeadlessDriver night({1.0, 1, LocalDateTime::parse("2026-06-21T23:00:00")});
    night.library().addDirectory(NH_SCENES_DIR);
    ASSERT_TRUE(night.loadFile(std::string(NH_SCENES_DIR) + "/Main.json").empty());
    night.run(3);
    // The order matters: the mixer has to be running before the sea starts over it, since the note
    // about playing layers belongs to that combination.
    for (KeyCode key : {110, 107, 287, 267}) { // the mixer under the sea, a timer, volume down
        night.pressPhysical(key);
        night.step();
    }
    night.step(); // the level shows from the frame after the press
    auto shown = staying(night.scene());
    for (const char* read : {"Sleep in ", "Volume ", "Mixer layers playing"}) {
        // Asked first because operator[] would insert a missing text as false, and "not on screen"
        // would then look like "fades with the menu".
        ASSERT_TRUE(shown.contains(read)) << read;
        EXPECT_TRUE(shown[read]) << read;
    }
    // at() throws if the text is not on screen, so these lines also fail when the hint is missing
    // altogether.
    EXPECT_FALSE(shown.at("Home shows and hides the menu"));
    EXPECT_FALSE(shown.at("Mixer: drag each layer to taste"));
    // F6 was three frames earlier, counting its own, so this ends 1803 s after the press, past the
    // timer's 1800.
    night.run(1800);
    // The map is a snapshot, so it has to be taken again after each change on screen.
    shown = staying(night.scene());
    EXPECT_TRUE(shown.at("Good night"));
    night.pressPhysical(293); // F12
    night.step();
    EXPECT_TRUE(staying(night.scene()).at("NightHush"));
}

TEST_F(MainScene, TheRemoteOpensAndClosesItsOverlayAndStepsTheCarousel) {
    // On the desktop the remote's start-up phase never runs: nothing covers the picture.
    EXPECT_FALSE(on("/TV/StartUp"));
    EXPECT_FALSE(on("/TV/Overlay/Background"));
    EXPECT_FALSE(on("/TV/Overlay/Selection2"));
    press(319); // Menu opens the overlay, Selection1 included
    EXPECT_TRUE(on("/TV/Overlay/Background"));
    EXPECT_TRUE(on("/TV/Overlay/Selection1"));
    auto* carousel = at("/TV/Overlay/Background").getComponent<TVSelection>();
    ASSERT_NE(carousel, nullptr);
    press(275); // Right
    EXPECT_EQ(carousel->selection, 1);
    // From 1 the first Left goes to 0 and the second wraps round to the last model.
    press(276);
    press(276); // Left wraps
    EXPECT_EQ(carousel->selection, static_cast<int>(carousel->models.size()) - 1);
    // The same key code sent as an on-screen button: the selection must stay where the two Lefts
    // put it.
    driver.pressButton(275); // an on-screen Right does not step the carousel
    driver.step();
    EXPECT_EQ(carousel->selection, static_cast<int>(carousel->models.size()) - 1);
    press(273); // Up: the remote's clock toggle
    EXPECT_TRUE(on("/Overlays/Clock"));
    auto* filter = at("/Overlays/BlackWhite").getComponent<PostProcessFilter>();
    // Down acts on the same black-and-white filter component that F10 switches.
    press(274); // Down: the remote's filter toggle
    EXPECT_TRUE(filter->enabled());
}

TEST_F(MainScene, EscapeQuitsButAnOnScreenEscapeDoesNot) {
    // The on-screen press comes first, while no quit has been requested. After the real Escape the
    // flag is set, and this check could no longer tell the two apart.
    driver.pressButton(27);
    driver.step();
    EXPECT_FALSE(driver.device().quitRequested);
    press(27);
    EXPECT_TRUE(driver.device().quitRequested);
}

} // namespace
} // namespace nh

namespace nh {
namespace {

// Collects every node reference of a component by field name.
class RefFields final : public PartialFieldVisitor {
public:
    // Looking up a name that was never visited yields null, so a component lacking a field fails
    // the comparison just as one bound to the wrong node does.
    std::map<std::string, const Object*, std::less<>> refs;

protected:
    void visitRef(std::string_view name, AnyRef& ref, const RefTarget&) override {
        refs[std::string(name)] = ref.object();
    }
};

// Several components each carry their own reference to every scene, in a field named after its
// slot. A slot added to the roster must therefore be added and bound in all of them, or this test
// fails.
TEST_F(MainScene, EveryRosterCopyIsBoundToTheSameNodes) {
    std::vector<std::string> fields;
    for (const SceneKey& entry : sceneKeys) {
        fields.emplace_back(entry.slot);
    }
    std::map<std::string, const Object*> expected;
    for (const auto& f : fields) {
        expected[f] = driver.scene().findNode("/Scenes/" + f);
        // Stops here if a scene node is missing; otherwise a null on both sides would compare
        // equal below.
        ASSERT_NE(expected[f], nullptr) << f;
    }
    int copies = 0;
    for (Component* c : driver.scene().components()) {
        std::string_view type = c->typeName();
        // Chosen by type name, so a new component whose name starts with "Enable" is held to the
        // same rule and also changes the total at the end.
        bool carriesRoster =
            type.starts_with("Enable") || type == "Credits" || type == "SleepTimer";
        if (!carriesRoster) {
            continue;
        }
        RefFields refs;
        c->visitFields(refs);
        for (const auto& f : fields) {
            EXPECT_EQ(refs.refs[f], expected[f]) << type << "." << f;
            EXPECT_NE(refs.refs[f], nullptr) << type << "." << f;
        }
        // The two mode components are excused from the Meditate and ScrollArea fields only; the
        // scene fields and Colour are still checked for them.
        bool special = type == "EnableMeditate" || type == "EnableMixer";
        if (!special) {
            EXPECT_EQ(refs.refs["Meditate"], driver.scene().findNode("/Menu/Meditate")) << type;
            EXPECT_EQ(refs.refs["ScrollArea"], driver.scene().findNode("/Menu/SceneList/Scroll"))
                << type;
        }
        EXPECT_EQ(refs.refs["Colour"], driver.scene().findNode("#TransitionEffect")) << type;
        ++copies;
    }
    // The exact total, 38, catches a component that was dropped, duplicated or renamed out of the
    // filter above. Adding a scene selector means raising the 34.
    EXPECT_EQ(copies, 34 + 2 + 1 + 1); // 34 selectors, the two special ones, Credits, SleepTimer
}

} // namespace
} // namespace nh
