/*
 * Runs a portal through opening, a timed swirl and closing, one step per frame. While it swirls,
 * each frame sweeps a sphere for creatures, holds what it catches and hands it to a
 * SpiralMovement, then kills whatever has come near the portal's depth; the end of the closing
 * effect kills the rest. m_state drives the sequence, and m_fishes holds the captured objects as
 * handles that may have gone empty by the time they are used. CreatePortal has to run first, from
 * Awake, because playing and rotating the portal both use the objects it makes.
 */
#include "sharks/abilities/VevararaUltimateAbilityPortal.h"

#include "app/boot/App.h"
#include "app/sound/SoundEffect.h"
#include "app/sound/SoundPlayer.h"
#include "creatures/ai/AI.h"
#include "creatures/ai/AICollisionBasedEntity.h"
#include "creatures/crabs/AIGiantCrab.h"
#include "creatures/vehicles/AISub.h"
#include "creatures/world/SharkCage.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Register.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "foundation/physics/PhysicsOverlap.h"
#include "foundation/utilities/Util.h"
#include "liveops/bosses/AIHelicopter.h"
#include "run/abilities/AbilityHelpers.h"
#include "run/eating/Edible.h"
#include "run/kills/KillAccumulator.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "sharks/companions/SpiralMovement.h"

namespace {

constexpr float kQuipChance = 0.75f;
constexpr float kArrivalDepth = 0.25f;  // how near the portal's depth a captured object dies
constexpr int kCaptureLayers = GameLogic::layerBitFish | GameLogic::layerBitHitPlayerOnly |
                               GameLogic::layerBitSolidEnemy | GameLogic::layerBitNonCollidingEnemy |
                               GameLogic::layerBitSolidEdible;

// Zeroing the local position after parenting puts the effect at the facing's own origin, whatever
// offset it had before.
void UnderFacing(const Handle<ParticleSystem>& effect, const Handle<Transform>& facing) {
    effect->GetTransform()->SetParent(facing, false);
    effect->GetTransform()->SetLocalPosition(kZero3);
}

}  // namespace

REGISTER(VevararaUltimateAbilityPortal) {
    FIELD(m_portalVFX_Open);
    FIELD(m_portalVFX_Loop);
    FIELD(m_portalVFX_Close);
    FIELD(m_portalLoopSfx);
    FIELD(m_ZDepth);
    FIELD(m_effectDuration);
    FIELD(m_vortexDistance);
}

// Builds two nested transforms so that two turns stay separate: the outer one takes position,
// scale and the z turn, the inner one only the y turn. All three effects hang under the inner one
// and so follow both.
void VevararaUltimateAbilityPortal::CreatePortal() {
    m_portalInstance = GameObject::Create("PortalInstance");
    const Handle<GameObject> facing = GameObject::Create("PortalFacing", m_portalInstance->GetTransform());
    m_portalFacing = facing->GetTransform();
    m_portalFacing->SetLocalPosition(kZero3);
    UnderFacing(m_portalVFX_Open, m_portalFacing);
    UnderFacing(m_portalVFX_Loop, m_portalFacing);
    UnderFacing(m_portalVFX_Close, m_portalFacing);
}

void VevararaUltimateAbilityPortal::OnPlayPortal() {
    if (GameLogic::player()) OnPlayPortal(GameLogic::player()->position(), 1);
}

void VevararaUltimateAbilityPortal::OnPlayPortal(Vector3 position, float scale) {
    // A portal that is still running is neither moved nor restarted. The state returns to None
    // only in UpdateStateClose, after the closing effect has ended.
    if (m_state != EState::None) return;
    if (Tarvo::AbilityHelpers::Chance(kQuipChance)) {
        Tarvo::AbilityHelpers::ShowBigInfo("IG_TEXTPULSE_VEVARARA_OTHERWORLDPORTAL");
    }
    // The caller's z is dropped: with the default depth of 2, a request at (4, 7, 0) opens the
    // portal at (4, 7, 2).
    const Vector3 at{position.x, position.y, m_ZDepth};
    m_portalInstance->GetTransform()->SetPosition(at);
    m_portalInstance->GetTransform()->SetLocalScale(Vector3(scale));
    m_portalVFX_Open->Play();
    m_state = EState::Open;
    // Only the Loop phase adds to this time, so the length of the opening effect is not taken out
    // of m_effectDuration.
    m_stateTime = 0;
    if (App::soundPlayer()) App::soundPlayer()->PlaySoundEffectAtPos(SoundEffect::sfx_vevarara_open_portal, at);
}

