/*
 * Fills the debug panel with the sections for a run, from player cheats and teleports to portals,
 * spawners and missions. The callbacks fetch the player, the HUD and the managers at the time of
 * use and fall back to doing nothing or to a neutral value where one may be absent. A few choices
 * are made once, during Install: the ability rows and the live event section appear only if the
 * HUD or the session is already there, so Install has to run after those are set up. The list rows
 * build their list twice, for the names and for the choice, and rely on both having the same
 * order.
 */
#include <cmath>

#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/flow/FlowManager.h"
#include "creatures/ai/MovementControl.h"
#include "creatures/world/TimeLockedAreaTransitionPortal.h"
#include "debug/panel/DebugEdiblesSpawner.h"
#include "debug/panel/DebugPanelDocumentation.h"
#include "debug/panel/FrontEndDebugPanelInstaller.h"
#include "debug/panel/GameplayStatsCalculator.h"
#include "debug/panel/PlatformDebug.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "foundation/tasks/TaskExtensions.h"
#include "liveops/liveevents/LiveEvent.h"
#include "liveops/liveevents/LiveEventSession.h"
#include "liveops/missions/EventReachTriggerMission.h"
#include "run/areas/AreaTransitionManager.h"
#include "run/areas/PortalsConstants.h"
#include "run/input/ExperimentalAIPlayerInputProvider.h"
#include "run/player/Player.h"
#include "run/player/PlayerMovementControl.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/EnemiesConfiguration.h"
#include "run/state/GameLogic.h"
#include "sharks/powerups/PowerUpsManager.h"
#include "ui/hud/UIHudManager.h"
#include "ui/transitions/Subject.h"

using namespace MorvaneDebugPanel;
namespace Build = MorvaneDebugPanel::DebugActionsSectionExtensions;

namespace {

constexpr int kPriority = DebugPanelSectionPriorities::Gameplay;
// In seconds: 5 times 60.
constexpr float kFiveMinutes = 300;
constexpr float kUltimateLoad = 10000000;
// Only x and y are given, because MovePlayerTo keeps the player's depth.
constexpr Vector2 kStartPosition{0, -15};
constexpr float kSpaceHeight = 999999;

// Returns the handle that GameLogic holds, which is empty without a player. Fetch it anew in each
// callback instead of storing the player, as the rows can outlast it.
const Handle<Tarvo::Player>& ThePlayer() { return GameLogic::player(); }

/// Rows that need the player do nothing, and read false or 0, without a run.
template <class Read>
auto WithPlayer(Read read, decltype(read(std::declval<Tarvo::Player&>())) fallback = {}) {
    // The fallback has the type that the callable returns and defaults to that type's zero value.
    // The callable must therefore return something, which is why the setters below return the
    // value they have just assigned.
    return ThePlayer() ? read(*ThePlayer()) : fallback;
}

// Writes the setting in two places: on the player, if there is one, and in PlatformDebug, which
// the Invulnerable row reads. Setting only one of them would leave the row and the player at odds.
void SetInvulnerable(bool invulnerable) {
    if (ThePlayer()) ThePlayer()->IsGodMode = invulnerable;
    PlatformDebug::Instance()->m_isPlayerInvulnerable = invulnerable;
}

// Changes x and y and keeps z, so the player stays at the same depth whatever the target's depth
// is. Does nothing without a player. The velocity is left as it was.
void MovePlayerTo(float x, float y) {
    if (!ThePlayer()) return;
    const Handle<Transform> transform = ThePlayer()->GetTransform();
    const Vector3 position = transform->Position();
    transform->SetPosition({x, y, position.z});
}

// A missing HUD counts as having no ability.
bool HasAbility() { return UIHudManager::Instance() && UIHudManager::Instance()->HasAbility(); }

// Holds only the portals that can be found now, so an index into it is not an index into
// AllPortalsNames. If the second of three names is not found, index 1 means the third. Both
// callbacks of Go To Portal must therefore use this list.
std::vector<Handle<GameObject>> ExistingPortals() {
    std::vector<Handle<GameObject>> portals;
    for (const std::string_view name : Tarvo::Portals::PortalsConstants::AllPortalsNames) {
        if (const Handle<GameObject> portal = GameObject::Find(name)) portals.push_back(portal);
    }
    return portals;
}

// Returns a copy of the handles, empty when there is no configuration, so callers can loop over it
// or check an index without a test of their own.
std::vector<Handle<GameObject>> Enemies() {
    const auto& configuration = Rozu::_Instance->m_EnemiesConfiguration;
    return configuration ? configuration->AllEnemies : std::vector<Handle<GameObject>>{};
}

// Checks a row's index before it is cast to size_t. The size is cast to int so that the comparison
// stays signed. For three items 0 to 2 pass; an empty list rejects every index.
template <class Items>
bool Inside(int index, const Items& items) {
    return index >= 0 && index < static_cast<int>(items.size());
}

}  // namespace

