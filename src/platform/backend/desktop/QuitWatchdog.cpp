#include "platform/backend/desktop/QuitWatchdog.h"

#include <unistd.h>

#include <cstdlib>

namespace nh {

QuitWatchdog::QuitWatchdog() {
    thread_ = std::thread([this] { watch(); });
}

QuitWatchdog::~QuitWatchdog() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

int QuitWatchdog::signal() const {
    return SignalWatch::received();
}

void QuitWatchdog::arm(int exitCode) {
    {
        std::lock_guard lock(mutex_);
        if (armed_) {
            return;
        }
        armed_ = true;
        exitCode_ = exitCode;
    }
    wake_.notify_all();
}

void QuitWatchdog::watch() {
    // A signal is looked for every few milliseconds; the handler itself may do nothing more.
    constexpr auto poll = std::chrono::milliseconds(20);
    std::unique_lock lock(mutex_);
    while (!stopping_ && !armed_ && SignalWatch::received() == 0) {
        wake_.wait_for(lock, poll);
    }
    if (stopping_) {
        return;
    }
    const int code = armed_ ? exitCode_ : 128 + SignalWatch::received();
    if (wake_.wait_for(lock, grace, [this] { return stopping_; })) {
        return; // the program ended in time
    }
    static constexpr char message[] = "nighthush: did not end within a second; stopped\n";
    [[maybe_unused]] auto ignored = ::write(STDERR_FILENO, message, sizeof message - 1);
    std::_Exit(code);
}

} // namespace nh
