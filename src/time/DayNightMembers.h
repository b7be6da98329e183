/*
 * Fits the generic fade to three kinds of component and names each pairing with a sky condition.
 * FadeMember reads a target's strength at activation to learn its full value, then writes that
 * value times the fade position, in the activation hook and in each frame. The traits are static
 * and hold no state; fade position and full value live in the member. The render aliases use none
 * of these traits.
 */
#pragma once

#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/sound/AudioSource.h"
#include "time/FadeMember.h"
#include "time/RenderMember.h"

#include <string_view>

namespace nh {

// The targets the fade members drive, and the names of their target and full-value fields.

struct LightTarget {
    using Component = Light;
    static constexpr std::string_view targetField = "lightComponent";
    static constexpr std::string_view fullValueField = "lightIntensity";
    // Activation writes the kept fade position even when the condition is false: at position 0.5
    // with a full intensity of 2 it writes 1, and the following frames fade on from there.
    static constexpr bool silenceOnActivate = false;
    static float read(const Light& light) { return light.intensity; }
    // A light at zero is switched off rather than drawn dark.
    static void write(Light& light, float strength) {
        light.intensity = strength;
        // Decided anew at each write, so the light comes back on with the first strength above 0.
        light.setEnabled(light.intensity > 0);
    }
};

// Scales the emission rate alone; unlike a light, the component is not disabled at 0.
struct ParticleTarget {
    using Component = ParticleSystem;
    static constexpr std::string_view targetField = "particleComponent";
    static constexpr std::string_view fullValueField = "particleEmission";
    static constexpr bool silenceOnActivate = false;
    static float read(const ParticleSystem& p) { return p.emissionRate; }
    static void write(ParticleSystem& p, float strength) { p.emissionRate = strength; }
};

// A sound that must not be heard is silenced in the activation hook already, before the first
// frame of its fade.
struct AudioTarget {
    using Component = AudioSource;
    static constexpr std::string_view targetField = "audioComponent";
    static constexpr std::string_view fullValueField = "audioVolume";
    // Matters only when the condition is false at activation; when it holds, the kept fade
    // position is written as for the other targets.
    static constexpr bool silenceOnActivate = true;
    static float read(const AudioSource& a) { return a.volume; }
    // Only the volume changes, so a faded-out source is neither stopped nor disabled by this
    // write.
    static void write(AudioSource& a, float strength) { a.volume = strength; }
};

using LightAtDay = FadeMember<LightTarget, SkyCondition::Day>;
using LightAtDayOrTwilight = FadeMember<LightTarget, SkyCondition::DayOrTwilight>;
using LightAtNight = FadeMember<LightTarget, SkyCondition::Night>;
using LightAtNightOrTwilight = FadeMember<LightTarget, SkyCondition::NightOrTwilight>;
using LightAtWeather = FadeMember<LightTarget, SkyCondition::Weather>;
using ParticleAtDay = FadeMember<ParticleTarget, SkyCondition::Day>;
using ParticleAtDayOrTwilight = FadeMember<ParticleTarget, SkyCondition::DayOrTwilight>;
using ParticleAtNight = FadeMember<ParticleTarget, SkyCondition::Night>;
using ParticleAtNightOrTwilight = FadeMember<ParticleTarget, SkyCondition::NightOrTwilight>;
using ParticleAtWeather = FadeMember<ParticleTarget, SkyCondition::Weather>;
using AudioAtDay = FadeMember<AudioTarget, SkyCondition::Day>;
using AudioAtDayOrTwilight = FadeMember<AudioTarget, SkyCondition::DayOrTwilight>;
using AudioAtNight = FadeMember<AudioTarget, SkyCondition::Night>;
using AudioAtNightOrTwilight = FadeMember<AudioTarget, SkyCondition::NightOrTwilight>;
using AudioAtWeather = FadeMember<AudioTarget, SkyCondition::Weather>;
using RenderAtDay = RenderMember<SkyCondition::Day>;
using RenderAtDayOrTwilight = RenderMember<SkyCondition::DayOrTwilight>;
using RenderAtNight = RenderMember<SkyCondition::Night>;
using RenderAtNightOrTwilight = RenderMember<SkyCondition::NightOrTwilight>;
using RenderAtWeather = RenderMember<SkyCondition::Weather>;

} // namespace nh
