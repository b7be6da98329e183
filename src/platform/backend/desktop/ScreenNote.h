#pragma once

#include <string>
#include <vector>

namespace nh {

class Overlay;
struct ScreenRect;

// A short line of text near the top left of the window for a few seconds: where a screenshot
// went, why it did not, a mix saved, settings that could not be read. A newer note replaces the
// one showing.
class ScreenNote {
public:
    static constexpr double showSeconds = 4;

    void show(std::string text, double now, double seconds = showSeconds);
    // Hides the note if it still shows `text`: a newer note stays.
    void withdraw(const std::string& text);
    bool showing(double now) const { return now < until_ && !text_.empty(); }
    // Below the top strip, or lower down where that would cover one of the `taken` rectangles
    // (the controls on screen); where no line is free, below the hint after all.
    void draw(Overlay& overlay, double now, const std::vector<ScreenRect>& taken) const;

private:
    std::string text_;
    double until_ = -1;
};

} // namespace nh
