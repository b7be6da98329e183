#pragma once

#include "ambience/AmbienceRoster.h"
#include "ambience/SceneSlots.h"
#include "platform/scene/ScriptComponent.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace nh {

// A field name given as a template argument.
template <std::size_t N> struct FieldName {
    constexpr FieldName(const char (&text)[N]) { std::copy_n(text, N, chars); } // NOLINT
    constexpr std::string_view view() const { return {chars, N - 1}; }
    char chars[N];
};

// Enters a special mode when its key goes down: every scene off, the mode's node on, one
// transition clone. The meditation panel and the scene list keep their state. Each mode is a
// class of its own that names its key and the field that holds its node; a mode that is not
// `Reentered` ignores its key while it is on, so a scene playing under it plays on.
template <KeyCode SelectKey, FieldName ShownField, bool Reentered = true>
class ModeSelector : public ScriptComponent {
public:
    static constexpr KeyCode selectKey = SelectKey;

    SceneSlots scenes;
    Ref<SceneNode> shown;  // the mode's node, under the field name ShownField
    Ref<SceneNode> Colour; // the transition-effect template

    void visitFields(FieldVisitor& v) override {
        scenes.visitFields(v);
        v(ShownField.view(), shown);
        v("Colour", Colour);
    }

    void onFrame() override {
        const SceneNode* mode = shown.get();
        if (!Reentered && mode && mode->activeInHierarchy()) {
            return;
        }
        if (keyInput(selectKey)) {
            AmbienceRoster::specialSwitch(scenes, shown, Colour, *this);
        }
    }
};

} // namespace nh
