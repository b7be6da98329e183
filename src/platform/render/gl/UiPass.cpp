/*
 * Draws a list of interface items in order, reducing each to rectangles whose corners the vertex
 * shader derives from gl_VertexID, with no vertex buffer. Buttons and sliders break down into
 * panels and text, and text becomes a textured rectangle, so everything ends in the panel overload
 * of drawItem or in drawLabel. Both entry points call begin first, which sets the uniforms that
 * stay fixed for the pass and makes current_ agree with GL. Uniforms keep their values between
 * draws, so each draw sets again those that another item may have changed.
 */
#include "platform/render/gl/UiPass.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

namespace nh::gl {
namespace {

// Places a rectangle's vertices in pixels, turns them about its centre and maps them to clip space
// with y flipped. For the ring, vertices 0-47 form eight cells of six, and cells from 4 on are
// moved up by one to skip the middle of the 3 x 3 grid. Vertex 24, for example, gives cell 4,
// which becomes 5: column 2, row 1, the right-hand side.
constexpr const char* vertexSource = R"(#version 330 core
uniform vec2 uViewport;     // Pixels
uniform vec4 uRect;         // x, y from the top-left, width, height
uniform float uRotation;    // Radians, clockwise on screen
uniform float uPadding;     // Pixels added around the rectangle for feathered edges
uniform int uPart;          // 0 the whole rectangle, 1 its inside, 2 the ring around that
uniform float uInset;       // Pixels from the edge to the inside, for parts 1 and 2
out vec2 vLocal;            // Pixels from the rectangle's centre, unrotated
out vec2 vUv;

// Edges of a 3 x 3 split of the padded rectangle: the middle cell is the inside.
float edge(int index, float halfSize) {
    return index == 0 ? -halfSize - uPadding
         : index == 1 ? -halfSize + uInset
         : index == 2 ? halfSize - uInset
                      : halfSize + uPadding;
}

void main() {
    vec2 halfSize = uRect.zw * 0.5;
    if (uPart == 0) {
        vec2 corner = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1));
        vLocal = (corner - 0.5) * (uRect.zw + 2.0 * uPadding);
    } else {
        // Part 1: one quad (vertices 0-3 as a strip). Part 2: the eight outer cells, six
        // vertices each, as a triangle list.
        int cell = uPart == 1 ? 4 : gl_VertexID / 6;
        cell += uPart == 2 && cell >= 4 ? 1 : 0;
        int vertex = uPart == 1 ? gl_VertexID : int[6](0, 1, 2, 2, 1, 3)[gl_VertexID % 6];
        int column = cell % 3 + (vertex & 1);
        int row = cell / 3 + ((vertex >> 1) & 1);
        vLocal = vec2(edge(column, halfSize.x), edge(row, halfSize.y));
    }
    vUv = vLocal / max(uRect.zw, vec2(1e-3)) + 0.5;
    float c = cos(uRotation);
    float s = sin(uRotation);
    vec2 turned = vec2(c * vLocal.x - s * vLocal.y, s * vLocal.x + c * vLocal.y);
    vec2 pixel = uRect.xy + halfSize + turned;
    gl_Position = vec4(pixel.x / uViewport.x * 2.0 - 1.0, 1.0 - pixel.y / uViewport.y * 2.0,
                       0.0, 1.0);
}
)";

// The edges of panels and the text share a program: coverage from the rounded rectangle's
// distance field times the alpha of a texture, the label's or a white texel. A branch between
// the two would cost both sides on every pixel in a software rasteriser (measured: a flat fill
// behind a uniform branch costs as much as the dearest side); here a label's pixels pay for the
// distance field and an edge's for one texel, over a few per cent of the window, and the
// driver keeps one program fewer (about a megabyte).
constexpr const char* edgeFragmentSource = R"(#version 330 core
in vec2 vLocal;
in vec2 vUv;
out vec4 fragColor;
uniform vec4 uRect;
uniform vec4 uColor;
uniform float uRadius;
uniform float uOutline;
uniform float uSoftness;
uniform sampler2D uTexture;
void main() {
    vec2 halfSize = uRect.zw * 0.5;
    float radius = min(uRadius, min(halfSize.x, halfSize.y));
    vec2 q = abs(vLocal) - halfSize + radius;
    float distance = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
    if (uOutline > 0.0) {
        distance = abs(distance + uOutline * 0.5) - uOutline * 0.5;
    }
    float coverage = clamp(0.5 - distance / uSoftness, 0.0, 1.0);
    fragColor = vec4(uColor.rgb, uColor.a * coverage * texture(uTexture, vUv).a);
}
)";

