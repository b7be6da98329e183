#include "breathing/BreatheSpriteLoop.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(BreatheSpriteLoop);

void BreatheSpriteLoop::visitFields(FieldVisitor& v) {
    v("BreathIn", BreathIn);
    v("BreathOut", BreathOut);
}

void BreatheSpriteLoop::onStart() {
    startRoutine("BreatheLoop");
}

Routine BreatheSpriteLoop::routineNamed(std::string_view name) {
    return name == "BreatheLoop" ? BreatheLoop() : Routine{};
}

Routine BreatheSpriteLoop::BreatheLoop() {
    // Every step writes both phase nodes, so the states are right whatever they were before.
    for (int step = 0;; step = (step + 1) % 2) {
        const bool breathingIn = step == 0;
        BreathIn->setActive(breathingIn);
        BreathOut->setActive(!breathingIn);
        co_await seconds(breathingIn ? breathInSeconds : breathOutSeconds);
    }
}

} // namespace nh
