#pragma once

#include <cstdint>

namespace nh {

// A generational handle: the slot index and the generation the object had when the handle was
// taken. Index 0 is the empty handle.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    friend bool operator==(ObjectId, ObjectId) = default;
};

// Anything a reference can name: nodes, components and scene assets. Each object owns a slot in
// one table; destroying the object bumps the slot's generation, so every handle to it reads as
// empty from then on, and a reused slot never answers to an old handle.
class Object {
public:
    Object();
    Object(const Object&);
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    ObjectId id() const { return id_; }

    // The live object behind a handle, or null once it is gone.
    static Object* lookup(ObjectId id);

private:
    ObjectId id_;
};

} // namespace nh
