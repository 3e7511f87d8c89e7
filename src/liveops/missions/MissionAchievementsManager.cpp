/*
 * Keeps a list of missions for each shark type and moves the current shark's missions through
 * their statuses during a run. Awake builds the lists and marks the super missions.
 * SetMissionsSystemEnabled then opens and closes a run, and Update hands out the active places
 * while it lasts. The mission objects hold the status themselves, so the active and unlocked lists
 * are only caches that UpdateActiveMissionsList has to rebuild after a change. When a mission
 * completes, OnMissionSuccess refreshes those caches, tests whether the super mission is due and
 * reports the reward.
 */
#include "liveops/missions/MissionAchievementsManager.h"

#include <algorithm>

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/flow/FlowManager.h"
#include "app/localization/Localization.h"
#include "app/sound/SoundPlayer.h"
#include "engine/core/Register.h"
#include "engine/ui/ImmediateGui.h"
#include "foundation/build/BuildPlatform.h"
#include "foundation/logging/ZQ.h"
#include "foundation/validation/ValidationBuilder.h"
#include "liveops/missions/EventSumMission.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "services/social/SocialFeatures.h"
#include "ui/hud/ScreenMessage.h"
#include "ui/hud/UIHudManager.h"

namespace {

bool IsInRun() { return Rozu::_FlowManager && Rozu::_FlowManager->State == FlowManager::EState::InGame; }

// The range test relies on the order of the SharkType enumerators, so inserting a type between
// reef and megalodon would give it achievements as well. The alien lies outside that range and is
// named on its own.
bool HasAchievements(SharkType shark) {
    return (shark >= SharkType::reef && shark <= SharkType::megalodon) || shark == SharkType::alien;
}

// Handles only the three statuses that the debug panel offers; any other status leaves the mission
// as it is.
void SetStatus(NewMission& mission, MissionStatus status) {
    if (status == MissionStatus::eUnavailable) mission.SetUnavailable();
    if (status == MissionStatus::eAvailable) mission.SetAvailable();
    if (status == MissionStatus::eCompleted) mission.SetComplete();
}

}  // namespace

// Most evolved sharks have no list here, because GatherMissions gives them their base's.
// missionsVevararaEvolved is the exception, with a list of its own.
REGISTER(MissionAchievementsManager) {
    FIELD(missionsReef);
    FIELD(missionsMako);
    FIELD(missionsHammerhead);
    FIELD(missionsTiger);
    FIELD(missionsGreatwhite);
    FIELD(missionsMegalodon);
    FIELD(missionsHorror);
    FIELD(missionsIce);
    FIELD(missionsRobo);
    FIELD(missionsAlien);
    FIELD(missionsMosasaur);
    FIELD(missionsXeno);
    FIELD(missionsPyro);
    FIELD(missionsBox);
    FIELD(missionNarwhal);
    FIELD(missionMoby);
    FIELD(missionGhost);
    FIELD(missionDino);
    FIELD(missionVodorivovu);
    FIELD(missionWereshark);
    FIELD(missionsDevada);
    FIELD(missionsSharkzilla);
    FIELD(missionsAbysshark);
    FIELD(missionsKraken);
    FIELD(missionsLuminite);
    FIELD(missionsVevarara);
    FIELD(missionsViking);
    FIELD(missionCookieCutter);
    FIELD(missionsVevararaEvolved);
    FIELD(missionHyppocampus);
}

// The lists have to be gathered first, since both the marking and the validation read newMissions.
void MissionAchievementsManager::Awake() {
    GatherMissions();
    for (int shark = 0; shark < kSharkTypeCount; ++shark) {
        const Missions& missions = newMissions[shark];
        for (size_t i = 0; i < missions.size(); ++i) {
            if (missions[i]) {
                // In a list of nine, only index 8 gets true. A list shared by two shark types is
                // marked twice with the same result.
                missions[i]->IsSuperMission = i + 1 == missions.size();
            } else {
                // A null entry is reported but stays in its list, so the code that walks these
                // lists has to test each handle.
                ZQ::Missions.Error(Format("Null mission for {0} at index {1}", static_cast<SharkType>(shark), i));
            }
        }
    }
    if (Tarvo::BuildPlatform::IsDevelopment()) ValidateMissions();
}

