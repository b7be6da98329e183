#pragma once

#include "platform/scene/Scene.h"
#include "platform/scene/SceneLibrary.h"

#include <memory>
#include <string>
#include <vector>

namespace nh {

class Engine;

struct SceneLoadResult {
    std::unique_ptr<Scene> scene;    // null when the file has errors
    std::vector<std::string> errors; // "file:line:column: plain sentence"
};

// Builds a scene from its JSON file: nodes, templates, materials, clips and components with
// their fields, references bound by path. Runs no hook: activation is the caller's step. A file
// with any error yields no scene at all, never a half-loaded one.
class SceneLoader {
public:
    explicit SceneLoader(Engine& engine) : engine_(engine) {}
    SceneLoadResult load(const SceneSource& source);

private:
    Engine& engine_;
};

} // namespace nh
