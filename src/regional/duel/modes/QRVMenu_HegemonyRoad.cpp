/*
 * Builds the event-mode menu's pages, fills the invaders list, the challenges and the season
 * clock, and starts invaders runs. Awake creates the selection page, adds the seven-day page when
 * it can be played, fills this menu through Setup and moves its content under the selection page.
 * Start then connects buttons and picks the panel, while Update handles the back button and
 * refreshes the clock. Kills, missions and season live in the shared invaders manager, so a claim
 * changes that manager first and the task views are filled from it again.
 */
#include "regional/duel/modes/QRVMenu_HegemonyRoad.h"

#include <algorithm>

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "foundation/utilities/UtilValues.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "liveops/invaders/ReduvIvudirodManager.h"
#include "liveops/invaders/SuperSharkDef.h"
#include "regional/duel/modes/EventModeWidgets.h"
#include "regional/duel/modes/QRVMI_SDCReward.h"
#include "regional/duel/modes/QRVMenu_SevenDChallenge.h"
#include "regional/duel/modes/QRVModeSelectPage.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/save/QRVTool.h"
#include "shop/currency/CurrencyManager.h"
#include "shop/currency/ECurrencyType.h"
#include "ui/framework/Atlas.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"
#include "ui/widgets/UIColorFX.h"

