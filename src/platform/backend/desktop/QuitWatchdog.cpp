#include "platform/backend/desktop/QuitWatchdog.h"

#include <unistd.h>

#include <cstdlib>

namespace nh {
namespace {

constexpr int caught[] = {SIGINT, SIGTERM, SIGHUP};
volatile std::sig_atomic_t received = 0;

void onSignal(int number) {
    received = number;
}

} // namespace

QuitWatchdog::QuitWatchdog() {
    received = 0;
    for (int i = 0; i < 3; ++i) {
        struct sigaction action {};
        sigemptyset(&action.sa_mask);
        action.sa_handler = &onSignal;
        sigaction(caught[i], &action, &previous_[i]);
    }
    thread_ = std::thread([this] { watch(); });
}

QuitWatchdog::~QuitWatchdog() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
    for (int i = 0; i < 3; ++i) {
        sigaction(caught[i], &previous_[i], nullptr);
    }
}

int QuitWatchdog::signal() const {
    return received;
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
    while (!stopping_ && !armed_ && received == 0) {
        wake_.wait_for(lock, poll);
    }
    if (stopping_) {
        return;
    }
    const int code = armed_ ? exitCode_ : 128 + static_cast<int>(received);
    if (wake_.wait_for(lock, grace, [this] { return stopping_; })) {
        return; // the program ended in time
    }
    static constexpr char message[] = "nighthush: did not end within a second; stopped\n";
    [[maybe_unused]] auto ignored = ::write(STDERR_FILENO, message, sizeof message - 1);
    std::_Exit(code);
}

} // namespace nh
