/*
 * Keeps two tables of component classes: one by name, used to create them, and one by dynamic
 * type, used to copy and name them. The shared registry registers the platform's own classes on
 * first use.
 */
#include "platform/scene/ComponentRegistry.h"

#include "platform/scene/EngineComponents.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>

namespace nh {

ComponentRegistry& ComponentRegistry::instance() {
    static ComponentRegistry& registry = []() -> ComponentRegistry& {
        static ComponentRegistry r;
        // The registry is passed in because calling instance() from inside this initialiser would
        // re-enter it.
        registerEngineComponents(r);
        return r;
    }();
    return registry;
}

std::unique_ptr<Component> ComponentRegistry::create(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.create();
}

std::unique_ptr<Component> ComponentRegistry::clone(const Component& component) const {
    // typeid on a polymorphic reference gives the most derived class, so the copy is never sliced.
    auto it = byType_.find(std::type_index(typeid(component)));
    if (it == byType_.end()) {
        throw std::logic_error("component class was never registered");
    }
    return it->second.clone(component);
}

std::string_view ComponentRegistry::nameOf(const Component& component) const {
    return nameOf(typeid(component));
}

std::string_view ComponentRegistry::nameOf(const std::type_info& type) const {
    auto it = byType_.find(std::type_index(type));
    if (it != byType_.end()) {
        return it->second.name;
    }
    // Base classes such as Renderer are not registered: show their own name.
    static thread_local std::string demangled;
    // The result lives in a per-thread buffer, so the view lasts until the next unregistered name
    // is looked up on this thread.
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    demangled = status == 0 && name ? name : type.name();
    std::free(name);
    if (auto colon = demangled.rfind("::"); colon != std::string::npos) {
        // "nh::Renderer" becomes "Renderer".
        demangled.erase(0, colon + 2);
    }
    return demangled;
}

std::vector<std::string_view> ComponentRegistry::names() const {
    std::vector<std::string_view> out;
    // The map is ordered, so names come out sorted; the views point at its keys.
    for (const auto& [name, entry] : byName_) {
        out.push_back(name);
    }
    return out;
}

} // namespace nh
