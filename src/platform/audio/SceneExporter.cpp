/*
 * Renders a scene offline into a sound file and replaces the target only after the result has been
 * read back. The request is checked first, so that a refusal comes before the export file is
 * created. The mixer then renders block by block into libsndfile, whose output passes through
 * callbacks into the temporary export file. Closing the encoder, finishing the file, verifying it
 * and committing it must follow in that order. An early return leaves the clean-up to the
 * destructors.
 */
#include "platform/audio/SceneExporter.h"

#include "platform/audio/AudioMixer.h"
#include "platform/audio/DurationParser.h"
#include "platform/audio/ExportFile.h"
#include "platform/audio/SceneRoster.h"
#include "platform/audio/synth/ScenePresets.h"

#include <sndfile.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <optional>
#include <system_error>
#include <vector>

namespace nh::audio {

namespace {

// For requests turned down before the export file exists.
ExportResult refused(std::string message) {
    return {.ok = false, .error = std::move(message), .outcome = ExportResult::Outcome::Refused};
}

// For errors from the creation of the export file onwards.
ExportResult failed(std::string message) {
    return {.ok = false, .error = std::move(message), .outcome = ExportResult::Outcome::Failed};
}

struct FileFormat {
    int format;
    bool lossy;            // takes a quality
    double defaultQuality; // 0..10: about 120 kbit/s of stereo either way
};

// 16-bit stereo WAV holds about 6 hours at 48 kHz; longer recordings use its 64-bit variant.
std::optional<FileFormat> formatFor(const std::filesystem::path& output, double dataBytes) {
    std::string extension = output.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".wav") {
        // At 48 kHz the data grows by 192,000 bytes a second, so 4.0e9 is reached after about 5 h
        // 47 min. The limit stays below the 4 GiB that WAV's 32-bit sizes can express, which
        // leaves room for the header.
        return FileFormat{(dataBytes < 4.0e9 ? SF_FORMAT_WAV : SF_FORMAT_RF64) | SF_FORMAT_PCM_16,
                          false, 0};
    }
    if (extension == ".flac") {
        return FileFormat{SF_FORMAT_FLAC | SF_FORMAT_PCM_24, false, 0};
    }
    if (extension == ".ogg" || extension == ".oga") {
        return FileFormat{SF_FORMAT_OGG | SF_FORMAT_VORBIS, true, 4};
    }
    if (extension == ".opus") {
        return FileFormat{SF_FORMAT_OGG | SF_FORMAT_OPUS, true, 2};
    }
    return std::nullopt;
}

// Lower case without spaces, hyphens or underscores: "Sea waves" and "SeaWaves" meet. An
// accented e (UTF-8) counts as a plain one, so "café" as people write it is the Cafe.
std::string folded(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (text.substr(i, 2) == "\xC3\xA9" || text.substr(i, 2) == "\xC3\x89") {
            out += 'e';
            // The letter takes two bytes; this steps over the second.
            ++i;
        } else if (c != ' ' && c != '-' && c != '_') {
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return out;
}

std::string knownScenes() {
    std::string names;
    for (const ScenePreset& preset : scenePresets()) {
        names += names.empty() ? "" : ", ";
        names += preset.scene;
    }
    return names;
}

// Covers the early returns. The normal path releases the pointer and calls sf_close itself,
// because it needs the result.
struct SoundFileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SoundFile = std::unique_ptr<SNDFILE, SoundFileCloser>;

// libsndfile's I/O goes through the export file, so that every failed write is seen.
SF_VIRTUAL_IO virtualIo() {
    // The `file` argument of each callback is the ExportFile given to sf_open_virtual as user
    // data.
    SF_VIRTUAL_IO io{};
    io.get_filelen = [](void* file) { return static_cast<ExportFile*>(file)->size(); };
    io.seek = [](sf_count_t offset, int whence, void* file) {
        return static_cast<ExportFile*>(file)->seek(offset, whence);
    };
    io.read = [](void* data, sf_count_t bytes, void* file) {
        return static_cast<ExportFile*>(file)->read(data, bytes);
    };
    io.write = [](const void* data, sf_count_t bytes, void* file) {
        return static_cast<ExportFile*>(file)->write(data, bytes);
    };
    io.tell = [](void* file) { return static_cast<ExportFile*>(file)->tell(); };
    return io;
}

// Reads the finished file back: its format and length, and its last frames decode.
std::optional<std::string> verify(const std::filesystem::path& path, const SF_INFO& expected,
                                  std::uint64_t frames) {
    // libsndfile expects a zero format when it opens a file for reading, and fills in what it
    // finds.
    SF_INFO info{};
    SoundFile file(sf_open(path.c_str(), SFM_READ, &info));
    if (!file) {
        return std::string("it cannot be read back: ") + sf_strerror(nullptr);
    }
    if (info.format != expected.format || info.channels != expected.channels ||
        info.samplerate != expected.samplerate) {
        return std::string("it reads back in another format");
    }
    if (info.frames != static_cast<sf_count_t>(frames)) {
        return "it reads back " + std::to_string(info.frames) + " frames of " +
               std::to_string(frames);
    }
    constexpr sf_count_t tail = 4096;
    // A file of 48,000 frames is read from frame 43,904; one of 1,000 frames is read whole, and
    // exactly 1,000 must come back.
    const sf_count_t from = std::max<sf_count_t>(0, info.frames - tail);
    std::vector<float> block(static_cast<std::size_t>(tail * info.channels));
    if (sf_seek(file.get(), from, SEEK_SET) != from ||
        sf_readf_float(file.get(), block.data(), tail) != info.frames - from) {
        return std::string("its last frames cannot be read back");
    }
    return std::nullopt;
}

} // namespace

// Preset names are tried before roster titles, so a name that fits both gives the preset. The
// result is the stored spelling, not the caller's, and is empty when nothing matches.
std::string SceneExporter::findScene(std::string_view name) {
    const std::string wanted = folded(name);
    for (const ScenePreset& preset : scenePresets()) {
        if (folded(preset.scene) == wanted) {
            return std::string(preset.scene);
        }
    }
    for (const SceneRoster::Entry& entry : SceneRoster::entries()) {
        if (folded(entry.title) == wanted) {
            // A title is only another way to ask; the slot behind it is what gets exported.
            return std::string(entry.slot);
        }
    }
    return {};
}

ExportResult SceneExporter::exportScene(const ExportRequest& request, const Progress& progress) {
    const std::string scene = findScene(request.scene);
    if (scene.empty()) {
        return refused("unknown scene '" + request.scene + "' (known scenes: " + knownScenes() +
                       ")");
    }
    const double maxSeconds = DurationParser::kMaxDurationHours * 3600.0;
    // The range is tested before rounding because llround has no usable result for NaN or
    // infinity. Lengths out of range become 0, as does one too short for a single frame: 0.00001 s
    // at 48 kHz is 0.48 frames.
    const auto totalFrames = static_cast<std::uint64_t>(
        std::isfinite(request.seconds) && request.seconds > 0.0 && request.seconds <= maxSeconds
            ? std::llround(request.seconds * request.sampleRate)
            : 0);
    if (totalFrames == 0) {
        return refused("invalid duration: it must be more than 0 and at most 24 hours");
    }
    std::string name = "'"; // appended, not "'" + …: GCC 12 at -O3 misreads that as an overlap
    name += request.output.string();
    name += '\'';
    // Four bytes a frame is two channels of 16 bits, the size of the WAV data; the other formats
    // ignore it. One hour at 48 kHz comes to 691.2 MB.
    const std::optional<FileFormat> format =
        formatFor(request.output, static_cast<double>(totalFrames) * 4.0);
    if (!format) {
        return refused("cannot write " + name +
                       ": unsupported file type (use .wav, .flac, .ogg or .opus)");
    }
    if (request.quality && !format->lossy) {
        return refused("--quality applies to .ogg and .opus files only");
    }
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (request.quality && !(*request.quality >= 0.0 && *request.quality <= 10.0)) {
        return refused("the quality must be from 0 to 10");
    }
    // A bare name such as "night.ogg" has no parent path; made absolute, it has a folder for the
    // check below and for the temporary file.
    const std::filesystem::path target = std::filesystem::absolute(request.output);
    std::error_code status;
    if (std::filesystem::is_directory(target, status)) {
        return refused("cannot write " + name + ": it is a directory");
    }
    if (!std::filesystem::is_directory(target.parent_path(), status)) {
        return refused("cannot write " + name + ": the folder does not exist");
    }
    ExportFile::removeLeftovers(target);

    ExportFile out(target);
    if (!out.isOpen()) {
        return failed("cannot write " + name + ": " + out.errorText());
    }
    SF_INFO info{};
    info.samplerate = static_cast<int>(request.sampleRate);
    info.channels = 2;
    info.format = format->format;
    SF_VIRTUAL_IO io = virtualIo();
    // The encoder still writes through `out` while it closes, so `out` is declared first and
    // destroyed last.
    SoundFile file(sf_open_virtual(&io, SFM_WRITE, &info, &out));
    if (!file) {
        return failed("cannot write " + name + ": " +
                      (out.error() != 0 ? out.errorText() : std::string(sf_strerror(nullptr))));
    }
    if (format->lossy) {
        // The 0 to 10 scale becomes libsndfile's 0 to 1: the default of 4 for Vorbis is passed as
        // 0.4.
        double quality = request.quality.value_or(format->defaultQuality) / 10.0;
        sf_command(file.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    } else {
        // Samples beyond full scale are held at the limit when converted to integers; without this
        // they could wrap round to the opposite sign.
        sf_command(file.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
    }

    auto mixer = std::make_unique<AudioMixer>(request.sampleRate, request.seed);
    const AudioMixer::VoiceId voice = mixer->createVoice();
    mixer->setClip(voice, AudioClip::scene(scene).withSeed(request.seed));
    mixer->play(voice);

    // Capped at the whole length, since the unsigned subtraction in the loop would wrap if the
    // fade were longer than the recording.
    const auto fadeOutFrames = std::min<std::uint64_t>(
        totalFrames, static_cast<std::uint64_t>(AudioMixer::kRampSeconds * request.sampleRate));
    constexpr std::uint64_t kBlockFrames = 4096;
    std::vector<float> block(2 * kBlockFrames);
    std::uint64_t written = 0;
    std::uint64_t reportedPercent = 0;
    // Asks the open encoder for its error text, so it can serve only until the file is released;
    // the close below builds its own message.
    auto writeFailure = [&] {
        return failed("cannot write " + name + ": " +
                      (out.error() != 0 ? out.errorText() : std::string(sf_strerror(file.get()))) +
                      "; nothing was changed");
    };
    while (written < totalFrames) {
        // Looked at once per block, that is at least every 4096 frames, or about 85 ms of sound at
        // 48 kHz.
        if (request.cancel && *request.cancel != 0) {
            return {.ok = false,
                    .error = "export cancelled; nothing was changed",
                    .outcome = ExportResult::Outcome::Cancelled,
                    .signal = static_cast<int>(*request.cancel)};
        }
        const std::uint64_t untilFade = totalFrames - fadeOutFrames;
        if (written == untilFade) {
            mixer->stop(voice);
        }
        // Blocks are cut to end exactly where the fade starts, or the equality test above would
        // miss it. With 10,000 frames and a fade of 3,000, the blocks are 4,096 and 2,904, then
        // stop(), then 3,000.
        const std::uint64_t limit = written < untilFade ? untilFade : totalFrames;
        const std::uint64_t frames = std::min(kBlockFrames, limit - written);
        mixer->render(block.data(), static_cast<std::size_t>(frames));
        // The frame count alone is not enough: an encoder may accept every frame although a write
        // beneath it failed.
        if (sf_writef_float(file.get(), block.data(), static_cast<sf_count_t>(frames)) !=
                static_cast<sf_count_t>(frames) ||
            out.error() != 0) {
            return writeFailure();
        }
        written += frames;
        const std::uint64_t percent = written * 100 / totalFrames;
        // Reports only when the whole percentage changes, so at most 100 times however many blocks
        // there are; the last call passes 1.0.
        if (progress && percent != reportedPercent) {
            reportedPercent = percent;
            progress(static_cast<double>(written) / static_cast<double>(totalFrames));
        }
    }
    // The encoder's last frames and header go out at close; its result alone is not trusted.
    const int closed = sf_close(file.release());
    // finish() comes last in the chain, so a file whose encoder closed badly is never flushed as
    // complete.
    if (closed != 0 || out.error() != 0 || !out.finish()) {
        return failed("cannot write " + name + ": " +
                      (out.error() != 0 ? out.errorText() : std::string(sf_error_number(closed))) +
                      "; nothing was changed");
    }
    // Checked under its temporary name, while the old target, if there is one, is still untouched.
    if (auto problem = verify(out.path(), info, totalFrames)) {
        return failed("cannot write " + name + ": the new file is damaged (" + *problem +
                      "); nothing was changed");
    }
    // Measured before commit(), which empties path(). If the size cannot be read it is reported as
    // 0 and the export still succeeds.
    const auto bytes = std::filesystem::file_size(out.path(), status);
    if (!out.commit()) {
        return failed("cannot write " + name + ": " + out.errorText() + "; nothing was changed");
    }
    return {.ok = true,
            .error = {},
            .outcome = ExportResult::Outcome::Written,
            .signal = 0,
            .frames = totalFrames,
            .fileBytes = status ? 0 : bytes};
}

} // namespace nh::audio
