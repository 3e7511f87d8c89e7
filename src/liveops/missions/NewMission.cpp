/*
 * Runs one mission from activation to payout. SetActive clears the progress and subscribes the
 * mission to MissionEventManager; from then on EventFired filters events through two optional
 * criteria and hands the rest to the subclass's EventPassed. SetComplete first unsubscribes
 * through Retire, then pays, then starts a routine that waits for the HUD before it announces the
 * completion and reports it. The reward is therefore paid before the player reads about it.
 */
#include "liveops/missions/NewMission.h"

#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/flow/FlowManager.h"
#include "app/localization/Localization.h"
#include "app/sound/SoundPlayer.h"
#include "engine/core/Register.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "foundation/logging/ZQ.h"
#include "liveops/missions/Criteria.h"
#include "liveops/missions/MissionAchievementsManager.h"
#include "liveops/missions/MissionEventManager.h"
#include "run/eating/CoinsDealer.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "ui/hud/ScreenMessage.h"
#include "ui/hud/TextPreset.h"
#include "ui/hud/UIHudManager.h"

using Tarvo::MissionSystem::MissionEventManager;

namespace {

bool IsInRun() { return Rozu::_FlowManager && Rozu::_FlowManager->State == FlowManager::EState::InGame; }

// An empty key stays empty and never reaches Localization. AnnounceCompletion relies on this to
// stay silent for missions without a report text.
std::string Localised(const std::string& key) { return key.empty() ? key : Localization::instance()->Get(key); }

}  // namespace

REGISTER(NewMission) {
    FIELD(Name);
    FIELD(Description);
    FIELD(ReportComplete);
    FIELD(IconName);
    FIELD(rewardAmount);
    FIELD(rewardType);
    FIELD(restartOnCompletion);
    FIELD(m_SfxCompletion);
    // Without m_eventCriteria every event counts; without m_resetCriteria no event clears the
    // progress.
    OPTIONAL_FIELD(m_eventCriteria);
    OPTIONAL_FIELD(m_resetCriteria);
}

// Shared by the three inactive states. SetUnavailable and SetAvailable don't look at the current
// status, so the listener may be removed when it was not added.
void NewMission::Retire(MissionStatus status) {
    SetEnabled(false);
    MissionEventManager::Instance()->RemoveListener(this);
    m_status = status;
}

void NewMission::SetActive() {
    ResetMission();
    SetEnabled(true);
    MissionEventManager::Instance()->AddListener(this);
    m_status = MissionStatus::eActive;
    // Must stay last: the mission can complete right here, and Retire then undoes the three steps
    // above. Run earlier, it would leave a completed mission listening and marked active.
    if (m_eventCriteria && m_eventCriteria->CheckOnActivate()) SetComplete();
}

void NewMission::SetComplete() {
    Retire(MissionStatus::eCompleted);
    // Clears progress only. Nothing here subscribes the mission again; that takes another
    // SetActive.
    if (restartOnCompletion) ResetMission();
    PayReward();
    // The routine belongs to Rozu because Retire has just disabled this component. Without a Rozu
    // instance the reward stands, but nothing is announced or reported.
    if (Rozu::_Instance) Rozu::_Instance->StartRoutine(ShowCompleteMessage());
}

void NewMission::EventFired(const MissionEventBase& event) {
    // The reset is tested before the event counts, so an event that meets both criteria clears the
    // old progress and then becomes the first of the new.
    if (m_resetCriteria && m_resetCriteria->Meets(event)) ResetMission();
    if (!m_eventCriteria || m_eventCriteria->Meets(event)) EventPassed(event);
}

void NewMission::PayReward() {
    // The type comes from content data, so it may be a number outside the enum. Such a mission
    // pays nothing, yet SetComplete still goes on to announce it.
    if (!IsDefined(rewardType)) {
        ZQ::Missions.Error(
            Concat("Cannot reward mission:", SceneThing::Name(), " becuase invalid reward type used: ", rewardType));
        return;
    }
    // With no run or no living shark, the amount goes straight to the session totals instead of
    // through the shark.
    const bool gems = rewardType == RewardType::eGems;
    const Handle<Tarvo::Player>& shark = GameLogic::player();
    // A dying shark takes no awards.
    if (!IsInRun() || !shark || shark->isDead()) {
        (gems ? GameLogic::m_sessionPremiumCurrency : GameLogic::m_sessionStandardCurrency) += rewardAmount;
    } else if (gems) {
        // The arguments follow the order in the method's name: gems are the fifth, coins the
        // fourth.
        shark->AwardPointsHealthBoostCoinsGemsGrowth(0, 0, 0, 0, rewardAmount, 0);
        CoinsDealer::Instance()->InstantiateDiamonds(shark->position(), rewardAmount);
    } else {
        shark->AwardPointsHealthBoostCoinsGemsGrowth(0, 0, 0, rewardAmount, 0, 0);
        CoinsDealer::Instance()->InstantiateCoins(shark->position(), rewardAmount, false);
    }
}

