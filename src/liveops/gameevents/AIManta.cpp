/*
 * Leads a lost manta from where it waits to a safe area, and tells the game when it arrives.
 * AIManta waits until the shark is near and the manta is on screen, then trails the shark and is
 * moved closer if it falls far behind. SafeMantaArea ends this: when a manta enters its trigger,
 * it hands over its bounds, in which the manta then swims from one random point to the next, and
 * broadcasts the event. Without a player found in Start, Update does nothing.
 */
#include "liveops/gameevents/AIManta.h"

#include "app/boot/App.h"
#include "app/localization/Localization.h"
#include "creatures/ai/AnimControl.h"
#include "creatures/ai/MovementControl.h"
#include "creatures/props/TriggerBossCam.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "liveops/gameevents/DAZ2023SpawnersController.h"
#include "liveops/gameevents/GameTriggersManager.h"
#include "liveops/gameevents/HUD_DAZ2023_FillBar.h"
#include "liveops/gameevents/NetHitsCounter.h"
#include "run/player/Player.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"

REGISTER(AIManta) {
    FIELD(m_mantaID);
    OPTIONAL_FIELD(m_helpParticle);
    FIELD(m_distanceToStartFollow);
    FIELD(m_safeSpeed);
    FIELD(m_maxDistanceSeparation);
}

REGISTER(SafeMantaArea) { FIELD(m_collider); }

namespace {
constexpr float kBossCamStart = 20;
constexpr float kBossCamEnd = 15;
constexpr float kFollowAngle = 45;  // degrees below the shark's heading
constexpr float kMostFollowSpeedFactor = 2;
}  // namespace

void AIManta::Awake() {
    m_movement = GetComponent<MovementControl>();
    m_anim = GetComponent<AnimControl>();
    m_bossCam = GetComponent<TriggerBossCam>();
}

void AIManta::Start() {
    m_player = GameLogic::player();
    if (m_player) {
        m_baseSpeed = m_player->baseSpeed();
        if (m_movement) m_movement->SetMovementSpeed(m_baseSpeed);
        m_mantaFollowDistance = SharkCapsuleHeight();
    }
    if (m_bossCam) {
        m_bossCam->SetEnabled(true);
        // The distances are passed squared, as 400 and 225.
        m_bossCam->SetDistances(kBossCamStart * kBossCamStart, kBossCamEnd * kBossCamEnd);
    }
    if (m_anim) m_anim->PlayIdle();
}

void AIManta::Update() {
    if (App::paused() || !m_player) return;
    switch (m_state) {
        case State::WaitingPlayer: UpdateWaiting(); break;
        case State::FollowPlayer: UpdateFollow(); break;
        case State::InSafeZone: UpdateSafeZone(); break;
    }
    const Handle<GameCamera>& camera = GameLogic::gameCamera();
    // Worked out after the state has run, so UpdateWaiting sees the value of the frame before.
    m_onScreen = camera && camera->IsOnScreen2D(GetTransform()->Position());
}

void AIManta::UpdateWaiting() {
    if (!m_onScreen || Distance(m_player->position(), GetTransform()->Position()) > m_distanceToStartFollow) return;
    // Changing the state first makes what follows happen once: the help effect stops, the guide to
    // the safe area starts and the mission text appears.
    m_state = State::FollowPlayer;
    if (m_anim) m_anim->PlaySwim();
    if (m_helpParticle) m_helpParticle->Stop();
    if (const Handle<DAZ2023SpawnersController> spawners = DAZ2023SpawnersController::Instance())
        spawners->ActivateGPSToSafeArea();
    if (const Handle<HUD_DAZ2023_FillBar> bar = HUD_DAZ2023_FillBar::Instance()) {
        const Ref<Localization> texts = Localization::instance();
        // Any id other than mantaRay2 gets the first manta's name. The name is translated by
        // itself and then put into the guide text.
        const char* name = m_mantaID == "mantaRay2" ? "DAZ23_LOSTMANTA2_NAME" : "DAZ23_LOSTMANTA1_NAME";
        bar->ShowMission(texts->Get("DAZ23_EVENT_MANTA_GUIDE", texts->Get(name)));
    }
}

