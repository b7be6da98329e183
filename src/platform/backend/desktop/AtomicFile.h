#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace nh {

// Writes a whole file so that the target is either its old self or entirely the new content,
// never a torn file: the bytes go to a temporary file beside the target, are flushed to disk,
// and the temporary file is then renamed over the target. On failure nothing is left behind.
class AtomicFile {
public:
    // Empty on success; otherwise a sentence naming the file and the fault.
    static std::string write(const std::filesystem::path& target, std::string_view bytes);
};

} // namespace nh