Routine NewMission::ShowCompleteMessage() {
    const Handle<ScreenMessage> messages = UIHudManager::ScreenMessage();
    const Handle<TextPreset> preset = messages ? messages->GetPreset(ScreenMessage::EPresetStyle::InfoBlink) : nullptr;
    while (preset && preset->IsActive()) co_await NextFrame();  // or the message would be dropped
    // Tested after the wait, since the game may have been paused or the run left meanwhile. The
    // message is then skipped, not postponed.
    if (preset && !App::paused() && IsInRun()) AnnounceCompletion();
    // Reached whether or not anything was shown, including when there is no HUD.
    Rozu::_Instance->_MissionAchievementsManager->OnMissionSuccess(this);
}

void NewMission::AnnounceCompletion() {
    const std::string report = LocalisedReportComplete();
    // Leaving here also skips the tally and the sound.
    if (report.empty()) return;
    ScreenMessage& messages = *UIHudManager::ScreenMessage();
    messages.ShowMessage(ScreenMessage::EPresetStyle::BigInfo, FormatForCriteria(report), messages.m_missionColor,
                         messages.m_missionMaterial);

    const auto& missions = Rozu::_Instance->_MissionAchievementsManager->GetCurrentSharkMissions();
    const std::string tally =
        Format(Localization::instance()->Get("INGAME_MISSION_COMPLETE"),
               MissionAchievementsManager::GetNumMissionsComplete(false, missions), missions.size());
    // Uses the InfoBlink preset that ShowCompleteMessage waits on, so a mission completing later
    // holds back until this tally has gone.
    messages.ShowMessage(ScreenMessage::EPresetStyle::InfoBlink, tally,
                         IsSuperMission ? messages.m_multiplierColor : messages.m_missionColor,
                         IsSuperMission ? messages.m_multiplierMaterial : messages.m_missionMaterial);
    if (m_SfxCompletion != SoundEffect::sfx_Illegal) {
        App::soundPlayer()->PlaySoundEffectAtPos(m_SfxCompletion, GameLogic::player()->position());
    }
}

std::string NewMission::LocalisedName() const { return Localised(Name); }

std::string NewMission::LocalisedDescription() const { return Localised(Description); }

std::string NewMission::LocalisedReportComplete() const { return Localised(ReportComplete); }

Ref<Sprite> NewMission::GetIcon() const {
    return IconName.empty() ? nullptr : Resources::Load<Sprite>("Textures/MissionsIcons/" + IconName);
}

// Only an active mission asks its subclass. A completed one gives 1 even after its progress was
// cleared for a restart.
float NewMission::GetPercentageOfCompletionNormalized() {
    switch (m_status) {
        case MissionStatus::eUnavailable:
        case MissionStatus::eAvailable: return 0;
        case MissionStatus::eActive: return GetActivePercentageOfCompletionNormalized();
        case MissionStatus::eCompleted: return 1;
    }
    // Reached only by a number outside the enum.
    throw RangeError(Concat("Not a mission status: ", m_status));
}

std::string NewMission::PrintInfoPretty() {
    std::string text = Concat(Name, " [", GetType().name, "]\n");
    text += Concat("- Description: ", Description, "\n");
    text += Concat("- Report Complete: ", ReportComplete, "\n");
    text += Concat("- Localized Name: ", LocalisedName(), "\n");
    text += Concat("- Localized Description: ", LocalisedDescription(), "\n");
    text += Concat("- Localized Report Complete: ", LocalisedReportComplete(), "\n");
    text += Format("- Reward Type: {0}\n", rewardType);
    text += Format("- Reward Ammount: {0}\n", rewardAmount);
    text += Format("- Status: {0}\n", m_status);
    // Asks for the active progress whatever the status, so it can differ from
    // GetPercentageOfCompletionNormalized. A progress of 0.25 prints as 25.
    text += Format("- Completion %: {0}\n", GetActivePercentageOfCompletionNormalized() * 100);
    OnPrintInfoPretty(text);
    return text;
}
