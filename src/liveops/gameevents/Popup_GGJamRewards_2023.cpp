/*
 * Fills a yearly event's rewards popup from the running event's manager and answers its buttons.
 * Setup has to come first: it fetches the manager, measures the bar, clones a goal for each
 * segment with a reward tile where one exists, and starts the countdown. From then on the
 * countdown rearms itself, and the tips badge is redrawn whenever the tips popup closes. The
 * timer, the badge and the logo button test the manager for null themselves, so they do no harm
 * when Setup found none.
 */
#include "liveops/gameevents/Popup_GGJamRewards_2023.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/core/Register.h"
#include "engine/platform/Browser.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "foundation/utilities/UtilScene.h"
#include "foundation/utilities/UtilValues.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "liveops/battlepass/BattlePassRewardView.h"
#include "liveops/gameevents/GameEventsManager2023.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "liveops/gameevents/Popup_DAZ_2023_Tips.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"

REGISTER(Popup_GGJamRewards_2023) {
    FIELD(m_fillBar);
    FIELD(m_timerLabel);
    FIELD(m_acceptButton);
    FIELD(m_goalPrefab);
    FIELD(m_rewardPrefab);
    FIELD(m_rewardPrefab_4_3);
    FIELD(m_tipsNotificationGlobe);
    FIELD(m_tipsNotificationText);
    FIELD(m_goalSprite);
    FIELD(m_panelLeft);
    FIELD(m_panelRight);
    FIELD(m_tidsMissions);
    FIELD(m_tidsNames);
    FIELD(m_tidMenuInfoTitle);
    FIELD(m_tidMenuInfoBody);
    FIELD(m_analyticsButtonClick);
    FIELD(m_analyticsButtonTrivia);
    FIELD(m_analyticsButtonSignIn);
    FIELD(m_popupType);
    MESSAGE(OnButton_Play);
    MESSAGE(OnButton_Info);
    MESSAGE(OnButton_Tips);
    MESSAGE(OnButton_Logo);
}

void Popup_GGJamRewards_2023::Setup() {
    // Without a manager of this kind Setup stops here, so the title, goals and countdown are left
    // as they were.
    m_gameEvent = GameEventsManagersController::Instance()->GameEventManager.As<GameEventsManager2023>();
    if (!m_gameEvent) return;
    SetTitle(m_gameEvent->GetLocalizedTitle());
    // Read before PlaceGoals, which divides this width into segments.
    m_maxWidth = m_fillBar->Width();
    const bool narrow = GUIRoot::Instance()->GetAspect() == GUIRoot::EAspect::Aspect_4_3;
    PlaceGoals(narrow ? m_rewardPrefab_4_3 : m_rewardPrefab);
    // The templates go only after the cloning, since PlaceGoals copies them and reads their
    // parents. Setup can therefore place goals just once in a popup's life.
    for (const Handle<GameObject>& template_ : {m_goalPrefab, m_rewardPrefab, m_rewardPrefab_4_3}) Destroy(template_);
    // The bar fills by scaling along x: a progress of 0.5 draws it at half its width.
    m_fillBar->SetLocalScale({m_gameEvent->GetProgress(), 1, 1});
    UpdateTimer();
    const Ref<SharkStats> sharks = SharkStats::OfRoot();
    const Handle<UIMenu_Main> menu = MenuManager::Instance()->GetCurrentMenu().As<UIMenu_Main>();
    // The shark on show in the main menu wins over the stored current one, so Play is judged by
    // what the player sees.
    const SharkType shown = menu ? menu->CurrentShark : sharks->currentShark;
    const bool mayPlay = !sharks->GetStats(shown)->m_progress.playLocked && !SharkStats::IsNoveltyShark(shown);
    m_acceptButton->GetComponent<Button>()->SetInteractable(mayPlay);
    ShowTipsToClaim();
    if (m_gameEvent->HideLeftPanel) {
        m_panelLeft->GetGameObject()->SetActive(false);
        // The right panel's left edge moves to its anchor to take up the freed room; the bottom
        // offset is kept.
        m_panelRight->SetOffsetMin({0, m_panelRight->OffsetMin().y});
    }
}

