/*
 * Creates particles, moves them and measures the space they fill. EmitSteadily turns time and
 * distance into a number of births, Spawn makes them through NewParticle as far as there is room,
 * and MoveParticles ages them and removes the spent ones. They share m_particles, whose positions
 * and velocities are in the emitter's space if localSpace is set and in the world if not. Code
 * that reads them has to heed that flag.
 */
#include <algorithm>

#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

constexpr float kWobbleRate = 6;      // radians a second
constexpr float kLongestStride = 10;  // an emitter that moves further in one frame has been put somewhere else
// Half the diagonal of a square of side 1, rounded up: how far a turned particle reaches from its
// middle.
constexpr float kHalfDiagonal = 0.71f;

float Draw(const ParticleRange<float>& range) {
    // A fixed value takes no number from the random sequence.
    return range.min == range.max ? range.min : Random::Range(range.min, range.max);
}

// Takes the length of the matrix's second column, so the y axis alone decides: a scale of (1, 3,
// 1) counts as 3.
float ScaleOf(const Matrix4& matrix) { return Magnitude(Vector3(matrix[1])); }

/// Evenly spread over the cap of the unit sphere within `degrees` of `axis`.
Vector3 DirectionWithin(const Vector3& axis, float degrees) {
    if (degrees <= 0) return Normalized(axis);
    // Equal steps along the axis cover equal areas of a sphere, so the cosine is drawn and not the
    // angle, which would crowd the directions around the axis. For 60 degrees it lies between 0.5
    // and 1, and the root below makes up the rest of a unit vector.
    const float along = Random::Range(std::cos(degrees * kDegToRad), 1.0f);
    const Vector3 across = Normalized(ProjectOnPlane(Random::OnUnitSphere(), axis));
    return Normalized(axis) * along + across * std::sqrt(1 - along * along);
}

struct Launch {
    Vector3 position, direction;
};

Launch DrawLaunch(const ParticleSystem& system) {
    switch (system.shape) {
        case ParticleShape::Sphere: {
            const Vector3 point = Random::InsideUnitSphere();
            return {point * system.radius, Normalized(point)};
        }
        case ParticleShape::Circle:
        case ParticleShape::Ring: {
            const Vector3 point = ToVector3(Random::InsideUnitCircle());
            // Both shapes fly straight outwards. The ring differs in that its starting point is
            // pushed out to the full radius.
            return {(system.shape == ParticleShape::Ring ? Normalized(point) : point) * system.radius,
                    Normalized(point)};
        }
        case ParticleShape::Cone:
            // Flattening a point of the ball along the direction gives a disc at right angles to
            // it, the base of the cone.
            return {ProjectOnPlane(Random::InsideUnitSphere(), system.direction) * system.radius,
                    DirectionWithin(system.direction, system.spread)};
        case ParticleShape::Box: {
            const Vector3 point{Random::Value(), Random::Value(), Random::Value()};
            return {(point - 0.5f) * system.boxSize, DirectionWithin(system.direction, system.spread)};
        }
    }
    return {};
}

}  // namespace

Particle ParticleSystem::NewParticle(const Matrix4& toWorld) const {
    const Launch launch = DrawLaunch(*this);
    Particle particle;
    particle.position = launch.position;
    particle.velocity = launch.direction * Draw(startSpeed);
    particle.startSize = Draw(startSize);
    // World particles take on the emitter's position, turn and scale at birth and are independent
    // of it afterwards. Local ones stay untransformed and go on following the emitter.
    if (!localSpace) {
        particle.position = MultiplyPoint(toWorld, particle.position);
        particle.velocity = MultiplyVector(toWorld, particle.velocity);
        particle.startSize *= ScaleOf(toWorld);
    }
    particle.remainingLifetime = particle.startLifetime = Draw(startLifetime);
    particle.rotation = Draw(startRotation);
    particle.spin = Draw(startSpin);
    // A random phase keeps particles born together from wobbling in step.
    particle.phase = Random::Range(0.0f, 2 * kPi);
    particle.startColor = Lerp(startColor.min, startColor.max, Random::Value());
    return particle;
}

void ParticleSystem::Spawn(int count, const Matrix4& toWorld) {
    // With 95 of at most 100 particles alive, a call for 20 makes 5; a full system makes none. A
    // particle drawn with no lifetime uses up its turn without being added.
    for (int room = std::min(count, maxParticles - ParticleCount()); room > 0; --room) {
        const Particle particle = NewParticle(toWorld);
        if (particle.startLifetime > 0) m_particles.push_back(particle);
    }
}

