/*
 * Answers the main menu's buttons: playing, buying, evolving, opening popups and panels, and
 * stepping through the carousel. Most handlers drop the tap while IsMenuTouchBlocked holds, act on
 * CurrentShark, and report the button. Play is a chain of checks that ends in LaunchRun; a shown
 * shark that may not be played first makes the carousel scroll to the catalogue's current one,
 * after which the chain starts over. Purchases settled here meet in OnSharkBought, whether they
 * came through a popup, a currency or an ad.
 */
#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/flow/FlowManager.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Label.h"
#include "foundation/tasks/TaskExtensions.h"
#include "foundation/utilities/UtilScene.h"
#include "frontend/carousel/SharkBuyingLogic.h"
#include "frontend/carousel/UIMenu_Main_SharkNavigator.h"
#include "frontend/carousel/UIMenu_Main_SharkProgress.h"
#include "frontend/equip/UIMenu_Main_SharkEquip.h"
#include "frontend/mainmenu/MainMenuHelpers.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "frontend/popups/Popup_MissionsView.h"
#include "frontend/sharkinfo/Popup_SharkEvolve.h"
#include "frontend/sharkinfo/Popup_SharkInfo.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "frontend/upgrades/Popup_BuySharkUpgrades.h"
#include "liveops/battlepass/BattlePassEvent.h"
#include "liveops/battlepass/BattlePassManager.h"
#include "liveops/gameevents/GameEventManager.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "liveops/liveevents/LiveEvent.h"
#include "liveops/liveevents/LiveEventsManager.h"
#include "liveops/rewards/AFKManager.h"
#include "liveops/rewards/DailyRewardManager.h"
#include "offers/discounts/SharkDiscount.h"
#include "regional/identity/QRVKidsValidate.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/keys/TemplatePath.h"
#include "save/PersistenceManager.h"
#include "shop/buying/BuyingProgress.h"
#include "shop/catalog/ShopItem.h"
#include "shop/currency/CurrencyManager.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/Popup_Message.h"
#include "ui/framework/UIPopup.h"
#include "ui/widgets/ButtonAddOns.h"

using namespace MainMenuHelpers;
using Tarvo::LiveEventsManager;
using TarvoAnalytics::EUIButton;

namespace {

constexpr int kLiveEventTipLines = 4;

// Without a second argument the click is reported for kScreenName; callers that pass {} send an
// empty screen name.
void Report(EUIButton button, std::string_view screen = kScreenName) {
    TarvoAnalytics::ReportUIButtonClick(button, screen);
}

void OpenLiveEventInfo() { LiveEventsManager::Instance()->OpenLiveEventInfoPopup(true, "MainMenuButton"); }

/// False when the event has no tip.
bool ShowLiveEventTip(const Tarvo::LiveEvent& event) {
    const std::string tipName = event.GetVariableString("QRV.tip", "");
    const std::string path = QRV::TemplatePath::liveEventTip(tipName);
    // A named tip whose template does not load counts as no tip too, so OnButton_LiveEvents goes
    // on to the information or the leaderboards.
    if (tipName.empty() || !Resources::Load<GameObject>(path)) return false;

    const auto onClose = [](ECloseAction action) {
        // Any other way of closing the tip leads nowhere further.
        if (action == ECloseAction::AcceptButton) OpenLiveEventInfo();
    };
    const Handle<GameObject> tip =
        QRV::ZQEAPI::showOnPopup(path, event.m_nameKey, onClose, true, "FE_EVENT_VIEW_PRIZES");
    // Counts from 1, so the variable QRV.info1 fills the label info1, and so on up to info4. A
    // label the template lacks is skipped, and an empty text leaves the label as the template has
    // it.
    for (int line = 1; line <= kLiveEventTipLines; ++line) {
        const std::string text = event.GetVariableString(Concat("QRV.info", line), "");
        const Handle<Label> label = Util::FindSubObject<Label>(tip, Concat("info", line));
        if (label && !text.empty()) label->SetText(text);
    }
    if (const Handle<Transform> title = tip->GetTransform()->Find("title")) {
        PopupManager::Instance()->GetCurrentPopup()->showBehindTitle(title);
    }
    return true;
}

}  // namespace

