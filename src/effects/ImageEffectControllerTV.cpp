/*
 * Polls one key each frame and flips the filter when it is reported, so the next report flips it
 * back.
 */
#include "effects/ImageEffectControllerTV.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(ImageEffectControllerTV);

void ImageEffectControllerTV::visitFields(FieldVisitor& v) {
    v("BlackWhite", BlackWhite);
    v("PostProcessScript", PostProcessScript);
}

void ImageEffectControllerTV::onFrame() {
    if (keyInput(blackWhiteKey)) {
        PostProcessScript->toggleEnabled();
    }
}

} // namespace nh
