#include "platform/render/gl/BloomPass.h"

namespace nh::gl {
namespace {

// Four bilinear taps cover the 4 x 4 scene texels under each glow texel.
constexpr const char* brightSource = R"(#version 330 core
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uSource;
uniform vec2 uSourceTexel;
vec3 bright(vec2 uv) {
    vec3 c = texture(uSource, uv).rgb;
    float peak = max(c.r, max(c.g, c.b));
    return c * smoothstep(0.7, 1.0, peak);
}
void main() {
    vec2 d = uSourceTexel;
    vec3 sum = bright(vUv + vec2(-d.x, -d.y)) + bright(vUv + vec2(d.x, -d.y))
             + bright(vUv + vec2(-d.x, d.y)) + bright(vUv + vec2(d.x, d.y));
    fragColor = vec4(sum * 0.25, 1.0);
}
)";

// A nine-texel Gaussian from five bilinear taps.
constexpr const char* blurSource = R"(#version 330 core
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uSource;
uniform vec2 uStep;
void main() {
    vec3 sum = texture(uSource, vUv).rgb * 0.2270;
    sum += (texture(uSource, vUv + uStep * 1.3846).rgb
          + texture(uSource, vUv - uStep * 1.3846).rgb) * 0.3162;
    sum += (texture(uSource, vUv + uStep * 3.2308).rgb
          + texture(uSource, vUv - uStep * 3.2308).rgb) * 0.0703;
    fragColor = vec4(sum, 1.0);
}
)";

constexpr const char* addSource = R"(#version 330 core
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uSource;
uniform float uStrength;
void main() {
    fragColor = vec4(texture(uSource, vUv).rgb * uStrength, 1.0);
}
)";

} // namespace

BloomPass::BloomPass()
    : bright_(FullScreenTriangle::vertexSource, brightSource),
      blur_(FullScreenTriangle::vertexSource, blurSource),
      add_(FullScreenTriangle::vertexSource, addSource) {}

void BloomPass::addTo(RenderTarget& scene, float strength) {
    if (strength <= 0.0f || !blur(scene)) {
        return;
    }
    scene.bind(scene.size());
    add_.use();
    glUniform1i(add_.uniform("uSource"), 0);
    glUniform1f(add_.uniform("uStrength"), strength);
    result_.bindTexture(0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    triangle_.draw();
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_BLEND);
}

bool BloomPass::blur(const RenderTarget& scene) {
    const glm::ivec2 size = glm::max(scene.size() / 4, glm::ivec2(1));
    if (!scratch_.bind(size) || !result_.bind(size)) {
        return false;
    }
    bright_.use();
    glUniform1i(bright_.uniform("uSource"), 0);
    glUniform2f(bright_.uniform("uSourceTexel"), 1.0f / static_cast<float>(scene.size().x),
                1.0f / static_cast<float>(scene.size().y));
    scene.bindTexture(0);
    triangle_.draw();

    const glm::vec2 texel = 1.0f / glm::vec2(size);
    blur_.use();
    glUniform1i(blur_.uniform("uSource"), 0);
    scratch_.bind(size);
    glUniform2f(blur_.uniform("uStep"), texel.x, 0.0f);
    result_.bindTexture(0);
    triangle_.draw();
    result_.bind(size);
    glUniform2f(blur_.uniform("uStep"), 0.0f, texel.y);
    scratch_.bindTexture(0);
    triangle_.draw();
    return true;
}

} // namespace nh::gl
