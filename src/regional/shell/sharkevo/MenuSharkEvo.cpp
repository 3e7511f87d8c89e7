/*
 * Drives the menu that sells an evolved shark or lends it for one run. setup fills the view from
 * the shark's settings and today's remaining trials, and stores the shark that the button handlers
 * act on later, so it has to run before them. Purchases go to BuyingProgress and end in OnBought.
 * A trial is first paid for, by video or gems, and its callback then counts it, tracks it, saves
 * and starts the run. Every button handler first checks that no trial is setting off and that
 * touches are not blocked; the payment callbacks do not check again.
 */
#include "regional/shell/sharkevo/MenuSharkEvo.h"

#include "analytics/tracking/QRVTracking.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "frontend/carousel/UIMenu_Main_SharkProgress.h"
#include "offers/ads/VideoAdsManager.h"
#include "regional/duel/QRVSharkPosition.h"
#include "regional/duel/SharkLoader.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/currency/Currency.h"
#include "regional/shell/sharkevo/DataSharkEvo.h"
#include "regional/shell/time/ServerTimeManager.h"
#include "regional/shell/widgets/SmallViews.h"
#include "regional/store/IAPRechargeRewards_CN.h"
#include "regional/store/QRVApp.h"
#include "shop/buying/BuyingProgress.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/UILocalizePro.h"
#include "ui/widgets/UIColorFX.h"

