/*
 * Shows one of three pages under a row of tabs. Choosing a tab destroys the old page, loads the
 * new one from resources and, after a short delay, scrolls it to the top. Update passes navigation
 * input to the page's scroll view while the popup is running.
 */
#include "frontend/options/Popup_options_more_settings.h"

#include "engine/core/Register.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "foundation/utilities/UtilScene.h"
#include "frontend/popups/StickScrolling.h"
#include "services/social/SocialFeatures.h"

namespace {

// The page number indexes both this array and m_buttons, so the two must keep the same order.
constexpr std::array kPages{"UIPrefabs/Nested/Nested_more_settings_stats", "UIPrefabs/Nested/Nested_more_settings_tips",
                            "UIPrefabs/Nested/Nested_more_settings_credits"};
constexpr float kScrollResetDelay = 0.2f;

}  // namespace

REGISTER(Popup_options_more_settings) {
    FIELD(m_buttons);
    FIELD(m_contentParent);
    FIELD(m_viewPort);
    FIELD(m_btnLeaderboardAnchor);
    FIELD(m_ovrixId);
    MESSAGE(OnButtonPressed);
    MESSAGE(OnButton_LeaderBoard);
    MESSAGE(OnButtonViewAchievementsClicked);
}

void Popup_options_more_settings::Start() {
    UIPopup::Start();
    OnButtonPressed(ID_BUTTON_STATS);
    m_ovrixId->GetGameObject()->SetActive(false);
}

void Popup_options_more_settings::Update() {
    UIPopup::Update();
    // The base update comes first and may end the popup, hence the test before the scroll view is
    // used.
    if (!IsDestroyed() && m_state == EState::Running && m_scrollRect) ScrollByNavigation(*m_scrollRect);
}

void Popup_options_more_settings::OnButtonPressedTarvo(int page) {
    if (page == m_currentButton) return;
    SetButtonSelectedByDefault(m_buttons.at(page)->GetGameObject());
    for (const Handle<Button>& tab : m_buttons) Util::FindSubObject(tab, "Active")->SetActive(tab == m_buttons[page]);
    m_btnLeaderboardAnchor->GetGameObject()->SetActive(page == ID_BUTTON_STATS);
    m_currentButton = page;
    // Removed at once, so that the search for a ScrollView below cannot find the old page's.
    DestroyImmediate(m_content);
    // Stays null if the new page fails to load, and both Update and InitScroll then do nothing.
    m_scrollRect = nullptr;

    const Handle<GameObject> source = Resources::Load<GameObject>(kPages.at(page));
    if (!source) return;
    m_content = Instantiate(source, m_contentParent);
    m_scrollRect = GetComponentInChildren<ScrollView>();
    m_viewPortRectTransform = RectTransform::Require(*m_viewPort);
    CallLater({this, &Popup_options_more_settings::InitScroll}, kScrollResetDelay);
}

void Popup_options_more_settings::InitScroll() {
    // Runs 0.2 seconds later, when another tab may have replaced the page, so it uses whatever
    // scroll view is current.
    if (!m_scrollRect) return;
    m_scrollRect->content->SetAnchoredPosition({m_scrollRect->content->AnchoredPosition().x, 0});
    m_scrollRect->StopMovement();
    m_scrollRect->SetEnabled(true);
}

void Popup_options_more_settings::OnButton_LeaderBoard() { SocialFeatures::Leaderboard_OpenWindow(); }

void Popup_options_more_settings::OnButtonViewAchievementsClicked() { SocialFeatures::Achievements_OpenWindow(); }
