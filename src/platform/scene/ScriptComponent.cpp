/*
 * Gives a behaviour short calls that pass straight to the engine or to its node's scene, keeping
 * no state here. Frame values, input, logging and devices come from the engine; copying and
 * destroying nodes goes to the scene. Routines and repeating calls also go to the scene, together
 * with this component, which is how stopAllRoutines can name whose routines to stop.
 */
#include "platform/scene/ScriptComponent.h"

#include "platform/scene/Engine.h"

namespace nh {

const PointerState& ScriptComponent::pointer() const {
    return engine().pointer();
}
float ScriptComponent::time() const {
    return engine().time();
}
float ScriptComponent::deltaTime() const {
    return engine().deltaTime();
}
LocalDateTime ScriptComponent::localNow() const {
    return engine().localNow();
}
Random& ScriptComponent::random() const {
    return engine().random();
}
void ScriptComponent::log(std::string_view line) const {
    engine().log().write(line);
}
Device& ScriptComponent::device() const {
    return engine().device();
}
AudioOutput& ScriptComponent::audioOutput() const {
    return engine().audio();
}
void ScriptComponent::requestScene(std::string name) const {
    engine().requestScene(std::move(name));
}
int ScriptComponent::screenWidth() const {
    return engine().screenWidth();
}
int ScriptComponent::screenHeight() const {
    return engine().screenHeight();
}
float ScriptComponent::uiOpacity() const {
    return engine().uiOpacity();
}

SceneNode& ScriptComponent::instantiate(const SceneNode& source, Vec3 position,
                                        Quat rotation) const {
    return scene().instantiate(source, position, rotation);
}

void ScriptComponent::destroy(SceneNode& node, float delaySeconds) const {
    scene().destroy(node, delaySeconds);
}

void ScriptComponent::startRoutine(Routine routine) {
    scene().startRoutine(*this, std::move(routine));
}

// The name is resolved by the virtual routineNamed, whose base version returns an empty routine,
// so a component that doesn't override it gets false for every name. Nothing is started in that
// case.
bool ScriptComponent::startRoutine(std::string_view name) {
    Routine r = routineNamed(name);
    if (!r) {
        return false;
    }
    // Moving r selects the Routine overload above, which hands it on to the scene.
    startRoutine(std::move(r));
    return true;
}

void ScriptComponent::stopAllRoutines() {
    scene().stopRoutines(*this);
}

void ScriptComponent::startRepeating(std::function<void()> call, float firstDelay, float interval) {
    scene().startRepeating(*this, std::move(call), firstDelay, interval);
}

} // namespace nh
