/*
 * Exposes the label's fields, with the layout adding its own to the same visitor.
 */
#include "platform/render/TextLabel.h"

namespace nh {

void TextLabel::visitFields(FieldVisitor& v) {
    v("text", text);
    v("fontSize", fontSize, FieldLimits::range(1, 1000));
    v("color", color);
    v("screenSpace", screenSpace);
    layout.visitFields(v);
}

} // namespace nh
