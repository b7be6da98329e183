/*
 * Turns key presses into saving, deleting and recalling mixes, and keeps the slot buttons' labels
 * in step. Each frame the keys go through act(), which changes the book or the sliders and answers
 * with a note. That note also tells beforeFrame() to rename the buttons. The selected index links
 * the actions: saving and recalling set it, deleting uses and clears it.
 */
#include "platform/backend/desktop/MixControls.h"

#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"

#include <algorithm>

namespace nh {

std::optional<std::string> MixControls::beforeFrame(Scene* scene, const KeyState& keys) {
    if (!scene) {
        return std::nullopt;
    }
    // Every action answers a key: without one there is nothing to look up in the scene.
    auto note = keys.empty() ? std::nullopt : act(*scene, keys);
    // Each change to the book or the selection returns a note, so a note means the labels may be
    // stale. The name is compared too, as a new scene can have the old one's address.
    if (note || named_ != scene || namedScene_ != scene->name()) {
        nameButtons(*scene);
        named_ = scene;
        namedScene_ = scene->name();
    }
    return note;
}

std::optional<std::string> MixControls::act(Scene& scene, const KeyState& keys) {
    // A reference, so after save() it already shows the new mix whose name the note needs.
    const auto& mixes = book_.mixes();
    const std::vector<Slider*> mixer = scene.componentsOf<Slider>();
    if (mixer.empty()) {
        return std::nullopt; // not the main scene: nothing to keep or set
    }
    if (keys.pressed(saveKey)) {
        std::map<std::string, float> levels;
        std::map<std::string, std::string> titles;
        for (Slider* s : mixer) {
            levels[s->node().path()] = s->value;
            titles[s->node().path()] = s->label;
        }
        selected_ = book_.save(levels, titles);
        if (!selected_) {
            return "Six mixes are saved: delete one first";
        }
        return (book_.kept() ? "Mix saved: " : "Mix saved for this run only: ") +
               mixes[*selected_].name;
    }
    if (keys.pressed(deleteKey)) {
        if (!selected_ || *selected_ >= mixes.size()) {
            return "Choose a saved mix to delete first";
        }
        // Copied before the removal, which takes the mix out of the list.
        std::string name = mixes[*selected_].name;
        book_.remove(*selected_);
        selected_.reset();
        return (book_.kept() ? "Mix deleted: " : "Mix deleted for this run only: ") + name;
    }
    for (std::size_t i = 0; i < MixBook::capacity; ++i) {
        if (keys.pressed(firstSlotKey + static_cast<KeyCode>(i))) {
            if (i >= mixes.size()) {
                return "No mix saved there yet: Save mix keeps the levels you hear";
            }
            recall(scene, i);
            return "Mix: " + mixes[i].name;
        }
    }
    // Only while the mixer shows: elsewhere its layers are silent, so a recall would change
    // nothing that can be heard.
    const bool showing = std::any_of(mixer.begin(), mixer.end(),
                                     [](const Slider* s) { return s->node().activeInHierarchy(); });
    if (keys.physicalPressed(nextKey) && showing && !mixes.empty()) {
        // With three mixes and index 2 selected, (2 + 1) % 3 wraps to 0; the emptiness check above
        // keeps the divisor from being zero.
        const std::size_t next = selected_ ? (*selected_ + 1) % mixes.size() : 0;
        recall(scene, next);
        return "Mix: " + mixes[next].name;
    }
    return std::nullopt;
}

void MixControls::recall(Scene& scene, std::size_t index) {
    selected_ = index;
    const auto& levels = book_.mixes()[index].levels;
    for (Slider* s : scene.componentsOf<Slider>()) {
        // A slider the mix has no level for stays where it is.
        if (auto it = levels.find(s->node().path()); it != levels.end()) {
            // std::clamp needs its lower bound first, and a slider may run backwards: from 1 to 0,
            // a stored 1.2 becomes 1.
            s->value = std::clamp(it->second, std::min(s->minValue, s->maxValue),
                                  std::max(s->minValue, s->maxValue));
        }
    }
}

void MixControls::nameButtons(Scene& scene) const {
    const auto& mixes = book_.mixes();
    for (Button* button : scene.componentsOf<Button>()) {
        // Code 405 gives slot 3; codes outside 402 to 407 belong to other buttons, whose labels
        // stay untouched.
        const KeyCode slot = button->keyCode - firstSlotKey;
        if (slot < 0 || slot >= static_cast<KeyCode>(MixBook::capacity)) {
            continue;
        }
        const auto i = static_cast<std::size_t>(slot);
        button->label =
            i >= mixes.size() ? "Empty" : (selected_ == i ? "\u2022 " : "") + mixes[i].name;
    }
}

} // namespace nh
