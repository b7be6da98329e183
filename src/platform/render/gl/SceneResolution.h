#pragma once

#include <glm/glm.hpp>

namespace nh::gl {

// The size the 3D scene is drawn at before it is scaled up to the window. Fill rate is what
// a software rasteriser runs out of, and a calm scene seen from across a bedroom loses
// nothing visible to a smooth upscale, so the scene is capped in pixels (about 1280 x 720)
// while the menu and text are drawn at the window's own size.
class SceneResolution {
public:
    static constexpr int maxPixels = 1280 * 720;
    // Once the menu has faded: 512 x 288, a sixth of that, scaled up 2.5 times at 1280 x 720.
    // From a few metres away the softer picture looks the same (rain streaks still read), and
    // the scene's fill costs a sixth; the upscale at the window's size costs what it did.
    static constexpr int restfulPixels = 512 * 288;

    // window: the drawable in pixels; largestSide: what the GL can allocate (texture,
    // renderbuffer and viewport limits). Keeps the window's aspect; never larger than it.
    static glm::ivec2 forWindow(glm::ivec2 window, int largestSide, int pixelBudget = maxPixels);
};

} // namespace nh::gl
