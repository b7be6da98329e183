#include "platform/render/ParticleSystem.h"

#include "platform/render/AssetNames.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneNode.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nh {

void ParticleSystem::onActivate() {
    if (!playOnActivate) {
        return;
    }
    play();
    // In steps of a tenth of a second: fine enough for the gravity of a short life.
    constexpr float step = 0.1f;
    for (float run = 0; run < prewarm; run += step) {
        simulate(std::min(step, prewarm - run));
    }
}

void ParticleSystem::onDeactivate() {
    // What lies below an inactive node is not drawn: the particles go with it.
    stop();
    particles_.clear();
    emissionDebt_ = 0;
}

void ParticleSystem::onFrame() {
    simulate(engine().deltaTime());
}

void ParticleSystem::simulate(float dt) {
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!playing_ || emissionRate <= 0) {
        emissionDebt_ = 0;
        return;
    }
    // What is owed beyond the room under the cap is dropped, not carried: however large the
    // rate or the frame, a frame emits at most the room left.
    const auto cap = static_cast<std::size_t>(std::clamp(maxParticles, 0, particleLimit));
    const double room = static_cast<double>(cap - std::min(cap, particles_.size()));
    const double owed = static_cast<double>(emissionDebt_) + static_cast<double>(emissionRate) * dt;
    double emit = room;
    emissionDebt_ = 0;
    if (owed < room + 1) { // false for infinity and NaN too
        emit = std::floor(owed);
        emissionDebt_ = static_cast<float>(owed - emit);
    }
    // Each is born at its own moment within the frame, not all at its end: a fast stream
    // then runs on as one spray instead of falling in rings a frame apart.
    Random& r = engine().random();
    for (auto n = static_cast<std::size_t>(std::max(0.0, emit)); n > 0; --n) {
        emitOne();
        Particle& born = particles_.back();
        const float since = r.range(0.0f, dt);
        born.age = since;
        born.velocity += gravity * since;
        born.position += born.velocity * since;
    }
}

Vec3 ParticleSystem::randomInBall() {
    // Rejection sampling keeps the ball uniform; it needs under two tries on average.
    Random& r = engine().random();
    for (;;) {
        Vec3 p{r.range(-1.0f, 1.0f), r.range(-1.0f, 1.0f), r.range(-1.0f, 1.0f)};
        if (dot(p, p) <= 1) {
            return p;
        }
    }
}

void ParticleSystem::emitOne() {
    Random& r = engine().random();
    Vec3 local;
    Vec3 direction{0, 1, 0};
    switch (shape) {
    case EmitterShape::Box:
        local = Vec3{r.range(-0.5f, 0.5f), r.range(-0.5f, 0.5f), r.range(-0.5f, 0.5f)} * shapeSize;
        break;
    case EmitterShape::Sphere: {
        Vec3 p = randomInBall();
        local = p * (0.5f * shapeSize.x);
        float len = length(p);
        // A point at the exact centre has no outward direction, so it goes up.
        direction = len > 0 ? p * (1 / len) : Vec3{0, 1, 0};
        break;
    }
    case EmitterShape::Cone: {
        const float turn = r.range(0.0f, 2 * std::numbers::pi_v<float>);
        // The square root spreads points evenly over the disc: a quarter of them fall within half
        // the radius, as sqrt(0.25) is 0.5.
        const float radius = 0.5f * shapeSize.x * std::sqrt(r.range(0.0f, 1.0f));
        local = {radius * std::cos(turn), 0, radius * std::sin(turn)};
        const float tilt = r.range(0.0f, coneAngle) * std::numbers::pi_v<float> / 180;
        // Reusing turn makes each particle lean away from the axis on the side where it starts.
        direction = {std::sin(tilt) * std::cos(turn), std::cos(tilt),
                     std::sin(tilt) * std::sin(turn)};
        break;
    }
    }
    const SceneNode& n = node();
    Particle p;
    p.position = n.localToWorld(local);
    // Only rotation is applied here, so the node's scale does not change the launch speed.
    p.velocity = (n.worldRotation() * direction) * startSpeed;
    p.lifetime = lifetime;
    p.size = startSize;
    p.color = color;
    particles_.push_back(p);
}

void ParticleSystem::visitFields(FieldVisitor& v) {
    v("emissionRate", emissionRate, FieldLimits::range(0, maxEmissionRate));
    v("playOnActivate", playOnActivate);
    v("shape", shape);
    v("shapeSize", shapeSize);
    v("coneAngle", coneAngle, FieldLimits::range(0, 180));
    v("startSpeed", startSpeed);
    v("gravity", gravity);
    v("lifetime", lifetime, FieldLimits::range(0, 3600));
    v("startSize", startSize, FieldLimits::atLeast(0));
    v("color", color);
    v("texture", texture, FieldLimits::oneOf(AssetNames::particleTextures));
    v("maxParticles", maxParticles, FieldLimits::range(0, particleLimit));
    v("prewarm", prewarm, FieldLimits::range(0, maxPrewarm));
    v("lit", lit);
}

} // namespace nh
