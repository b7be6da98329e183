#pragma once

#include "platform/scene/ScriptComponent.h"
#include "platform/sky/Sky.h"
#include "time/SkyCondition.h"

#include <algorithm>
#include <string_view>

namespace nh {

// A day/night member that fades the strength of a target on its own node in while its sky
// condition holds and out while it does not. Target is a traits class giving the target
// component, its field names, how to read and write its strength and whether an activation
// silences it at once when the condition is false.
template <class Target, SkyCondition condition> class FadeMember final : public ScriptComponent {
public:
    using TargetComponent = typename Target::Component;

    Ref<Sky> sky;                           // filled in at activation when empty
    WeatherKind type = WeatherKind::Custom; // weather members only
    float fadeTime = 1;                     // seconds for a full fade, > 0

    void onActivate() override {
        bindSky(sky, scene());
        target = node().template getComponent<TargetComponent>();
        // The scene's strength is kept from the first activation. A later one finds what the
        // last frame wrote (0 after a fade-out), and taking that as full would leave a lamp
        // dark for the rest of the run; the larger of the two keeps a strength raised since.
        const float current = Target::read(*target);
        fullValue = fullValueKnown ? std::max(fullValue, current) : current;
        fullValueKnown = true;
        // The faded state is written at once, so that no frame shows the target at the
        // strength it had while inactive.
        const bool holdsNow = holds(); // without a sky the hook stops here, as a frame would
        if (Target::silenceOnActivate && !holdsNow) {
            Target::write(*target, 0);
        } else {
            Target::write(*target, 0.0f + (fullValue - 0.0f) * lerpTime);
        }
    }

    void onFrame() override {
        const float direction = holds() ? 1.0f : -1.0f;
        lerpTime = clamp01(lerpTime + (direction * deltaTime()) / fadeTime);
        Target::write(*target, 0.0f + (fullValue - 0.0f) * lerpTime);
    }

    void visitFields(FieldVisitor& v) override {
        v("sky", sky);
        if constexpr (condition == SkyCondition::Weather) {
            v("type", type);
        }
        v("fadeTime", fadeTime);
        v("lerpTime", lerpTime);
        v(Target::targetField, target);
        v(Target::fullValueField, fullValue);
    }

private:
    static float clamp01(float x) { return x < 0 ? 0 : (x < 1 ? x : 1); }
    bool holds() const { return skyConditionHolds<condition>(sky, type); }

    float lerpTime = 0; // 0 fully out, 1 fully in; kept while the node is inactive
    Ref<TargetComponent> target;
    float fullValue = 0; // the target's strength at full fade
    bool fullValueKnown = false;
};

} // namespace nh