// Built on first use and owned by the static Ref for the rest of the program; the caller gets a
// plain pointer that it must not delete.
GameplayDebugPanelInstaller* GameplayDebugPanelInstaller::Instance() {
    static const Ref<GameplayDebugPanelInstaller> instance = New<GameplayDebugPanelInstaller>();
    return instance.Get();
}

// The number of sections can vary from run to run, as the live event one is added only when there
// is a session.
void GameplayDebugPanelInstaller::Install() {
    AddGameplaySection();
    AddAutoplaySection();
    AddGameplayStatsSection();
    AddAreasSection();
    AddPortalsSection();
    AddPowerupsSection();
    AddLiveEventSessionSection();
    AddSpawnersSection();
    AddGameplayMissionsSection();
}

void GameplayDebugPanelInstaller::AddGameplaySection() {
    const Ref<IDebugActionsSection> section = AddSection("Gameplay", false, kPriority);
    Build::AddButton(*section, "Kill",
                     {kNoOwner,
                      [] {
                          // Invulnerability is cleared first, so god mode is already off when the
                          // health drops to 0. The Invulnerable row reads off afterwards.
                          SetInvulnerable(false);
                          if (ThePlayer()) ThePlayer()->SetHealthPower(0);
                      }},
                     true);
    // Reads the flag from PlatformDebug, which can be asked even without a player. The flag is
    // cleared when the row is removed, so it does not outlast the row.
    Build::AddToggle(*section, "Invulnerable", SetInvulnerable,
                     {kNoOwner, [] { return PlatformDebug::Instance()->m_isPlayerInvulnerable; }})
        ->SubscribeWhenRemoved({kNoOwner, [] { PlatformDebug::Instance()->m_isPlayerInvulnerable = false; }});
    Build::AddToggle(
        *section, "Infinite Boost",
        {kNoOwner,
         [](bool on) { WithPlayer([on](Tarvo::Player& player) { return player.IsInfiniteBoostMode = on; }); }},
        {kNoOwner, [] { return WithPlayer([](Tarvo::Player& player) { return player.IsInfiniteBoostMode; }); }});
    Build::AddFloatSelector(
        *section, "Speed Modifier", 1,
        {kNoOwner,
         [](float value) { WithPlayer([value](Tarvo::Player& player) { return player.m_speedModifier = value; }); }},
        {kNoOwner, [] { return WithPlayer([](Tarvo::Player& player) { return player.m_speedModifier; }); }});
    // Only raises a flag on the player; nothing in this section lowers it again.
    Build::AddButton(
        *section, "Gold Rush",
        {kNoOwner, [] { WithPlayer([](Tarvo::Player& player) { return player.m_cheatForceGoldRush = true; }); }}, true);
    // Kept in PlatformDebug rather than on the player, so it can be set and read with no player
    // present.
    Build::AddToggle(*section, "Can Bite", {kNoOwner, [](bool on) { PlatformDebug::Instance()->m_canPlayerBite = on; }},
                     {kNoOwner, [] { return PlatformDebug::Instance()->m_canPlayerBite; }});
    // The field is assigned, not added to: a second press before the first has been taken up still
    // leaves 300, not 600.
    Build::AddButton(*section, "Add 5min of Game Time", {kNoOwner, [] { GameLogic::m_TimeToIncrease = kFiveMinutes; }});
    Build::AddLongSelector(*section, "Score", 1, GameLogic::SetPlayerScore, GameLogic::playerScore);
    // Tested once, while the section is built. If the ability turns up later, these two rows stay
    // absent until the section is built again. Their callbacks still check the HUD, as it may be
    // gone by the time they run.
    if (HasAbility()) {
        Build::AddButton(*section, "Load Ultimate",
                         {kNoOwner,
                          [] {
                              const Handle<UIHudManager> hud = UIHudManager::Instance();
                              // Adds to the amount already held instead of replacing it: 250
                              // becomes 10000250.
                              if (hud) hud->SetAbilityAmount(hud->AbilityAmount() + kUltimateLoad);
                          }},
                         true);
        Build::AddToggle(
            *section, "Instant Ultimate Replenish",
            {kNoOwner,
             [](bool on) {
                 if (UIHudManager::Instance()) UIHudManager::Instance()->SetInstantAbilityReplenish(on);
             }},
            {kNoOwner, [] { return UIHudManager::Instance() && UIHudManager::Instance()->InstantAbilityReplenish(); }});
    }
    Build::AddButton(*section, "Go To Start Position",
                     {kNoOwner, [] { MovePlayerTo(kStartPosition.x, kStartPosition.y); }}, true);
    Build::AddButton(*section, "Send To Space",
                     {kNoOwner,
                      [] {
                          // The player is checked here as well as in MovePlayerTo, because its
                          // position is read first to keep x unchanged.
                          if (ThePlayer()) MovePlayerTo(ThePlayer()->GetTransform()->Position().x, kSpaceHeight);
                      }},
                     true);
    // Needs both a player and its movement control. If either is missing, a choice is dropped and
    // the row reads fall.
    Build::AddEnum<AboveWaterMovement>(*section, "Above Water Movement",
                                       {kNoOwner,
                                        [](AboveWaterMovement movement) {
                                            if (ThePlayer() && ThePlayer()->MovementControl()) {
                                                ThePlayer()->MovementControl()->m_aboveWaterMovement = movement;
                                            }
                                        }},
                                       {kNoOwner, [] {
                                            return ThePlayer() && ThePlayer()->MovementControl()
                                                       ? ThePlayer()->MovementControl()->m_aboveWaterMovement
                                                       : AboveWaterMovement::fall;
                                        }});
    // Both callbacks call Enemies, so the position of a name in the list is the index of the
    // object to spawn.
    Build::AddButtonListSelector(
        *section, "Spawn Enemy",
        {kNoOwner,
         [] {
             TextList names;
             for (const Handle<GameObject>& enemy : Enemies()) names.push_back(enemy->Name());
             return names;
         }},
        {kNoOwner,
         [](int index) {
             const std::vector<Handle<GameObject>> enemies = Enemies();
             if (!Inside(index, enemies)) {
                 Log::Error("Error spawning enemy");
                 return;
             }
             Tarvo::Edibles::DebugEdiblesSpawner::Instance().Spawn(enemies[static_cast<size_t>(index)]);
         }},
        true);
    // Starts the switch to the front end without waiting for it; the callback returns while the
    // task may still be running.
    Build::AddButton(*section, "Force Main Menu",
                     {kNoOwner, [] { FireAndForget(Rozu::_FlowManager->Launch_FrontEnd_FromGameplay()); }});
}

