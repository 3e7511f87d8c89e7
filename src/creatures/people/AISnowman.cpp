/*
 * Drives a snowman whose animation state doubles as his state machine. From idle he spots the
 * shark once, and when that clip ends ThrowOrSearch picks a throw or the search loop, again and
 * again. The ball itself leaves his hand only when the throw clip raises its shoot event. A bite
 * or fire calls Die, after which the base class stops calling Act. A small component at the end
 * moves its object along with the shark.
 */
#include "creatures/people/AISnowman.h"

#include "creatures/ai/CreatureActions.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "foundation/utilities/UtilScene.h"
#include "run/areas/AreaTransitionManager.h"
#include "run/eating/Edible.h"
#include "run/effects/ParticleManager.h"
#include "run/kills/KillAccumulator.h"
#include "run/kills/KillFeedback.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

REGISTER(SnowManAnimControl) {}

REGISTER(AISnowman) {
    FIELD(m_spotPlayerDistance);
    FIELD(m_snowBallPrefab);
    FIELD(m_snowmanHand);
    FIELD(m_snowBallSpeed);
    FIELD(m_snowBallDamage);
    FIELD(m_attackRangeY);
    MESSAGE(OnAnimEvent);
}

REGISTER(SnowTracking) {}

using namespace CreatureActions;

namespace {

AnimControl::AnimID OneOf(const std::array<AnimControl::AnimID, 3>& clips) {
    // This relies on Range leaving out its upper end: with three clips the index is 0, 1 or 2.
    return clips[Random::Range(0, static_cast<int>(clips.size()))];
}

}  // namespace

void SnowManAnimControl::PlayIdle() {
    PlaySimpleLoop(State::idle, OneOf({AnimID::idle, AnimID::custom0, AnimID::custom1}));
}

void SnowManAnimControl::PlayThrowSnowBallLeft() {
    PlaySimpleOneShot(State::attack, OneOf({AnimID::custom3, AnimID::custom4, AnimID::custom5}));
}

void SnowManAnimControl::PlayThrowSnowBallRight() {
    PlaySimpleOneShot(State::attack, OneOf({AnimID::custom6, AnimID::custom7, AnimID::custom8}));
}

void AISnowman::Start() {
    m_animControl = GetComponent<SnowManAnimControl>();
    const Vector3 position = m_transform->Position();
    const float ground = GameLogic::GetGroundHeight(position, kInfinity);
    // With no ground below, he stays where he was placed.
    if (ground == GameLogic::InvalidGroundHeight) return;
    // The root is lowered by the first child's offset so that the child meets the ground: ground 4
    // and offset 0.5 put the root at 3.5.
    m_transform->SetPosition({position.x, ground - m_transform->GetChild(0)->LocalPosition().y, 0});
}

void AISnowman::Act() {
    if (!m_animControl) return;
    const AnimControl::State clip = m_animControl->state();
    // A search may be broken off on any tick, but an attack clip has to play out first, or the
    // throw would be cut short.
    if (clip == AnimControl::State::turn || (clip == AnimControl::State::attack && m_animControl->isFinished())) {
        ThrowOrSearch();
    } else if (clip == AnimControl::State::idle && !m_hasSpottedPlayer && SharkCanBeAttacked() &&
               DistanceToShark(m_transform->Position()) < m_spotPlayerDistance) {
        m_animControl->PlaySpotPlayer();
        // Nothing here clears this again, so the spotting clip plays once.
        m_hasSpottedPlayer = true;
    }
}

void AISnowman::ThrowOrSearch() {
    const Vector3 here = m_transform->Position();
    // The shark is checked before its transform is used. With a range of 2, a height difference of
    // 1.5 allows a throw and exactly 2 does not.
    if (!SharkCanBeAttacked() || std::abs(SharkTransform()->Position().y - here.y) >= m_attackRangeY) {
        m_animControl->PlaySearchForPlayer();
    } else if (SharkTransform()->Position().x < here.x) {
        m_animControl->PlayThrowSnowBallLeft();
    } else {
        m_animControl->PlayThrowSnowBallRight();
    }
}

void AISnowman::OnAnimEvent(const AnimControl::AnimEventData& event) {
    // The shark may have gone since the clip began, so it is checked again at the moment of
    // release.
    if (event.animEvent == AnimControl::AnimEvent::shoot && SharkTransform()) ThrowSnowBall();
}

void AISnowman::ThrowSnowBall() {
    // The detour through two dimensions drops the hand's depth before the ball is launched.
    const Vector3 hand = ToVector3(ToVector2(m_snowmanHand->Position()));
    Shoot(m_snowBallPrefab, hand, kRight, LobVelocity(hand, SharkTransform()->Position(), m_snowBallSpeed),
          m_snowBallDamage);
    KillFeedback::PlayAt(SoundEffect::sfx_lobSnowball, m_transform->Position());
}

void AISnowman::OnBitten(Handle<Eater>, Ref<KillAccumulator>) {
    Die();
    ParticleManager::EmitBatchedParticle(ParticleID::splashLarge, m_transform->Position());
    ParticleManager::EmitBatchedParticle(ParticleID::icicles, m_transform->Position());
}

// Fire is handed to the Edible as a bite by the player's eater, with the caller's accumulator
// passed along. It needs an Edible on the same object.
void AISnowman::OnIgnite(float, Ref<KillAccumulator> killAccumulator) {
    Die();
    GetComponent<Edible>()->OnBitten(GameLogic::player()->eater(), KillStyle::instagibs, killAccumulator,
                                     DeathCause::None);
}

void SnowTracking::Update() {
    const Handle<AreaTransitionManager> areas = AreaTransitionManager::Instance();
    // There may be no area manager yet. Outside the Arctic, or without a shark, the object stays
    // at its last x; its height and depth are not touched.
    if (areas && areas->currentArea() == Area::Arctic && SharkTransform()) {
        Util::SetPosX(GetTransform(), SharkTransform()->Position().x);
    }
}
