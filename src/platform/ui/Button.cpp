/*
 * Lists a button's settings for a field visitor, with its layout's fields placed among them.
 */
#include "platform/ui/Button.h"

namespace nh {

void Button::visitFields(FieldVisitor& v) {
    // codeLimit itself is excluded.
    v("keyCode", keyCode, FieldLimits::range(0, KeyState::codeLimit - 1));
    v("label", label);
    layout.visitFields(v);
    v("color", color);
    v("textColor", textColor);
    v("fontSize", fontSize, FieldLimits::range(1, 1000));
}

} // namespace nh