// Copies the lists, but the copies hold handles to the same missions. Progress made with tiger
// therefore shows for tigerEvolved too. A shark type without a row in the table keeps an empty
// list, which HasMissions reports as having none.
void MissionAchievementsManager::GatherMissions() {
    using enum SharkType;
    const std::pair<SharkType, const Missions&> table[] = {
        {reef, missionsReef},
        {mako, missionsMako},
        {hammerhead, missionsHammerhead},
        {tiger, missionsTiger},
        {greatWhite, missionsGreatwhite},
        {megalodon, missionsMegalodon},
        {horror, missionsHorror},
        {ice, missionsIce},
        {robo, missionsRobo},
        {alien, missionsAlien},
        {mosasaur, missionsMosasaur},
        {xeno, missionsXeno},
        {pyro, missionsPyro},
        {box, missionsBox},
        {narwhal, missionNarwhal},
        {moby, missionMoby},
        {ghost, missionGhost},
        {dino, missionDino},
        {vodorivovu, missionVodorivovu},
        {wereshark, missionWereshark},
        {devada, missionsDevada},
        {sharkjira, missionsSharkzilla},
        {abysshark, missionsAbysshark},
        {kraken, missionsKraken},
        {luminite, missionsLuminite},
        {hammerheadEvolved, missionsHammerhead},
        {mosasaurEvolved, missionsMosasaur},
        {sharkjiraEvolved, missionsSharkzilla},
        {tigerEvolved, missionsTiger},
        {xenoEvolved, missionsXeno},
        {abyssharkEvolved, missionsAbysshark},
        {vevarara, missionsVevarara},
        {viking, missionsViking},
        {cookieCutter, missionCookieCutter},
        {vevararaEvolved, missionsVevararaEvolved},
        {dinoEvolved, missionDino},
        {hyppocampus, missionHyppocampus},
    };
    for (const auto& [shark, missions] : table) newMissions[static_cast<size_t>(shark)] = missions;
}

// Collects the problems of all the missions into one result, so that a single log entry shows them
// together. A mission shared by two shark types is validated once for each.
void MissionAchievementsManager::ValidateMissions() const {
    Tarvo::ValidationBuilder builder;
    for (int shark = 0; shark < kSharkTypeCount; ++shark) {
        for (const Handle<NewMission>& mission : newMissions[shark]) {
            if (!mission) {
                builder.Error(Format("Null mission for {0}", static_cast<SharkType>(shark)));
                continue;
            }
            // The object's name gives the context for whatever Validate reports. Each push needs
            // its pop, or the name would still be in place for the next mission.
            builder.PushContext(mission->GetGameObject()->Name());
            mission->Validate(builder);
            builder.PopContext();
        }
    }
    const Tarvo::ValidationResult result = builder.Build();
    if (result.Result() == Tarvo::ValidationResultType::Error) {
        ZQ::Missions.Error("Missions validation failed:\n" + result.ToStringPretty());
    }
}

// During a run the stats held by App take precedence. Otherwise the Rozu instance supplies the
// shark, and without an instance the answer is none, for which callers must be prepared.
SharkType MissionAchievementsManager::currentShark() const {
    if (IsInRun() && App::sharkStats()) return App::sharkStats()->currentShark;
    return Rozu::_Instance ? Rozu::_Instance->_SharkStats->currentShark : SharkType::none;
}

const MissionAchievementsManager::Missions& MissionAchievementsManager::GetMissions(SharkType type) const {
    // The function returns a reference, so the empty answer needs an object that outlives the
    // call. IsPlayable is tested before the type is used as an index.
    static const Missions none;
    return SharkStats::IsPlayable(type) ? newMissions[static_cast<size_t>(type)] : none;
}

int MissionAchievementsManager::GetNumMissionsComplete(bool standardOnly, const Missions& missions) {
    // Needed before the subtraction below: with standardOnly, end() - 1 on an empty list would be
    // undefined behaviour.
    if (missions.empty()) return 0;
    // With standardOnly the last entry, the super mission, is left out: a list of nine counts its
    // first eight. A null entry counts as not complete.
    return static_cast<int>(std::count_if(
        missions.begin(), missions.end() - (standardOnly ? 1 : 0),
        [](const Handle<NewMission>& mission) { return mission && mission->Status() == MissionStatus::eCompleted; }));
}

