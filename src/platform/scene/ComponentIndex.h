#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace nh {

// The scene's components sorted by type, for the frame loop's look-ups that run every tick
// (the sky, the camera, the sound sources, the sliders): a list is made by one pass of type
// checks on its first use and kept until a component joins or leaves the scene, so a tick
// costs no type checks over the thousands of components a scene file holds. Each list keeps
// the order of the scene's components.
class ComponentIndex {
public:
    explicit ComponentIndex(const std::vector<Component*>& components) : all_(&components) {}

    // Any change to the scene's list of components makes every list stale.
    void invalidate() { ++generation_; }

    // The components that are a T (or derive from it); given several types, those that are
    // any of them, as components.
    template <class... Ts>
    using Item = std::conditional_t<sizeof...(Ts) == 1, std::tuple_element_t<0, std::tuple<Ts...>>,
                                    Component>;
    template <class... Ts> const std::vector<Item<Ts...>*>& of() {
        auto& slot = lists_[std::type_index(typeid(Types<Ts...>))];
        if (!slot) {
            slot = std::make_unique<ListOf<Item<Ts...>>>();
        }
        auto& list = static_cast<ListOf<Item<Ts...>>&>(*slot);
        if (list.generation != generation_) {
            list.items.clear();
            for (Component* c : *all_) {
                if (auto* item = match<Ts...>(c)) {
                    list.items.push_back(item);
                }
            }
            list.generation = generation_;
        }
        return list.items;
    }

    // The components whose class has this name in scene files (for classes the caller cannot
    // name in code).
    const std::vector<Component*>& named(std::string_view typeName);

private:
    template <class...> struct Types {};
    template <class... Ts> static Item<Ts...>* match(Component* c) {
        if constexpr (sizeof...(Ts) == 1) {
            return dynamic_cast<Item<Ts...>*>(c);
        } else {
            return ((dynamic_cast<Ts*>(c) != nullptr) || ...) ? c : nullptr;
        }
    }
    struct List {
        virtual ~List() = default;
        std::uint64_t generation = ~std::uint64_t{0};
    };
    template <class T> struct ListOf final : List { std::vector<T*> items; };
    struct Named {
        std::uint64_t generation = ~std::uint64_t{0};
        std::vector<Component*> items;
    };

    const std::vector<Component*>* all_;
    std::uint64_t generation_ = 0;
    std::unordered_map<std::type_index, std::unique_ptr<List>> lists_;
    std::unordered_map<std::string, Named> named_;
};

} // namespace nh
