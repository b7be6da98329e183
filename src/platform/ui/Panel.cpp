/*
 * Passes a panel's layout and look to a field visitor; the three pixel measures may not be
 * negative.
 */
#include "platform/ui/Panel.h"

namespace nh {

void Panel::visitFields(FieldVisitor& v) {
    layout.visitFields(v);
    v("color", color);
    v("cornerRadius", cornerRadius, FieldLimits::atLeast(0));
    v("outlineWidth", outlineWidth, FieldLimits::atLeast(0));
    v("softness", softness, FieldLimits::atLeast(0));
}

} // namespace nh
