/*
 * Shows the state that ReduvIvudirodManager holds for the season and sends the player's claims
 * back to it. Start runs Setup, which fills the currency bar, the kill total, the ranked rows and
 * the challenges, and then opens at most one season popup. Update afterwards refreshes the timer
 * and reads the back button. Claim buttons go through ClaimChallenge, which lets the manager pay
 * and then refills the views. Once the season-over branch has run, a flag makes the close button
 * create the next season before leaving.
 */
#include "liveops/invaders/UIMenu_ReduvIvudirod.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "foundation/utilities/UtilValues.h"
#include "liveops/invaders/Popup_ReduvIvudirodSeasonOver.h"
#include "liveops/invaders/ReduvIvudirodManager.h"
#include "liveops/invaders/SuperSharksEntry.h"
#include "shop/currency/CurrencyManager.h"
#include "shop/currency/ECurrencyType.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"

namespace {

using InvaderPopupName = TarvoAnalytics::EInvadersPopupName;
using InvaderPopupAction = TarvoAnalytics::EInvadersPopupAction;

// The instance is dereferenced unchecked, so the manager must exist before this menu starts.
ReduvIvudirodManager& MenuInvaders() { return *ReduvIvudirodManager::Instance(); }

std::string InvaderMenuText(std::string_view key) { return Localization::instance()->Get(key); }

/// Reports the popup shown, and closed when it closes.
UIPopup::CloseCallback ReportedInvaderPopupClose(InvaderPopupName popup) {
    // Shown is reported while the callback is being built, before the popup call that receives it
    // runs, so call this as part of opening a popup and not in advance.
    TarvoAnalytics::ReportInvadersPopups(popup, InvaderPopupAction::Shown);
    return {kNoOwner,
            [popup](ECloseAction) { TarvoAnalytics::ReportInvadersPopups(popup, InvaderPopupAction::Closed); }};
}

}  // namespace

REGISTER(SuperSharksChallengeView) {
    FIELD(m_txtTarget);
    FIELD(m_txtProgress);
    FIELD(m_txtRewardAmount);
    FIELD(m_fillProgress);
    FIELD(m_anchorActive);
    FIELD(m_anchorClaim);
}

REGISTER(UIMenu_ReduvIvudirod) {
    FIELD(m_killsContentGO);
    FIELD(m_killsEntryTemplateGO);
    FIELD(m_noEntriesLabel);
    FIELD(m_killsAmountLabel);
    OPTIONAL_FIELD(m_killsScrollView);
    OPTIONAL_FIELD(m_killsScrollContent);
    FIELD(m_sessionEndsAtLabel);
    FIELD(m_challengesView);
    MESSAGE(OnButton_Close);
    MESSAGE(OnButton_SeasonInfo);
    MESSAGE(OnButton_ChallengesInfo);
    MESSAGE(OnButton_ClaimChallenge1);
    MESSAGE(OnButton_ClaimChallenge2);
    MESSAGE(OnButton_ClaimChallenge3);
}

// Scans the whole list, so the rewards need not be sorted by kills. With tiers of 5 kills for 100
// coins, 10 for 300 and 20 for 500, a total of 12 kills gives minKills 10, coins 300 and tier 2.
UIMenu_ReduvIvudirod::ReachedTier UIMenu_ReduvIvudirod::BestReachedTier(const std::vector<SeasonReward>& rewards,
                                                                        int kills) {
    ReachedTier best;
    for (size_t index = 0; index < rewards.size(); ++index) {
        const SeasonReward& reward = rewards[index];
        // The >= lets a later tier win over an equal payout, and lets a reached tier that pays 0
        // coins replace the empty result.
        if (reward.minKills <= kills && reward.coinsReward >= best.coins) {
            best = {reward.minKills, reward.coinsReward, static_cast<int>(index) + 1};
        }
    }
    return best;
}

// Sorts by repeated selection: a pass takes the unplaced invader with the highest positive
// mUserWins. Wins of 2, 0, 5, 2 come out as 5, the first 2, the last 2, then 0.
std::vector<Ref<Invader>> UIMenu_ReduvIvudirod::RankedInvaders(const std::vector<Ref<Invader>>& met) {
    std::vector<Ref<Invader>> ranked;
    std::vector<bool> placed(met.size(), false);
    for (;;) {
        int best = -1;
        for (size_t index = 0; index < met.size(); ++index) {
            if (placed[index] || met[index]->mUserWins <= 0) continue;
            if (best < 0 || met[index]->mUserWins > met[best]->mUserWins) best = static_cast<int>(index);
        }
        // No positive count is left, so the loop ends here; without the filter on mUserWins above,
        // invaders with none would be ranked by count instead of keeping their order.
        if (best < 0) break;
        placed[best] = true;
        ranked.push_back(met[best]);
    }
    for (size_t index = 0; index < met.size(); ++index) {
        if (!placed[index]) ranked.push_back(met[index]);
    }
    return ranked;
}

