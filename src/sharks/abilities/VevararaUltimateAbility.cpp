/*
 * Plays a transformation, then starts one of two child abilities chosen by the shark's height.
 * OnActivateAbility begins the animation and the delayed start, while LateUpdate watches for the
 * end of the animation and of the child and then plays the way back. During a gold rush the child
 * runs alone, without animation or wrath effects.
 */
#include "sharks/abilities/VevararaUltimateAbility.h"

#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "creatures/ai/AnimControl.h"
#include "engine/core/Register.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "sharks/abilities/VevararaWrath.h"

namespace {
constexpr float kWrathOffDelay = 0.3f;
}

REGISTER(VevararaUltimateAbility) {
    FIELD(m_portalAbility);
    FIELD(m_meteorAbility);
    FIELD(m_animControl);
    FIELD(m_abilityThreshHold);
    FIELD(m_wrath);
    FIELD(m_timeToOpenPortal);
}

void VevararaUltimateAbility::OnActivateAbility() {
    if (m_isAbilityActive) return;
    m_isAbilityActive = true;
    const Handle<Tarvo::Player>& shark = GameLogic::player();
    if (shark->IsGoldRush) {
        RunChildAbility();
        return;
    }
    // Covers the gap before the child starts; without it LateUpdate would find no active child and
    // end the ability at once.
    m_waitingForActivation = true;
    if (shark->isBeached()) {
        shark->SetSharkCanMove(false);
        m_animControl->PlaySimpleOneShot(AnimControl::State::transform, AnimControl::AnimID::custom6);
    } else {
        m_animControl->PlaySimpleOneShot(AnimControl::State::transform, AnimControl::AnimID::custom5);
    }
    Rozu::Wait(m_timeToOpenPortal, {this, [this] {
                                        m_wrath->ActivateEffects(true);
                                        RunChildAbility();
                                        m_waitingForActivation = false;
                                    }});
    m_isPlayingAnimation = true;
}

void VevararaUltimateAbility::RunChildAbility() {
    // Height is read when the child starts, after the wait: by default y = 2 brings meteors and
    // 1.9 the portal.
    const bool high = GameLogic::player()->position().y >= m_abilityThreshHold;
    (high ? m_meteorAbility : m_portalAbility)->OnActivateAbility();
}

bool VevararaUltimateAbility::ChildIsActive() const {
    return m_meteorAbility->IsAbilityActive() || m_portalAbility->IsAbilityActive();
}

void VevararaUltimateAbility::LateUpdate() {
    const Handle<Tarvo::Player>& shark = GameLogic::player();
    if (App::paused() || !shark || shark->isDead()) return;
    if (m_isPlayingAnimation && m_animControl->isFinished()) {
        if (shark->isBeached()) {
            m_animControl->PlaySimpleLoop(AnimControl::State::beached, AnimControl::AnimID::idle);
        } else {
            m_animControl->PlaySwim();
        }
        m_isPlayingAnimation = false;
        shark->SetSharkCanMove(true);
    }
    if (!m_isAbilityActive || ChildIsActive() || m_waitingForActivation) return;
    m_isAbilityActive = false;
    if (shark->IsGoldRush) return;
    if (shark->isBeached()) {
        m_wrath->ActivateEffects(false);
        return;
    }
    m_animControl->PlaySimpleOneShot(AnimControl::State::swim, AnimControl::AnimID::custom5);
    // Lets the block above return the shark to swimming once this clip ends.
    m_isPlayingAnimation = true;
    Rozu::Wait(kWrathOffDelay, {this, [this] { m_wrath->ActivateEffects(false); }});
}
