/*
 * Runs the sleep inhibitor against a fake login manager on a private bus and checks when a lock is
 * requested, held and released. Both ends of the bus live on the test's thread, so a request is
 * answered only when settle turns from one to the other. The scene's audio decides whether a lock
 * is wanted, and the tests change it between calls of settle.
 */
#include "platform/backend/desktop/KeepAwake.h"

#include "platform/backend/desktop/PrivateBus.h"
#include "platform/backend/headless/HeadlessDriver.h"

#include <chrono>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <poll.h>
#include <systemd/sd-bus.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace nh {
namespace {

// The login manager's Inhibit call: each lock handed out is a pipe whose far end the test
// keeps, so that it sees the lock released when the holder closes its end.
class FakeLoginManager {
public:
    // The object is registered before the name is requested, so that whoever sees the name also
    // finds Inhibit behind it. Only the last result is kept: on a bus that never started, the name
    // request fails too.
    explicit FakeLoginManager(const std::string& address) {
        sd_bus_new(&bus_);
        sd_bus_set_address(bus_, address.c_str());
        // Makes sd-bus introduce itself to the daemon; without it the connection would be treated
        // as a direct one between two peers.
        sd_bus_set_bus_client(bus_, 1);
        sd_bus_start(bus_);
        sd_bus_add_object_vtable(bus_, nullptr, "/org/freedesktop/login1",
                                 "org.freedesktop.login1.Manager", table, this);
        ready_ = sd_bus_request_name(bus_, "org.freedesktop.login1", 0) >= 0;
    }
    ~FakeLoginManager() {
        for (int fd : locks_) {
            close(fd);
        }
        sd_bus_flush_close_unref(bus_);
    }
    bool ready() const { return ready_; }
    void process() {
        // A positive result means that something was handled and more may be queued; at zero the
        // loop ends without waiting.
        while (sd_bus_process(bus_, nullptr) > 0) {
        }
    }
    int requests() const { return calls_; }
    int held() const {
        int count = 0;
        for (int fd : locks_) {
            pollfd p{fd, POLLIN, 0};
            // Nothing is ever written to the pipes, so a poll without a timeout returns 0 while a
            // write end is open, and 1 for the hang-up once the last one is closed. With three
            // locks handed out and two released, the count is 1.
            count += ::poll(&p, 1, 0) == 0 ? 1 : 0; // readable or hung up: released
        }
        return count;
    }
    std::vector<std::string> arguments;
    bool refuse = false;

private:
    // sd-bus passes the pointer given at registration as `self`. The call is counted before the
    // refusal is decided, so refused requests show in requests() as well.
    static int inhibit(sd_bus_message* call, void* self, sd_bus_error*) {
        auto& manager = *static_cast<FakeLoginManager*>(self);
        const char *what, *who, *why, *mode;
        sd_bus_message_read(call, "ssss", &what, &who, &why, &mode);
        // The four pointers refer into the message, so the strings are copied to outlive it.
        manager.arguments = {what, who, why, mode};
        ++manager.calls_;
        if (manager.refuse) {
            return sd_bus_reply_method_errorf(call, "org.freedesktop.DBus.Error.AccessDenied",
                                              "Permission denied");
        }
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) {
            return -errno;
        }
        manager.locks_.push_back(ends[0]);
        const int r = sd_bus_reply_method_return(call, "h", ends[1]);
        // The reply carries its own duplicate of the descriptor. This one has to be closed, or the
        // pipe would never hang up and the lock would look held for good.
        close(ends[1]);
        return r;
    }
    static constexpr sd_bus_vtable table[] = {SD_BUS_VTABLE_START(0),
                                              SD_BUS_METHOD("Inhibit", "ssss", "h",
                                                            &FakeLoginManager::inhibit,
                                                            SD_BUS_VTABLE_UNPRIVILEGED),
                                              SD_BUS_VTABLE_END};

    sd_bus* bus_ = nullptr;
    bool ready_ = false;
    int calls_ = 0;
    std::vector<int> locks_;
};

