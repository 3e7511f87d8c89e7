/*
 * Skewers prey on a tusk that is first carried by the shark, with a kinematic body, and after Fire
 * flies as a free one. Trigger contacts choose by the prey's behaviour whether it is skewered,
 * killed at once or stuck into, while solid contacts make the fired tusk stick or break walls.
 * Skewered prey sit in m_impalementDatas as fractions of the tusk's length, and Update slides them
 * there. DestroyTusk ends it all once, guarded by m_destroyed. Init supplies the eater credited
 * with the kills and the body whose motion is tested, so it belongs before the first contact.
 */
#include "sharks/abilities/Impaler.h"

#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/sound/SoundEffect.h"
#include "app/sound/SoundPlayer.h"
#include "creatures/ai/AI.h"
#include "creatures/ai/AIJellyfish.h"
#include "creatures/ai/AnimControl.h"
#include "creatures/ai/MovementControl.h"
#include "creatures/effects/Splasher.h"
#include "creatures/props/Floater.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "foundation/utilities/TarvoUtilitiesScene.h"
#include "liveops/bosses/AIMine.h"
#include "liveops/missions/MissionEventManager.h"
#include "run/abilities/AbilityControl.h"
#include "run/abilities/AbilityControlAI.h"
#include "run/abilities/ShockAbility.h"
#include "run/eating/Eater.h"
#include "run/eating/Edible.h"
#include "run/effects/AttachedParticleEmitter.h"
#include "run/effects/AutoDeleter.h"
#include "run/effects/ParticleManager.h"
#include "run/kills/KillAccumulator.h"
#include "run/player/Player.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"
#include "run/walls/BreakWallController.h"

namespace {

constexpr float kSpinPerGrowth = 720;  // degrees: two turns for each unit of growth
// The ray starts 0.7 behind the base and is the tusk's length plus 0.9 long, so on a tusk lying in
// the plane it ends 0.2 past the tip: for a length of 2 it covers -0.7 to 2.2, measured from the
// base.
constexpr float kFireCheckBehind = 0.7f;
constexpr float kFireCheckBeyond = 0.9f;
constexpr float kTiny = 0.00001f;
constexpr float kSlideRate = 10;
constexpr float kTurnRate = 15;
constexpr float kTuskSlowdown = 0.9f;
constexpr float kWideCapsule = 0.5f;
constexpr float kSettleShare = 0.75f;
constexpr float kFiredKillDelay = 0.5f;
constexpr float kClearInterval = 0.1f;
constexpr float kFlightSeconds = 10;
constexpr float kRemainsLife = 5;
constexpr float kRemainsFade = 1;
constexpr float kFireShake = 0.2f;
constexpr int kGibs = 3;

using Behaviour = Edible::ImpaleBehaviour;

// A vector too short to have a direction gives zero. Its dot product is then 0, so a shark at rest
// fails the default m_impaleDifficulty of 0.5 and skewers nothing.
Vector3 Unit(Vector3 v) { return Magnitude(v) < kTiny ? kZero3 : Normalized(v); }

}  // namespace

REGISTER(Impaler) {
    FIELD(m_reparentTransform);
    FIELD(m_impalerStartTransform);
    FIELD(m_impalerEndTransform);
    FIELD(m_growthTransform);
    FIELD(m_deathAnimationSpeedCurveA);
    FIELD(m_solidCollider);
    FIELD(m_impaleCollider);
    FIELD(m_impaleGameplaySharkType);
    FIELD(m_impaleDifficulty);
}

void Impaler::Awake() {
    m_impalementDatas.clear();
    m_cachedTransform = GetTransform();
    m_cachedRigidbody = GetComponent<RigidBody>();
    // Off while the shark carries the tusk, so that only the trigger works; Fire switches it on.
    m_solidCollider->SetEnabled(false);
    m_solidCollider->IgnoreCollision(m_impaleCollider);
    // Measured now too, for a contact that comes before the first frame.
    m_impalerLength = Distance(m_impalerStartTransform->Position(), m_impalerEndTransform->Position());
}

void Impaler::Init(Handle<Eater> eater, Handle<RigidBody> parentRigidbody) {
    m_eater = std::move(eater);
    m_parentRigidbody = std::move(parentRigidbody);
}

