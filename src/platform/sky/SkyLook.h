#pragma once

#include "platform/render/RenderFrame.h"

namespace nh {

class Sky;

// What the sky shows and the light it casts, from the sun's altitude, the moon and the
// weather: a warm low sun, a neutral noon, a cool blue night; ambient light from above
// (the sky's colour) and from below (light bounced off the ground); fog that grows with the
// weather; and lightning during a storm. No sky: a dim neutral light and no sky drawn.
class SkyLook {
public:
    // cameraForward: which way the picture looks, so that lightning shows in it.
    static void describe(const Sky* sky, glm::vec3 cameraForward, render::SkyState& out,
                         render::Lighting& lighting);
};

} // namespace nh
