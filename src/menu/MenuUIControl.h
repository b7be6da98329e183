#pragma once

#include "input/Key.h"
#include "platform/music/MusicPlayer.h"
#include "platform/scene/ScriptComponent.h"

namespace nh {

// Opens and closes the menu: Home toggles the four home-menu nodes (on the sleep screen it
// shows them) and closes the scene panels and the mode, timer and credits nodes; each panel key
// toggles its panel and closes the other five. B also switches the meditation music on or off.
class MenuUIControl final : public ScriptComponent {
public:
    static constexpr KeyCode homeKey = Key::Home;
    static constexpr KeyCode weatherKey = Key::Z;
    static constexpr KeyCode settingsKey = Key::X;
    static constexpr KeyCode natureKey = Key::C;
    static constexpr KeyCode otherKey = Key::V;
    static constexpr KeyCode meditateKey = Key::B;
    static constexpr KeyCode mixerKey = Key::N;

    Ref<SceneNode> Home;
    Ref<SceneNode> Previous;
    Ref<SceneNode> Simulations;
    Ref<SceneNode> Background;
    Ref<SceneNode> WeatherOptions;
    Ref<SceneNode> NatureOptions;
    Ref<SceneNode> Other;
    Ref<SceneNode> Settings;
    Ref<SceneNode> Meditate;
    Ref<SceneNode> Mixer;
    Ref<SceneNode> MeditateButton;
    Ref<SceneNode> MixerButton;
    Ref<SceneNode> SleepActivate;
    Ref<SceneNode> Credits;
    Ref<MusicPlayer> MusicPlayerScript;

    void visitFields(FieldVisitor& v) override;
    void onFrame() override;

private:
    void runToggles() const;
    void runClosingWrites() const;
};

} // namespace nh
