#include "platform/scene/SceneLibrary.h"

#include "platform/scene/Embedded.h"

#include <fstream>
#include <sstream>

namespace nh {

std::optional<SceneSource> SceneLibrary::readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return SceneSource{path.string(), text.str()};
}

std::optional<SceneSource> SceneLibrary::find(std::string_view name) const {
    std::string fileName = std::string(name) + ".json";
    for (const auto& dir : dirs_) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(dir / fileName, ec)) {
            if (auto source = readFile(dir / fileName)) {
                return source;
            }
        }
    }
    if (builtIn_) {
        for (const auto& file : embedded::files()) {
            if (file.name == fileName) {
                return SceneSource{fileName, std::string(file.data)};
            }
        }
    }
    return std::nullopt;
}

} // namespace nh
