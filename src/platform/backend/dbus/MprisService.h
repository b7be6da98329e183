#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sd_bus;

namespace nh {

// The program as a media player on the session bus (org.mpris.MediaPlayer2), so that the
// desktop's media controls and `playerctl` can pause it, step through the scenes, set the
// volume and show what plays. Calls are answered from process(), which never blocks: the
// frame loop calls it once a frame and acts on the commands it collected.
class MprisService {
public:
    enum class Command { PlayPause, Play, Pause, Stop, Next, Previous, Quit };

    struct State {
        bool playing = true;
        double volume = 1;
        std::string sceneSlot; // the track id's last part; empty: no scene showing
        std::string title;
        std::string artUrl; // empty: no picture yet
        bool operator==(const State&) const = default;
    };

    static constexpr const char* busName = "org.mpris.MediaPlayer2.nighthush";

    // Nothing, with the reason in `why`, when there is no session bus or the name is taken
    // by a program that is not us.
    static std::unique_ptr<MprisService> connect(std::string& why);
    ~MprisService();
    MprisService(const MprisService&) = delete;
    MprisService& operator=(const MprisService&) = delete;

    void process();
    // Announces the properties that changed since the last call.
    void publish(const State& state);

    std::vector<Command> takeCommands();
    std::optional<double> takeVolume(); // a volume the bus asked for, 0–1

    const std::string& name() const { return name_; }
    const State& state() const { return state_; }
    void request(Command c) { commands_.push_back(c); }
    void requestVolume(double v) { volume_ = v; }

private:
    explicit MprisService(sd_bus* bus) : bus_(bus) {}

    sd_bus* bus_;
    std::string name_;
    State state_;
    std::vector<Command> commands_;
    std::optional<double> volume_;
};

} // namespace nh
