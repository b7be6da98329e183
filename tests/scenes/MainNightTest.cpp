// Flows of a whole evening and night in the built-in main scene, each tried more than once,
// driven through `nighthush simulate` with large frame steps.
#include "scenes/MainNight.h"
#include "platform/device/OutputFade.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace nh {
namespace {

using test::NightDump;
using test::simulateNight;

const char* const mixer = "/Special/MixerButton";
const char* const meditation = "/Special/MeditateButton";

// Nothing the user started is still playing: no scene, no mixer layer, no music.
void expectSilence(const NightDump& d) {
    EXPECT_TRUE(d.playingScenes().empty()) << d.time();
    EXPECT_FALSE(d.shown(mixer)) << d.time();
    EXPECT_FALSE(d.shown(meditation)) << d.time();
    EXPECT_TRUE(d.self("/Overlays/SleepScreen")) << d.time();
}

TEST(MainNight, EveryTimerSilencesTheSceneTheMixerAndTheMusicNightAfterNight) {
    // 10 s frames. Mixer and a 30-minute timer from 20 s; later meditation and a 60-minute
    // timer; then the mixer under a scene and a 30-minute timer, the sleep screen left open.
    auto d = simulateNight("1 tap N\n2 tap F6\n181 dump\n184 dump\n"
                           "190 tap B\n191 tap F7\n550 dump\n554 dump\n"
                           "600 tap N\n601 tap K\n602 tap F6\n781 dump\n784 dump\n",
                           10, 785);
    ASSERT_EQ(d.size(), 6u);
    for (int night : {0, 1, 2}) {
        const NightDump &before = d[2 * night], &after = d[2 * night + 1];
        EXPECT_FALSE(before.self("/Overlays/SleepScreen")) << before.time();
        EXPECT_TRUE(before.shown(night == 1 ? meditation : mixer)) << before.time();
        expectSilence(after);
    }
    EXPECT_TRUE(d[2].enabled(meditation, "MusicPlayer"));
    EXPECT_EQ(d[4].playingScenes(), std::vector<std::string>{"SeaWaves"});
}

TEST(MainNight, WhatStartsASoundAfterATimerHasEndedAlsoClosesTheSleepScreen) {
    // 10 s frames. Each night a timer ends, then a scene key, the mixer or a session of
    // meditation starts a sound: it plays with the picture, and the next timer ends it again.
    auto d = simulateNight("1 tap F6\n185 dump\n186 tap K\n187 dump\n"
                           "188 tap F6\n372 dump\n373 tap N\n374 dump\n"
                           "375 tap F7\n740 dump\n741 tap B\n742 dump\n"
                           "743 tap F6\n927 dump\n",
                           10, 928);
    ASSERT_EQ(d.size(), 7u);
    for (const NightDump* ended : {&d[0], &d[2], &d[4], &d[6]}) {
        expectSilence(*ended);
    }
    for (const NightDump* woken : {&d[1], &d[3], &d[5]}) {
        EXPECT_FALSE(woken->self("/Overlays/SleepScreen")) << woken->time();
    }
    EXPECT_EQ(d[1].playingScenes(), std::vector<std::string>{"SeaWaves"});
    EXPECT_TRUE(d[3].shown(mixer));
    EXPECT_TRUE(d[5].shown(meditation));
    EXPECT_TRUE(d[5].enabled(meditation, "MusicPlayer"));
}

TEST(MainNight, AModeEndedByHomeOrATimerTakesItsPanelWithIt) {
    // 0.5 s frames: a session ended by Home, then the next one; the mixer ended by a timer.
    auto d = simulateNight("2 tap B\n4 dump\n6 tap Home\n8 dump\n10 tap B\n12 dump\n"
                           "14 tap N\n16 tap F6\n18 dump\n3640 dump\n3642 tap N\n3644 dump\n",
                           0.5, 3645);
    ASSERT_EQ(d.size(), 6u);
    const std::string meditatePanel = "/Menu/Meditate", mixerPanel = "/Menu/Mixer";
    for (const NightDump* x : {&d[0], &d[2]}) { // every session shows its panel
        EXPECT_TRUE(x->self(meditatePanel)) << x->time();
        EXPECT_TRUE(x->shown(meditation)) << x->time();
    }
    EXPECT_FALSE(d[1].shown(meditation)); // Home ends the session, and its panel goes too
    EXPECT_FALSE(d[1].self(meditatePanel));
    EXPECT_TRUE(d[3].self(mixerPanel));
    expectSilence(d[4]); // the timer ends the mixer, and its panel goes too
    EXPECT_FALSE(d[4].self(mixerPanel));
    EXPECT_TRUE(d[5].shown(mixer)); // N then opens both again
    EXPECT_TRUE(d[5].self(mixerPanel));
}

TEST(MainNight, TheLastMinuteFadesTheOutputOutAndACancelBringsItBack) {
    // 1 s frames; F6 at 1 s expires at 1801 s.
    std::string script = "1 tap F6\n2 dump\n423 dump\n1740 dump\n";
    for (int f = 1741; f <= 1802; ++f) {
        script += std::to_string(f) + " dump\n";
    }
    script += "1808 dump\n1809 tap K\n1810 tap F6\n3570 tap F8\n3570 dump\n3571 dump\n3572 dump\n";
    auto d = simulateNight(script, 1, 3573);
    ASSERT_EQ(d.size(), 3u + 62u + 4u);
    EXPECT_EQ(d[0].field("/Overlays/Sleep30min/Note", "TextLabel", "text"), "Sleep in 30 min");
    EXPECT_EQ(d[1].field("/Overlays/Sleep30min/Note", "TextLabel", "text"), "Sleep in 23 min");
    EXPECT_FLOAT_EQ(d[2].outputFade(), 1);
    float previous = 1;
    for (std::size_t i = 3; i < 3 + 62; ++i) {
        const float level = d[i].outputFade();
        EXPECT_LE(level, previous) << d[i].time();
        if (level > 1e-3f) { // steady steps in loudness down to -60 dB
            EXPECT_LT(20 * std::log10(previous / level), 2.0f) << d[i].time();
        }
        previous = level;
    }
    EXPECT_NEAR(d[3 + 30].outputFade(), 0.0306534f, 1e-6f); // halfway: -30 dB
    EXPECT_EQ(d[3 + 60].outputFade(), 0);                   // at expiry
    EXPECT_TRUE(d[3 + 60].playingScenes().empty());
    EXPECT_FLOAT_EQ(d[65].outputFade(), 1); // the timer node gone: the level is back for later
    // The second timer, cancelled 20 s into its fade: full level again within a second.
    EXPECT_NEAR(d[66].outputFade(), OutputFade::curve(20.0f / 60), 1e-3f); // a fresh fade

    EXPECT_GT(d[67].outputFade(), d[66].outputFade());
    EXPECT_FLOAT_EQ(d[68].outputFade(), 1);
    EXPECT_FALSE(d[68].self("/Overlays/SleepScreen"));
    EXPECT_EQ(d[68].playingScenes(), std::vector<std::string>{"SeaWaves"});
}

bool anyCardShown(const NightDump& d) {
    for (int i = 1; i <= 34; ++i) {
        if (d.shown("/TV/Overlay/Selection" + std::to_string(i))) {
            return true;
        }
    }
    return d.shown("/TV/Overlay/Background");
}

TEST(MainNight, OnlyLivingRoomModeOpensTheScenePickerAtStartAndPickingACardClosesIt) {
    // 0.1 s frames: the start-up phase would end at 1.5 s.
    auto desktop = simulateNight("20 dump\n100 dump\n", 0.1, 101);
    ASSERT_EQ(desktop.size(), 2u);
    for (const auto& d : desktop) {
        EXPECT_FALSE(anyCardShown(d)) << d.time();
    }
    // In living-room mode the picker opens; a card (on screen or by key) closes it, and the
    // Menu key opens it again, every time.
    auto tv = simulateNight("20 dump\n21 touch K\n22 dump\n30 tap Menu\n31 dump\n32 tap R\n"
                            "33 dump\n40 tap Menu\n41 touch F\n42 dump\n",
                            0.1, 43, "2026-06-21T23:00:00", {"--tv"});
    ASSERT_EQ(tv.size(), 5u);
    EXPECT_TRUE(anyCardShown(tv[0]));
    EXPECT_FALSE(anyCardShown(tv[1]));
    EXPECT_EQ(tv[1].playingScenes(), std::vector<std::string>{"SeaWaves"});
    EXPECT_TRUE(anyCardShown(tv[2]));
    EXPECT_FALSE(anyCardShown(tv[3]));
    EXPECT_EQ(tv[3].playingScenes(), std::vector<std::string>{"Waterfall"});
    EXPECT_FALSE(anyCardShown(tv[4]));
    EXPECT_EQ(tv[4].playingScenes(), std::vector<std::string>{"WhiteNoise"});
}

TEST(MainNight, TheSleepScreensWordsGiveWayToTheScenePickerAndComeBackWhenItCloses) {
    // 10 s frames: a timer ends, then the remote's overlay opens over the sleep screen and
    // closes again, twice.
    auto d = simulateNight("1 tap F6\n185 dump\n186 tap Menu\n187 dump\n188 tap Menu\n189 dump\n"
                           "190 tap Menu\n191 dump\n192 tap Menu\n193 dump\n",
                           10, 194);
    ASSERT_EQ(d.size(), 5u);
    const std::string words = "/Overlays/SleepScreen/Card/Words";
    for (std::size_t i = 0; i < d.size(); ++i) {
        const bool picker = i % 2 == 1;
        EXPECT_TRUE(d[i].self("/Overlays/SleepScreen")) << d[i].time();
        EXPECT_EQ(d[i].shown("/TV/Overlay/Background"), picker) << d[i].time();
        EXPECT_EQ(d[i].shown(words), !picker) << d[i].time();
    }
}

TEST(MainNight, EveryMeditationSessionBreathesAndTheNoiseColoursKeepDrifting) {
    // 0.5 s frames: meditation, Home, meditation again; white noise, the sea, white noise again.
    std::string script = "10 tap B\n30 tap Home\n40 tap B\n100 tap F\n120 tap K\n140 tap F\n";
    for (int f = 41; f <= 61; ++f) {
        script += std::to_string(f) + " dump\n";
    }
    for (int f = 141; f <= 161; ++f) {
        script += std::to_string(f) + " dump\n";
    }
    auto d = simulateNight(script, 0.5, 162);
    ASSERT_EQ(d.size(), 42u);
    const std::string guide = "/Special/MeditateButton/Guide/";
    std::set<std::string> phases;
    for (std::size_t i = 0; i < 21; ++i) {
        for (const char* phase : {"BreathIn", "BreathHold", "BreathOut"}) {
            if (d[i].shown(guide + phase)) {
                phases.insert(phase);
            }
        }
    }
    EXPECT_EQ(phases.size(), 3u) << "the second session's guide stands still";
    std::set<bool> warm;
    for (std::size_t i = 21; i < 42; ++i) {
        warm.insert(d[i].shown("/Scenes/WhiteNoise/Drift/Warm"));
    }
    EXPECT_EQ(warm.size(), 2u) << "the colours no longer drift on a second visit";
}

// Each fade member with the field that holds its full value and the target and its strength.
struct FadeKind {
    const char* member;
    const char* fullValue;
    const char* target;
    const char* strength;
};
const FadeKind fadeKinds[] = {
    {"LightAtNight", "lightIntensity", "Light", "intensity"},
    {"LightAtDay", "lightIntensity", "Light", "intensity"},
    {"ParticleAtNight", "particleEmission", "ParticleSystem", "emissionRate"},
    {"ParticleAtDay", "particleEmission", "ParticleSystem", "emissionRate"},
    {"AudioAtNight", "audioVolume", "AudioSource", "volume"},
    {"AudioAtDay", "audioVolume", "AudioSource", "volume"},
    {"LightAtNightOrTwilight", "lightIntensity", "Light", "intensity"},
    {"LightAtDayOrTwilight", "lightIntensity", "Light", "intensity"},
    {"ParticleAtNightOrTwilight", "particleEmission", "ParticleSystem", "emissionRate"},
    {"ParticleAtDayOrTwilight", "particleEmission", "ParticleSystem", "emissionRate"},
    {"AudioAtNightOrTwilight", "audioVolume", "AudioSource", "volume"},
    {"AudioAtDayOrTwilight", "audioVolume", "AudioSource", "volume"},
};

TEST(MainNight, LampsChorusesAndShaftsKeepTheirFullStrengthOverDayNightDayRevisits) {
    // One-minute frames from 20:30: birds, forest light, the hut and crickets in turn, at dusk,
    // at night, at dawn, at noon and on the next night. Each visit lasts a minute, longer than
    // any fade.
    const std::vector<std::string> visit{"U", "J", "Keypad0", "Q"};
    const int rounds[] = {30, 60, 240, 480, 930, 1650};
    std::string script = "0 dump\n";
    for (int r : rounds) {
        for (std::size_t i = 0; i < visit.size(); ++i) {
            script += std::to_string(r + static_cast<int>(i)) + " tap " + visit[i] + "\n" +
                      std::to_string(r + static_cast<int>(i) + 1) + " dump\n";
        }
    }
    auto d = simulateNight(script, 60, 1660, "2026-06-21T20:30:00");
    ASSERT_EQ(d.size(), 1u + 6u * visit.size());
    const NightDump& load = d[0];
    const char* const slots[] = {"BirdChirping", "SunShaft", "Drizzle", "NightCrickets"};
    int members = 0;
    for (std::size_t v = 0; v < visit.size(); ++v) {
        const std::string under = std::string("/Scenes/") + slots[v];
        for (const auto& kind : fadeKinds) {
            for (const auto& path : load.nodesWith(under, kind.member)) {
                ++members;
                // The scene's strength: the member's full value once its scene has started,
                // the target's own before.
                const auto full =
                    std::max(load.field(path, kind.member, kind.fullValue).get<float>(),
                             load.field(path, kind.target, kind.strength).get<float>());
                for (std::size_t r = 0; r < std::size(rounds); ++r) {
                    const NightDump& now = d[1 + r * visit.size() + v]; // a minute into the visit
                    EXPECT_EQ(now.field(path, kind.member, kind.fullValue).get<float>(), full)
                        << path << " at " << now.time();
                    const float lerp = now.field(path, kind.member, "lerpTime").get<float>();
                    EXPECT_NEAR(now.field(path, kind.target, kind.strength).get<float>(),
                                full * lerp, 1e-4)
                        << path << " at " << now.time();
                }
            }
        }
    }
    EXPECT_GE(members, 4); // the scenes do have day and night members to check
    // At midnight the hut's lamps are lit, at noon the forest's daylight is.
    auto strength = [&](const NightDump& now, const char* slot, const char* member) {
        float sum = 0;
        for (const auto& path : now.nodesWith(std::string("/Scenes/") + slot, member)) {
            sum += now.field(path, "Light", "intensity").get<float>();
        }
        return sum;
    };
    EXPECT_GT(strength(d[1 + 5 * visit.size() + 2], "Drizzle", "LightAtNightOrTwilight"), 0);
    EXPECT_GT(strength(d[1 + 4 * visit.size() + 1], "SunShaft", "LightAtDayOrTwilight"), 0);
}

TEST(MainNight, EveryVolumePressIsHeardAndShownAndAPauseShowsWhileItLasts) {
    // 0.1 s frames: fifteen presses down, one up; five up at full, one down; then a pause.
    std::string script = "5 dump\n";
    for (int f = 10; f < 40; f += 2) {
        script += std::to_string(f) + " tap KeypadDivide\n";
    }
    script += "40 tap KeypadMultiply\n41 dump\n55 dump\n62 dump\n";
    for (int f = 70; f < 90; f += 2) {
        script += std::to_string(f) + " tap KeypadMultiply\n";
    }
    script += "90 tap KeypadDivide\n91 dump\n100 tap KeypadPeriod\n101 dump\n";
    script += "200 dump\n210 tap KeypadPeriod\n211 dump\n240 dump\n";
    auto d = simulateNight(script, 0.1, 241);
    ASSERT_EQ(d.size(), 9u);
    const std::string level = "/Overlays/Volume/Level";
    EXPECT_FALSE(d[0].shown(level)); // nothing at start
    EXPECT_NEAR(d[1].device()["masterVolume"].get<float>(), 0.1f, 1e-6f);
    EXPECT_TRUE(d[1].shown(level));
    EXPECT_EQ(d[1].field(level, "TextLabel", "text"), "Volume 10 %");
    EXPECT_TRUE(d[2].shown(level));  // 1.4 s later
    EXPECT_FALSE(d[3].shown(level)); // 2.1 s later
    EXPECT_NEAR(d[4].device()["masterVolume"].get<float>(), 0.9f, 1e-6f);
    EXPECT_EQ(d[4].field(level, "TextLabel", "text"), "Volume 90 %");
    EXPECT_EQ(d[5].field(level, "TextLabel", "text"), "Sound paused");
    EXPECT_TRUE(d[6].shown(level)); // for as long as the pause lasts
    EXPECT_EQ(d[7].field(level, "TextLabel", "text"), "Volume 90 %");
    EXPECT_FALSE(d[8].shown(level)); // resumed: the level goes after its two seconds
}

TEST(MainNight, ModesAreLeftCleanlyEveryTime) {
    // 0.5 s frames. The mixer under the sea, stopped by M; again, stopped by its button.
    // Meditation left with B (the sea comes back), left with a scene key, and ended by Home,
    // each followed by a session that has its music again.
    auto d = simulateNight("2 tap K\n4 tap N\n6 tap K\n8 dump\n10 tap Backspace\n12 dump\n"
                           "14 tap N\n16 tap R\n18 touch Backspace\n20 dump\n"
                           "22 tap B\n24 dump\n26 tap B\n28 dump\n"
                           "30 tap B\n32 dump\n34 tap K\n36 dump\n"
                           "38 tap B\n40 tap Home\n42 dump\n44 tap B\n46 dump\n"
                           "48 tap N\n50 dump\n52 tap B\n54 dump\n",
                           0.5, 55);
    ASSERT_EQ(d.size(), 11u);
    const std::string indicator = "/Overlays/MixerPlaying";
    auto musicPlays = [&](const NightDump& x) {
        return x.shown(meditation) && x.enabled(meditation, "MusicPlayer");
    };
    EXPECT_TRUE(d[0].shown(mixer)); // the layers under the sea, and a note that says so
    EXPECT_TRUE(d[0].shown(indicator));
    EXPECT_EQ(d[0].playingScenes(), std::vector<std::string>{"SeaWaves"});
    for (const NightDump* x : {&d[1], &d[2]}) { // M, then the on-screen "Stop mixer"
        EXPECT_FALSE(x->shown(mixer)) << x->time();
        EXPECT_FALSE(x->shown(indicator)) << x->time();
        EXPECT_FALSE(x->playingScenes().empty()) << x->time();
    }
    EXPECT_TRUE(musicPlays(d[3]));
    EXPECT_FALSE(d[4].shown(meditation)); // B again: the session ends, the waterfall returns
    EXPECT_EQ(d[4].playingScenes(), std::vector<std::string>{"Waterfall"});
    EXPECT_TRUE(musicPlays(d[5]));
    EXPECT_FALSE(d[6].shown(meditation)); // a scene key: that scene alone, no music under it
    EXPECT_EQ(d[6].playingScenes(), std::vector<std::string>{"SeaWaves"});
    EXPECT_FALSE(d[7].shown(meditation)); // Home closed the session
    EXPECT_TRUE(musicPlays(d[8]));        // and the next one has its music
    // The mixer and a session exclude each other, whichever comes second.
    EXPECT_TRUE(d[9].shown(mixer));
    EXPECT_FALSE(d[9].shown(meditation));
    EXPECT_TRUE(musicPlays(d[10]));
    EXPECT_FALSE(d[10].shown(mixer));
}

TEST(MainNight, AfterHideMenuOrTheCreditsASmallControlBringsTheMenuBack) {
    // "Hide menu" and the corner control both send Home; the credits hide the bar as well.
    auto d = simulateNight("5 dump\n6 touch Home\n7 dump\n8 touch Home\n9 dump\n"
                           "10 tap F12\n11 dump\n12 touch Home\n13 dump\n14 touch Home\n15 dump\n",
                           0.1, 16);
    ASSERT_EQ(d.size(), 6u);
    const std::string bar = "/Menu/Previous/Home", back = "/Menu/Return";
    for (const auto& x : d) {
        EXPECT_NE(x.shown(bar), x.shown(back)) << x.time(); // one way or the other, always
    }
    EXPECT_TRUE(d[0].shown(bar));
    EXPECT_FALSE(d[1].shown(bar));
    EXPECT_EQ(d[1].field(back, "Button", "keyCode"), 278);
    EXPECT_TRUE(d[2].shown(bar));
    EXPECT_FALSE(d[3].shown(bar)); // the credits
    EXPECT_TRUE(d[4].shown(bar));  // the corner control: the menu, the credits closed
    EXPECT_FALSE(d[4].self("/Overlays/CreditsCard"));
    EXPECT_FALSE(d[5].shown(bar));
}

TEST(MainNight, NClosesAndOpensTheMixersPanelWhileItsLayersAndTheSceneUnderThemPlayOn) {
    // 0.5 s frames: the mixer alone, N twice; then the sea under the layers, N twice; then
    // Backspace stops the layers and the next N opens the mixer again.
    auto d = simulateNight("2 tap N\n4 dump\n6 tap N\n8 dump\n10 tap N\n12 dump\n"
                           "14 tap K\n16 dump\n18 tap N\n20 dump\n22 tap N\n24 dump\n"
                           "26 tap Backspace\n28 dump\n30 tap N\n32 dump\n",
                           0.5, 33);
    ASSERT_EQ(d.size(), 8u);
    const std::string panel = "/Menu/Mixer", note = "/Overlays/MixerPlaying";
    const auto slider = [](const NightDump& x) {
        return x.enabled("/Special/MixerButton/Rain", "Slider");
    };
    const bool panelOpen[] = {true, false, true, true, false, true, false, true};
    for (std::size_t i = 0; i < d.size(); ++i) {
        SCOPED_TRACE(d[i].time());
        const bool layers = i != 6;
        EXPECT_EQ(d[i].shown(mixer), layers);
        EXPECT_EQ(d[i].shown(panel), panelOpen[i]);
        if (layers) {
            EXPECT_EQ(slider(d[i]), panelOpen[i]); // drawn and dragged only with the panel
        }
        // The note says the layers play wherever the panel does not show them, or under a scene.
        EXPECT_EQ(d[i].shown(note), layers && (!panelOpen[i] || (i >= 3 && i <= 5)));
        const auto sea = std::vector<std::string>{"SeaWaves"};
        EXPECT_EQ(d[i].playingScenes(), i >= 3 && i <= 6 ? sea : std::vector<std::string>{});
    }
}

TEST(MainNight, HomeOnTheSleepScreenOpensTheMenuAndItsSceneListNightAfterNight) {
    // 10 s frames. The first night ends with the menu shown, the second with it hidden.
    auto d = simulateNight("1 tap F6\n185 dump\n186 tap Home\n187 dump\n188 tap Home\n189 dump\n"
                           "190 tap F6\n375 dump\n376 tap Home\n377 dump\n378 tap Home\n379 dump\n",
                           10, 380);
    ASSERT_EQ(d.size(), 6u);
    const std::string bar = "/Menu/Previous/Home", list = "/Menu/SceneList/Scroll";
    for (int night : {0, 1}) {
        const NightDump &ended = d[3 * night], &woken = d[3 * night + 1],
                        &hidden = d[3 * night + 2];
        EXPECT_TRUE(ended.shown("/Overlays/SleepScreen")) << ended.time();
        EXPECT_EQ(ended.shown(bar), night == 0) << ended.time();
        EXPECT_FALSE(woken.shown("/Overlays/SleepScreen")) << woken.time();
        EXPECT_TRUE(woken.shown(bar)) << woken.time();
        EXPECT_TRUE(woken.shown(list)) << woken.time();
        EXPECT_FALSE(hidden.shown(bar)) << hidden.time();
        EXPECT_FALSE(hidden.shown(list)) << hidden.time();
    }
}

TEST(MainNight, TheSceneListPagesInOnePlaceAndGivesWayToThePanels) {
    // 0.1 s frames: the list opened, its tabs pressed (the current one twice), then a panel.
    auto d = simulateNight("2 tap Home\n4 tap Home\n6 dump\n8 touch JoystickButton1\n10 dump\n"
                           "12 touch JoystickButton1\n14 dump\n16 touch JoystickButton3\n18 dump\n"
                           "20 tap Z\n22 dump\n",
                           0.1, 23);
    ASSERT_EQ(d.size(), 5u);
    const std::string list = "/Menu/SceneList/Scroll";
    auto page = [&](const NightDump& x) {
        int shown = 0, which = 0;
        for (int i = 1; i <= 4; ++i) {
            if (x.shown(list + "/Page" + std::to_string(i))) {
                ++shown;
                which = i;
            }
        }
        return shown == 1 ? which : -shown; // exactly one page shows, or how many do
    };
    EXPECT_EQ(page(d[0]), 1);
    EXPECT_EQ(page(d[1]), 2);
    EXPECT_EQ(page(d[2]), 2); // its own tab again keeps the page
    EXPECT_EQ(page(d[3]), 4);
    EXPECT_TRUE(d[4].shown("/Menu/WeatherOptions"));
    EXPECT_FALSE(d[4].shown(list)); // the panel takes the list's place rather than covering it
}

TEST(MainNight, HomeShowsOrHidesTheWholeMenuAfterAnySequenceOfCreditsPanelsAndScenes) {
    const std::vector<std::string> keys{"F12",     "Home", "Home", "F12",  "F12",  "Home", "Z",
                                        "K",       "Home", "Home", "F12",  "K",    "Home", "X",
                                        "Home",    "F12",  "Home", "B",    "Home", "Home", "N",
                                        "Keypad0", "Home", "F12",  "Home", "Home"};
    std::string script;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        script += std::to_string(10 + 2 * i) + " tap " + keys[i] + "\n" +
                  std::to_string(11 + 2 * i) + " dump\n";
    }
    auto d = simulateNight(script, 0.1, 70);
    ASSERT_EQ(d.size(), keys.size());
    const char* const whole[] = {"/Menu/Previous/Home", "/Menu/Previous", "/Menu/SceneList/Scroll",
                                 "/Menu/Background"};
    bool barShown = true; // at start the bar shows while the list waits to be opened
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == "Home") {
            for (const char* path : whole) {
                EXPECT_EQ(d[i].shown(path), !barShown) << "press " << i << ": " << path;
            }
        }
        barShown = d[i].shown("/Menu/Previous/Home");
    }
}

