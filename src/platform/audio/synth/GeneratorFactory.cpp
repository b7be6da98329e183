/*
 * Maps a kind's name to a new generator that is ready to render. A compile-time table pairs each
 * name with a plain function that builds the object; makeGenerator() looks the name up, calls the
 * function and runs the set-up calls in the order the base class needs. generatorKinds() hands out
 * names from a second array derived from the same table, so a new entry shows up in both.
 */
#include "platform/audio/synth/GeneratorFactory.h"

#include "platform/audio/synth/CafeGenerator.h"
#include "platform/audio/synth/CarGenerator.h"
#include "platform/audio/synth/ChorusGenerator.h"
#include "platform/audio/synth/CityGenerator.h"
#include "platform/audio/synth/CricketsGenerator.h"
#include "platform/audio/synth/FanGenerator.h"
#include "platform/audio/synth/FireGenerator.h"
#include "platform/audio/synth/HailGenerator.h"
#include "platform/audio/synth/HeartbeatGenerator.h"
#include "platform/audio/synth/JungleGenerator.h"
#include "platform/audio/synth/LeavesGenerator.h"
#include "platform/audio/synth/MeditationMusicGenerator.h"
#include "platform/audio/synth/NoiseColourGenerator.h"
#include "platform/audio/synth/PlaneGenerator.h"
#include "platform/audio/synth/RainGenerator.h"
#include "platform/audio/synth/SeaGenerator.h"
#include "platform/audio/synth/ShowerGenerator.h"
#include "platform/audio/synth/SnowGenerator.h"
#include "platform/audio/synth/StreamGenerator.h"
#include "platform/audio/synth/SunShaftGenerator.h"
#include "platform/audio/synth/ThunderGenerator.h"
#include "platform/audio/synth/TrainGenerator.h"
#include "platform/audio/synth/WaterfallGenerator.h"
#include "platform/audio/synth/WhaleGenerator.h"
#include "platform/audio/synth/WindGenerator.h"

#include <algorithm>
#include <array>

namespace nh::audio {

namespace {

using Maker = std::unique_ptr<Generator> (*)();

// Gives a default-constructible generator the plain function signature that the table stores.
template <typename T> std::unique_ptr<Generator> make() {
    return std::make_unique<T>();
}

// A constructor that takes an argument does not fit make(), so each such kind gets its own
// function with the argument fixed inside.
std::unique_ptr<Generator> makeWhite() {
    return std::make_unique<NoiseColourGenerator>(ColouredNoise::Colour::White);
}
std::unique_ptr<Generator> makePink() {
    return std::make_unique<NoiseColourGenerator>(ColouredNoise::Colour::Pink);
}
std::unique_ptr<Generator> makeBrown() {
    return std::make_unique<NoiseColourGenerator>(ColouredNoise::Colour::Brown);
}
std::unique_ptr<Generator> makeBirds() {
    return std::make_unique<ChorusGenerator>(ChorusGenerator::Animals::Birds);
}
std::unique_ptr<Generator> makeFrogs() {
    return std::make_unique<ChorusGenerator>(ChorusGenerator::Animals::Frogs);
}

struct Entry {
    std::string_view kind;
    Maker maker;
};

// Lookup stops at the first match, so a repeated name would hide the later entry. Two names may
// share one generator, as sea and waves do.
constexpr std::array kEntries = {
    Entry{"rain", &make<RainGenerator>},
    Entry{"snow", &make<SnowGenerator>},
    Entry{"wind", &make<WindGenerator>},
    Entry{"hail", &make<HailGenerator>},
    Entry{"thunder", &make<ThunderGenerator>},
    Entry{"waterfall", &make<WaterfallGenerator>},
    Entry{"stream", &make<StreamGenerator>},
    Entry{"sea", &make<SeaGenerator>},
    Entry{"waves", &make<SeaGenerator>},
    Entry{"birds", &makeBirds},
    Entry{"frogs", &makeFrogs},
    Entry{"whales", &make<WhaleGenerator>},
    Entry{"leaves", &make<LeavesGenerator>},
    Entry{"sunshaft", &make<SunShaftGenerator>},
    Entry{"crickets", &make<CricketsGenerator>},
    Entry{"fire", &make<FireGenerator>},
    Entry{"jungle", &make<JungleGenerator>},
    Entry{"train", &make<TrainGenerator>},
    Entry{"car", &make<CarGenerator>},
    Entry{"plane", &make<PlaneGenerator>},
    Entry{"white", &makeWhite},
    Entry{"pink", &makePink},
    Entry{"brown", &makeBrown},
    Entry{"fan", &make<FanGenerator>},
    Entry{"cafe", &make<CafeGenerator>},
    Entry{"city", &make<CityGenerator>},
    Entry{"heartbeat", &make<HeartbeatGenerator>},
    Entry{"shower", &make<ShowerGenerator>},
    Entry{"music", &make<MeditationMusicGenerator>},
};

// Filled at compile time with static storage, so a span over it stays valid for the whole program.
constexpr auto kKinds = [] {
    std::array<std::string_view, kEntries.size()> kinds{};
    for (std::size_t i = 0; i < kEntries.size(); ++i) {
        kinds[i] = kEntries[i].kind;
    }
    return kinds;
}();

} // namespace

std::unique_ptr<Generator> makeGenerator(std::string_view kind, float intensity, std::uint64_t seed,
                                         float sampleRate) {
    const auto* entry =
        std::find_if(kEntries.begin(), kEntries.end(),
                     [kind](const Entry& candidate) { return candidate.kind == kind; });
    // An unknown kind yields null, so callers must check before use.
    if (entry == kEntries.end()) {
        return nullptr;
    }
    std::unique_ptr<Generator> generator = entry->maker();
    // Must precede reset(), which copies the target strength into the current one: with 0.8 the
    // sound starts at 0.8, where the other order would start at 0.5 and creep up over seconds.
    generator->setIntensity(intensity);
    // Must precede reset() too, because onReset() may already use the sample rate, as the fan's
    // does through onControl().
    generator->prepare(sampleRate);
    generator->reset(seed);
    return generator;
}

std::span<const std::string_view> generatorKinds() {
    return kKinds;
}

} // namespace nh::audio