// The frame's particles are spread over the way that the emitter came and over the frame's time, so a fast jet or a
// fast swimmer leaves a stream and not a row of puffs.
void ParticleSystem::EmitSteadily(float seconds) {
    const Matrix4& toWorld = GetTransform()->LocalToWorld();
    const Vector3 position(toWorld[3]);
    // On the first call there is no last position, so the stride is zero.
    Vector3 stride = position - m_lastPosition.value_or(position);
    // Written as a negation so that a stride that is not a number is dropped as well.
    if (!(Magnitude(stride) <= kLongestStride)) stride = kZero3;
    m_lastPosition = position;

    // The fraction is carried over, so low rates work at any frame rate: 25 a second over 0.1 s
    // owes 2.5, which gives 2 now and leaves 0.5 for the next frame.
    m_owedParticles += std::max(emissionRate * seconds + emissionPerUnit * Magnitude(stride), 0.0f);
    const int count = FloorToInt(m_owedParticles);
    // The whole count is paid off even if Spawn finds no room, so a full system does not save up a
    // burst for later.
    m_owedParticles -= count;
    const int first = ParticleCount();
    Spawn(count, toWorld);
    for (int i = first; i < ParticleCount(); ++i) {
        // Of 4 births, the shares are 0, 0.25, 0.5 and 0.75 of the frame. Each particle is set
        // back by that share of the emitter's stride and forward by that share of its own flight.
        // Local particles skip the first part, as they move with the emitter.
        const float earlier = static_cast<float>(i - first) / count;
        m_particles[i].position += (m_particles[i].velocity * seconds - (localSpace ? kZero3 : stride)) * earlier;
    }
}

void ParticleSystem::MoveParticles(float deltaTime) {
    if (m_particles.empty()) return;
    // The acceleration is given in world directions, so for local particles it is turned into the
    // emitter's space; gravity still pulls down when the emitter is tilted.
    const Vector3 push =
        (localSpace ? GetTransform()->InverseTransformDirection(acceleration) : acceleration) * deltaTime;
    // The exponential makes drag independent of the frame rate: two half frames multiply to the
    // same factor as a whole one.
    const float keptSpeed = std::exp(-drag * deltaTime);
    for (Particle& particle : m_particles) {
        particle.remainingLifetime -= deltaTime;
        particle.velocity = (particle.velocity + push) * keptSpeed;
        particle.position += particle.velocity * deltaTime;
        particle.rotation += particle.spin * deltaTime;
        // The wobble shifts the position and leaves the velocity alone, so neither drag nor
        // stretch is affected by it.
        if (wobble != 0)
            particle.position.x +=
                wobble * deltaTime * std::sin(particle.phase + kWobbleRate * particle.remainingLifetime);
    }
    std::erase_if(m_particles, [&](const Particle& particle) {
        // The ceiling is a world height, and without one the conversion to world space is skipped.
        return particle.remainingLifetime <= 0 || (ceiling != kInfinity && WorldPositionOf(particle).y > ceiling);
    });
}

Vector3 ParticleSystem::WorldPositionOf(const Particle& particle) const {
    return localSpace ? GetTransform()->TransformPoint(particle.position) : particle.position;
}

Bounds ParticleSystem::WorldBounds() const {
    if (m_particles.empty()) return {GetTransform()->Position(), kZero3};
    // The highest key of the size curve stands for the particle's whole life; an empty curve
    // leaves the size as it is.
    float growth = sizeOverLife.Empty() ? 1 : 0;
    for (const Keyframe& key : sizeOverLife.Keys()) growth = std::max(growth, key.value);
    // The corners start inside out, so the first particle sets both.
    Vector3 low(kFloatMax);
    Vector3 high(-kFloatMax);
    for (const Particle& particle : m_particles) {
        const float reach =
            particle.startSize * growth * kHalfDiagonal + (stretch > 0 ? Magnitude(particle.velocity) * stretch : 0);
        low = glm::min(low, particle.position - reach);
        high = glm::max(high, particle.position + reach);
    }
    const Bounds bounds = Bounds::FromMinMax(low, high);
    return localSpace ? bounds.Transformed(GetTransform()->LocalToWorld()) : bounds;
}

}  // namespace engine
