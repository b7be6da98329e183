#pragma once

#include "platform/device/DeviceClock.h"
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/sky/Lightning.h"
#include "platform/sky/WeatherKind.h"

#include <cstdint>

namespace nh {

class Scene;

// The procedural sky: a day/night cycle and a weather state.
//
// The cycle is a local date and time of day. It starts at the date and time stored with the
// scene (or set by setCycleDateTime) and advances in the sky's own frame hook by the frame's
// delta time × `timeScale` (1 runs with real time, 60 makes an hour pass in a minute, 0 holds
// it), across midnight and month ends.
//
// The sun's place follows from the cycle with the usual approximations: the solar declination
// from the day of the year, the hour angle from the local solar time (the clock time shifted
// by the difference between `longitude` and the centre of the time zone `timeZone`, in hours
// from UTC), and altitude from latitude, declination and hour angle. It is day while the sun
// stands higher than 2° above the horizon and night while it is lower than 6° below it; the
// twilight between is neither. The moon is taken as full and opposite the sun.
class Sky final : public Component {
public:
    static constexpr float dayAltitude = 2;    // degrees
    static constexpr float nightAltitude = -6; // degrees

    float latitude = 52; // degrees, north positive
    float longitude = 0; // degrees, east positive
    float timeZone = 0;  // hours from UTC of the clock the cycle is set to
    float timeScale = 1; // cycle seconds per second of game time
    WeatherKind weather = WeatherKind::Clear;
    bool lightning = false; // Strokes at random while the weather is a storm

    // The sky of the scene that was activated last among those still active, or null.
    static Sky* current(Scene& scene);

    // The cycle then stands at this date and time of day.
    void setCycleDateTime(const LocalDateTime& when);
    LocalDateTime cycleDateTime() const;

    bool isDay() const { return sunAltitude() > dayAltitude; }
    bool isNight() const { return sunAltitude() < nightAltitude; }
    WeatherKind currentWeather() const { return weather; }

    // For the renderer: degrees above the horizon; unit vectors towards the sun and the moon in
    // world space (+X east, +Y up, +Z north); 0 calm .. 1 storm darkness.
    float sunAltitude() const;
    Vec3 sunDirection() const;
    Vec3 moonDirection() const { return -sunDirection(); }
    float stormDarkness() const { return weather == WeatherKind::Storm ? 1.0f : 0.0f; }
    // 0..1 brightness of the current lightning stroke (0 without lightning), and its bearing
    // in radians about the vertical, from straight ahead of the camera.
    float lightningFlash() const { return strikes() ? lightning_.brightness() : 0.0f; }
    float lightningBearing() const { return lightning_.bearing(); }

    void onActivate() override;
    void onFrame() override;
    void visitFields(FieldVisitor& v) override;

private:
    bool strikes() const { return lightning && weather == WeatherKind::Storm; }

    Lightning lightning_;
    LocalDateTime cycle_{2000, 6, 21, 12, 0, 0, 12LL * 3600 * LocalDateTime::ticksPerSecond};
    std::uint64_t activationSerial_ = 0; // larger: activated later
};

} // namespace nh
