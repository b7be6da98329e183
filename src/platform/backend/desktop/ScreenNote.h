#pragma once

#include <string>

namespace nh {

class Overlay;

// A short line of text at the foot of the window for a few seconds: where a screenshot went,
// why it did not, settings that could not be read. A newer note replaces the one showing.
class ScreenNote {
public:
    static constexpr double showSeconds = 4;

    void show(std::string text, double now, double seconds = showSeconds);
    // Hides the note if it still shows `text`: a newer note stays.
    void withdraw(const std::string& text);
    void draw(Overlay& overlay, double now) const;

private:
    std::string text_;
    double until_ = -1;
};

} // namespace nh
