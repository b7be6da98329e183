/*
 * Drives AudioMixer as an application would, through voice ids and clips, and judges it by the
 * samples it renders. Most tests start voices, advance time with run(), change something and run
 * again; the output gathers in one vector, where a time in seconds is turned into a frame offset.
 * The samples are then measured by RMS, loudness or click search, or compared with a second mixer
 * given the same voices. The last test instead renders on a second thread while voices change.
 */
#include "platform/audio/AudioMixer.h"
#include "platform/audio/InterfaceSounds.h"
#include "platform/audio/Rendering.h"
#include "platform/audio/SignalAnalysis.h"
#include "platform/audio/synth/GeneratorFactory.h"
#include "platform/audio/synth/SceneGenerators.h"
#include "platform/audio/synth/ScenePresets.h"
#include "platform/audio/synth/blocks/Pcg32.h"
#include "platform/audio/synth/blocks/SoftLimiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <memory>
#include <numbers>
#include <thread>

namespace nh::audio::testing {
namespace {

// Counted in frames, so an index into interleaved samples needs 2 * kRamp.
constexpr std::size_t kRamp = 960; // 20 ms

// A seamless loop: a whole number of cycles.
std::shared_ptr<const SampleBuffer> sineBuffer(float frequency, float seconds, float amplitude) {
    auto buffer = std::make_shared<SampleBuffer>();
    // The loop closes without a step only if frequency times seconds is whole: 440 Hz over 0.2 s
    // gives 88 cycles.
    const std::size_t frames = framesOf(seconds);
    buffer->interleaved.resize(2 * frames);
    for (std::size_t i = 0; i < frames; ++i) {
        const float sample = amplitude * std::sin(2.0f * std::numbers::pi_v<float> * frequency *
                                                  static_cast<float>(i) / kRate);
        buffer->interleaved[2 * i] = buffer->interleaved[2 * i + 1] = sample;
    }
    return buffer;
}

// Averages over both channels together, summing in double. The range must lie inside out and hold
// at least one frame. A steady sine of amplitude 0.1 gives about 0.0707.
float rms(const std::vector<float>& out, std::size_t firstFrame, std::size_t frames) {
    double sum = 0.0;
    for (std::size_t i = 2 * firstFrame; i < 2 * (firstFrame + frames); ++i) {
        sum += static_cast<double>(out[i]) * out[i];
    }
    return static_cast<float>(std::sqrt(sum / static_cast<double>(2 * frames)));
}

// Searches left and right separately, because neighbouring samples of the interleaved vector
// belong to different channels.
void expectNoClicks(const std::vector<float>& out, const char* what) {
    for (std::size_t side = 0; side < 2; ++side) {
        const auto clicks = findClicks(channel(out, side));
        EXPECT_TRUE(clicks.empty()) << what << ": " << clicks.size() << " clicks, first at frame "
                                    << (clicks.empty() ? 0 : clicks.front());
    }
}

// Each test gets a fresh mixer and an empty out. Since run() appends, frame offsets count from the
// start of the test or from the last out.clear().
class MixerTest : public ::testing::Test {
protected:
    // Renders nothing itself, so the voice is first heard in the next run().
    AudioMixer::VoiceId playingVoice(const AudioClip& clip, bool loop = true) {
        const AudioMixer::VoiceId voice = mixer->createVoice();
        mixer->setClip(voice, clip);
        mixer->setLoop(voice, loop);
        mixer->play(voice);
        return voice;
    }
    void run(double seconds) { renderInto(*mixer, out, framesOf(seconds)); }