// Matches what the edge program gives where coverage and texture alpha are both 1, so the two
// parts of a split panel join without a visible seam.
constexpr const char* flatFragmentSource = R"(#version 330 core
out vec4 fragColor;
uniform vec4 uColor;
void main() {
    fragColor = uColor;
}
)";

constexpr float sliderThickness = 6.0f; // Pixels of the drawn track
// Values of uPart; they must agree with the branches in the vertex shader.
constexpr int wholeRectangle = 0;
constexpr int insideOnly = 1;
constexpr int ringOnly = 2;

} // namespace

// The white image is 3 x 3 pixels of four bytes, all 255, so its alpha leaves a panel's coverage
// unchanged.
UiPass::UiPass(TextCache& text)
    : text_(text), edges_(vertexSource, edgeFragmentSource),
      insides_(vertexSource, flatFragmentSource),
      white_({3, 3, std::vector<std::uint8_t>(3 * 3 * 4, 255)}, false, false) {
    // Holds no attributes, but a core profile refuses to draw without a vertex array bound.
    glGenVertexArrays(1, &vertexArray_);
}

UiPass::~UiPass() {
    glDeleteVertexArrays(1, &vertexArray_);
}

// Needed before any drawItem, since other code may have bound another program, vertex array or
// texture unit since the last pass.
void UiPass::begin(glm::vec2 viewportPixels) {
    glBindVertexArray(vertexArray_);
    glActiveTexture(GL_TEXTURE0);
    insides_.use();
    glUniform2fv(insides_.uniform("uViewport"), 1, glm::value_ptr(viewportPixels));
    // Only unrotated insides are drawn with this program, so its part and rotation are set once
    // here and not per panel.
    glUniform1i(insides_.uniform("uPart"), insideOnly);
    glUniform1f(insides_.uniform("uRotation"), 0.0f);
    edges_.use();
    glUniform2fv(edges_.uniform("uViewport"), 1, glm::value_ptr(viewportPixels));
    glUniform1i(edges_.uniform("uTexture"), 0);
    // Recorded by hand because edges_.use() bypasses use(); a stale pointer would make use() skip
    // a switch that is needed.
    current_ = &edges_;
}

// Skips the switch when the program is already in use. Call it before setting uniforms, as
// glUniform acts on the program in use.
void UiPass::use(GlProgram& program) {
    if (current_ != &program) {
        program.use();
        current_ = &program;
    }
}

void UiPass::draw(const std::vector<render::UiItem>& items, glm::vec2 viewportPixels) {
    if (items.empty()) {
        return;
    }
    begin(viewportPixels);
    for (const render::UiItem& item : items) {
        // Overload resolution picks the drawItem for the type the item holds.
        std::visit([this](const auto& concrete) { drawItem(concrete); }, item);
    }
}

// Takes the ordinary panel path, so a tint with zero alpha draws nothing and a large view is split
// into inside and ring.
void UiPass::drawTint(glm::vec4 tint, glm::vec2 viewportPixels) {
    begin(viewportPixels);
    render::UiPanel cover;
    cover.rect = {0.0f, 0.0f, viewportPixels.x, viewportPixels.y};
    cover.color = tint;
    cover.cornerRadius = 0.0f;
    drawItem(cover);
}

