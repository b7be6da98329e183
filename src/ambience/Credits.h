#pragma once

#include "ambience/AmbienceRoster.h"
#include "input/Key.h"
#include "platform/scene/ScriptComponent.h"

namespace nh {

// Shows or hides the credits on F12. Every press clears the stage first: all scenes off, the
// menu's lists and panels, the clock and both timers closed, the menu node shown.
class Credits final : public ScriptComponent {
public:
    static constexpr KeyCode creditsKey = Key::F12;

    AmbienceRoster roster;
    Ref<SceneNode> CreditObject;
    Ref<SceneNode> Simulations;
    Ref<SceneNode> Weather;
    Ref<SceneNode> Nature;
    Ref<SceneNode> Other;
    Ref<SceneNode> Settings;
    Ref<SceneNode> Previous;
    Ref<SceneNode> Menu;
    Ref<SceneNode> Background;
    Ref<SceneNode> Clock;
    Ref<SceneNode> Timer1;
    Ref<SceneNode> Timer2;

    void visitFields(FieldVisitor& v) override;
    void onFrame() override;
};

} // namespace nh
