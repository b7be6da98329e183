/*
 * Shows one of three nodes at a time in a timed cycle run by a coroutine. The start hook asks for
 * it by name, so that string must equal the one routineNamed compares with.
 */
#include "breathing/BreatheSpriteLoop1.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(BreatheSpriteLoop1);

void BreatheSpriteLoop1::visitFields(FieldVisitor& v) {
    v("BreathIn", BreathIn);
    v("BreathHold", BreathHold);
    v("BreathOut", BreathOut);
}

void BreatheSpriteLoop1::onStart() {
    startRoutine("BreatheLoop1");
}

Routine BreatheSpriteLoop1::routineNamed(std::string_view name) {
    return name == "BreatheLoop1" ? BreatheLoop1() : Routine{};
}

Routine BreatheSpriteLoop1::BreatheLoop1() {
    // Indexed by step like the calls below: step 1 shows BreathHold and waits 2.1 s.
    static constexpr float waits[3] = {breathInSeconds, breathHoldSeconds, breathOutSeconds};
    // Every step writes all three phase nodes, in order, so exactly one shows afterwards.
    for (int step = 0;; step = (step + 1) % 3) {
        BreathIn->setActive(step == 0);
        BreathHold->setActive(step == 1);
        BreathOut->setActive(step == 2);
        co_await seconds(waits[step]);
    }
}

} // namespace nh
