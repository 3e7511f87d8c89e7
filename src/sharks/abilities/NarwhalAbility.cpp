/*
 * Keeps one tusk on the shark, scaled to show how ready it is, and fires it on request. Firing
 * gives up the instance, and the next Update grows a new one that starts at size zero and swells
 * as the cooldown runs out.
 */
#include "sharks/abilities/NarwhalAbility.h"

#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "run/eating/Eater.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "sharks/abilities/Impaler.h"

REGISTER(NarwhalAbility) {
    FIELD(m_tuskPrefab);
    FIELD(m_tuskParentTransform);
    OPTIONAL_FIELD(m_eater);
    FIELD(m_fireSpeed);
    FIELD(m_minLevelTuskSize);
    FIELD(m_maxLevelTuskSize);
    FIELD(m_cooldownTime);
}

void NarwhalAbility::Start() { m_player = GameLogic::player(); }

void NarwhalAbility::FixedUpdate() {
    if (m_currentCooldownTime > 0) m_currentCooldownTime -= Time::FixedDelta();
}

void NarwhalAbility::Update() {
    if (!m_player) return;
    if (!m_tuskInstance) GrowTusk();
    if (m_tuskInstance) m_tuskInstance->SetSize(TuskSize());
}

void NarwhalAbility::GrowTusk() {
    m_tuskInstance = Instantiate(m_tuskPrefab, m_tuskParentTransform);
    const Handle<Transform> pose = m_tuskInstance->GetTransform();
    pose->SetLocalPosition(kZero3);
    pose->SetLocalRotation(kIdentity);
    pose->SetLocalScale(kOne3);
    // The tusk fired last may still be close by, so the new one is told to ignore it before the
    // two can collide.
    if (m_previousTusk && m_previousTusk->SolidCollider() && m_tuskInstance->SolidCollider()) {
        m_tuskInstance->SolidCollider()->IgnoreCollision(m_previousTusk->SolidCollider());
    }
    m_tuskInstance->Init(m_eater, m_player->cachedRigidbody());
}

// The scarcer of boost and cooldown sets the size. With 60 of 100 boost and 1 of 4 seconds left,
// the shares are 0.6 and 0.75; a half-grown shark with sizes 1 to 2 gets 0.6 * 1.5 = 0.9.
float NarwhalAbility::TuskSize() const {
    const float max = m_player->boostPowerMax();
    const float gauge = m_player->IsGoldRush ? 1 : max == 0 ? 0 : Clamp01(m_player->boostPower() / max);
    const float cooled = 1 - m_currentCooldownTime / m_cooldownTime;
    const float grown =
        m_minLevelTuskSize + (m_maxLevelTuskSize - m_minLevelTuskSize) * Clamp01(m_player->growthFactor());
    return std::min(gauge, cooled) * grown;
}

bool NarwhalAbility::SetAbility(bool turnOn) {
    if (!m_tuskInstance || !turnOn || !m_player) return false;
    const bool goldRush = m_player->IsGoldRush;
    // A gold rush needs no boost and, further down, spends none; the cooldown applies either way.
    if (!goldRush && m_player->boostPower() < kFullEnough * m_player->boostPowerMax()) return false;
    if (m_currentCooldownTime > 0 || !m_tuskInstance->CanFire()) return false;
    m_currentCooldownTime = m_cooldownTime;
    if (!goldRush) m_player->SetBoostPower(0);
    m_tuskInstance->Fire(m_fireSpeed, m_player->velocity());
    // The fired tusk is remembered for GrowTusk, and the empty handle makes Update grow the next.
    m_previousTusk = std::exchange(m_tuskInstance, nullptr);
    return true;
}

void NarwhalAbility::Clear() {
    if (m_tuskInstance) m_tuskInstance->ClearImpaler();
}
