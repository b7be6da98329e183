#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nh {

struct SceneSource {
    std::string fileName; // for messages: "Main.json" or a path
    std::string text;
};

// Where scenes are found by name: directories searched in order ("NAME.json"), then the scenes
// built into the program.
class SceneLibrary {
public:
    // Larger files are refused before they are read: a scene file is text of a few hundred KB.
    static constexpr std::uintmax_t maxFileBytes = 64u << 20;

    void addDirectory(std::filesystem::path dir) { dirs_.push_back(std::move(dir)); }
    void setUseBuiltIn(bool use) { builtIn_ = use; }
    // A file in a directory that exists but cannot be read is an error, not a reason to fall
    // back to the built-in scene: nothing is found, and `error` says why.
    std::optional<SceneSource> find(std::string_view name, std::string* error = nullptr) const;
    // Reads a regular file of at most maxFileBytes; nothing, and `error` set to
    // "PATH: cannot read the file: REASON", otherwise.
    static std::optional<SceneSource> readFile(const std::filesystem::path& path,
                                               std::string* error = nullptr);
    // Why a directory cannot serve as a scenes folder ("... is not a folder"), or nothing.
    static std::optional<std::string> checkDirectory(const std::filesystem::path& dir);

private:
    std::vector<std::filesystem::path> dirs_;
    bool builtIn_ = true;
};

} // namespace nh
