#pragma once

#include "platform/math/Vec.h"

#include <string>
#include <vector>

namespace nh {

// A rectangle on screen in pixels, measured from the top-left corner.
struct ScreenRect {
    int left = 0, top = 0, width = 0, height = 0;
};

// The immediate on-screen overlay that overlay hooks draw into, once or more per frame.
class Overlay {
public:
    struct Label {
        ScreenRect rect;
        std::string text;
        int fontSize = 0;
        Color color;
    };

    Overlay(int screenWidth, int screenHeight) : width_(screenWidth), height_(screenHeight) {}

    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }
    // Text in a rectangle with a font size in pixels, aligned top left.
    void label(ScreenRect rect, std::string text, int fontSize, Color color) {
        labels_.push_back({rect, std::move(text), fontSize, color});
    }
    const std::vector<Label>& labels() const { return labels_; }
    void clear() { labels_.clear(); }

private:
    int width_, height_;
    std::vector<Label> labels_;
};

} // namespace nh
