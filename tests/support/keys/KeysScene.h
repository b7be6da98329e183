#pragma once

#include "platform/backend/headless/HeadlessDriver.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace nh::test::keys {

using nlohmann::json;

// The 34 ambience slots in roster order, written out independently of the application's table.
const std::vector<std::string>& slotNames();

// A scene with the full roster: "/Scenes/<Slot>" for each slot (only `activeSlot` active, none
// when empty), "/Menu/Meditate" and "/Menu/ScrollArea" (both active), and the template
// "#TransitionEffect". Every one of these carries a HookRecorder tagged with its name
// ("Transition" for the template), so the journal shows the order of (de)activations and each
// clone's arrival. A field set "roster" binds all roster fields; components use it with
// "use": ["roster"]. `extraNodes` are appended to the scene's root nodes.
json rosterScene(const std::vector<json>& extraNodes, const std::string& activeSlot = "Drizzle");

// A HookRecorder component entry with a tag.
json recorder(const std::string& tag);

// A component entry using the roster field set, with more fields on top.
json rosterComponent(const std::string& type, const json& fields = json::object());

// A node entry. Lists are vectors, so that a braced list of one entry stays a list.
json node(const std::string& name, const std::vector<json>& components = {}, bool active = true,
          const std::vector<json>& children = {});

// Loads a scene into the driver; a test failure lists the loader's errors.
void load(HeadlessDriver& driver, const json& scene);

// The slots whose own active flag is set, in roster order.
std::vector<std::string> activeSlots(HeadlessDriver& driver);
// How many clones sit at the root of the scene.
int cloneCount(HeadlessDriver& driver);
// The journal's activation and deactivation lines ("SeaWaves:activate"), in order; cleared
// after reading.
std::vector<std::string> takeSwitches();

bool activeSelf(HeadlessDriver& driver, const std::string& path);

// Runs `nighthush simulate` on a fixture of tests/fixtures/keys with its ".input" script and
// the given extra arguments; the dump lines, parsed. A test failure shows the program's errors.
std::vector<json> simulateFixture(const std::string& name, const std::vector<std::string>& args);

// In one dump: whether the node at `path` has its own flag set, and how many clones it holds.
bool dumpedSelf(const json& dump, const std::string& path);
int dumpedClones(const json& dump);

} // namespace nh::test::keys