// Growth stretches the tusk along X only and turns it as it comes out: 0.5 gives 360 degrees and 1
// gives 720, so at full size it is back at its unturned pose.
void Impaler::SetSize(float size) {
    m_growthTransform->SetLocalScale({size, 1, 1});
    m_growthTransform->SetLocalEulerAngles({size * kSpinPerGrowth, 0, 0});
}

// Not of unit length when the tusk leans out of the plane: a right vector of (0.8, 0, 0.6) gives
// length 0.8, and a fire speed of 20 becomes 16. CanFire normalizes it, Fire does not.
Vector3 Impaler::FireDirection() const {
    const Vector3 right = m_cachedTransform->Right();
    return {right.x, right.y, 0};
}

bool Impaler::CanFire() const {
    const Vector3 direction = Unit(FireDirection());
    const Vector3 from = m_impalerEndTransform->Position() - direction * kFireCheckBehind;
    return !Physics::Raycast(from, direction, m_impalerLength + kFireCheckBeyond, GameLogic::layerBitDefault);
}

bool Impaler::CanImpale(const Handle<Edible>& edible) const {
    return !(edible->useMinSharkType() && m_impaleGameplaySharkType < edible->m_minSharkType);
}

// Being kinematic is the mark of a carried tusk. Fire clears it, and a tusk whose body has been
// destroyed counts as detached too.
bool Impaler::IsAttached() const { return m_cachedRigidbody && m_cachedRigidbody->IsKinematic(); }

void Impaler::Update() {
    const Vector3 tip = m_impalerStartTransform->Position();
    const Vector3 base = m_impalerEndTransform->Position();
    // Measured on each frame because SetSize changes it, and the width of the next victim is
    // divided by it.
    m_impalerLength = Distance(tip, base);
    // The share of the remaining way covered in this frame: about a third at 30 frames a second.
    // From 0.1 seconds up it is 1, so a long frame lands on the target instead of passing it.
    const float slide = Clamp01(Time::Delta() * kSlideRate);
    // A victim can be destroyed by something else while it hangs here; its entry has to go before
    // the loop uses its transform.
    std::erase_if(m_impalementDatas, [](const ImpalementData& entry) { return !entry.Transform; });
    for (const ImpalementData& entry : m_impalementDatas) {
        const Vector3 target = tip + (base - tip) * Clamp01(entry.DistanceFactor);
        entry.Transform->SetPosition(Lerp(entry.Transform->Position(), target, slide));
        entry.Transform->SetLocalRotation(
            Slerp(entry.Transform->LocalRotation(), entry.Rotation, Time::Delta() * kTurnRate));
    }
}

void Impaler::OnTriggerEnter(Handle<Collider> other) {
    if (!m_cachedRigidbody || m_destroyed) return;
    const bool attached = IsAttached();
    // A carried tusk has to be driven at its prey. The velocity is taken at the tusk itself,
    // including the shark's turning, so a sideways swing counts as well as a charge. The default
    // limit of 0.5 allows up to 60 degrees between motion and target. A fired tusk skips this
    // test.
    if (attached && m_parentRigidbody) {
        const Vector3 at = m_impaleCollider->GetTransform()->Position();
        const Vector3 arm = at - m_parentRigidbody->Position();
        const Vector3 motion = Unit(m_parentRigidbody->Velocity() + Cross(m_parentRigidbody->AngularVelocity(), arm));
        const Vector3 toTarget = Unit(other->GetTransform()->Position() - m_impalerStartTransform->Position());
        if (Dot(motion, toTarget) < m_impaleDifficulty) return;
    }
    const Handle<Edible> edible = other->GetComponentInParent<Edible>();
    if (!edible || !CanImpale(edible)) return;
    // Only a fired tusk doubles the points, and it does so before the switch because the prey may
    // be killed in there.
    if (!attached) edible->DoublePoints = true;
    switch (edible->TheImpaleBehaviour()) {
        case Behaviour::impale: Impale(edible, other); break;
        case Behaviour::kill: InstantKillEdible(edible, edible->GetComponent<AIMine>()); break;
        // Nothing to do on the trigger: CheckStick handles these on solid contact, which needs a
        // fired tusk.
        case Behaviour::stick: break;
        case Behaviour::firedImpaleOnly:
            if (attached) break;
            StickInto(edible->GetTransform());
            // The tusk is seen sticking in the prey for half a second before the kill. The prey
            // may be gone by then, so its handle is tested again.
            Rozu::Wait(kFiredKillDelay, {this, [this, edible] {
                                             if (edible) InstantKillEdible(edible, edible->GetComponent<AIMine>());
                                         }});
            break;
        default: throw ArgumentError("an impale behaviour that the tusk does not know");
    }
    // A mine just met has been skewered or set off above. Anything else that a fired tusk meets
    // sets off the mines it carries.
    if (!edible->GetComponent<AIMine>()) ExplodeCarriedMines();
}