// Particles are unlit, so a pale leaf would glow in the dark; a dark one on the open night wind
// passes for a bug. The winds blow leaves by day only; the park's keep falling at night as dark
// shapes under its trees.
TEST(MainNight, LeavesFlyInColourByDayAndAtNightOnlyAsDarkShapesInThePark) {
    // Half-second frames: each windy scene in turn for 20 s, longer than its fades, at noon
    // and after midnight.
    const char* const keys[] = {"Keypad4", "Keypad3", "Keypad2", "I"};
    const char* const slots[] = {"GentleBreeze", "ModerateWind", "StrongGale", "AutumnLeaves"};
    std::string script;
    for (int v = 0; v < 4; ++v) {
        script += std::to_string(1 + 40 * v) + " tap " + keys[v] + "\n" +
                  std::to_string(40 * (v + 1)) + " dump\n";
    }
    for (const char* clock : {"2026-06-21T12:00:00", "2026-06-21T00:30:00"}) {
        const bool night = clock[12] == '0';
        const auto d = simulateNight(script, 0.5, 161, clock);
        ASSERT_EQ(d.size(), 4u) << clock;
        for (int v = 0; v < 4; ++v) {
            int flying = 0;
            for (const auto& path :
                 d[v].nodesWith(std::string("/Scenes/") + slots[v], "ParticleSystem")) {
                if (d[v].field(path, "ParticleSystem", "texture") != "leaf" ||
                    d[v].field(path, "ParticleSystem", "emissionRate").get<float>() <= 0) {
                    continue;
                }
                ++flying;
                const auto c = d[v].field(path, "ParticleSystem", "color");
                const float luma = 0.2126f * c[0].get<float>() + 0.7152f * c[1].get<float>() +
                                   0.0722f * c[2].get<float>();
                if (night) {
                    EXPECT_LT(luma, 0.08f) << path << " at " << clock;
                } else {
                    EXPECT_GT(luma, 0.15f) << path << " at " << clock;
                }
            }
            const bool park = v == 3;
            if (night && !park) {
                EXPECT_EQ(flying, 0) << slots[v] << " at " << clock;
            } else {
                EXPECT_GT(flying, 0) << slots[v] << " at " << clock;
            }
        }
    }
}

} // namespace
} // namespace nh
