/*
 * Keeps each node's transform relative to its parent and derives world values by recursing up the
 * parent chain, with nothing cached. World setters convert back into local values, so moving a
 * parent carries its subtree along. Whether a tree is a clone or a template is recorded on its
 * root alone. Activation changes and components added to live nodes are handed on to the scene.
 */
#include "platform/scene/SceneNode.h"

#include "platform/scene/Scene.h"

namespace nh {

SceneNode::SceneNode(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

SceneNode::~SceneNode() = default;

std::string SceneNode::path() const {
    // A template root "T" gives "#T" and its child "B" gives "#T/B"; the prefix comes from the
    // root only.
    std::string p = parent_ ? parent_->path() + "/" : (template_ ? "#" : "/");
    return p + name_;
}

bool SceneNode::isClone() const {
    const SceneNode* n = this;
    while (n->parent_) {
        n = n->parent_;
    }
    return n->clone_;
}

bool SceneNode::isTemplate() const {
    const SceneNode* n = this;
    while (n->parent_) {
        n = n->parent_;
    }
    return n->template_;
}

void SceneNode::setActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    // The flag is stored before the refresh, so hooks that run during it read the new value.
    activeSelf_ = active;
    scene_->refresh(*this);
}

void SceneNode::setLocalRotation(Quat q) {
    localRotation_ = q.normalized();
    // Drop the remembered angles, or localEuler would go on reporting a rotation the node no
    // longer has.
    eulerHint_.reset();
}

void SceneNode::setLocalEuler(Vec3 degrees) {
    localRotation_ = Quat::euler(degrees);
    // Keeps 370 degrees reading back as 370 instead of an equivalent angle derived from the
    // quaternion.
    eulerHint_ = degrees;
}

Vec3 SceneNode::localEuler() const {
    return eulerHint_ ? *eulerHint_ : localRotation_.toEuler();
}

Quat SceneNode::worldRotation() const {
    return parent_ ? parent_->worldRotation() * localRotation_ : localRotation_;
}

Vec3 SceneNode::worldScale() const {
    return parent_ ? parent_->worldScale() * localScale_ : localScale_;
}

Vec3 SceneNode::localToWorld(Vec3 p) const {
    Vec3 inParent = localPosition_ + localRotation_ * (localScale_ * p);
    return parent_ ? parent_->localToWorld(inParent) : inParent;
}

Vec3 SceneNode::worldPosition() const {
    return parent_ ? parent_->localToWorld(localPosition_) : localPosition_;
}

void SceneNode::setWorldPosition(Vec3 p) {
    if (!parent_) {
        localPosition_ = p;
        return;
    }
    // Undo the parent's transform: translation, rotation, then scale.
    Vec3 s = parent_->worldScale();
    Vec3 local = parent_->worldRotation().inverse() * (p - parent_->worldPosition());
    // A zero scale on an axis cannot be undone, so that coordinate becomes 0 instead of infinity
    // or NaN. With an unrotated parent at x 10 and scale 2, world x 14 becomes local 2.
    auto divide = [](float v, float by) { return by == 0 ? 0 : v / by; };
    localPosition_ = {divide(local.x, s.x), divide(local.y, s.y), divide(local.z, s.z)};
}

void SceneNode::setWorldRotation(Quat q) {
    setLocalRotation(parent_ ? parent_->worldRotation().inverse() * q : q);
}

void SceneNode::rotateSelf(Vec3 degrees) {
    setLocalRotation(localRotation_ * Quat::euler(degrees));
}

void SceneNode::rotateAround(Vec3 point, Vec3 axis, float degrees) {
    Quat turn = Quat::angleAxis(degrees, axis);
    // A half turn about the y axis through the origin takes a node at (2, 0, 0) to (-2, 0, 0).
    setWorldPosition(point + turn * (worldPosition() - point));
    setWorldRotation(turn * worldRotation());
}

void SceneNode::translateSelf(Vec3 v) {
    setWorldPosition(worldPosition() + worldRotation() * v);
}

SceneNode& SceneNode::addChild(std::unique_ptr<SceneNode> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
    return *children_.back();
}

Component& SceneNode::addComponent(std::unique_ptr<Component> component) {
    component->node_ = this;
    components_.push_back(std::move(component));
    Component& c = *components_.back();
    // Link the node under its root first: a detached node inside a template would not be
    // recognised as one, and its component would be attached to the scene.
    if (!isTemplate()) {
        scene_->attach(c);
    }
    return c;
}

} // namespace nh
