/*
 * Builds a test scene as JSON, loads it into a driver and reads its state back, either live or
 * from the dumps of a separate program run. The slot names tie both sides together: rosterScene
 * creates "/Scenes/<slot>" nodes and the readers look up the same paths. The hook journal is
 * shared by the whole process, so load empties it before a scene and takeSwitches empties it after
 * each reading.
 */
#include "support/keys/KeysScene.h"

#include "support/HookRecorder.h"
#include "support/RunProgram.h"

#include <gtest/gtest.h>

namespace nh::test::keys {

// The order matters to callers, because activeSlots reports its results in it.
const std::vector<std::string>& slotNames() {
    static const std::vector<std::string> names{
        "Drizzle",       "ModerateRain", "RainStorm",    "SnowFlurry",   "ModerateSnow",
        "Blizzard",      "GentleBreeze", "ModerateWind", "StrongGale",   "Hail",
        "ModerateHail",  "HailStorm",    "Waterfall",    "RapidStream",  "SeaWaves",
        "BirdChirping",  "CroakingFrog", "WhaleCall",    "AutumnLeaves", "SunShaft",
        "NightCrickets", "CampFire",     "Jungle",       "TrainJourney", "CarJourney",
        "PlaneJourney",  "WhiteNoise",   "PinkNoise",    "BrownNoise",   "DeskFan",
        "Cafe",          "City",         "Heartbeat",    "Shower"};
    return names;
}

json recorder(const std::string& tag) {
    return {{"type", "HookRecorder"}, {"fields", {{"tag", tag}}}};
}

json node(const std::string& name, const std::vector<json>& components, bool active,
          const std::vector<json>& children) {
    // The explicit conversions turn each vector into a JSON array, so an empty one is written as
    // [] and not as null.
    return {{"name", name},
            {"active", active},
            {"components", json(components)},
            {"children", json(children)}};
}

json rosterComponent(const std::string& type, const json& fields) {
    return {{"type", type}, {"use", {"roster"}}, {"fields", fields}};
}

json rosterScene(const std::vector<json>& extraNodes, const std::string& activeSlot) {
    json bindings = json::object();
    std::vector<json> scenes;
    for (const auto& slot : slotNames()) {
        // This path must match the node created on the next line. With activeSlot "Drizzle" only
        // that node starts active; an empty or unknown name matches no slot and leaves them all
        // off.
        bindings[slot] = "/Scenes/" + slot;
        scenes.push_back(node(slot, {recorder(slot)}, slot == activeSlot));
    }
    bindings["Meditate"] = "/Menu/Meditate";
    bindings["ScrollArea"] = "/Menu/ScrollArea";
    bindings["Colour"] = "#TransitionEffect";

    json nodes = json::array(
        {node("Scenes", {}, true, scenes), node("Menu", {}, true,
                                                {node("Meditate", {recorder("Meditate")}),
                                                 node("ScrollArea", {recorder("ScrollArea")})})});
    for (const auto& extra : extraNodes) {
        nodes.push_back(extra);
    }
    return {{"name", "Keys"},
            {"fieldSets", {{"roster", bindings}}},
            {"nodes", nodes},
            {"templates", json::array({node("TransitionEffect", {recorder("Transition")})})}};
}

void load(HeadlessDriver& driver, const json& scene) {
    // Cleared before loading and not after, so that lines from hooks run by the load itself are
    // kept.
    HookRecorder::journal().clear();
    auto errors = driver.load(scene.dump());
    ASSERT_TRUE(errors.empty()) << errors.front();
}

std::vector<std::string> activeSlots(HeadlessDriver& driver) {
    std::vector<std::string> active;
    for (const auto& slot : slotNames()) {
        if (activeSelf(driver, "/Scenes/" + slot)) {
            active.push_back(slot);
        }
    }
    return active;
}

int cloneCount(HeadlessDriver& driver) {
    int count = 0;
    for (const auto& root : driver.scene().roots()) {
        count += root->isClone() ? 1 : 0;
    }
    return count;
}

std::vector<std::string> takeSwitches() {
    std::vector<std::string> switches;
    for (const auto& line : HookRecorder::journal()) {
        // The colon is needed to tell the hooks apart: "deactivate" itself ends with "activate",
        // but "SeaWaves:deactivate" does not end with ":activate".
        if (line.ends_with(":activate") || line.ends_with(":deactivate")) {
            switches.push_back(line);
        }
    }
    HookRecorder::journal().clear();
    return switches;
}

bool activeSelf(HeadlessDriver& driver, const std::string& path) {
    SceneNode* n = driver.scene().findNode(path);
    // A missing node records a failure and then reads as inactive, so the caller goes on without a
    // null dereference.
    EXPECT_NE(n, nullptr) << path;
    return n && n->activeSelf();
}

std::vector<json> simulateFixture(const std::string& name, const std::vector<std::string>& args) {
    const std::string base = std::string(NH_FIXTURES_DIR) + "/keys/" + name;
    std::vector<std::string> command{"simulate", base + ".json", "--input", base + ".input"};
    command.insert(command.end(), args.begin(), args.end());
    ProgramResult result = runProgram(command);
    // EXPECT is used because ASSERT cannot return from a function with a result. After a failed
    // run the lines printed so far are still parsed, and one that is not JSON throws.
    EXPECT_EQ(result.exitCode, 0) << result.err;
    std::vector<json> dumps;
    for (const auto& line : result.outLines()) {
        dumps.push_back(json::parse(line));
    }
    return dumps;
}

bool dumpedSelf(const json& dump, const std::string& path) {
    for (const auto& n : dump["nodes"]) {
        if (n["path"] == path) {
            return n["self"].get<bool>();
        }
    }
    // Without this failure, a mistyped path would satisfy a check that expects false.
    ADD_FAILURE() << "no node " << path << " in the dump";
    return false;
}

int dumpedClones(const json& dump) {
    int count = 0;
    // Goes through all nodes in the dump, whereas cloneCount looks at the scene's roots only.
    for (const auto& n : dump["nodes"]) {
        if (n["clone"].get<bool>()) {
            count += 1;
            EXPECT_EQ(n["position"], json::array({0, 0, 0})) << "a clone away from the origin";
        }
    }
    return count;
}

} // namespace nh::test::keys
