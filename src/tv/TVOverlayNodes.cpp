/*
 * Exposes the overlay's nodes as named fields and switches them as a group.
 */
#include "tv/TVOverlayNodes.h"

#include <string>

namespace nh {
namespace {

// The names are built once, on first use, and shared by all instances. Index 0 gives "Selection1"
// and index 33 gives "Selection34".
const std::array<std::string, TVOverlayNodes::selectionCount>& selectionNames() {
    static const auto names = [] {
        std::array<std::string, TVOverlayNodes::selectionCount> n;
        for (std::size_t i = 0; i < n.size(); ++i) {
            n[i] = "Selection" + std::to_string(i + 1);
        }
        return n;
    }();
    return names;
}

} // namespace

void TVOverlayNodes::visitFields(FieldVisitor& v) {
    const auto& names = selectionNames();
    for (std::size_t i = 0; i < selectionCount; ++i) {
        v(names[i], selections[i]);
    }
    v("Background", Background);
}

void TVOverlayNodes::setAllActive(bool active) const {
    for (const auto& node : selections) {
        node->setActive(active);
    }
    Background->setActive(active);
}

void TVOverlayNodes::activateAllButFirst() const {
    // Index 1 is Selection2, so the first node's active flag is never written here.
    for (std::size_t i = 1; i < selectionCount; ++i) {
        selections[i]->setActive(true);
    }
    Background->setActive(true);
}

} // namespace nh
