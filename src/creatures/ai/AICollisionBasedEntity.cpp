/*
 * Lets collisions wear a machine down until it explodes, and shows a floating quip when the player
 * bites a creature that has one. Start subscribes to the collision damage, which passes through
 * HandleDealDamage to DealDamage and, once the effects are used up, to Destroy. That spawns the
 * explosion and then reports the kill through the edible.
 */
#include "creatures/ai/AICollisionBasedEntity.h"

#include "engine/core/Register.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "run/eating/DealDamageOnCollision.h"
#include "run/eating/Eater.h"
#include "run/eating/Edible.h"
#include "run/kills/KillAccumulator.h"
#include "run/kills/ObjectStrings.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "ui/hud/ScreenMessage.h"
#include "ui/hud/UIHudManager.h"

REGISTER(AIKillStrings) {}

REGISTER(AICollisionBasedEntity) {
    OPTIONAL_FIELD(m_mainCollider);
    FIELD(m_edible);
    FIELD(m_damageParticles);
    OPTIONAL_FIELD(m_exploderPrefab);
    FIELD(m_deathLayerMask);
}

namespace {
constexpr float kQuipRiseSpeed = 0.5f;
}

void AIKillStrings::OnBitten(Handle<Eater> eater, Ref<KillAccumulator>) {
    const Handle<ObjectStrings> strings = GetComponent<ObjectStrings>();
    const Handle<ScreenMessage> messages = UIHudManager::ScreenMessage();
    // Quips are for the player's bites only, and need both a source of strings and a message
    // display.
    if (!eater || !eater->isPlayer() || !strings || !messages) return;
    const ObjectStrings::Quip quip = strings->StrSingleKill(false, false, false, -1);
    if (!quip || !eater->mouthPoint()) return;
    messages->ShowMessage(ScreenMessage::EPresetStyle::Floating, *quip, messages->m_defaultColor,
                          messages->m_defaultMaterial, kUp * kQuipRiseSpeed, eater->mouthPoint()->Position());
}

void AICollisionBasedEntity::Start() {
    m_cachedRigidbody = GetComponent<RigidBody>();
    if (GameLogic::player()) m_playerRigidbody = GameLogic::player()->cachedRigidbody();
    m_bossCamTransform = GetTransform()->Find("BossCamTarget");
    // Without a dedicated child the machine's own transform serves, so the handle is set either
    // way.
    if (!m_bossCamTransform) m_bossCamTransform = GetTransform();
    if (const auto bumps = GetComponent<DealDamageOnCollision>()) bumps->DealtDamage += {this, &Self::HandleDealDamage};
}

void AICollisionBasedEntity::HandleDealDamage(int damage, Handle<GameObject> other) {
    // The other object may be gone or have no Eater; the damage still counts, with a null eater.
    DealDamage(damage, other ? other->GetComponent<Eater>() : nullptr);
}

void AICollisionBasedEntity::DealDamage(int damage, Handle<Eater> eater) {
    for (int point = 0; point < damage; ++point) {
        // With three effects, 2 points light the first two; another 2 light the third and then
        // destroy the machine. Points left over after that are dropped.
        if (m_nextDamageParticles >= std::ssize(m_damageParticles)) {
            Destroy(eater);
            return;
        }
        // The index advances even when the slot is empty, so an empty slot still absorbs one
        // point.
        if (const Handle<ParticleSystem>& effect = m_damageParticles[m_nextDamageParticles++]) {
            effect->emissionEnabled = true;
            effect->Play();
        }
    }
}

void AICollisionBasedEntity::Destroy(Handle<Eater> eater) {
    // The flag is set before anything else, so a further call made while the kill is being handled
    // returns here.
    if (std::exchange(isDestroyed, true)) return;
    InstantiateExploder();
    const Ref<KillAccumulator> kills = New<KillAccumulator>(GetTransform()->Position());
    m_edible->OnBitten(eater, Edible::KillStyle::instagibs, kills);
    kills->ProcessKills(true);
    if (const auto bumps = GetComponent<DealDamageOnCollision>()) bumps->DealtDamage -= {this, &Self::HandleDealDamage};
}

void AICollisionBasedEntity::InstantiateExploder() {
    // Without a prefab or rigid body, the damage effects are not detached either.
    if (!m_exploderPrefab || !m_cachedRigidbody) return;
    // The smoke that is already in the air drifts on.
    for (const Handle<ParticleSystem>& effect : m_damageParticles) {
        if (!effect) continue;
        // Unparented, so that the effect does not go when this object is destroyed.
        effect->GetTransform()->SetParent(nullptr);
        effect->emissionEnabled = false;
        // The delay is one particle lifetime, long enough for the last particle emitted to fade.
        // The qualifier is needed because the member Destroy hides the engine's function.
        engine::Destroy(effect->GetGameObject(), effect->startLifetime.Constant());
    }
    const Handle<GameObject> explosion =
        Instantiate(m_exploderPrefab, m_cachedRigidbody->Position(), m_cachedRigidbody->Rotation());
    // Instantiate was given only position and rotation, so the size is carried over separately.
    explosion->GetTransform()->SetLocalScale(GetTransform()->LocalScale());
}
