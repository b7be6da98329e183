#pragma once

#include "platform/scene/ScriptComponent.h"
#include "tv/TVOverlayNodes.h"

namespace nh {

// Shows the TV menu overlay when its node is destroyed: the first selection's sprite renderer
// on (its active flag untouched), the other selections and the background active. The opening
// and closing components are left as they are.
class UIControllerTVEnable final : public ScriptComponent {
public:
    TVOverlayNodes overlay;

    void visitFields(FieldVisitor& v) override { overlay.visitFields(v); }
    void onDestroy() override;
};

} // namespace nh
