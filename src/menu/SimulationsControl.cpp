/*
 * Polls five keys each frame and flips the node bound to each. The checks are separate ifs, so
 * several keys in one frame all act. Nothing here closes a page when another opens.
 */
#include "menu/SimulationsControl.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(SimulationsControl);

void SimulationsControl::visitFields(FieldVisitor& v) {
    v("Simulations", Simulations);
    v("Page1", Page1);
    v("Page2", Page2);
    v("Page3", Page3);
    v("Page4", Page4);
}

void SimulationsControl::onFrame() {
    if (keyInput(listKey)) {
        Simulations->toggleActive();
    }
    if (keyInput(page1Key)) {
        Page1->toggleActive();
    }
    if (keyInput(page2Key)) {
        Page2->toggleActive();
    }
    if (keyInput(page3Key)) {
        Page3->toggleActive();
    }
    if (keyInput(page4Key)) {
        Page4->toggleActive();
    }
}

} // namespace nh
