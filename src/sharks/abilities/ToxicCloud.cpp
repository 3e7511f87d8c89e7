/*
 * Runs the ultimate as a chain: activation holds the shark still and plays the inflation clip, the
 * end of that clip frees it, and marks in the clips call for the clouds. In a gold rush the
 * inflation leads into a looping clip, so clouds keep coming until the rush ends or the shark
 * dies. m_state covers the inflation and m_isBreathing the loop.
 */
#include "sharks/abilities/ToxicCloud.h"

#include "engine/core/Register.h"
#include "run/abilities/AbilityHelpers.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

namespace {
constexpr float kToxicityQuipChance = 0.3f;
}

REGISTER(ToxicCloud) {
    FIELD(m_player);
    FIELD(m_animControl);
    FIELD(m_toxicCloudPrefab);
    MESSAGE(OnAnimEvent);
}

void ToxicCloud::OnActivateAbility() {
    m_animControl->PlaySimpleOneShot(AnimControl::State::roar, AnimControl::AnimID::custom1);
    m_state = EState::SharkInflate;
    m_isBreathing = false;
    m_isPlaying = true;
    // Each way out of the inflation must undo this: the death branch in Update and EndInflation
    // both let the shark move again.
    m_player->SetSharkCanMove(false);
    if (const Handle<AbilityControl> ability = m_player->Ability()) ability->SetAbility(false);
}

void ToxicCloud::Update() {
    if (m_state == EState::SharkInflate) {
        // A shark killed while it puffs up plays its death through; the end of the inflation must not cover it.
        // No cloud comes now, so the power is free again for the meter to fill after a revival.
        if (m_player->isDead()) {
            m_state = EState::None;
            m_isPlaying = false;
            m_player->SetSharkCanMove(true);
            return;
        }
        if (m_animControl->isFinished()) EndInflation();
        return;
    }
    if (m_isBreathing && (!m_player->IsGoldRush || m_player->isDead())) StopBreathing();
}

void ToxicCloud::EndInflation() {
    m_state = EState::None;
    // The rush is tested as the inflation ends, so one that began meanwhile counts and one that
    // ran out does not.
    if (m_player->IsGoldRush) {
        m_animControl->PlaySimpleLoop(AnimControl::State::shoot, AnimControl::AnimID::custom0);
        if (const Handle<AbilityControl> ability = m_player->Ability()) ability->SetAbility(true);
        m_isBreathing = true;
    } else {
        m_animControl->PlaySwim();
    }
    m_player->SetSharkCanMove(true);
}

// The gold rush's breathing ends with the gold rush.
void ToxicCloud::StopBreathing() {
    m_isBreathing = false;
    // A dead shark keeps its death clip, and its ability is left as it is.
    if (m_player->isDead()) return;
    // If another clip has already replaced the loop, it is left to play.
    if (m_animControl->state() == AnimControl::State::shoot) m_animControl->PlaySwim();
    if (const Handle<AbilityControl> ability = m_player->Ability()) ability->SetAbility(false);
}

void ToxicCloud::OnAnimEvent(const AnimControl::AnimEventData& event) {
    if (event.animEvent != AnimControl::AnimEvent::shoot || !m_toxicCloudPrefab) return;
    // A shoot mark met outside the inflation and the loop breathes nothing.
    if (m_state != EState::SharkInflate && !m_isBreathing) return;
    BreatheCloud();
}

void ToxicCloud::BreatheCloud() {
    const Handle<Transform> mouth = m_player->mouthPoint();
    const Vector3 at = mouth ? mouth->Position() : m_player->position();
    Instantiate(m_toxicCloudPrefab, at, kIdentity);
    if (Tarvo::AbilityHelpers::Chance(kToxicityQuipChance)) {
        Tarvo::AbilityHelpers::ShowBigInfo("IG_TEXTPULSE_KELVAR_TOXICITY");
    }
    // Each cloud starts its own delay. In a gold rush the first one already clears m_isPlaying
    // while the loop goes on.
    StartRoutine(FinishCloudSoon());
}

Routine ToxicCloud::FinishCloudSoon() {
    co_await Seconds(kCloudFinishedDelay);
    CloudFinished();
}
