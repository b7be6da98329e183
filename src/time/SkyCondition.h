#pragma once

#include "platform/scene/Ref.h"
#include "platform/sky/Sky.h"

namespace nh {

class Scene;

// What a day/night member waits for in the sky. The twilight between day and night belongs to
// neither, so a part that must not vanish at dusk is a member of day-or-twilight (the low sun's
// shafts, a flock flying home) or of night-or-twilight (lamps lit at sunset, the first fireflies).
enum class SkyCondition { Day, Night, DayOrTwilight, NightOrTwilight, Weather };

// Keep a sky that still exists; otherwise take the scene's current sky, or none.
inline void bindSky(Ref<Sky>& sky, Scene& scene) {
    if (!sky.get()) {
        sky = Sky::current(scene);
    }
}

// Day and night are separate answers of the sky: twilight is neither. An unbound sky is a
// setting error.
template <SkyCondition condition> bool skyConditionHolds(const Ref<Sky>& sky, WeatherKind type) {
    if constexpr (condition == SkyCondition::Day) {
        return sky->isDay();
    } else if constexpr (condition == SkyCondition::Night) {
        return sky->isNight();
    } else if constexpr (condition == SkyCondition::DayOrTwilight) {
        return !sky->isNight();
    } else if constexpr (condition == SkyCondition::NightOrTwilight) {
        return !sky->isDay();
    } else {
        return static_cast<int>(sky->currentWeather()) == static_cast<int>(type);
    }
}

} // namespace nh
