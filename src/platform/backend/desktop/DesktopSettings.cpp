/*
 * Turns the settings into JSON text and back. Writing rounds the levels; reading starts from the
 * defaults, overwrites the fields it finds and brings numbers into range. The helpers throw on a
 * number they cannot use, and fromJson() turns every standard exception into its error sentence,
 * so a caller gets either complete settings or a reason.
 */
#include "platform/backend/desktop/DesktopSettings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace nh {
namespace {

using nlohmann::json;

constexpr int smallestWindow = 320;
constexpr int largestWindow = 16384;

// The finite test comes before the clamp because NaN compares false with both bounds and would
// pass through unchanged.
float level(const json& value, float low, float high) {
    const float v = value.get<float>();
    if (!std::isfinite(v)) {
        throw std::invalid_argument("a level is not a number");
    }
    return std::clamp(v, low, high);
}

// Read as a double: a huge number in the file must not overflow an int.
int windowSide(const json& value) {
    const double v = value.get<double>();
    if (!std::isfinite(v)) {
        throw std::invalid_argument("a window side is not a number");
    }
    // Clamped while still a double, then cut to a whole number: 1e12 gives 16384, 100 gives 320
    // and 800.7 gives 800.
    return static_cast<int>(std::clamp(v, double{smallestWindow}, double{largestWindow}));
}

} // namespace

double DesktopSettings::rounded(float level) {
    // Widened before scaling, so the result is the double nearest the short decimal: 0.4f becomes
    // about 4000.00006, rounds to 4000 and gives 0.4.
    return std::round(static_cast<double>(level) * 1e4) / 1e4;
}

std::string DesktopSettings::toJson() const {
    // Starts as an object, since a default json value is null: with no sliders that would be
    // written as null, which fromJson() refuses.
    json levels = json::object();
    for (const auto& [path, value] : sliders) {
        levels[path] = rounded(value);
    }
    json out = {
        {"masterVolume", rounded(masterVolume)},
        {"paused", paused},
        {"window", {{"width", windowWidth}, {"height", windowHeight}, {"fullscreen", fullscreen}}},
        {"sliders", levels},
        {"scene", scene}};
    return out.dump(2) + "\n";
}

std::variant<DesktopSettings, std::string> DesktopSettings::fromJson(std::string_view text) {
    DesktopSettings s;
    try {
        const json in = json::parse(text);
        if (!in.is_object()) {
            return std::string("the settings are not a JSON object");
        }
        if (in.contains("masterVolume")) {
            s.masterVolume = level(in.at("masterVolume"), 0, 1);
        }
        // value() falls back only when the key is missing; a present field of the wrong type, such
        // as null, throws and the whole text is refused.
        s.paused = in.value("paused", s.paused);
        if (in.contains("window")) {
            const json& w = in.at("window");
            if (w.contains("width")) {
                s.windowWidth = windowSide(w.at("width"));
            }
            if (w.contains("height")) {
                s.windowHeight = windowSide(w.at("height"));
            }
            s.fullscreen = w.value("fullscreen", s.fullscreen);
        }
        if (in.contains("sliders")) {
            if (!in.at("sliders").is_object()) {
                return std::string("\"sliders\" is not an object");
            }
            for (const auto& [path, value] : in.at("sliders").items()) {
                s.sliders[path] = level(value, -1e6f, 1e6f);
            }
        }
        s.scene = in.value("scene", s.scene);
    } catch (const std::exception& e) {
        // The library's messages start with its own tag, such as "[json.exception.parse_error]".
        std::string why = e.what();
        // Cuts through the first "] ", leaving the readable part. Messages thrown by the helpers
        // above do not begin with a bracket and stay whole.
        if (auto end = why.find("] "); why.front() == '[' && end != std::string::npos) {
            why.erase(0, end + 2);
        }
        return why;
    }
    return s;
}

} // namespace nh
