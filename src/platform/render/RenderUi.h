#pragma once

// Screen-space interface items, drawn over the scene in list order (later on top).
// Rectangles are in pixels from the window's TOP-left corner, y downwards, as immediate
// overlays are laid out; pointer positions are measured from the bottom, so convert with
// PixelRect::containsPointerAt.

#include <glm/glm.hpp>
#include <string>
#include <variant>

namespace nh::render {

struct PixelRect {
    float x = 0.0f;      // Pixels from the left edge
    float y = 0.0f;      // Pixels from the top edge
    float width = 0.0f;  // Pixels, >= 0
    float height = 0.0f; // Pixels, >= 0

    // pointer: pixels from the bottom-left corner, as the input reports them.
    bool containsPointerAt(glm::vec2 pointer, float viewHeight) const {
        const float fromTop = viewHeight - pointer.y;
        return pointer.x >= x && pointer.x < x + width && fromTop >= y && fromTop < y + height;
    }
};

enum class TextAlign : std::uint8_t { TopLeft, Centre };

struct UiPanel {
    PixelRect rect;
    glm::vec4 color{0.05f, 0.07f, 0.12f, 0.6f}; // sRGB, straight alpha
    float cornerRadius = 12.0f;                 // Pixels; half the smaller side gives a circle
    float outlineWidth = 0.0f;    // Pixels; 0 fills, > 0 draws only a ring of that width
    float softness = 1.0f;        // Pixels of edge feathering, >= 1 (larger for glows)
    float rotationDegrees = 0.0f; // Clockwise on screen, about the rectangle's centre
};

struct UiText {
    PixelRect rect;
    std::string text;  // UTF-8, one line
    int fontSize = 20; // Pixels
    glm::vec4 color{0.92f, 0.94f, 0.97f, 1.0f};
    TextAlign align = TextAlign::TopLeft;
};

struct UiButton {
    PixelRect rect;
    std::string label;
    int fontSize = 20;
    glm::vec4 color{0.10f, 0.13f, 0.20f, 0.7f};
    glm::vec4 labelColor{0.92f, 0.94f, 0.97f, 1.0f};
    bool focused = false; // Draws a light ring around it (remote-control focus)
};

struct UiSlider {
    PixelRect rect; // The track; its longer side is the direction of travel
    float value = 0.0f;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    glm::vec4 trackColor{0.10f, 0.13f, 0.20f, 0.7f};
    glm::vec4 fillColor{0.55f, 0.70f, 0.88f, 0.9f};
    glm::vec4 knobColor{0.93f, 0.95f, 1.0f, 0.95f};
    glm::vec4 labelColor{0.88f, 0.91f, 0.96f, 0.95f};
    std::string label; // Drawn under a vertical slider, left of a horizontal one; may be empty
    int fontSize = 16;
};

using UiItem = std::variant<UiPanel, UiText, UiButton, UiSlider>;

} // namespace nh::render
