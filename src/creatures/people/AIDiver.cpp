/*
 * Lets a bitten diver shed its tanks and an armed one shoot spears. A bite starts a timer, Tick
 * runs it down, and DetachTanks then hands the tank model to a newly spawned ScubaTank, which
 * moves it from there on. The spear gun diver stores an aim before the inherited Tick, and its
 * movement control turns along that aim during the attack clip. The shot itself waits for the
 * clip's shoot event.
 */
#include "creatures/people/AIDiver.h"

#include "app/boot/App.h"
#include "creatures/ai/CreatureActions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "foundation/utilities/UtilMotion.h"
#include "foundation/utilities/UtilScene.h"
#include "run/eating/Edible.h"
#include "run/effects/Emitter.h"
#include "run/effects/ParticleManager.h"
#include "run/kills/KillFeedback.h"
#include "run/spawning/SpawnerManager.h"

REGISTER(ScubaTank) { FIELD(m_floatSpeed); }

REGISTER(AIDiver) {
    FIELD(m_scubaTanksSubObjectName);
    FIELD(m_scubaTanksPrefab);
    FIELD(m_scubaTanksDetachTime);
}

REGISTER(DiverSpearGunMovementControl) {}

REGISTER(AIDiverSpearGun) {
    OPTIONAL_FIELD(m_spearPrefab);
    FIELD(m_spearSpeed);
    MESSAGE(OnAnimEvent);
}

using namespace CreatureActions;

namespace {

constexpr float kMaxTumbleSpeed = 200;
constexpr float kTankAcceleration = 2;
constexpr float kTankDampingRange = 0.5f;

}  // namespace

void ScubaTank::AttachModelAndInit(const Handle<GameObject>& model, Vector3 diverVelocity) {
    m_transform = GetTransform();
    m_rigidbody = GetComponent<RigidBody>();
    const Handle<Transform> tanks = model->GetTransform();
    // The model leaves the diver, lends this object its pose, and then becomes its child. Were it
    // parented before the copy, moving this object would drag the model along.
    tanks->SetParent(nullptr);
    Util::CopyFrom(m_transform, tanks, true);
    tanks->SetParent(m_transform);

    m_rigidbody->SetVelocity({diverVelocity.x, diverVelocity.y, 0});
    m_desiredVel = kUp * m_floatSpeed;
    m_rotSpeed = Random::Range(0.0f, kMaxTumbleSpeed);
    m_rotAxis = Random::OnUnitSphere();
    m_modelRenderer = model->GetComponent<Renderer>();
    ParticleManager::SpawnAttached(ParticleID::bubbleStream, GetGameObject(), Emitter::InfiniteLife);
    PlayFromOwnSource(*this, SoundEffect::sfx_scuba_death);
}

void ScubaTank::Update() {
    // m_rigidbody stays empty until AttachModelAndInit has run, so nothing moves before then.
    if (App::paused() || !m_rigidbody) return;
    if (m_rotSpeed != 0) m_transform->Rotate(m_rotAxis, Time::Delta() * m_rotSpeed);
    Vector3 velocity = m_rigidbody->Velocity();
    // Above the surface at y = 0 gravity pulls the tanks back down. Below it the velocity eases
    // towards straight up at m_floatSpeed, which also wears off the sideways speed taken over from
    // the diver. A frame of 0.02 s offers a step of 0.04.
    if (m_transform->Position().y > 0) {
        velocity += Physics::kGravity * Time::Delta();
    } else {
        Util::MoveTowardsVector3XYWithDamping(velocity, m_desiredVel, kTankAcceleration * Time::Delta(),
                                              kTankDampingRange);
    }
    m_rigidbody->SetVelocity(velocity);
}

