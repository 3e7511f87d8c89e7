/*
 * Plays out a death once the kill has been awarded. `DieAtOnce` and `DieInPieces` show their
 * effects, announce the kill and remove the object in the same call. `DieInMouth` only attaches
 * the body and records its starting pose; `UpdateDying` then drags it each frame until
 * `OnReachedMouth` starts the swallow, which ends in removal or in a corpse that takes over the
 * pose. `MakeInert` stops physics, collisions and movement so that nothing else moves the body
 * meanwhile.
 */
#include "app/progress/MiscManager.h"
#include "creatures/ai/AIEnemyPlayers.h"
#include "creatures/ai/AnimControl.h"
#include "creatures/ai/MovementControl.h"
#include "engine/core/Value.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "foundation/materials/RendererMaterialAccessor.h"
#include "liveops/gameevents/GameTriggersManager.h"
#include "run/eating/Corpse.h"
#include "run/eating/Eater.h"
#include "run/eating/Edible.h"
#include "run/eating/EdibleVisualiser.h"
#include "run/effects/ParticleManager.h"
#include "run/spawning/SpawnedObject.h"
#include "run/state/GameLogic.h"
#include "sharks/companions/BabyShark.h"
#include "ui/hud/UIHudManager.h"

namespace {

constexpr float kFarthestEffectFromMouth = 1;
constexpr float kRockScalePerGrowth = 100;
constexpr float kMinRockScale = 0.5f;
constexpr float kMaxRockScale = 1.5f;
constexpr float kLitresPerGrowth = 1000;
constexpr float kLeastLitres = 6;

bool ShowsGibs() { return GameLogic::extraGore() && !GameLogic::reasonableGore(); }

bool KillsInSmoke(const Handle<Eater>& eater) {
    const Handle<BabyShark> baby = eater && eater->isBaby() ? eater->GetComponent<BabyShark>() : nullptr;
    return baby && baby->m_smokeWhenKill;
}

/// How a body ends up lying in the mouth.
Quaternion RotationInMouth(Edible::RotateToMouthType type, const Quaternion& current) {
    const auto nearerWay = [&](float degrees) {
        const Quaternion turn = AngleAxis(degrees, kUp);
        // Of two opposite rotations, takes the one at most 90 degrees away. With `degrees` 0 and a
        // body at 170, the turn to 180 is 10 degrees instead of 170.
        return Angle(current, turn) > 90 ? AngleAxis(degrees + 180, kUp) : turn;
    };
    switch (type) {
        case Edible::RotateToMouthType::swallowSideways: return nearerWay(90);
        case Edible::RotateToMouthType::swallowClosest: return nearerWay(0);
        case Edible::RotateToMouthType::swallowHead: return AngleAxis(180, kUp);
        default: return kIdentity;
    }
}

}  // namespace

void Edible::DieAtOnce(const Handle<Eater>& eater, const Ref<KillAccumulator>& killAccumulator) {
    const Handle<UIHudManager> hud = UIHudManager::Instance();
    // The capture needs the object, so it comes before `Remove`.
    if (hud && hud->EdibleVisualiser()) hud->EdibleVisualiser()->Capture(GetGameObject());

    Vector3 effectPosition = position();
    if (eater && eater->mouthPoint()) {
        const Vector3 mouth = eater->mouthPoint()->Position();
        // Pulls the effect close to the mouth along the line to the body: for a body 5 units away
        // it appears 1 unit from the mouth.
        effectPosition = mouth + ClampMagnitude(effectPosition - mouth, kFarthestEffectFromMouth);
    }
    if (m_medusaStunned) {
        EmitCrumblingRock(effectPosition);
    } else if (!m_noBloodOrGibs) {
        ParticleManager::EmitBatchedParticle(ParticleID::bloodCloud, effectPosition);
    }
    // `MakeInert` is not used here, so only a rival player's AI hears of this kind of death.
    if (m_ai.As<AIEnemyPlayers>()) m_ai->OnBitten(eater, killAccumulator);
    AnnounceKill();
    Remove();
}

void Edible::DieInPieces(const Handle<Eater>& eater, const Ref<KillAccumulator>& killAccumulator) {
    MakeInert(eater, killAccumulator);
    // Turned to stone, it crumbles: no smoke, blood, gibs or corpse.
    if (m_medusaStunned) {
        EmitCrumblingRock(position());
    } else if (KillsInSmoke(eater)) {
        ParticleManager::EmitBatchedParticle(ParticleID::batSmoke, position());
    } else {
        if (!m_noBloodOrGibs) ParticleManager::EmitBatchedParticle(ParticleID::bloodCloud, position());
        if (ShowsGibs()) SpawnGibs();
        if (ShowsCorpse()) {
            Instantiate(m_corpsePrefab, position(), m_transform->Rotation())
                ->GetComponent<Corpse>()
                ->Init(m_transform, false, false, false, false, false, m_noBloodOrGibs, m_attacker, m_swallowSpeedScale,
                       m_dyingLocalPos, m_dyingLocalRot);
        }
    }
    AnnounceKill();
    Remove();
}

