#pragma once

#include "platform/scene/ScriptComponent.h"

#include <string>
#include <vector>

namespace nh::test {

// Writes one line per hook to a shared journal: "Name:hook", so tests can check the order in
// which the engine runs hooks across components.
class HookRecorder final : public ScriptComponent {
public:
    static std::vector<std::string>& journal();

    std::string tag;
    int frames = 0;
    Ref<SceneNode> toggleOnFrame; // toggled in every frame hook, when bound
    Ref<SceneNode> activateOnActivate;

    void visitFields(FieldVisitor& v) override {
        v("tag", tag);
        v("frames", frames);
        v("toggleOnFrame", toggleOnFrame);
        v("activateOnActivate", activateOnActivate);
    }
    void onCreate() override { note("create"); }
    void onStart() override { note("start"); }
    void onFrame() override {
        ++frames;
        note("frame");
        if (toggleOnFrame.get()) {
            toggleOnFrame->toggleActive();
        }
    }
    void onActivate() override {
        note("activate");
        if (activateOnActivate.get()) {
            activateOnActivate->setActive(true);
        }
    }
    void onDeactivate() override { note("deactivate"); }
    void onDestroy() override { note("destroy"); }

private:
    void note(const char* hook) { journal().push_back(tag + ":" + hook); }
};

} // namespace nh::test
