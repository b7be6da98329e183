/*
 * Runs the main scene through the program's simulate command and wraps each line of JSON it prints
 * in a NightDump. A dump indexes its nodes by path once, and the queries then go through that
 * index. Lookups that find nothing record a test failure and return a harmless default, so a test
 * carries on and reports more than one problem; exists is the query for paths that may be absent.
 */
#include "scenes/MainNight.h"

#include "support/RunProgram.h"

#include <gtest/gtest.h>

namespace nh::test {

// The index stores positions rather than pointers, so it stays valid when a dump is copied or
// moved, as in a growing vector. If a path occurs twice, emplace keeps the first node.
NightDump::NightDump(nlohmann::json dump) : dump_(std::move(dump)) {
    const auto& nodes = dump_["nodes"];
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        index_.emplace(nodes[i]["path"].get<std::string>(), i);
    }
}

const nlohmann::json& NightDump::node(const std::string& path) const {
    // Static, because the function returns a reference that must outlive the call. An empty object
    // lets the callers' value() lookups fall back to their defaults.
    static const nlohmann::json none = nlohmann::json::object();
    auto it = index_.find(path);
    if (it == index_.end()) {
        ADD_FAILURE() << "no node " << path << " at " << time() << " s";
        return none;
    }
    return dump_["nodes"][it->second];
}

bool NightDump::exists(const std::string& path) const {
    return index_.contains(path);
}

bool NightDump::self(const std::string& path) const {
    return node(path).value("self", false);
}

bool NightDump::shown(const std::string& path) const {
    return node(path).value("hierarchy", false);
}

// Returns a copy taken from the first component of the type. The field itself must exist, as
// operator[] on a const json has no fallback for a missing key. A missing node records two
// failures, one from node() and one here.
nlohmann::json NightDump::field(const std::string& path, const std::string& type,
                                const std::string& name) const {
    for (const auto& c : node(path).value("components", nlohmann::json::array())) {
        if (c["type"] == type) {
            return c["fields"][name];
        }
    }
    ADD_FAILURE() << "no " << type << " on " << path;
    return {};
}

bool NightDump::enabled(const std::string& path, const std::string& type) const {
    for (const auto& c : node(path).value("components", nlohmann::json::array())) {
        if (c["type"] == type) {
            return c["enabled"].get<bool>();
        }
    }
    ADD_FAILURE() << "no " << type << " on " << path;
    return false;
}

// The match is on the text of the path, so "/Menu" also takes in "/Menu" itself and a sibling such
// as "/MenuBar"; end it with a slash to get only what lies below. Results come in path order, from
// the map.
std::vector<std::string> NightDump::nodesWith(const std::string& under,
                                              const std::string& type) const {
    std::vector<std::string> out;
    for (const auto& [path, i] : index_) {
        if (path.rfind(under, 0) != 0) {
            continue;
        }
        for (const auto& c : dump_["nodes"][i]["components"]) {
            if (c["type"] == type) {
                out.push_back(path);
                // Lists a node once even if it carries several components of the type.
                break;
            }
        }
    }
    return out;
}

std::vector<std::string> NightDump::playingScenes() const {
    std::vector<std::string> out;
    for (const auto& [path, i] : index_) {
        // "/Scenes/" is 8 characters long, so a slash found from there on means a deeper node.
        // "/Scenes/Rain" yields "Rain", while "/Scenes/Rain/Drops" is skipped.
        if (path.rfind("/Scenes/", 0) == 0 && path.find('/', 8) == std::string::npos &&
            dump_["nodes"][i]["self"].get<bool>()) {
            out.push_back(path.substr(8));
        }
    }
    return out;
}

std::vector<NightDump> simulateNight(const std::string& script, double dt, int frames,
                                     const std::string& clock,
                                     const std::vector<std::string>& extra) {
    std::vector<std::string> args{"simulate", std::string(NH_SCENES_DIR) + "/Main.json",
                                  "--input",  writeTempFile("night.input", script),
                                  "--dt",     std::to_string(dt),
                                  "--frames", std::to_string(frames),
                                  "--clock",  clock};
    args.insert(args.end(), extra.begin(), extra.end());
    ProgramResult result = runProgram(args);
    // A failed run is recorded but does not stop here, so the result may hold fewer dumps than the
    // script asked for. Check its size before indexing.
    EXPECT_EQ(result.exitCode, 0) << result.err;
    std::vector<NightDump> dumps;
    // Each line of standard output must be one whole JSON document, since parse throws on anything
    // else.
    for (const auto& line : result.outLines()) {
        dumps.emplace_back(nlohmann::json::parse(line));
    }
    return dumps;
}

} // namespace nh::test
