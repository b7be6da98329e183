/*
 * Shows one model of a list and moves through it by key, with the selection index as the only
 * state kept between frames.
 */
#include "tv/TVSelection.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(TVSelection);

void TVSelection::visitFields(FieldVisitor& v) {
    v("selection", selection);
    v("models", models);
}

void TVSelection::onStart() {
    if (models.empty()) {
        return; // nothing to show
    }
    if (selection < 0 || selection >= modelCount()) {
        selection = 0; // a stored index outside the list would show nothing
    }
    // Hiding them all first makes the result independent of the active flags the nodes started
    // with.
    for (const auto& model : models) {
        model->setActive(false);
    }
    models[static_cast<std::size_t>(selection)]->setActive(true);
}

void TVSelection::onFrame() {
    if (physicalKey(nextKey)) {
        step(+1);
    }
    if (physicalKey(previousKey)) {
        step(-1);
    }
}

void TVSelection::step(int direction) {
    if (selection < 0 || selection >= modelCount()) {
        return; // an empty list has no shown model
    }
    models[static_cast<std::size_t>(selection)]->setActive(false);
    selection += direction;
    // With three models, stepping on from 2 gives 3, which becomes 0; stepping back from 0 gives
    // -1, which becomes 2.
    if (selection >= modelCount()) {
        selection = 0;
    } else if (selection < 0) {
        selection = modelCount() - 1;
    }
    models[static_cast<std::size_t>(selection)]->setActive(true);
}

} // namespace nh
