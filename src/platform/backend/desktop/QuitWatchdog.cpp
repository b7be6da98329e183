#include "platform/backend/desktop/QuitWatchdog.h"

#include <unistd.h>

#include <cstdlib>

namespace nh {
namespace {

volatile std::sig_atomic_t exitCode = -1; // -1 until the loop arms the watchdog

void onAlarm(int) {
    static constexpr char message[] = "nighthush: did not end in time; stopped\n";
    [[maybe_unused]] auto ignored = ::write(STDERR_FILENO, message, sizeof message - 1);
    std::_Exit(exitCode >= 0 ? exitCode : 128 + SignalWatch::received());
}

} // namespace

QuitWatchdog::QuitWatchdog() {
    exitCode = -1;
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    action.sa_handler = &onAlarm;
    sigaction(SIGALRM, &action, &previousAlarm_);
    signals_.alarmOnSignal(static_cast<unsigned>(grace.count()));
}

QuitWatchdog::~QuitWatchdog() {
    alarm(0); // the program ended in time
    sigaction(SIGALRM, &previousAlarm_, nullptr);
}

int QuitWatchdog::signal() const {
    return SignalWatch::received();
}

void QuitWatchdog::arm(int code) {
    if (armed_) {
        return;
    }
    armed_ = true;
    if (SignalWatch::received() == 0) { // otherwise the signal has started the clock already
        exitCode = code;
        alarm(static_cast<unsigned>(grace.count()));
    }
}

} // namespace nh
