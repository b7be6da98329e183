#pragma once

#include <string>
#include <systemd/sd-bus.h>

namespace nh {

// Tells whether the desktop's screen saver or lock screen covers the screen, from the
// "ActiveChanged" signals of the session bus's screen saver services. Nothing is drawn while it
// does; without a session bus the screen counts as seen. Main thread only.
class ScreenWatch {
public:
    // address: a D-Bus address to connect to; empty for the user's session bus.
    explicit ScreenWatch(const std::string& address = {});
    ~ScreenWatch();
    ScreenWatch(const ScreenWatch&) = delete;
    ScreenWatch& operator=(const ScreenWatch&) = delete;

    void poll(); // Takes in the signals; call once a frame
    bool covered() const { return covered_; }
    bool watching() const { return bus_ != nullptr; }

private:
    static int changed(sd_bus_message* signal, void* self, sd_bus_error* error);

    sd_bus* bus_ = nullptr;
    bool covered_ = false;
};

} // namespace nh
