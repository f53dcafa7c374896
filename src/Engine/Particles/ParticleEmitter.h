#pragma once

#include "Engine/Base/Math.h"
#include "Engine/Scene/Component.h"

#include <span>
#include <vector>

namespace Veltra {

struct FrameSystem;

/// Each particle draws its own value from between the two.
struct FloatRange {
    float Min = 0;
    float Max = 0;

    VELTRA_FIELDS(FloatRange, (), Min, Max)
};

/// `Count` particles at once, `Time` seconds into each cycle.
struct ParticleBurst {
    float Time = 0;
    int32_t Count = 0;

    VELTRA_FIELDS(ParticleBurst, (), Time, Count)
};

struct Particle {
    Vector2 Position;
    Vector2 Velocity;
    float Size = 0;
    /// In degrees, and degrees a second.
    float Angle = 0;
    float Spin = 0;
    float Age = 0;
    float Lifetime = 0;
};

/// Sends out particles and moves them on scaled time, in its object's own plane. A `ParticleRenderer` on the same
/// object draws them. Disabling it stops it and removes its particles.
class ParticleEmitter : public Component {
public:
    enum class Reach { ThisOnly, WithChildren };

    static constexpr size_t MaxParticles = 2000;

    /// Whether it plays each time it is enabled.
    bool PlayOnWake = true;
    /// Seconds in one cycle of emission.
    float Duration = 1;
    bool Loop = false;
    /// Particles a second, besides the bursts.
    float Rate = 0;
    std::vector<ParticleBurst> Bursts;

    FloatRange Lifetime{1, 1};
    FloatRange Speed{100, 100};
    FloatRange Size{32, 32};
    FloatRange Spin;
    /// Degrees, counter-clockwise from the right.
    FloatRange Direction{0, 360};
    Vector2 Gravity;

    /// Starts a cycle, unless one is running. Does nothing on a disabled emitter.
    void Play(Reach reach = Reach::WithChildren);

    /// Ends the emission; the live particles run out.
    void Stop(Reach reach = Reach::WithChildren);

    /// Removes the live particles.
    void Clear(Reach reach = Reach::WithChildren);

    /// Adds particles at once, whether or not it is playing. Does nothing on a disabled emitter.
    void Emit(int32_t count);

    /// True while it emits or has live particles.
    bool IsPlaying() const { return _isEmitting || !_particles.empty(); }

    /// Oldest first.
    std::span<const Particle> Particles() const { return _particles; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static const FrameSystem _system;

    std::vector<Ref<ParticleEmitter>> emittersIn(Reach reach);
    void advance();
    void moveParticles(float seconds);
    void runCycle(float seconds);
    void emitBetween(float from, float to);

    std::vector<Particle> _particles;
    float _cycleTime = 0;
    float _particlesOwed = 0;
    bool _isEmitting = false;

    VELTRA_COMPONENT(ParticleEmitter, Component, PlayOnWake, Duration, Loop, Rate, Bursts, Lifetime, Speed, Size, Spin,
                     Direction, Gravity)
};

} // namespace Veltra
