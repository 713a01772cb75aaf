#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/math/Math.h"

namespace Engine {

/// A particle emitter. While it plays it emits for `duration` seconds of game time (cycle after cycle when
/// it loops) at its rate and bursts, from its shape around its object; every particle flies at its start
/// speed, falls by the gravity modifier and fades and grows or shrinks towards its end values over its
/// lifetime. Particles live in world space; the object's largest scale axis scales the shape, the speed
/// and the size. With play-on-awake it starts afresh whenever its object becomes active. Stopping ends the
/// emission and lets the live particles run out. The renderer draws the live particles of the active
/// systems as camera-facing soft discs, added to what lies behind them.
class ParticleSystem : public Component {
public:
    struct MainModule {
        /// Seconds of one emission cycle.
        float duration = 5.0f;
        bool loop = true;
        float startDelay = 0.0f;
        float startLifetime = 1.0f;
        float startSpeed = 1.0f;
        float startSize = 0.2f;
        Color startColor = Color::White();
        /// World gravity (9.81 down) times this.
        float gravityModifier = 0.0f;
        int maxParticles = 256;
        bool playOnAwake = true;
        /// Size and alpha at the end of a particle's life, as factors of its start.
        float endSizeScale = 1.0f;
        float endAlpha = 0.0f;
    };
    struct Burst {
        float time = 0.0f;  ///< seconds into the cycle
        int count = 0;
    };
    struct EmissionModule {
        float rateOverTime = 10.0f;
        std::vector<Burst> bursts;
    };
    /// Where particles start and which way they fly: out of a sphere or its upper half, or up a cone of
    /// `angle` degrees around the object's up axis from a disc of `radius`.
    enum class ShapeType { Sphere, Hemisphere, Cone };
    struct ShapeModule {
        ShapeType type = ShapeType::Sphere;
        float radius = 0.5f;
        float angle = 25.0f;
    };
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float startSize = 0.2f;
        Color startColor;
        /// Size and colour at its age.
        float Size(float endSizeScale) const;
        Color CurrentColor(float endAlpha) const;
    };

    ParticleSystem();
    ~ParticleSystem() override;

    MainModule& Main() { return main_; }
    const MainModule& Main() const { return main_; }
    EmissionModule& Emission() { return emission_; }
    ShapeModule& Shape() { return shape_; }

    /// Starts a new emission (after the start delay) unless one is under way.
    void Play();
    /// Ends the emission; the live particles run out.
    void Stop();
    /// Removes every live particle.
    void Clear();
    bool IsEmitting() const { return emitting_; }
    /// Emitting, or particles still alive.
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    const std::vector<Particle>& Particles() const { return particles_; }

    /// Advances by `seconds` of game time (the frame's Update does this).
    void Simulate(float seconds);

    /// The systems on active objects, in the order they became so: what the renderer draws.
    static const std::vector<ParticleSystem*>& ActiveSystems();

    /// Design-time fields: the main module's fields under their names, "rateOverTime", "bursts" ([{"time",
    /// "count"}]), "shape" ({"type": "Sphere" | "Hemisphere" | "Cone", "radius", "angle"}) and "seed".
    void Deserialize(FieldReader& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    /// Emits `count` particles that have lived `age` seconds already.
    void Emit(int count, float age);
    void Advance(Particle& p, float seconds) const;
    float Random01();

    MainModule main_;
    EmissionModule emission_;
    ShapeModule shape_;
    std::vector<Particle> particles_;
    bool emitting_ = false;
    float cycleTime_ = 0.0f;  ///< seconds into the current cycle, negative during the start delay
    float emitCarry_ = 0.0f;  ///< the part of a particle the rate owes
    std::size_t nextBurst_ = 0;
    std::uint64_t seed_ = 1;
    std::uint64_t random_ = 1;
    bool registered_ = false;
};

}  // namespace Engine
