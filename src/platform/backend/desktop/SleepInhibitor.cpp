/*
 * Asks the login manager for an inhibitor lock and holds it as an open file descriptor, which
 * keeps the lock for as long as it is open. setHeld() states the wish, the request goes out
 * asynchronously, and the answer arrives inside poll(), so poll() must keep being called. A lost
 * connection is not reopened; the reason is kept for describe().
 */
#include "platform/backend/desktop/SleepInhibitor.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <systemd/sd-bus.h>
#include <unistd.h>

namespace nh {
namespace {

constexpr const char* service = "org.freedesktop.login1";
constexpr const char* object = "/org/freedesktop/login1";
constexpr const char* interface = "org.freedesktop.login1.Manager";

// sd-bus reports failures as negative errno values, while strerror expects positive ones.
std::string errorText(int negativeErrno) {
    return std::strerror(-negativeErrno);
}

} // namespace

SleepInhibitor::SleepInhibitor(const std::string& address) {
    int r = 0;
    if (address.empty()) {
        r = sd_bus_open_system(&bus_);
    } else if ((r = sd_bus_new(&bus_)) >= 0) {
        if ((r = sd_bus_set_address(bus_, address.c_str())) >= 0 &&
            (r = sd_bus_set_bus_client(bus_, 1)) >= 0) {
            r = sd_bus_start(bus_);
        }
    }
    if (r < 0) {
        disconnect("no D-Bus system bus (" + errorText(r) + ")");
    }
}

SleepInhibitor::~SleepInhibitor() {
    release();
    disconnect({});
}

void SleepInhibitor::disconnect(const std::string& reason) {
    // The slot goes first: dropping it cancels the outstanding reply, so answered() cannot run on
    // an object being torn down.
    pending_ = sd_bus_slot_unref(pending_);
    bus_ = sd_bus_flush_close_unref(bus_);
    if (!reason.empty()) {
        problem_ = reason;
    }
}

void SleepInhibitor::setHeld(bool held) {
    if (held && !wanted_) {
        refused_ = false; // A new request: ask again even if the last one was turned down
    }
    wanted_ = held;
    if (held) {
        request();
    } else {
        release();
    }
}

void SleepInhibitor::request() {
    // Makes repeated calls harmless: one lock, one request under way, and no new request after a
    // refusal until setHeld() has gone from false to true.
    if (!bus_ || fd_ >= 0 || pending_ || refused_) {
        return;
    }
    // The four strings follow the order of Inhibit's arguments: what, who, why and mode.
    const int r =
        sd_bus_call_method_async(bus_, &pending_, service, object, interface, "Inhibit",
                                 &SleepInhibitor::answered, this, "ssss", what, who, why, mode);
    if (r < 0) {
        disconnect("the D-Bus request failed (" + errorText(r) + ")");
    }
}

void SleepInhibitor::release() {
    // Closing the descriptor gives the lock back. A request still under way is left alone, and
    // answered() settles it by looking at wanted_.
    if (fd_ >= 0) {
        close(fd_);
        fd_ = -1;
    }
}

int SleepInhibitor::answered(sd_bus_message* reply, void* self, sd_bus_error*) {
    auto& inhibitor = *static_cast<SleepInhibitor*>(self);
    inhibitor.pending_ = sd_bus_slot_unref(inhibitor.pending_);
    if (const sd_bus_error* error = sd_bus_message_get_error(reply)) {
        // The error's text is optional, its name is not.
        inhibitor.problem_ = std::string("the login manager refused: ") +
                             (error->message ? error->message : error->name);
        inhibitor.refused_ = true;
        return 0;
    }
    int fd = -1;
    if (sd_bus_message_read(reply, "h", &fd) < 0 || fd < 0) {
        inhibitor.problem_ = "the login manager's answer held no lock";
        inhibitor.refused_ = true;
        return 0;
    }
    // The message owns its descriptor: keep a copy of our own.
    const int own = fcntl(fd, F_DUPFD_CLOEXEC, 3);
    // The wish may have changed since the request. Switched off and on again meanwhile, the one
    // answer still serves; switched off, the copy is closed at once.
    if (own >= 0 && inhibitor.wanted_ && inhibitor.fd_ < 0) {
        inhibitor.fd_ = own;
        inhibitor.problem_.clear();
    } else if (own >= 0) {
        close(own); // Given up while the answer was on its way
    }
    return 0;
}

void SleepInhibitor::poll() {
    if (!bus_) {
        return;
    }
    int r = 0;
    while ((r = sd_bus_process(bus_, nullptr)) > 0) {
    }
    if (r < 0) {
        // Drops the descriptor along with the connection, so no lock is held that the object
        // reports as absent.
        release();
        disconnect("the D-Bus connection was lost (" + errorText(r) + ")");
    }
}

std::string SleepInhibitor::describe() const {
    // Tested first, because without a bus problem_ holds the reason for the disconnection. The
    // last text describes the arrangement, not whether a lock is held right now.
    if (!bus_) {
        return "keep-awake: none, " + problem_ + "; the machine may suspend while sound plays";
    }
    if (!problem_.empty()) {
        return "keep-awake: " + problem_;
    }
    return std::string("keep-awake: the login manager's \"") + what +
           "\" inhibitor while sound "
           "plays";
}

} // namespace nh
