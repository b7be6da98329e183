/*
 * Finds the bodies that have newly entered a box volume and tells the components on the volume's
 * node. Each frame tests the scene's bodies against the box, compares the result with the ids kept
 * from the previous test, and stores the new set before calling a listener. Leaving is not
 * reported; it only drops the id, so that coming back counts as entering again.
 */
#include "platform/physics/TriggerVolume.h"

#include "platform/physics/PhysicsBody.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneNode.h"

#include <algorithm>
#include <cmath>

namespace nh {
namespace {

struct Box {
    Vec3 centre, half;
};

Box worldBox(const SceneNode& node, Vec3 size) {
    Vec3 s = node.worldScale() * size;
    // Half extents must not be negative, or a node mirrored by a negative scale would never
    // overlap; hence the absolute values.
    return {node.worldPosition(), {std::abs(s.x) / 2, std::abs(s.y) / 2, std::abs(s.z) / 2}};
}

// Boxes overlap when they do so on all three axes; touching faces count.
bool boxesOverlap(const Box& a, const Box& b) {
    return std::abs(a.centre.x - b.centre.x) <= a.half.x + b.half.x &&
           std::abs(a.centre.y - b.centre.y) <= a.half.y + b.half.y &&
           std::abs(a.centre.z - b.centre.z) <= a.half.z + b.half.z;
}

// Measures from the sphere's centre to the nearest point of the box, 0 on an axis where the centre
// lies within it. With half edges of 0.5 and radius 0.5, a centre at (0.9, 0.9, 0) leaves gaps of
// 0.4 and 0.4: 0.32 exceeds 0.25, so it misses the edge although each axis alone is within reach.
bool sphereOverlapsBox(Vec3 centre, float radius, const Box& box) {
    auto gap = [](float p, float c, float h) { return std::max(0.0f, std::abs(p - c) - h); };
    Vec3 d{gap(centre.x, box.centre.x, box.half.x), gap(centre.y, box.centre.y, box.half.y),
           gap(centre.z, box.centre.z, box.half.z)};
    return dot(d, d) <= radius * radius;
}

} // namespace

bool TriggerVolume::overlaps(const PhysicsBody& body) const {
    Box volume = worldBox(node(), size);
    const SceneNode& n = body.node();
    if (body.shape == BodyShape::Sphere) {
        Vec3 s = n.worldScale();
        // A sphere stays a sphere under uneven scale: the largest axis sets its radius.
        float scale = std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
        return sphereOverlapsBox(n.worldPosition(), body.radius * scale, volume);
    }
    return boxesOverlap(volume, worldBox(n, body.size));
}

void TriggerVolume::onFrame() {
    std::vector<PhysicsBody*> entered;
    std::vector<ObjectId> inside;
    for (PhysicsBody* body : scene().componentsOf<PhysicsBody>()) {
        if (!body->isActiveAndEnabled() || &body->node() == &node() || !overlaps(*body)) {
            continue;
        }
        inside.push_back(body->id());
        if (std::find(inside_.begin(), inside_.end(), body->id()) == inside_.end()) {
            entered.push_back(body);
        }
    }
    // Stored before the listeners run, so that if one reactivates this volume, the clearing in
    // onActivate is not overwritten.
    inside_ = std::move(inside);

    // Listeners may switch nodes or destroy things: every object is looked up again by handle.
    std::vector<ObjectId> listeners;
    for (const auto& c : node().components()) {
        listeners.push_back(c->id());
    }
    for (PhysicsBody* body : entered) {
        ObjectId bodyId = body->id();
        for (ObjectId id : listeners) {
            auto* listener = dynamic_cast<Component*>(Object::lookup(id));
            auto* other = dynamic_cast<PhysicsBody*>(Object::lookup(bodyId));
            // Tested before each call, because an earlier listener may have switched this one off.
            if (listener && other && listener->isActiveAndEnabled()) {
                Scene::guard([&] { listener->onTriggerEnter(*other); });
            }
        }
    }
}

void TriggerVolume::visitFields(FieldVisitor& v) {
    v("size", size);
}

} // namespace nh
