#pragma once

#include "platform/render/RenderImage.h"

#include <epoxy/gl.h>

namespace nh::gl {

// A 2D RGBA8 texture, mipmapped or not, repeating or clamped; the image's first row is at
// v = 0. Mip levels are not blended: a software rasteriser pays dearly for trilinear filtering.
class GlTexture {
public:
    GlTexture(const render::PixelImage& image, bool repeat, bool mipmapped = true);
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    void bind(int unit) const;

private:
    GLuint texture_ = 0;
};

} // namespace nh::gl