// The x component is ignored. The z turn is set on the outer object and the y turn locally on the
// inner one, so the face turns within the already tilted frame.
void VevararaUltimateAbilityPortal::RotatePortal(Vector3 rotation) {
    m_portalInstance->GetTransform()->SetRotation(Euler(0, 0, rotation.z));
    m_portalFacing->SetLocalRotation(Euler(0, rotation.y, 0));
}

void VevararaUltimateAbilityPortal::PauseCurrentEffect(bool pause) {
    const Handle<ParticleSystem> effect = m_state == EState::Open    ? m_portalVFX_Open
                                          : m_state == EState::Loop  ? m_portalVFX_Loop
                                          : m_state == EState::Close ? m_portalVFX_Close
                                                                     : nullptr;
    // In the None state no effect was chosen, so there is nothing to hold or resume.
    if (!effect) return;
    pause ? effect->Pause() : effect->Play();
    if (m_state == EState::Loop) pause ? m_portalLoopSfx->Pause() : m_portalLoopSfx->UnPause();
}

void VevararaUltimateAbilityPortal::StepFrame() {
    // A pause holds the phase's effect; the same effect goes on once the run resumes, so no phase is skipped.
    if (App::paused()) {
        // The flag makes the pause act once when it begins instead of on every paused frame.
        // Returning before the switch also keeps m_stateTime from advancing.
        if (!m_effectPaused) {
            PauseCurrentEffect(true);
            m_effectPaused = true;
        }
        return;
    }
    // This has to come before the switch: Open and Close end when their effect is no longer
    // playing, so an effect that is still held could be taken for a finished one.
    if (m_effectPaused) {
        PauseCurrentEffect(false);
        m_effectPaused = false;
    }
    switch (m_state) {
        case EState::Open:
            if (!m_portalVFX_Open->IsPlaying()) {
                m_state = EState::Loop;
                m_portalVFX_Loop->GetGameObject()->SetActive(true);
                m_portalVFX_Loop->Play();
                m_portalLoopSfx->Play();
            }
            break;
        case EState::Loop:
            // The time is added first but tested last, so the final frame still captures and
            // kills. With a duration of 5, the frame that goes from 4.99 to 5.01 does both and
            // then closes.
            m_stateTime += Time::Delta();
            Capture();
            UpdateFishesMovement();
            if (m_stateTime >= m_effectDuration) {
                m_state = EState::Close;
                m_portalVFX_Loop->Stop();
                // Pairs with the SetActive(true) on entering Loop; without that call the next
                // portal would try to play an inactive effect.
                m_portalVFX_Loop->GetGameObject()->SetActive(false);
                m_portalVFX_Close->Play();
                m_portalLoopSfx->Stop();
                if (App::soundPlayer()) {
                    App::soundPlayer()->PlaySoundEffectAtPos(SoundEffect::sfx_vevarara_gobble_portal,
                                                             m_portalVFX_Close->GetTransform()->Position());
                }
            }
            break;
        case EState::Close: UpdateStateClose(); break;
        case EState::None: break;
    }
}

// Captured objects that did not reach the portal's depth stay in m_fishes during the closing
// effect and are killed when it stops playing.
void VevararaUltimateAbilityPortal::UpdateStateClose() {
    if (m_portalVFX_Close->IsPlaying()) return;
    m_state = EState::None;
    std::erase_if(m_fishes, [](const Handle<GameObject>& fish) { return !fish; });
    // Walks a copy, so a kill that leads to a change of m_fishes cannot invalidate the loop.
    for (const Handle<GameObject>& fish : std::vector(m_fishes)) KillCaptured(fish);
    // Lets the next portal hit a giant crab once again.
    m_giantCrabHitDone = false;
}

