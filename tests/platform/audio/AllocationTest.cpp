// Counts heap allocations made while the render path runs, through a replaced global allocator.

#include "platform/audio/AudioMixer.h"
#include "platform/audio/InterfaceSounds.h"
#include "platform/audio/synth/GeneratorFactory.h"
#include "platform/audio/synth/SceneGenerators.h"
#include "platform/audio/synth/ScenePresets.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

namespace {
// Gate for the counter: it is open only while an AllocationCount lives, so allocations by the test
// framework and by setup code stay out of the figure.
std::atomic<bool> counting{false};
// Atomic because operator new can be called from several threads at once.
std::atomic<std::size_t> allocations{0};

// Uses malloc rather than new, which would call itself without end. A request for 0 bytes becomes
// 1, since malloc(0) may return null and that would be taken here for exhausted memory.
void* allocate(std::size_t size) {
    if (counting.load(std::memory_order_relaxed)) {
        allocations.fetch_add(1, std::memory_order_relaxed);
    }
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
} // namespace

// Replaces the operator for the whole test program, not just for this file's tests.
void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
// Has to release with free because the memory came from malloc; a null pointer is fine for both.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace nh::audio {
namespace {

// Counts from construction to destruction. Only one may be alive at a time: a second would reset
// the first one's count and close the gate when it goes.
class AllocationCount {
public:
    AllocationCount() {
        allocations = 0;
        counting = true;
    }
    ~AllocationCount() { counting = false; }
    std::size_t count() const { return allocations.load(); }
};

// The generator is made before the counter starts, so construction may allocate, whereas render,
// setIntensity and reset may not.
TEST(AllocationTest, GeneratorsRenderWithoutAllocating) {
    std::vector<float> block(2 * 512);
    for (const std::string_view kind : generatorKinds()) {
        auto generator = makeGenerator(kind, 0.9f, 5);
        const AllocationCount counter;
        for (int i = 0; i < 200; ++i) {
            generator->render(block.data(), 512);
            generator->setIntensity(static_cast<float>(i % 10) / 10.0f);
        }
        generator->reset(6);
        generator->render(block.data(), 512);
        EXPECT_EQ(counter.count(), 0u) << kind;
    }
}

// The mixer's render path, while the main thread switches clips, steps volumes, starts, stops,
// fires one-shots, pauses and removes voices between callbacks.
TEST(AllocationTest, MixerRenderNeverAllocates) {
    auto mixer = std::make_unique<AudioMixer>();
    const InterfaceSounds sounds;
    std::vector<AudioMixer::VoiceId> voices;
    for (const std::string_view scene :
         {"RainStorm", "CampFire", "Cafe", "SeaWaves", "NightCrickets", "City"}) {
        voices.push_back(mixer->createVoice());
        mixer->setClip(voices.back(), AudioClip::scene(scene));
        mixer->setLoop(voices.back(), true);
        mixer->play(voices.back());
    }
    std::vector<float> block(2 * 480);
    std::size_t renderAllocations = 0;
    // The remainder by 8 picks the action and the remainder by 6 the voice. Both divisors are
    // even, so an odd action only meets odd slots: removal hits slot 1 at callback 7, slot 3 at 15
    // and slot 5 at 23.
    for (int callback = 0; callback < 400; ++callback) {
        const AudioMixer::VoiceId voice =
            voices[static_cast<std::size_t>(callback) % voices.size()];
        switch (callback % 8) {
        case 0:
            mixer->setVolume(voice, 0.3f);
            break;
        case 1:
            mixer->playOneShot(voice, sounds.clip("click"), 1.0f);
            break;
        case 2:
            // The index runs up to 33, so the preset table needs at least 34 entries.
            mixer->setClip(
                voice,
                AudioClip::scene(scenePresets()[static_cast<std::size_t>(callback) % 34].scene));
            break;
        case 3:
            mixer->stop(voice);
            break;
        case 4:
            mixer->play(voice);
            break;
        case 5:
            // Pauses at callback 5 and resumes at 13, so half of each 16 callbacks render while
            // paused.
            mixer->setPaused(callback % 16 == 5);
            break;
        case 6:
            // Steps through 0 to 1.2, so silence and gain above 1 are both rendered.
            mixer->setMasterVolume(static_cast<float>(callback % 5) * 0.3f);
            break;
        case 7:
            mixer->removeVoice(voice);
            // The new id must take the old one's slot, or later callbacks would address a removed
            // voice.
            voices[static_cast<std::size_t>(callback) % voices.size()] = mixer->createVoice();
            mixer->setClip(voices[static_cast<std::size_t>(callback) % voices.size()],
                           AudioClip::mixerLayer("rain"));
            mixer->play(voices[static_cast<std::size_t>(callback) % voices.size()]);
            break;
        }
        // Created after the control call, so only allocations made during render count; each
        // counter restarts at zero, hence the running sum.
        const AllocationCount counter;
        mixer->render(block.data(), 480);
        renderAllocations += counter.count();
    }
    EXPECT_EQ(renderAllocations, 0u);
}

} // namespace
} // namespace nh::audio
