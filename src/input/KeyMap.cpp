/*
 * Describes the program's key bindings in one constant table and translates between key names and
 * codes by searching it from the top. A name is tried against the table, then a short list of
 * extra names, then as a decimal code, then as a single letter; a code is looked up in the table
 * alone and otherwise written in decimal. The table only describes: components such as
 * ImageEffectController poll key constants of their own, so a binding that moves has to be changed
 * both there and here.
 */
#include "input/KeyMap.h"

#include "input/Key.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace nh {
namespace {

using Q = KeyMap::Query;

// One row per key and reacting component, so a key may appear twice: B is listed for
// EnableMeditate and for MenuUIControl. Searches stop at the first match, so rows that share a
// name must share a code. The array size must follow the rows: a row too many does not compile,
// while a size too large leaves a last entry with an empty name and code 0, which codeOf would
// then return for an empty name.
constexpr std::array<KeyMap::Entry, 70> table{{
    {"Tab", Key::Tab, Q::Physical, "ScreenshotTaker", "save a screenshot to Screenshot.png"},
    {"Escape", Key::Escape, Q::Physical, "ExitApp", "quit"},
    {"A", Key::A, Q::KeyInput, "EnableDeskFan", "desk fan scene"},
    {"B", Key::B, Q::KeyInput, "EnableMeditate", "meditation: the breathing guide"},
    {"B", Key::B, Q::KeyInput, "MenuUIControl", "open or close the meditation panel and its music"},
    {"C", Key::C, Q::Physical, "Instantiate",
     "add a copy of the scene's template object, where it has one"},
    {"C", Key::C, Q::KeyInput, "MenuUIControl", "open or close the nature panel"},
    {"D", Key::D, Q::KeyInput, "EnableCarJourney", "car journey scene"},
    {"E", Key::E, Q::KeyInput, "EnableJungle", "jungle scene"},
    {"F", Key::F, Q::KeyInput, "EnableWhiteNoise", "white noise scene"},
    {"G", Key::G, Q::KeyInput, "EnableCafe", "cafe scene"},
    {"H", Key::H, Q::KeyInput, "EnableBrownNoise", "brown noise scene"},
    {"I", Key::I, Q::KeyInput, "EnableAutumnLeaves", "autumn leaves scene"},
    {"J", Key::J, Q::KeyInput, "EnableSunShaft", "sun shafts in a forest clearing"},
    {"K", Key::K, Q::KeyInput, "EnableSeaWaves", "sea waves scene"},
    {"L", Key::L, Q::KeyInput, "EnableRapidStream", "rapid stream scene"},
    {"N", Key::N, Q::KeyInput, "EnableMixer", "sound mixer: eight layers to mix"},
    {"N", Key::N, Q::KeyInput, "MenuUIControl",
     "open or close the mixer panel (the layers play on)"},
    {"O", Key::O, Q::KeyInput, "EnableHailStorm", "hail storm scene"},
    {"P", Key::P, Q::KeyInput, "EnableModerateHail", "moderate hail scene"},
    {"Q", Key::Q, Q::KeyInput, "EnableNightCrickets", "night crickets scene"},
    {"R", Key::R, Q::KeyInput, "EnableWaterfall", "waterfall scene"},
    {"S", Key::S, Q::KeyInput, "EnableCity", "city scene"},
    {"T", Key::T, Q::KeyInput, "EnableCroakingFrog", "croaking frogs scene"},
    {"U", Key::U, Q::KeyInput, "EnableBirdChirping", "bird song scene"},
    {"V", Key::V, Q::KeyInput, "MenuUIControl", "open or close the other-scenes panel"},
    {"W", Key::W, Q::KeyInput, "EnableWhaleCall", "whale song scene"},
    {"X", Key::X, Q::KeyInput, "MenuUIControl", "open or close the settings panel"},
    {"Y", Key::Y, Q::KeyInput, "EnableCampFire", "camp fire scene"},
    {"Z", Key::Z, Q::KeyInput, "MenuUIControl", "open or close the weather panel"},
    {"Keypad0", Key::Keypad0, Q::KeyInput, "EnableDrizzle", "drizzle scene"},
    {"Keypad1", Key::Keypad1, Q::KeyInput, "EnableHail", "hail scene"},
    {"Keypad2", Key::Keypad2, Q::KeyInput, "EnableStrongGale", "strong gale scene"},
    {"Keypad3", Key::Keypad3, Q::KeyInput, "EnableModerateWind", "moderate wind scene"},
    {"Keypad4", Key::Keypad4, Q::KeyInput, "EnableGentleBreeze", "gentle breeze scene"},
    {"Keypad5", Key::Keypad5, Q::KeyInput, "EnableBlizzard", "blizzard scene"},
    {"Keypad6", Key::Keypad6, Q::KeyInput, "EnableModerateSnow", "moderate snow scene"},
    {"Keypad7", Key::Keypad7, Q::KeyInput, "EnableSnowFlurry", "snow flurry scene"},
    {"Keypad8", Key::Keypad8, Q::KeyInput, "EnableRainstorm", "rain storm scene"},
    {"Keypad9", Key::Keypad9, Q::KeyInput, "EnableModerateRain", "moderate rain scene"},
    {"KeypadPeriod", Key::KeypadPeriod, Q::KeyInput, "ToggleMute", "pause or resume all sound"},
    {"KeypadDivide", Key::KeypadDivide, Q::KeyInput, "VolumeControl", "volume one step down"},
    {"KeypadMultiply", Key::KeypadMultiply, Q::KeyInput, "VolumeControl", "volume one step up"},
    {"UpArrow", Key::UpArrow, Q::KeyInput, "ClockControllerTV", "show or hide the clock (remote)"},
    {"DownArrow", Key::DownArrow, Q::KeyInput, "ImageEffectControllerTV",
     "black-and-white filter on or off (remote)"},
    {"RightArrow", Key::RightArrow, Q::Physical, "TVSelection", "next model (remote)"},
    {"LeftArrow", Key::LeftArrow, Q::Physical, "TVSelection", "previous model (remote)"},
    {"Home", Key::Home, Q::KeyInput, "MenuUIControl",
     "show or hide the home menu; on the sleep screen, close it and show the menu"},
    {"Home", Key::Home, Q::KeyInput, "SimulationsControl", "show or hide the scene list"},
    {"F1", Key::F1, Q::KeyInput, "EnableHeartbeat", "heartbeat scene"},
    {"F2", Key::F2, Q::KeyInput, "EnablePinkNoise", "pink noise scene"},
    {"F3", Key::F3, Q::KeyInput, "EnableTrainJourney", "train journey scene"},
    {"F4", Key::F4, Q::KeyInput, "EnableShower", "shower scene"},
    {"F5", Key::F5, Q::KeyInput, "EnablePlaneJourney", "plane journey scene"},
    {"F6", Key::F6, Q::KeyInput, "SleepControl", "sleep timer: 30 minutes"},
    {"F7", Key::F7, Q::KeyInput, "SleepControl", "sleep timer: 60 minutes"},
    {"F8", Key::F8, Q::KeyInput, "SleepControl", "cancel the sleep timer"},
    {"F9", Key::F9, Q::KeyInput, "ImageEffectController", "sepia filter on or off"},
    {"F10", Key::F10, Q::KeyInput, "ImageEffectController", "black-and-white filter on or off"},
    {"F11", Key::F11, Q::KeyInput, "ClockController", "show or hide the clock"},
    {"F12", Key::F12, Q::KeyInput, "Credits", "show or hide the credits"},
    {"F13", Key::F13, Q::KeyInput, "RateLink", "open the store page to rate the program"},
    {"F14", Key::F14, Q::KeyInput, "RemoveAds", "open the store page"},
    {"Menu", Key::Menu, Q::KeyInput, "UIControllerTVActivate", "show the remote's menu overlay"},
    {"Menu", Key::Menu, Q::KeyInput, "UIControllerTVDeactivate", "hide the remote's menu overlay"},
    {"JoystickButton0", Key::JoystickButton0, Q::KeyInput, "SimulationsControl",
     "scene list page 1 on or off"},
    {"JoystickButton1", Key::JoystickButton1, Q::KeyInput, "SimulationsControl",
     "scene list page 2 on or off"},
    {"JoystickButton2", Key::JoystickButton2, Q::KeyInput, "SimulationsControl",
     "scene list page 3 on or off"},
    {"JoystickButton3", Key::JoystickButton3, Q::KeyInput, "SimulationsControl",
     "scene list page 4 on or off"},
    {"Backspace", Key::Backspace, Q::KeyInput, "StopMixer", "stop the mixer's layers"},
}};

// Serves codeOf alone: nameOf does not look here, so "F15" gives 296, but 296 is written back as
// "296" as long as no table row has that code.
struct NamedCode {
    std::string_view name;
    KeyCode code;
};

// Names of keys that no component polls, so scripts can still press them.
constexpr std::array<NamedCode, 2> extraNames{{{"F15", 296}, {"PageDown", 281}}};

// The sizes are compared first because std::equal takes its length from a and would otherwise read
// past the end of a shorter b. The casts are needed because std::tolower is undefined for negative
// values other than EOF, which a plain char can hold.
bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

// Rows come in table order, repeated keys included and extra names left out. The table has static
// storage, so the span stays valid for the whole run.
std::span<const KeyMap::Entry> KeyMap::entries() {
    return std::span(table);
}

std::optional<KeyCode> KeyMap::codeOf(std::string_view name) {
    for (const auto& e : table) {
        if (equalsIgnoreCase(e.key, name)) {
            return e.code;
        }
    }
    for (const auto& e : extraNames) {
        if (equalsIgnoreCase(e.name, name)) {
            return e.code;
        }
    }
    // Digits are read as a code, not as the key they label: "5" gives code 5, while the keypad key
    // needs "Keypad5".
    KeyCode code = 0;
    auto [ptr, ec] = std::from_chars(name.data(), name.data() + name.size(), code);
    // The whole name has to be the number: "12x" stops at the x and fails the ptr test, a value
    // too large for KeyCode sets ec, and "-5" is refused as well.
    if (ec == std::errc{} && ptr == name.data() + name.size() && !name.empty() && code >= 0) {
        return code;
    }
    // Letters not in the table still have their character codes.
    if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0]))) {
        // Of the letters A to Z only M has no row and gets this far; "M" and "m" both give 109,
        // the code of the lower-case letter.
        return static_cast<KeyCode>(std::tolower(static_cast<unsigned char>(name[0])));
    }
    return std::nullopt;
}

// The first row with the code supplies the name, in the table's spelling. For codes from 0 up the
// result can be passed back to codeOf, which reads a decimal one as the same number; a negative
// code gives text that codeOf refuses.
std::string KeyMap::nameOf(KeyCode code) {
    for (const auto& e : table) {
        if (e.code == code) {
            return std::string(e.key);
        }
    }
    return std::to_string(code);
}

} // namespace nh