void Impaler::Impale(const Handle<Edible>& edible, const Handle<Collider>& hit) {
    // Stays set from the first skewering on, so later kills by this tusk report it too.
    m_deathCause = DeathCause::Skewered;
    if (App::soundPlayer()) {
        App::soundPlayer()->PlaySoundEffectAtPos(SoundEffect::sfx_impale, edible->GetTransform()->Position(), true,
                                                 0.85f, Random::Range(0.75f, 1.25f));
    }
    // Each victim takes a tenth of the speed: after three, about 73% is left.
    if (m_cachedRigidbody) m_cachedRigidbody->SetVelocity(m_cachedRigidbody->Velocity() * kTuskSlowdown);

    float width = 0;
    float baseAngle = 0;
    bool wideCapsule = false;
    // The collider's radius is in its own space; the scale brings it to world units, in which the
    // tusk's length is measured.
    const float scale = hit->GetTransform()->LossyScale().x;
    if (const auto capsule = hit.As<CapsuleCollider>()) {
        width = capsule->Radius() * 2 * scale;
        baseAngle = capsule->Direction() == 0 ? 90 : 0;
        wideCapsule = width >= kWideCapsule;
    } else if (const auto sphere = hit.As<SphereCollider>()) {
        width = sphere->Radius() * 2 * scale;
    } else {
        // Other shapes have no radius to tell how much of the tusk they would fill, so the tusk
        // sticks in them and ends.
        StickInto(hit->GetTransform());
        return;
    }
    // The part of the tusk that the victim takes up: a width of 0.5 on a length of 2 is 0.25.
    // Above 1 it would not fit at all and is killed instead.
    const float share = width / m_impalerLength;
    if (share > 1) {
        InstantKillEdible(edible, edible->GetComponent<AIMine>());
        return;
    }
    const Handle<Transform> victim = edible->GetTransform();
    // The world pose is kept, so the victim doesn't jump: Update slides it from where it was hit.
    // The angles read below are relative to the new parent, so this has to come first.
    victim->SetParent(m_reparentTransform, true);
    Strip(edible->GetGameObject());
    SwitchOffCarriedAbility(edible->GetGameObject());
    if (!edible->m_noBloodOrGibs) {
        const auto trail = edible->GetGameObject()->AddComponent<AttachedParticleEmitter>();
        trail->m_particlesToEmit = ParticleID::bloodTrail;
        trail->SetEmissionRate(Random::Range(0.5f, 2.0f));
    }
    StartRoutine(DyingAnimation(edible));

    const Vector3 euler = victim->LocalEulerAngles();
    float z = euler.z;
    // A wide capsule is turned three quarters of the way to the nearest half turn, to lie more
    // evenly on the tusk: 120 degrees is nearest to 180 and becomes 120 + 60 * 0.75 = 165. Others
    // keep the angle at which they were hit.
    if (wideCapsule) {
        const float nearest = Round(z / 180) * 180;
        z += (nearest - z) * kSettleShare;
    }
    // Entered half its width before the tip, because the loop below moves it along with the others
    // to half a width behind it. With shares of 0.25, 0.4 and 0.4 in turn, the first goes to
    // 0.125, 0.525 and 0.925; its far edge is then at 1.05, so it slides off. The newest always
    // fits, as its share is at most 1.
    m_impalementDatas.insert(m_impalementDatas.begin(), {edible, victim, Euler(euler.x, euler.y, baseAngle + z),
                                                         -share / 2, share / 2, edible->GetComponent<AIMine>()});
    for (ImpalementData& entry : m_impalementDatas) entry.DistanceFactor += share;
    // Collected first and killed after the erase, so that no kill runs while the list is being
    // changed.
    std::vector<ImpalementData> slidOff;
    std::erase_if(m_impalementDatas, [&](const ImpalementData& entry) {
        if (entry.DistanceFactor + entry.HalfWidthFactor <= 1) return false;
        slidOff.push_back(entry);
        return true;
    });
    for (const ImpalementData& entry : slidOff) KillEntry(entry);
    // Reported at the skewering, not when the victim later slides off or is cleared.
    Tarvo::MissionSystem::MissionEventManager::Instance()->FireKillEvent(edible);
}

