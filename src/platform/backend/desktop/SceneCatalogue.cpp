/*
 * Links the scene tree to the roster: current() gives the roster index of the first active child
 * of "/Scenes" that the roster knows, and stepped() moves from an index to a neighbour.
 */
#include "platform/backend/desktop/SceneCatalogue.h"

#include "platform/scene/Scene.h"

namespace nh {

std::optional<std::size_t> SceneCatalogue::current(const Scene& scene) {
    const SceneNode* scenes = scene.findNode("/Scenes");
    if (!scenes) {
        return std::nullopt;
    }
    const auto roster = audio::SceneRoster::entries();
    for (const auto& child : scenes->children()) {
        if (!child->activeInHierarchy()) {
            continue;
        }
        if (const Entry* entry = audio::SceneRoster::find(child->name())) {
            return static_cast<std::size_t>(entry - roster.data());
        }
    }
    return std::nullopt;
}

const SceneCatalogue::Entry& SceneCatalogue::stepped(std::size_t from, int steps) {
    const auto roster = audio::SceneRoster::entries();
    const auto count = static_cast<long>(roster.size());
    // The remainder of a negative number is negative in C++, hence the second round: with ten
    // entries, one step back from 0 gives -1, then 9. The roster must not be empty.
    const long index = ((static_cast<long>(from) + steps) % count + count) % count;
    return roster[static_cast<std::size_t>(index)];
}

} // namespace nh
