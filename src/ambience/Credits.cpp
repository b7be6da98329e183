/*
 * Binds the credits component's nodes and rewrites the stage when its key is pressed. The roster
 * closes the scenes and panels, the credits node flips, the transition is cloned, and the menu
 * nodes are then set one by one.
 */
#include "ambience/Credits.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(Credits);

void Credits::visitFields(FieldVisitor& v) {
    // The credits node sits between the roster's nodes and its template.
    roster.scenes.visitFields(v);
    v("Meditate", roster.Meditate);
    v("ScrollArea", roster.ScrollArea);
    v("CreditObject", CreditObject);
    v("Colour", roster.Colour);
    v("Simulations", Simulations);
    v("Weather", Weather);
    v("Nature", Nature);
    v("Other", Other);
    v("Settings", Settings);
    v("Previous", Previous);
    v("Menu", Menu);
    v("Background", Background);
    v("Clock", Clock);
    v("Timer1", Timer1);
    v("Timer2", Timer2);
}

void Credits::onFrame() {
    if (!keyInput(creditsKey)) {
        return;
    }
    // clearStage rather than allScenesOff, because the credits toggle has to come before the
    // clone.
    roster.clearStage();
    // The only write here that depends on earlier state; the others give the same result on each
    // press.
    CreditObject->toggleActive();
    roster.cloneTransition(*this);
    Simulations->setActive(false);
    Weather->setActive(false);
    Nature->setActive(false);
    Other->setActive(false);
    Settings->setActive(false);
    Previous->setActive(false);
    Menu->setActive(true);
    Background->setActive(false);
    Clock->setActive(false);
    Timer1->setActive(false);
    Timer2->setActive(false);
}

} // namespace nh
