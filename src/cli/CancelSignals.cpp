/*
 * Swaps in signal handlers for an object's lifetime. The handler and signal() share one file-wide
 * variable, so it belongs to the process, not to an object.
 */
#include "cli/CancelSignals.h"

namespace nh {
namespace {

volatile std::sig_atomic_t received = 0;

void onSignal(int number) {
    received = number;
}

} // namespace

CancelSignals::CancelSignals() {
    // Clears a number left by an earlier object before a handler can run.
    received = 0;
    for (int i = 0; i < 4; ++i) {
        struct sigaction action {};
        sigemptyset(&action.sa_mask);
        if (watched[i] == SIGXFSZ) {
            action.sa_handler = SIG_IGN;
        } else {
            action.sa_handler = &onSignal;
            action.sa_flags = SA_RESETHAND; // the second one is not caught
        }
        sigaction(watched[i], &action, &previous_[i]);
    }
}

CancelSignals::~CancelSignals() {
    for (int i = 0; i < 4; ++i) {
        sigaction(watched[i], &previous_[i], nullptr);
    }
}

const volatile std::sig_atomic_t* CancelSignals::signal() {
    return &received;
}

} // namespace nh
