/*
 * Moves the live particles, emits new ones along a cycle clock and drops the expired ones, all
 * within Simulate, which Update calls with the frame's time. Play resets the clock, the rate's
 * carry and the burst cursor, which Simulate then advances. Emit places each particle with numbers
 * from a seeded generator. With play-on-awake, activation clears the particles and returns the
 * generator to its seed before playing.
 */
#include "platform/engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/detail/ActiveRegistry.h"

namespace Engine {

REGISTER_COMPONENT(ParticleSystem)

using ParticleSystems = ActiveRegistry<ParticleSystem>;

namespace {

constexpr float Gravity = 9.81f;
constexpr float Pi = 3.14159265358979f;

// A number of a record, or the fallback when the record lacks it or holds something else.
template <class T>
T NumberOr(const nlohmann::json& record, const char* key, T fallback) {
    auto it = record.find(key);
    return it != record.end() && it->is_number() ? it->get<T>() : fallback;
}

// Runs from 0 at birth to 1 at the end of life. A lifetime of 0 or less counts as already over,
// which avoids the division.
float LifeFraction(const ParticleSystem::Particle& p) {
    return p.lifetime > 0.0f ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
}

}  // namespace

// Linear from 1 to the end factor: a start size of 0.2 with an end scale of 0.5 is 0.15 at half
// life.
float ParticleSystem::Particle::Size(float endSizeScale) const {
    return startSize * (1.0f + (endSizeScale - 1.0f) * LifeFraction(*this));
}

Color ParticleSystem::Particle::CurrentColor(float endAlpha) const {
    Color c = startColor;
    c.a *= 1.0f + (endAlpha - 1.0f) * LifeFraction(*this);
    return c;
}

ParticleSystem::ParticleSystem() = default;

ParticleSystem::~ParticleSystem() {
    ParticleSystems::Remove(this, registered_);
}

const std::vector<ParticleSystem*>& ParticleSystem::ActiveSystems() {
    return ParticleSystems::Items();
}

void ParticleSystem::Play() {
    if (emitting_)
        return;
    emitting_ = true;
    // A negative clock stands for the start delay, which Simulate counts up to 0 before anything
    // is emitted.
    cycleTime_ = -std::max(main_.startDelay, 0.0f);
    emitCarry_ = 0.0f;
    nextBurst_ = 0;
    // Bursts are taken in time order, however they were given.
    std::stable_sort(emission_.bursts.begin(), emission_.bursts.end(),
                     [](const Burst& a, const Burst& b) { return a.time < b.time; });
}

void ParticleSystem::Stop() {
    emitting_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::OnEnable() {
    ParticleSystems::Add(this, registered_);
    if (main_.playOnAwake) {
        // Every activation is a fresh play, so a pooled effect shows anew each time it is taken out.
        Stop();
        Clear();
        random_ = seed_;
        Play();
    }
}

void ParticleSystem::OnDisable() {
    ParticleSystems::Remove(this, registered_);
}

void ParticleSystem::Update() {
    Simulate(Time::GetDeltaTime());
}

// Live particles move first, since new ones get their own share of the time in Emit and must not
// be advanced twice. The loop then cuts the call at the end of the delay and of each cycle, so one
// long call can span several cycles.
void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0.0f)
        return;
    for (Particle& p : particles_)
        Advance(p, seconds);
    float remaining = seconds;
    while (emitting_ && remaining > 0.0f) {
        // With the clock at -0.3 and 0.5 seconds to go, 0.3 are spent on the delay and 0.2 are
        // left for emission.
        if (cycleTime_ < 0.0f) {
            const float delay = std::min(-cycleTime_, remaining);
            cycleTime_ += delay;
            remaining -= delay;
            continue;
        }
        // The floor makes every full cycle use up some time, so a looping system with a duration
        // of 0 still gets out of the loop.
        const float duration = std::max(main_.duration, 1e-3f);
        const float step = std::min(remaining, duration - cycleTime_);
        const float end = cycleTime_ + step;
        // Ages count from the moment of emission to the end of this call.
        const float after = remaining - step;
        for (; nextBurst_ < emission_.bursts.size() && emission_.bursts[nextBurst_].time <= end;
             ++nextBurst_) {
            const Burst& burst = emission_.bursts[nextBurst_];
            // A burst at 0.2 in a step from 0 to 0.5 emits particles aged 0.3, plus what remains
            // after the step. A burst timed before the step counts from the step's start.
            Emit(std::max(burst.count, 0), end - std::max(burst.time, cycleTime_) + after);
        }
        // The fraction is carried over so that low rates still emit on short frames: 25 a second
        // over 0.1 seconds makes 2.5, giving 2 now and leaving 0.5.
        emitCarry_ += std::max(emission_.rateOverTime, 0.0f) * step;
        const int fromRate = static_cast<int>(emitCarry_);
        emitCarry_ -= static_cast<float>(fromRate);
        // Spreads the births evenly over the step, each in the middle of its slot: 2 particles in
        // 0.1 seconds get ages 0.075 and 0.025, not one clump.
        for (int k = 0; k < fromRate; ++k)
            Emit(1, step * (1.0f - (static_cast<float>(k) + 0.5f) / static_cast<float>(fromRate)) + after);
        cycleTime_ = end;
        remaining = after;
        if (cycleTime_ >= duration) {
            if (main_.loop) {
                cycleTime_ = 0.0f;
                nextBurst_ = 0;
            } else {
                emitting_ = false;
            }
        }
    }
    // Comes last so that particles born and expired within one long call go too.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::Advance(Particle& p, float seconds) const {
    p.age += seconds;
    // Velocity changes before position, so the new speed already counts in this step. A negative
    // modifier makes particles rise.
    p.velocity += Vector3(0.0f, -Gravity * main_.gravityModifier, 0.0f) * seconds;
    p.position += p.velocity * seconds;
}

