// The two things in the level that feed the missions: reach triggers and shells.

#include "app/boot/App.h"
#include "app/localization/Localization.h"
#include "app/sound/SoundPlayer.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "liveops/missions/EventReachTriggerMission.h"
#include "liveops/missions/MissionEventManager.h"
#include "liveops/missions/MissionShell.h"
#include "liveops/missions/NewMission.h"
#include "run/eating/EdibleVisualiser.h"
#include "run/player/Player.h"
#include "run/spawning/SpawnedObject.h"
#include "run/spawning/Spawner.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/GameLogic.h"
#include "ui/hud/ScreenMessage.h"
#include "ui/hud/UIHudManager.h"

using Tarvo::MissionSystem::EventReachTriggerMissionManager;

REGISTER(EventReachTriggerMission) { FIELD(m_triggerType); }

// Puts the trigger on the shared list, from which OnDestroy must remove it, or the list would keep
// an entry for a destroyed object.
void EventReachTriggerMission::Awake() { EventReachTriggerMissionManager::Instance()->Missions.emplace_back(this); }

void EventReachTriggerMission::OnDestroy() { std::erase(EventReachTriggerMissionManager::Instance()->Missions, this); }

void EventReachTriggerMission::OnTriggerEnter(Handle<Collider>) {
    // The event is a member that each entry reuses, so the place is filled in just before it is
    // fired.
    reachEvent.m_triggerType = m_triggerType;
    Tarvo::MissionSystem::MissionEventManager::Instance()->EventFired(reachEvent);
}

REGISTER(MissionShellData) {
    OPTIONAL_FIELD(missionToUnlock);
    FIELD(sharkType);
}

REGISTER(MissionShell) {}

// Takes the mission from the spawner that made this shell. If there is no spawner, or it has no
// MissionShellData, missionToUnlock stays as it was.
void MissionShell::Start() {
    const Handle<SpawnedObject> spawned = GetComponent<SpawnedObject>();
    if (!spawned || !spawned->spawner()) return;
    if (const auto data = spawned->spawner()->GetComponent<MissionShellData>()) missionToUnlock = data->missionToUnlock;
}

void MissionShell::OnTriggerEnter(Handle<Collider> other) {
    const Handle<Tarvo::Player>& shark = GameLogic::player();
    if (!shark || shark->isDead()) return;
    // Accepts the player's own object as well as any collider tagged as the player.
    if (other->GetGameObject() != shark->GetGameObject() && !other->CompareTag("Player")) return;

    App::soundPlayer()->PlaySoundEffectAtPos(SoundEffect::sfx_MissionShellTouch, GetTransform()->Position());
    // A shell with no mission, or with one already unlocked, still plays its sound and disappears.
    if (missionToUnlock && missionToUnlock->Status() == MissionStatus::eUnavailable) Unlock();
    // Switched off before the shell is killed, so that it can't be touched a second time.
    GetComponent<Collider>()->SetEnabled(false);
    SpawnerManager::KillObject(GetGameObject(), false);
}

// Needs missionToUnlock to be set, which the caller has checked.
void MissionShell::Unlock() {
    missionToUnlock->SetAvailable();
    UIHudManager::Instance()->MissionVisualiser()->Capture(GetGameObject());
    // The shell is hidden only after the visualiser has been given it, so Capture gets it with its
    // renderers not yet switched off here.
    for (const Handle<Renderer>& renderer : GetComponentsInChildren<Renderer>()) renderer->SetEnabled(false);
    ScreenMessage& messages = *UIHudManager::ScreenMessage();
    messages.ShowMessage(ScreenMessage::EPresetStyle::InfoBlink, Localization::instance()->Get("IG_TEXTPULSE_MISSION"),
                         messages.m_missionColor, messages.m_missionMaterial);
}
