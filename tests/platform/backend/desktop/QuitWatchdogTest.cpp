#include "platform/backend/desktop/QuitWatchdog.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace nh {
namespace {

// The exit status of a child that sets up a watchdog, then does `work`; -1 if it has not ended
// ten seconds later (it is killed then).
template <class Work> int runChild(Work work) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        QuitWatchdog watchdog;
        work(watchdog);
        ::_exit(0);
    }
    for (int i = 0; i < 1000; ++i) {
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return -1;
}

[[noreturn]] void hang() {
    for (;;) {
        std::this_thread::sleep_for(std::chrono::hours(1));
    }
}

TEST(QuitWatchdog, EndsAProgramStuckAfterASignalOrAQuit) {
    // A frame that never ends: the signal is caught, the loop never looks, the watchdog acts.
    EXPECT_EQ(runChild([](QuitWatchdog&) {
                  ::raise(SIGTERM);
                  hang();
              }),
              128 + SIGTERM);
    // A teardown that never ends after the loop has quit with its exit code.
    EXPECT_EQ(runChild([](QuitWatchdog& watchdog) {
                  watchdog.arm(1);
                  hang();
              }),
              1);
    // The loop sees the signal, and a program that ends in time ends as it chooses.
    EXPECT_EQ(runChild([](QuitWatchdog& watchdog) {
                  ::raise(SIGHUP);
                  if (watchdog.signal() != SIGHUP) {
                      ::_exit(3);
                  }
              }),
              0);
}

} // namespace
} // namespace nh
