/*
 * Registers the twenty day and night members, one line for each alias in the header. Each alias is
 * a separate template instantiation, so a new one needs a line of its own here to be registered.
 */
#include "time/DayNightMembers.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(LightAtDay);
NH_REGISTER_COMPONENT(LightAtDayOrTwilight);
NH_REGISTER_COMPONENT(LightAtNight);
NH_REGISTER_COMPONENT(LightAtNightOrTwilight);
NH_REGISTER_COMPONENT(LightAtWeather);
NH_REGISTER_COMPONENT(ParticleAtDay);
NH_REGISTER_COMPONENT(ParticleAtDayOrTwilight);
NH_REGISTER_COMPONENT(ParticleAtNight);
NH_REGISTER_COMPONENT(ParticleAtNightOrTwilight);
NH_REGISTER_COMPONENT(ParticleAtWeather);
NH_REGISTER_COMPONENT(AudioAtDay);
NH_REGISTER_COMPONENT(AudioAtDayOrTwilight);
NH_REGISTER_COMPONENT(AudioAtNight);
NH_REGISTER_COMPONENT(AudioAtNightOrTwilight);
NH_REGISTER_COMPONENT(AudioAtWeather);
// These five come from RenderMember, which takes a sky condition but no target traits.
NH_REGISTER_COMPONENT(RenderAtDay);
NH_REGISTER_COMPONENT(RenderAtDayOrTwilight);
NH_REGISTER_COMPONENT(RenderAtNight);
NH_REGISTER_COMPONENT(RenderAtNightOrTwilight);
NH_REGISTER_COMPONENT(RenderAtWeather);

} // namespace nh
