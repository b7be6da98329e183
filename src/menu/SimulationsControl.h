#pragma once

#include "input/Key.h"
#include "platform/scene/ScriptComponent.h"

namespace nh {

// Shows and hides the scene list on Home and each of its four pages on a joystick button of
// its own; the five toggles are independent.
class SimulationsControl final : public ScriptComponent {
public:
    static constexpr KeyCode listKey = Key::Home;
    static constexpr KeyCode page1Key = Key::JoystickButton0;
    static constexpr KeyCode page2Key = Key::JoystickButton1;
    static constexpr KeyCode page3Key = Key::JoystickButton2;
    static constexpr KeyCode page4Key = Key::JoystickButton3;

    Ref<SceneNode> Simulations;
    Ref<SceneNode> Page1;
    Ref<SceneNode> Page2;
    Ref<SceneNode> Page3;
    Ref<SceneNode> Page4;

    void visitFields(FieldVisitor& v) override;
    void onFrame() override;
};

} // namespace nh
