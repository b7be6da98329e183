#pragma once

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace nh::audio {

struct ExportRequest {
    std::string scene;            // "RainStorm", "rain storm", "birds": see findScene()
    double seconds = 0.0;         // length of the recording
    std::filesystem::path output; // .wav (16-bit; RF64 beyond 4 GB), .flac (24-bit), .ogg, .opus
    std::uint64_t seed = 1;
    float sampleRate = 48000.0f;
    // 0 smallest .. 10 best, for .ogg (default 4) and .opus (default 2) only: the defaults
    // give about 120 kbit/s.
    std::optional<double> quality = std::nullopt;
    // Set to a signal's number (by a signal handler) to stop the export; checked every block.
    const volatile std::sig_atomic_t* cancel = nullptr;
};

struct ExportResult {
    enum class Outcome {
        Written,
        Refused,   // the request cannot be met: nothing was written
        Failed,    // writing went wrong
        Cancelled, // by ExportRequest::cancel
    };
    bool ok = false;
    std::string error; // one line when !ok
    Outcome outcome = Outcome::Refused;
    int signal = 0;               // the cancelling signal
    std::uint64_t frames = 0;     // written, when ok
    std::uintmax_t fileBytes = 0; // the file's size, when ok
};

// Renders a scene offline through the same mixer the audio device uses and writes it with a
// fade-in and fade-out. The file appears under its name only when complete and read back: it is
// written to a temporary file beside the target (see ExportFile), checked for its format and its
// last frames, and renamed into place. On any failure or cancel an existing file of that name is
// left as it was and the temporary file is removed.
class SceneExporter {
public:
    // Called with the fraction done (0..1), at most about a hundred times.
    using Progress = std::function<void(double fraction)>;

    static ExportResult exportScene(const ExportRequest& request, const Progress& progress = {});
    // The scene's own name for a name as people write it: in any case, with or without spaces,
    // or as the menu's button says it ("sea waves", "Birds", "heavy hail"); empty if none.
    static std::string findScene(std::string_view name);
};

} // namespace nh::audio
