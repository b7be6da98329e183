/*
 * Gives each object a slot in one table and resolves handles through it. Freed slots are reused
 * last in, first out, and the generation tells the occupants apart.
 */
#include "platform/scene/Object.h"

#include <vector>

namespace nh {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

// Objects are created and destroyed on the main thread only.
struct SlotTable {
    std::vector<Slot> slots{Slot{}}; // slot 0 stays empty
    std::vector<std::uint32_t> freeList;

    ObjectId add(Object* object) {
        std::uint32_t index;
        if (!freeList.empty()) {
            index = freeList.back();
            freeList.pop_back();
        } else {
            index = static_cast<std::uint32_t>(slots.size());
            slots.push_back({});
        }
        slots[index].object = object;
        return {index, slots[index].generation};
    }

    void remove(ObjectId id) {
        Slot& slot = slots[id.index];
        slot.object = nullptr;
        // A handle {3, 1} stops matching here, when slot 3 moves on to generation 2.
        ++slot.generation;
        freeList.push_back(id.index);
    }
};

SlotTable& table() {
    static SlotTable instance;
    return instance;
}

} // namespace

Object::Object() : id_(table().add(this)) {}

// A copy takes a slot of its own, so handles to the source never lead to it.
Object::Object(const Object&) : Object() {}

Object::~Object() {
    table().remove(id_);
}

Object* Object::lookup(ObjectId id) {
    const auto& slots = table().slots;
    if (id.index == 0 || id.index >= slots.size() || slots[id.index].generation != id.generation) {
        return nullptr;
    }
    return slots[id.index].object;
}

} // namespace nh
