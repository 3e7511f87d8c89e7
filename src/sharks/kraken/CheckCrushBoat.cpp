/*
 * Runs the boat crush as three states. Searching looks for a tagged collider ahead of the mouth,
 * Positioning pulls the kraken to its pose by the boat, and Animation holds it there until the
 * crush clip ends and the boat is killed. SetStatePositioning takes away the player's control and
 * the kraken's collider, so each way back to Searching must restore both.
 */
#include "sharks/kraken/CheckCrushBoat.h"

#include "app/boot/App.h"
#include "app/sound/SoundPlayer.h"
#include "creatures/ai/AnimControl.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "run/eating/DeathCause.h"
#include "run/kills/KillAccumulator.h"
#include "run/player/PlayerFeedback.h"
#include "run/player/PlayerMovementControl.h"
#include "run/state/GameLogic.h"
#include "sharks/kraken/PlayerKraken.h"

using namespace Tarvo::PlayerFeedback;

namespace {
constexpr size_t kEffectSource = 4;
constexpr float kInPlace = 1;    // world units from the pose
constexpr int kQuipAtMost = 79;  // of a draw from 0 to 99
constexpr float kSurface = 0;    // no crush starts above this height
}  // namespace

REGISTER_AS(CheckCrushBoat::BoatPosition, "BoatPosition") {
    FIELD(position);
    FIELD(rotation);
}

REGISTER(CheckCrushBoat) {
    FIELD(m_detectionDistance);
    FIELD(m_detectionRadius);
    FIELD(m_movementSpeed);
    FIELD(m_fishingBoatPosition);
}

void CheckCrushBoat::Start() {
    m_player = GetComponent<PlayerKraken>();
    m_animControl = GetComponent<AnimControl>();
    m_playerMovement = GetComponent<PlayerMovementControl>();
    m_mouthPoint = m_player->mouthPoint();
    const auto sources = GetComponents<AudioSource>();
    if (sources.size() <= kEffectSource) throw ArgumentError("The kraken needs five audio sources");
    m_audioSource = sources[kEffectSource];
}

void CheckCrushBoat::Update() {
    // The whip ultimate breaks off a crush. Control and collider are restored here and not through
    // SetStateSearchingBoat, whose swim clip would replace the whip's.
    if (m_player->IsWhipOfChaosEnabled()) {
        if (m_state == EState::Searching) return;
        m_player->SetSharkCanMove(true);
        m_state = EState::Searching;
        m_player->CachedCollider()->SetEnabled(true);
        return;
    }
    switch (m_state) {
        case EState::Searching: SearchTarget(); break;
        case EState::Positioning: UpdatePositioning(); break;
        case EState::Animation: UpdateAnimation(); break;
    }
}

// A dead kraken searches for nothing: its death clip must end for the save-me offer to come.
void CheckCrushBoat::SearchTarget() {
    if (m_player->isDead() || m_player->IsGoldRush || m_player->IsWhipOfChaosEnabled() || m_player->IsDrilling ||
        GetTransform()->Position().y > kSurface) {
        return;
    }
    // With the default distance and radius of 5, the sphere starts at the mouth and reaches 10
    // units ahead of it.
    const Vector3 centre = m_mouthPoint->Position() + GetTransform()->Right() * m_detectionDistance;
    Handle<Transform> nearest;
    float nearestDistance = kInfinity;
    for (const Handle<Collider>& collider :
         Physics::OverlapSphere(centre, m_detectionRadius, GameLogic::layerBitSolidEnemy)) {
        if (!collider->CompareTag("CrushBoat")) continue;
        const float distance = Distance(collider->GetTransform()->Position(), centre);
        // The first boat always passes, as nearestDistance starts at infinity; of two equally near
        // boats the earlier one in the results is kept.
        if (distance >= nearestDistance) continue;
        nearest = collider->GetTransform();
        nearestDistance = distance;
        m_currentBoat = m_fishingBoatPosition;
    }
    if (nearest) SetStatePositioning(nearest);
}

void CheckCrushBoat::SetStatePositioning(Handle<Transform> target) {
    m_target = std::move(target);
    m_state = EState::Positioning;
    m_player->SetSharkCanMove(false);
    // The collider stays off for both the pull and the crush.
    m_player->CachedCollider()->SetEnabled(false);
    m_playerMovement->SetMovementSpeed(m_movementSpeed);
}

void CheckCrushBoat::UpdatePositioning() {
    // The boat can vanish or the kraken die on the way, and the crush is then given up with
    // control restored.
    if (!m_target || m_player->isDead()) return SetStateSearchingBoat();
    // The goal is worked out anew each frame, so a moving boat is followed. With the default
    // offset, a boat at (100, 0, 0) gives a goal of (97.92, -3.39, 0.22).
    const Vector3 goal = m_target->Position() + m_currentBoat.position;
    m_playerMovement->MoveTowardsPoint(goal, true, false);
    if (Distance(GetTransform()->Position(), goal) <= kInPlace) SetStateAnimating();
}

void CheckCrushBoat::SetStateAnimating() {
    m_state = EState::Animation;
    m_animControl->PlayCrush();
    m_player->SetVelocity(kZero3);
    // Closes the gap of up to kInPlace that UpdatePositioning leaves.
    HoldPose();
    App::soundPlayer()->StopSoundEffect(m_audioSource);
    App::soundPlayer()->PlaySoundEffectFromSource(SoundEffect::sfx_boatchrush_start, m_audioSource, false, 1, 1);
}

void CheckCrushBoat::HoldPose() {
    // Only the position follows the boat; the rotation is the same whichever way the boat faces.
    // Callers must have checked m_target first.
    GetTransform()->SetPosition(m_target->Position() + m_currentBoat.position);
    GetTransform()->SetRotation(Euler(m_currentBoat.rotation));
}

void CheckCrushBoat::UpdateAnimation() {
    if (!m_target || m_player->isDead()) return SetStateSearchingBoat();
    // Repeated each frame of the clip, so the kraken neither drifts nor is left behind by a moving
    // boat.
    HoldPose();
    if (!m_animControl->isFinished()) return;
    // The kill comes only after the clip has ended, so a crush broken off earlier leaves the boat
    // unharmed by it.
    CrushTarget();
    SetStateSearchingBoat();
}

void CheckCrushBoat::CrushTarget() {
    const auto kills = New<KillAccumulator>(m_player->position(), 0.0f, false);
    m_player->RemoteKillGameObject(m_target->GetGameObject(), kills, false, DeathCause::BlownUp);
    // Draws 0 to 79 pass, so the text shows for 80 crushes in 100 on average.
    if (Random::Range(0, 100) <= kQuipAtMost)
        ShowLocalized(Style::Info, Tone::Default, "IG_TEXTPULSE_KRAKEN_BOATCRUSH");
}

// The swim clip would cut a death clip short, so a dead kraken keeps its own.
void CheckCrushBoat::SetStateSearchingBoat() {
    m_player->SetSharkCanMove(true);
    m_state = EState::Searching;
    if (!m_player->isDead()) m_animControl->PlaySwim(0);
    m_player->CachedCollider()->SetEnabled(true);
}