namespace QRV {

namespace {

constexpr float kGreyedOut = -1;  // saturation

std::string EvoPrice(int amount) { return Format("{0:N0}", amount); }

/// Greys a control out, or gives it back its colours; whether it reacts is another matter.
void RenderDisabled(const SceneThing& control, bool disabled) {
    // The effect component is added on first use, so a control needs none in its template.
    // Saturation 0 stands for the unchanged colours here.
    control.GetGameObject()->GetOrAddComponent<UIColorFX>()->SetSaturation(disabled ? kGreyedOut : 0);
}

/// From the moment a trial run sets off, the menu takes no input: a way back to the main menu would make its shark
/// the one played, and the trial's own way back would then look for the evolved form of a shark that has none.
bool TrialSettingOff() { return DataSharkEvo::Instance()->isTrial; }

// Without a recharge reward object no shark counts as locked.
bool LockedByRecharge(SharkType shark) {
    const auto rewards = QRVApp::Instance()->m_qrvIAPRechargeReward;
    return rewards && rewards->isLocked(shark);
}

}  // namespace

REGISTER(MenuSharkEvo) {
    FIELD(sharkLoader);
    FIELD(sharkProgress);
    FIELD(priceCoin);
    FIELD(priceGem);
    FIELD(priceTrial);
    FIELD(trialAdInfo);
    FIELD(trialGemInfo);
    FIELD(trialAd);
    FIELD(trialGem);
    FIELD(buyCoin);
    FIELD(buyGems);
    FIELD(getSharkViaRecharge);
    MESSAGE(OnBackButtonClicked);
    MESSAGE(sharkInfoClick);
    MESSAGE(buyWithCoin);
    MESSAGE(buyWithGem);
    MESSAGE(trialWithAd);
    MESSAGE(trialWithGem);
    MESSAGE(gotoRecharge);
}

// Throws, through sharkInfo, for a shark that "configEvo" does not list; by then the model and the
// progress display already show that shark.
void MenuSharkEvo::setup(SharkType sharkType) {
    shark = sharkType;
    sharkLoader->showShark(shark, QRVSharkPosition::center(shark));
    sharkProgress->Setup(shark);

    DataSharkEvo& data = *DataSharkEvo::Instance();
    const DataSharkEvo::SharkInfo& info = data.sharkInfo(shark);
    priceCoin->SetText(EvoPrice(info.coinPrice));
    priceGem->SetText(EvoPrice(info.gemPrice));
    priceTrial->SetText(EvoPrice(info.gemTrial));

    // One reading of the clock serves both counts, so they belong to the same day even if midnight
    // passes between the two calls.
    const DateTime now = ServerTimeManager::Now();
    const int videoTrials = data.remainingTrialsViaAd(shark, now);
    trialAdInfo->setParams({videoTrials});
    setTrial(trialAd, info.enableTrialViaAd(), videoTrials);
    const int gemTrials = data.remainingTrialsViaGem(shark, now);
    trialGemInfo->setParams({gemTrials});
    setTrial(trialGem, info.enableTrialViaGem(), gemTrials);

    // The coin button is only greyed and still reacts, because a tap on it is what tells the
    // player how many sharks are needed.
    RenderDisabled(*buyCoin, info.disableBuyWithCoins());
    const bool locked = LockedByRecharge(shark);
    getSharkViaRecharge->SetActive(locked);
    // The lock switches the coin button's parent, while the coin price below switches the button
    // itself. The two conditions therefore don't overwrite each other, and the coin button shows
    // only when both allow it.
    buyCoin->GetTransform()->Parent()->GetGameObject()->SetActive(!locked);

    // A coin price of 0 means the shark sells for gems only: the coin button goes, and the gems
    // button moves from x 495 to x 310.
    buyCoin->GetGameObject()->SetActive(info.coinPrice != 0);
    RectTransform::Require(*buyGems)->SetAnchoredPosition(info.coinPrice != 0 ? kGemsButtonBesideCoins
                                                                              : kGemsButtonAlone);
}

// A kind of trial the settings don't offer is hidden altogether. One that is offered but used up
// stays visible, grey and unresponsive: with 2 trials a day, the button works at 2 and 1 remaining
// and is dead at 0.
void MenuSharkEvo::setTrial(const Handle<GameObject>& root, bool enable, int remaining) {
    root->SetActive(enable);
    if (!enable) return;
    const bool spent = remaining < 1;
    RenderDisabled(*root, spent);
    // Inactive children are searched too, so the button is found even while part of the control is
    // hidden.
    if (const Handle<Button> button = root->GetComponentInChildren<Button>(Inactive::Include))
        button->SetInteractable(!spent);
}

void MenuSharkEvo::OnBackButtonClicked() {
    if (TrialSettingOff() || IsMenuTouchBlockedQRV()) return;
    MenuManager::Instance()->backMain(SharkType::none);
}

void MenuSharkEvo::sharkInfoClick() {
    if (TrialSettingOff() || IsMenuTouchBlockedQRV()) return;
    QRVShowSharkInfo::showSharkInfo(shark);
}

void MenuSharkEvo::buyWithCoin() {
    if (TrialSettingOff() || IsMenuTouchBlockedQRV()) return;
    const DataSharkEvo::SharkInfo& info = DataSharkEvo::Instance()->sharkInfo(shark);
    if (info.disableBuyWithCoins()) {
        // The notification gets the number of sharks required first, then the number the player
        // owns.
        ZQEAPI::showNotification(Format(Localization::instance()->Get("QRV_830_SHARK_EVO_COINUNLOCK"), info.coinShark,
                                        ZQEAPI::sharksPlayerOwned()));
        return;
    }
    BuyingProgress::Instance()->BuyEvolvedShark(shark, nullptr, {this, &MenuSharkEvo::OnBought}, info.coinPrice, false);
}

void MenuSharkEvo::buyWithGem() {
    if (TrialSettingOff() || IsMenuTouchBlockedQRV()) return;
    const DataSharkEvo::SharkInfo& info = DataSharkEvo::Instance()->sharkInfo(shark);
    BuyingProgress::Instance()->BuyEvolvedShark(shark, nullptr, {this, &MenuSharkEvo::OnBought}, info.gemPrice, true);
}

// A purchase that fails or is cancelled leaves the menu open as it was.
void MenuSharkEvo::OnBought(bool bought) {
    if (bought) MenuManager::Instance()->backMain(SharkType::none);
}

void MenuSharkEvo::trialWithAd() {
    if (TrialSettingOff() || IsMenuTouchBlockedQRV()) return;
    // The spinner runs until OnVideo turns it off, so the ad has to report back whatever its
    // outcome.
    ZQEAPI::SetIsSpinnerRunning(true);
    VideoAdsManager::Instance()->ShowAd(AdLocationName::v4vcGems, {this, &MenuSharkEvo::OnVideo}, false, "shark_trial",
                                        "shark_trial");
}

void MenuSharkEvo::OnVideo(const AdResult& result) {
    // Comes before the result is checked, or a video that failed or was skipped would leave the
    // spinner running.
    ZQEAPI::SetIsSpinnerRunning(false);
    if (result.Type != AdResultType::Success) return;
    // Only a video that succeeded uses up a trial, and it is counted before the save below.
    DataSharkEvo::Instance()->trialedOnceViaAd(shark, ServerTimeManager::Now());
    QRVTracking::Instance()->trial("ads", "", 0, Currency::coins(), Currency::gems(), EnumName(shark));
    saveAndStartGame();
}

void MenuSharkEvo::trialWithGem() {
    if (TrialSettingOff() || IsMenuTouchBlockedQRV()) return;
    const int price = DataSharkEvo::Instance()->sharkInfo(shark).gemTrial;
    BuyingProgress::Instance()->buySharkEvolvedTrial(price, shark, {this, &MenuSharkEvo::OnGemTrialPaid});
}

// The trial is counted only once the gems are paid, and the balances sent to tracking are read
// after the payment.
void MenuSharkEvo::OnGemTrialPaid(bool paid) {
    if (!paid) return;
    DataSharkEvo::Instance()->trialedOnceViaGem(shark, ServerTimeManager::Now());
    QRVTracking::Instance()->trial("gem", "Gems", DataSharkEvo::Instance()->sharkInfo(shark).gemTrial,
                                   Currency::coins(), Currency::gems(), EnumName(shark));
    saveAndStartGame();
}

void MenuSharkEvo::gotoRecharge() {
    if (TrialSettingOff() || IsMenuTouchBlockedQRV()) return;
    MenuManager::Instance()->tryOpenRecharge();
}

void MenuSharkEvo::saveAndStartGame() {
    // Saving comes before the loan, while the player's own shark is still the current one.
    ZQEAPI::savePlayerData();
    DataSharkEvo::Instance()->startGameTrial(shark);
}

}  // namespace QRV