void AIDiver::Tick() {
    if (App::paused()) return;
    AIGenericFish::Tick();
    if (m_timerActive && CountDown(m_detachTimer)) {
        m_timerActive = false;
        DetachTanks();
    }
    // The timer keeps growing while the shark is far off, so after five quiet seconds the sound
    // comes as soon as the shark is within ten units.
    m_soundTimer += Time::Delta();
    if (m_soundTimer >= m_soundTimeout && DistanceToShark(Position()) < m_sounddistanceTrigger) {
        m_soundTimer = 0;
        PlayFromOwnSource(*this, SoundEffect::sfx_scuba_diver);
    }
}

void AIDiver::OnBitten(Handle<Eater> eater, Ref<KillAccumulator> killAccumulator) {
    // Another bite before the tanks are off starts the wait afresh.
    m_timerActive = true;
    m_detachTimer = m_scubaTanksDetachTime;
    AIGenericFish::OnBitten(std::move(eater), std::move(killAccumulator));
}

void AIDiver::DetachTanks() {
    const Handle<GameObject> model = Util::FindSubObject(GetGameObject(), m_scubaTanksSubObjectName);
    // Once detached, the model no longer hangs below the diver, so a repeated call ends here.
    if (!model) return;
    // The root is the topmost parent, so a diver carried by something else passes on the carrier's
    // velocity; without a body there the tanks start at rest.
    const Handle<RigidBody> carrier = m_transform->Root()->GetComponent<RigidBody>();
    SpawnerManager::Spawn(m_scubaTanksPrefab, nullptr, kZero3, kIdentity)
        ->GetComponent<ScubaTank>()
        ->AttachModelAndInit(model, carrier ? carrier->Velocity() : kZero3);
    m_edible->OnSubModelDetached();
}

void DiverSpearGunMovementControl::RotateToPointInDirection(Vector3 direction, bool snap) {
    // During the attack clip the direction asked for is ignored, so ordinary steering can't turn
    // the diver off its target.
    const bool aiming = m_animControl && m_animControl->state() == AnimControl::State::attack;
    FishMovementControl::RotateToPointInDirection(aiming ? m_aimingDirection : direction, snap);
}

void AIDiverSpearGun::Start() {
    m_diverMovementControl = GetComponent<DiverSpearGunMovementControl>();
    m_muzzlePoint = Util::FindSubObjectTransform(GetGameObject(), "MuzzlePoint");
    m_gunSubObject = Util::FindSubObject(GetGameObject(), "speargun");
    AIDiver::Start();
}

void AIDiverSpearGun::Tick() {
    if (App::paused()) return;
    if (m_animControl->state() == AnimControl::State::attack) {
        // Set before the inherited Tick, so a turn made in there uses this frame's aim. Without a
        // target he aims along his own right axis and so keeps his heading.
        m_diverMovementControl->SetAimingDirection(m_targetObject ? Normalized(m_targetObject->Position() - Position())
                                                                  : m_transform->Right());
    }
    AIDiver::Tick();
}

void AIDiverSpearGun::OnAnimEvent(const AnimControl::AnimEventData& event) {
    if (event.animEvent == AnimControl::AnimEvent::shoot) FireSpear();
}

void AIDiverSpearGun::FireSpear() {
    if (!m_targetObject) return;
    if (!m_spearPrefab) {
        Log::Error("Spear prefab was null at AIDiverSpearGun " + Name());
        return;
    }
    const Handle<Collider> target = m_targetObject->GetComponent<Collider>();
    if (!target) return;
    // The aim has length 1, so the spear's speed doesn't depend on the distance. A target 3 to the
    // right and 4 above gives (0.6, 0.8, 0), and at the default speed of 10 a velocity of (6, 8,
    // 0).
    const Vector3 aim = Normalized(target->WorldBounds().center - Position());
    if (Shoot(m_spearPrefab, m_muzzlePoint->Position(), aim, aim * m_spearSpeed, m_playerAttackDamage)) {
        KillFeedback::PlayAt(SoundEffect::sfx_torpidolauch, Position());
    } else {
        Log::Error("Projectile component not found on spearInstance at AIDiverSpearGun " + Name());
    }
}
