#pragma once

#include "platform/scene/Component.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace nh {

// Class name → factory, for every component a scene file may name. Classes register once with
// NH_REGISTER_COMPONENT(Class) in their source file.
class ComponentRegistry {
public:
    static ComponentRegistry& instance();

    template <class T> void add(std::string name) {
        Entry entry{name, [] { return std::make_unique<T>(); },
                    [](const Component& c) -> std::unique_ptr<Component> {
                        return std::make_unique<T>(static_cast<const T&>(c));
                    }};
        byType_[std::type_index(typeid(T))] = entry;
        byName_[std::move(name)] = std::move(entry);
    }

    // A new component of the named class with its constructor defaults; null if unknown.
    std::unique_ptr<Component> create(std::string_view name) const;
    // A copy of a component, settings and state alike, not yet attached to any node.
    std::unique_ptr<Component> clone(const Component& component) const;
    std::string_view nameOf(const Component& component) const;
    std::string_view nameOf(const std::type_info& type) const;
    std::vector<std::string_view> names() const;

private:
    struct Entry {
        std::string name;
        std::function<std::unique_ptr<Component>()> create;
        std::function<std::unique_ptr<Component>(const Component&)> clone;
    };
    std::map<std::string, Entry, std::less<>> byName_;
    std::map<std::type_index, Entry> byType_;
};

} // namespace nh

#define NH_REGISTER_COMPONENT(Class)                                                               \
    [[maybe_unused]] static const bool nhRegistered##Class =                                       \
        (::nh::ComponentRegistry::instance().add<Class>(#Class), true)
