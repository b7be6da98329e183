#include "effects/ImageEffectController.h"

#include "app/RequireComponent.h"
#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(ImageEffectController);

void ImageEffectController::visitFields(FieldVisitor& v) {
    v("Sepia", Sepia);
    v("BlackWhite", BlackWhite);
    v("PostProcessScript", PostProcessScript);
}

void ImageEffectController::onFrame() {
    // Both keys in one frame: sepia ends off, and the filter is switched off then toggled on.
    if (keyInput(sepiaKey)) {
        Sepia->toggleActive();
        requireComponent<PostProcessFilter>(BlackWhite).setEnabled(false);
    }
    if (keyInput(blackWhiteKey)) {
        Sepia->setActive(false);
        PostProcessScript->toggleEnabled();
    }
}

} // namespace nh