    std::unique_ptr<AudioMixer> mixer = std::make_unique<AudioMixer>();
    std::vector<float> out;
    const AudioClip tone = AudioClip::buffer(sineBuffer(440.0f, 1.0f, 0.1f));
    const AudioClip brown = AudioClip::generator("brown", 0.5f, -30.0f);
};

// The detector first proves itself: it finds small impulses and unramped gain steps in the most
// sensitive material (a pure tone and brown noise) and nothing in the clean signals.
TEST_F(MixerTest, ClickDetectorFindsInjectedImpulsesAndStepsOnly) {
    playingVoice(tone);
    playingVoice(brown);
    run(4.0);
    std::vector<float> clean = channel(out, 0);
    // clean holds a single channel, so this drops 1920 frames, or 40 ms: the start ramps of both
    // voices and a margin. Positions below count from the shortened start.
    clean.erase(clean.begin(), clean.begin() + 2 * kRamp);
    EXPECT_TRUE(findClicks(clean).empty());

    Pcg32 random(9);
    std::vector<float> impulses = clean;
    const std::vector<std::size_t> positions = {20000, 61000, 90500, 140000, 170001};
    for (const std::size_t position : positions) {
        impulses[position] +=
            random.chance(0.5f) ? 0.01f : -0.01f; // -40 dBFS beside a -20 dBFS tone
    }
    const auto found = findClicks(impulses);
    // The loop below pairs detections with positions by index, so a missed or extra click must
    // stop the test here.
    ASSERT_EQ(found.size(), positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        EXPECT_NEAR(static_cast<double>(found[i]), static_cast<double>(positions[i]), 2.0);
    }

    std::vector<float> stepped = clean;
    for (std::size_t i = 100000; i < stepped.size(); ++i) {
        stepped[i] *= 0.5f; // a 6 dB volume change without a ramp
    }
    EXPECT_FALSE(findClicks(stepped).empty());
}

TEST_F(MixerTest, ContinuousScenesHaveNoClicks) {
    for (const std::string_view scene :
         {"WhiteNoise", "PinkNoise", "BrownNoise", "Waterfall", "ModerateWind", "StrongGale",
          "PlaneJourney", "CarJourney", "DeskFan", "SeaWaves"}) {
        auto generator = makeSceneGenerator(scene, 21);
        expectNoClicks(render(*generator, framesOf(8.0), 480), std::string(scene).c_str());
    }
}

// Start, volume steps, pause and resume, master changes, a clip switch, stop and removal, on a
// pure tone and brown noise: every change ramps.
TEST_F(MixerTest, EveryChangeIsRampedWithoutClicks) {
    // Begins with silence so that the start of both voices falls inside the stretch that is
    // searched.
    run(0.3);
    const AudioMixer::VoiceId toneVoice = playingVoice(tone);
    const AudioMixer::VoiceId noiseVoice = playingVoice(brown);
    run(0.5);
    // The two volumes move in opposite directions, for example 1.0 and 0.0 followed by 0.0 and
    // 1.0, so each voice goes through both silence and full volume.
    for (const float volume : {0.2f, 1.0f, 0.0f, 0.7f}) {
        mixer->setVolume(toneVoice, volume);
        mixer->setVolume(noiseVoice, 1.0f - volume);
        run(0.25);
    }
    mixer->setPaused(true);
    run(0.4);
    mixer->setPaused(false);
    run(0.4);
    mixer->setMasterVolume(0.3f);
    run(0.3);
    mixer->setMasterVolume(1.0f);
    run(0.3);
    mixer->setClip(toneVoice, AudioClip::buffer(sineBuffer(660.0f, 1.0f, 0.1f)));
    run(0.5);
    mixer->stop(toneVoice);
    run(0.4);
    mixer->play(toneVoice);
    run(0.4);
    mixer->removeVoice(noiseVoice);
    run(0.4);
    mixer->removeVoice(toneVoice);
    run(0.3);
    // out was never cleared, so this one search covers every change above and the joins between
    // the runs.
    expectNoClicks(out, "transitions");
}

TEST_F(MixerTest, StartRampsOverTwentyMilliseconds) {
    playingVoice(AudioClip::buffer(sineBuffer(1000.0f, 1.0f, 0.1f)));
    run(0.2);
    // Frames 456 to 503 lie around the middle of the ramp, where the gain is near one half. They
    // span one full cycle of 1000 Hz, so the expected RMS is 0.5 * 0.0707, about 0.035.
    EXPECT_NEAR(rms(out, kRamp / 2 - 24, 48), 0.5f * 0.1f / std::numbers::sqrt2_v<float>, 0.004f);
    EXPECT_NEAR(rms(out, kRamp + 48, 480), 0.1f / std::numbers::sqrt2_v<float>, 0.002f);
}

// Master volume scales everything; its stored value may leave 0..1 while the gain applied is
// clamped; pause silences everything and resume continues where playback stopped.
TEST_F(MixerTest, MasterVolumeIsClampedWhenAppliedAndStoredAsGiven) {
    auto reference = std::make_unique<AudioMixer>();
    std::vector<float> expected;
    for (AudioMixer* target : {mixer.get(), reference.get()}) {
        for (const AudioClip& clip : {tone, brown}) {
            const AudioMixer::VoiceId voice = target->createVoice();
            // The same seed in both mixers makes their brown noise identical, which allows a
            // comparison sample by sample.
            target->setClip(voice, clip.withSeed(5));
            target->setLoop(voice, true);
            target->play(voice);
        }
    }
    const struct {
        float stored;
        float applied;
    } cases[] = {{0.5f, 0.5f}, {7.0f, 1.0f}, {-5.0f, 0.0f}, {1.0000001f, 1.0f}};
    for (const auto& step : cases) {
        mixer->setMasterVolume(step.stored);
        EXPECT_EQ(mixer->masterVolume(), step.stored);
        out.clear();
        expected.clear();
        run(0.1);
        // The reference keeps its master volume but must advance by the same time in each step, or
        // the two signals would drift apart.
        renderInto(*reference, expected, framesOf(0.1));
        // Skips the first 960 frames, in which the gain may still be moving from the previous case
        // to this one.
        for (std::size_t i = 2 * kRamp; i < out.size(); ++i) {
            ASSERT_NEAR(out[i], step.applied * expected[i], 1e-6f) << "master " << step.stored;
        }
    }
}

TEST_F(MixerTest, PauseSilencesEverythingAndResumeContinues) {
    const AudioMixer::VoiceId voice =
        playingVoice(AudioClip::buffer(sineBuffer(440.0f, 1.0f, 0.1f)), false);
    playingVoice(brown);
    run(0.3);
    mixer->setPaused(true);
    EXPECT_TRUE(mixer->paused());
    run(2.0);
    // The window starts one ramp after the pause and ends at 2.22 s, before the resume at 2.3 s.
    // Exact zero is expected, not just a low level.
    EXPECT_EQ(rms(out, framesOf(0.3) + kRamp, framesOf(1.9)), 0.0f);
    EXPECT_TRUE(mixer->isPlaying(voice));
    mixer->setPaused(false);
    run(0.5);
    // Only 0.3 + 0.5 = 0.8 s of the one-second clip have been played; had the pause counted, it
    // would have ended long ago. The next run brings the total to 1.4 s.
    EXPECT_TRUE(mixer->isPlaying(voice)) << "the paused clip must not have run on";
    EXPECT_GT(rms(out, framesOf(2.4), framesOf(0.3)), 0.05f);
    run(0.6);
    EXPECT_FALSE(mixer->isPlaying(voice))
        << "the one-second clip ends about 1 s of playing time after its start";
}

// A one-shot adds the buffer at volume x scale beside the voice's own clip, which plays on.
TEST_F(MixerTest, OneShotPlaysBesideTheLoopingClip) {
    const InterfaceSounds sounds;
    auto reference = std::make_unique<AudioMixer>();
    std::vector<float> expected;
    AudioMixer::VoiceId voice = 0;
    for (AudioMixer* target : {mixer.get(), reference.get()}) {
        // The id kept is the one from the second mixer. Using it on the first relies on two new
        // mixers handing out the same id for their first voice.
        voice = target->createVoice();
        target->setClip(voice, tone);
        target->setLoop(voice, true);
        target->setVolume(voice, 0.5f);
        target->play(voice);
    }
    run(0.1);
    renderInto(*reference, expected, framesOf(0.1));
    ASSERT_TRUE(mixer->playOneShot(voice, sounds.clip("pop"), 0.8f));
    run(0.1);
    renderInto(*reference, expected, framesOf(0.1));
    const std::vector<float>& pop = sounds.pop()->interleaved;
    const std::size_t start = 2 * framesOf(0.1);
    for (std::size_t i = 0; i < pop.size(); ++i) {
        // Subtracting the reference cancels the looping tone and leaves the pop at 0.5 * 0.8 = 0.4
        // of its level. The comparison starts at the pop's first sample, so a one-shot has no
        // fade-in.
        ASSERT_NEAR(out[start + i] - expected[start + i], 0.5f * 0.8f * pop[i], 1e-6f);
    }
    EXPECT_TRUE(mixer->isPlaying(voice));
    EXPECT_FALSE(mixer->playOneShot(voice, brown, 1.0f)) << "only buffers play as one-shots";
}

TEST_F(MixerTest, StoppedBufferRestartsAndAFinishedOneStopsPlaying) {
    const auto buffer = sineBuffer(440.0f, 0.2f, 0.1f);
    const AudioMixer::VoiceId voice = playingVoice(AudioClip::buffer(buffer), false);
    run(0.1);
    EXPECT_TRUE(mixer->isPlaying(voice));
    // Takes the playing time to 0.25 s, past the end of the 0.2 s buffer.
    run(0.15);
    EXPECT_FALSE(mixer->isPlaying(voice));
    mixer->play(voice);
    EXPECT_TRUE(mixer->isPlaying(voice));
    out.clear();
    // Shorter than the 0.2 s buffer, so the index below stays inside it and no end is reached.
    run(0.1);
    // Restarted from the beginning: after the fade-in it matches the buffer.
    for (std::size_t i = 2 * kRamp; i < out.size(); ++i) {
        ASSERT_NEAR(out[i], buffer->interleaved[i], 1e-6f);
    }
}

TEST_F(MixerTest, VoiceVolumeStoredAsGivenAndIdsExpire) {
    const AudioMixer::VoiceId voice = playingVoice(tone);
    mixer->setVolume(voice, 7.0f);
    EXPECT_EQ(mixer->volume(voice), 7.0f);
    run(0.1);
    // The stored 7.0 is applied as a gain of 1: the tone keeps its RMS of about 0.0707.
    EXPECT_NEAR(rms(out, kRamp, framesOf(0.05)), 0.1f / std::numbers::sqrt2_v<float>, 0.002f);
    mixer->removeVoice(voice);
    EXPECT_FALSE(mixer->isValid(voice));
    EXPECT_FALSE(mixer->setClip(voice, tone));
    // A block is rendered after the removal and before collectGarbage(), so that the slot can be
    // counted as free again below.
    run(0.1);
    mixer->collectGarbage();
    std::size_t created = 0;
    // Takes every slot there is, so the removed voice's slot is certainly among those reused when
    // the old id is tested again.
    while (mixer->createVoice() != AudioMixer::kNoVoice) {
        ++created;
    }
    EXPECT_EQ(created, AudioMixer::kMaxVoices);
    EXPECT_FALSE(mixer->isValid(voice)) << "a reused slot must not revive an old id";
    EXPECT_FALSE(mixer->setClip(AudioMixer::kNoVoice, tone));
}

// Voices that wait silent are not rendered, but removing one still gives its slot back, and a
// slot given back and taken again plays as a new voice.
TEST_F(MixerTest, SilentVoicesGiveTheirSlotsBackWhenRemoved) {
    std::vector<AudioMixer::VoiceId> waiting;
    // Creates voices until the mixer is full; the final kNoVoice ends the loop and is not stored.
    for (AudioMixer::VoiceId v; (v = mixer->createVoice()) != AudioMixer::kNoVoice;) {
        waiting.push_back(v);
    }
    ASSERT_EQ(waiting.size(), AudioMixer::kMaxVoices);
    run(0.05);
    for (AudioMixer::VoiceId v : waiting) {
        mixer->removeVoice(v);
    }
    run(0.05);
    mixer->collectGarbage();
    playingVoice(tone);
    // Restarts the frame count, so that kRamp below is measured from the new voice's start.
    out.clear();
    run(0.1);
    EXPECT_NEAR(rms(out, kRamp, framesOf(0.05)), 0.1f / std::numbers::sqrt2_v<float>, 0.002f);
}

TEST_F(MixerTest, UnknownSceneIsRefused) {
    const AudioMixer::VoiceId voice = mixer->createVoice();
    EXPECT_FALSE(mixer->setClip(voice, AudioClip::scene("Nowhere")));
    EXPECT_TRUE(mixer->setClip(voice, AudioClip::scene("Drizzle")));
}

// A new strength is followed smoothly (time constant about 2 s), never as a jump.
TEST_F(MixerTest, IntensityChangesAreFollowedSmoothly) {
    const AudioMixer::VoiceId voice =
        playingVoice(AudioClip::generator("wind", 0.15f, 10.0f).withSeed(8));
    run(3.0);
    mixer->setIntensity(voice, 0.9f);
    run(12.0);
    // The strength changes at 3 s. With a time constant of 2 s, the first 0.1 s covers about 5% of
    // the way and 10 s covers more than 99%, hence the tight bound just after the change and the
    // late window for the settled level.
    const float before = rms(out, framesOf(2.0), framesOf(1.0));
    const float justAfter = rms(out, framesOf(3.0), framesOf(0.1));
    const float settled = rms(out, framesOf(13.0), framesOf(2.0));
    EXPECT_GT(settled, 4.0f * before);
    EXPECT_LT(justAfter, 1.5f * before);
    expectNoClicks(out, "intensity change");
}

// Meditation music fades out over one second when switched off, smoothly and completely.
// The sound-mixer bus: all eight layers at full are about as loud as one scene at full, one
// layer alone is not turned down, and a slider still sets its layer's share of the sum. The bus
// gain follows the sliders, not the signal: the limiter's knee is hardly ever reached.
TEST_F(MixerTest, MixerLayersShareABusAtOneScenesLoudness) {
    const double scene = measureLoudness(
                             [&] {
                                 playingVoice(AudioClip::scene("PinkNoise").withSeed(5));
                                 run(12.0);
                                 // Returns a copy, so the measurement doesn't depend on out, which
                                 // layersAt clears.
                                 return out;
                             }(),
                             kRate)
                             .integratedLufs;

    auto layersAt = [&](float firstVolume, std::size_t count) {
        // A new mixer for each call, or the voices of the previous measurement would still be
        // sounding.
        mixer = std::make_unique<AudioMixer>();
        out.clear();
        for (std::size_t i = 0; i < count; ++i) {
            const AudioMixer::VoiceId voice =
                playingVoice(AudioClip::mixerLayer(mixerLayerKinds()[i]).withSeed(7 + i));
            mixer->setVolume(voice, i == 0 ? firstVolume : 1.0f);
        }
        run(12.0);
        return out;
    };
    const std::vector<float> all = layersAt(1.0f, mixerLayerKinds().size());
    EXPECT_NEAR(measureLoudness(all, kRate).integratedLufs, scene, 2.0);
    const auto inKnee = std::count_if(all.begin(), all.end(), [](float sample) {
        return std::fabs(sample) > SoftLimiter::kKnee;
    });
    // Counts samples of both channels: of 12 s * 48000 * 2 = 1152000, fewer than 1152 may pass the
    // knee.
    EXPECT_LT(static_cast<double>(inKnee) / static_cast<double>(all.size()), 0.001);

    EXPECT_NEAR(measureLoudness(layersAt(1.0f, 1), kRate).integratedLufs, scene, 1.5);
    // One layer at half volume: the bus stays at unity, so the slider is heard as 6 dB.
    const double quieter = measureLoudness(layersAt(0.5f, 1), kRate).integratedLufs;
    // Half the amplitude is 20 * log10(0.5), about -6.02 dB.
    EXPECT_NEAR(quieter, measureLoudness(layersAt(1.0f, 1), kRate).integratedLufs - 6.0, 0.5);
}

TEST_F(MixerTest, MusicFadesOutOverOneSecond) {
    const AudioMixer::VoiceId voice =
        playingVoice(AudioClip::generator("music", 0.5f, 10.0f).withSeed(3));
    run(6.0);
    const float before = rms(out, framesOf(5.0), framesOf(1.0));
    ASSERT_GT(before, 0.0f);
    mixer->stop(voice, 1.0f);
    run(1.5);
    // The fade runs from 6 s to 7 s. This window, 6.4 to 6.6 s, lies inside it and must be quieter
    // than before yet not silent; the one from 7.01 s must be exactly zero.
    EXPECT_LT(rms(out, framesOf(6.4), framesOf(0.2)), before);
    EXPECT_GT(rms(out, framesOf(6.4), framesOf(0.2)), 0.0f);
    EXPECT_EQ(rms(out, framesOf(7.01), framesOf(0.4)), 0.0f);
    expectNoClicks(std::vector<float>(out.begin() + 2 * framesOf(5.0), out.end()), "music fade");
}

// The audio callback runs on its own thread while the main thread changes everything; under the
// sanitizers this shows the hand-over races on nothing and frees nothing twice.
TEST_F(MixerTest, AudioThreadRendersWhileTheMainThreadChangesVoices) {
    const InterfaceSounds sounds;
    std::atomic<bool> running{true};
    std::atomic<bool> finite{true};
    std::thread audio([&] {
        std::vector<float> block(2 * 256);
        while (running.load()) {
            mixer->render(block.data(), 256);
            for (const float sample : block) {
                if (!std::isfinite(sample)) {
                    // Only ever set to false here, so one bad sample anywhere in the run is
                    // remembered until the check at the end.
                    finite = false;
                }
            }
        }
    });
    std::vector<AudioMixer::VoiceId> voices;
    for (std::size_t step = 0; step < 3000; ++step) {
        if (voices.size() < 6) {
            voices.push_back(
                playingVoice(step % 2 == 0 ? tone : AudioClip::generator("pink", 0.5f, -20.0f)));
        }
        // A voice is added first whenever fewer than six are left, so the list is never empty and
        // the modulo is defined.
        const std::size_t index = step % voices.size();
        mixer->setVolume(voices[index], static_cast<float>(step % 7) / 6.0f);
        mixer->playOneShot(voices[index], sounds.clip("click"), 0.5f);
        if (step % 5 == 0) {
            mixer->setClip(voices[index], step % 10 == 0 ? tone : brown);
        }
        if (step % 11 == 0) {
            mixer->removeVoice(voices[index]);
            // Drops the id together with the voice, so later steps address only voices that have
            // not been removed.
            voices.erase(voices.begin() + static_cast<std::ptrdiff_t>(index));
        }
        mixer->setPaused(step % 13 == 0);
        if (step % 50 == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Must come before join(), since the audio thread leaves its loop only when it sees this flag;
    // finite is read once that thread has ended.
    running = false;
    audio.join();
    EXPECT_TRUE(finite.load());
}

} // namespace
} // namespace nh::audio::testing
