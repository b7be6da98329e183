/*
 * Fixes the serialized face of the components: which field names each registered class lists, in
 * what order, and a few default values. Components are created by name through the registry and
 * handed a field visitor, so no scene is loaded. One visitor gathers names only, the other gathers
 * values. Renaming, adding, removing or moving a field of a class in the table makes the first
 * test fail.
 */
#include "platform/scene/ComponentRegistry.h"
#include "support/keys/KeysScene.h"

#include <gtest/gtest.h>

#include <map>

namespace nh {
namespace {

using test::keys::slotNames;

// The field names a component lists, in order.
class NameCollector final : public FieldVisitor {
public:
    std::vector<std::string> names;

protected:
    // Every kind of field ends up here, so the list keeps the order of the visits and ignores
    // types and values.
    void add(std::string_view n) { names.emplace_back(n); }
    void visitBool(std::string_view n, bool&) override { add(n); }
    void visitInt(std::string_view n, int&, const EnumInfo*) override { add(n); }
    void visitFloat(std::string_view n, float&) override { add(n); }
    void visitString(std::string_view n, std::string&) override { add(n); }
    void visitVec2(std::string_view n, Vec2&) override { add(n); }
    void visitVec3(std::string_view n, Vec3&) override { add(n); }
    void visitColor(std::string_view n, Color&) override { add(n); }
    void visitColorList(std::string_view n, std::vector<Color>&) override { add(n); }
    void visitRef(std::string_view n, AnyRef&, const RefTarget&) override { add(n); }
    void visitRefList(std::string_view n, RefListAccess&) override { add(n); }
};

// An unregistered type is reported and yields an empty list. EXPECT is used because a gtest ASSERT
// cannot stand in a function that returns a value. The message also keeps a missing class from
// passing as one without fields, such as RateLink.
std::vector<std::string> fieldsOf(const std::string& type) {
    auto component = ComponentRegistry::instance().create(type);
    EXPECT_NE(component, nullptr) << type << " is not registered";
    NameCollector names;
    if (component) {
        component->visitFields(names);
    }
    return names.names;
}

// Joins the parts in the order given, so shared runs of names can be combined with a class's own
// fields.
std::vector<std::string> concat(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (auto& p : parts) {
        all.insert(all.end(), p.begin(), p.end());
    }
    return all;
}

// The count is written out as 34 rather than taken from TVOverlayNodes, so a change of that
// constant shows up as a failure. The result has 35 names, with Background last.
std::vector<std::string> overlayNodes() {
    std::vector<std::string> names;
    for (int i = 1; i <= 34; ++i) {
        names.push_back("Selection" + std::to_string(i));
    }
    names.push_back("Background");
    return names;
}

TEST(ComponentFields, EveryClassListsItsFieldsByNameInOrder) {
    // The plain scene selectors and SleepTimer share this list: all slots, then the two panels,
    // then Colour. The special selectors put their own node in place of the panels.
    const auto roster = concat({slotNames(), {"Meditate", "ScrollArea", "Colour"}});
    const std::pair<std::string, std::vector<std::string>> table[] = {
        {"EnableRainstorm", roster},
        {"EnableShower", roster},
        {"SleepTimer", roster},
        {"EnableMeditate", concat({slotNames(), {"MeditateButton", "Colour"}})},
        {"EnableMixer", concat({slotNames(), {"MixerButton", "Colour"}})},
        {"Credits", concat({slotNames(),
                            {"Meditate", "ScrollArea", "CreditObject", "Colour", "Simulations",
                             "Weather", "Nature", "Other", "Settings", "Previous", "Menu",
                             "Background", "Clock", "Timer1", "Timer2"}})},
        {"MenuUIControl",
         {"Home", "Previous", "Simulations", "Background", "WeatherOptions", "NatureOptions",
          "Other", "Settings", "Meditate", "Mixer", "MeditateButton", "MixerButton",
          "SleepActivate", "Credits", "MusicPlayerScript"}},
        {"SimulationsControl", {"Simulations", "Page1", "Page2", "Page3", "Page4"}},
        {"TVSelection", {"selection", "models"}},
        {"UIControllerTVActivate", concat({overlayNodes(), {"Activate", "Deactivate"}})},
        {"UIControllerTVDeactivate", concat({overlayNodes(), {"Activate", "Deactivate"}})},
        {"UIControllerTVEnable", overlayNodes()},
        {"TVScriptActive", {"Clock", "Image", "Deactivate"}},
        {"TriggerActive", {"Object"}},
        {"OnObjectActive", {"Object"}},
        {"SleepControl", {"Sleep30min", "Sleep60min", "SleepActivate"}},
        {"SleepActivate",
         {"objectToActivate", "objectToDeactivate", "SecondsActivate", "SecondsDeactivate"}},
        {"Clock", {"hoursTransform", "minutesTransform", "secondsTransform", "continuous"}},
        {"ClockController", {"Clock"}},
        {"ClockControllerTV", {"Clock"}},
        {"ImageEffectController", {"Sepia", "BlackWhite", "PostProcessScript"}},
        {"ImageEffectControllerTV", {"BlackWhite", "PostProcessScript"}},
        {"RateLink", {}},
        {"RemoveAds", {}},
        {"LoadMain", {}},
        {"SleepTimeOutNever", {}},
        {"ExitApp", {}},
        {"ScreenshotTaker", {}},
    };
    // EXPECT lets the loop go on after a mismatch, so one run reports every class that differs.
    for (const auto& [type, fields] : table) {
        EXPECT_EQ(fieldsOf(type), fields) << type;
    }
}

// Reads the values that freshly created components hold before any scene data is applied to them.
TEST(ComponentFields, ConstructorDefaults) {
    auto delay = ComponentRegistry::instance().create("SleepActivate");
    auto clock = ComponentRegistry::instance().create("Clock");
    auto carousel = ComponentRegistry::instance().create("TVSelection");
    struct Reader final : PartialFieldVisitor {
        std::map<std::string, float> floats;
        std::map<std::string, int> ints;
        std::map<std::string, bool> bools;
        // Starts at a value no empty list has, so reading 0 later proves that the list field was
        // really visited.
        std::size_t listSize = 99;
        void visitBool(std::string_view n, bool& v) override { bools[std::string(n)] = v; }
        void visitInt(std::string_view n, int& v, const EnumInfo*) override {
            ints[std::string(n)] = v;
        }
        void visitFloat(std::string_view n, float& v) override { floats[std::string(n)] = v; }
        void visitRef(std::string_view, AnyRef& ref, const RefTarget&) override {
            // Checked during the visit itself, so it covers every single reference the three
            // components list, whatever its name.
            EXPECT_FALSE(ref.bound());
        }
        void visitRefList(std::string_view, RefListAccess& list) override {
            listSize = list.size();
        }
    } r;
    // One reader can serve all three components because their field names do not overlap; a shared
    // name would overwrite the earlier value in its map.
    delay->visitFields(r);
    clock->visitFields(r);
    carousel->visitFields(r);
    EXPECT_EQ(r.floats["SecondsActivate"], 10);
    EXPECT_EQ(r.floats["SecondsDeactivate"], 1);
    EXPECT_FALSE(r.bools["continuous"]);
    EXPECT_EQ(r.ints["selection"], 0);
    EXPECT_EQ(r.listSize, 0u);
}

} // namespace
} // namespace nh