void GameplayDebugPanelInstaller::AddAutoplaySection() {
    const Ref<IDebugActionsSection> section = AddSection("Autoplay", false, kPriority);
    using Settings = Tarvo::PlayerInput::ExperimentalAIPlayerInputProviderData;
    // The comma expression calls SetAutoplay and then yields on, which gives WithPlayer the value
    // it has to return whatever SetAutoplay itself returns.
    Build::AddToggle(
        *section, "Autoplay",
        {kNoOwner, [](bool on) { WithPlayer([on](Tarvo::Player& player) { return player.SetAutoplay(on), on; }); }},
        {kNoOwner, [] { return WithPlayer([](Tarvo::Player& player) { return player.GetIsAutoplaying(); }); }});
    // Stored in the shared input settings, not on the player, so it can be changed before there is
    // a player.
    Build::AddEnum<Settings::TimeScalePreset>(
        *section, "Time Scale",
        {kNoOwner, [](Settings::TimeScalePreset preset) { Settings::Instance().TimeScale = preset; }},
        {kNoOwner, [] { return Settings::Instance().TimeScale; }});
    if (HasAbility()) {
        Build::AddToggle(*section, "Use Ability", {kNoOwner, [](bool on) { Settings::Instance().UseAbility = on; }},
                         {kNoOwner, [] { return Settings::Instance().UseAbility; }});
    }
}

void GameplayDebugPanelInstaller::AddGameplayStatsSection() {
    const Ref<IDebugActionsSection> section = AddSection("Gameplay Stats", false, kPriority);
    // Coordinates are rounded to the nearest whole number, so 12.6 and -15.4 read as 13x -15y.
    // Without a player the row shows 0x 0y, which looks the same as a player at the origin.
    Build::AddInfoDynamic(*section, {kNoOwner, [] {
                                         const Vector3 position =
                                             ThePlayer() ? ThePlayer()->GetTransform()->Position() : Vector3(0);
                                         return Format("Position: {0}x {1}y", static_cast<int>(std::round(position.x)),
                                                       static_cast<int>(std::round(position.y)));
                                     }});
    // The breakdown is calculated only when asked for and only with a player; otherwise the text
    // is empty.
    Build::AddButtonLargeInfo(
        *section, "Stats Breakdown",
        {kNoOwner,
         [] { return ThePlayer() ? Tarvo::Stats::GameplayStatsCalculator::GetStatsPrettyString() : std::string(); }});
}

