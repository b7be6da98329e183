// Every on-screen control of the built-in main scene lies inside its panel and inside the
// window, no panel covers the home bar, and whatever is open at once (panels, cards, notes, the
// clock and the device's notice) never overlaps, at the three window sizes people use most.
#include "input/Key.h"
#include "platform/backend/headless/HeadlessDriver.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TouchLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>
#include <vector>

namespace nh {
namespace {

// Controls that sit beside their panel rather than below it, by the path their node starts
// with, and the node whose panel holds them.
const std::map<std::string, std::string> besidePanels = {
    {"/Menu/Previous/Home", "/Menu/Background"},
    {"/TV/Overlay/Selection", "/TV/Overlay/Background"},
    {"/Special/MixerButton/", "/Special/MixerButton/Backdrop"},
};
const char* const homeBar = "/Menu/Background";
// The title card covers the whole window for its first moment by design.
const char* const titleCard = "/Overlays/TitleCard";

bool inside(const ScreenRect& inner, const ScreenRect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top &&
           inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

bool overlap(const ScreenRect& a, const ScreenRect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// Written with a stream: GCC 12's restrict check misreads chains of string additions at -O3.
std::string describe(const ScreenRect& r) {
    std::ostringstream out;
    out << '(' << r.left << ", " << r.top << ") " << r.width << 'x' << r.height;
    return out.str();
}

class MainLayout : public testing::TestWithParam<std::pair<int, int>> {
protected:
    void SetUp() override {
        driver.library().addDirectory(NH_SCENES_DIR);
        ASSERT_TRUE(driver.loadFile(std::string(NH_SCENES_DIR) + "/Main.json").empty());
        width = GetParam().first;
        height = GetParam().second;
    }
    ScreenRect rect(const ScreenLayout& layout) const { return layoutRect(layout, width, height); }

    const Panel* panelOf(const SceneNode& n) {
        for (const auto& [prefix, holder] : besidePanels) {
            if (n.path().rfind(prefix, 0) == 0 && n.path() != holder) {
                // A group below the prefix with a panel of its own keeps to that panel.
                for (const SceneNode* at = &n; at && at->path().size() > prefix.size();
                     at = at->parent()) {
                    if (const Panel* p = at->getComponent<Panel>()) {
                        return p;
                    }
                }
                return driver.scene().findNode(holder)->getComponent<Panel>();
            }
        }
        for (const SceneNode* at = &n; at; at = at->parent()) {
            if (const Panel* p = at->getComponent<Panel>()) {
                return p;
            }
        }
        return nullptr;
    }

    // A control belongs to the panel that holds it; a panel inside another panel's node (a
    // focus ring) to that one; anything else stands alone.
    const SceneNode* groupOf(const Component& c, HeadlessDriver& run) {
        const SceneNode* from = dynamic_cast<const Panel*>(&c) ? c.node().parent() : &c.node();
        if (!from) {
            return &c.node();
        }
        for (const auto& [prefix, holder] : besidePanels) {
            if (from->path().rfind(prefix, 0) == 0 && from->path() != holder) {
                for (const SceneNode* at = from; at && at->path().size() > prefix.size();
                     at = at->parent()) {
                    if (at->getComponent<Panel>()) {
                        return at;
                    }
                }
                return run.scene().findNode(holder);
            }
        }
        for (const SceneNode* at = from; at; at = at->parent()) {
            if (at->getComponent<Panel>()) {
                return at;
            }
        }
        return &c.node();
    }

    // The pixels the dial's rim spans, from the top left as layouts are.
    ScreenRect dialRect(HeadlessDriver& run, const SceneNode& dial) const {
        const Camera& camera = *Camera::main(run.scene());
        float left = 1, right = 0, bottom = 1, top = 0;
        for (Vec3 rim :
             {Vec3{0.5f, 0, 0}, Vec3{-0.5f, 0, 0}, Vec3{0, 0, 0.5f}, Vec3{0, 0, -0.5f}}) {
            const Vec3 seen = camera.worldToViewFraction(dial.localToWorld(rim));
            left = std::min(left, seen.x);
            right = std::max(right, seen.x);
            bottom = std::min(bottom, seen.y);
            top = std::max(top, seen.y);
        }
        return {static_cast<int>(left * width), static_cast<int>((1 - top) * height),
                static_cast<int>((right - left) * width),
                static_cast<int>((top - bottom) * height)};
    }

    void check(const SceneNode& n, const ScreenRect& window) {
        if (n.path() == titleCard) {
            return;
        }
        const Panel* panel = panelOf(n);
        auto control = [&](const ScreenLayout& layout, const char* kind) {
            const ScreenRect r = rect(layout);
            ++controls;
            EXPECT_TRUE(inside(r, window)) << kind << " on " << n.path() << " at " << describe(r);
            if (panel) {
                EXPECT_TRUE(inside(r, rect(panel->layout)))
                    << kind << " on " << n.path() << " at " << describe(r) << " outside its panel "
                    << describe(rect(panel->layout)) << " on " << panel->node().path();
            }
        };
        for (const auto& c : n.components()) {
            if (auto* b = dynamic_cast<const Button*>(c.get())) {
                control(b->layout, "button");
            } else if (auto* s = dynamic_cast<const Slider*>(c.get())) {
                control(s->layout, "slider");
            } else if (auto* t = dynamic_cast<const TextLabel*>(c.get()); t && t->screenSpace) {
                control(t->layout, "label");
            } else if (auto* p = dynamic_cast<const Panel*>(c.get())) {
                const ScreenRect r = rect(p->layout);
                EXPECT_TRUE(inside(r, window)) << "panel on " << n.path() << " at " << describe(r);
                if (n.path() != homeBar) {
                    EXPECT_FALSE(overlap(r, bar)) << "panel on " << n.path() << " at "
                                                  << describe(r) << " covers the home bar";
                }
            }
        }
        for (const auto& child : n.children()) {
            check(*child, window);
        }
    }

    HeadlessDriver driver;
    int width = 0, height = 0;
    ScreenRect bar;
    int controls = 0;
};

TEST_P(MainLayout, EveryControlLiesInsideItsPanelAndTheWindowAndNoPanelCoversTheHomeBar) {
    const ScreenRect window{0, 0, width, height};
    bar = rect(driver.scene().findNode(homeBar)->getComponent<Panel>()->layout);
    for (const auto& root : driver.scene().roots()) {
        check(*root, window);
    }
    EXPECT_GT(controls, 150); // every panel's buttons, the cards, the sliders and the labels
}

// The clock is part of the picture, a dial near the view's top right corner: whatever the
// window's shape it stays whole inside the window.
TEST_P(MainLayout, TheClockDialLiesWhollyInsideTheWindow) {
    driver.engine().setScreenSize(width, height);
    driver.pressPhysical(Key::F11);
    driver.step();
    driver.step();
    const SceneNode& dial = *driver.scene().findNode("/Overlays/Clock/Dial");
    ASSERT_TRUE(dial.activeInHierarchy());
    const Camera& camera = *Camera::main(driver.scene());
    // The unit cylinder's rim, turned to face the viewer.
    for (Vec3 rim : {Vec3{0.5f, 0, 0}, Vec3{-0.5f, 0, 0}, Vec3{0, 0, 0.5f}, Vec3{0, 0, -0.5f}}) {
        const Vec3 seen = camera.worldToViewFraction(dial.localToWorld(rim));
        EXPECT_TRUE(seen.x > 0.02f && seen.x < 0.98f && seen.y > 0.02f && seen.y < 0.98f)
            << "the dial's rim at (" << seen.x << ", " << seen.y << ") of the view";
    }
}

// What is on screen together, each row from the start of the program (menu shown, title card
// gone) with the clock switched on, and a device notice arriving last.
struct OpenState {
    const char* name;
    std::vector<KeyCode> keys; // one a frame
    std::function<void(HeadlessDriver&)> extra = {};
};

void showSleepScreen(HeadlessDriver& driver) {
    driver.scene().findNode("/Overlays/SleepScreen")->setActive(true);
}

const OpenState openStates[] = {
    {"the menu", {}},
    {"the scene list", {Key::Home, Key::Home}},
    {"the weather panel", {Key::Z}},
    {"the nature panel", {Key::C}},
    {"the other panel", {Key::V}},
    {"the settings with a timer and the volume", {Key::X, Key::F6, Key::KeypadMultiply}},
    {"meditation", {Key::B}},
    {"meditation and the settings", {Key::B, Key::X}},
    {"the mixer", {Key::N}},
    {"the mixer and the settings", {Key::N, Key::X}},
    {"the mixer under a scene, a timer and the volume",
     {Key::N, Key::Keypad0, Key::F6, Key::KeypadMultiply}},
    {"the mixer's layers with its panel closed", {Key::N, Key::N}},
    {"the remote's overlay", {Key::Menu}},
    {"the remote's overlay over the mixer", {Key::N, Key::Menu}},
    {"the remote's overlay over the settings", {Key::X, Key::Menu}},
    {"the remote's overlay over meditation", {Key::B, Key::Menu}},
    {"the credits", {Key::F12}},
    {"the credits over the mixer", {Key::N, Key::F12}},
    {"the sleep screen", {}, showSleepScreen},
    {"the sleep screen and the remote's overlay", {Key::Menu}, showSleepScreen},
};

// One thing drawn on screen: a control, or the clock's dial, and what it belongs to. Things
// of one group (a panel and what it holds) share their place by design.
struct Shown {
    std::string what;
    const SceneNode* group;
    ScreenRect rect;
};

TEST_P(MainLayout, NothingOpenAtOnceOverlapsAnotherNorTheClockNorTheDeviceNotice) {
    for (const OpenState& state : openStates) {
        SCOPED_TRACE(state.name);
        HeadlessDriver run;
        run.library().addDirectory(NH_SCENES_DIR);
        ASSERT_TRUE(run.loadFile(std::string(NH_SCENES_DIR) + "/Main.json").empty());
        run.engine().setScreenSize(width, height);
        run.runUntil(2); // past the title card
        std::vector<KeyCode> keys{Key::F11};
        keys.insert(keys.end(), state.keys.begin(), state.keys.end());
        for (KeyCode key : keys) {
            run.pressPhysical(key);
            run.run(3);
        }
        if (state.extra) {
            state.extra(run);
        }
        run.device().notices.push_back("Nothing on this computer could open the page.");
        run.run(3);
        ASSERT_TRUE(run.scene().findNode("/Overlays/Notice/Card")->activeInHierarchy());

        std::vector<Shown> shown;
        for (Component* c : run.scene().components()) {
            if (!c->isActiveAndEnabled() || c->node().path().rfind(titleCard, 0) == 0) {
                continue;
            }
            const ScreenLayout* layout = nullptr;
            if (auto* b = dynamic_cast<const Button*>(c)) {
                layout = &b->layout;
            } else if (auto* s = dynamic_cast<const Slider*>(c)) {
                layout = &s->layout;
            } else if (auto* t = dynamic_cast<const TextLabel*>(c)) {
                layout = t->screenSpace && !t->text.empty() ? &t->layout : nullptr;
            } else if (auto* p = dynamic_cast<const Panel*>(c)) {
                layout = &p->layout;
            }
            if (layout) {
                shown.push_back({c->node().path(), groupOf(*c, run), rect(*layout)});
            }
        }
        const SceneNode& dial = *run.scene().findNode("/Overlays/Clock/Dial");
        if (dial.getComponent<MeshRenderer>()->isActiveAndEnabled()) {
            shown.push_back({"the clock", &dial, dialRect(run, dial)});
        } else {
            // Nothing but the bar, the hint and the notice: the clock's corner is free.
            EXPECT_NE(&state, &openStates[0]) << "the clock gave way to nothing";
        }
        for (std::size_t i = 0; i < shown.size(); ++i) {
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                const Shown &a = shown[i], &b = shown[j];
                EXPECT_FALSE(a.group != b.group && overlap(a.rect, b.rect))
                    << a.what << " at " << describe(a.rect) << " overlaps " << b.what << " at "
                    << describe(b.rect);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, MainLayout,
                         testing::Values(std::pair{1280, 720}, std::pair{1920, 1080},
                                         std::pair{800, 600}));

} // namespace
} // namespace nh