// Leaves the victim without anything that would move it or touch others, since its place on the
// tusk now comes from Update alone. A body or movement of its own would work against that.
void Impaler::Strip(const Handle<GameObject>& victim) {
    using namespace Tarvo::TarvoUtilities;
    DisableAllColliders(victim);
    DisableAll<AI>(victim);
    DisableAll<AudioSource>(victim);
    DestroyAll<RigidBody>(victim);
    DestroyAll<MovementControl>(victim);
    DestroyAll<Floater>(victim);
    DestroyAll<Splasher>(victim);
    DestroyAll<JellyfishAnimControl>(victim);
    DestroyAll<Tarvo::AbilityControlAI>(victim);
}

void Impaler::SwitchOffCarriedAbility(const Handle<GameObject>& victim) {
    // Only the new victim's: an older victim's field was turned against the creatures already.
    const Handle<Tarvo::AbilityControl> ability =
        victim->GetComponentInChildren<Tarvo::AbilityControl>(Inactive::Include);
    if (!ability) return;
    ability->SetAbility(false);
    // A shock field is switched on again after it stops attacking the player, so the tusk carries
    // it live.
    if (const auto shock = ability.As<Tarvo::ShockAbility>()) {
        shock->SetAttacksPlayer(false);
        shock->SetAbility(true);
    }
}

Routine Impaler::DyingAnimation(Handle<Edible> edible) {
    Handle<Animation> clips;
    if (const auto control = edible->GetComponentInChildren<AnimControl>(Inactive::Include)) {
        if (control->IsAnimAvailable(AnimControl::AnimID::swim)) control->PlaySwim();
        clips = control->Anim();
    }
    if (!clips) clips = edible->GetComponentInChildren<Animation>(Inactive::Include);
    // The dying lasts 3 to 5 seconds, and t runs from 0 to 1 over it: with 4 seconds the rate is
    // 0.25, and the curve is read at 0.5 after 2 seconds. The handle is tested on each frame
    // because the victim may be destroyed meanwhile.
    const float rate = 1 / Random::Range(3.0f, 5.0f);
    for (float t = 0; t <= 1 && clips; t += rate * Time::Delta()) {
        for (const Ref<AnimationState>& state : clips->States()) {
            if (state->enabled && state->Weight() > 0) {
                // Looped, so that a short clip doesn't run out before the speed curve does.
                state->wrapMode = WrapMode::Loop;
                state->speed = m_deathAnimationSpeedCurveA.Evaluate(t);
            }
        }
        co_await NextFrame();
    }
}

void Impaler::KillEntry(const ImpalementData& entry) {
    if (entry.Mine) {
        entry.Mine->Explode(false, true);
    } else if (entry.Edible) {
        InstantKillEdible(entry.Edible, nullptr);
    }
}

// A mine explodes in place of being bitten, so it passes no kill through the accumulator. The
// guard also covers delayed calls, when the tusk or the prey may be gone.
void Impaler::InstantKillEdible(const Handle<Edible>& edible, const Handle<AIMine>& mine) {
    if (mine) {
        mine->Explode(false, true);
        return;
    }
    if (IsDestroyed() || !edible) return;
    const auto kills = New<KillAccumulator>(m_cachedTransform->Position());
    edible->OnBitten(m_eater, KillStyle::instagibs, kills, m_deathCause);
    kills->ProcessKills(true);
    if (!edible->m_noBloodOrGibs && !edible->m_corpsePrefab) {
        ParticleManager::SpawnGibs(kGibs, edible->GetTransform()->Position(), 0.1f, 1, true);
    }
}

void Impaler::ClearImpaler() {
    // One routine empties the list, however many contacts ask for it.
    if (!m_clearing) m_clearing = StartRoutine(Clearing());
}

Routine Impaler::Clearing() {
    while (!m_impalementDatas.empty()) {
        // The oldest victim, nearest the base, goes first. It is copied and removed before the
        // kill, so the list may change during it or the wait; victims added meanwhile are cleared
        // too. Five victims take 0.4 seconds from the first kill to the last.
        const ImpalementData last = m_impalementDatas.back();
        m_impalementDatas.pop_back();
        KillEntry(last);
        co_await Seconds(kClearInterval);
    }
}

