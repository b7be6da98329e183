#pragma once

#include "platform/render/RenderFrame.h"
#include "platform/render/gl/ProgramSlot.h"

#include <vector>

namespace nh::gl {

// Clouds of the sky itself: each a cluster of soft puffs, lit from above and shadowed
// beneath, so that it has volume rather than the outline of a disc. How many show, how big
// and how dark follows the cloud cover and the storm; their light follows the sun (white at
// noon, rose at dusk, a faint moonlit grey at night) and a lightning stroke lights those
// near it. They drift slowly round the sky. Drawn at the far plane after the opaque meshes,
// so only the puffs in open sky cost anything.
class CloudLayer {
public:
    CloudLayer();
    ~CloudLayer();
    CloudLayer(const CloudLayer&) = delete;
    CloudLayer& operator=(const CloudLayer&) = delete;

    // Blending is on; pixelsPerRadian converts angular sizes to point sizes.
    void draw(const render::RenderFrame& frame, const glm::mat4& viewProjection,
              float pixelsPerRadian);

private:
    struct Puff {
        float azimuth;  // Radians
        float altitude; // Radians above the horizon
        float radians;  // Angular diameter
        float shade;    // 0..1, a little variety between puffs
    };

    ProgramSlot program_; // Made when a cloud first shows
    GLuint vertexArray_ = 0;
    GLuint vertices_ = 0;
    std::vector<Puff> puffs_; // Cloud by cloud, puffsPerCloud each
};

} // namespace nh::gl
