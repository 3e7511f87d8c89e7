/*
 * Follows the player's gold rush through two states. When the rush begins the shark growls, and
 * once that clip is over the attacking fish in reach are sent after it, frame after frame, until
 * the rush ends. A fish's own data is saved before the first change and put back at the end.
 * m_isGoldRush records a running taunt, and its difference from the player's flag marks the start
 * and the end.
 */
#include "sharks/abilities/TauntGrowl.h"

#include <algorithm>

#include "app/boot/App.h"
#include "app/sound/SoundPlayer.h"
#include "engine/core/Register.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "foundation/physics/PhysicsOverlap.h"
#include "run/abilities/AbilityHelpers.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

namespace {

// TauntFish turns the second reaction into the first, so a fish already taunted still passes this
// test on later frames.
bool Attacks(AIGenericFish::PlayerReaction reaction) {
    return reaction == AIGenericFish::PlayerReaction::attack ||
           reaction == AIGenericFish::PlayerReaction::attackFromBehind;
}

}  // namespace

REGISTER(TauntGrowl) {
    FIELD(m_tauntRadius);
    OPTIONAL_FIELD(m_tauntVfx);
    MESSAGE(OnAnimEvent);
}

void TauntGrowl::Start() {
    m_player = GetComponent<Tarvo::Player>();
    m_animControl = GetComponent<AnimControl>();
}

void TauntGrowl::Update() {
    // Nothing advances while the shark is dead, so a rush that ends in that time is noticed here
    // only once it lives again.
    if (App::paused() || !m_player || m_player->isDead()) return;
    if (m_state == EState::Swim) BeginOrEndTaunt();
    // This is a separate test, not an else, so a growl begun just above is followed in the same
    // frame.
    if (m_state == EState::Growl) {
        FollowGrowl();
    } else if (m_isGoldRush) {
        TauntFish();
    }
}

void TauntGrowl::BeginOrEndTaunt() {
    if (!m_isGoldRush && m_player->IsGoldRush) {
        if (m_animControl) m_animControl->PlaySimpleOneShot(AnimControl::State::roar, AnimControl::AnimID::custom1);
        m_isGoldRush = true;
        m_state = EState::Growl;
        Tarvo::AbilityHelpers::ShowBigInfo("IG_TEXTPULSE_SHARKHAN_TAUNTGROWL");
    } else if (m_isGoldRush && !m_player->IsGoldRush) {
        m_isGoldRush = false;
        ResetFish();
    }
}

void TauntGrowl::FollowGrowl() {
    // The growl is over when its clip has finished or another state has replaced it, so an
    // interruption does not hold the taunt back. A rush that ends during the growl is noticed one
    // frame after it: the fish are taunted once and then released.
    if (m_animControl && m_animControl->state() == AnimControl::State::roar && !m_animControl->isFinished()) return;
    if (m_animControl) m_animControl->PlaySwim();
    TauntFish();
    m_state = EState::Swim;
}

void TauntGrowl::TauntFish() {
    std::erase_if(m_enemies, [](const Handle<AIGenericFish>& fish) { return !fish; });
    const Handle<Transform> transform = GetTransform();
    Tarvo::PhysicsOverlap& overlap = Tarvo::PhysicsOverlapCache::Instance();
    // A radius of 30 on a shark of scale 2 reaches 60 units.
    overlap.OverlapSphere(transform->Position(), m_tauntRadius * transform->LocalScale().x, GameLogic::layerBitFish);
    for (const Handle<Collider>& collider : overlap.GetColliders().ToList()) {
        const Handle<AIGenericFish> fish = collider->GetComponent<AIGenericFish>();
        if (!fish || !Attacks(fish->m_playerReaction)) continue;
        if (std::ranges::find(m_enemies, fish) == m_enemies.end()) {
            // The save must come before the changes below and once per taunt; a later save would
            // record the taunted values as the fish's own.
            fish->SaveEnemyData();
            m_enemies.push_back(fish);
        }
        if (fish->m_playerReaction == AIGenericFish::PlayerReaction::attackFromBehind) {
            fish->m_playerReaction = AIGenericFish::PlayerReaction::attack;
        }
        fish->m_seeVictimDistance = kTauntSightDistance;
        fish->SetStateChase(transform, true);
    }
}

void TauntGrowl::ResetFish() {
    std::erase_if(m_enemies, [](const Handle<AIGenericFish>& fish) { return !fish; });
    for (const Handle<AIGenericFish>& fish : m_enemies) {
        // The fish gets its own data back before it is told to flee.
        fish->ResetEnemyData();
        fish->SetStateEvade(GetTransform(), true);
    }
    m_enemies.clear();
}

void TauntGrowl::OnAnimEvent(const AnimControl::AnimEventData& event) {
    // Effect and sound wait for the mark in the clip, so they match the movement and not the first
    // moment of the rush.
    if (event.animEvent != AnimControl::AnimEvent::miscFX) return;
    if (m_tauntVfx) m_tauntVfx->Play();
    if (App::soundPlayer()) {
        App::soundPlayer()->PlaySoundEffectAtPos(SoundEffect::sfx_sharkhan_taunt, GetTransform()->Position());
    }
}
