#pragma once

#include "platform/render/Renderer.h"
#include "platform/scene/ScriptComponent.h"
#include "platform/sky/Sky.h"
#include "time/SkyCondition.h"

namespace nh {

// A day/night member that shows the renderer of its own node while its sky condition holds
// and hides it otherwise, every frame.
template <SkyCondition condition> class RenderMember final : public ScriptComponent {
public:
    Ref<Sky> sky;                           // filled in at activation when empty
    WeatherKind type = WeatherKind::Custom; // weather member only

    void onActivate() override {
        bindSky(sky, scene());
        rendererComponent = node().template getComponent<Renderer>();
        onFrame(); // the right state from the first frame drawn, not a frame later
    }

    void onFrame() override {
        const bool show = skyConditionHolds<condition>(sky, type);
        rendererComponent->setEnabled(show);
    }

    void visitFields(FieldVisitor& v) override {
        v("sky", sky);
        if constexpr (condition == SkyCondition::Weather) {
            v("type", type);
        }
        v("rendererComponent", rendererComponent);
    }

private:
    Ref<Renderer> rendererComponent;
};

} // namespace nh
