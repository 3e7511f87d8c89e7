/*
 * Fills a list with a row for each mission of a shark and unlocks the ordinary ones as they are
 * shown. SetupTarvo fetches the missions, writes the title with the completed count, and copies
 * the template row for every mission but the first. LateUpdate scrolls the list while the popup
 * uses focus, and closing passes on how long the popup was open.
 */
#include "frontend/popups/Popup_MissionsView.h"

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Register.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "frontend/missions/MissionInfoView.h"
#include "frontend/popups/StickScrolling.h"
#include "liveops/invaders/ReduvIvudirodManager.h"
#include "liveops/missions/MissionAchievementsManager.h"
#include "liveops/missions/NewMission.h"

namespace {

void Reveal(const Handle<NewMission>& mission, MissionInfoView& row) {
    // The status changes before the row is filled, so the row is set up with the unlocked mission.
    // A locked super mission stays locked.
    if (mission->Status() == MissionStatus::eUnavailable && !mission->IsSuperMission) mission->SetAvailable();
    row.SetupMission(mission);
}

}  // namespace

REGISTER(Popup_MissionsView) {
    FIELD(m_missionTemplate);
    FIELD(m_missionsContainer);
    FIELD(m_sharkTitle);
    FIELD(m_achievementButton);
    FIELD(m_scrollRect);
}

void Popup_MissionsView::SetupTarvo(SharkType shark, bool /*showInfoButton*/, bool showAchievementsButton) {
    mSharkType = shark;
    m_achievementButton->SetActive(showAchievementsButton);
    if (showAchievementsButton) SetButtonSelectedForJoystick(m_achievementButton);

    const auto& missions = Rozu::_Instance->_MissionAchievementsManager->GetMissions(shark);
    const int completed = MissionAchievementsManager::GetNumMissionsComplete(/*standardOnly=*/false, missions);
    m_sharkTitle->SetText(Concat(SharkStats::OfRoot()->GetStats(shark)->LocalisedShortName(), " (", completed, "/",
                                 std::ssize(missions), ")"));
    m_missionTemplate->GetGameObject()->SetActive(!missions.empty());
    // Stops before front(), which needs at least one element.
    if (missions.empty()) return;

    // The first row is filled last, so that its copies start blank.
    for (size_t index = 1; index < missions.size(); ++index) {
        // Each call adds new copies and removes none, so a popup should be set up once.
        Reveal(missions[index], *Instantiate(m_missionTemplate, m_missionsContainer));
    }
    Reveal(missions.front(), *m_missionTemplate);
}

void Popup_MissionsView::Start() {
    UIPopup::Start();
    m_gamePausedAt = DateTime::Now();
}

void Popup_MissionsView::LateUpdate() {
    if (UsesFocus()) ScrollByNavigation(*m_scrollRect);
}

void Popup_MissionsView::OnButtonClose() {
    UIPopup::OnButtonClose();
    // Cut to whole seconds: 12.9 becomes 12. A stay under one second, or a clock set back
    // meanwhile, reports nothing.
    const int seconds = static_cast<int>((DateTime::Now() - m_gamePausedAt).TotalSeconds());
    if (seconds > 0) ReduvIvudirodManager::Instance()->OnGamePlay_GamePlayResumed(seconds);
}
