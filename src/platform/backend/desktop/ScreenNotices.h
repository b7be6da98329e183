#pragma once

#include "platform/render/Overlay.h"

#include <limits>
#include <string>
#include <vector>

namespace nh {

// What the program itself has to tell the person at the screen, drawn over the scene in the
// top left corner: a fault that stays (a scene file that cannot be loaded) or one that passes
// after a while (no sound device).
class ScreenNotices {
public:
    static constexpr double forever = std::numeric_limits<double>::infinity();

    // Shown from now until `until` seconds of wall time.
    void show(std::string text, double until = forever);
    void draw(Overlay& overlay, double now) const;
    bool empty() const { return notices_.empty(); }

private:
    struct Notice {
        std::string text;
        double until;
    };
    std::vector<Notice> notices_;
};

} // namespace nh
