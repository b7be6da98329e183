#pragma once

#include <ostream>

namespace nh {

class Engine;
class RecordingDevice;

// One line of JSON with the state of the engine's current scene after a frame: every live node
// in tree order with its components and their reflected fields, the diagnostic log so far and
// the recorded device effects.
void writeSceneDump(std::ostream& out, Engine& engine, const RecordingDevice& device);

} // namespace nh
