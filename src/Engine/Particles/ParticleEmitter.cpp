/*
 * Simulates particles for the emitters in `playingEmitters`. `Play` and `Emit` put an emitter on
 * that list, and the frame system calls `advance` on it, which moves the live particles and then,
 * while `_isEmitting` holds, runs the emission cycle. The cycle turns elapsed time into bursts and
 * a steady rate, and both create their particles through `Emit`.
 */
#include "Engine/Particles/ParticleEmitter.h"

#include "Engine/Base/Random.h"
#include "Engine/Host/FrameLoop.h"
#include "Engine/Host/Time.h"
#include "Engine/Scene/BusyList.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneObject.h"

namespace Veltra {

VELTRA_REGISTER(ParticleEmitter)

namespace {

BusyList<ParticleEmitter> playingEmitters;

float draw(const FloatRange& range)
{
    return Random::Range(range.Min, range.Max);
}

} // namespace

const FrameSystem ParticleEmitter::_system{
    FramePhase::Animation, [] { playingEmitters.Advance(&ParticleEmitter::advance, &ParticleEmitter::IsPlaying); }};

void ParticleEmitter::Play(Reach reach)
{
    for (const auto& emitter : emittersIn(reach)) {
        // An emitter that is already emitting keeps its cycle; it is not started over.
        if (emitter->_isEmitting || !emitter->IsActiveAndEnabled())
            continue;
        emitter->_isEmitting = true;
        emitter->_cycleTime = 0;
        emitter->_particlesOwed = 0;
        playingEmitters.Add(emitter);
    }
}

void ParticleEmitter::Stop(Reach reach)
{
    for (const auto& emitter : emittersIn(reach))
        emitter->_isEmitting = false;
}

void ParticleEmitter::Clear(Reach reach)
{
    for (const auto& emitter : emittersIn(reach))
        emitter->_particles.clear();
}

void ParticleEmitter::Emit(int32_t count)
{
    if (!IsActiveAndEnabled())
        return;
    playingEmitters.Add(this);
    // A count beyond the free room is cut short: with 1990 live particles, `Emit(50)` adds 10.
    // Zero or less adds none.
    for (int32_t i = 0; i < count && _particles.size() < MaxParticles; ++i) {
        // Drawn once, so that both components of the velocity share one angle: 90 degrees at speed
        // 100 gives about (0, 100).
        const float heading = draw(Direction) * RadiansPerDegree;
        _particles.push_back({.Velocity = Vector2(std::cos(heading), std::sin(heading)) * draw(Speed),
                              .Size = draw(Size),
                              .Spin = draw(Spin),
                              .Lifetime = draw(Lifetime)});
    }
}

void ParticleEmitter::OnEnable()
{
    if (PlayOnWake)
        Play(Reach::ThisOnly);
}

void ParticleEmitter::OnDisable()
{
    _isEmitting = false;
    _particles.clear();
}

void ParticleEmitter::advance()
{
    // Moving comes first, so particles emitted in this frame are first seen at age 0 and at their
    // starting point.
    moveParticles(Time::Delta());
    if (_isEmitting)
        runCycle(Time::Delta());
}

std::vector<Ref<ParticleEmitter>> ParticleEmitter::emittersIn(Reach reach)
{
    if (reach == Reach::ThisOnly)
        return {this};
    return Owner()->GetComponentsInChildren<ParticleEmitter>(Search::IncludeInactive);
}

void ParticleEmitter::moveParticles(float seconds)
{
    for (Particle& particle : _particles) {
        particle.Age += seconds;
        // Velocity changes before position, so gravity counts within the same step: at 10 up with
        // gravity -10, a step of 0.1 s moves the particle by 0.9.
        particle.Velocity += Gravity * seconds;
        particle.Position += particle.Velocity * seconds;
        particle.Angle += particle.Spin * seconds;
    }
    // Keeps the order of the survivors, on which the oldest-first promise of `Particles` rests.
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
}

void ParticleEmitter::runCycle(float seconds)
{
    // `from` is the time before this step. With a `Duration` of 1, a looping step from 0.95 to
    // 1.05 emits the rest of the old cycle, then 0 to 0.05 of the next.
    const float from = std::exchange(_cycleTime, _cycleTime + seconds);
    emitBetween(from, _cycleTime);
    if (_cycleTime <= Duration)
        return;

    // A cycle of no length ends here even when looping, which also keeps zero out of the `fmod`
    // below.
    _isEmitting = Loop && Duration > 0;
    if (_isEmitting) {
        _cycleTime = std::fmod(_cycleTime, Duration);
        emitBetween(0, _cycleTime);
    }
}

void ParticleEmitter::emitBetween(float from, float to)
{
    // The start counts and the end does not, so a burst on the border between two steps goes off
    // once. One exactly at `Duration` still belongs to the cycle.
    for (const ParticleBurst& burst : Bursts)
        if (burst.Time >= from && burst.Time < to && burst.Time <= Duration)
            Emit(burst.Count);

    // Fractions carry over between frames: a `Rate` of 25 over 0.1 s owes 2.5, so two go out and
    // 0.5 stays.
    _particlesOwed += Rate * (std::min(to, Duration) - from);
    for (; _particlesOwed >= 1 && _particles.size() < MaxParticles; --_particlesOwed)
        Emit(1);
    // Drops whole particles that found no room, so that no backlog bursts out once others die.
    _particlesOwed = std::fmod(_particlesOwed, 1.0f);
}

} // namespace Veltra