// Starts an event run from a popup. The callback is set before Close is called, because the close
// is what triggers it, and the play call follows after a further delay.
void UIMenu_Main::CloseThenPlayEventRun(UIPopup& popup) {
    popup.SetOnCloseCallback({kNoOwner, [](ECloseAction) {
                                  Rozu::Wait(kEventPlayDelaySeconds,
                                             {kNoOwner, [] {
                                                  // Looked up when the delay ends rather than captured
                                                  // beforehand: the player may have moved to another
                                                  // menu by then, and in that case nothing starts.
                                                  const Handle<UIMenu_Main> menu =
                                                      MenuManager::Instance()->GetCurrentMenu().As<UIMenu_Main>();
                                                  if (menu) menu->OnButton_Play(true);
                                              }});
                              }});
    popup.Close(ECloseAction::PopupXButton);
}

void UIMenu_Main::OnButton_Play(bool isGreenGameJam) {
    if (!IsMenuTouchBlocked()) OnButton_PlayTarvo(isGreenGameJam);
}

void UIMenu_Main::OnButton_PlayTarvo(bool isGreenGameJam) {
    const auto events = GameEventsManagersController::Instance();
    // Stored before the branch below because FinishGoToPlayeableShark reads it back after the
    // scroll, when this call's argument is gone.
    if (events->IsActive()) events->IsPlayingGameEvent = isGreenGameJam;

    const Ref<SharkStats> catalogue = SharkStats::OfRoot();
    // The catalogue's current shark may be played without the ownership test; any other shark on
    // show must be owned.
    if (CurrentShark == catalogue->currentShark || catalogue->IsSharkOwned(CurrentShark)) {
        const Action<> goOn{this, [this, isGreenGameJam] { CheckEquipmentAndLaunch(isGreenGameJam); }};
        return QRV::QRVKidsValidate::checkAutonym(goOn);
    }
    const Handle<SharksCarouselManager> carousel = SharksCarouselManager::Instance();
    // Added before the scroll is asked for, so that even a scroll that ends at once reaches the
    // handler.
    carousel->OnScrollFinished += {this, &UIMenu_Main::FinishGoToPlayeableShark};
    carousel->ScrollToShark(catalogue->currentShark);
    // Now that the shown shark equals the catalogue's, the second pass through this method takes
    // the branch above instead of scrolling again.
    CurrentShark = catalogue->currentShark;
}

void UIMenu_Main::FinishGoToPlayeableShark() {
    // Removed first, as a handler left on the event would start a run at the end of some later
    // scroll.
    SharksCarouselManager::Instance()->OnScrollFinished -= {this, &UIMenu_Main::FinishGoToPlayeableShark};
    // Goes through the tap handler once more, so a menu that became blocked during the scroll does
    // not start the run.
    OnButton_Play(GameEventsManagersController::Instance()->IsPlayingGameEvent);
}

void UIMenu_Main::CheckEquipmentAndLaunch(bool isGreenGameJam) {
    const Action<> startGame{this, [this, isGreenGameJam] { LaunchRun(isGreenGameJam); }};
    // The check receives both ways on: to the equip panel for an item, or into the run. False
    // means that it took over neither, so the run starts here; on true, starting is left to the
    // actions it was given. Calling startGame in both cases could launch twice.
    if (!LiveEventsManager::Instance()->checkBeforeGameStart({this, &UIMenu_Main::GoToEquip}, startGame)) startGame();
}

void UIMenu_Main::GoToEquip(std::string itemName) {
    // The shown shark becomes the catalogue's current one before the panel opens, in the same
    // order as in OnButton_Edit. The scroll to the item comes last, once the panel is set.
    SharkStats::OfRoot()->currentShark = CurrentShark;
    SetSubMenuPanel(ESubPanel::SharkEquip);
    m_sharkEquip->scrollToShopItem(std::move(itemName));
}

