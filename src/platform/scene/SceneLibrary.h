#pragma once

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
    void addDirectory(std::filesystem::path dir) { dirs_.push_back(std::move(dir)); }
    void setUseBuiltIn(bool use) { builtIn_ = use; }
    std::optional<SceneSource> find(std::string_view name) const;
    static std::optional<SceneSource> readFile(const std::filesystem::path& path);

private:
    std::vector<std::filesystem::path> dirs_;
    bool builtIn_ = true;
};

} // namespace nh
