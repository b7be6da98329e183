#include "platform/device/OutputFader.h"

#include "platform/sound/AudioOutput.h"

namespace nh {

void OutputFader::visitFields(FieldVisitor& v) {
    v("fadeSeconds", fadeSeconds);
}

void OutputFader::onActivate() {
    startTime_ = time();
    hold();
}

void OutputFader::onFrame() {
    hold();
}

void OutputFader::onDeactivate() {
    audioOutput().fade.release(time());
}

void OutputFader::onDestroy() {
    audioOutput().fade.release(time());
}

void OutputFader::hold() {
    const float p = fadeSeconds > 0 ? (time() - startTime_) / fadeSeconds : 1.0f;
    audioOutput().fade.hold(OutputFade::curve(p));
}

} // namespace nh
