/*
 * Takes an inflatable ring through push, cool-down and inflation after a bite. OnBitten starts the
 * push, Update carries each phase into the next by flags, and CurrentSpeed hands the push to the
 * shark's movement. The phases share m_currentTime, so it goes back to zero at each change. Update
 * does nothing until Init has run.
 */
#include "sharks/equipment/DonutFloat.h"

#include "app/boot/App.h"
#include "app/catalog/SharkRecord.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Register.h"
#include "run/effects/Emitter.h"
#include "run/effects/ParticleManager.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

namespace {
constexpr float kEscapeSpeedScale = 2;  // of the shark's top speed
}

REGISTER(DonutFloat) {
    FIELD(m_coolDownTimer);
    FIELD(m_impulseTimer);
    FIELD(m_curveAcceleration);
    FIELD(m_inflateTime);
    FIELD(m_inflateCurve);
    FIELD(m_bounciness);
    FIELD(m_bounceQuipChance);
    OPTIONAL_FIELD(m_inflated);
    OPTIONAL_FIELD(m_uninflated);
}

// The scale read here is the full size that inflation multiplies, so the ring must not be shrunk
// when this is called.
void DonutFloat::Init(SharkType sharkType) {
    m_scapeSpeed = kEscapeSpeedScale * SharkStats::OfRoot()->GetStats(sharkType)->speedMax();
    m_initialized = true;
    m_bubbleEmitter = ParticleManager::SpawnAttached(ParticleID::bubbleStream, GetGameObject(), Emitter::InfiniteLife);
    if (m_bubbleEmitter) m_bubbleEmitter->SwitchOff();
    m_floatScale = GetTransform()->LocalScale();
}

void DonutFloat::Update() {
    if (!m_initialized || App::paused()) return;
    const Handle<Tarvo::Player>& player = GameLogic::player();
    // Filling the timer ends a running push in this same frame. A cool-down uses the same timer,
    // so with the defaults it is held near 2 of its 10 seconds while the player is dead.
    if (player && player->isDead()) m_currentTime = m_impulseTimer;
    if (m_hasBeenBitten) UpdatePush();
    if (m_isCoolDown) UpdateCoolDown();
    if (m_isInflating) UpdateInflation();
}

void DonutFloat::UpdatePush() {
    m_currentTime += Time::Delta();
    // With the default linear curve, 0.5 s into a 2 s push gives a quarter of m_scapeSpeed.
    m_currentSpeed = m_curveAcceleration.Evaluate(m_currentTime / m_impulseTimer) * m_scapeSpeed;
    const Handle<Tarvo::Player>& player = GameLogic::player();
    if (m_currentTime < m_impulseTimer && !(player && player->IsGoldRush)) return;
    m_currentTime = 0;
    m_hasBeenBitten = false;
    m_currentSpeed = 0;
    if (m_bubbleEmitter) m_bubbleEmitter->SwitchOff();
    m_isCoolDown = true;
}

void DonutFloat::UpdateCoolDown() {
    m_currentTime += Time::Delta();
    if (m_currentTime < m_coolDownTimer) return;
    m_isCoolDown = false;
    ShowInflated(true);
    // Update checks for inflation next, so the ring is scaled down in the same frame that shows
    // it.
    StartInflating();
}

void DonutFloat::UpdateInflation() {
    m_currentTime += Time::Delta();
    GetTransform()->SetLocalScale(m_floatScale * m_inflateCurve.Evaluate(Clamp01(m_currentTime / m_inflateTime)));
    if (m_currentTime < m_inflateTime) return;
    m_currentTime = 0;
    m_isInflating = false;
}

void DonutFloat::StartInflating() {
    m_currentTime = 0;
    m_isInflating = true;
}

void DonutFloat::OnBitten(Vector3 direction) {
    m_currentTime = 0;
    m_hasBeenBitten = true;
    // The length is kept, not normalised, so it multiplies the push; dropping z keeps the push in
    // the x-y plane.
    m_biteDirection = {direction.x, direction.y, 0};
    m_currentSpeed = m_scapeSpeed;
    if (m_bubbleEmitter) m_bubbleEmitter->SwitchOn();
    ShowInflated(false);
}

void DonutFloat::OnRevive() {
    // A ring that is up must not blow itself up again.
    if (!m_isCoolDown && !m_hasBeenBitten) return;
    m_isCoolDown = m_hasBeenBitten = false;
    m_currentSpeed = 0;
    if (m_bubbleEmitter) m_bubbleEmitter->SwitchOff();
    StartInflating();
    ShowInflated(true);
}

void DonutFloat::ShowInflated(bool inflated) {
    if (m_inflated) m_inflated->SetActive(inflated);
    if (m_uninflated) m_uninflated->SetActive(!inflated);
}