void Edible::DieInMouth(const Handle<Eater>& eater, const Ref<KillAccumulator>& killAccumulator) {
    m_attacker = eater;
    // The eater must not be null from here on. The parent is set first so that the local position
    // and rotation read below are relative to the mouth.
    if (!m_dontAttachToEater) m_transform->SetParent(eater->mouthPoint());
    m_dyingLocalPos = m_transform->LocalPosition();
    if (m_rotateToAttackerMouth != RotateToMouthType::no) {
        m_dyingLocalRot = m_transform->LocalRotation();
        m_rotateToMouth = true;
        m_dyingFixRot = RotationInMouth(m_rotateToAttackerMouth, m_dyingLocalRot);
    }
    MakeInert(eater, killAccumulator);

    if (m_medusaStunned) {
        EmitCrumblingRock(position());
    } else if (!m_noBloodOrGibs) {
        eater->LitresOfBloodToEmit =
            std::max(eater->LitresOfBloodToEmit + m_growthForKilling * kLitresPerGrowth, kLeastLitres);
    }
    if (ShowsGibs()) SpawnGibs();
    AnnounceKill();
}

void Edible::MakeInert(const Handle<Eater>& eater, const Ref<KillAccumulator>& killAccumulator) {
    // Each of these components is optional, so the same steps serve edibles without a body, an
    // animation or a movement.
    if (const auto body = GetComponent<RigidBody>()) body->SetIsKinematic(true);
    if (m_spawnedObject) m_spawnedObject->SetPhysicsCull(false);
    for (const auto& collider : GetComponentsInChildren<Collider>()) collider->SetEnabled(false);
    if (const auto animation = GetComponent<AnimControl>()) animation->PlayDie(false);
    if (const auto movement = GetComponent<MovementControl>()) movement->SetEnabled(false);
    if (m_ai) m_ai->OnBitten(eater, killAccumulator);
}

void Edible::AnnounceKill() {
    OnEdibleKilled(GetGameObject());
    GameTriggersManager::Instance()->BroadCast(GameTriggersManager::EVENT_KILLED_ENEMY, {TypeID()});
}

void Edible::EmitCrumblingRock(const Vector3& position) const {
    // A growth of 0.01 gives scale 1; 0.002 would give 0.2 and is raised to 0.5, and 0.02 would
    // give 2 and is cut to 1.5.
    const float scale = Clamp(m_growthForKilling * kRockScalePerGrowth, kMinRockScale, kMaxRockScale);
    ParticleManager::EmitBatchedParticle(ParticleID::rockCrumbling, position, scale);
}

bool Edible::ShowsCorpse() const {
    return m_corpsePrefab && (m_forceShowCorpse || MiscManager::Instance()->IsCorpseAllowed());
}

void Edible::UpdateDying() {
    // The object may still get updates after it was handed over for removal.
    if (m_beingDestroyed) return;
    if (m_attacker && m_useSwallowShader && m_isBeingSwallowed) UpdateSwallowShader();
    EdibleBase::UpdateDying();
    // Checked after the base step, so the corpse appears in the very frame in which the body
    // reaches the mouth.
    if (m_isBeingSwallowed && m_corpsePrefab) SwitchToCorpse();
}

void Edible::OnReachedMouth() {
    // From the mouth point the body moves on to the shake point, if the eater has one.
    if (!m_dontAttachToEater && m_attacker->shakePoint()) m_transform->SetParent(m_attacker->shakePoint());
    if (m_useSwallowShader) {
        // Gold status is dropped before the first swallow values are written to the materials.
        if (m_isGold) RestoreFromGoldStatus();
        UpdateSwallowShader();
    }
    SpawnGibs();
}

void Edible::UpdateSwallowShader() {
    static const PropertyId MorphProgress("_MorphProgress");
    static const PropertyId MouthPoint("_MouthPoint");
    // Without a mouth the progress stands still too.
    if (!m_attacker || !m_attacker->mouthPoint()) return;

    m_morphProgress += Time::Delta();
    const Vector4 mouth(m_attacker->mouthPoint()->Position(), 1);
    for (const auto& renderer : m_modelRenderers) {
        const Ref<Material> material = renderer->GetMaterial();
        material->SetFloat(MorphProgress, m_morphProgress);
        material->SetVector(MouthPoint, mouth);
    }
    m_attacker->SetSwallowShaderActive(true);
}

void Edible::SwitchToCorpse() {
    if (ShowsCorpse()) {
        // Hands over the swallow as it stands, with its flags, eater, speed and pose, so the
        // corpse can go on from the same place.
        Instantiate(m_corpsePrefab, position(), m_transform->Rotation())
            ->GetComponent<Corpse>()
            ->Init(m_transform, m_rotateToMouth, m_isBeingSwallowed, m_swallowDownThroat, m_canFade, m_useSwallowShader,
                   m_noBloodOrGibs, m_attacker, m_swallowSpeedScale, m_dyingLocalPos, m_dyingLocalRot);
    }
    Remove();
}
