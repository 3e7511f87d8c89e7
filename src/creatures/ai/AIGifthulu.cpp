/*
 * Gives a fleeing fish one burst of speed: SetStateEvade plays the shot and starts SquirtInk,
 * which sets m_shotDone, and from then on UpdateEvade slows the fish until it wanders.
 */
#include "creatures/ai/AIGifthulu.h"

#include "creatures/ai/MovementControl.h"
#include "engine/core/Register.h"

REGISTER(AIGifthulu) {
    OPTIONAL_FIELD(m_inkPrefab);
    FIELD(m_maxShotTime);
}

namespace {
constexpr float kShootBlendTime = 0.05f;
constexpr float kInkDelay = 0.12f;
}  // namespace

void AIGifthulu::SetStateWander() {
    AIGenericFish::SetStateWander();
    m_animControl->PlaySwim(0);
}

void AIGifthulu::SetStateEvade(Handle<Transform> target, bool isTargetChasingUs) {
    AIGenericFish::SetStateEvade(target, isTargetChasingUs);
    m_animControl->PlayShoot(kShootBlendTime);
    m_shotTime = 0;
    m_shotDone = false;
    StartRoutine(SquirtInk());
}

Routine AIGifthulu::SquirtInk() {
    co_await Seconds(kInkDelay);
    m_shotDone = true;
    if (m_inkPrefab) Instantiate(m_inkPrefab, Position(), kIdentity);
}

void AIGifthulu::UpdateEvade() {
    AIGenericFish::UpdateEvade();
    // Checked after the base update, which may have left the evade state.
    if (!m_shotDone || m_state != State::evade) return;
    m_shotTime += Time::Delta();
    // With the default 1.07 s, the speed is midway between the two at 0.535 s.
    m_movementControl->SetMovementSpeed(Lerp(m_moveSpeedEvade, m_wanderSpeed, m_shotTime / m_maxShotTime));
    if (m_shotTime >= m_maxShotTime) SetStateWander();
}
