/*
 * Checks that SignalWatch records signals while it lives and puts the earlier handlers back when
 * it is destroyed. The recorded number is read through static functions, and a new watch sets it
 * back to 0. Cases in which a signal may end the process run in a forked child, whose exit status
 * tells the result.
 */
#include "platform/process/SignalWatch.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace nh {
namespace {

// How a child that runs `work` ends: its exit code, or 128 + the signal that ended it.
template <class Work> int inChild(Work work) {
    const pid_t pid = ::fork();
    // The child leaves through _exit, so it never returns into the test runner and repeats the
    // remaining tests.
    if (pid == 0) {
        work();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child ended by SIGTERM, number 15, gives 128 + 15 = 143, clear of the small exit codes
    // used below.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A signal handler writes this, hence the volatile sig_atomic_t.
volatile std::sig_atomic_t before = 0;

TEST(SignalWatch, RecordsTheSignalAndRestoresWhatWasThere) {
    struct sigaction own {};
    own.sa_handler = [](int number) { before = number; };
    struct sigaction saved {};
    sigaction(SIGHUP, &own, &saved);
    {
        SignalWatch watch(SignalWatch::Repeat::Caught);
        EXPECT_EQ(SignalWatch::received(), 0);
        ::raise(SIGINT);
        ::raise(SIGHUP);
        ::raise(SIGHUP); // caught again
        // The latest signal replaces the SIGINT recorded before it.
        EXPECT_EQ(SignalWatch::received(), SIGHUP);
        EXPECT_EQ(*SignalWatch::flag(), SIGHUP);
        EXPECT_EQ(before, 0);
    }
    ::raise(SIGHUP);
    EXPECT_EQ(before, SIGHUP);
    sigaction(SIGHUP, &saved, nullptr);

    SignalWatch next(SignalWatch::Repeat::Caught);
    EXPECT_EQ(SignalWatch::received(), 0) << "a new watch starts afresh";
}

TEST(SignalWatch, ASecondSignalEndsTheProcessWhenAskedTo) {
    EXPECT_EQ(inChild([] {
                  // The first SIGTERM is only recorded; the second must end the child. Exit code 3
                  // would mean it was not recorded, 4 that the child survived both.
                  SignalWatch watch(SignalWatch::Repeat::Ends);
                  ::raise(SIGTERM);
                  if (SignalWatch::received() != SIGTERM) {
                      ::_exit(3);
                  }
                  ::raise(SIGTERM);
                  ::_exit(4);
              }),
              128 + SIGTERM);
}

TEST(SignalWatch, AFileSizeLimitFailsWritesOnlyWhenAskedTo) {
    EXPECT_EQ(inChild([] {
                  SignalWatch watch(SignalWatch::Repeat::Ends,
                                    SignalWatch::FileSizeLimit::FailsWrites);
                  ::raise(SIGXFSZ);
              }),
              0);
    EXPECT_EQ(inChild([] {
                  SignalWatch watch(SignalWatch::Repeat::Caught);
                  ::raise(SIGXFSZ);
              }),
              128 + SIGXFSZ);
}

} // namespace
} // namespace nh
