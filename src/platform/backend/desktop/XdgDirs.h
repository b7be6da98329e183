#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace nh {

// The user's folders as the desktop names them: $XDG_CONFIG_HOME (else ~/.config),
// $XDG_CACHE_HOME (else ~/.cache) and the pictures folder, from $XDG_PICTURES_DIR or the
// user-dirs.dirs file in the configuration folder.
class XdgDirs {
public:
    // The value of an environment variable; nothing when unset or empty.
    using Environment = std::function<std::optional<std::string>(const char*)>;

    static std::optional<std::string> processEnvironment(const char* name);

    explicit XdgDirs(Environment environment = processEnvironment);

    std::filesystem::path configHome() const; // Empty when neither it nor HOME is known
    std::filesystem::path cacheHome() const;
    // Nothing when unset or disabled (set to the home folder itself).
    std::optional<std::filesystem::path> picturesDir() const;

private:
    std::filesystem::path underHome(const char* variable, const char* fallback) const;
    std::optional<std::string> fromUserDirsFile(const char* variable) const;

    Environment environment_;
};

} // namespace nh
