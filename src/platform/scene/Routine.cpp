/*
 * Turns a co_await into a deadline and an earliest frame in the promise, which Scene::runRoutines
 * checks before resuming.
 */
#include "platform/scene/Routine.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"

namespace nh {

void Routine::promise_type::unhandled_exception() {
    // Rethrows to sort by type; anything but a SettingError escapes through resume().
    try {
        throw;
    } catch (const SettingError&) {
        // A setting error ends the routine quietly, like any hook.
    }
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    const Engine& engine = p.scene->engine();
    p.wakeTime = engine.gameTime() + static_cast<double>(duration);
    // Keeps even a zero-second wait from ending in the current frame.
    p.wakeFrame = engine.frameIndex() + 1;
}

void WaitFrame::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    const Engine& engine = p.scene->engine();
    p.wakeTime = engine.gameTime();
    p.wakeFrame = engine.frameIndex() + 1;
}

} // namespace nh
