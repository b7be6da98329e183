/*
 * Drives field binding and scene switching from one table of names and member pointers. Each
 * method walks that table, so the names, the write order and the set of slots stay in step.
 */
#include "ambience/SceneSlots.h"

namespace nh {

// A new scene needs a member, an entry here and a higher count. With fewer entries than count, the
// rest would hold an empty name and a null member pointer; with more, the table does not compile.
const std::array<SceneSlots::Entry, SceneSlots::count> SceneSlots::order{{
    {"Drizzle", &SceneSlots::Drizzle},
    {"ModerateRain", &SceneSlots::ModerateRain},
    {"RainStorm", &SceneSlots::RainStorm},
    {"SnowFlurry", &SceneSlots::SnowFlurry},
    {"ModerateSnow", &SceneSlots::ModerateSnow},
    {"Blizzard", &SceneSlots::Blizzard},
    {"GentleBreeze", &SceneSlots::GentleBreeze},
    {"ModerateWind", &SceneSlots::ModerateWind},
    {"StrongGale", &SceneSlots::StrongGale},
    {"Hail", &SceneSlots::Hail},
    {"ModerateHail", &SceneSlots::ModerateHail},
    {"HailStorm", &SceneSlots::HailStorm},
    {"Waterfall", &SceneSlots::Waterfall},
    {"RapidStream", &SceneSlots::RapidStream},
    {"SeaWaves", &SceneSlots::SeaWaves},
    {"BirdChirping", &SceneSlots::BirdChirping},
    {"CroakingFrog", &SceneSlots::CroakingFrog},
    {"WhaleCall", &SceneSlots::WhaleCall},
    {"AutumnLeaves", &SceneSlots::AutumnLeaves},
    {"SunShaft", &SceneSlots::SunShaft},
    {"NightCrickets", &SceneSlots::NightCrickets},
    {"CampFire", &SceneSlots::CampFire},
    {"Jungle", &SceneSlots::Jungle},
    {"TrainJourney", &SceneSlots::TrainJourney},
    {"CarJourney", &SceneSlots::CarJourney},
    {"PlaneJourney", &SceneSlots::PlaneJourney},
    {"WhiteNoise", &SceneSlots::WhiteNoise},
    {"PinkNoise", &SceneSlots::PinkNoise},
    {"BrownNoise", &SceneSlots::BrownNoise},
    {"DeskFan", &SceneSlots::DeskFan},
    {"Cafe", &SceneSlots::Cafe},
    {"City", &SceneSlots::City},
    {"Heartbeat", &SceneSlots::Heartbeat},
    {"Shower", &SceneSlots::Shower},
}};

void SceneSlots::visitFields(FieldVisitor& v) {
    for (const Entry& e : order) {
        v(e.name, this->*e.slot);
    }
}

// Compares member pointers, not nodes: with &SceneSlots::Hail chosen, the tenth entry is written
// true and the other 33 false.
void SceneSlots::switchTo(Slot chosen) const {
    // The chosen slot keeps its place in the order, so an already active scene is written
    // active once and never restarts.
    for (const Entry& e : order) {
        (this->*e.slot)->setActive(e.slot == chosen);
    }
}

// Const because only the referenced nodes change, not the references.
void SceneSlots::allOff() const {
    for (const Entry& e : order) {
        (this->*e.slot)->setActive(false);
    }
}

} // namespace nh
