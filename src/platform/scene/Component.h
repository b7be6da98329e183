#pragma once

#include "platform/scene/Fields.h"
#include "platform/scene/Object.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace nh {

class SceneNode;
class Scene;
class Engine;
class Overlay;

// Something attached to a node: the platform's data components (lights, renderers, audio
// sources) and the application's behaviours alike. The scene decides when each hook runs:
//
// - onCreate: once, when the node first becomes active in the hierarchy, even if disabled.
// - onActivate: each time the component becomes enabled on a node active in the hierarchy.
// - onStart: once, at the start of the frame in which its first frame hook runs.
// - onFrame: each frame while enabled on an active node.
// - onDeactivate: when it stops being enabled-and-active.
// - onDestroy: when its node is destroyed or its scene torn down (if it was ever created).
// - onTriggerEnter: a physics body entered the trigger volume of its node.
// - onOverlay: the platform draws its immediate on-screen overlay.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Set the enabled flag to the opposite of its current value.
    void toggleEnabled() { setEnabled(!enabled_); }
    // Enabled, on a node that is active in the hierarchy, and its activation hook has run.
    bool isActiveAndEnabled() const { return activated_; }

    SceneNode& node() const { return *node_; }
    Scene& scene() const;
    Engine& engine() const;

    // The class name that scene files use.
    std::string_view typeName() const;
    // The component's settings and state, by the names scene files use.
    virtual void visitFields(FieldVisitor&) {}
    // A public operation invoked by name, as a bound event would; false if there is none.
    virtual bool invoke(std::string_view /*method*/, std::span<const std::string> /*args*/) {
        return false;
    }

    virtual void onCreate() {}
    virtual void onStart() {}
    virtual void onFrame() {}
    virtual void onActivate() {}
    virtual void onDeactivate() {}
    virtual void onDestroy() {}
    virtual void onTriggerEnter(Component& /*other*/) {}
    virtual void onOverlay(Overlay&) {}

private:
    friend class Scene;
    friend class SceneNode;

    SceneNode* node_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool activated_ = false;
    bool started_ = false;
    bool startQueued_ = false;
};

} // namespace nh
