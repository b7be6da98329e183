/*
 * Defines the weather states and a text name for each.
 */
#pragma once

#include "platform/scene/Fields.h"

#include <array>
#include <string_view>

namespace nh {

// The sky's weather state.
enum class WeatherKind : int { Custom = 0, Clear = 1, Storm = 2, Dust = 3, Fog = 4 };

// Names follow the enumerator values, so Storm = 2 is names[2].
template <> struct EnumNames<WeatherKind> {
    static constexpr std::array<std::string_view, 5> names{"Custom", "Clear", "Storm", "Dust",
                                                           "Fog"};
};

} // namespace nh
