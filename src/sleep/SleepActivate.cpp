#include "sleep/SleepActivate.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(SleepActivate);

void SleepActivate::visitFields(FieldVisitor& v) {
    v("objectToActivate", objectToActivate);
    v("objectToDeactivate", objectToDeactivate);
    v("SecondsActivate", SecondsActivate);
    v("SecondsDeactivate", SecondsDeactivate);
}

void SleepActivate::onActivate() {
    startRoutine(ActivationRoutine());
}

Routine SleepActivate::ActivationRoutine() {
    // Each delay is read when its wait begins; an unbound target ends the run at its write.
    co_await seconds(SecondsActivate);
    objectToActivate->setActive(true);
    co_await seconds(SecondsDeactivate);
    objectToDeactivate->setActive(false);
}

} // namespace nh
