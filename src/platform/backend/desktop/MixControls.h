#pragma once

#include "platform/backend/desktop/MixBook.h"
#include "platform/input/KeyState.h"

#include <optional>
#include <string>

namespace nh {

class Scene;

// The saved-mix controls of the mixer panel: Save mix and Delete mix, six slot buttons that
// recall the mix named on them, and Page Down for the next saved mix in turn while the mixer
// shows. The buttons send codes that no physical key has; the slot buttons are found by their
// codes and named after the mixes. Recalling sets the mixer's sliders, exactly as dragging them
// would.
class MixControls {
public:
    static constexpr KeyCode saveKey = 400;
    static constexpr KeyCode deleteKey = 401;
    static constexpr KeyCode firstSlotKey = 402; // …407
    static constexpr KeyCode nextKey = 281;      // Page Down

    explicit MixControls(MixBook& book) : book_(book) {}

    // Before the frame's logic, with the frame's keys. A note to show, if any.
    std::optional<std::string> beforeFrame(Scene* scene, const KeyState& keys);

private:
    std::optional<std::string> act(Scene& scene, const KeyState& keys);
    void recall(Scene& scene, std::size_t index);
    void nameButtons(Scene& scene) const;

    MixBook& book_;
    std::optional<std::size_t> selected_;
    const Scene* named_ = nullptr; // the scene whose buttons carry the names
    std::string namedScene_;
};

} // namespace nh