void GameplayDebugPanelInstaller::AddAreasSection() {
    const Ref<IDebugActionsSection> section = AddSection("Areas", false, kPriority);
    Build::AddInfoDynamic(*section, {kNoOwner,
                                     [] {
                                         const Handle<AreaTransitionManager> areas = AreaTransitionManager::Instance();
                                         return Format("Current Area: {0}", areas ? areas->currentArea() : Area::None);
                                     }})
        ->SetDocumentation(GameplayDebugPanelDocumentation::Areas_CurrentArea);
    // The names follow the order of m_areaTransitions, and the second callback uses the index on
    // that same container. Filtering or sorting the names would send the player to the wrong area.
    Build::AddButtonListSelector(
        *section, "Go To Area",
        {kNoOwner,
         [] {
             TextList names;
             if (const Handle<AreaTransitionManager> areas = AreaTransitionManager::Instance()) {
                 for (const auto& transition : areas->m_areaTransitions) {
                     names.push_back(EnumName(transition->area));
                 }
             }
             return names;
         }},
        {kNoOwner,
         [](int index) {
             const Handle<AreaTransitionManager> areas = AreaTransitionManager::Instance();
             // The manager is tested first; the || then stops before the list of a missing manager
             // is touched.
             if (!areas || !Inside(index, areas->m_areaTransitions)) {
                 Log::Error("Error going to area");
                 return;
             }
             areas->TeleportInstantlyToArea(areas->m_areaTransitions[static_cast<size_t>(index)]);
         }},
        true)
        ->SetDocumentation(GameplayDebugPanelDocumentation::Areas_GoToArea);
}

void GameplayDebugPanelInstaller::AddPortalsSection() {
    const Ref<IDebugActionsSection> section = AddSection("Portals", false, kPriority);
    Build::AddButtonListSelector(*section, "Go To Portal",
                                 {kNoOwner,
                                  [] {
                                      TextList names;
                                      for (const Handle<GameObject>& portal : ExistingPortals()) {
                                          names.push_back(portal->Name());
                                      }
                                      return names;
                                  }},
                                 {kNoOwner,
                                  [](int index) {
                                      const std::vector<Handle<GameObject>> portals = ExistingPortals();
                                      // The player is required here, although MovePlayerTo copes
                                      // without one, because its velocity is set directly below.
                                      if (!Inside(index, portals) || !ThePlayer()) {
                                          Log::Error("Error going to portal");
                                          return;
                                      }
                                      const Vector3 at =
                                          portals[static_cast<size_t>(index)]->GetTransform()->Position();
                                      MovePlayerTo(at.x, at.y);
                                      // Stops the player on arrival; otherwise it would leave the
                                      // portal with the speed it had before the jump.
                                      ThePlayer()->SetVelocity(Vector3(0));
                                  }},
                                 true);
    Build::AddButton(*section, "Activate All Portals",
                     {kNoOwner,
                      [] {
                          // Goes through the full table of names, not ExistingPortals, so portals
                          // that cannot be found at the moment are unlocked as well.
                          for (const std::string_view name : Tarvo::Portals::PortalsConstants::AllPortalsNames) {
                              AreaTransitionManager::UnlockPortalNow(std::string(name));
                          }
                      }})
        ->SetDocumentation(GameplayDebugPanelDocumentation::Portals_ActivateAllPortals);
    Build::AddButton(*section, "Deactivate All Portals",
                     {kNoOwner, [] {
                          for (const std::string_view name : Tarvo::Portals::PortalsConstants::AllPortalsNames) {
                              // The lock is applied by name before the object is looked up, so it
                              // also covers portals that are not found. Closing comes second and
                              // reaches only found objects that have the time-locked component.
                              AreaTransitionManager::LockPortalNow(std::string(name));
                              const Handle<GameObject> portal = GameObject::Find(name);
                              if (!portal) continue;
                              if (const auto locked = portal->GetComponent<TimeLockedAreaTransitionPortal>()) {
                                  locked->ClosePortal();
                              }
                          }
                      }});
    // Without an AreaTransitionManager the toggle reads off and a change is dropped.
    Build::AddToggle(
        *section, "Portal Area Infinite Duration",
        {kNoOwner,
         [](bool on) {
             if (AreaTransitionManager::Instance()) AreaTransitionManager::Instance()->m_portalTimeInfinite = on;
         }},
        {kNoOwner,
         [] { return AreaTransitionManager::Instance() && AreaTransitionManager::Instance()->m_portalTimeInfinite; }})
        ->SetDocumentation(GameplayDebugPanelDocumentation::Portals_PortalAreaInfiniteDuration);
    Build::AddButton(*section, "Complete Portal Area Duration",
                     {kNoOwner,
                      [] {
                          if (AreaTransitionManager::Instance())
                              AreaTransitionManager::Instance()->CompleteTimeRestriction();
                      }})
        ->SetDocumentation(GameplayDebugPanelDocumentation::Portals_CompletePortalAreaDuration);
}

