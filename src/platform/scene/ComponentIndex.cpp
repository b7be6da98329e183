/*
 * Finds components by exact class name, rescanning the scene's list only when the cached result is
 * stale.
 */
#include "platform/scene/ComponentIndex.h"

#include "platform/scene/Component.h"

namespace nh {

const std::vector<Component*>& ComponentIndex::named(std::string_view typeName) {
    auto it = named_.find(std::string(typeName));
    if (it == named_.end()) {
        it = named_.emplace(std::string(typeName), Named{}).first;
    }
    Named& list = it->second;
    // A new entry holds the largest 64-bit value while generation_ counts up from 0, so its first
    // look-up scans.
    if (list.generation != generation_) {
        list.items.clear();
        for (Component* c : *all_) {
            if (c->typeName() == typeName) {
                list.items.push_back(c);
            }
        }
        list.generation = generation_;
    }
    // Later insertions leave this reference valid, but a call after invalidate() refills the same
    // vector, so don't look up this name again while iterating.
    return list.items;
}

} // namespace nh
