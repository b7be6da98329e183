#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace nh {

// What the desktop keeps for the program between runs, as a phone's system would: the audio
// output, the window, the mixer's sliders and the last scene chosen. The application's
// components themselves store nothing.
struct DesktopSettings {
    float masterVolume = 1;
    bool paused = false;
    int windowWidth = 1280; // points, outside fullscreen
    int windowHeight = 720;
    bool fullscreen = false;
    std::map<std::string, float> sliders; // slider node path → value
    std::string scene;                    // slot of the last scene chosen; empty: none yet

    bool operator==(const DesktopSettings&) const = default;

    // A level as it is written: to four places, as a person would read it (0.4, not
    // 0.4000000059604645).
    static double rounded(float level);

    std::string toJson() const;
    // The settings in `text`, or a sentence saying what is wrong with it. Values out of their
    // range are brought into it; a missing field keeps its default.
    static std::variant<DesktopSettings, std::string> fromJson(std::string_view text);
};

} // namespace nh
