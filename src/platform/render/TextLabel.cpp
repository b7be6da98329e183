#include "platform/render/TextLabel.h"

namespace nh {

void TextLabel::visitFields(FieldVisitor& v) {
    v("text", text);
    v("fontSize", fontSize);
    v("color", color);
    v("screenSpace", screenSpace);
    v("anchor", layout.anchor);
    v("offset", layout.offset);
    v("size", layout.size);
}

} // namespace nh
