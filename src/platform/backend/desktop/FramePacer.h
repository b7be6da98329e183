#pragma once

namespace nh {

struct PacerSettings {
    // A moving picture is drawn often enough that nothing in it moves further than this from
    // one frame to the next: pixels, or 8-bit colour levels for fades.
    double stepPerFrame = 1.5;
    // Once the menu has faded the picture is watched from across the room and its scene is
    // drawn at half the resolution: a step twice as long looks as smooth from there.
    double restfulStepPerFrame = 3;
    double highestRate = 30; // Frames per second; also after input and while the menu fades
    // Without input a viewer watches rather than steers: fast motion (rain, snow, flicker) is
    // capped here. Rain is drawn as streaks along its motion and has no drop an eye follows,
    // so it reads as falling at these rates; each frame of a busy scene costs a full picture's
    // fill on a software rasteriser, so the rate is what the night's cost is made of.
    double watchedRate = 12;     // The menu shows
    double restfulRate = 10;     // The menu has faded: seen from across the room
    double lowestRate = 1;       // For any change at all; also the rate of the dimmed picture
    double tickRate = 30;        // Engine frames (and input polls) a second while in use
    double watchedTickRate = 12; // While watched without input, and more when drawing faster
    // Once the menu has faded: the ticks fall on the frames of the restful rate, where a faster
    // tick would put an undrawn tick (an engine frame and a described picture) between each two.
    double restfulTickRate = 10;
    // Hidden, dimmed or the sleep screen: the scene only has to keep its timers, fades and sound
    // changes going; a quarter of a second is finer than any of them can be heard to step, and
    // a key still wakes the loop at once.
    double restingTickRate = 4;
    double interactionSeconds = 1; // How long an input keeps the interactive rate
    double uiIdleSeconds = 20;     // The menu and texts fade after this long without input
    double uiFadeSeconds = 2;      //
    double dimAfterSeconds = 600;  // At night, without input: dim the picture; 0 never
    double dimFadeSeconds = 4;     // From full brightness to dimLevel
    float dimLevel = 0.04f;        // Brightness left when dimmed, 0..1
};

// What one tick of the program loop saw.
struct PacerInput {
    double now = 0;           // Seconds, steady clock
    bool visible = true;      // The window can be seen (not minimised, hidden, locked)
    bool sleepScreen = false; // The sleep timer's screen shows
    bool input = false;       // A key, a button or pointer movement
    bool exposed = false;     // The window system lost the picture (exposed, resized, shown)
    bool night = true;        // Dimming is for the night only
    bool forced = false;      // A frame must be drawn now (a screenshot)
    float speed = 0;      // How fast the picture changes (MotionGauge): pixels or levels a second
    bool changed = false; // Something changed that has no speed (a text, an item added)
};

struct PacerDecision {
    bool draw = false;
    float uiOpacity = 1;  // 0 hidden .. 1 as authored
    float brightness = 1; // Of the whole picture: 1 as the scene shows it, dimLevel dimmed
    double nextTick = 0;  // When the loop should run its next tick, seconds
};

// Decides, tick by tick, whether the program draws a frame: the rate follows what the picture
// shows, input keeps it responsive, nothing is drawn while nobody can see it, and the sleep
// screen is drawn once. The engine runs on every tick whatever is drawn, so game time, timed
// routines and sound never depend on the drawing rate.
class FramePacer {
public:
    explicit FramePacer(PacerSettings settings = {}) : settings_(settings) {}

    PacerDecision tick(const PacerInput& in);
    // The menu's opacity and the picture's brightness that tick(in) will give, known before the
    // picture is described (its motion is not needed for them).
    PacerDecision appearance(const PacerInput& in) const;
    const PacerSettings& settings() const { return settings_; }

private:
    double motionRate(float speed, bool restful) const;
    double idleSeconds(const PacerInput& in) const;
    bool dims(const PacerInput& in) const;

    PacerSettings settings_;
    bool started_ = false;
    double lastInput_ = 0;
    double lastDraw_ = -1e9;
    bool dirty_ = true;       // The picture has changed since the frame on screen
    bool sleepDrawn_ = false; // The sleep screen's frame is on screen
    float drawnOpacity_ = -1;
    float drawnBrightness_ = -1;
};

} // namespace nh
