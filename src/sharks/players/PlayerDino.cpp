/*
 * Ties a vortex to the boosted bite of two sharks. PlayAttackAnimation asks for the vortex while
 * boosting, UpdateAnimation goes on killing while it runs, and the end of the boost or of the
 * attack state asks for it to close. The basic shark opens it during its attack clip, so the end
 * of that clip closes it. The evolved one goes into a swim loop instead, so its vortex can last
 * until the boost ends.
 */
#include "sharks/players/PlayerDino.h"

#include "creatures/ai/AnimControl.h"
#include "creatures/props/EelPartFollow.h"
#include "engine/core/Register.h"
#include "engine/particles/ParticleSystem.h"
#include "run/player/PlayerMovementControl.h"
#include "sharks/equipment/Vortex.h"

using State = AnimControl::State;
using AnimID = AnimControl::AnimID;

namespace {

constexpr float kEvolvedBlend = 0.1f;
constexpr float kEvolvedLandBlend = 0.15f;

// An enabled vortex on an inactive object does not count as running.
bool Runs(const Handle<Vortex>& vortex) {
    return vortex && vortex->GetGameObject()->ActiveInHierarchy() && vortex->Enabled();
}

}  // namespace

REGISTER(PlayerDino) {}

REGISTER(PlayerDinoEvolved) {
    OPTIONAL_FIELD(m_bodyEffect);
    FIELD(m_follow);
}

// m_vortex goes first if set; the component found on the shark itself is the fallback.
Handle<Vortex> PlayerDino::vortex() const { return m_vortex ? m_vortex : m_sharkVortex; }

bool PlayerDino::VortexRuns() const { return Runs(vortex()); }

void PlayerDino::StartTarvo() {
    Player::StartTarvo();
    m_sharkVortex = GetComponent<Vortex>();
}

void PlayerDino::SetBoost(bool on) {
    // When BeginBoost refuses the change, clips, vortex, jets and trail all stay as they are.
    if (!BeginBoost(on)) return;
    // Switching on with no boost power left is no surge: with a power of 0 the fast swim is not
    // played and the trail is told false.
    const bool surges = on && m_boostPower > 0;
    if (surges) m_animControl->PlayFastSwim();
    if (!on && VortexRuns()) {
        vortex()->RequestDisable();
        // A dead shark must not be put back into its swim clip.
        if (!isDead()) m_animControl->PlaySwim(0);
    }
    if (!on) PutOutJets();
    UpdateBoostTrail(surges);
}

void PlayerDino::StopBoost() {
    Player::StopBoost();
    if (VortexRuns()) vortex()->RequestDisable();
}

void PlayerDino::UpdateAnimation() {
    const State state = m_animControl->state();
    if (state == State::swim) {
        CheckStartBiteAttempt();
        // The vortex kills while the shark swims, without an attack clip of its own;
        // CheckStartBiteAttempt comes first and may already have changed the state.
        if (VortexRuns()) BiteKill();
        return CheckStartTurnAnim();
    }
    if (state == State::attack) {
        if (m_animControl->isFinished()) {
            FinishAttackAnimation({.restAfterAttack = AnimationRules::Rest::never});
            if (vortex()) vortex()->RequestDisable();
        }
        // Runs on the frame the attack finishes too, after the vortex has been asked to close.
        return BiteKill();
    }
    UpdateAnimationStates({});
}

void PlayerDino::PlayAttackAnimation() {
    // A bite on land by a shark that can walk goes to the base class and never opens the vortex,
    // even when boosting.
    if (m_movementControl->m_canWalk && m_isBeached) return Player::PlayAttackAnimation();
    m_animControl->PlayAttack(0);
    if (vortex() && isBoosting()) vortex()->RequestEnable();
    m_animControl->SetLocalRateScale(m_biteAnimationSpeed);
}

bool PlayerDinoEvolved::VortexRuns() const { return Runs(m_sharkVortex); }

// Call only after VortexRuns has returned true: the vortex is used here without a check, and
// VortexRuns is false for an empty one.
void PlayerDinoEvolved::CloseVortex() {
    m_sharkVortex->RequestDisable();
    if (m_bodyEffect) m_bodyEffect->Stop();
}

void PlayerDinoEvolved::StartTarvo() {
    Player::StartTarvo();
    m_sharkVortex = GetComponent<Vortex>();
    m_animControl->m_defaultBlendTime = kEvolvedBlend;
}

void PlayerDinoEvolved::LateUpdate() {
    // The body parts are switched only when the beached state changes, not each frame. As
    // m_oldBeached starts false, they keep their initial setting until the first beaching, then go
    // off on land and on again in water.
    if (m_isBeached == m_oldBeached) return;
    m_oldBeached = m_isBeached;
    for (const Handle<EelPartFollow>& part : m_follow) part->SetEnabled(!m_isBeached);
}

void PlayerDinoEvolved::SetBoost(bool on) {
    if (!BeginBoost(on)) return;
    const bool surges = on && m_boostPower > 0;
    if (!on && VortexRuns()) {
        CloseVortex();
        if (!isDead()) m_animControl->PlaySwim(0);
    }
    if (!on) PutOutJets();
    UpdateBoostTrail(surges);
}

void PlayerDinoEvolved::StopBoost() {
    // The base version is not called here, so the power and the boosting flag have to be cleared
    // by hand.
    SetBoostPower(0);
    _boostData.IsBoosting = false;
    if (!isDead()) m_animControl->PlaySwim(0);
    if (VortexRuns()) CloseVortex();
}

void PlayerDinoEvolved::UpdateAnimation() {
    const State state = m_animControl->state();
    if (state == State::swim) {
        CheckStartBiteAttempt();
        if (VortexRuns()) BiteKill();
        return CheckStartTurnAnim();
    }
    if (state == State::attack) {
        if (m_animControl->isFinished()) {
            FinishAttackAnimation({.restAfterAttack = AnimationRules::Rest::never});
            // Asked to close whenever there is a vortex, running or not, and the body effect stops
            // with it.
            if (m_sharkVortex) m_sharkVortex->RequestDisable();
            if (m_bodyEffect) m_bodyEffect->Stop();
        }
        return BiteKill();
    }
    UpdateAnimationStates({.swimBlend = kEvolvedBlend});
}

void PlayerDinoEvolved::PlayAttackAnimation() {
    if (m_movementControl->m_canWalk && m_isBeached) {
        // On land a moving shark blends into its attack, while one with no sideways speed plays a
        // single one-shot.
        if (velocity().x != 0) return m_animControl->PlayAttackOnEarth(kEvolvedLandBlend);
        return m_animControl->PlaySimpleOneShot(State::attack, AnimID::custom1);
    }
    if (m_sharkVortex && isBoosting()) {
        m_sharkVortex->RequestEnable();
        // The loop plays under the swim state, not attack. UpdateAnimation therefore takes its
        // swim branch, where BiteKill runs as long as the vortex does.
        m_animControl->PlaySimpleLoop(State::swim, AnimID::custom0);
        if (m_bodyEffect) m_bodyEffect->Play();
        return;
    }
    m_animControl->PlayAttack(kEvolvedBlend);
}
