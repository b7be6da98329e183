#include "platform/device/OutputFader.h"

#include "platform/sound/AudioOutput.h"

namespace nh {

void OutputFader::visitFields(FieldVisitor& v) {
    v("fadeSeconds", fadeSeconds);
    v("silentSeconds", silentSeconds);
}

void OutputFader::onActivate() {
    startTime_ = time();
    hold();
}

void OutputFader::onFrame() {
    hold();
}

void OutputFader::onDeactivate() {
    release();
    // Its node is switched on by the timer's delayed switch; when the timer node goes (the run
    // over or cancelled) that switch may not have switched it off again, and the next run of
    // the timer must not find the fader already running from its start.
    node().setActive(false);
}

void OutputFader::onDestroy() {
    release();
}

void OutputFader::release() {
    const bool completed = time() - startTime_ >= fadeSeconds;
    audioOutput().fade.release(time(), completed ? silentSeconds : 0.0f);
}

void OutputFader::hold() {
    const float p = fadeSeconds > 0 ? (time() - startTime_) / fadeSeconds : 1.0f;
    audioOutput().fade.hold(OutputFade::curve(p));
}

} // namespace nh
