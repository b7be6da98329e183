#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace nh::audio {

struct ExportRequest {
    std::string scene;            // a scene name such as "RainStorm"
    double seconds = 0.0;         // length of the recording
    std::filesystem::path output; // .wav (16-bit; RF64 beyond 4 GB) or .flac (24-bit)
    std::uint64_t seed = 1;
    float sampleRate = 48000.0f;
};

struct ExportResult {
    bool ok = false;
    std::string error; // one line when !ok
};

// Renders a scene offline through the same mixer the audio device uses and writes it with a
// fade-in and fade-out. The file appears under its name only when complete: it is written to a
// temporary file beside the target and renamed into place, and removed on any failure.
class SceneExporter {
public:
    // Called with the fraction done (0..1), at most about a hundred times.
    using Progress = std::function<void(double fraction)>;

    static ExportResult exportScene(const ExportRequest& request, const Progress& progress = {});
};

} // namespace nh::audio
