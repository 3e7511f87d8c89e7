/*
 * Carries the shark between two paired portals by a small state machine on each. The trigger
 * starts GoIn on the entered portal, whose Update lifts the door and fades until it hands over to
 * ComeOut on the partner. The partner then moves the shark, shuts its own door behind it and goes
 * back to idle. Interactable UI is off from GoIn until the partner has finished, so the two halves
 * must both run to their end.
 */
#include "creatures/world/Portal.h"

#include "analytics/facade/AnalyticsContext.h"
#include "analytics/facade/TarvoAnalytics.h"
#include "app/sound/SoundEffect.h"
#include "creatures/ai/Encounters.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "foundation/utilities/Util.h"
#include "liveops/missions/MissionEventManager.h"
#include "run/areas/Area.h"
#include "run/areas/AreaTransitionManager.h"
#include "run/effects/ParticleID.h"
#include "run/effects/ParticleManager.h"
#include "run/kills/KillFeedback.h"
#include "run/player/Player.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"
#include "ui/framework/GUIRoot.h"
#include "ui/hud/UIHudManager.h"

REGISTER(Portal) {
    FIELD(m_area);
    FIELD(m_destinationPortal);
    FIELD(m_doorObjectName);
}

namespace {

constexpr float kDoorSpeed = 10;
constexpr float kFadeDepth = 10;  // the z behind which the shark is out of sight
constexpr float kFadeTime = 1;
constexpr Vector3 kDustOffsets[] = {{-5, -7, -3}, {0, -7, -3}, {5, -7, -3}};

}  // namespace

void Portal::Start() {
    m_transform = GetTransform();
    m_dest = m_destinationPortal->GetComponent<Portal>();
    m_insidePoint = m_transform->FindDescendant("InsidePoint");
    m_outsidePoint = m_transform->FindDescendant("OutsidePoint");
    m_insideGuidePoint = m_transform->FindDescendant("InsideGuidePoint");
    if (!m_doorObjectName.empty()) m_doorObject = GameObject::Find(m_doorObjectName);
    // Without a door m_transDoor stays null, and the later steps test it to skip lifting, sound
    // and dust.
    if (!m_doorObject) return;
    m_transDoor = m_doorObject->GetTransform();
    // The closed height is where the scene places the door, so it must stand closed at the start.
    m_doorYClosed = m_transDoor->Position().y;
    m_doorYOpen = m_doorYClosed + m_doorOpenHeight;
    m_doorZ = m_transDoor->Position().z;
}

void Portal::OnTriggerEnter(Handle<Collider> other) {
    if (!Encounters::IsShark(other->GetGameObject())) return;
    if (!m_locked && GameLogic::player()->CanEnterPortal()) GoIn();
    Tarvo::MissionSystem::MissionEventManager::Instance()->EventFired(
        Tarvo::MissionSystem::EnterCrabCaveMissionEvent());
}

void Portal::OnTriggerExit(Handle<Collider> other) {
    if (Encounters::IsShark(other->GetGameObject())) m_locked = false;
}

void Portal::GoIn() {
    // Only an idle portal starts a passage, so a second trigger entry during one can't restart it.
    if (m_state != State::idle || UIHudManager::Instance()->IsMapOpened()) return;
    m_state = State::goingIn;
    GameLogic::player()->OnPortalEnter(this);
    if (m_dest->m_area == Area::CrabCave) {
        TarvoAnalytics::m_GiantCrabCaveFound = true;
        UIHudManager::Instance()->HideAbilityButton(true);
    }
    m_startedFading = false;
    if (m_transDoor) {
        SpawnDoorDust();
        KillFeedback::PlayAt(SoundEffect::sfx_CrabDoor, m_transform->Position());
    }
    GUIRoot::Instance()->SetInteractableUI(false);
}

void Portal::SpawnDoorDust() const {
    for (const Vector3& offset : kDustOffsets)
        ParticleManager::EmitBatchedParticle(ParticleID::dustLarge, m_transDoor->Position() + offset);
}

void Portal::Update() {
    // With no time passing, neither the door nor the fade may advance.
    if (Time::Delta() == 0) return;
    Encounters::CountDown(m_fadeTime);
    if (m_state == State::goingIn) return UpdateGoingIn();
    if (m_state == State::comingOut) UpdateComingOut();
}

// The exact comparison works because MoveTowards yields the target itself once it is within one
// step. A lift of 10 at speed 10 takes one second.
bool Portal::MoveDoor(float height) {
    const float reached = MoveTowards(m_transDoor->Position().y, height, kDoorSpeed * Time::Delta());
    Util::SetPosY(m_transDoor, reached);
    return reached == height;
}

void Portal::UpdateGoingIn() {
    const bool open = !m_transDoor || MoveDoor(m_doorYOpen);
    if (!m_startedFading && GameLogic::player()->position().z > kFadeDepth) {
        m_startedFading = true;
        m_fadeTime = kFadeTime;
        GameLogic::player()->OnPortalAllowFasterMovement();
    }
    // The fade timer also reads 0 before the fade begins, so m_startedFading is tested too.
    // Otherwise a portal without a door would hand over in its first frame.
    if (!open || !m_startedFading || m_fadeTime > 0) return;
    m_state = State::idle;
    m_dest->ComeOut();
}

void Portal::ComeOut() {
    // The shark may be put down inside this portal's trigger. The lock keeps that entry from
    // sending it straight back, and OnTriggerExit lifts it.
    m_locked = true;
    AreaTransitionManager::Instance()->EnterArea(m_area);
    GameLogic::player()->GetTransform()->SetPosition(m_insidePoint->Position());
    GameLogic::gameCamera()->Snap();
    m_fadeTime = kFadeTime;
    m_state = State::comingOut;
    GameLogic::player()->OnPortalExit(this);
    if (m_transDoor) Util::SetPosY(m_transDoor, m_doorYOpen);
}

void Portal::UpdateComingOut() {
    if (m_transDoor) {
        // Lower z is outside, so the door waits until the shark has passed its plane before it
        // starts to fall.
        if (GameLogic::player()->position().z >= m_doorZ) return;
        const float height = m_transDoor->Position().y;
        // The height is read before the move, so the sound plays as the door leaves its open
        // position. The dust below likewise comes only in the frame in which it lands, not while a
        // closed door waits for the fade.
        if (Approximately(height, m_doorYOpen))
            KillFeedback::PlayAt(SoundEffect::sfx_CrabDoor, m_transform->Position());
        if (!MoveDoor(m_doorYClosed)) return;
        if (!Approximately(height, m_doorYClosed)) SpawnDoorDust();
    }
    if (m_fadeTime > 0) return;
    m_state = State::idle;
    GUIRoot::Instance()->SetInteractableUI(true);
}