void AIManta::UpdateFollow() {
    // A frame that teleports does no steering; following goes on from the new place in the next
    // Update.
    if (TryTeleport()) return;
    const Vector3 right = m_player->GetTransform()->Right();
    // The sign flips with the heading so that the point stays behind and below the shark either
    // way. At a follow distance of 2, a shark facing right puts it at about (-1.41, -1.41) from
    // itself, and one facing left at (1.41, -1.41).
    const float angle = right.x < 0 ? -kFollowAngle : kFollowAngle;
    const Vector3 point = m_player->position() - m_mantaFollowDistance * (AngleAxis(angle, kForward) * right);
    const float distance = Distance(GetTransform()->Position(), point);
    const float factor = kMostFollowSpeedFactor - std::min(distance / m_maxDistanceSeparation, 1.0f);
    if (!m_movement) return;
    m_movement->SetMovementSpeed(factor * m_player->GetSpeed());
    m_movement->MoveTowardsPoint(point);
}

// Steps in when the manta has left the camera's keep-alive bounds, and returns whether it was
// moved. It holds off while the shark is beached or above the water.
bool AIManta::TryTeleport() {
    const Handle<GameCamera>& camera = GameLogic::gameCamera();
    if (!camera || m_player->isBeached() || m_player->position().y > GameLogic::WaterHeight) return false;
    if (camera->KeepAliveWorldBounds().Contains(GetTransform()->Position())) return false;
    const Vector3 from = m_player->position();
    const Vector3 way = Normalized(GetTransform()->Position() - from);
    Vector3 point = from;
    // Walks from the shark towards the manta until the box no longer fits the screen bounds, so
    // the manta comes back at the edge on the side where it was lost.
    while (camera->ScreenWorldBounds().Contains(FastBounds2D(point, Vector3(kTeleportBox, kTeleportBox, 0))))
        point += way * kTeleportStep;
    GetTransform()->SetPosition(point);
    return true;
}

void AIManta::SetStateGoSafeZone(const FastBounds2D& bounds) {
    m_state = State::InSafeZone;
    // Stored before the draw, since DrawNextPoint picks inside these bounds.
    m_safeAreaBounds = bounds;
    DrawNextPoint();
}

void AIManta::DrawNextPoint() {
    m_nextPoint = {Random::Range(m_safeAreaBounds.x0, m_safeAreaBounds.x1),
                   Random::Range(m_safeAreaBounds.y0, m_safeAreaBounds.y1), 0};
}

void AIManta::UpdateSafeZone() {
    if (!m_movement) return;
    m_movement->SetMovementSpeed(m_safeSpeed);
    // A new target is drawn shortly before the old one is reached, so the manta keeps swimming
    // instead of stopping there.
    if (Distance(GetTransform()->Position(), m_nextPoint) < kArrivedDistance) DrawNextPoint();
    m_movement->MoveTowardsPoint(m_nextPoint);
}

void SafeMantaArea::OnTriggerEnter(Handle<Collider> other) {
    // The tag is checked first, so other colliders are turned away before any component is looked
    // up.
    if (!other || other->GetGameObject()->Tag() != "Manta") return;
    const Handle<AIManta> manta = other->GetGameObject()->GetComponent<AIManta>();
    if (!manta || !m_collider) return;
    manta->SetStateGoSafeZone(FastBounds2D(m_collider->WorldBounds()));
    // Sent with the manta's id, so that listeners can tell which one arrived.
    GameTriggersManager::Instance()->BroadCast(GameTriggersManager::EVENT_SAVED_FRIEND, {manta->m_mantaID});
}
