#pragma once

#include "platform/scene/Object.h"

#include <type_traits>
#include <typeinfo>

namespace nh {

class SceneNode;
class Component;
class Material;
class AudioClip;

// Thrown when a hook or routine step needs a reference that is unbound or whose target is gone,
// or a component that a node lacks. The engine catches it around every hook and routine step:
// the step stops there, what it wrote before stands, nothing is reported.
struct SettingError {};

[[noreturn]] inline void settingError() {
    throw SettingError{};
}

enum class RefKind { Node, Component, Material, Clip };

// What a reference field may point at, so the scene loader can bind it by path.
struct RefTarget {
    RefKind kind;
    const std::type_info& type;
    bool (*accepts)(const Object*);
};

template <class T> const RefTarget& refTargetOf() {
    static const RefTarget target{
        std::is_same_v<T, SceneNode>   ? RefKind::Node
        : std::is_same_v<T, Material>  ? RefKind::Material
        : std::is_same_v<T, AudioClip> ? RefKind::Clip
                                       : RefKind::Component,
        typeid(T), [](const Object* o) { return dynamic_cast<const T*>(o) != nullptr; }};
    return target;
}

// A non-owning handle that reads as empty once its target is destroyed.
class AnyRef {
public:
    AnyRef() = default;
    explicit AnyRef(const Object* object) : id_(object ? object->id() : ObjectId{}) {}

    Object* object() const { return Object::lookup(id_); }
    bool bound() const { return object() != nullptr; }
    explicit operator bool() const { return bound(); }
    void reset() { id_ = {}; }
    void bindObject(const Object* object) { id_ = object ? object->id() : ObjectId{}; }

    friend bool operator==(const AnyRef&, const AnyRef&) = default;

private:
    ObjectId id_;
};

template <class T> class Ref : public AnyRef {
public:
    Ref() = default;
    Ref(T* target) : AnyRef(target) {} // NOLINT: binding a pointer reads naturally

    // The target, or null when unbound or gone.
    T* get() const { return dynamic_cast<T*>(object()); }
    // The target; a setting error when there is none.
    T& operator*() const { return require(); }
    T* operator->() const { return &require(); }
    T& require() const {
        T* p = get();
        if (!p) {
            settingError();
        }
        return *p;
    }
};

} // namespace nh
