#pragma once

#include "platform/math/Quat.h"
#include "platform/math/Vec.h"
#include "platform/scene/Ref.h"

#include <cstddef>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace nh {

// Names of an enumeration's values for scene files and dumps; specialise for each enum used as
// a field (its underlying type must be a 32-bit int).
template <class E> struct EnumNames;

struct EnumInfo {
    std::span<const std::string_view> names; // names[i] is the value i
};

template <class E> const EnumInfo& enumInfoOf() {
    static const EnumInfo info{EnumNames<E>::names};
    return info;
}

// What a field accepts beyond its type, checked where scene files are read: numbers (each
// component of a vector alike) within [min, max], a string one of `names` (any string when there
// are none). Lists need no limit of their own: a scene file holds at most a million values.
struct FieldLimits {
    static constexpr double unbounded = std::numeric_limits<double>::infinity();

    double min = -unbounded;
    double max = unbounded;
    std::span<const std::string_view> names;

    static constexpr FieldLimits range(double min, double max) { return {min, max, {}}; }
    static constexpr FieldLimits atLeast(double min) { return {min, unbounded, {}}; }
    static constexpr FieldLimits oneOf(std::span<const std::string_view> names) {
        return {-unbounded, unbounded, names};
    }
};

// Type-erased access to a list of references, whatever their target type.
class RefListAccess {
public:
    virtual ~RefListAccess() = default;
    virtual std::size_t size() const = 0;
    virtual void resize(std::size_t n) = 0;
    virtual AnyRef& at(std::size_t i) = 0;
    virtual const RefTarget& target() const = 0;
};

template <class T> class RefListOf final : public RefListAccess {
public:
    explicit RefListOf(std::vector<Ref<T>>& list) : list_(list) {}
    std::size_t size() const override { return list_.size(); }
    void resize(std::size_t n) override { list_.resize(n); }
    AnyRef& at(std::size_t i) override { return list_[i]; }
    const RefTarget& target() const override { return refTargetOf<T>(); }

private:
    std::vector<Ref<T>>& list_;
};

// The one table of a component's settings and state: each component lists its fields once, by
// the names scene files use, and the loader, the dump, the validator and cloning all read it.
//
//     void visitFields(FieldVisitor& v) override {
//         v("objectToActivate", objectToActivate);
//         v("SecondsActivate", SecondsActivate, FieldLimits::atLeast(0));
//     }
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    // A field with limits: visitors that read scene files check them, the others ignore them.
    template <class T> void operator()(std::string_view name, T& value, const FieldLimits& limits) {
        setLimits(&limits);
        (*this)(name, value);
        setLimits(nullptr);
    }

    template <class T> void operator()(std::string_view name, T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            visitBool(name, value);
        } else if constexpr (std::is_enum_v<T>) {
            static_assert(sizeof(T) == sizeof(int));
            visitInt(name, reinterpret_cast<int&>(value), &enumInfoOf<T>());
        } else if constexpr (std::is_same_v<T, int>) {
            visitInt(name, value, nullptr);
        } else if constexpr (std::is_same_v<T, float>) {
            visitFloat(name, value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            visitString(name, value);
        } else if constexpr (std::is_same_v<T, Vec2>) {
            visitVec2(name, value);
        } else if constexpr (std::is_same_v<T, Vec3>) {
            visitVec3(name, value);
        } else if constexpr (std::is_same_v<T, Color>) {
            visitColor(name, value);
        } else if constexpr (std::is_same_v<T, std::vector<Color>>) {
            visitColorList(name, value);
        } else if constexpr (std::is_base_of_v<AnyRef, T>) {
            visitRef(name, value, targetOf(value));
        } else {
            RefListOf list(value);
            visitRefList(name, list);
        }
    }

protected:
    // The limits of the field about to be visited, or null after it.
    virtual void setLimits(const FieldLimits* /*limits*/) {}
    virtual void visitBool(std::string_view name, bool& value) = 0;
    virtual void visitInt(std::string_view name, int& value, const EnumInfo* names) = 0;
    virtual void visitFloat(std::string_view name, float& value) = 0;
    virtual void visitString(std::string_view name, std::string& value) = 0;
    virtual void visitVec2(std::string_view name, Vec2& value) = 0;
    virtual void visitVec3(std::string_view name, Vec3& value) = 0;
    virtual void visitColor(std::string_view name, Color& value) = 0;
    virtual void visitColorList(std::string_view name, std::vector<Color>& value) = 0;
    virtual void visitRef(std::string_view name, AnyRef& ref, const RefTarget& target) = 0;
    virtual void visitRefList(std::string_view name, RefListAccess& list) = 0;

private:
    template <class T> static const RefTarget& targetOf(Ref<T>&) { return refTargetOf<T>(); }
};

// A visitor for a few kinds of field: every field it does not override passes by untouched.
class PartialFieldVisitor : public FieldVisitor {
protected:
    void visitBool(std::string_view, bool&) override {}
    void visitInt(std::string_view, int&, const EnumInfo*) override {}
    void visitFloat(std::string_view, float&) override {}
    void visitString(std::string_view, std::string&) override {}
    void visitVec2(std::string_view, Vec2&) override {}
    void visitVec3(std::string_view, Vec3&) override {}
    void visitColor(std::string_view, Color&) override {}
    void visitColorList(std::string_view, std::vector<Color>&) override {}
    void visitRef(std::string_view, AnyRef&, const RefTarget&) override {}
    void visitRefList(std::string_view, RefListAccess&) override {}
};

} // namespace nh
