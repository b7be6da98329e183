#pragma once

#include <csignal>

namespace nh {

// While it lives, SIGINT, SIGTERM and SIGHUP no longer end the process: they set signal() to
// their number, for a long job to stop cleanly between steps. A second such signal ends the
// process as usual. SIGXFSZ is ignored, so that a file-size limit fails a write instead of
// killing the process halfway through it. Everything is restored on destruction.
class CancelSignals {
public:
    CancelSignals();
    ~CancelSignals();
    CancelSignals(const CancelSignals&) = delete;
    CancelSignals& operator=(const CancelSignals&) = delete;

    static const volatile std::sig_atomic_t* signal();

private:
    static constexpr int watched[] = {SIGINT, SIGTERM, SIGHUP, SIGXFSZ};
    struct sigaction previous_[4];
};

} // namespace nh
