/*
 * Runs the rocket's bomb bay while it flies, hurts the shark on contact and blows the rocket up
 * when told to. Start finds the animation and the damage object that BombRun and OnCollisionEnter
 * rely on. SetState is the way out of flying: it leaves an explosion in the rocket's place and
 * destroys the object.
 */
#include "liveops/gameevents/AIRocketSanta_Rocket.h"

#include "app/boot/App.h"
#include "creatures/ai/Encounters.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Register.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "liveops/bosses/BombBay.h"
#include "run/kills/KillFeedback.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

REGISTER(AIRocketSanta_Rocket) {
    FIELD(m_dropBombDistanceX);
    FIELD(m_dropBombFrequency);
    FIELD(m_anchorBomb);
    FIELD(m_bombPrefab);
    FIELD(m_playerAttackDamage);
    FIELD(m_thrusters);
    FIELD(m_exploderPrefab);
    FIELD(m_gravityScale);
    FIELD(m_buoyancy);
    FIELD(m_buoyancyMaxDepth);
    FIELD(m_doneFallSplash);
}

void AIRocketSanta_Rocket::Start() {
    m_cachedRigidbody = GetComponent<RigidBody>();
    if (m_cachedRigidbody) {
        m_cachedRigidbody->SetUseGravity(false);
        m_cachedRigidbody->SetIsKinematic(true);
    }
    m_animation = GetComponentInChildren<Animation>();
    Encounters::PlayFrom(SoundEffect::sfx_JetPackLoop, GetComponent<AudioSource>());
    // The damage object must sit at Child/DamageCollision below the rocket. If either name is
    // missing the handle stays empty and collisions do no damage.
    if (const Handle<Transform> child = GetTransform()->Find("Child")) {
        if (const Handle<Transform> damage = child->Find("DamageCollision"))
            m_damageCollisionObj = damage->GetGameObject();
    }
}

void AIRocketSanta_Rocket::Update() {
    if (App::paused() || m_state != rocketState::flying) return;
    BombRun();
}

void AIRocketSanta_Rocket::BombRun() {
    const Handle<Tarvo::Player> shark = GameLogic::player();
    if (!shark) return;
    const Vector3 position = GetTransform()->Position();
    // Only the distance along x counts, not the height. With the default of 5, a rocket at x = 10
    // is over a shark at x = 14 but not over one at x = 15.
    const bool over = std::abs(position.x - shark->position().x) < m_dropBombDistanceX && shark->CanBeAttacked();
    // StepBombBay is called even when the shark is not below, so it can act on that too; a bomb
    // falls only when it returns true.
    if (!StepBombBay(over, m_dropBombFrequency, m_dropBombFreqTimer, m_doorsOpen, m_animation, position)) return;
    Instantiate(m_bombPrefab, m_anchorBomb->Position(), kIdentity);
    KillFeedback::PlayAt(SoundEffect::sfx_SantaBombDrop, position);
}

void AIRocketSanta_Rocket::OnCollisionEnter(const Collision& collision) {
    const Handle<Tarvo::Player> shark = GameLogic::player();
    // A mega shark and one with its vortex suction active take no damage from the rocket.
    if (!shark || collision.gameObject != shark->GetGameObject() || shark->IsMegaShark ||
        shark->isVortexSuctionActive() || !m_damageCollisionObj) {
        return;
    }
    const auto isDamage = [&](const Handle<Collider>& collider) {
        return collider && collider->GetGameObject() == m_damageCollisionObj;
    };
    // Either collider of the pair may be the damage one, so both are tested. A touch by another
    // part of the rocket is harmless.
    if (!isDamage(collision.thisCollider) && !isDamage(collision.collider)) return;
    shark->OnAttackDamage(m_playerAttackDamage, GetGameObject(), Tarvo::Player::DamageBlood::medium, true);
}

void AIRocketSanta_Rocket::SetState(rocketState value) {
    m_state = value;
    // Going back to flying changes the state and nothing else.
    if (value != rocketState::exploding) return;
    for (const Handle<ParticleSystem>& thruster : m_thrusters) {
        if (thruster) thruster->Stop();
    }
    if (const Handle<AudioSource> source = GetComponent<AudioSource>()) source->Stop();
    const Handle<Transform> transform = GetTransform();
    // The explosion is an object of its own, made while the rocket's pose can still be read, so it
    // outlasts the rocket.
    Instantiate(m_exploderPrefab, transform->Position(), transform->Rotation());
    Destroy(GetGameObject());
}
