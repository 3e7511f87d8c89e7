/*
 * Adapts the general player to the kraken's drill, saw and whip. SetBoost turns IsDrilling on, and
 * the end of the boost, the start of the saw or the ultimate turns it off. The flag and the
 * animation state together then decide how the kraken bites, whether it flinches and which death
 * cause its victims get.
 */
#include "sharks/kraken/PlayerKraken.h"

#include "app/localization/Localization.h"
#include "creatures/ai/AnimControl.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "run/abilities/AbilityControl.h"
#include "run/eating/DeathCause.h"
#include "run/player/PlayerMovementControl.h"
#include "sharks/players/SharkFamily.h"

using State = AnimControl::State;
using AnimID = AnimControl::AnimID;

namespace {
constexpr float kLandAttackBlend = 0.05f;
constexpr int kPlainBiteAbove = 49;  // of a draw from 0 to 99; the rest lash with a tentacle
}  // namespace

REGISTER(PlayerKraken) {}

void PlayerKraken::SetBoost(bool on) {
    // A refused change must leave the clip and the drill flag as they are.
    if (!BeginBoost(on)) return;
    const bool surges = on && m_boostPower > 0;
    if (surges) {
        // No drill starts over the saw or the ultimate; such a boost plays the fast swim if there
        // is one.
        if (m_animControl->state() != State::saw && !IsUltimateAbilityPlaying()) {
            m_animControl->PlaySimpleLoop(State::swim, AnimID::custom0);
            IsDrilling = true;
        } else if (m_hasFastSwim) {
            m_animControl->PlayFastSwim();
        }
    }
    if (!on) {
        PutOutJets();
        if (IsDrilling) {
            IsDrilling = false;
            // The flag is dropped in any case, but the swim clip must not replace the ultimate's
            // clip or a death clip.
            if (!IsUltimateAbilityPlaying() && !isDead()) m_animControl->PlaySwim(0);
        }
    }
    UpdateBoostTrail(surges);
}

void PlayerKraken::StopBoost() {
    SetBoostPower(0);
    _boostData.IsBoosting = false;
    // This reads IsDrilling, so the flag may be cleared only afterwards.
    if (!isDead() && (m_hasFastSwim || (IsDrilling && !IsUltimateAbilityPlaying()))) m_animControl->PlaySwim(0);
    IsDrilling = false;
}

void PlayerKraken::StartGoldRushAbility() {
    // A running ultimate keeps its clip; WhipOfChaos starts the saw itself if the gold rush is
    // still on when it ends.
    if (m_ultimateAbility && m_ultimateAbility->IsAbilityActive()) return;
    m_animControl->PlaySaw();
    IsDrilling = false;
}

void PlayerKraken::StopGoldRushAbility() {
    if (!isDead()) m_animControl->PlaySwim(0);
}

void PlayerKraken::OnAcivateUltimateAbility() {
    Player::OnAcivateUltimateAbility();
    IsDrilling = false;
}

void PlayerKraken::UpdateAnimation() {
    const State state = m_animControl->state();
    // Drill and saw kill through BiteKill on each call, without going through the usual attack
    // states.
    if ((state == State::swim && IsDrilling) || state == State::saw) return BiteKill();
    UpdateAnimationStates({.flameBiteKill = false});
}

void PlayerKraken::PlayAttackAnimation() {
    if (m_movementControl->m_canWalk && m_isBeached) return m_animControl->PlayAttackOnEarth(kLandAttackBlend);
    // Draws 50 to 99 give the plain bite and 0 to 49 the tentacle, so each comes up half the time.
    if (Random::Range(0, 100) > kPlainBiteAbove) {
        m_animControl->PlayAttack(0);
    } else {
        m_animControl->PlaySimpleOneShot(State::attack, AnimID::custom4);
    }
    m_animControl->SetLocalRateScale(m_biteAnimationSpeed);
}

void PlayerKraken::PlayHitReact() {
    if (IsDrilling || !SharkFamily::HitReactAllowed(*m_animControl, m_unstoppable)) return;
    m_animControl->PlayHitReact();
}

DeathCause PlayerKraken::GetDeathCause() const {
    if (IsDrilling) return DeathCause::Drilled;
    if (m_animControl->state() == State::saw) return DeathCause::Saw;
    return IsUltimateAbilityPlaying() ? DeathCause::Whip : DeathCause::Eaten;
}

std::string PlayerKraken::GetBiteFailedQuip() const {
    return Localization::instance()->Get("IG_TEXTPULSE_USE_KRAKEN_TENTACLEDRILL");
}
