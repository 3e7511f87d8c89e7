/*
 * Keeps a second shark beside the player by filling in the hooks of the base class's state
 * machine: where to wander, what to hunt and how to follow a boost. While the player boosts, the
 * shark steers for a point on the player's body at twice the player's speed; afterwards it returns
 * to wandering or recovering. The ability at the end keeps one flag and compares it each frame
 * with the player's boost and height to switch the whirl.
 */
#include "sharks/companions/Brother.h"

#include "app/boot/App.h"
#include "app/catalog/SharkStats.h"
#include "creatures/ai/AnimControl.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TweenAnimation.h"
#include "run/eating/Eater.h"
#include "run/eating/Edible.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "ui/hud/UIHudManager.h"

namespace {
constexpr float kFollowSpeedScale = 2;

bool PlayerBoosts() { return GameLogic::player() && GameLogic::player()->isBoosting(); }
bool PlayerAboveWater() { return GameLogic::player() && GameLogic::player()->position().y > GameLogic::WaterHeight; }
}  // namespace

REGISTER(Brother) {
    FIELD(m_pointToFollowName);
    FIELD(m_angleToPosition);
}

REGISTER(BrothersWhirlAbility) {}

void Brother::Awake() {
    m_transform = GetTransform();
    CompanionShark::Awake();
}

void Brother::Start() {
    CompanionShark::Start();
    // The eater needs the mouth, swallow and shake points, which the base Start has just looked
    // up.
    if (m_eater) m_eater->Init(m_mouthPoint, m_swallowPoint, m_shakePoint, true, true);
    if (m_player) {
        const Handle<Transform> body = m_player->GetTransform();
        m_pointToFollow = body->FindDescendant(m_pointToFollowName);
        if (const Handle<Transform> follow = body->FindDescendant("Follow")) {
            m_followTween = follow->GetComponent<TweenAnimation>();
        }
    }
    SetStateWander(0);
}

void Brother::PlaySwim() {
    if (!m_animControl) return;
    if (PlayerBoosts()) {
        return m_animControl->PlaySimpleLoop(AnimControl::State::swim, AnimControl::AnimID::custom0);
    }
    m_animControl->PlaySwim(0);
}

void Brother::NewWanderStats() {
    m_wanderLocalRadius = kWanderRadius;
    m_wanderRotSpeed = kWanderRotSpeed;
}

Vector3 Brother::WanderOffset(float radius) const {
    if (m_player->isMoving()) {
        const Handle<Transform> player = m_player->cachedTransform();
        // A moving player gets a fixed station instead of a circle: the player's left axis turned
        // by the angle about its forward axis, at the full radius of 2. The blended radius passed
        // in serves only the circling case below.
        return AngleAxis(m_angleToPosition, player->Forward()) * -player->Right() * m_wanderLocalRadius;
    }
    const float phase = m_wanderLocalPhase * kDegToRad;
    return {radius * std::cos(phase), radius * std::sin(phase), 0};
}

bool Brother::IsPrey(Edible& creature) {
    return creature.CanBeBitten() && App::sharkStats()->currentShark >= creature.m_minSharkType &&
           creature.GetBabySharkReaction() != Edible::BabySharkReaction::none;
}

void Brother::OnAttackFinished() { PlaySwim(); }

void Brother::EnterChasePlayer() {
    if (m_animControl) m_animControl->PlaySimpleLoop(AnimControl::State::swim, AnimControl::AnimID::custom0);
    if (m_followTween) m_followTween->Play();
}

void Brother::UpdateChasePlayer() {
    // The speed is read again each frame, so the shark keeps closing in as the player accelerates.
    SetSpeed(kFollowSpeedScale * m_player->GetSpeed());
    if (m_collider) m_collider->SetEnabled(m_onScreen);
    ChaseSteering(m_pointToFollow ? m_pointToFollow->Position() : m_player->position());
    if (m_player->isBoosting()) return;
    WanderSafely(0);
    if (m_collider) m_collider->SetEnabled(true);
    if (m_followTween) m_followTween->Pause();
}

void Brother::LateFrame() {
    const Handle<UIHudManager> hud = UIHudManager::Instance();
    // The level held starts at 0, so the first other level seen also sets the scale; after that,
    // the scale is written only when the level changes.
    if (!hud || hud->Level() == m_playerLevel) return;
    m_playerLevel = hud->Level();
    m_transform->SetLocalScale(Vector3(App::sharkStats()->sharkScale));
}

bool BrothersWhirlAbility::SetAbility(bool turnOn) {
    if (turnOn) {
        if (!PlayerAboveWater()) OnActivateAbility();
        return false;
    }
    m_isPlaying = false;
    EnableVisualEffect(false);
    return false;
}

void BrothersWhirlAbility::OnActivateAbility() {
    m_isPlaying = true;
    EnableVisualEffect(true);
}

void BrothersWhirlAbility::Update() {
    if (m_isPlaying) {
        // Leaving the water in mid-boost ends the whirl. While the boost lasts, the other branch
        // asks again each frame and is refused until the player is back under water.
        if (PlayerAboveWater() || !PlayerBoosts()) SetAbility(false);
    } else if (PlayerBoosts()) {
        SetAbility(true);
    }
}
