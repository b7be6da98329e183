// Every on-screen control of the built-in main scene lies inside its panel and inside the
// window, and no panel covers the home bar, at the three window sizes people use most.
#include "input/Key.h"
#include "platform/backend/headless/HeadlessDriver.h"
#include "platform/render/Camera.h"
#include "platform/render/TextLabel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TouchLayer.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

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

INSTANTIATE_TEST_SUITE_P(WindowSizes, MainLayout,
                         testing::Values(std::pair{1280, 720}, std::pair{1920, 1080},
                                         std::pair{800, 600}));

} // namespace
} // namespace nh
