#include "platform/process/SignalWatch.h"

namespace nh {
namespace {

volatile std::sig_atomic_t last = 0;

void onSignal(int number) {
    last = number;
}

} // namespace

SignalWatch::SignalWatch(Repeat repeat, FileSizeLimit limit)
    : count_(limit == FileSizeLimit::FailsWrites ? 4 : 3) {
    last = 0;
    for (int i = 0; i < count_; ++i) {
        struct sigaction action {};
        sigemptyset(&action.sa_mask);
        if (watched[i] == SIGXFSZ) {
            action.sa_handler = SIG_IGN;
        } else {
            action.sa_handler = &onSignal;
            action.sa_flags = repeat == Repeat::Ends ? SA_RESETHAND : 0;
        }
        sigaction(watched[i], &action, &previous_[i]);
    }
}

SignalWatch::~SignalWatch() {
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

} // namespace nh
