#include "platform/backend/desktop/FramePacer.h"

#include <algorithm>

namespace nh {

double FramePacer::motionRate(float speed, bool restful) const {
    if (speed <= 0) {
        return 0;
    }
    const double step = restful ? settings_.restfulStepPerFrame : settings_.stepPerFrame;
    return std::clamp(speed / step, settings_.lowestRate, settings_.highestRate);
}

double FramePacer::idleSeconds(const PacerInput& in) const {
    return started_ && !in.input ? in.now - lastInput_ : 0.0;
}

bool FramePacer::dims(const PacerInput& in) const {
    // The sleep screen dims as the picture does: a picture dimmed when it shows stays so, or the
    // timer's end would light up the room, and once a key has woken it, it dims again after the
    // same time without input.
    const PacerSettings& s = settings_;
    return s.dimAfterSeconds > 0 && in.night && idleSeconds(in) >= s.dimAfterSeconds;
}

PacerDecision FramePacer::appearance(const PacerInput& in) const {
    const PacerSettings& s = settings_;
    const double idle = idleSeconds(in);
    PacerDecision out;
    out.uiOpacity =
        static_cast<float>(std::clamp(1.0 - (idle - s.uiIdleSeconds) / s.uiFadeSeconds, 0.0, 1.0));
    if (dims(in)) {
        const double progress = std::clamp((idle - s.dimAfterSeconds) / s.dimFadeSeconds, 0.0, 1.0);
        out.brightness = static_cast<float>(1.0 - (1.0 - s.dimLevel) * progress);
    }
    return out;
}

PacerDecision FramePacer::tick(const PacerInput& in) {
    const PacerSettings& s = settings_;
    PacerDecision out = appearance(in);
    const bool dimming = dims(in);
    if (!started_ || in.input) {
        lastInput_ = in.now;
        started_ = true;
    }
    const double idle = in.now - lastInput_;
    if (!in.sleepScreen) {
        sleepDrawn_ = false;
    }
    // While the sleep screen shows, only what the user does counts as a change: the scene
    // behind it has been switched off and its last fades need no frames.
    const float speed = in.sleepScreen ? 0.0f : in.speed;
    if (in.exposed || in.forced || speed > 0 || (in.changed && !in.sleepScreen) ||
        (in.sleepScreen && !sleepDrawn_) || out.uiOpacity != drawnOpacity_ ||
        out.brightness != drawnBrightness_) {
        dirty_ = true;
    }
    if (!in.visible) {
        out.nextTick = in.now + 1.0 / s.restingTickRate;
        dirty_ = true; // Whatever the window shows when it comes back is out of date
        return out;
    }

    const bool interacting = idle < s.interactionSeconds;
    const bool uiFading = out.uiOpacity > 0 && out.uiOpacity < 1;
    const bool dimFading = dimming && out.brightness > s.dimLevel;
    const bool restful = out.uiOpacity <= 0;
    double rate = motionRate(speed, restful);
    if ((in.changed && !in.sleepScreen) || interacting || uiFading) {
        rate = s.highestRate;
    } else if (!dimming) {
        rate = std::min(rate, out.uiOpacity > 0 ? s.watchedRate : s.restfulRate);
    } else if (dimFading) {
        // The fade's own pace, in colour levels a second.
        rate = std::max(
            rate, motionRate(static_cast<float>(255 * (1 - s.dimLevel) / s.dimFadeSeconds), false));
    } else if (dimming) {
        rate = std::min(rate, s.lowestRate);
    }

    // A change with no rate of its own (the last step of a fade) is drawn at once; a tick may
    // come a little early, so a quarter of one counts as on time.
    const double period = rate > 0 ? 1.0 / rate : 0.0;
    const double slack = 0.25 / s.tickRate;
    out.draw = in.forced || (dirty_ && in.now - lastDraw_ >= period - slack);
    if (out.draw) {
        lastDraw_ = in.now;
        dirty_ = false;
        sleepDrawn_ = in.sleepScreen;
        drawnOpacity_ = out.uiOpacity;
        drawnBrightness_ = out.brightness;
    }

    const bool resting = (in.sleepScreen && !interacting && !uiFading) || (dimming && !dimFading);
    const double tickRate = resting                   ? s.restingTickRate
                            : interacting || uiFading ? s.tickRate
                            : restful                 ? s.restfulTickRate
                                                      : s.watchedTickRate;
    out.nextTick = in.now + 1.0 / tickRate;
    if ((dirty_ || speed > 0) && rate > 0) { // a frame may fall due before that tick
        out.nextTick = std::min(out.nextTick, lastDraw_ + period);
    }
    return out;
}

} // namespace nh
