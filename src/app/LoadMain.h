#pragma once

#include "platform/scene/ScriptComponent.h"

namespace nh {

// Moves from the launch scene into the main scene, once, when it starts.
class LoadMain final : public ScriptComponent {
public:
    static constexpr const char* sceneToLoad = "Main";

    void onStart() override;
};

} // namespace nh
