/*
 * Finds the user's configuration, cache and pictures folders through one lookup function for
 * environment variables. Configuration and cache share a rule: an absolute path in the variable
 * wins, otherwise a fixed folder under HOME is used. The pictures folder depends on the
 * configuration folder, because its file is searched when the variable gives no absolute path.
 * Nothing is cached, so each call looks the variables up again.
 */
#include "platform/backend/desktop/XdgDirs.h"

#include <cstdlib>
#include <fstream>

namespace nh {

std::optional<std::string> XdgDirs::processEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // An empty variable counts as unset. Callers rely on this when they call front() on a value
    // without testing it first.
    if (!value || !*value) {
        return std::nullopt;
    }
    return std::string(value);
}

XdgDirs::XdgDirs(Environment environment) : environment_(std::move(environment)) {}

std::filesystem::path XdgDirs::underHome(const char* variable, const char* fallback) const {
    // Relative values are invalid by the desktop's own rules and are ignored.
    if (auto value = environment_(variable); value && value->front() == '/') {
        return *value;
    }
    if (auto home = environment_("HOME")) {
        return std::filesystem::path(*home) / fallback;
    }
    return {};
}

std::filesystem::path XdgDirs::configHome() const {
    return underHome("XDG_CONFIG_HOME", ".config");
}

std::filesystem::path XdgDirs::cacheHome() const {
    return underHome("XDG_CACHE_HOME", ".cache");
}

// Lines such as XDG_PICTURES_DIR="$HOME/Pictures": an absolute path or one under $HOME.
std::optional<std::string> XdgDirs::fromUserDirsFile(const char* variable) const {
    const std::filesystem::path config = configHome();
    if (config.empty()) {
        return std::nullopt;
    }
    std::ifstream in(config / "user-dirs.dirs");
    const std::string prefix = std::string(variable) + "=\"";
    for (std::string line; std::getline(in, line);) {
        // The size test keeps the opening quote from passing as the closing one. The prefix for
        // XDG_PICTURES_DIR is 18 characters, so a line must have at least 19.
        if (line.rfind(prefix, 0) != 0 || line.size() < prefix.size() + 1 || line.back() != '"') {
            continue;
        }
        std::string value = line.substr(prefix.size(), line.size() - prefix.size() - 1);
        if (value.rfind("$HOME", 0) == 0) {
            auto home = environment_("HOME");
            if (!home) {
                return std::nullopt;
            }
            // With HOME at /home/ann, "$HOME/Pictures" loses its first 5 characters and becomes
            // /home/ann/Pictures.
            value = *home + value.substr(5);
        }
        // An empty or relative value does not end the search; a later line may still match.
        if (!value.empty() && value.front() == '/') {
            return value;
        }
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> XdgDirs::picturesDir() const {
    auto value = environment_("XDG_PICTURES_DIR");
    if (!value || value->front() != '/') {
        value = fromUserDirsFile("XDG_PICTURES_DIR");
    }
    if (!value) {
        return std::nullopt;
    }
    auto folder = [](const std::string& path) {
        // Appending an empty part gives both paths a trailing slash, so /home/ann and /home/ann/
        // compare equal.
        return (std::filesystem::path(path) / "").lexically_normal();
    };
    if (auto home = environment_("HOME"); home && folder(*value) == folder(*home)) {
        return std::nullopt; // the desktop's way of saying "no such folder"
    }
    return std::filesystem::path(*value).lexically_normal();
}

} // namespace nh
