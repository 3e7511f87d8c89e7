/*
 * Charges a strike between two broadcast messages. The start message arms the charge, and
 * LateUpdate then raises the glow and the player's boost speed modifier frame by frame until the
 * timer reaches m_boostTriggerTime. From there the shark is held still while one Swipe routine
 * plays the whip, opens the portal and finishes in EndCharge. The stop message leads to
 * CancelCharge instead. Both endings write back the modifier saved in Start, because the charge
 * changes the player's own field.
 */
#include "sharks/abilities/PlanarPiercer.h"

#include "app/boot/App.h"
#include "app/catalog/SharkStats.h"
#include "creatures/ai/AnimControl.h"
#include "engine/core/Register.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "liveops/gameevents/GameTriggersManager.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "sharks/abilities/VevararaUltimateAbilityPortal.h"

namespace {
constexpr const char* kGlowProperty = "_BlendValue";
}

REGISTER(PlanarPiercer) {
    FIELD(m_vevararaPortal);
    FIELD(m_boostTriggerThreshold);
    FIELD(m_portalOpeningDistance);
    FIELD(m_renderer);
    FIELD(m_portalScale);
    FIELD(m_vortexDistance);
    FIELD(m_accelerationValue);
}

void PlanarPiercer::Awake() {
    GameTriggersManager::Instance()->AddListener(kStartMessage, this);
    GameTriggersManager::Instance()->AddListener(kStopMessage, this);
}

void PlanarPiercer::OnDestroy() {
    GameTriggersManager::Instance()->RemoveListener(kStartMessage, this);
    GameTriggersManager::Instance()->RemoveListener(kStopMessage, this);
}

void PlanarPiercer::Start() {
    // A threshold of 0.9 and a boost time of 5 s give a charge of 4.5 s. Without shark stats the
    // time is 0, and the charge counts as full on its first frame.
    m_boostTriggerTime = m_boostTriggerThreshold * (App::sharkStats() ? App::sharkStats()->sharkBoostTime() : 0);
    m_animControl = GetComponent<AnimControl>();
    if (const Handle<Tarvo::Player>& player = GameLogic::player())
        m_boostSpeedModifier = player->m_boostingSpeedModifier;
}

void PlanarPiercer::OnBroadcastMessage(std::string_view eventName, const std::vector<Argument>& /*data*/) {
    if (eventName == kStartMessage) {
        StartCharge();
    } else if (eventName == kStopMessage && m_charge) {
        CancelCharge();
    }
}

void PlanarPiercer::StartCharge() {
    const Handle<Tarvo::Player>& player = GameLogic::player();
    // A repeated start message must not restart a running timer.
    if (m_charge || (player && player->isBeached())) return;
    m_charge = true;
    m_currenTime = 0;
}

void PlanarPiercer::CancelCharge() {
    m_charge = false;
    m_currenTime = 0;
    m_currentAcceleration = 0;
    if (const Handle<Tarvo::Player>& player = GameLogic::player())
        player->m_boostingSpeedModifier = m_boostSpeedModifier;
    // The fade starts from the glow now shown, so a charge dropped halfway fades from 0.5, not
    // from 1.
    Tweens::Float(Glow(), 0, kFadeSeconds, {this, &PlanarPiercer::SetGlow})->SetEase(Ease::Linear);
}

void PlanarPiercer::LateUpdate() {
    const Handle<Tarvo::Player>& player = GameLogic::player();
    if (App::paused() || !player || player->isDead() || !m_charge) return;
    m_currenTime += Time::Delta();
    // With a trigger time of 4.5 s, 1.8 s of charge gives a glow of 0.4. The test keeps a zero
    // time out of the division.
    SetGlow(m_boostTriggerTime > 0 ? Clamp01(m_currenTime / m_boostTriggerTime) : 1.0f);
    // Holds the speed gained so far, not a rate: at 1 per second, two seconds of charge add 2 to
    // the saved modifier.
    m_currentAcceleration += m_accelerationValue * Time::Delta();
    player->m_boostingSpeedModifier = m_currentAcceleration + m_boostSpeedModifier;
    if (m_currenTime < m_boostTriggerTime) return;
    // Repeated each frame, since m_charge stays set until EndCharge; m_swiping keeps those frames
    // from starting a second routine.
    player->SetVelocity(kZero3);
    if (m_swiping) return;
    m_swiping = true;
    StartRoutine(Swipe());
}

Routine PlanarPiercer::Swipe() {
    if (m_animControl) {
        m_animControl->PlaySimpleOneShot(AnimControl::State::whip, AnimControl::AnimID::custom5,
                                         AnimControl::AnimID::none, 0);
    }
    co_await Seconds(kWhipWindUp);
    // The player is looked up again because it may have gone during the wait.
    if (const Handle<Tarvo::Player>& player = GameLogic::player(); player && m_vevararaPortal) {
        m_vevararaPortal->RotatePortal(kZero3);
        m_vevararaPortal->OnPlayPortal(player->position() + player->GetTransform()->Right() * m_portalOpeningDistance,
                                       m_portalScale);
        m_vevararaPortal->m_vortexDistance = m_vortexDistance;
    }
    // Without an AnimControl the condition holds at once.
    co_await Until([this] {
        return !m_animControl || m_animControl->state() != AnimControl::State::whip || m_animControl->isFinished();
    });
    EndCharge();
}

void PlanarPiercer::EndCharge() {
    m_charge = false;
    m_swiping = false;
    m_currenTime = 0;
    SetGlow(0);
    if (m_animControl) m_animControl->PlaySwim();
    m_currentAcceleration = 0;
    if (const Handle<Tarvo::Player>& player = GameLogic::player())
        player->m_boostingSpeedModifier = m_boostSpeedModifier;
}

void PlanarPiercer::SetGlow(float value) {
    if (m_renderer) m_renderer->OwnMaterial()->SetFloat(kGlowProperty, value);
}

float PlanarPiercer::Glow() const { return m_renderer ? m_renderer->ShownMaterial().GetFloat(kGlowProperty) : 0; }
