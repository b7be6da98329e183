#pragma once

#include "platform/process/SignalWatch.h"

#include <chrono>
#include <csignal>

namespace nh {

// Makes sure the window program ends within seconds of being asked to, whatever a frame or
// the teardown is doing. SIGINT, SIGTERM and SIGHUP are caught and reported by signal(), for the
// frame loop to end as on a quit request; once the loop has seen a quit (armed()), or a signal
// has come, the process's alarm clock ends it after `grace` with the exit code given (or 128 +
// the signal's number). No thread waits for that all night: the alarm is the kernel's.
class QuitWatchdog {
public:
    static constexpr std::chrono::seconds grace{3}; // room for a slow machine's teardown

    QuitWatchdog();
    ~QuitWatchdog();
    QuitWatchdog(const QuitWatchdog&) = delete;
    QuitWatchdog& operator=(const QuitWatchdog&) = delete;

    // The signal that asked the program to end, or 0.
    int signal() const;
    // The loop is ending with this exit code: from now on it has the grace period to finish.
    void arm(int exitCode);

private:
    SignalWatch signals_{SignalWatch::Repeat::Caught};
    struct sigaction previousAlarm_ {};
    bool armed_ = false;
};

} // namespace nh
