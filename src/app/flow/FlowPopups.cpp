/*
 * Walks ordered chains of popup attempts, in which a true from one attempt keeps the later ones
 * from being asked. Small helpers ask one or more managers and pass the answer up, and the
 * functions at the end join them into an order for their moment. Order is therefore priority:
 * moving a call changes what a player sees when several popups are due. The two chains for the end
 * of a run drop the final answer, while the idle one returns it. Discounts also carry a callback
 * that moves the menu to the shark they are given.
 */
#include "app/flow/FlowPopups.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/flow/FlowManager.h"
#include "frontend/churn/ChurnRewardsManager.h"
#include "frontend/levelup/InstantlyLevelUpSharkManager.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "liveops/battlepass/BattlePassManager.h"
#include "liveops/bonus/BonusEventManager.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "liveops/jam/QRVGGJManager.h"
#include "liveops/liveevents/LiveEventsManager.h"
#include "liveops/rewards/DailyRewardManager.h"
#include "offers/crosspromo/GameCrossPromoManager.h"
#include "offers/discounts/SharkDiscountsManager.h"
#include "offers/news/NewsInterstitialManager.h"
#include "offers/news/NewsOfferManager.h"
#include "offers/prompts/GameInterstitialManager.h"
#include "offers/rewards/IncomingRewardsManager.h"
#include "save/PersistenceManager.h"
#include "shop/packs/AdsFreeOfferPackManager.h"
#include "shop/packs/DiscoveryPackManager.h"
#include "ui/framework/MenuManager.h"

