#include "platform/scene/EngineComponents.h"

#include "platform/device/OutputFader.h"
#include "platform/music/MusicPlayer.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/TriggerVolume.h"
#include "platform/postfx/PostProcessFilter.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/sky/Sky.h"
#include "platform/sound/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/StaysShown.h"

namespace nh {

// Listed here rather than registered from each class's own source file: a static library
// drops object files nothing refers to, and scene files must be able to name every one of
// these whether or not the program's other code happens to use it.
void registerEngineComponents(ComponentRegistry& registry) {
    registry.add<AudioSource>("AudioSource");
    registry.add<Button>("Button");
    registry.add<Camera>("Camera");
    registry.add<Light>("Light");
    registry.add<MeshRenderer>("MeshRenderer");
    registry.add<MusicPlayer>("MusicPlayer");
    registry.add<OutputFader>("OutputFader");
    registry.add<Panel>("Panel");
    registry.add<ParticleSystem>("ParticleSystem");
    registry.add<PhysicsBody>("PhysicsBody");
    registry.add<PostProcessFilter>("PostProcessFilter");
    registry.add<Sky>("Sky");
    registry.add<StaysShown>("StaysShown");
    registry.add<Slider>("Slider");
    registry.add<SpriteRenderer>("SpriteRenderer");
    registry.add<TextLabel>("TextLabel");
    registry.add<TriggerVolume>("TriggerVolume");
}

} // namespace nh
