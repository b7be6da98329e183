/*
 * Holds one line of text and the time it ends, and draws it until then. Times come from the
 * caller, so show() and draw() must be given the same clock.
 */
#include "platform/backend/desktop/ScreenNote.h"

#include "platform/render/Overlay.h"

#include <algorithm>

namespace nh {

void ScreenNote::show(std::string text, double now, double seconds) {
    text_ = std::move(text);
    until_ = now + seconds;
}

void ScreenNote::withdraw(const std::string& text) {
    if (text_ == text) {
        text_.clear();
    }
}

void ScreenNote::draw(Overlay& overlay, double now) const {
    if (now >= until_ || text_.empty()) {
        return;
    }
    // At a height of 1080 the font is 27 pixels and the box starts at 90 + 27 = 117; below 480 the
    // font stays at 12.
    const int height = overlay.screenHeight();
    const int fontSize = std::max(12, height / 40);
    // Fades out over its last second.
    const float alpha = static_cast<float>(std::clamp(until_ - now, 0.0, 1.0));
    // Top left, below the menu hint.
    overlay.label(
        {fontSize, height / 12 + fontSize, overlay.screenWidth() - 2 * fontSize, fontSize * 2},
        text_, fontSize, {1, 0.96f, 0.88f, alpha});
}

} // namespace nh