void UIMenu_Main::LaunchRun(bool isGreenGameJam) {
    const Ref<SharkStats> catalogue = SharkStats::OfRoot();
    // Assigned before CurrentStats is asked for, so that the figures kept below belong to the
    // shark about to play.
    catalogue->currentShark = CurrentShark;
    const auto& progress = catalogue->CurrentStats()->m_progress;
    // These members, and the battle pass ones below, keep the state from before the run, as the
    // records themselves can move on during it.
    m_previousSharkLevelGrowth = progress.currentLevelGrowth;
    m_previosLevel = progress.sizeLevel;
    m_previousSharkTotalGrowth = progress.growth();
    if (BattlePassManager::Instance()->IsActive()) {
        const Ref<BattlePassEvent> season = BattlePassManager::Instance()->GetCurrentEvent();
        PreviousBPLevel = season->m_level;
        PreviousBPTokensAmount = season->m_totalTokensCollected;
    }

    // The flag alone is not enough: if the event is no longer active, the run is reported as an
    // ordinary play click.
    if (const auto events = GameEventsManagersController::Instance(); isGreenGameJam && events->IsActive()) {
        events->GameEventManager->SendAnalyticsButtonPressed(GameEventManager::ANALYTICS_MODE_PLAY);
    } else {
        Report(EUIButton::play_icon);
    }
    FireAndForget(Rozu::_FlowManager->LaunchGamePlay_FromLoadingTips());
}

void UIMenu_Main::OnButton_Buy(bool useGems) { OnButton_BuyQRV(useGems); }

void UIMenu_Main::OnButton_BuyTarvo(bool useGems) {
    if (IsMenuTouchBlocked()) return;
    if (!BuyingProgress::m_dontAskConfirmBuy) return ConfirmPurchase(useGems);
    if (MENUS::SharkBuyingLogic::CheckCanBuyWithCurrency(*m_currentSharkStats, useGems)) {
        FireAndForget(BuySharkWithCurrencyAsync(useGems));
    }
}

void UIMenu_Main::OnButton_BuyQRV(bool useGems) {
    if (IsMenuTouchBlocked()) return;
    // The flag is a negative one: while it is false the player is still asked, and the
    // confirmation popup takes over the purchase together with its checks.
    if (!BuyingProgress::m_dontAskConfirmBuy) return ConfirmPurchase(useGems);
    // The tests are ordered so that one tap gets one answer: a failed score check ends here, and
    // the tip about the previous shark is shown only to a player who passed it.
    if (!MENUS::SharkBuyingLogic::CheckUnlockScore(*m_currentSharkStats, useGems)) return;
    if (MENUS::SharkBuyingLogic::WaitsForPreviousShark(*m_currentSharkStats, useGems)) return ShowUnlockTip();

    const auto onResult = [this](bool bought) {
        // A purchase that did not go through changes nothing in the menu.
        if (bought) OnSharkBought();
    };
    BuyingProgress::Instance()->BuyShark(CurrentShark, mCurrentSharkDiscount, {this, onResult}, useGems);
}

void UIMenu_Main::ConfirmPurchase(bool useGems) {
    const auto onClose = [this](ECloseAction action) {
        // Accepting counts as bought. No purchase call is made here, so the popup, opened with
        // isBuying set, has to complete it before it closes with AcceptButton. Any other close
        // only returns the gems button's add-ons to their normal look.
        action == ECloseAction::AcceptButton ? OnSharkBought() : m_gemsAddOns->RenderAs_Normal();
    };
    const auto popup = PopupManager::Instance()->GetPopup<Popup_SharkInfo>(EPopupType::SharkInfo);
    popup->SetShark(CurrentShark, mCurrentSharkDiscount, /*isBuying=*/true, useGems, /*fromOffers=*/false);
    popup->ShowPopup({this, onClose});
}

void UIMenu_Main::ShowUnlockTip() {
    // Accepting does the same as the left arrow, scroll and report alike; any other close leaves
    // the carousel where it is.
    const auto onClose = [](ECloseAction action) {
        if (action != ECloseAction::AcceptButton) return;
        // Not through the arrow's handler, which the popup's own click would still block.
        SharksCarouselManager::Instance()->StartSharkScroll(true);
        Report(EUIButton::carousel_arrow);
    };
    QRV::ZQEAPI::showOnPopup(QRV::TemplatePath::popupSharkBuyUnlockTip, "QRV_LOCK_BUY_SHARK_WITH_COIN", onClose, true,
                             "QRV_GOTO_UPGRADE");
}

void UIMenu_Main::OnButton_BuyWithAds() {
    if (IsMenuTouchBlocked()) return;
    if (!BuyingProgress::m_dontAskConfirmBuy) return ConfirmPurchase(false);
    FireAndForget(BuySharkWithAdsAsync());
}

Task<> UIMenu_Main::BuySharkWithAdsAsync() {
    const bool bought = co_await BuyingProgress::Instance()->BuySharkWithAdsAsync(CurrentShark);
    // The ad can outlast the menu, so after the wait the object is checked before the purchase is
    // shown on it.
    if (bought && !IsDestroyed()) OnSharkBought();
}

