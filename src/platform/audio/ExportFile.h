#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace nh::audio {

// The file an export is written to: a hidden temporary file beside the target, named
// ".nighthush-XXXXXX.part" whatever the target's name (so a long name never grows too long),
// locked while it is written, and moved over the target only by commit(). It is removed in every
// other case, by the destructor or, when the process was killed, by the next export into that
// folder: temporary files of this pattern (or of the earlier ".TARGET.XXXXXX" beside the same
// target) that nobody holds locked and that have not changed for a minute are left over from a
// killed run.
//
// Every write, seek and close is checked; the first failure is kept, so that an encoder that
// ignores a failed write (a full disk, a size limit) cannot make a broken file pass as whole.
class ExportFile {
public:
    explicit ExportFile(const std::filesystem::path& target);
    ~ExportFile();
    ExportFile(const ExportFile&) = delete;
    ExportFile& operator=(const ExportFile&) = delete;

    bool isOpen() const { return descriptor_ >= 0; }
    const std::filesystem::path& path() const { return path_; }
    // The first failure (an errno value), 0 if none.
    int error() const { return error_; }
    std::string errorText() const;

    // Plain I/O on the descriptor, for the encoder; failures are recorded.
    std::int64_t size();
    std::int64_t seek(std::int64_t offset, int whence);
    std::int64_t read(void* data, std::int64_t bytes);
    std::int64_t write(const void* data, std::int64_t bytes);
    std::int64_t tell();

    // Flushes to disk and closes; false (with error() set) if either fails.
    bool finish();
    // Moves the finished file over the target; false (with error() set) if that fails.
    bool commit();

    // Removes what killed exports left beside a target; the number of files removed.
    static int removeLeftovers(const std::filesystem::path& target);
    static bool isLeftoverName(const std::string& name, const std::string& targetName);

private:
    void fail(int error);

    std::filesystem::path target_;
    std::filesystem::path path_;
    int descriptor_ = -1;
    int error_ = 0;
};

} // namespace nh::audio
