#pragma once

#include <csignal>

namespace nh {

// While it lives, SIGINT, SIGTERM and SIGHUP no longer end the process: the handler records the
// signal's number, for the program to stop cleanly at its next look. Only one watch lives at a
// time; everything is restored on destruction.
class SignalWatch {
public:
    // Whether a second signal is caught too, or ends the process as usual.
    enum class Repeat { Caught, Ends };
    // Whether a file-size limit is left to kill the process as usual, or fails the write
    // instead, so that a long write can clean up after itself.
    enum class FileSizeLimit { Kills, FailsWrites };

    explicit SignalWatch(Repeat repeat, FileSizeLimit limit = FileSizeLimit::Kills);
    ~SignalWatch();
    SignalWatch(const SignalWatch&) = delete;
    SignalWatch& operator=(const SignalWatch&) = delete;

    // The last signal that came since the watch began, or 0.
    static int received();
    // The same, for code that polls it without knowing about the watch.
    static const volatile std::sig_atomic_t* flag();
    // From now on the first signal also starts the process's alarm clock (SIGALRM in
    // `seconds`), so that a watchdog needs no thread of its own to notice it.
    void alarmOnSignal(unsigned seconds);

private:
    static constexpr int watched[] = {SIGINT, SIGTERM, SIGHUP, SIGXFSZ};
    int count_; // of `watched` that this watch changed
    struct sigaction previous_[4];
};

} // namespace nh