// Charges and unlocks nothing itself. Callers come here once the purchase is made, and it brings
// the shown shark, the carousel and the navigator into line with the changed record.
void UIMenu_Main::OnSharkBought() {
    LiveEventsManager::Instance()->mTryToFindEvent = true;
    OnSharkChanged();
    SharksCarouselManager::Instance()->PlaySharkBought(CurrentShark);
    m_sharkNavigator->RepaintSharks();
}

void UIMenu_Main::onSharksBought(const std::vector<SharkType>& sharks) {
    const Handle<UIMenu_Main> menu = Current();
    // A purchase can arrive while the main menu is not there; nothing needs repainting then.
    if (!menu) return;
    // The equip panel is left first, with its own back handling before the panel closes, so that
    // the purchase is shown on the main panel.
    if (menu->mCurrentSubPanel == ESubPanel::SharkEquip) {
        menu->m_sharkEquip->OnBackBucttonPressed();
        menu->CloseEquipPanel();
    }
    for (const SharkType shark : sharks) {
        // Only the shark on show gets the full treatment. If A and B were bought and B is on show,
        // A repaints the navigator and B runs OnSharkBought.
        shark == menu->CurrentShark ? menu->OnSharkBought() : menu->m_sharkNavigator->RepaintSharks();
    }
}

void UIMenu_Main::OnButton_Evolve() {
    if (IsMenuTouchBlocked()) return;
    const auto onClose = [this](ECloseAction action) {
        // The true marks a purchase, which makes the evolution also clear the locks of the evolved
        // form.
        if (action == ECloseAction::AcceptButton) EvolveShark(CurrentShark, true);
    };
    const auto popup = PopupManager::Instance()->GetPopup<Popup_SharkEvolve>(EPopupType::SharkEvolve);
    // The popup is set up with the basic shark but with the discount of its evolved form, as that
    // is the one being bought.
    popup->Setup(CurrentShark, GetSharkDiscountOrDefaultForShark(m_currentSharkStats->evolvedSharkType()));
    popup->ShowPopup({this, onClose});
    Report(EUIButton::Evolve_Shark);
}

void UIMenu_Main::OnButton_Upgrade() {
    if (IsMenuTouchBlocked()) return;
    const auto popup = PopupManager::Instance()->GetPopup<Popup_BuySharkUpgrades>(EPopupType::BuySharkUpgrades);
    popup->Setup(CurrentShark);
    // The attributes are refreshed whatever the close action, since upgrades may have been bought
    // before the popup was simply dismissed.
    popup->ShowPopup({this, [this](ECloseAction) { m_sharkProgress->refreshAttributes(); }});
    Report(EUIButton::upgrade_icon, {});
}

void UIMenu_Main::OnButton_SharkInfo() {
    if (IsMenuTouchBlocked()) return;
    // For sale means that the shark may be bought but not yet played. With buyLocked still set, or
    // with playLocked already cleared, the popup opens without the buying option.
    const bool forSale = m_currentSharkStats->m_progress.playLocked && !m_currentSharkStats->m_progress.buyLocked;
    const auto onClose = [this, forSale](ECloseAction) {
        // Compares the state at opening, captured by value, with the record now. If the shark was
        // for sale and is no longer playLocked, it was bought meanwhile, whichever way the popup
        // closed. A shark owned from the start had forSale false, so looking at it is not
        // celebrated as a purchase.
        if (forSale && !m_currentSharkStats->m_progress.playLocked) OnSharkBought();
    };
    const auto popup = PopupManager::Instance()->GetPopup<Popup_SharkInfo>(EPopupType::SharkInfo);
    popup->SetShark(CurrentShark, mCurrentSharkDiscount, forSale, /*useGems=*/false, /*fromOffers=*/false);
    popup->ShowPopup({this, onClose});
    Report(EUIButton::infopopup_shark, {});
}

void UIMenu_Main::OnButton_Missions() {
    if (IsMenuTouchBlocked()) return;
    PopupManager::Instance()->OpenPopup<Popup_MissionsView>(EPopupType::MissionsView)->Setup(CurrentShark, true);
    Report(EUIButton::missions_icon, {});
}

