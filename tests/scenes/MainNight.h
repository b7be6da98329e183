#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

namespace nh::test {

// One dump of `nighthush simulate` on the built-in main scene, read by node path.
class NightDump {
public:
    explicit NightDump(nlohmann::json dump);

    double time() const { return dump_["time"].get<double>(); }
    const nlohmann::json& device() const { return dump_["device"]; }
    float outputFade() const { return device()["outputFade"].get<float>(); }
    bool self(const std::string& path) const;
    bool shown(const std::string& path) const; // active in the hierarchy
    bool exists(const std::string& path) const;
    // A field of the first component of a type on a node.
    nlohmann::json field(const std::string& path, const std::string& type,
                         const std::string& name) const;
    bool enabled(const std::string& path, const std::string& type) const;
    // The nodes under a path that carry a component of a type.
    std::vector<std::string> nodesWith(const std::string& under, const std::string& type) const;
    // The scene slots whose own flag is set.
    std::vector<std::string> playingScenes() const;

private:
    const nlohmann::json& node(const std::string& path) const;

    nlohmann::json dump_;
    std::map<std::string, std::size_t> index_;
};

// Runs the main scene headless with an input script (one action a line, as `--input` reads
// it), `frames` frames of `dt` seconds from a local clock time; every dump the script asks for.
std::vector<NightDump> simulateNight(const std::string& script, double dt, int frames,
                                     const std::string& clock = "2026-06-21T23:00:00",
                                     const std::vector<std::string>& extra = {});

} // namespace nh::test
