#pragma once

#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneNode.h"

#include <array>
#include <string_view>

namespace nh {

// The 34 ambience scene nodes in roster order: twelve weather scenes, eleven nature scenes,
// eleven other scenes. Every writer walks them in this order and writes each slot once.
class SceneSlots {
public:
    using Slot = Ref<SceneNode> SceneSlots::*;

    Ref<SceneNode> Drizzle, ModerateRain, RainStorm, SnowFlurry, ModerateSnow, Blizzard,
        GentleBreeze, ModerateWind, StrongGale, Hail, ModerateHail, HailStorm;
    Ref<SceneNode> Waterfall, RapidStream, SeaWaves, BirdChirping, CroakingFrog, WhaleCall,
        AutumnLeaves, SunShaft, NightCrickets, CampFire, Jungle;
    Ref<SceneNode> TrainJourney, CarJourney, PlaneJourney, WhiteNoise, PinkNoise, BrownNoise,
        DeskFan, Cafe, City, Heartbeat, Shower;

    struct Entry {
        std::string_view name;
        Slot slot;
    };
    static constexpr std::size_t count = 34;
    static const std::array<Entry, count> order;

    void visitFields(FieldVisitor& v);
    // Each slot in order: active if it is `chosen`, inactive otherwise.
    void switchTo(Slot chosen) const;
    // Each slot inactive, in order.
    void allOff() const;
};

} // namespace nh
