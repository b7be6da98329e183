#pragma once

#include "platform/backend/desktop/DesktopSettings.h"

#include <filesystem>
#include <ostream>
#include <string>

namespace nh {

// The settings file: read once at start, written atomically (AtomicFile) when the settings
// have changed and then held still for a moment, so a slider drag or a run of volume presses
// costs one write. A file that cannot be read or understood is reported once, set aside as
// NAME.bad for the curious, and the defaults take its place; nothing here ever stops the
// program.
class SettingsStore {
public:
    static constexpr double settleSeconds = 1.0;

    // An empty path keeps nothing: nothing is read and nothing written.
    explicit SettingsStore(std::filesystem::path file) : file_(std::move(file)) {}

    // The stored settings, or the defaults. Problems go to `report`, one line each.
    DesktopSettings load(std::ostream& report);
    // The settings as they are now, at a wall-clock time in seconds.
    void update(const DesktopSettings& now, double seconds, std::ostream& report);
    void flush(std::ostream& report); // Writes what has not settled yet

    const std::filesystem::path& file() const { return file_; }

private:
    void write(std::ostream& report);

    std::filesystem::path file_;
    std::string written_; // what the file holds, as far as we know
    std::string pending_;
    double changedAt_ = 0;
    bool writeFailed_ = false; // reported once
};

} // namespace nh
