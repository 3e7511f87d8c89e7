/*
 * Fires a breath beam from the shark's mouth. Activation poses the shark, at once or after a
 * transformation, and switches the beam on at the end of a frame. From then on `Update` grows the
 * beam, shortens it at solid hits, scales its visual and hands the colliders round it to `Ignite`,
 * until the flame time runs out and `SetAbility(false)` tidies up. The base class owns this course
 * and the firing state; the derived class supplies the pose, the closing animation, the wrath
 * effects and the burn quips through virtual calls.
 */
#include "run/abilities/AtomicBreathAbility.h"

#include <algorithm>

#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/sound/SoundPlayer.h"
#include "creatures/ai/AI.h"
#include "creatures/ai/AICollisionBasedEntity.h"
#include "creatures/ai/AnimControl.h"
#include "creatures/ai/TypeAttributes.h"
#include "creatures/crabs/AIGiantCrab.h"
#include "creatures/hazards/ToxicBarrel.h"
#include "creatures/vehicles/AISub.h"
#include "creatures/world/SharkCage.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/physics/PhysicsCast.h"
#include "foundation/utilities/Util.h"
#include "run/abilities/AbilityHelpers.h"
#include "run/eating/Edible.h"
#include "run/kills/KillAccumulator.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "run/walls/BreakWallController.h"
#include "sharks/abilities/VevararaWrath.h"

