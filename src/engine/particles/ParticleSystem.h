#pragma once

#include <span>

#include "engine/core/Curve.h"
#include "engine/core/Geometry.h"
#include "engine/particles/ParticlePicture.h"
#include "engine/scene/Component.h"

namespace engine {

class Data;

/// A value drawn anew for each particle, evenly between two limits. In content: one value, or `[min, max]`.
template <class T>
struct ParticleRange {
    ParticleRange(T value = {}) : min(value), max(value) {}
    ParticleRange(T low, T high) : min(low), max(high) {}

    /// The value of a range that has only one; the upper limit otherwise.
    T Constant() const { return max; }
    ParticleRange& operator*=(float factor) { return *this = {min * factor, max * factor}; }

    T min, max;
};

void ReadData(const Data& data, ParticleRange<float>& range);
void ReadData(const Data& data, ParticleRange<Color>& range);

/// Where particles start and which way they fly. Circle and Ring lie in the xy plane; they and Sphere fly outwards.
/// Cone and Box fly along `direction`, give or take `spread`.
ENUM(ParticleShape, Sphere, Circle, Ring, Cone, Box);

/// Positions and velocities are in the system's own space when `localSpace` is set, else in the world.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    float remainingLifetime = 0;
    float startLifetime = 0;
    float startSize = 0;
    float rotation = 0;  // degrees
    float spin = 0;      // degrees a second
    float phase = 0;     // of its wobble, in radians
    Color startColor;

    /// From 0 at birth to 1 at death.
    float Age() const { return 1 - remainingLifetime / startLifetime; }
};

enum class ParticleChildren { Include, Exclude };

/// Emits and moves small pictures: bubbles, sparks, spray. It runs after the late-update hooks, seen or not, and adds a
/// ParticleRenderer to its object. Sizes and speeds follow the object's scale. Deactivating the object stops and clears
/// it. The settings may be changed at any time; those named "start" apply to particles born afterwards.
class ParticleSystem : public Component {
public:
    /// Resumes when paused. A looping system that is playing goes on; any other starts over and keeps its live
    /// particles, so one world-space system can be moved and played many times, even within a frame.
    void Play(ParticleChildren children = ParticleChildren::Include);
    /// Freezes the clock and the particles.
    void Pause(ParticleChildren children = ParticleChildren::Include);
    /// Emits no more; the live particles finish.
    void Stop(ParticleChildren children = ParticleChildren::Include);
    void Clear(ParticleChildren children = ParticleChildren::Include);
    /// Adds particles to this system at once, playing or not.
    void Emit(int count);

    /// False from Pause or Stop on. A one-shot stops by itself once its duration is over and its particles are gone.
    bool IsPlaying() const { return m_state == State::Playing; }
    bool IsPaused() const { return m_state == State::Paused; }
    /// Playing, paused, or with live particles.
    bool IsAlive(ParticleChildren children = ParticleChildren::Include) const;

    /// Seconds into the present cycle. It is 0 only until the first frame after Play; stopping does not reset it.
    float PlaybackTime() const { return m_time; }
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }
    /// Good until the system next changes.
    std::span<const Particle> Particles() const { return m_particles; }
    Vector3 WorldPositionOf(const Particle& particle) const;
    /// A box round the live particles.
    Bounds WorldBounds() const;

    /// The frame does this for every enabled system.
    void Advance(float deltaTime);

    float duration = 1;  // seconds of emission in one cycle
    bool looping = true;
    bool prewarm = false;  // a looping system starts as though it had long been playing
    bool playOnAwake = true;
    bool unscaledTime = false;
    bool localSpace = false;  // the particles move with the object
    float startDelay = 0;
    int maxParticles = 300;

    bool emissionEnabled = true;
    float emissionRate = 0;     // particles a second
    float emissionPerUnit = 0;  // particles for each unit that the object travels
    int burst = 0;              // particles at the start of each cycle

    ParticleShape shape = ParticleShape::Sphere;
    float radius = 0;
    Vector3 boxSize{1, 1, 1};
    Vector3 direction{0, 1, 0};
    float spread = 0;  // degrees

    ParticleRange<float> startLifetime = 1.0f;
    ParticleRange<float> startSpeed = 0.0f;
    ParticleRange<float> startSize = 1.0f;
    ParticleRange<float> startRotation = 0.0f;  // degrees
    ParticleRange<float> startSpin = 0.0f;      // degrees a second
    ParticleRange<Color> startColor = Color::kWhite;

    Vector3 acceleration{0, 0, 0};  // in the world: gravity or buoyancy
    float drag = 0;                 // the share of speed lost a second
    float wobble = 0;               // side-to-side speed
    float ceiling = kInfinity;  // a particle that rises above this world height ends, as a bubble does at the surface
    Curve sizeOverLife;         // a factor by age; none when empty
    Gradient colorOverLife;

    ParticlePicture picture = ParticlePicture::Dot;
    bool additive = false;
    /// Above 0, a particle points along its motion and is longer by this many seconds of it.
    float stretch = 0;

private:
    enum class State { Stopped, Playing, Paused, Stopping };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    template <class Action>
    void ForTree(ParticleChildren children, Action action);
    void PlayAlone();
    void Step(float deltaTime);
    void MoveParticles(float deltaTime);
    void RunClock(float deltaTime);
    void EmitSteadily(float seconds);
    void Spawn(int count, const Matrix4& toWorld);
    Particle NewParticle(const Matrix4& toWorld) const;

    std::vector<Particle> m_particles;
    State m_state = State::Stopped;
    float m_time = 0;
    float m_delayLeft = 0;
    float m_owedParticles = 0;
    bool m_burstIsDue = false;
    std::optional<Matrix4> m_playedAt;      // the pose at a Play call whose burst is still due
    std::optional<Vector3> m_lastPosition;  // where the last frame left the emitter
    bool m_listed = false;

    REGISTERED(ParticleSystem, Component);
};

}  // namespace engine
