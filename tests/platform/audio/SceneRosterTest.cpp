/*
 * Parses the main scene's JSON and compares it with the compiled-in roster in two ways: the child
 * nodes under "Scenes" must match the roster's slots, and the buttons bound to each entry's key
 * must show its title. Buttons are gathered by a recursive walk over the whole document, so their
 * place in the node tree does not matter.
 */
#include "platform/audio/SceneRoster.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace nh::audio {
namespace {

using nlohmann::json;

// Every button of the scene file, by key code: the words each one shows.
void collectButtons(const json& value, std::multimap<int, std::string>& out) {
    if (value.is_object()) {
        if (value.value("type", "") == "Button" && value.contains("fields")) {
            const json& fields = value["fields"];
            // A button without a key code is filed under -1, one without a label under an empty
            // text.
            out.emplace(fields.value("keyCode", -1), fields.value("label", ""));
        }
        // The walk goes on into a button's own members too, so buttons nested below it are found.
        for (const auto& [key, member] : value.items()) {
            collectButtons(member, out);
        }
    } else if (value.is_array()) {
        for (const json& item : value) {
            collectButtons(item, out);
        }
    }
}

// The generated main scene and the roster are written separately: they must not drift apart.
TEST(SceneRoster, MatchesTheMainSceneNodesAndButtons) {
    std::ifstream file(std::string(NH_SCENES_DIR) + "/Main.json");
    ASSERT_TRUE(file) << "cannot read Main.json";
    const json main = json::parse(file);

    std::vector<std::string> slots;
    for (const json& node : main["nodes"]) {
        if (node.value("name", "") == "Scenes") {
            for (const json& child : node["children"]) {
                slots.push_back(child.value("name", ""));
            }
        }
    }
    std::vector<std::string> roster;
    for (const SceneRoster::Entry& entry : SceneRoster::entries()) {
        roster.emplace_back(entry.slot);
    }
    // Vector equality compares order and length, so a swapped, missing or extra node fails.
    EXPECT_EQ(slots, roster) << "the nodes under /Scenes, in order";

    std::multimap<int, std::string> buttons;
    collectButtons(main, buttons);
    for (const SceneRoster::Entry& entry : SceneRoster::entries()) {
        // Several buttons may share a key: at least one must exist, and every one must carry the
        // entry's title.
        const auto [first, last] = buttons.equal_range(entry.key);
        EXPECT_NE(first, last) << "no button selects " << entry.slot;
        for (auto it = first; it != last; ++it) {
            EXPECT_EQ(it->second, entry.title) << "a button with the key of " << entry.slot;
        }
    }
}

} // namespace
} // namespace nh::audio
