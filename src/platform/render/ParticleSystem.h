#pragma once

#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace nh {

enum class EmitterShape : int { Box, Sphere, Cone };

template <> struct EnumNames<EmitterShape> {
    static constexpr std::array<std::string_view, 3> names{"box", "sphere", "cone"};
};

// An emitter with a small CPU simulation. While playing it emits `emissionRate` particles per
// second from its shape around its node and moves every live particle under gravity; particles
// live in world space, so moving the emitter leaves the emitted ones behind. Stopping ends the
// emission; the live particles run out their lives. Random choices come from the engine's
// seeded random numbers, so a seeded run repeats exactly.
//
// Shapes, in the node's space (rotation and scale applied):
// - box: positions anywhere in a box of `shapeSize`, launched along the node's up axis;
// - sphere: positions in a ball of diameter `shapeSize.x`, launched outwards;
// - cone: positions on a disc of diameter `shapeSize.x`, launched within `coneAngle` degrees
//   of the node's up axis.
class ParticleSystem final : public Component {
public:
    struct Particle {
        Vec3 position; // world
        Vec3 velocity; // world units per second
        float age = 0;
        float lifetime = 1;
        float size = 0.1f;
        Color color;
    };

    static constexpr float maxEmissionRate = 100'000; // particles per second
    static constexpr int particleLimit = 100'000;     // live particles of one system

    float emissionRate = 10; // particles per second, 0..maxEmissionRate
    bool playOnActivate = true;
    EmitterShape shape = EmitterShape::Box;
    Vec3 shapeSize{1, 1, 1};
    float coneAngle = 25;
    float startSpeed = 1;
    Vec3 gravity{0, 0, 0};
    float lifetime = 5;
    float startSize = 0.1f;
    Color color{1, 1, 1, 1};
    std::string texture = "disc";
    int maxParticles = 1000; // 0..particleLimit
    // Seconds run on activation before the first frame, so that what builds up slowly (hail
    // lying on a lawn) is already there, its particles of every age, when the scene comes on.
    float prewarm = 0; // 0..maxPrewarm
    static constexpr float maxPrewarm = 120;
    // Lit like a surface facing up at each particle, for what lies on the ground: it dims with
    // the light as the ground does. Otherwise particles are unlit, their colour the same at
    // every hour.
    bool lit = false;

    // A stopped system starts emitting; a playing one goes on.
    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    // The live particles, in no particular order.
    const std::vector<Particle>& particles() const { return particles_; }

    void onActivate() override;
    void onDeactivate() override;
    void onFrame() override;
    void visitFields(FieldVisitor& v) override;

    // Advance the simulation by dt seconds (the frame hook's step).
    void simulate(float dt);

private:
    void emitOne();
    Vec3 randomInBall();

    bool playing_ = false;
    float emissionDebt_ = 0; // fractional particles owed from earlier frames
    std::vector<Particle> particles_;
};

} // namespace nh