namespace FlowPopups {
namespace {

using Zones = NewsOfferManager::Zones;
using DiscountPlacement = TarvoAnalytics::ESharkDiscountPopupPlacement;
using TarvoAnalytics::EOfferOrigin;

void DoNothing() {}

void ReportRedirection(SharkType shark, DiscountPlacement placement) {
    TarvoAnalytics::ReportSharkDiscountRedirection(shark, TarvoAnalytics::ESharkDiscountRedirection::SharkDiscountPopup,
                                                   placement);
}

// With `none` nothing is reported and the carousel stays put. An evolved shark is mapped to its
// basic one first, since that is the one whose carousel index is looked up.
void FollowDiscountAfterRun(SharkType shark) {
    if (shark == SharkType::none) return;
    ReportRedirection(shark, DiscountPlacement::EndGameInterstitial);
    const auto carousel = SharksCarouselManager::Instance();
    carousel->ScrollToShark(carousel->GetSharkIndex(SharkStats::GetBasicSharkFromEvolved(shark)));
}

// The report goes out before the menu is checked, so a redirection is counted even when another
// menu is open and nothing scrolls.
void FollowDiscountAtBoot(SharkType shark) {
    if (shark == SharkType::none) return;
    ReportRedirection(shark, DiscountPlacement::AppBootInterstitial);
    if (const auto menu = MenuManager::Instance()->GetCurrentMenu().As<UIMenu_Main>()) {
        menu->OnTryScrollToShark(SharkStats::GetBasicSharkFromEvolved(shark));
    }
}

// The callbacks report a fixed placement of their own, so `placement` and `onFollowed` must be
// paired: `EndGameInterstitial` with `FollowDiscountAfterRun`, `AppBootInterstitial` with
// `FollowDiscountAtBoot`.
bool TryDiscount(DiscountPlacement placement, Action<SharkType> onFollowed) {
    return SharkDiscountsManager::Instance()->TryDisplayRandomSharkDiscountInfoPopup(placement, std::move(onFollowed),
                                                                                     /*showDebugInfo=*/false);
}

// An end-of-run chain can come here twice: with true among the urgent offers, then with false as
// the last of the reminders.
bool TryPacks(bool withMaxPrio) {
    return DiscoveryPackManager::Instance()->TryDislayInterstitial(withMaxPrio, &DoNothing) ||
           AdsFreeOfferPackManager::Instance()->TryDislayInterstitial(withMaxPrio, &DoNothing);
}

bool TryNews(Zones zone, EOfferOrigin origin, bool dontDebugLog) {
    if (NewsOfferManager::Instance()->TryDisplayPopup(zone, origin, dontDebugLog)) return true;
    // The two zone enums are matched by enumerator name: `gameplay_to_menu` becomes that text and
    // is parsed as the other enum. A name missing there gives an empty result, and the `&&` below
    // then returns false without reading it. Renaming an enumerator in one enum alone cuts this
    // second attempt off.
    const auto newsZone = TryParseEnum<NewsInterstitialManager::Zones>(EnumName(zone));
    return newsZone && NewsInterstitialManager::Instance()->TryDisplayPopup(*newsZone, dontDebugLog);
}

bool TryUrgentOffers() {
    return TryPacks(/*withMaxPrio=*/true) ||
           TryNews(Zones::gameplay_to_menu, EOfferOrigin::EndGameInterstitial, /*dontDebugLog=*/false) ||
           TryDiscount(DiscountPlacement::EndGameInterstitial, &FollowDiscountAfterRun);
}

bool TryReminders() {
    return GameInterstitialManager::Instance()->GetQueue()->TryDisplayNextInterstitial(/*force=*/false, &DoNothing) ||
           GameCrossPromoManager::Instance()->TryDisplayCrossPromoReminderPopup() || TryPacks(/*withMaxPrio=*/false);
}

bool TryBattlePass() { return BattlePassManager::Instance()->TryDisplayBattlePassPopup(); }
bool TryJam() { return GameEventsManagersController::Instance()->TryDisplayGreenGameJam(); }
bool TryChurnReward() { return ChurnRewardsManager::Instance()->TryDisplayPopup(); }
bool TryDailyReward() { return DailyRewardManager::Instance()->TryDisplayPopupAutomatically(); }
bool TryIncomingReward() { return IncomingRewardsManager::Instance()->TryDisplayIncomingRewardPopup(); }
bool TryBonuses() { return BonusEventManager::Instance()->TryDisplayInterstitial() || TryIncomingReward(); }

bool TryOnSharkNavigator(bool isStartSession, bool quiet) {
    if (Rozu::PersistenceManager()->TryShowSyncClonflictPopup()) return true;
    const auto liveEvents = Tarvo::LiveEventsManager::Instance();
    // Runs before the chain, so the live event popups further down are asked after an update in
    // the same pass. A sync conflict popup returns earlier and skips it.
    liveEvents->LogicUpdate();
    return TryChurnReward() ||
           (isStartSession && TryDiscount(DiscountPlacement::AppBootInterstitial, &FollowDiscountAtBoot)) ||
           TryDailyReward() ||
           (isStartSession && TryNews(Zones::start_session, EOfferOrigin::AppBootInterstitial, quiet)) ||
           liveEvents->TryDisplayLiveEventFinishedPopup() || liveEvents->TryDisplayLiveEventRewardPopup() ||
           TryIncomingReward() || MENUS::InstantlyLevelUpSharkManager::Instance()->TryDisplayPopupForFtue();
}

}  // namespace

void TryAfterRun(bool wasJamRun) {
    if (TryBattlePass()) {
        // Raised only when the battle pass is what this chain showed; the other outcomes leave the
        // flag as it was.
        FlowManager::needCloseQrvmenumain = true;
        return;
    }
    // After an ordinary run neither jam popup is asked. After a jam run `TryJam` gets its turn
    // only if the first shows nothing.
    if (wasJamRun && (QRVGGJManager::Instance()->DAZMgr->TryDisplayGreenGameJamCN() || TryJam())) return;
    if (TryUrgentOffers() || TryReminders()) return;
    TryBonuses();
}

// Unlike `TryAfterRun`, this puts the churn reward first and the battle pass behind the reminders,
// and it fits the daily reward in after the urgent offers.
void TryAfterRunTarvo(bool wasJamRun) {
    if (TryChurnReward() || (wasJamRun && TryJam())) return;
    if (TryUrgentOffers() || TryDailyReward() || TryReminders() || TryBattlePass()) return;
    TryBonuses();
}

bool TryWhileIdle(bool isStartSession, bool quiet) {
    const MenuManager& menus = *MenuManager::Instance();
    // The first-run menu gets incoming rewards and nothing else; even the sync conflict popup is
    // not tried there.
    if (menus.CurrentMenuType == EMenuType::FirstRun) return TryIncomingReward();
    // Null when the open menu is not a `UIMenu_Main`, so the test of `menu` has to stay ahead of
    // the calls through it.
    const Handle<UIMenu_Main> menu = menus.GetCurrentMenu().As<UIMenu_Main>();
    // A secret shark's reveal holds the menu still; what would come over it waits for the reveal's end.
    return menus.CurrentMenuType == EMenuType::Main && menu && !menu->IsRevealingSecretShark() &&
           menu->mCurrentSubPanel == UIMenu_Main::ESubPanel::SharkNavigator &&
           TryOnSharkNavigator(isStartSession, quiet);
}

}  // namespace FlowPopups
