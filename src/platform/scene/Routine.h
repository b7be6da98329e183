#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace nh {

class Scene;
class Component;

// A timed routine: a coroutine owned by a component and resumed by the frame loop.
//
//     Routine BreatheLoop() {
//         for (;;) {
//             BreathIn->setActive(true);
//             co_await seconds(4.5f);
//         }
//     }
//
// Its first step runs inside the call that starts it (Component::startRoutine). A wait ends on
// the first frame at or after its deadline and never in the frame it began. A setting error
// ends the routine quietly; leaving the hierarchy ends it for good.
class Routine {
public:
    struct promise_type {
        Scene* scene = nullptr;
        double wakeTime = 0;         // game time at which the wait ends
        std::uint64_t wakeFrame = 0; // earliest frame that may resume it
        bool cancelled = false;

        Routine get_return_object() {
            return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    explicit operator bool() const { return static_cast<bool>(handle_); }
    Handle release() { return std::exchange(handle_, {}); }

private:
    void reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    Handle handle_;
};

// co_await seconds(s): wait s seconds of game time, counted from the step that waits.
struct WaitSeconds {
    float duration;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// co_await nextFrame(): resume in the next frame.
struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

inline WaitSeconds seconds(float s) {
    return {s};
}
inline WaitFrame nextFrame() {
    return {};
}

} // namespace nh