int MissionAchievementsManager::GetTotalNumCompleteMissions() const {
    int total = 0;
    for (const Missions& missions : newMissions) total += GetNumMissionsComplete(false, missions);
    return total;
}

// Takes the plain average over the list. Four missions at 1, 1, 0.5 and 0 give 2.5 / 4 = 0.625. A
// null entry adds nothing to the sum but still counts in the divisor, and an empty list gives 0
// without dividing.
float MissionAchievementsManager::GetCompletionPercentageNormalized(SharkType type) const {
    const Missions& missions = GetMissions(type);
    float sum = 0;
    for (const Handle<NewMission>& mission : missions) {
        if (mission) sum += mission->GetPercentageOfCompletionNormalized();
    }
    return missions.empty() ? 0 : sum / static_cast<float>(missions.size());
}

void MissionAchievementsManager::SetMissionsSystemEnabled(bool enabled) {
    if (enabled == m_missionsEnabled) return;
    m_missionsEnabled = enabled;
    // The other missions may all have been completed before this run, in which case no
    // OnMissionSuccess would come to unlock the super mission. The test waits for Update, and
    // switching off cancels it.
    m_unlockTestIsDue = enabled;
    if (enabled) {
        UpdateActiveMissionsList();
        // Loops over a copy, because UpdateActiveMissionsList clears and refills the member list,
        // and a call to it from inside the loop would invalidate the iteration.
        for (const Handle<NewMission>& mission : Missions(currentSharkActiveMissionsList)) mission->SetActive();
        return;
    }
    for (const Handle<NewMission>& mission : currentSharkActiveMissionsList) {
        // One that is still waiting to announce its completion has been paid, and stays complete.
        if (!mission || mission->Status() == MissionStatus::eCompleted) continue;
        // An unfinished mission gives up its active place and its progress, so the next run starts
        // it from the beginning.
        mission->SetAvailable();
        mission->ResetMission();
    }
    currentSharkActiveMissionsList.clear();
    currentSharkUnlockedMissionsList.clear();
}

void MissionAchievementsManager::Update() {
    // Nothing advances in a pause, which is also what makes the clocks driven by PrefabUpdate
    // stand still. The run test applies only where a Rozu instance exists.
    if (App::paused() || (Rozu::_Instance && !IsInRun())) return;
    // The exchange clears the flag as it reads it, so the test runs once, in the first update that
    // gets past the check above.
    if (std::exchange(m_unlockTestIsDue, false) && ShouldUnlockSuperMission()) UnlockSuperMission();

    for (const Handle<NewMission>& mission : GetCurrentSharkMissions()) {
        if (!mission) continue;
        // Standard missions open by themselves, while a super mission stays unavailable until
        // UnlockSuperMission. The checks run in sequence, so one mission can become available,
        // active and updated in the same pass.
        if (!mission->IsSuperMission && mission->Status() == MissionStatus::eUnavailable) mission->SetAvailable();
        // With eight missions active, a ninth stays available until a place is free. Places go out
        // in list order.
        if (mission->Status() == MissionStatus::eAvailable &&
            std::ssize(currentSharkActiveMissionsList) < maxMissionsAtATime) {
            mission->SetActive();
            // Refreshes the size that the check above reads for the next mission; without it the
            // loop could exceed the limit.
            UpdateActiveMissionsList();
        }
        if (mission->Status() == MissionStatus::eActive) mission->PrefabUpdate();
    }
}

// Rebuilds both lists from the statuses. For completed, active, available, active, the active list
// holds the second and fourth, and the unlocked list holds the second, fourth and first. Available
// missions appear in neither.
void MissionAchievementsManager::UpdateActiveMissionsList() {
    Missions& active = currentSharkActiveMissionsList;
    Missions& unlocked = currentSharkUnlockedMissionsList;
    active.clear();
    unlocked.clear();
    for (const Handle<NewMission>& mission : GetCurrentSharkMissions()) {
        if (mission && mission->Status() == MissionStatus::eActive) active.push_back(mission);
        if (mission && mission->Status() == MissionStatus::eCompleted) unlocked.push_back(mission);
    }
    unlocked.insert(unlocked.begin(), active.begin(), active.end());
}

