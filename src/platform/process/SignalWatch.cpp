/*
 * Turns termination signals into a recorded number, and on request a started alarm, through two
 * file-level variables, because a signal handler is given no object to work on. The constructor
 * resets both before it installs the handlers, and keeps the former actions. The destructor puts
 * those back.
 */
#include "platform/process/SignalWatch.h"

#include <unistd.h>

namespace nh {
namespace {

volatile std::sig_atomic_t last = 0;
volatile std::sig_atomic_t alarmSeconds = 0; // 0: no alarm; cleared once started

void onSignal(int number) {
    last = number;
    if (alarmSeconds > 0) {
        alarm(static_cast<unsigned>(alarmSeconds));
        alarmSeconds = 0;
    }
}

} // namespace

// Leaving SIGXFSZ out by count relies on its being last in watched.
SignalWatch::SignalWatch(Repeat repeat, FileSizeLimit limit)
    : count_(limit == FileSizeLimit::FailsWrites ? 4 : 3) {
    last = 0;
    alarmSeconds = 0;
    for (int i = 0; i < count_; ++i) {
        struct sigaction action {};
        sigemptyset(&action.sa_mask);
        if (watched[i] == SIGXFSZ) {
            // With the signal ignored, the write that passes the limit fails with EFBIG instead.
            action.sa_handler = SIG_IGN;
        } else {
            action.sa_handler = &onSignal;
            action.sa_flags = repeat == Repeat::Ends ? SA_RESETHAND : 0;
        }
        sigaction(watched[i], &action, &previous_[i]);
    }
}

SignalWatch::~SignalWatch() {
    alarmSeconds = 0;
    for (int i = 0; i < count_; ++i) {
        sigaction(watched[i], &previous_[i], nullptr);
    }
}

int SignalWatch::received() {
    return last;
}

const volatile std::sig_atomic_t* SignalWatch::flag() {
    return &last;
}

void SignalWatch::alarmOnSignal(unsigned seconds) {
    alarmSeconds = last == 0 ? static_cast<std::sig_atomic_t>(seconds) : 0;
    // Read again after the store, to catch a signal that came between the test and the store.
    if (last != 0) {
        alarm(seconds); // one has come already
    }
}

} // namespace nh
