#include "platform/audio/SceneExporter.h"

#include "platform/audio/AudioMixer.h"
#include "platform/audio/DurationParser.h"
#include "platform/audio/synth/ScenePresets.h"

#include <sndfile.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace nh::audio {

namespace {

ExportResult failure(std::string message) {
    return {.ok = false, .error = std::move(message)};
}

// 16-bit stereo WAV holds about 6 hours at 48 kHz; longer recordings use its 64-bit variant.
std::optional<int> formatFor(const std::filesystem::path& output, double dataBytes) {
    std::string extension = output.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".wav") {
        return (dataBytes < 4.0e9 ? SF_FORMAT_WAV : SF_FORMAT_RF64) | SF_FORMAT_PCM_16;
    }
    if (extension == ".flac") {
        return SF_FORMAT_FLAC | SF_FORMAT_PCM_24;
    }
    return std::nullopt;
}

std::string knownScenes() {
    std::string names;
    for (const ScenePreset& preset : scenePresets()) {
        names += names.empty() ? "" : ", ";
        names += preset.scene;
    }
    return names;
}

// A temporary file beside the target, removed unless it was moved into place.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::filesystem::path& target) {
        std::string name = ".";
        name += target.filename().string();
        name += ".XXXXXX";
        std::string pattern = (target.parent_path() / name).string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        descriptor_ = ::mkstemp(buffer.data());
        if (descriptor_ >= 0) {
            path_ = buffer.data();
        } else {
            error_ = errno;
        }
    }
    ~TemporaryFile() {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
        if (!path_.empty()) {
            std::error_code ignored;
            std::filesystem::remove(path_, ignored);
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int descriptor() const { return descriptor_; }
    int error() const { return error_; }
    const std::filesystem::path& path() const { return path_; }
    bool closeDescriptor() {
        const int result = ::close(descriptor_);
        descriptor_ = -1;
        return result == 0;
    }
    void committed() { path_.clear(); }

private:
    int descriptor_ = -1;
    int error_ = 0;
    std::filesystem::path path_;
};

struct SoundFileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SoundFile = std::unique_ptr<SNDFILE, SoundFileCloser>;

} // namespace

ExportResult SceneExporter::exportScene(const ExportRequest& request, const Progress& progress) {
    if (findScenePreset(request.scene) == nullptr) {
        return failure("unknown scene '" + request.scene + "' (known scenes: " + knownScenes() +
                       ")");
    }
    const double maxSeconds = DurationParser::kMaxDurationHours * 3600.0;
    if (!std::isfinite(request.seconds) || request.seconds <= 0.0 || request.seconds > maxSeconds) {
        return failure("invalid duration: it must be more than 0 and at most 24 hours");
    }
    const std::optional<int> format =
        formatFor(request.output, request.seconds * request.sampleRate * 4.0);
    if (!format) {
        return failure("cannot write '" + request.output.string() +
                       "': unsupported file type (use .wav or .flac)");
    }
    const std::filesystem::path target = std::filesystem::absolute(request.output);
    std::error_code status;
    if (std::filesystem::is_directory(target, status)) {
        return failure("cannot write '" + request.output.string() + "': it is a directory");
    }
    if (!std::filesystem::is_directory(target.parent_path(), status)) {
        return failure("cannot write '" + request.output.string() + "': the folder does not exist");
    }

    TemporaryFile temporary(target);
    if (temporary.descriptor() < 0) {
        return failure("cannot write '" + request.output.string() +
                       "': " + std::strerror(temporary.error()));
    }
    SF_INFO info{};
    info.samplerate = static_cast<int>(request.sampleRate);
    info.channels = 2;
    info.format = *format;
    SoundFile file(sf_open_fd(temporary.descriptor(), SFM_WRITE, &info, SF_FALSE));
    if (!file) {
        return failure("cannot write '" + request.output.string() + "': " + sf_strerror(nullptr));
    }
    sf_command(file.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);

    auto mixer = std::make_unique<AudioMixer>(request.sampleRate, request.seed);
    const AudioMixer::VoiceId voice = mixer->createVoice();
    mixer->setClip(voice, AudioClip::scene(request.scene).withSeed(request.seed));
    mixer->play(voice);

    const auto totalFrames =
        static_cast<std::size_t>(std::llround(request.seconds * request.sampleRate));
    const auto fadeOutFrames = std::min(
        totalFrames, static_cast<std::size_t>(AudioMixer::kRampSeconds * request.sampleRate));
    constexpr std::size_t kBlockFrames = 4096;
    std::vector<float> block(2 * kBlockFrames);
    std::size_t written = 0;
    std::size_t reportedPercent = 0;
    while (written < totalFrames) {
        const std::size_t untilFade = totalFrames - fadeOutFrames;
        if (written == untilFade) {
            mixer->stop(voice);
        }
        const std::size_t limit = written < untilFade ? untilFade : totalFrames;
        const std::size_t frames = std::min(kBlockFrames, limit - written);
        mixer->render(block.data(), frames);
        if (sf_writef_float(file.get(), block.data(), static_cast<sf_count_t>(frames)) !=
            static_cast<sf_count_t>(frames)) {
            return failure("cannot write '" + request.output.string() +
                           "': " + sf_strerror(file.get()));
        }
        written += frames;
        const std::size_t percent = written * 100 / totalFrames;
        if (progress && percent != reportedPercent) {
            reportedPercent = percent;
            progress(static_cast<double>(written) / static_cast<double>(totalFrames));
        }
    }
    if (sf_close(file.release()) != 0 || ::fsync(temporary.descriptor()) != 0 ||
        !temporary.closeDescriptor()) {
        return failure("cannot write '" + request.output.string() +
                       "': the file could not be completed");
    }
    std::filesystem::permissions(
        temporary.path(),
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
            std::filesystem::perms::group_read | std::filesystem::perms::others_read,
        status);
    std::filesystem::rename(temporary.path(), target, status);
    if (status) {
        return failure("cannot write '" + request.output.string() + "': " + status.message());
    }
    temporary.committed();
    return {.ok = true, .error = {}};
}

} // namespace nh::audio
