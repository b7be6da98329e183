#pragma once

#include "platform/device/DeviceClock.h"
#include "platform/input/KeyState.h"
#include "platform/input/PointerState.h"
#include "platform/math/Quat.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneNode.h"

#include <functional>
#include <string_view>

namespace nh {

class Device;
class Random;
struct AudioOutput;

// A behaviour of the application: the hooks of Component plus the engine services behaviours
// use, reached through their own node's scene.
class ScriptComponent : public Component {
public:
    // Did this key go down during this frame, from any source?
    bool keyInput(KeyCode code) const { return node().scene().keyState().pressed(code); }
    // Did this physical or remote key go down during this frame? On-screen buttons never count.
    bool physicalKey(KeyCode code) const { return node().scene().keyState().physicalPressed(code); }
    const PointerState& pointer() const;

    float time() const;      // game time of this frame, seconds
    float deltaTime() const; // game time this frame covers, seconds
    LocalDateTime localNow() const;

    Random& random() const;
    void log(std::string_view line) const;
    Device& device() const;
    AudioOutput& audioOutput() const;
    void requestScene(std::string name) const;
    int screenWidth() const;
    int screenHeight() const;
    float uiOpacity() const; // of the menu, as drawn (Engine::uiOpacity)

    // A copy of a template (or any node) at the root of the scene.
    SceneNode& instantiate(const SceneNode& source, Vec3 position, Quat rotation) const;
    // The node goes at the end of the frame in which the delay has passed.
    void destroy(SceneNode& node, float delaySeconds = 0) const;

    // Run a routine's first step now and its later steps from the frame loop.
    void startRoutine(Routine routine);
    // Start a routine by the name the component gives it; false if it has none by that name.
    bool startRoutine(std::string_view name);
    void stopAllRoutines();
    // Call after a first delay, then every interval, in seconds of game time.
    void startRepeating(std::function<void()> call, float firstDelay, float interval);

protected:
    // The routines a component offers by name.
    virtual Routine routineNamed(std::string_view /*name*/) { return {}; }
};

} // namespace nh
