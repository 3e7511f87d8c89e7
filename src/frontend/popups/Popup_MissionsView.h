#pragma once

#include "engine/core/DateTime.h"
#include "sharks/SharkType.h"
#include "ui/framework/UIPopup.h"

namespace engine {
class Label;
class ScrollView;
}  // namespace engine
class MissionInfoView;

/// Lists a shark's missions, from the main menu or in a paused run. Showing them makes the locked ones available, the
/// super mission aside.
class Popup_MissionsView : public UIPopup {
public:
    void Setup(SharkType shark, bool /*showInfoButton*/) { SetupTarvo(shark, false, false); }
    void SetupTarvo(SharkType shark, bool showInfoButton, bool showAchievementsButton);
    void OnButtonClose() override;

private:
    void Start() override;
    void LateUpdate() override;

    Handle<MissionInfoView> m_missionTemplate;  // the first row; the others are copies
    Handle<RectTransform> m_missionsContainer;
    Handle<Label> m_sharkTitle;
    Handle<GameObject> m_achievementButton;
    Handle<ScrollView> m_scrollRect;
    SharkType mSharkType = SharkType::none;
    DateTime m_gamePausedAt = DateTime::Now();
    bool m_hasToInitialize = true;

    REGISTERED(Popup_MissionsView, UIPopup);
};