void GameplayDebugPanelInstaller::AddPowerupsSection() {
    const Ref<IDebugActionsSection> section = AddSection("Powerups", false, kPriority);
    Build::AddButtonLargeInfo(*section, "Powerups Logs", {kNoOwner, [] {
                                                              std::string text;
                                                              // Without a manager the text stays empty; otherwise
                                                              // each log entry gets a line of its own.
                                                              if (const auto& powerUps = PowerUpsManager::Instance()) {
                                                                  for (const std::string& line : powerUps->GetLogs())
                                                                      text += line + "\n";
                                                              }
                                                              return text;
                                                          }});
}

void GameplayDebugPanelInstaller::AddLiveEventSessionSection() {
    const Handle<GameLogic> logic = App::gameLogic();
    // With no game logic or no session the whole section is left out, rather than shown empty.
    // This is decided at install time, so a session that starts later gets no section from this
    // call.
    if (!logic || !logic->LiveEventSession()) return;
    // The score callbacks capture this Ref by value, so they keep the session alive and stay with
    // it even if the game logic moves on to another. Id and type are read once, as fixed text.
    const Ref<Tarvo::LiveEventSession> session = logic->LiveEventSession();
    const Ref<IDebugActionsSection> section = AddSection("Live Event Session", false, kPriority);
    Build::AddInfo(*section, "Id: " + session->LiveEvent()->EventId());
    Build::AddInfo(*section, Format("Type: {0}", session->LiveEvent()->EventType()));
    Build::AddLongSelector(
        *section, "Score", 1,
        {kNoOwner, [session](int64_t score) { session->CurrentScoreSubject()->SetValue(score, false); }},
        {kNoOwner, [session] { return session->CurrentScore(); }});
}

void GameplayDebugPanelInstaller::AddSpawnersSection() {
    const Ref<IDebugActionsSection> section = AddSection("Spawners", false, kPriority);
    Build::AddInfoDynamic(
        *section, {kNoOwner, [] {
                       const auto& spawners = SpawnerManager::Instance();
                       // Reads 0 when there is no manager, just as when no spawner is alive.
                       return Format("Alive: {0}", spawners ? static_cast<int>(spawners->AliveSpawners().size()) : 0);
                   }});
    Build::AddInfoDynamic(
        *section, {kNoOwner, [] {
                       const auto& spawners = SpawnerManager::Instance();
                       // Background spawners come from a list of their own, so this row has to be
                       // read next to Alive, not as a part of it.
                       return Format("Alive Background: {0}",
                                     spawners ? static_cast<int>(spawners->AliveBackgroundSpawners().size()) : 0);
                   }});
}

void GameplayDebugPanelInstaller::AddGameplayMissionsSection() {
    const Ref<IDebugActionsSection> section = AddSection("Gameplay Missions", false, kPriority);
    Build::AddButtonListSelector(
        *section, "Teleport To Event Reach Trigger",
        {kNoOwner,
         [] {
             TextList names;
             for (const auto& mission : Tarvo::MissionSystem::EventReachTriggerMissionManager::Instance()->Missions) {
                 names.push_back(mission->Name());
             }
             return names;
         }},
        {kNoOwner, [](int index) {
             // Refers to the manager's own list instead of a copy, so the index is checked against
             // the missions present at the time of the press.
             const auto& missions = Tarvo::MissionSystem::EventReachTriggerMissionManager::Instance()->Missions;
             if (!Inside(index, missions)) {
                 Log::Error("Error teleporting to event trigger mission");
                 return;
             }
             const Vector3 at = missions[static_cast<size_t>(index)]->GetTransform()->Position();
             // Takes only the mission's x and y. Without a player nothing moves and no error is
             // logged.
             MovePlayerTo(at.x, at.y);
         }});
}
