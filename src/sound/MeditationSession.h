#pragma once

#include "platform/music/MusicPlayer.h"
#include "platform/scene/ScriptComponent.h"

namespace nh {

// Lets a meditation session be left cleanly, around the writes of the selectors and the menu:
// - a scene chosen during the session ends it (the scene plays alone, without the music);
// - B pressed during the session (which switches its music off) ends it and brings back the
//   scene that played before;
// - the mixer and a session exclude each other: the one opened last closes the other;
// - whenever no session runs, the music-player component is kept disabled, so that the next B
//   starts the music again, however the last session ended (Home, the sleep timer).
// Frames with a B press are left alone: the selector and the menu act on them in an order that
// the engine does not fix, and the next frame sees their joint result.
class MeditationSession final : public ScriptComponent {
public:
    Ref<SceneNode> MeditateButton;      // the session's node
    Ref<MusicPlayer> MusicPlayerScript; // the session's music
    Ref<SceneNode> Scenes;              // the parent of the scene slots
    Ref<SceneNode> MixerButton;         // the mixer's layers

    void visitFields(FieldVisitor& v) override;
    void onFrame() override;

private:
    SceneNode* playingScene() const;

    Ref<SceneNode> lastScene_; // the scene that played last, to return to
    bool sessionWas_ = false, mixerWas_ = false;
};

} // namespace nh
