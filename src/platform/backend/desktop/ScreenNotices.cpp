#include "platform/backend/desktop/ScreenNotices.h"

#include <algorithm>

namespace nh {

void ScreenNotices::show(std::string text, double until) {
    notices_.push_back({std::move(text), until});
}

void ScreenNotices::draw(Overlay& overlay, double now) const {
    // A line is a fortieth of the screen high, whatever its size, and never smaller than 12 px.
    const int fontSize = std::max(12, overlay.screenHeight() / 40);
    const int margin = fontSize;
    int top = margin + 2 * fontSize; // below the frame-rate readout's corner
    for (const Notice& notice : notices_) {
        if (now < notice.until) {
            overlay.label({margin, top, overlay.screenWidth() - 2 * margin, fontSize * 3 / 2},
                          notice.text, fontSize, Color{1.0f, 0.85f, 0.4f, 1.0f});
            top += fontSize * 3 / 2;
        }
    }
}

} // namespace nh
