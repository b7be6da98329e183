#pragma once

#include <string>
#include <systemd/sd-bus.h>

namespace nh {

// A lock that keeps the machine from suspending on its own (the login manager's "sleep:idle"
// inhibitor), held as the file descriptor the manager hands out and released by closing it.
// The display may still blank and lock. Requests go out without waiting for the answer, which
// poll() takes in, so a slow or missing bus never stalls a frame. Without a bus nothing is held
// and the program runs as before; describe() says why. Main thread only.
class SleepInhibitor {
public:
    static constexpr const char* what = "sleep:idle";
    static constexpr const char* who = "NightHush";
    static constexpr const char* why = "Playing ambient sound";
    static constexpr const char* mode = "block";

    // address: a D-Bus address to connect to; empty for the system bus.
    explicit SleepInhibitor(const std::string& address = {});
    ~SleepInhibitor(); // Releases the lock
    SleepInhibitor(const SleepInhibitor&) = delete;
    SleepInhibitor& operator=(const SleepInhibitor&) = delete;

    // Asks for the lock, or gives it up at once.
    void setHeld(bool held);
    // Takes in the bus's answers; call once a frame.
    void poll();
    bool held() const { return fd_ >= 0; }
    bool connected() const { return bus_ != nullptr; }
    // One line for --diagnostics: what keeps the machine awake, or why nothing can.
    std::string describe() const;

private:
    static int answered(sd_bus_message* reply, void* self, sd_bus_error* error);
    void request();
    void release();
    void disconnect(const std::string& reason);

    sd_bus* bus_ = nullptr;
    sd_bus_slot* pending_ = nullptr;
    int fd_ = -1;
    bool wanted_ = false;
    bool refused_ = false; // Not asked again until the lock is next wanted afresh
    std::string problem_;  // The last reason nothing could be held
};

} // namespace nh
