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

void ScreenNote::draw(Overlay& overlay, double now, const std::vector<ScreenRect>& taken) const {
    if (!showing(now)) {
        return;
    }
    const int height = overlay.screenHeight();
    const int fontSize = std::max(12, height / 40);
    // Fades out over its last second.
    const float alpha = static_cast<float>(std::clamp(until_ - now, 0.0, 1.0));
    // The line's ink, from an average glyph a little wider than the font's own.
    const ScreenRect ink{fontSize, 0, static_cast<int>(text_.size()) * fontSize * 3 / 5,
                         fontSize * 3 / 2};
    const int gap = fontSize / 4; // kept clear above and below the line
    const auto covers = [&](int top) {
        return std::any_of(taken.begin(), taken.end(), [&](const ScreenRect& r) {
            return ink.left < r.left + r.width && r.left < ink.left + ink.width &&
                   top - gap < r.top + r.height && r.top < top + ink.height + gap;
        });
    };
    // In the band below the top strip (the hint, the notes), above the panels: the device
    // notice's place, taken by it only while it shows.
    const int first = height / 12;
    int top = first;
    while (covers(top) && top + ink.height <= height) {
        ++top;
    }
    if (top + ink.height > height) {
        top = first;
    }
    overlay.label({fontSize, top, overlay.screenWidth() - 2 * fontSize, fontSize * 2}, text_,
                  fontSize, {1, 0.96f, 0.88f, alpha});
}

} // namespace nh