void Popup_GGJamRewards_2023::PlaceGoals(const Handle<GameObject>& rewardTemplate) {
    const int segments = m_gameEvent->EventPointsSegmentsGoal;
    const std::vector<std::string> texts = LocalizeTexts();
    const auto& rewards = m_gameEvent->GetRewards();
    for (int index = 0; index < segments; ++index) {
        // A goal stands at the end of its segment: a width of 900 with 3 segments gives 300, 600
        // and 900.
        const float x = m_maxWidth / static_cast<float>(segments) * static_cast<float>(index + 1);
        const Handle<GameObject> goal = Instantiate(m_goalPrefab, m_goalPrefab->GetTransform()->Parent());
        goal->SetActive(true);
        const Handle<RectTransform> goalRect = RectTransform::Require(*goal);
        goalRect->SetAnchoredPosition({x, goalRect->AnchoredPosition().y});
        // The text and picture lists may be shorter than the segment count; a goal past their end
        // keeps what the template shows.
        if (static_cast<size_t>(index) < texts.size())
            Util::FindSubObject<Label>(goal, "Info text")->SetText(texts[index]);
        if (static_cast<size_t>(index) < m_goalSprite.size())
            Util::FindSubObject<Image>(goal, "ICGoal")->SetSprite(m_goalSprite[index]);
        // A segment beyond the last reward still has its goal, but no tile.
        if (static_cast<size_t>(index) >= rewards.size()) continue;
        const Handle<GameObject> tile = Instantiate(rewardTemplate, rewardTemplate->GetTransform()->Parent());
        tile->SetActive(true);
        const Handle<RectTransform> tileRect = RectTransform::Require(*tile);
        tileRect->SetAnchoredPosition({x, tileRect->AnchoredPosition().y});
        tile->GetComponent<BattlePassRewardView>()->Setup(rewards[index], index, false, true);
    }
}

std::vector<std::string> Popup_GGJamRewards_2023::LocalizeTexts() const {
    const Ref<Localization> texts = Localization::instance();
    std::vector<std::string> missions;
    for (size_t index = 0; index < m_tidsMissions.size(); ++index) {
        // Names pair with missions by index. With three missions and two names, the third mission
        // is formatted with an empty name.
        const std::string name = index < m_tidsNames.size() ? texts->Get(m_tidsNames[index]) : std::string();
        missions.push_back(texts->Get(m_tidsMissions[index], name));
    }
    return missions;
}

// Each call books the next one a second later, so a single call keeps the countdown going, and
// another call from elsewhere would start a second chain beside it.
void Popup_GGJamRewards_2023::UpdateTimer() {
    if (!m_gameEvent) return;
    // Clamped while still a double, because converting a value outside int's range is undefined.
    // Once the event's end has passed the label stays at zero.
    const int seconds = static_cast<int>(std::clamp<double>(m_gameEvent->GetTimeLeft().TotalSeconds(), 0, INT32_MAX));
    m_timerLabel->SetText(Util::TimeLeftToString(seconds, false, false));
    Rozu::Wait(1, {this, &Popup_GGJamRewards_2023::UpdateTimer});
}

void Popup_GGJamRewards_2023::ShowTipsToClaim() {
    // No manager counts as no tips, which hides the badge.
    const int waiting = m_gameEvent ? m_gameEvent->GetTipsTokensFoundToBeRewarded() : 0;
    m_tipsNotificationGlobe->SetActive(waiting > 0);
    m_tipsNotificationText->SetText(ToText(waiting));
}

void Popup_GGJamRewards_2023::OnButton_Play() { UIMenu_Main::CloseThenPlayEventRun(*this); }

void Popup_GGJamRewards_2023::OnButton_Info() {
    const Ref<Localization> texts = Localization::instance();
    PopupManager::Instance()->OpenShowMessage(texts->Get(m_tidMenuInfoTitle), texts->Get(m_tidMenuInfoBody));
    TarvoAnalytics::ReportUIButtonClick(m_analyticsButtonClick, "main_menu");
}

void Popup_GGJamRewards_2023::OnButton_Tips() {
    // The popup's kind is held as text and must match an enumerator's name, case included;
    // otherwise the click ends here, unreported.
    const std::optional<int> kind = DescribeEnum(EPopupType{}).TryParse(m_popupType, Casing::Exact);
    if (!kind) return;
    const Handle<Popup_DAZ_2023_Tips> tips =
        PopupManager::Instance()->GetPopup<Popup_DAZ_2023_Tips>(static_cast<EPopupType>(*kind));
    if (!tips) return;
    // Tips may be claimed while that popup is open, so the badge is counted afresh on its close.
    tips->ShowPopup({this, [this](ECloseAction) { ShowTipsToClaim(); }});
    tips->Setup();
    TarvoAnalytics::ReportUIButtonClick(m_analyticsButtonTrivia, "main_menu");
}

void Popup_GGJamRewards_2023::OnButton_Logo() {
    // The click is reported even when the event has no link to open.
    TarvoAnalytics::ReportUIButtonClick(m_analyticsButtonSignIn, "main_menu");
    if (m_gameEvent && m_gameEvent->Link) Browser::Open(*m_gameEvent->Link);
}
