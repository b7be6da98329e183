#pragma once

#include "platform/process/SignalWatch.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace nh {

// Makes sure the window program ends within a second of being asked to, whatever a frame or
// the teardown is doing. SIGINT, SIGTERM and SIGHUP are caught and reported by signal(), for the
// frame loop to end as on a quit request; once the loop has seen a quit (armed()), or a signal
// has come and the loop has not taken it up, a thread ends the process after `grace` with the
// exit code given (or 128 + the signal's number).
class QuitWatchdog {
public:
    static constexpr std::chrono::milliseconds grace{1000};

    QuitWatchdog();
    ~QuitWatchdog();
    QuitWatchdog(const QuitWatchdog&) = delete;
    QuitWatchdog& operator=(const QuitWatchdog&) = delete;

    // The signal that asked the program to end, or 0.
    int signal() const;
    // The loop is ending with this exit code: from now on it has the grace period to finish.
    void arm(int exitCode);

private:
    void watch();

    SignalWatch signals_{SignalWatch::Repeat::Caught};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    bool armed_ = false;
    int exitCode_ = 0;
    std::thread thread_;
};

} // namespace nh
