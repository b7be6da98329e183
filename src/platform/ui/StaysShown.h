#pragma once

#include "platform/scene/Component.h"

namespace nh {

// Marks on-screen content that stays when the menu fades away for lack of input: what a person
// watches rather than operates, such as the breathing guide. It covers its node and everything
// below it.
class StaysShown final : public Component {
public:
    // What a person follows closely (the breathing guide) also keeps the night's idle dimming
    // away while it shows: dimmed, it could not be followed.
    bool keepsLit = false;

    void visitFields(FieldVisitor& v) override { v("keepsLit", keepsLit); }

    // Whether `node` or one of its ancestors carries the mark.
    static bool covers(const SceneNode& node);
};

} // namespace nh
