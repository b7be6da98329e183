/*
 * A second connection to a private session bus plays the desktop and emits ActiveChanged signals,
 * which the watch takes in through poll() on the same thread. The tests cover both screen saver
 * interfaces and a bus that cannot be reached.
 */
#include "platform/backend/desktop/ScreenWatch.h"

#include "platform/backend/desktop/PrivateBus.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace nh {
namespace {

TEST(ScreenWatchTest, TheScreenSaverOrLockScreenCoversTheScreenUntilItEnds) {
    PrivateBus bus;
    if (bus.address().empty()) {
        GTEST_SKIP() << "no dbus-daemon to start a session bus with";
    }
    ScreenWatch watch(bus.address());
    ASSERT_TRUE(watch.watching());
    EXPECT_FALSE(watch.covered());
    sd_bus* desktop = nullptr;
    ASSERT_GE(sd_bus_new(&desktop), 0);
    sd_bus_set_address(desktop, bus.address().c_str());
    sd_bus_set_bus_client(desktop, 1);
    ASSERT_GE(sd_bus_start(desktop), 0);

    // The desktop says so until the watch has heard it (its subscription is made without waiting).
    const auto announce = [&](const char* path, const char* interface, int active) {
        // A signal sent before the subscription is in place is lost, hence the repeats every 5 ms.
        // After 5 s the loop gives up and returns the state as it stands, so a failure shows in
        // the caller's EXPECT and not as a hang.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (watch.covered() != (active != 0) && std::chrono::steady_clock::now() < until) {
            sd_bus_emit_signal(desktop, path, interface, "ActiveChanged", "b", active);
            sd_bus_flush(desktop);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            watch.poll();
        }
        return watch.covered();
    };
    EXPECT_TRUE(announce("/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver", 1));
    // The end arrives on another object path than the start did, yet must still uncover the
    // screen.
    EXPECT_FALSE(announce("/ScreenSaver", "org.freedesktop.ScreenSaver", 0));
    EXPECT_TRUE(announce("/org/gnome/ScreenSaver", "org.gnome.ScreenSaver", 1));
    sd_bus_flush_close_unref(desktop);
}

TEST(ScreenWatchTest, WithoutABusTheScreenCountsAsSeen) {
    ScreenWatch watch("unix:path=/nonexistent/bus");
    watch.poll();
    EXPECT_FALSE(watch.watching());
    EXPECT_FALSE(watch.covered());
}

} // namespace
} // namespace nh
