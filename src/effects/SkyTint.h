#pragma once

#include "platform/render/Material.h"
#include "platform/scene/ScriptComponent.h"
#include "platform/sky/Sky.h"

namespace nh {

// Tints a shared material (its "_Color", which multiplies what it draws) by the height of the
// sun: the night colour once night has fallen, the day colour by day, and an eased blend of
// the two through the twilight between, so that a scene without a sky of its own still dims
// and brightens with the clock. With a share of dusk, the dusk colour takes that share of the
// tint while the sun is low, as the evening sky glows on after the day's light has gone.
// The gradient colours are left to whatever drifts them.
class SkyTint final : public ScriptComponent {
public:
    Ref<Material> m_Material;
    Color DayColor{1, 1, 1, 1};
    Color NightColor{1, 1, 1, 1};
    Color DuskColor{1, 1, 1, 1};
    float DuskShare = 0; // 0..1 of the tint at the height of dusk
    Ref<Sky> sky;        // the current sky when empty or no longer running

    // 0 at night .. 1 by day, for a sun this many degrees above the horizon.
    static float daylight(float sunAltitude);
    // 0 by day and at night .. 1 from a little below the horizon to just above it: wider than
    // the twilight, since the sky keeps its evening colours for a while on either side.
    static float dusk(float sunAltitude);
    // Keeps `held` on the sky that is current: a scene entered while the one before it was still
    // on may have taken that scene's own sky, which has gone with it since. False when there is
    // no sky at all.
    static bool followCurrentSky(Ref<Sky>& held, Scene& scene);

    void onActivate() override;
    void onFrame() override;
    void visitFields(FieldVisitor& v) override;
};

} // namespace nh
