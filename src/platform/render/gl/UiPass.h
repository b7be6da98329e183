#pragma once

#include "platform/render/RenderUi.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlTexture.h"
#include "platform/render/gl/TextCache.h"

#include <vector>

namespace nh::gl {

// The screen-space interface: rounded panels, rings and glows drawn as distance fields,
// text from the label cache, and buttons and sliders built from those two.
class UiPass {
public:
    explicit UiPass(TextCache& text);
    ~UiPass();
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    void draw(const std::vector<render::UiItem>& items, glm::vec2 viewportPixels);
    void drawTint(glm::vec4 tint, glm::vec2 viewportPixels); // Covers the whole view

private:
    void begin(glm::vec2 viewportPixels);
    void use(GlProgram& program);
    void drawItem(const render::UiPanel& panel);
    void drawItem(const render::UiText& text);
    void drawItem(const render::UiButton& button);
    void drawItem(const render::UiSlider& slider);
    void drawLabel(const TextCache::Label& label, glm::vec2 topLeft, glm::vec4 color);

    TextCache& text_;
    GlProgram edges_;   // Panels but for a large one's inside, and labels
    GlProgram insides_; // The plain inside of a panel
    // Read by a panel's edges, whose coverage is their own. Made as a label is (one level,
    // sides no power of two), so that the edges' program meets one texture state: the
    // software driver compiles, and keeps, a variant of the program for each.
    GlTexture white_;
    GlProgram* current_ = nullptr;
    GLuint vertexArray_ = 0;
};

} // namespace nh::gl