void UIMenu_ReduvIvudirod::Start() {
    UIMenu::Start();
    Setup();
}

void UIMenu_ReduvIvudirod::Setup() {
    const SharkStats& balances = *SharkStats::OfRoot();
    // The currency bar is optional; the rest of the menu is filled without it.
    if (const Handle<CurrencyManager> bar = CurrencyManager::Instance()) {
        bar->SetCurrency(balances.PremiumCurrency, ECurrencyType::Gems);
        bar->SetCurrency(balances.Currency, ECurrencyType::Coins);
    }
    m_killsAmountLabel->SetText(SignedInvaderCount(MenuInvaders().GetTotalKillsAmount()));
    m_noEntriesLabel->GetGameObject()->SetActive(MenuInvaders().GetKills().empty());
    ShowKills();
    FillChallenges();
    OpenSeasonPopups();
}

void UIMenu_ReduvIvudirod::ShowKills() {
    if (!m_killsEntryTemplateGO) return;
    int position = 0;
    for (const Ref<Invader>& invader : RankedInvaders(MenuInvaders().GetKills())) {
        const Handle<GameObject> row = Instantiate(m_killsEntryTemplateGO, m_killsContentGO->GetTransform());
        row->SetActive(true);
        row->GetComponent<SuperSharksEntry>()->Show(++position, *invader);
    }
    // Destroyed after the loop because the rows are cloned from it. Since the template is used up,
    // the rows are built once per menu.
    Destroy(m_killsEntryTemplateGO);
}

// Pairs views and missions by index and stops at the shorter list, so surplus views keep what they
// had. It runs at set-up and again after a claim, so it must be repeatable.
void UIMenu_ReduvIvudirod::FillChallenges() {
    const ReduvIvudirodManager& invaders = MenuInvaders();
    const std::vector<Ref<ReduvIvudirodManager::Mission>>& missions = invaders.GetMissions();
    Handle<GameObject> firstClaim;
    for (size_t index = 0; index < m_challengesView.size() && index < missions.size(); ++index) {
        SuperSharksChallengeView& view = *m_challengesView[index];
        const ReduvIvudirodManager::Mission& mission = *missions[index];
        // A mission at 0 of 0 steps counts as complete, while its bar stays at 0 because the
        // division below is skipped. At 3 of 8 steps the bar stands at 0.375.
        const bool complete = mission.mStep >= mission.mTotalSteps;
        view.m_txtProgress->SetText(Concat(mission.mStep, "/", mission.mTotalSteps));
        view.m_fillProgress->SetValue(
            mission.mTotalSteps > 0 ? static_cast<float>(mission.mStep) / static_cast<float>(mission.mTotalSteps) : 0);
        view.m_anchorActive->SetActive(!complete);
        view.m_anchorClaim->SetActive(complete);
        view.m_txtRewardAmount->SetText(std::to_string(mission.mCoinsToRerward));
        switch (mission.mChallenge) {
            case EInvadersChallenge::Sharkeater:
                view.m_txtTarget->SetText(
                    Format(InvaderMenuText("TID_PVP_CHALLENGE_SHARKEATER_DESC"), mission.mTotalSteps));
                break;
            // A missing nemesis leaves the name blank in the text; the step count is still shown.
            case EInvadersChallenge::Nemesis: {
                const Ref<SuperSharkDef> nemesis = invaders.GetNemesisSharkDef();
                view.m_txtTarget->SetText(Format(InvaderMenuText("TID_PVP_CHALLENGE_NEMESIS_DESC"),
                                                 nemesis ? nemesis->GetName() : "", mission.mTotalSteps));
                break;
            }
            // The streak's name comes from a key ending in its number, so a streak of 3 looks up
            // "TID_PVP_STREAK_3".
            case EInvadersChallenge::Massacre:
                view.m_txtTarget->SetText(Format(InvaderMenuText("TID_PVP_CHALLENGE_MASSACRE_DESC"),
                                                 InvaderMenuText(Concat("TID_PVP_STREAK_", mission.mTotalKillStreaks)),
                                                 mission.mTotalSteps));
                break;
            // These kinds leave the target label as it was, though progress, reward and buttons
            // above are still updated.
            case EInvadersChallenge::Friend:
            case EInvadersChallenge::Season: break;
        }
        // Remembers the first claimable challenge, so joystick selection lands on the topmost
        // index when several are complete.
        if (complete && !firstClaim) firstClaim = view.m_anchorClaim;
    }
    if (firstClaim) SetButtonSelectedForJoystick(firstClaim);
}

