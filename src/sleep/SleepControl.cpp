#include "sleep/SleepControl.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(SleepControl);

void SleepControl::visitFields(FieldVisitor& v) {
    v("Sleep30min", Sleep30min);
    v("Sleep60min", Sleep60min);
    v("SleepActivate", SleepActivate);
}

void SleepControl::onFrame() {
    // Keys of one frame write in this order, so F6 with F7 leaves 60 minutes chosen and F8
    // with either leaves everything off.
    if (keyInput(thirtyMinutesKey)) {
        Sleep30min->setActive(true);
        Sleep60min->setActive(false);
    }
    if (keyInput(sixtyMinutesKey)) {
        Sleep30min->setActive(false);
        Sleep60min->setActive(true);
    }
    if (keyInput(cancelKey)) {
        Sleep30min->setActive(false);
        Sleep60min->setActive(false);
        SleepActivate->setActive(false);
    }
}

} // namespace nh