void UIMenu_Main::OnButton_Edit() {
    if (IsMenuTouchBlocked()) return;
    SharkStats::OfRoot()->currentShark = CurrentShark;
    ShowOverlay(false);
    SetSubMenuPanel(ESubPanel::SharkEquip);
    Report(EUIButton::equip_icon);
}

void UIMenu_Main::OnButton_Options() {
    if (IsMenuTouchBlocked()) return;
    PopupManager::Instance()->OpenPopup(EPopupType::Options);
    Report(EUIButton::settings_icon);
}

void UIMenu_Main::OnButton_AddCurrency() {
    if (IsMenuTouchBlocked()) return;
    PopupManager::Instance()->OpenOfferOrIAP(EIAPTab::Gems, TarvoAnalytics::EIAPStoreOrigin::MenuButton);
}

void UIMenu_Main::OnButton_LeftArrow() {
    if (IsMenuTouchBlocked()) return;
    SharksCarouselManager::Instance()->StartSharkScroll(true);
    Report(EUIButton::carousel_arrow);
}

void UIMenu_Main::OnButton_RightArrow() {
    if (IsMenuTouchBlocked()) return;
    SharksCarouselManager::Instance()->StartSharkScroll(false);
    Report(EUIButton::carousel_arrow);
}

void UIMenu_Main::OnButton_CloudSave() {
    if (IsMenuTouchBlocked()) return;
    Rozu::PersistenceManager()->ProccessCloudSaveButtonClicked();
    Report(EUIButton::cloudsave_icon);
}

void UIMenu_Main::OnButton_Photo() {
    if (IsMenuTouchBlocked()) return;
    SharkStats::OfRoot()->currentShark = CurrentShark;
    MenuManager::Instance()->OpenPhotoMenu(EMenuType::Main);
    Report(EUIButton::camera_icon);
}

void UIMenu_Main::OnButton_DailyReward() {
    if (IsMenuTouchBlocked()) return;
    Report(EUIButton::dailyreward_icon);
    DailyRewardManager::Instance()->DisplayPoupup();
    Rozu::SaveGame();
}

void UIMenu_Main::OnButton_LiveEvents() {
    if (IsMenuTouchBlocked()) return;
    const Ref<Tarvo::LiveEvent> event = LiveEventsManager::Instance()->CurrentLiveEvent();
    // The test itself opens the tip if there is one, and the handler then ends before the popups
    // and the report below.
    if (!event || ShowLiveEventTip(*event)) return;
    // With a score of 0 the event's information opens; from 1 on there is something to rank, and
    // the leaderboards open instead.
    if (event->ScoreToPost() < 1) {
        OpenLiveEventInfo();
    } else {
        LiveEventsManager::Instance()->OpenLeaderboardsPopup(true, nullptr);
    }
    Report(EUIButton::liveevents_icon);
}

void UIMenu_Main::OnButton_BattlePass() {
    if (IsMenuTouchBlocked() || !BattlePassManager::Instance()->IsActive()) return;
    BattlePassManager::Instance()->OpenPopupBattlePass(TarvoAnalytics::EBattlePassPopupSource::mainMenu);
    Report(EUIButton::BattlePass_button);
}

void UIMenu_Main::OnButton_DAZPopup() {
    const auto events = GameEventsManagersController::Instance();
    // Also keeps the event manager below from being used while no event is active.
    if (IsMenuTouchBlocked() || !events->IsActive()) return;
    events->OpenPopupGreenGameJam();
    events->GameEventManager->SendAnalyticsButtonPressed(GameEventManager::ANALYTICS_MODE_BUTTON);
}

void UIMenu_Main::OnButton_FakePVPLeaderboards() {
    if (IsMenuTouchBlocked()) return;
    MenuManager::Instance()->OpenSuperSharksMenu();
    Report(EUIButton::invaders_killrecord);
}

void UIMenu_Main::OnButton_AFKExpeditions() {
    const auto& expeditions = AFKManager::Instance();
    // The manager can be absent, so it is tested before use.
    if (expeditions && !IsMenuTouchBlocked()) expeditions->OpenAFKExpeditionsPopup();
}

void UIMenu_Main::OnButton_Unlock() {
    if (IsMenuTouchBlocked()) return;
    PopupManager::Instance()->ShowNotification(Localization::instance()->Get("TID_UNLOCK_PREVIOUS_SHARK"),
                                               [] { CurrencyManager::Instance()->ShowCurrencyBar(); });
}