void Impaler::ExplodeCarriedMines() {
    if (IsAttached()) return;
    if (std::ranges::any_of(m_impalementDatas,
                            [](const ImpalementData& entry) { return static_cast<bool>(entry.Mine); })) {
        ClearImpaler();
    }
}

void Impaler::Fire(float fireSpeed, Vector3 inheritedVelocity) {
    m_cachedTransform->SetParent(nullptr, true);
    if (!m_cachedRigidbody) return;
    if (App::soundPlayer()) {
        App::soundPlayer()->PlaySoundEffectAtPos(SoundEffect::sfx_fire_impaler, m_cachedRigidbody->Position(), true,
                                                 0.5f, Random::Range(0.9f, 1.1f));
    }
    if (GameLogic::gameCamera()) GameLogic::gameCamera()->ApplyCameraShake(kFireShake);
    const auto bubbles = GetGameObject()->AddComponent<AttachedParticleEmitter>();
    bubbles->m_particlesToEmit = ParticleID::batchedBubble;
    bubbles->m_underwaterOnly = true;
    bubbles->SetEmissionRate(1);
    m_solidCollider->SetEnabled(true);
    // From here IsAttached is false, so contacts skip the motion test and count as a fired tusk's.
    m_cachedRigidbody->SetIsKinematic(false);
    m_cachedRigidbody->SetConstraints(RigidBodyConstraints::FreezeRotation);
    Vector3 position = m_cachedRigidbody->Position();
    // Brought onto the plane of play, to match a fire direction that has no depth.
    position.z = 0;
    m_cachedRigidbody->SetPosition(position);
    m_cachedRigidbody->SetVelocity(inheritedVelocity + FireDirection() * fireSpeed);
    // Ends a flight that hit nothing. If the tusk has stuck before, DestroyTusk finds m_destroyed
    // set and does nothing.
    Rozu::Wait(kFlightSeconds, {this, [this] { DestroyTusk(false); }});
}

void Impaler::OnCollisionEnter(const Collision& collision) {
    CheckStick(collision);
    ExplodeCarriedMines();
    if (!collision.gameObject || !collision.gameObject->CompareTag("BreakableWall")) return;
    const auto wall = collision.gameObject->GetComponentInParent<BreakWallController>();
    const Handle<Tarvo::Player>& shark = GameLogic::player();
    // The wall is judged by the player's shark, not by the tusk, and broken at the first contact
    // point. This still happens when CheckStick has just stuck the tusk into it.
    if (wall && shark && wall->CanBeDestroyed(shark->SharkType) && collision.ContactCount() > 0) {
        wall->DestroyWall(collision.GetContact(0).point);
    }
}

void Impaler::OnCollisionStay(const Collision& collision) { CheckStick(collision); }

void Impaler::CheckStick(const Collision& collision) {
    if (!collision.transform) return;
    const Handle<Edible> edible = collision.transform->GetComponentInParent<Edible>();
    // Whatever has no Edible is scenery and takes the tusk. Prey that is skewered or killed is
    // left to the trigger.
    if (!edible || edible->TheImpaleBehaviour() == Behaviour::stick ||
        edible->TheImpaleBehaviour() == Behaviour::firedImpaleOnly) {
        StickInto(collision.transform);
    }
}

void Impaler::StickInto(const Handle<Transform>& target) {
    if (m_destroyed) return;
    m_cachedTransform->SetParent(target, true);
    DestroyTusk(true);
}

void Impaler::DestroyTusk(bool destroyRigidbody) {
    if (m_destroyed) return;
    // Set before the rest, so that contacts arriving during the teardown start nothing new.
    m_destroyed = true;
    // A stuck tusk loses its body in order to move with what it hangs on; one whose time ran out
    // keeps it and drifts on.
    if (destroyRigidbody && m_cachedRigidbody) Destroy(m_cachedRigidbody);
    Destroy(m_solidCollider);
    Destroy(m_impaleCollider);
    ClearImpaler();
    GetGameObject()->AddComponent<AutoDeleter>()->Initialize(New<AutoDeleter::SharedData>(kRemainsLife, kRemainsFade));
}