// The mission's status must already be eCompleted on entry, because both the list rebuild and the
// unlock test read it from the mission.
void MissionAchievementsManager::OnMissionSuccess(const Handle<NewMission>& mission) {
    UpdateActiveMissionsList();
    if (ShouldUnlockSuperMission()) UnlockSuperMission();
    if (HasAchievements(currentShark())) SocialFeatures::Achievements_SetAsCompleted(mission->GetAchievementID());

    TarvoAnalytics::ReportMissionCompleted(mission->GetGameObject()->Name());
    if (mission->rewardType == NewMission::RewardType::eGems) {
        TarvoAnalytics::ReportGemsCollected(mission->rewardAmount, TarvoAnalytics::CURRENCY_SOURCES::Mission);
    } else {
        // Every reward type other than gems is reported as coins.
        TarvoAnalytics::ReportCoinsCollected(mission->rewardAmount, TarvoAnalytics::CURRENCY_SOURCES::Mission);
    }
}

// True only while the super mission is still unavailable, so it cannot be unlocked twice. With
// nine entries the count has to reach 8. A null among the standard missions never counts as
// complete and so holds the unlock back.
bool MissionAchievementsManager::ShouldUnlockSuperMission() const {
    const Missions& missions = GetCurrentSharkMissions();
    return !missions.empty() && missions.back() && missions.back()->Status() == MissionStatus::eUnavailable &&
           GetNumMissionsComplete(true, missions) == std::ssize(missions) - 1;
}

// Call this only after ShouldUnlockSuperMission has returned true, since back() needs a list that
// isn't empty and the handle is used without a test.
void MissionAchievementsManager::UnlockSuperMission() {
    const Handle<NewMission> mission = GetCurrentSharkMissions().back();
    mission->SetAvailable();
    // The mission is available by now whatever follows, so a missing message display, sound player
    // or player only drops that part of the announcement.
    if (const Handle<ScreenMessage> messages = UIHudManager::ScreenMessage()) {
        UIHudManager::Instance()->SetMissionButtonPulse(true);
        messages->ShowMessage(ScreenMessage::EPresetStyle::InfoBlink,
                              Localization::instance()->Get("IG_TEXTPULSE_SUPERMISSION"), messages->m_multiplierColor,
                              messages->m_multiplierMaterial);
    }
    if (App::soundPlayer() && GameLogic::player()) {
        App::soundPlayer()->PlaySoundEffectAtPos(SoundEffect::sfx_MissionShell, GameLogic::player()->position());
    }
    // The cast gives null for a mission that isn't an EventSumMission. For one that is flagged,
    // the quantity may have been met while it was locked, so it is completed here without waiting
    // for another event.
    const auto sum = mission.As<Tarvo::MissionSystem::EventSumMission>();
    if (sum && sum->m_hasToCheckSuperMissionWhenUnlocked && sum->HasToSetCompleted()) sum->SetComplete();
}

void MissionAchievementsManager::DebugOnGui() {
    // eActive is left out because Update hands it out within the limit on places.
    constexpr MissionStatus kSettable[] = {MissionStatus::eUnavailable, MissionStatus::eAvailable,
                                           MissionStatus::eCompleted};
    // Works on a copy, so dropping the nulls leaves the manager's own list and its indices
    // untouched.
    Missions missions = GetCurrentSharkMissions();
    std::erase(missions, nullptr);
    ImmediateGui::Label(EnumName(currentShark()));

    std::string active = Concat("UPDATE Missions: (", currentSharkActiveMissionsList.size(), "):");
    for (const Handle<NewMission>& mission : currentSharkActiveMissionsList) active += "\n" + mission->Name;
    if (ImmediateGui::Button(active)) UpdateActiveMissionsList();

    for (MissionStatus status : kSettable) {
        const char* note = status == MissionStatus::eCompleted ? " (ingame only)" : "";
        if (!ImmediateGui::Button(Concat("Set all\n", status, note))) continue;
        for (const Handle<NewMission>& mission : missions) SetStatus(*mission, status);
    }
    for (const Handle<NewMission>& mission : missions) {
        ImmediateGui::Label(Concat(mission->LocalisedName(), " ", mission->Status()));
        for (MissionStatus status : kSettable) {
            ImmediateGui::SameLine();
            if (ImmediateGui::Button(EnumName(status))) SetStatus(*mission, status);
        }
    }
}