// Sweeps the sphere and filters each collider's root object in turn: no wall between, a body to
// hold, no exempt tag, and no creature that deals with the hit itself. The sphere is centred on
// the loop effect, while the wall test starts from the portal object.
void VevararaUltimateAbilityPortal::Capture() {
    std::erase_if(m_fishes, [](const Handle<GameObject>& fish) { return !fish; });
    const Vector3 centre = m_portalVFX_Loop->GetTransform()->Position();
    const Vector3 portal = m_portalInstance->GetTransform()->Position();
    Tarvo::PhysicsOverlap& overlap = Tarvo::PhysicsOverlapCache::Instance();
    overlap.OverlapSphere(centre, m_vortexDistance, kCaptureLayers);
    for (const Handle<Collider>& collider : overlap.GetColliders().ToList()) {
        const Handle<Transform> root = Util::GetRootPrefab(collider->GetTransform());
        if (!root) continue;
        const Vector3 toObject = root->Position() - portal;
        const float distance = Magnitude(toObject);
        // A root can lie outside the sphere that its collider touches, so the ray is capped: a
        // root 23 away with a radius of 20 is tested over 20 only. A hit nearer than the root
        // means a wall stands between, and the object is skipped.
        const auto wall = Physics::Raycast(portal, toObject, std::min(distance, m_vortexDistance),
                                           GameLogic::layerBitDefault, QueryTriggers::Ignore);
        if (wall && wall->distance < distance) continue;
        const Handle<RigidBody> body = root->GetComponent<RigidBody>();
        if (!body || root->CompareTag("Fisherman") || root->CompareTag("shield")) continue;
        // What only takes the hit, or burns, is left free to move: the body is held only once it is caught.
        const Handle<AI> creature = root->GetComponentInParent<AI>();
        if (creature) {
            const auto crab = creature.As<AIGiantCrab>();
            // A giant crab takes one hit per portal and is not held by it. Once the flag is set, a
            // crab goes through OnHitDone like other creatures.
            if (crab && !m_giantCrabHitDone) {
                crab->OnHitByPlayer();
                m_giantCrabHitDone = true;
                continue;
            }
            // A true result leaves the creature uncaptured.
            if (creature->OnHitDone()) continue;
        }
        if (const auto edible = root->GetComponent<Edible>(); edible && edible->m_ignited) continue;
        // Clears only the z freeze and keeps the other constraints. Depth must be free to change,
        // because UpdateFishesMovement decides arrival by z.
        body->SetConstraints(static_cast<RigidBodyConstraints>(
            static_cast<int>(body->Constraints()) & ~static_cast<int>(RigidBodyConstraints::FreezePositionZ)));
        // A kinematic body is no longer moved by forces, and the AI is switched off below, so
        // neither works against the spiral.
        body->SetIsKinematic(true);
        if (creature) creature->SetEnabled(false);
        if (const auto solid = root->GetComponentInChildren<Collider>(Inactive::Include)) solid->SetEnabled(false);
        root->GetGameObject()->AddComponent<SpiralMovement>()->Setup(centre, m_effectDuration, m_vortexDistance);
        m_fishes.push_back(root->GetGameObject());
    }
}

void VevararaUltimateAbilityPortal::UpdateFishesMovement() {
    const float portalDepth = m_portalInstance->GetTransform()->Position().z;
    for (const Handle<GameObject>& fish : std::vector(m_fishes)) {
        // Arrival is judged by depth alone. With the portal at 2, an object at z 1.8 is 0.2 short
        // and dies, one at 1.5 waits, and one already past 2 gives a negative difference and dies
        // too.
        if (fish && portalDepth - fish->GetTransform()->Position().z < kArrivalDepth) KillCaptured(fish);
    }
}

// Picks the way to die by component, and the first match wins: a cage that also has an Edible
// self-destructs, and the helicopter and sub branches are reached only without an Edible. An
// object that matches no branch is left as it is.
void VevararaUltimateAbilityPortal::KillCaptured(const Handle<GameObject>& captured) {
    if (!captured) return;
    const Handle<Tarvo::Player>& shark = GameLogic::player();
    const auto kills = New<KillAccumulator>(captured->GetTransform()->Position());
    const Handle<Edible> edible = captured->GetComponent<Edible>();
    if (const auto cage = captured->GetComponent<SharkCage>()) {
        cage->OnSelfDestruct(kills);
    } else if (const auto entity = edible ? captured->GetComponent<AICollisionBasedEntity>() : nullptr) {
        entity->Destroy(shark ? shark->eater() : nullptr);
    } else if (edible) {
        if (shark) edible->OnBitten(shark->eater(), KillStyle::instakill, kills, DeathCause::VevararaPortal);
        kills->ProcessKills(true);
    } else if (const auto helicopter = captured->GetComponent<AIHelicopter>()) {
        helicopter->Kill(shark ? shark->eater() : nullptr, kills, DeathCause::BlownUp);
    } else if (const auto sub = captured->GetComponent<AISub>()) {
        // Set before the call because OnSelfDestruct is not passed a cause.
        sub->m_deathCause = DeathCause::VevararaPortal;
        sub->OnSelfDestruct(kills);
    }
}
