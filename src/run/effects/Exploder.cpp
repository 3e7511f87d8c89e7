/*
 * Throws the rigid bodies of an object in random directions, with a sound and an explosion effect.
 * Awake makes the record that debris and child auto-deleters share, Start spawns the debris and
 * then calls Explode, and ApplyExplosiveForce gives each piece its motion. MultipleExploder keeps
 * this order but works from each body's own place.
 */
#include "run/effects/Exploder.h"

#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "run/effects/ParticleManager.h"
#include "run/kills/KillFeedback.h"
#include "run/spawning/SpawnerManager.h"

namespace {

constexpr int kDebrisCount = 16;
constexpr float kDebrisRadius = 2;
constexpr float kDebrisSpin = 300 * kDegToRad;
constexpr float kMinDebrisSpeed = 5;
constexpr float kMaxDebrisSpeed = 10;
constexpr float kBodySpin = 100 * kDegToRad;
constexpr float kMinBodySpeed = 2.5f;
constexpr float kMaxBodySpeed = 5;
constexpr float kEffectDepth = -3;

}  // namespace

REGISTER(Exploder) {
    OPTIONAL_FIELD(m_debrisPrefab);
    FIELD(m_debrisLifetime);
    FIELD(m_debrisFadetime);
}

void Exploder::Awake() {
    // Made before the search below, which passes it to the deleters it finds.
    m_sharedData = New<AutoDeleter::SharedData>(m_debrisLifetime, m_debrisFadetime);
    FindRigidBodies();
}

// A repeat call renews the body list; deleters already bound keep their first record.
void Exploder::FindRigidBodies() {
    m_rigidBodies = GetComponentsInChildren<RigidBody>();
    for (const auto& deleter : GetComponentsInChildren<AutoDeleter>()) deleter->Initialize(m_sharedData);
}

void Exploder::Start() {
    if (m_debrisPrefab) SpawnDebris(GetTransform());
    Explode();
}

void Exploder::SpawnDebris(const Handle<Transform>& t) {
    for (int i = 0; i < kDebrisCount; ++i) {
        const Vector3 position = t->Position() + ToVector3(Random::InsideUnitCircle() * kDebrisRadius);
        // Spawned without a parent, the pieces stay out of the body list and get their own, faster
        // throw.
        const Handle<GameObject> piece = SpawnerManager::Spawn(m_debrisPrefab, nullptr, position, kIdentity);
        ApplyExplosiveForce(piece->GetComponent<RigidBody>(), kDebrisSpin, kMinDebrisSpeed, kMaxDebrisSpeed);
        piece->GetComponent<AutoDeleter>()->Initialize(m_sharedData);
    }
}

void Exploder::Explode() {
    for (const auto& body : m_rigidBodies) ThrowBody(body);
    KillFeedback::PlayAt(SoundEffect::sfx_explosion, GetTransform()->Position());
    ParticleManager::EmitMineExplosion(GetTransform()->Position());
}

void Exploder::ThrowBody(const Handle<RigidBody>& body) {
    ApplyExplosiveForce(body, kBodySpin, kMinBodySpeed, kMaxBodySpeed);
}

// Sets the velocities outright, so earlier motion is lost. The direction is random and does not
// depend on where the body lies. A body from ThrowBody gets 2.5 to 5 units a second and a spin of
// up to 100 degrees a second either way.
void Exploder::ApplyExplosiveForce(const Handle<RigidBody>& rb, float maxRotSpeed, float speedMin, float speedMax) {
    const Vector3 direction = ToVector3(Normalized(Random::InsideUnitCircle()));
    rb->SetVelocity(direction * Random::Range(speedMin, speedMax));
    const Vector3 axis = Random::OnUnitSphere();
    rb->SetAngularVelocity(axis * Random::Range(-maxRotSpeed, maxRotSpeed));
}

/// An exploder with a blast, and debris, at each of its rigid bodies.
class MultipleExploder : public Exploder {
    void Start() override {
        FindRigidBodies();
        if (m_debrisPrefab) {
            // Each body gets a full set: three bodies make 48 pieces.
            for (const auto& body : m_rigidBodies) SpawnDebris(body->GetTransform());
        }
        Explode();
    }

    void Explode() override {
        for (const auto& body : m_rigidBodies) {
            ThrowBody(body);
            const Vector3 position = body->Position();
            if (m_explosionParticle) {
                // Keeps the body's x and y but puts the effect at the fixed depth.
                Instantiate(m_explosionParticle, {position.x, position.y, kEffectDepth}, kIdentity, GetTransform());
            } else {
                ParticleManager::EmitMineExplosion(position);
            }
        }
        // One sound serves all the bodies, however many blasts are shown.
        KillFeedback::PlayAt(m_sfx, GetTransform()->Position());
    }

    Handle<GameObject> m_explosionParticle;
    Handle<Collider> m_collider;
    SoundEffect m_sfx = SoundEffect::sfx_explosion;

    REGISTERED(MultipleExploder, Exploder);
};

REGISTER(MultipleExploder) {
    OPTIONAL_FIELD(m_explosionParticle);
    OPTIONAL_FIELD(m_collider);
    FIELD(m_sfx);
}
