#pragma once

#include "input/Key.h"
#include "platform/scene/ScriptComponent.h"

#include <vector>

namespace nh {

// A carousel of models for the TV remote: exactly one shown, stepped with the physical Right
// and Left arrows (wrapping at both ends). On-screen buttons do not move it.
class TVSelection final : public ScriptComponent {
public:
    static constexpr KeyCode nextKey = Key::RightArrow;
    static constexpr KeyCode previousKey = Key::LeftArrow;

    int selection = 0; // index of the shown model
    std::vector<Ref<SceneNode>> models;

    void visitFields(FieldVisitor& v) override;
    void onStart() override;
    void onFrame() override;

private:
    // Hide the shown model, move the index by one with wrapping, show the new one.
    void step(int direction);
    int modelCount() const { return static_cast<int>(models.size()); }
};

} // namespace nh