// The season-over popup takes precedence: the introduction is considered just when the season is
// still running and has not been introduced.
void UIMenu_ReduvIvudirod::OpenSeasonPopups() {
    ReduvIvudirodManager& invaders = MenuInvaders();
    PopupManager& popups = *PopupManager::Instance();
    if (invaders.IsSeasonOver()) {
        const int kills = invaders.GetTotalKillsAmount();
        const ReachedTier tier = BestReachedTier(invaders.GetRewards(), kills);
        const auto over = popups.OpenPopup<Popup_ReduvIvudirodSeasonOver>(
            EPopupType::ReduvIvudirodSeasonOver, ReportedInvaderPopupClose(InvaderPopupName::SeasonOver));
        if (over) over->Setup(kills, tier.minKills, tier.coins, tier.tier);
        // Set even when the popup did not open, so OnButton_Close still moves on to the next
        // season.
        mResetSessionWhenMenuClosed = true;
    } else if (!invaders.SessionStartedPopupShown()) {
        invaders.SetSessionStartedPopupShown(true);
        popups.showMessage("TID_PVP_KILL_RECORD_FTUE_POPUP_TITLE", "TID_PVP_KILL_RECORD_FTUE_POPUP_DESC",
                           ReportedInvaderPopupClose(InvaderPopupName::SeasonStarts), true);
    }
}

void UIMenu_ReduvIvudirod::Update() {
    UIMenu::Update();
    // The back button is ignored here while a popup is showing, so one press does not also leave
    // the menu behind it.
    if (!PopupManager::Instance()->IsPopupShowing() && Rozu::IsBackButtonPressed()) BackToMainMenu();
    ShowTimer();
}

void UIMenu_ReduvIvudirod::ShowTimer() {
    // From 1 second up the remaining time is shown; at 0 or below the label switches to the
    // season-end title.
    const int seconds = MenuInvaders().GetSeasonSecondsLeft();
    m_sessionEndsAtLabel->SetText(
        seconds < 1 ? InvaderMenuText("TID_PVP_SEASON_END_POPUP_TITLE")
                    : Format(InvaderMenuText("TID_PVP_SEASON_TIMER"), Util::TimeLeftToString2Units(seconds)));
}

void UIMenu_ReduvIvudirod::BackToMainMenu() {
    MenuManager::Instance()->OpenMainMenu(SharkType::none);
    MenuManager::Instance()->showSharkCarousel(true);
}

void UIMenu_ReduvIvudirod::OnButton_Close() {
    if (IsMenuTouchBlocked()) return;
    if (mResetSessionWhenMenuClosed) MenuInvaders().CreateNextSeason();
    BackToMainMenu();
}

void UIMenu_ReduvIvudirod::OnButton_SeasonInfo() {
    if (IsMenuTouchBlocked()) return;
    PopupManager::Instance()->OpenPopup(EPopupType::ReduvIvudirodSeasonReward,
                                        ReportedInvaderPopupClose(InvaderPopupName::SeasonRewardsInfo));
}

void UIMenu_ReduvIvudirod::OnButton_ChallengesInfo() {
    if (IsMenuTouchBlocked()) return;
    PopupManager::Instance()->OpenPopup(EPopupType::ReduvIvudirodChallengesInfo,
                                        ReportedInvaderPopupClose(InvaderPopupName::ChallengesInfo));
}

// The index must fit both the missions and the views, as the two lists can differ in length;
// otherwise the claim is dropped.
void UIMenu_ReduvIvudirod::ClaimChallenge(int index) {
    if (IsMenuTouchBlocked()) return;
    ReduvIvudirodManager& invaders = MenuInvaders();
    if (index < 0 || index >= static_cast<int>(invaders.GetMissions().size()) ||
        index >= static_cast<int>(m_challengesView.size()))
        return;
    SuperSharksChallengeView& view = *m_challengesView[index];
    if (const Handle<CurrencyManager> bar = CurrencyManager::Instance()) {
        // Amount and label position are read before the reward is applied and the views are
        // refilled, so the coin effect matches the challenge being claimed.
        bar->PlayCurrencies(view.m_txtRewardAmount->GetTransform()->Position(),
                            invaders.GetMissions()[index]->mCoinsToRerward, ECurrencyType::Coins);
    }
    invaders.ApplyChallengeReward(index);
    FillChallenges();
    // Overrides whatever FillChallenges just chose for this view, so its claim button is hidden
    // even if the mission at this index still counts as complete.
    view.m_anchorActive->SetActive(true);
    view.m_anchorClaim->SetActive(false);
}