namespace QRV {

namespace {

using namespace EventModeWidgets;

constexpr float kTaskProgressFontSize = 30;

ReduvIvudirodManager& RoadInvaders() { return *ReduvIvudirodManager::Instance(); }

std::string RoadText(std::string_view key) { return Localization::instance()->Get(key); }

// 5 gives +5, while 0 gives 0 and -2 gives -2, since only a positive number lacks a sign of its
// own.
std::string SignedCount(int amount) { return amount >= 1 ? "+" + std::to_string(amount) : std::to_string(amount); }

// The child names that ShowInvaders passes are a contract with the row's layout: renaming a child
// there, or taking its Label away, breaks the lookup.
void SetEntryText(const Handle<GameObject>& entry, std::string_view child, const std::string& text) {
    entry->GetTransform()->Find(child)->GetComponent<Label>()->SetText(text);
}

/// Those with a win first, most wins first; then the rest, each group in the order met.
std::vector<Ref<Invader>> RankedInvaders() {
    std::vector<Ref<Invader>> ranked;
    std::ranges::copy_if(RoadInvaders().mKills, std::back_inserter(ranked),
                         [](const Ref<Invader>& invader) { return invader->mUserWins >= 1; });
    // Stable, so equal wins keep their order: wins of 0, 3, 1 and 3 come out as 3, 3, 1 and 0, the
    // first 3 met staying first.
    std::ranges::stable_sort(ranked, std::greater{}, [](const Ref<Invader>& invader) { return invader->mUserWins; });
    std::ranges::copy_if(RoadInvaders().mKills, std::back_inserter(ranked),
                         [](const Ref<Invader>& invader) { return invader->mUserWins < 1; });
    return ranked;
}

}  // namespace

REGISTER(QRVMI_OverlordTaskView) {
    FIELD(m_txtTarget);
    FIELD(m_txtProgress);
    FIELD(m_fillProgress);
    FIELD(m_anchorActive);
    FIELD(m_anchorClaim);
    FIELD(m_txtRewardAmount);
    FIELD(m_btnPlay);
    FIELD(m_labTitle);
    FIELD(m_imgReward);
}

REGISTER(QRVMenu_HegemonyRoad) {
    FIELD(m_killsContentGO);
    FIELD(m_killsEntryTemplateGO);
    FIELD(m_noEntriesLabel);
    FIELD(m_killsAmountLabel);
    OPTIONAL_FIELD(m_killsScrollView);
    OPTIONAL_FIELD(m_killsScrollContent);
    FIELD(m_challengesView);
    FIELD(m_btnClose);
    FIELD(m_btnTopInfo);
    FIELD(m_labTitle);
    FIELD(m_labSessionEnds);
    FIELD(m_rootOverlordTask);
    FIELD(m_rootOverlordRoad);
    FIELD(m_cfLeftPlay);
    FIELD(m_cfCenterPlay);
    FIELD(m_cfRightPlay);
    FIELD(m_buyAmountLabel);
    FIELD(m_RootIap);
    FIELD(m_btnIapBuyBase);
    FIELD(m_labIapPrice);
    FIELD(m_buttonCollect);
    FIELD(m_progresbar);
    FIELD(m_rewardsView);
    OPTIONAL_FIELD(m_cfRoadPlay);
    FIELD(m_popupRoad);
    OPTIONAL_FIELD(m_tranLabTopDesc);
    OPTIONAL_FIELD(m_tranLabTip);
    OPTIONAL_FIELD(m_tranPanelCenter);
    FIELD(m_rootCollect);
    FIELD(m_labLeftTitle);
    FIELD(m_labRightTitle);
    FIELD(m_scrollLeft);
    FIELD(m_scrollRight);
    FIELD(m_objAllColledted);
    FIELD(m_objOnlyNotBuy);
    FIELD(m_objRightIcon);
    FIELD(m_objBottomTip);
    FIELD(m_labBuyPrice);
    FIELD(m_btnIapBuy);
    FIELD(m_btnCollectGet);
    FIELD(m_btnCollectClose);
    FIELD(m_rootItem);
    FIELD(m_getHonorGems);
    FIELD(m_getAdditiveHonors);
    FIELD(m_rootGetHonor);
    FIELD(m_btnOpenHonor);
    FIELD(m_objGetHonorHint);
    FIELD(m_btnFreeHonor);
    FIELD(m_btnSmallIap);
    FIELD(m_btnBigIap);
    FIELD(m_leftUIFXShow);
    FIELD(m_CenterUIFXShow);
    FIELD(m_RightUIFXShow);
    FIELD(m_objLeftGeted);
    FIELD(m_objCenterGeted);
    FIELD(m_objRightGeted);
    FIELD(free_honorPoints);
    FIELD(free_gems);
    FIELD(small_honorPoints);
    FIELD(small_gems);
    FIELD(big_honorPoints);
    FIELD(big_gems);
    // Start subscribes only six buttons by code; the handlers listed here include others, such as
    // the three claims and the honour packs, that it does not touch.
    MESSAGE(OnButton_Close);
    MESSAGE(OnButton_TopInfo);
    MESSAGE(OnButton_ChallengesInfo);
    MESSAGE(OnButton_HonorDetail);
    MESSAGE(OnButton_PopupRoadClose);
    MESSAGE(OnButton_ClaimChallenge1);
    MESSAGE(OnButton_ClaimChallenge2);
    MESSAGE(OnButton_ClaimChallenge3);
    MESSAGE(OnBtnInvaderStartClick);
    MESSAGE(OnBtnRoadTaskStart0);
    MESSAGE(OnBtnRoadTaskStart1);
    MESSAGE(OnBtnRoadTaskStart2);
    MESSAGE(OnButton_Collect);
    MESSAGE(OnButton_GetFreeHonor);
    MESSAGE(OnButton_GetSmallHonor);
    MESSAGE(OnButton_GetBigHonor);
    MESSAGE(OnButton_OpenGetHonor);
    MESSAGE(OnButton_CloseGetHonor);
}

void QRVMenu_HegemonyRoad::Awake() {
    UIMenu::Awake();
    // Hidden while this menu is open; CloseMenu and the back button in Update both show it again.
    MenuManager::Instance()->showSharkCarousel(false);
    for (const Handle<QRVMI_OverlordTaskView>& view : m_challengesView)
        ZQEAPI::modifyFontSize(view->m_txtProgress, kTaskProgressFontSize);
    selectPage = Instantiate(Resources::Load<GameObject>(QRVModeSelectPage::PATH), GetTransform())
                     ->GetComponent<QRVModeSelectPage>();
    // Both pages hang under the selection page's own Content child, so that page has to exist
    // before the seven-day page can be created there.
    const Handle<Transform> pageContent = selectPage->GetTransform()->Find("Content");
    // Stays null when the seven-day challenge cannot be played, and InitUI receives it like that.
    Handle<GameObject> sevenDayPage;
    if (QRVMenu_SevenDChallenge::CalCanPlaySevenDChallenge()) {
        const Handle<QRVMenu_SevenDChallenge> sevenDay =
            Instantiate(Resources::Load<GameObject>(QRVMenu_SevenDChallenge::PATH), pageContent)
                ->GetComponent<QRVMenu_SevenDChallenge>();
        const DAZManager& jam = RegionalJam();
        sevenDay->Setup(jam.GetRewardIndex(), jam.GetIAPRewardIndex());
        sevenDay->m_closeBtnObj->GetComponent<Button>()->onClick += {this, &QRVMenu_HegemonyRoad::OnCloseAction};
        // The seven-day page is handed the left countdown label; the centre and right ones are
        // written by UpdateSeasonTimer.
        sevenDay->m_labSelectPageCountDownTime = selectPage->m_labLeftCountDownTime;
        sevenDayPage = sevenDay->GetGameObject();
    }
    // Honour decides how far both tracks are open, so the total is taken once and gives the normal
    // and the paid index alike.
    const int honor = HonorTotal();
    DAZManager& jam = RegionalJam();
    Setup(jam.GetInvaderRewardIndex(honor), jam.GetInvaderIAPRewardIndex(honor));
    // The content is moved only after Setup has filled it. It is looked up as a child of this
    // menu, a place it leaves with the next line.
    const Handle<Transform> content = GetTransform()->Find("Content");
    content->SetParent(pageContent, false);
    selectPage->InitUI(content->GetGameObject(), sevenDayPage, this);
    FillHonorPackLabels();
}

void QRVMenu_HegemonyRoad::Start() {
    UIMenu::Start();
    m_btnClose->onClick += {this, &QRVMenu_HegemonyRoad::OnButton_Close};
    m_btnTopInfo->onClick += {this, &QRVMenu_HegemonyRoad::OnButton_TopInfo};
    m_btnIapBuyBase->onClick += {this, &QRVMenu_HegemonyRoad::OnButton_IapBuy};
    m_btnIapBuy->onClick += {this, &QRVMenu_HegemonyRoad::OnButton_IapBuy};
    m_btnCollectGet->onClick += {this, &QRVMenu_HegemonyRoad::OnButton_CollectGet};
    m_btnCollectClose->onClick += {this, &QRVMenu_HegemonyRoad::OnButton_CollectClose};
    // The hint stays as the layout has it unless the saved left-pack flag is set.
    if (QRVTool::getUserDataByKey(INV_GETHONOR_LEFT_KEY, false)) m_objGetHonorHint->SetActive(false);
    // Only the look changes here; OnBtnRoadTaskStartClick makes the same test itself and shows the
    // lock notice instead of starting a run.
    if (!QRVModeSelectPage::m_HegemonyRoadenabled)
        for (const Handle<UIColorFX>& look : {m_cfLeftPlay, m_cfCenterPlay, m_cfRightPlay}) look->SetSaturation(kGrey);
    ChoosePanel();
}

// Fills everything from the current state of the managers in one pass. It is meant for a single
// call per menu, because ShowInvaders destroys its row template at the end.
void QRVMenu_HegemonyRoad::Setup(int rewardsToGive, int iapRewardsToGive) {
    const SharkStats& balances = *SharkStats::OfRoot();
    if (const Handle<CurrencyManager> bar = CurrencyManager::Instance()) {
        bar->SetCurrency(balances.PremiumCurrency, ECurrencyType::Gems);
        bar->SetCurrency(balances.Currency, ECurrencyType::Coins);
    }
    m_killsAmountLabel->SetText(SignedCount(RoadInvaders().GetTotalKillsAmount()));
    m_noEntriesLabel->GetGameObject()->SetActive(RoadInvaders().mKills.empty());
    ShowInvaders();
    SetupMissions();
    PrepareRoad();
    InitMenuRewardPanel(rewardsToGive, iapRewardsToGive);
    // An expired season is marked at once, by setting its id to -1 and saving, but creating the
    // next one is left to CloseMenu through the flag. A count of exactly 0 does not get here.
    if (RoadInvaders().GetSeasonSecondsLeft() < 0) {
        TarvoAnalytics::ReportInvadersPopups(TarvoAnalytics::EInvadersPopupName::SeasonOver,
                                             TarvoAnalytics::EInvadersPopupAction::Shown);
        mResetSessionWhenMenuClosed = true;
        RoadInvaders().mCurrentSeasonId = -1;
        Rozu::SaveGame();
    }
    // The flag is set along with the report, so the season's start is reported once and later
    // openings skip this block while the flag holds.
    if (!RoadInvaders().SessionStartedPopupShown()) {
        RoadInvaders().SetSessionStartedPopupShown(true);
        TarvoAnalytics::ReportInvadersPopups(TarvoAnalytics::EInvadersPopupName::SeasonStarts,
                                             TarvoAnalytics::EInvadersPopupAction::Shown);
    }
    ResetDailyHonorPacks();
}

void QRVMenu_HegemonyRoad::ShowInvaders() {
    int rank = 0;
    for (const Ref<Invader>& invader : RankedInvaders()) {
        const Handle<GameObject> entry = Instantiate(m_killsEntryTemplateGO, m_killsContentGO->GetTransform());
        entry->SetActive(true);
        SetEntryText(entry, "Position", std::to_string(++rank));
        // An invader without a definition still gets a row, with an empty name and the template's
        // own avatar.
        const Ref<SuperSharkDef> def = invader->mDef();
        SetEntryText(entry, "Name", def ? def->GetName() : "");
        if (const Ref<Sprite> avatar = def ? Atlas::GetSuperSharkAvatar(def->avatar) : nullptr)
            entry->GetTransform()->Find("Avatar")->GetComponent<Image>()->SetSprite(avatar);
        SetEntryText(entry, "Wins", invader->mUserWins != 0 ? "+" + std::to_string(invader->mUserWins) : "0");
        SetEntryText(entry, "Losses", invader->mUserLose != 0 ? "-" + std::to_string(invader->mUserLose) : "0");
        // The net result: 3 wins and 5 losses show as +3, -5 and a total of -2.
        SetEntryText(entry, "Total", SignedCount(invader->mUserWins - invader->mUserLose));
    }
    DestroyImmediate(m_killsEntryTemplateGO);
}

void QRVMenu_HegemonyRoad::SetupMissions() {
    const std::vector<Ref<ReduvIvudirodManager::Mission>>& missions = RoadInvaders().mMissions;
    // Views and missions are paired by index, and the shorter list ends the pairing; a view left
    // over keeps its old content.
    for (size_t i = 0; i < m_challengesView.size() && i < missions.size(); ++i) {
        const QRVMI_OverlordTaskView& view = *m_challengesView[i];
        const ReduvIvudirodManager::Mission& mission = *missions[i];
        view.m_txtProgress->SetText(std::to_string(mission.mStep) + "/" + std::to_string(mission.mTotalSteps));
        // 3 of 4 steps fills 0.75. The casts keep the division from dropping the fraction, and a
        // total of 0 gives an empty bar instead of a division by zero.
        view.m_fillProgress->SetFillAmount(
            mission.mTotalSteps > 0 ? static_cast<float>(mission.mStep) / static_cast<float>(mission.mTotalSteps) : 0);
        // The two anchors exclude each other: at 3 of 4 the task is running, at 4 of 4 it can be
        // claimed.
        view.m_anchorActive->SetActive(mission.mStep < mission.mTotalSteps);
        view.m_anchorClaim->SetActive(mission.mStep >= mission.mTotalSteps);
        view.m_txtRewardAmount->SetText(std::to_string(mission.mCoinsToRerward));
        view.m_imgReward->SetSprite(Atlas::GetCurrencyIconByAmount(mission.mCoinsToRerward, kCoinsIcon));
        switch (mission.mChallenge) {
            case EInvadersChallenge::Massacre:
                // The streak's name comes from a key built with the mission's streak number, so a
                // value of 3 looks up TID_PVP_STREAK_3, and that key has to exist in the texts.
                view.m_txtTarget->SetText(Format(
                    RoadText("TID_PVP_CHALLENGE_MASSACRE_DESC"),
                    RoadText("TID_PVP_STREAK_" + std::to_string(mission.mTotalKillStreaks)), mission.mTotalSteps));
                view.m_labTitle->SetText(RoadText("TID_PVP_CHALLENGE_MASSACRE_TITLE"));
                break;
            case EInvadersChallenge::Nemesis: {
                const Ref<SuperSharkDef> nemesis = RoadInvaders().GetNemesisSharkDef();
                view.m_txtTarget->SetText(Format(RoadText("TID_PVP_CHALLENGE_NEMESIS_DESC"),
                                                 nemesis ? nemesis->GetName() : "", mission.mTotalSteps));
                view.m_labTitle->SetText(RoadText("TID_PVP_CHALLENGE_NEMESIS_TITLE"));
                break;
            }
            case EInvadersChallenge::Sharkeater:
                view.m_txtTarget->SetText(Format(RoadText("TID_PVP_CHALLENGE_SHARKEATER_DESC"), mission.mTotalSteps));
                view.m_labTitle->SetText(RoadText("TID_PVP_CHALLENGE_SHARKEATER_TITLE"));
                break;
            default: break;
        }
    }
}

void QRVMenu_HegemonyRoad::ChoosePanel() {
    // All three overlays are closed first, so switching panels does not leave one open over the
    // other panel.
    m_rootGetHonor->SetActive(false);
    m_popupRoad->SetActive(false);
    m_rootCollect->SetActive(false);
    const bool road = reduvIvudiroDtat == ReduvIvudiroDtat::OverlordRoad;
    m_labTitle->SetText(RoadText(road ? "QRV_MOD_TITLE04" : "QRV_MOD_TITLE03"));
    m_rootOverlordTask->SetActive(!road);
    m_rootOverlordRoad->SetActive(road);
}

void QRVMenu_HegemonyRoad::Update() {
    UIMenu::Update();
    // An open popup keeps the back button from this menu. Otherwise one press closes a single
    // layer, since each branch returns, and only with none of the three open does it leave the
    // menu.
    if (!PopupManager::Instance()->IsPopupShowing() && Rozu::IsBackButtonPressed()) {
        // A panel open over the road goes first, as its close button would take it.
        if (m_rootGetHonor->ActiveSelf()) return OnButton_CloseGetHonor();
        if (m_rootCollect->ActiveSelf()) return OnButton_CollectClose();
        if (m_popupRoad->ActiveSelf()) return OnButton_PopupRoadClose();
        MenuManager::Instance()->OpenMainMenu(SharkType::none);
        MenuManager::Instance()->showSharkCarousel(true);
        return;
    }
    UpdateSeasonTimer();
}

void QRVMenu_HegemonyRoad::UpdateSeasonTimer() {
    const int secondsLeft = RoadInvaders().GetSeasonSecondsLeft();
    const TimeSpan left = RoadInvaders().GetSeasonTimeSpan();
    // Less than one second counts as ended, and the same text then replaces all three clocks.
    if (secondsLeft < 1) {
        const std::string ended = RoadText("TID_PVP_SEASON_END_POPUP_TITLE");
        m_labSessionEnds->SetText(ended);
        selectPage->m_labCenterCountDownTime->SetText(ended);
        selectPage->m_labRightCountDownTime->SetText(ended);
        return;
    }
    m_labSessionEnds->SetText(
        Localization::instance()->Get("TID_PVP_SEASON_TIMER", Util::TimeLeftToString2Units(secondsLeft)));
    // While the road is disabled the two tab labels are left alone here, though the menu's own
    // label still counts down.
    if (QRVModeSelectPage::m_HegemonyRoadenabled) {
        // TotalHours is the whole span in hours, so 2 days and 3 hours begin with 51; minutes and
        // seconds are only the remainders.
        const std::string clock =
            Format("{0}:{1}:{2}", static_cast<int>(left.TotalHours()), left.Minutes(), left.Seconds());
        selectPage->m_labCenterCountDownTime->SetText(clock);
        selectPage->m_labRightCountDownTime->SetText(clock);
    }
}

void QRVMenu_HegemonyRoad::ClaimChallenge(int index) {
    if (IsMenuTouchBlocked()) return;
    if (index >= static_cast<int>(m_challengesView.size()) ||
        index >= static_cast<int>(RoadInvaders().mMissions.size()))
        return;
    const QRVMI_OverlordTaskView& view = *m_challengesView[index];
    const ReduvIvudirodManager::Mission& mission = *RoadInvaders().mMissions[index];
    if (mission.mStep >= mission.mTotalSteps) {
        // Played before the reward is applied, while the mission still describes the finished
        // challenge; it is not read again after that call.
        if (const Handle<CurrencyManager> bar = CurrencyManager::Instance())
            bar->PlayCurrencies(view.m_txtRewardAmount->GetTransform()->Position(), mission.mCoinsToRerward,
                                ECurrencyType::Coins);
    }
    RoadInvaders().ApplyChallengeRewardQRV(index);
    // The first row shows the refreshed challenge as it is; the other two show theirs as running.
    if (index == 0) {
        // SetupMissions sets both anchors from the steps, so running it last lets it override
        // these two lines, while running it first, as below, lets them stand.
        view.m_anchorActive->SetActive(true);
        view.m_anchorClaim->SetActive(false);
        SetupMissions();
    } else {
        SetupMissions();
        view.m_anchorActive->SetActive(true);
        view.m_anchorClaim->SetActive(false);
    }
}

void QRVMenu_HegemonyRoad::OnButton_TopInfo() {
    if (reduvIvudiroDtat == ReduvIvudiroDtat::OverlordRoad) return OnButton_HonorDetail();
    OnButton_ChallengesInfo();
}

void QRVMenu_HegemonyRoad::OnButton_ChallengesInfo() {
    if (IsMenuTouchBlocked()) return;
    TarvoAnalytics::ReportInvadersPopups(TarvoAnalytics::EInvadersPopupName::ChallengesInfo,
                                         TarvoAnalytics::EInvadersPopupAction::Shown);
    PopupManager::Instance()->OpenPopup(EPopupType::ReduvIvudirodChallengesInfo,
                                        {this, [](ECloseAction) {
                                             TarvoAnalytics::ReportInvadersPopups(
                                                 TarvoAnalytics::EInvadersPopupName::ChallengesInfo,
                                                 TarvoAnalytics::EInvadersPopupAction::Closed);
                                         }});
}

void QRVMenu_HegemonyRoad::OnButton_HonorDetail() { m_popupRoad->SetActive(true); }

void QRVMenu_HegemonyRoad::OnButton_PopupRoadClose() { m_popupRoad->SetActive(false); }

void QRVMenu_HegemonyRoad::OnBtnInvaderStartClick() {
    QRVModeSelectPage::SELECT_MODE_PLAY_TYPE = SelectModePlayType::invaderRoad;
    StartInvadersRun();
}

void QRVMenu_HegemonyRoad::OnBtnRoadTaskStartClick(int index) {
    if (!QRVModeSelectPage::m_HegemonyRoadenabled) return QRVModeSelectPage::ShowLockNotification();
    // Indexed by play button: 0 starts Sharkeater, 1 Nemesis and 2 Massacre.
    static constexpr SelectModePlayType kByTask[] = {SelectModePlayType::invader_Sharkeater,
                                                     SelectModePlayType::invader_Nemesis,
                                                     SelectModePlayType::invader_Massacre};
    // An index outside 0 to 2 keeps the mode chosen earlier, and the run still starts.
    if (index >= 0 && index < 3) QRVModeSelectPage::SELECT_MODE_PLAY_TYPE = kByTask[index];
    StartInvadersRun();
}

void QRVMenu_HegemonyRoad::StartInvadersRun() {
    // Taken before the run, so that the total at its start can be compared with a later one.
    RoadInvaders().NUM_BY_START = RoadInvaders().GetTotalKillsAmount();
    RoadInvaders().mEnabledInSettings = true;
    MenuManager& menus = *MenuManager::Instance();
    menus.OpenMainMenu(SharkType::none);
    // The main menu has to be current before its play button can be pressed from code; if another
    // menu is current, no run starts from here.
    if (const Handle<UIMenu_Main> main = menus.GetCurrentMenu().As<UIMenu_Main>()) main->OnButton_Play(false);
}

void QRVMenu_HegemonyRoad::OnButton_Close() { CloseMenu(); }

void QRVMenu_HegemonyRoad::OnCloseAction() { CloseMenu(); }

void QRVMenu_HegemonyRoad::CloseMenu() {
    if (IsMenuTouchBlocked()) return;
    if (mResetSessionWhenMenuClosed) RoadInvaders().CreateNextSeason();
    MenuManager::Instance()->backMain(SharkType::none);
    MenuManager::Instance()->showSharkCarousel(true);
}

}  // namespace QRV
