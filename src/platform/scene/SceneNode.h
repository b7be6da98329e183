#pragma once

#include "platform/math/Quat.h"
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace nh {

class Scene;

// A node of the scene tree: a name, its own active flag, a transform and ordered children.
// It is active in the hierarchy only if it and all its ancestors are active.
class SceneNode final : public Object {
public:
    SceneNode(Scene& scene, std::string name);
    ~SceneNode() override;
    SceneNode(const SceneNode&) = delete;
    SceneNode& operator=(const SceneNode&) = delete;

    const std::string& name() const { return name_; }
    Scene& scene() const { return *scene_; }
    SceneNode* parent() const { return parent_; }
    const std::vector<std::unique_ptr<SceneNode>>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    SceneNode& child(std::size_t i) const { return *children_.at(i); }
    // "/A/B" for live nodes, "#Template/B" inside templates.
    std::string path() const;
    bool isClone() const;
    bool isTemplate() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Runs the activation hooks below this node during the write; writing the state the node
    // already has does nothing.
    void setActive(bool active);
    // Set the own flag to the opposite of whether the node is active in the hierarchy now.
    void toggleActive() { setActive(!activeInHierarchy_); }

    // Transform. Rotations set from Euler angles keep those angles for display.
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) { localPosition_ = p; }
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(Quat q);
    void setLocalEuler(Vec3 degrees);
    Vec3 localEuler() const;
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { localScale_ = s; }

    Vec3 worldPosition() const;
    void setWorldPosition(Vec3 p);
    Quat worldRotation() const;
    void setWorldRotation(Quat q);
    Vec3 worldScale() const;
    // A point in this node's space, in world space (scale, rotation, translation).
    Vec3 localToWorld(Vec3 p) const;

    Vec3 right() const { return worldRotation() * Vec3{1, 0, 0}; }
    Vec3 up() const { return worldRotation() * Vec3{0, 1, 0}; }
    Vec3 forward() const { return worldRotation() * Vec3{0, 0, 1}; }
    // Compose after the current rotation, in the node's own frame, z then x then y degrees.
    void rotateSelf(Vec3 degrees);
    // Turn about a world axis through a world point, moving and turning the node.
    void rotateAround(Vec3 point, Vec3 axis, float degrees);
    // Add v, turned by the node's rotation (scale not applied), to its world position.
    void translateSelf(Vec3 v);

    // Components, in the order they were added.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <class T> T* getComponent() const;
    template <class T> void getComponents(std::vector<T*>& out) const;
    // This node and its descendants in pre-order; only nodes active in the hierarchy when
    // activeOnly is set.
    template <class T> T* findInSubtree(bool activeOnly) const;
    template <class T> void findAllInSubtree(std::vector<T*>& out, bool activeOnly) const;

    // Building the tree (scene loading and cloning).
    SceneNode& addChild(std::unique_ptr<SceneNode> child);
    Component& addComponent(std::unique_ptr<Component> component);
    template <class T> T& addComponent() {
        return static_cast<T&>(addComponent(std::make_unique<T>()));
    }
    void setActiveSelfQuietly(bool active) { activeSelf_ = active; }

private:
    friend class Scene;

    Scene* scene_;
    std::string name_;
    SceneNode* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneNode>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    bool clone_ = false;
    bool template_ = false;

    Vec3 localPosition_;
    Quat localRotation_;
    std::optional<Vec3> eulerHint_; // the angles last written, shown as given
    Vec3 localScale_{1, 1, 1};
};

template <class T> T* SceneNode::getComponent() const {
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) {
            return t;
        }
    }
    return nullptr;
}

template <class T> void SceneNode::getComponents(std::vector<T*>& out) const {
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
        }
    }
}

template <class T> T* SceneNode::findInSubtree(bool activeOnly) const {
    if (activeOnly && !activeInHierarchy_) {
        return nullptr;
    }
    if (T* t = getComponent<T>()) {
        return t;
    }
    for (const auto& child : children_) {
        if (T* t = child->findInSubtree<T>(activeOnly)) {
            return t;
        }
    }
    return nullptr;
}

template <class T> void SceneNode::findAllInSubtree(std::vector<T*>& out, bool activeOnly) const {
    if (activeOnly && !activeInHierarchy_) {
        return;
    }
    getComponents<T>(out);
    for (const auto& child : children_) {
        child->findAllInSubtree<T>(out, activeOnly);
    }
}

} // namespace nh
