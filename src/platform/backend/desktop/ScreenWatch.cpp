/*
 * Connects to a message bus, subscribes to the screen saver signals and keeps the last reported
 * state in a flag. The signals are handled inside poll(), on the caller's thread, so the flag
 * changes only there. Any failure drops the connection, and the object then goes on as if the
 * screen were seen.
 */
#include "platform/backend/desktop/ScreenWatch.h"

namespace nh {

ScreenWatch::ScreenWatch(const std::string& address) {
    int r = 0;
    if (address.empty()) {
        r = sd_bus_open_user(&bus_);
    } else if ((r = sd_bus_new(&bus_)) >= 0) {
        if ((r = sd_bus_set_address(bus_, address.c_str())) >= 0 &&
            (r = sd_bus_set_bus_client(bus_, 1)) >= 0) {
            r = sd_bus_start(bus_);
        }
    }
    // The freedesktop interface, and the one GNOME's shell speaks, whatever object sends them.
    for (const char* interface : {"org.freedesktop.ScreenSaver", "org.gnome.ScreenSaver"}) {
        if (r >= 0) {
            // The null slot ties the subscription to the bus's lifetime, and `this` is handed to
            // the callback, so the object must not move.
            r = sd_bus_match_signal_async(bus_, nullptr, nullptr, nullptr, interface,
                                          "ActiveChanged", &ScreenWatch::changed, nullptr, this);
        }
    }
    if (r < 0) {
        bus_ = sd_bus_flush_close_unref(bus_);
    }
}

ScreenWatch::~ScreenWatch() {
    sd_bus_flush_close_unref(bus_);
}

int ScreenWatch::changed(sd_bus_message* signal, void* self, sd_bus_error*) {
    // sd-bus writes a "b" value as an int; a bool would be too small for it.
    int active = 0;
    if (sd_bus_message_read(signal, "b", &active) >= 0) {
        static_cast<ScreenWatch*>(self)->covered_ = active != 0;
    }
    return 0;
}

void ScreenWatch::poll() {
    if (!bus_) {
        return;
    }
    int r = 0;
    // Handles queued messages until none is left, without waiting for more.
    while ((r = sd_bus_process(bus_, nullptr)) > 0) {
    }
    if (r < 0) {
        bus_ = sd_bus_flush_close_unref(bus_);
        // No later signal could clear the flag, so a lost connection must not leave the screen
        // counted as covered.
        covered_ = false;
    }
}

} // namespace nh
