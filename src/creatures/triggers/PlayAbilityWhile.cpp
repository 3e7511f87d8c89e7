/*
 * Late in the frame, the wanted state is compared with `m_isPlaying`: a difference either begins a
 * delayed start or stops the ability at once. Subclasses answer the state question, and the start
 * routine is the one place that sets `m_isPlaying`.
 */
#include "creatures/triggers/PlayAbilityWhile.h"

#include "app/boot/Rozu.h"
#include "app/flow/FlowManager.h"
#include "engine/core/Register.h"
#include "run/abilities/AbilityControl.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "sharks/powerups/PowerUpAbility.h"

REGISTER(PlayAbilityWhile) {
    OPTIONAL_FIELD(m_abilityControl);
    OPTIONAL_FIELD(m_powerUpAbility);
    FIELD(m_waitForStart);
}

REGISTER(PlayBoostingAbility) {}

void PlayAbilityWhile::LateUpdate() {
    const bool inState = IsInState();
    if (m_isPlaying && !inState) {
        Stop();
    } else if (!m_isPlaying && inState) {
        // The handle stays set while a start waits, so later frames don't begin a second one.
        if (!m_coroutine) m_coroutine = StartRoutine(StartAfterDelay());
    } else if (!m_isPlaying) {
        // The state ended during the wait, so the start is dropped. With a wait of 2 seconds, a
        // state that lasts 1.5 plays nothing, and the next one waits the full 2 again.
        ForgetStart();
    }
}

void PlayAbilityWhile::Stop() {
    m_isPlaying = false;
    if (m_abilityControl) m_abilityControl->SetAbility(false);
    if (m_powerUpAbility) m_powerUpAbility->StopAbility();
    ForgetStart();
}

void PlayAbilityWhile::ForgetStart() {
    if (m_coroutine) m_coroutine->Stop();
    m_coroutine.reset();
}

Routine PlayAbilityWhile::StartAfterDelay() {
    co_await Seconds(m_waitForStart);
    while (MustWaitLonger()) co_await NextFrame();
    m_isPlaying = true;
    if (m_abilityControl) m_abilityControl->SetAbility(true);
    if (m_powerUpAbility) m_powerUpAbility->PlayAbility();
}

void PlayBoostingAbility::Awake() {
    if (!Rozu::_FlowManager || Rozu::_FlowManager->State != FlowManager::EState::InFrontEnd) return;
    SetEnabled(false);
    if (m_abilityControl) m_abilityControl->SetEnabled(false);
}

bool PlayBoostingAbility::IsInState() const {
    const Handle<Tarvo::Player>& player = GameLogic::player();
    return player && player->isBoosting();
}