constexpr const char* rainScene = R"({
  "clips": {"Rain": {"generator": "rain"}, "Click": {"sound": "click"}},
  "nodes": [
    {"name": "Rain", "components": [{"type": "AudioSource", "fields": {"clip": "clip:Rain", "loop": true}}]},
    {"name": "Click", "components": [{"type": "AudioSource", "fields": {"clip": "clip:Click"}}]}
  ]})";

class KeepAwakeTest : public testing::Test {
protected:
    void SetUp() override {
        // The skip is raised before the scene is loaded, and it keeps the test's body from
        // running.
        if (bus.address().empty() || !manager.ready()) {
            GTEST_SKIP() << "no dbus-daemon to start a session bus with";
        }
        ASSERT_TRUE(driver.load(rainScene).empty());
        driver.step();
    }

    // Runs frames of the program until the fake manager's locks settle on `held`.
    void settle(bool requested, int held) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < until) {
            driver.step();
            keepAwake->update(requested, &driver.scene(), driver.engine().audio());
            manager.process();
            // Both sides have to agree: the manager counts a lock as soon as it hands it out,
            // while the inhibitor has it only after reading the reply. When the state already
            // fits, this returns on the first pass.
            if (manager.held() == held && inhibitor->held() == (held > 0)) {
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ADD_FAILURE() << "the manager holds " << manager.held() << " locks, not " << held;
    }

    // The order of these members matters: the manager and the inhibitor need the address of a
    // running bus, and keepAwake needs the inhibitor. Destruction runs the other way, so the
    // daemon goes after its clients.
    PrivateBus bus;
    FakeLoginManager manager{bus.address()};
    std::unique_ptr<SleepInhibitor> inhibitor = std::make_unique<SleepInhibitor>(bus.address());
    std::unique_ptr<KeepAwake> keepAwake = std::make_unique<KeepAwake>(*inhibitor);
    HeadlessDriver driver;
};

TEST_F(KeepAwakeTest, TheMachineStaysAwakeWhileSoundPlaysAndOnlyThen) {
    settle(false, 0); // the scenes never asked
    EXPECT_EQ(manager.requests(), 0);

    settle(true, 1); // playing
    EXPECT_EQ(manager.arguments, (std::vector<std::string>{"sleep:idle", "NightHush",
                                                           "Playing ambient sound", "block"}));
    driver.engine().audio().paused = true;
    settle(true, 0);
    driver.engine().audio().paused = false;
    settle(true, 1);
    // The sleep timer's end switches every scene off; a one-shot source keeps nothing awake.
    driver.scene().findNode("/Rain")->setActive(false);
    settle(true, 0);
    driver.scene().findNode("/Rain")->setActive(true);
    settle(true, 1);
    // One request for the first playing, one after the pause and one after Rain came back: a
    // released lock is asked for anew.
    EXPECT_EQ(manager.requests(), 3);

    keepAwake.reset(); // quit
    manager.process();
    EXPECT_EQ(manager.held(), 0);
}

TEST_F(KeepAwakeTest, ARefusedLockIsAskedForAgainOnlyWhenSoundResumes) {
    manager.refuse = true;
    // A fifth of a second of frames: time enough for many answers.
    for (int frame = 0; frame < 100; ++frame) {
        // No lock is held already, so each call returns after one pass. Asking on each update
        // would bring about a hundred requests instead of one.
        settle(true, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(manager.requests(), 1);
    EXPECT_NE(inhibitor->describe().find("refused"), std::string::npos) << inhibitor->describe();
    driver.engine().audio().paused = true;
    settle(true, 0);
    manager.refuse = false;
    driver.engine().audio().paused = false;
    settle(true, 1);
    EXPECT_EQ(manager.requests(), 2);
}

TEST(SleepInhibitorTest, WithoutABusNothingIsHeldAndTheReasonIsGiven) {
    // No socket exists at this path, so the test needs no daemon and does not use the fixture.
    SleepInhibitor inhibitor("unix:path=/nonexistent/bus");
    inhibitor.setHeld(true);
    inhibitor.poll();
    EXPECT_FALSE(inhibitor.connected());
    EXPECT_FALSE(inhibitor.held());
    EXPECT_NE(inhibitor.describe().find("may suspend"), std::string::npos);
}

} // namespace
} // namespace nh