void ParticleSystem::Emit(int count, float age) {
    const Transform* t = GetTransform();
    const Vector3 scaleAxes = t->LossyScale();
    const float scale = std::max({std::abs(scaleAxes.x), std::abs(scaleAxes.y), std::abs(scaleAxes.z)});
    const Quaternion rotation = t->Rotation();
    const Vector3 origin = t->Position();
    // Once the system is full, the rest of the count is dropped, not postponed.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < main_.maxParticles; ++i) {
        Vector3 offset, direction;
        switch (shape_.type) {
            case ShapeType::Cone: {
                // The same angle serves offset and direction, so particles lean outwards from the
                // axis. The square root spreads the starts evenly over the disc; without it they
                // would crowd the centre.
                const float around = Random01() * 2.0f * Pi;
                const float spread = Random01() * shape_.angle * Pi / 180.0f;
                const float reach = std::sqrt(Random01()) * shape_.radius;
                offset = Vector3(std::cos(around) * reach, 0.0f, std::sin(around) * reach);
                direction = Vector3(std::cos(around) * std::sin(spread), std::cos(spread),
                                    std::sin(around) * std::sin(spread));
                break;
            }
            case ShapeType::Sphere:
            case ShapeType::Hemisphere: {
                // A uniform height with a uniform angle gives directions spread evenly over the
                // sphere.
                const float z = Random01() * 2.0f - 1.0f;
                const float around = Random01() * 2.0f * Pi;
                const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
                direction = Vector3(ring * std::cos(around), z, ring * std::sin(around));
                if (shape_.type == ShapeType::Hemisphere)
                    direction.y = std::abs(direction.y);
                // The cube root fills the ball evenly by volume, and each particle starts along
                // the line it will fly.
                offset = direction * (std::cbrt(Random01()) * shape_.radius);
                break;
            }
        }
        Particle p;
        p.position = origin + rotation * (offset * scale);
        p.velocity = rotation * (direction * (main_.startSpeed * scale));
        p.lifetime = std::max(main_.startLifetime, 1e-3f);
        p.startSize = main_.startSize * scale;
        p.startColor = main_.startColor;
        // Catches up in a single step for the time since birth, so it starts where it should be by
        // the end of the call.
        Advance(p, age);
        particles_.push_back(p);
    }
}

float ParticleSystem::Random01() {
    // xorshift64*: the same seed gives the same effect on every run.
    random_ ^= random_ >> 12;
    random_ ^= random_ << 25;
    random_ ^= random_ >> 27;
    // The top 24 bits of the product fit a float exactly, so the result is at least 0 and stays
    // below 1.
    return static_cast<float>((random_ * 0x2545F4914F6CDD1Dull) >> 40) / static_cast<float>(1u << 24);
}

void ParticleSystem::Deserialize(FieldReader& fields) {
    fields.Read("duration", main_.duration);
    fields.Read("loop", main_.loop);
    fields.Read("startDelay", main_.startDelay);
    fields.Read("startLifetime", main_.startLifetime);
    fields.Read("startSpeed", main_.startSpeed);
    fields.Read("startSize", main_.startSize);
    fields.Read("startColor", main_.startColor);
    fields.Read("gravityModifier", main_.gravityModifier);
    fields.Read("maxParticles", main_.maxParticles);
    fields.Read("playOnAwake", main_.playOnAwake);
    fields.Read("endSizeScale", main_.endSizeScale);
    fields.Read("endAlpha", main_.endAlpha);
    fields.Read("rateOverTime", emission_.rateOverTime);
    if (const nlohmann::json* bursts = fields.Raw("bursts")) {
        if (!bursts->is_array()) {
            fields.Error("bursts", "expected an array of {\"time\", \"count\"}");
        } else {
            emission_.bursts.clear();
            for (const nlohmann::json& b : *bursts) {
                Burst burst;
                // An entry that is not an object still adds a burst, with count 0, which emits
                // nothing.
                if (b.is_object()) {
                    burst.time = NumberOr(b, "time", 0.0f);
                    burst.count = NumberOr(b, "count", 0);
                }
                emission_.bursts.push_back(burst);
            }
        }
    }
    if (const nlohmann::json* shape = fields.Raw("shape")) {
        if (!shape->is_object()) {
            fields.Error("shape", "expected {\"type\", \"radius\", \"angle\"}");
        } else {
            // A shape without a type becomes a sphere, whatever it was before, while a missing
            // radius or angle keeps its current value. An unknown type is reported and leaves the
            // type unchanged.
            auto typeField = shape->find("type");
            const std::string type = typeField != shape->end() && typeField->is_string()
                                         ? typeField->get<std::string>()
                                         : "Sphere";
            if (type == "Sphere") {
                shape_.type = ShapeType::Sphere;
            } else if (type == "Hemisphere") {
                shape_.type = ShapeType::Hemisphere;
            } else if (type == "Cone") {
                shape_.type = ShapeType::Cone;
            } else {
                fields.Error("shape", "unknown type '" + type + "'; Sphere, Hemisphere or Cone");
            }
            shape_.radius = NumberOr(*shape, "radius", shape_.radius);
            shape_.angle = NumberOr(*shape, "angle", shape_.angle);
        }
    }
    int seed = 1;
    fields.Read("seed", seed);
    // Spreads small seeds over all 64 bits. The added 1 turns seed 0 into state 1, as a xorshift
    // state of 0 would yield only zeros.
    seed_ = static_cast<std::uint64_t>(seed) * 0x9E3779B97F4A7C15ull + 1;
    random_ = seed_;
}

}  // namespace Engine
