#pragma once

#include "cli/InputScript.h"
#include "platform/device/DeviceClock.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

namespace nh {

// `nighthush simulate`: a deterministic headless run of a scene file with scripted input,
// printing one JSON dump per line.
struct SimulateOptions {
    std::filesystem::path sceneFile;
    std::optional<std::filesystem::path> scenesDir;
    int frames = 1;
    double dt = 1.0 / 60.0;
    std::uint64_t seed = 0;
    std::optional<LocalDateTime> clock;
    InputScript input;
    std::string inputName;
    bool dumpAtEnd = false;
    bool tv = false; // the device reports living-room mode
};

// The exit code: 0 after a full run, 1 with a message on `err` when the scene or the script
// cannot be used.
int simulate(const SimulateOptions& options, std::ostream& out, std::ostream& err);

// `nighthush validate`: 0 and "ok", or every error and 1.
int validate(const std::filesystem::path& sceneFile, std::ostream& out, std::ostream& err);

} // namespace nh