namespace Tarvo {

namespace {

// The default layer is not named here: `CastBeam` tests that one by itself, to find what stops the
// beam.
constexpr int kBeamLayers = GameLogic::layerBitFish | GameLogic::layerBitHitPlayerOnly | GameLogic::layerBitSolidEnemy |
                            GameLogic::layerBitNonCollidingEnemy | GameLogic::layerBitSolidEdible |
                            GameLogic::layerBitGarbage;
constexpr float kWrathDelay = 0.3f;
constexpr float kVevararaQuipChance = 0.6f;
constexpr float kBurnQuipChance = 0.02f;

using Anim = AnimControl::AnimID;
using AnimState = AnimControl::State;

float Wrap360(float degrees) {
    // `fmod` keeps the sign of its input, hence the step below: 750 gives 30, while -30 stays -30
    // and becomes 330.
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

}  // namespace

// `m_vfx` is used without a test throughout, so it has to be set; the two optional fields are
// tested before use.
REGISTER(AtomicBreathBeam) {
    FIELD(m_FlameDuration);
    FIELD(m_vfx);
    OPTIONAL_FIELD(m_impact);
    OPTIONAL_FIELD(m_flamingSfx);
    FIELD(m_igniteTimeMin);
    FIELD(m_igniteTimeMax);
    FIELD(m_MaxFlameDistance);
    FIELD(m_MaxRadius);
    FIELD(m_increaseFlameTime);
    FIELD(m_deathCause);
}

REGISTER(AtomicBreathAbility) {
    FIELD(m_isEvolved);
    OPTIONAL_FIELD(m_wrath);
    FIELD(m_playTransformAnimation);
    FIELD(m_showQuips);
    FIELD(m_vfxUseXAxis);
    FIELD(m_hasToRotate);
    FIELD(m_standUpAngle);
    FIELD(m_beamAngleOrientation);
}

AtomicBreathBeam::AtomicBreathBeam() { m_maxFoodNeededToActivate = 100; }

float AtomicBreathBeam::GetIgniteTime() const { return Random::Range(m_igniteTimeMin, m_igniteTimeMax); }

void AtomicBreathBeam::Awake() {
    m_animControl = GetComponentInParent<AnimControl>(Inactive::Include);
    // `SetAbility(false)` does nothing unless the beam counts as firing, so the flag is raised
    // first to make the whole switch-off run and hide the visual.
    m_isFiring = true;
    SetAbility(false);
    const float scale = Util::GetGlobalScaleQuick(GetTransform());
    m_totalMaxDistance = m_MaxFlameDistance * scale;
    // Both lengths now hold the scaled reach: 5 at a global scale of 2 becomes 10. `Update` grows
    // the beam towards one, and `ScaleVisual` divides by the other.
    m_MaxFlameDistance = m_totalMaxDistance;
    m_MaxRadius *= scale;
    if (m_impact) m_impact->GetGameObject()->SetActive(false);
}

void AtomicBreathBeam::Start() {
    // Has to be read before `ScaleVisual` first writes this axis, or a shortened beam would be
    // taken for the full one.
    const Vector3 scale = m_vfx->LocalScale();
    m_initScale = UsesXAxis() ? scale.x : scale.z;
}

bool AtomicBreathBeam::SetAbility(bool turnOn) {
    if (m_isFiring && !turnOn) {
        SwitchOff();
        return true;
    }
    if (!m_isFiring && turnOn) {
        SwitchOn();
        return true;
    }
    return false;
}

void AtomicBreathBeam::SwitchOn() {
    m_isFiring = true;
    // The derived class zeroes the flame time here. Without that, a second beam would start with
    // its time already used up and end in its first `Update`.
    OnSwitchOn();
    m_vfx->GetGameObject()->SetActive(true);
    // Muting is looked at only when the beam starts.
    if (m_flamingSfx && App::soundPlayer() && !App::soundPlayer()->IsSoundMuted()) {
        m_flamingSfx->loop = true;
        m_flamingSfx->Play();
    }
}

void AtomicBreathBeam::SwitchOff() {
    m_isFiring = false;
    m_vfx->GetGameObject()->SetActive(false);
    // Lets the next beam hit the giant crab again; within one beam the crab takes a single hit.
    m_giantCrabHitDone = false;
    if (m_flamingSfx) {
        m_flamingSfx->loop = false;
        m_flamingSfx->Stop();
    }
    PlayAfterBeam();
    OnSwitchedOff();
    if (m_impact) {
        m_impact->Stop();
        m_impact->GetGameObject()->SetActive(false);
    }
}

void AtomicBreathBeam::PlayAfterBeam() {
    const Handle<Player>& player = GameLogic::player();
    // A dead shark keeps its die clip: the end of that clip is what brings the save-me offer.
    if (!m_animControl || !player || player->isDead()) return;
    // A beached shark goes straight to its beached clip, without the closing animation.
    if (player->isBeached()) {
        m_animControl->PlayBeached();
        m_wasBeached = true;
    } else if (!PlayClosingAnimation()) {
        m_animControl->PlaySwim();
        m_wasBeached = false;
    }
}

void AtomicBreathBeam::Update() {
    if (App::paused()) {
        if (m_flamingSfx) m_flamingSfx->Pause();
        return;
    }
    if (!m_isFiring) return;
    // The pause check above returns before this, so a paused game uses up none of the beam's time.
    m_currentFlameTime += Time::Delta();
    if (m_currentFlameTime >= m_FlameDuration) {
        SetAbility(false);
        return;
    }
    const Vector3 position = GetTransform()->Position();
    if (m_flamingSfx) {
        m_flamingSfx->UnPause();
        m_flamingSfx->pitch = AbilityHelpers::PitchAtHeight(position.y);
    }
    // With a reach of 10 and a growth time of 0.2 s, the beam is 5 long after 0.1 s and stays at
    // 10 from 0.2 s on.
    m_dist = m_totalMaxDistance * Clamp01(m_currentFlameTime / m_increaseFlameTime);
    // The order matters: the cast may shorten `m_dist`, and both the visual and the burning use
    // the shortened length.
    CastBeam();
    ScaleVisual();
    BurnInCapsule();
    const Handle<Player>& player = GameLogic::player();
    // The shark has moved between water and land during the beam. `Shoot` takes the pose that fits
    // and records the new state, which keeps this from running again on the next frame.
    if (player && m_wasBeached != player->isBeached()) {
        Shoot();
        player->SetSharkCanMove(true);
    }
}

void AtomicBreathBeam::CastBeam() {
    const Handle<Transform> transform = GetTransform();
    m_hit = Physics::Raycast(transform->Position(), transform->Right(), m_dist, GameLogic::layerBitDefault);
    if (!m_hit) {
        if (m_impact && m_impact->GetGameObject()->ActiveSelf()) {
            m_impact->Stop();
            m_impact->GetGameObject()->SetActive(false);
        }
        return;
    }
    // A breakable wall does not shorten the beam, which keeps its length in the frame that breaks
    // the wall; any other hit cuts the beam at the point of contact.
    if (m_hit->collider->CompareTag("BreakableWall")) {
        if (const auto wall = m_hit->collider->GetComponentInParent<BreakWallController>())
            wall->DestroyWall(m_hit->point);
    } else {
        m_dist = std::min(m_hit->distance, m_dist);
    }
    if (m_impact) {
        if (!m_impact->GetGameObject()->ActiveSelf()) m_impact->GetGameObject()->SetActive(true);
        m_impact->GetTransform()->SetPosition(m_hit->point);
        m_impact->Play();
    }
}

void AtomicBreathBeam::ScaleVisual() {
    Vector3 scale = m_vfx->LocalScale();
    (UsesXAxis() ? scale.x : scale.z) = m_dist * m_initScale / m_MaxFlameDistance;
    m_vfx->SetLocalScale(scale);
}

void AtomicBreathBeam::BurnInCapsule() {
    const Handle<Transform> transform = GetTransform();
    const Vector3 origin = transform->Position();
    const Vector3 right = transform->Right();
    // Depth is dropped from both ends, so the capsule lies in the plane z = 0 wherever the mouth
    // is.
    const Vector3 start{origin.x, origin.y, 0};
    const Vector3 end{origin.x + right.x * m_dist, origin.y + right.y * m_dist, 0};
    PhysicsCast& cast = PhysicsCastCache::Instance();
    cast.CapsuleCastAll(start, end, m_MaxRadius, right, m_dist, kBeamLayers);
    // This runs on each frame of the beam, so one collider can reach `Ignite` many times before
    // the beam ends.
    for (const RaycastHit& hit : cast.GetRaycastHits().ToList()) {
        if (hit.collider) Ignite(hit.collider);
    }
}

bool AtomicBreathBeam::BurnOrCollect(const Handle<Collider>& collider, bool endAtBarrelOrCage, ParticleID burnParticle,
                                     DeathCause burnCause) {
    // A false result tells the caller that nothing was burned that deserves a quip: shields,
    // creatures whose `OnHitDone` answers true, and collected items all end that way.
    if (collider->CompareTag("shield")) return false;
    if (const auto creature = collider->GetComponent<AI>(); creature && creature->OnHitDone()) return false;
    if (collider->CompareTag("ToxicBarrel")) {
        if (const auto barrel = collider->GetComponent<ToxicBarrel>()) barrel->Ignite();
        // When the caller does not end here, the barrel goes on to the steps below and may also be
        // burned as an entity or an edible.
        if (endAtBarrelOrCage) return false;
    }
    if (collider->CompareTag("BreakOnCrossThrough")) {
        if (const auto cage = collider->GetComponent<SharkCage>()) cage->OnSelfDestruct(nullptr);
        if (endAtBarrelOrCage) return false;
        return true;
    }
    const Handle<Player>& player = GameLogic::player();
    // A giant crab takes the last branch until its hit is done; after that it is treated like any
    // other collider.
    if (m_giantCrabHitDone || !collider->CompareTag("GiantCrab")) {
        if (const auto entity = collider->GetComponentInParent<AICollisionBasedEntity>()) {
            entity->Destroy(player->eater());
        } else if (const auto edible = collider->GetComponentInParent<Edible>()) {
            const auto kills = New<KillAccumulator>(player->position());
            const std::string& typeId = edible->GetTypeAttributes()->m_ID;
            // Collectables and battle pass tokens are bitten at once instead of set alight, and
            // credited to the player's eater.
            if (TypeAttributes::IsCollectable(typeId) || typeId == "battlePassToken") {
                edible->OnBitten(player->eater(), KillStyle::instakill, kills, m_deathCause);
                return false;
            }
            edible->OnIgniteAll(GetIgniteTime(), kills, burnParticle, burnCause);
        } else if (const auto sub = collider->GetComponent<AISub>()) {
            sub->m_pointsForKilling *= 2;
            sub->m_deathCause = m_deathCause;
            sub->OnSelfDestruct(nullptr);
        }
    } else if (const auto crab = collider->GetComponent<AIGiantCrab>()) {
        crab->OnHitByPlayer();
        m_giantCrabHitDone = true;
    }
    return true;
}

void AtomicBreathBeam::ShowVevararaQuip() const {
    if (AbilityHelpers::Chance(kVevararaQuipChance)) AbilityHelpers::ShowBigInfo("IG_TEXTPULSE_VEVARARA_BEAM");
}

Routine AtomicBreathBeam::SwitchOnAtFrameEnd() {
    // The caller has already set the pose and the beam's angle, so the beam first shows in its
    // final direction. If a beam is already firing, `SetAbility` changes nothing.
    co_await EndOfFrame();
    SetAbility(true);
}

bool AtomicBreathBeam::IsTransforming() const {
    const Handle<Player>& player = GameLogic::player();
    // False as well when the player or its animator is gone or another state has taken over, so a
    // wait on this cannot hang on an interrupted transformation.
    return player && player->animControl() && player->animControl()->state() == AnimState::transform &&
           !player->animControl()->isFinished();
}

Routine AtomicBreathBeam::WhileTransforming(Action<> then) {
    co_await Until([this] { return !IsTransforming(); });
    then();
}

void AtomicBreathAbility::Start() {
    AtomicBreathBeam::Start();
    // `Shoot` adds to this angle each time, so it is kept from before the first turn; adding to
    // the current angle would pile up.
    m_originalAngle = Wrap360(GetTransform()->LocalEulerAngles().z);
}

void AtomicBreathAbility::OnFireAtomicBreath() {
    const Handle<Player>& player = GameLogic::player();
    if (!player || player->isDead()) return;
    const AnimState state = player->animControl() ? player->animControl()->state() : AnimState::none;
    // Nothing has been changed yet at this point, so a refused activation leaves no trace.
    if (state == AnimState::wade || state == AnimState::lay) return;
    if (!m_playTransformAnimation) {
        Shoot();
        StartRoutine(SwitchOnAtFrameEnd());
    } else {
        if (player->isBeached()) {
            // Held still on land only while transforming; the callback below gives movement back,
            // also when the animation is cut short.
            player->SetSharkCanMove(false);
            player->animControl()->PlaySimpleOneShot(AnimState::transform, Anim::custom6);
        } else {
            player->animControl()->PlaySimpleOneShot(AnimState::transform, Anim::custom5);
        }
        StartRoutine(WhileTransforming({this, [this] {
                                            Shoot();
                                            StartRoutine(SwitchOnAtFrameEnd());
                                            if (GameLogic::player()) GameLogic::player()->SetSharkCanMove(true);
                                        }}));
    }
    // The delay counts from the activation, not from the beam, so with a transformation the wrath
    // look can come first.
    SwitchWrathLater(true);
}

void AtomicBreathAbility::SwitchWrathLater(bool value) {
    if (!m_wrath) return;
    Rozu::Wait(kWrathDelay, {this, [this, value] {
                                 // Tested again because the wrath component may have gone during
                                 // the delay. On and off wait equally long, so they take effect in
                                 // the order they were asked for.
                                 if (m_wrath) m_wrath->ActivateEffects(value);
                             }});
}

bool AtomicBreathAbility::PlayClosingAnimation() {
    if (!m_playTransformAnimation) return false;
    // `PlayAfterBeam`, the caller, has already made sure of the animator.
    m_animControl->PlaySimpleOneShot(AnimState::transform, Anim::custom5);
    StartRoutine(WhileTransforming({this, [this] {
                                        const Handle<Player>& player = GameLogic::player();
                                        // The shark may die while the closing animation plays; the
                                        // swim clip must not replace its die clip.
                                        if (m_animControl && player && !player->isDead()) m_animControl->PlaySwim();
                                    }}));
    return true;
}

void AtomicBreathAbility::OnSwitchedOff() { SwitchWrathLater(false); }

void AtomicBreathAbility::Shoot() {
    const Handle<Player>& player = GameLogic::player();
    if (m_animControl && player && m_animControl->IsAnimAvailable(Anim::shoot)) {
        m_animControl->UnPauseWalk();
        const bool beached = player->isBeached();
        m_animControl->PlaySimpleLoop(AnimState::shoot, beached ? Anim::custom1 : Anim::shoot);
        m_wasBeached = beached;
        if (m_hasToRotate) {
            // On land the beam is raised by `m_standUpAngle`: an original angle of 350 with 29
            // added gives 379, the same direction as 19.
            const float angle = m_originalAngle + (beached ? m_standUpAngle : 0);
            GetTransform()->SetLocalEulerAngles({0, m_beamAngleOrientation, angle});
        }
    }
    // Stands outside the animation test, so the quip gets its chance on each call, including a
    // change of pose in mid-beam.
    if (player && player->SharkType == SharkType::vevarara) ShowVevararaQuip();
}

void AtomicBreathAbility::Ignite(const Handle<Collider>& collider) {
    const ParticleID burn = m_isEvolved ? ParticleID::ignited : ParticleID::ignitedBlue;
    if (!BurnOrCollect(collider, false, burn, m_deathCause)) return;
    // The draw is made for each burned collider on each frame, so even 0.02 adds up: 50 burns give
    // one quip on average.
    if (!m_showQuips || !AbilityHelpers::Chance(kBurnQuipChance)) return;
    // The death cause is decided first; being evolved matters only for the `AtomicBreath` cause.
    const char* key = m_deathCause != DeathCause::AtomicBreath ? "IG_TEXTPULSE_SHARKNAME_RAYSOFEXTINCTION"
                      : m_isEvolved                            ? "IG_TEXTPULSE_MAGMAJIRA_ATOMICBREATH"
                                                               : "IG_TEXTPULSE_SHARKJIRA_ATOMICBREATH";
    AbilityHelpers::ShowFloating(key, collider->GetTransform()->Position(), kZero3, true);
}

}  // namespace Tarvo
