/*
 * Fills one mission's panel with its texts, reward, tick and colours. SetupMission stores the
 * mission and runs SetupInfo, which writes the ordinary look first and then lets ShowLocked
 * overwrite parts of it for an unavailable mission. The mission is dereferenced unchecked, so it
 * must be set before any refresh.
 */
#include "frontend/missions/MissionInfoView.h"

#include "app/boot/Rozu.h"
#include "app/flow/FlowManager.h"
#include "engine/core/Register.h"
#include "engine/ui/Label.h"
#include "frontend/popups/PopupTexts.h"
#include "liveops/missions/NewMission.h"

using namespace PopupTexts;

REGISTER(MissionInfoView) {
    FIELD(m_missionColorLocked);
    FIELD(m_missionColorInProgress);
    FIELD(m_missionColorSuper);
    FIELD(m_missionColorFinished);
    FIELD(m_title);
    FIELD(m_percentage);
    FIELD(m_description);
    FIELD(m_rewardTitle);
    FIELD(m_rewardAmount);
    FIELD(m_gem);
    FIELD(m_coin);
    FIELD(m_tick);
}

void MissionInfoView::SetupMission(Handle<NewMission> mission) {
    m_mission = std::move(mission);
    SetupInfo();
}

void MissionInfoView::SetupInfo() {
    NewMission& mission = *m_mission;
    const bool completed = mission.Status() == MissionStatus::eCompleted;
    m_title->SetText(mission.LocalisedName());
    m_description->SetText(mission.LocalisedDescription());
    m_rewardAmount->SetText(Amount(mission.rewardAmount));
    // Cleared on each refresh, so a percentage from an earlier one can't linger when the branches
    // below write none.
    m_percentage->SetText("");
    m_tick->SetActive(completed);
    m_coin->SetActive(mission.rewardType == NewMission::RewardType::eCoins);
    m_gem->SetActive(mission.rewardType == NewMission::RewardType::eGems);

    const Color ordinary = completed ? m_missionColorFinished : m_missionColorInProgress;
    // A super mission keeps its own colour even when completed; only the tick then tells it is
    // done.
    for (const Handle<Label>& label : {m_percentage, m_description, m_title, m_rewardTitle, m_rewardAmount}) {
        label->SetColor(mission.IsSuperMission ? m_missionColorSuper : ordinary);
    }
    if (mission.Status() == MissionStatus::eUnavailable) {
        ShowLocked();
    } else if (!completed && Rozu::_FlowManager->State == FlowManager::EState::InGame) {
        // P0 multiplies by 100 and drops decimals, so 0.25 shows as 25 percent.
        m_percentage->SetText(Format("{0:P0}", mission.GetPercentageOfCompletionNormalized()));
    }
}

void MissionInfoView::ShowLocked() {
    if (m_mission->IsSuperMission) {
        m_description->SetText(Localized("FE_STATS_MISSIONS_DESCRIPTION_SUPERMISSION"));
    } else {
        m_description->SetText(Localized("FE_STATS_MISSIONS_DESCRIPTION_LOCKED"));
        m_rewardAmount->SetText(MISSIONS_REWARD_LOCKED);
    }
    // Must follow SetupInfo's colour loop, which would otherwise undo it. The description keeps
    // the colour given there.
    for (const Handle<Label>& label : {m_title, m_rewardTitle, m_rewardAmount}) label->SetColor(m_missionColorLocked);
}
