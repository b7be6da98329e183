/*
 * Keeps a date and time that moves on each frame, and computes the sun's direction and altitude
 * from it on request, so neither is cached. Loaded fields write straight into that stored time,
 * and readers go through cycleDateTime, which makes its parts agree. Skies are ranked by a serial
 * taken at activation.
 */
#include "platform/sky/Sky.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nh {
namespace {

constexpr double degrees = std::numbers::pi / 180;

// Shared by the skies of all scenes. The first value is 1, so an activated sky ranks above the
// initial 0.
std::uint64_t nextActivationSerial() {
    static std::uint64_t serial = 0;
    return ++serial;
}

// Month must be at least 1. 1 March 2000 gives 59 + 1 + 1 = 61, the last 1 being the leap day.
int dayOfYear(int year, int month, int day) {
    static constexpr int before[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return before[(month - 1) % 12] + day + (leap && month > 2 ? 1 : 0);
}

} // namespace

Sky* Sky::current(Scene& scene) {
    Sky* latest = nullptr;
    for (Sky* sky : scene.componentsOf<Sky>()) {
        if (sky->isActiveAndEnabled() &&
            (!latest || sky->activationSerial_ > latest->activationSerial_)) {
            latest = sky;
        }
    }
    return latest;
}

// Activating a sky again gives it a new serial, so it overtakes skies activated in between.
void Sky::onActivate() {
    activationSerial_ = nextActivationSerial();
}

// Only the date and ticksSinceMidnight are read from the argument, not its hour, minute or second.
void Sky::setCycleDateTime(const LocalDateTime& when) {
    cycle_ = LocalDateTime::fromTicks(when.year, when.month, when.day, when.ticksSinceMidnight);
}

// visitFields sets hour, minute and second but not the ticks, so the whole seconds held in the
// ticks may be stale and are dropped.
LocalDateTime Sky::cycleDateTime() const {
    // The scene file writes hours, minutes and seconds; the ticks keep the fraction of a second.
    std::int64_t whole = (std::int64_t{cycle_.hour} * 3600 + cycle_.minute * 60 + cycle_.second) *
                         LocalDateTime::ticksPerSecond;
    std::int64_t fraction = cycle_.ticksSinceMidnight % LocalDateTime::ticksPerSecond;
    return LocalDateTime::fromTicks(cycle_.year, cycle_.month, cycle_.day, whole + fraction);
}

void Sky::onFrame() {
    cycle_ = cycleDateTime().plusSeconds(static_cast<double>(engine().deltaTime()) * timeScale);
    // Lightning runs on unscaled game time, so timeScale doesn't change how often it strikes.
    if (strikes()) {
        lightning_.advance(engine().deltaTime(), engine().random());
    }
}

Vec3 Sky::sunDirection() const {
    LocalDateTime t = cycleDateTime();
    double hours = static_cast<double>(t.ticksSinceMidnight) / LocalDateTime::ticksPerSecond / 3600;
    // At longitude 7.5 and timeZone 1 the shift is -0.5, so clock noon is 11.5 solar hours and the
    // hour angle is -7.5°, with the sun still slightly east.
    double solarHours = hours + (longitude - 15.0 * timeZone) / 15.0;
    double declination =
        -23.44 * degrees *
        std::cos(2 * std::numbers::pi / 365 * (dayOfYear(t.year, t.month, t.day) + 10));
    double hourAngle = (solarHours - 12) * 15 * degrees;
    double phi = latitude * degrees;
    double east = -std::cos(declination) * std::sin(hourAngle);
    double north = std::sin(declination) * std::cos(phi) -
                   std::cos(declination) * std::cos(hourAngle) * std::sin(phi);
    double up = std::sin(declination) * std::sin(phi) +
                std::cos(declination) * std::cos(hourAngle) * std::cos(phi);
    return {static_cast<float>(east), static_cast<float>(up), static_cast<float>(north)};
}

float Sky::sunAltitude() const {
    // Rounding could push the value just past 1, where asin gives NaN.
    float up = std::clamp(sunDirection().y, -1.0f, 1.0f);
    return static_cast<float>(std::asin(up) / degrees);
}

void Sky::visitFields(FieldVisitor& v) {
    v("latitude", latitude, FieldLimits::range(-90, 90));
    v("longitude", longitude, FieldLimits::range(-180, 180));
    v("timeZone", timeZone, FieldLimits::range(-24, 24));
    v("timeScale", timeScale, FieldLimits::range(-86400, 86400)); // up to a day a second
    v("weather", weather);
    v("lightning", lightning);
    v("year", cycle_.year, FieldLimits::range(1, 9999));
    v("month", cycle_.month, FieldLimits::range(1, 12));
    v("day", cycle_.day, FieldLimits::range(1, 31));
    v("hour", cycle_.hour, FieldLimits::range(0, 23));
    v("minute", cycle_.minute, FieldLimits::range(0, 59));
    v("second", cycle_.second, FieldLimits::range(0, 59));
}

} // namespace nh