// Fills the inside with the flat program where possible and leaves the edges to the distance
// field. Coverage falls from 1 to 0 between half a softness inside the edge and half a softness
// outside it, so padding by the whole softness leaves room for the fade.
void UiPass::drawItem(const render::UiPanel& panel) {
    if (panel.color.a <= 0.0f || panel.rect.width <= 0.0f || panel.rect.height <= 0.0f) {
        return;
    }
    // The shader divides by the softness; at least 1 also keeps a one-pixel smooth edge.
    const float softness = std::max(panel.softness, 1.0f);
    const float radius = std::max(panel.cornerRadius, 0.0f);
    // The distance field is worked out only where an edge or a corner can be; the inside of
    // a large panel (most of the menu's pixels) is a plain fill.
    const float inset = std::max(radius, softness) + 1.0f;
    // A rotated panel is drawn whole, and so is an outline, whose inside must stay empty. The
    // inset must also leave an inside in both directions: a 200 x 100 panel with radius 14 and
    // softness 1 has inset 15 and a plain inside of 170 x 70, while a strip 6 pixels thick with
    // radius 3 has inset 4, and 8 is not below 6.
    const bool split = panel.rotationDegrees == 0.0f && panel.outlineWidth <= 0.0f &&
                       2.0f * inset < std::min(panel.rect.width, panel.rect.height);
    if (split) {
        use(insides_);
        glUniform4f(insides_.uniform("uRect"), panel.rect.x, panel.rect.y, panel.rect.width,
                    panel.rect.height);
        glUniform1f(insides_.uniform("uPadding"), softness);
        glUniform1f(insides_.uniform("uInset"), inset);
        glUniform4fv(insides_.uniform("uColor"), 1, glm::value_ptr(panel.color));
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
    use(edges_);
    glUniform4f(edges_.uniform("uRect"), panel.rect.x, panel.rect.y, panel.rect.width,
                panel.rect.height);
    glUniform1f(edges_.uniform("uRotation"), glm::radians(panel.rotationDegrees));
    glUniform1f(edges_.uniform("uPadding"), softness);
    // The ring stops at the border where the inside begins, so a translucent colour is not blended
    // twice.
    glUniform1i(edges_.uniform("uPart"), split ? ringOnly : wholeRectangle);
    glUniform1f(edges_.uniform("uInset"), inset);
    glUniform4fv(edges_.uniform("uColor"), 1, glm::value_ptr(panel.color));
    glUniform1f(edges_.uniform("uRadius"), radius);
    glUniform1f(edges_.uniform("uOutline"), panel.outlineWidth);
    glUniform1f(edges_.uniform("uSoftness"), softness);
    // Bound for every panel, because a label drawn before leaves its own texture on unit 0.
    white_.bind(0);
    if (split) {
        // Eight cells of two triangles each, 8 * 6 vertices.
        glDrawArrays(GL_TRIANGLES, 0, 48);
    } else {
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
}

// Draws the label at its own pixel size, whatever rectangle the item had. The inset is not set, as
// the whole rectangle does not read it.
void UiPass::drawLabel(const TextCache::Label& label, glm::vec2 topLeft, glm::vec4 color) {
    if (color.a <= 0.0f) {
        return; // The faded menu's labels would cost their pixels for nothing
    }
    // The position is rounded so that texels fall on whole pixels; at a fraction, linear filtering
    // would blur the text.
    use(edges_);
    glUniform4f(edges_.uniform("uRect"), std::round(topLeft.x), std::round(topLeft.y), label.size.x,
                label.size.y);
    glUniform1f(edges_.uniform("uRotation"), 0.0f);
    // Without padding the texture coordinates run exactly from 0 to 1 across the label.
    glUniform1f(edges_.uniform("uPadding"), 0.0f);
    glUniform1i(edges_.uniform("uPart"), wholeRectangle);
    glUniform4fv(edges_.uniform("uColor"), 1, glm::value_ptr(color));
    // A square-cornered field this sharp covers every pixel of the label fully.
    glUniform1f(edges_.uniform("uRadius"), 0.0f);
    glUniform1f(edges_.uniform("uOutline"), 0.0f);
    // The outermost pixel centres lie half a pixel inside, where 0.5 + 0.5 / 0.001 clamps to 1.
    // Zero would divide by zero.
    glUniform1f(edges_.uniform("uSoftness"), 1e-3f);
    glBindTexture(GL_TEXTURE_2D, label.texture);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void UiPass::drawItem(const render::UiText& text) {
    const TextCache::Label* label = text_.find(text.text, text.fontSize);
    if (!label) {
        return;
    }
    glm::vec2 topLeft(text.rect.x, text.rect.y);
    if (text.align == render::TextAlign::Centre) {
        // An 80 x 20 label in a 200 x 40 rectangle moves by (60, 10). A label larger than its
        // rectangle gets a negative offset and overhangs both sides equally.
        topLeft += (glm::vec2(text.rect.width, text.rect.height) - label->size) * 0.5f;
    }
    drawLabel(*label, topLeft, text.color);
}

void UiPass::drawItem(const render::UiButton& button) {
    // A button 40 pixels high gets radius 12; from about 47 pixels on, the radius stays at 14.
    const float radius = std::min(button.rect.height * 0.3f, 14.0f);
    // The ring reaches 4 pixels beyond the button on each side, and its radius grows by the same 4
    // to keep the corners concentric. Its 2.5 pixel outline lies inward from that outer edge,
    // leaving a gap of 1.5 pixels around the button.
    if (button.focused) {
        render::UiPanel ring;
        ring.rect = {button.rect.x - 4.0f, button.rect.y - 4.0f, button.rect.width + 8.0f,
                     button.rect.height + 8.0f};
        ring.color = {0.85f, 0.90f, 1.0f, 0.85f};
        ring.cornerRadius = radius + 4.0f;
        ring.outlineWidth = 2.5f;
        drawItem(ring);
    }
    drawItem(render::UiPanel{button.rect, button.color, radius, 0.0f, 1.0f, 0.0f});
    drawItem(render::UiText{button.rect, button.label, button.fontSize, button.labelColor,
                            render::TextAlign::Centre});
}

// Draws track, fill, knob and label in that order, so the knob covers the end of the fill. A
// square rectangle counts as horizontal.
void UiPass::drawItem(const render::UiSlider& slider) {
    const render::PixelRect& r = slider.rect;
    const bool vertical = r.height > r.width;
    const float span = slider.maxValue - slider.minValue;
    // An empty range gives 0 instead of dividing by zero. A reversed range works too: 3 between 10
    // and 0 gives -7 / -10 = 0.7.
    const float share =
        span != 0.0f ? std::clamp((slider.value - slider.minValue) / span, 0.0f, 1.0f) : 0.0f;
    const float radius = sliderThickness * 0.5f;
    render::PixelRect track;
    render::PixelRect fill;
    glm::vec2 knob;
    if (vertical) {
        const float x = r.x + (r.width - sliderThickness) * 0.5f;
        track = {x, r.y, sliderThickness, r.height};
        // Screen y grows downwards, so the fill hangs from its computed top to the bottom of the
        // track. With y 100, height 200 and share 0.25 it starts at 250 and is 50 high, and the
        // knob sits at 250.
        fill = {x, r.y + r.height * (1.0f - share), sliderThickness, r.height * share};
        knob = {r.x + r.width * 0.5f, fill.y};
    } else {
        const float y = r.y + (r.height - sliderThickness) * 0.5f;
        track = {r.x, y, r.width, sliderThickness};
        fill = {r.x, y, r.width * share, sliderThickness};
        knob = {r.x + fill.width, r.y + r.height * 0.5f};
    }
    drawItem(render::UiPanel{track, slider.trackColor, radius, 0.0f, 1.0f, 0.0f});
    // At share 0 the fill has no length and the panel overload returns early; when it is very
    // short, the shader limits the radius to half its length.
    drawItem(render::UiPanel{fill, slider.fillColor, radius, 0.0f, 1.0f, 0.0f});
    // Three times the track, 18 pixels, with a radius of half that, which makes the square a
    // circle.
    const float knobSize = sliderThickness * 3.0f;
    drawItem(
        render::UiPanel{{knob.x - knobSize * 0.5f, knob.y - knobSize * 0.5f, knobSize, knobSize},
                        slider.knobColor,
                        knobSize * 0.5f,
                        0.0f,
                        1.0f,
                        0.0f});
    // The label lies outside the slider's rectangle: centred 8 pixels below a vertical one, or
    // ending 10 pixels to the left of a horizontal one. An empty label finds nothing and is
    // skipped.
    if (const TextCache::Label* label = text_.find(slider.label, slider.fontSize)) {
        const glm::vec2 topLeft =
            vertical
                ? glm::vec2(r.x + (r.width - label->size.x) * 0.5f, r.y + r.height + 8.0f)
                : glm::vec2(r.x - label->size.x - 10.0f, r.y + (r.height - label->size.y) * 0.5f);
        drawLabel(*label, topLeft, slider.labelColor);
    }
}

} // namespace nh::gl
