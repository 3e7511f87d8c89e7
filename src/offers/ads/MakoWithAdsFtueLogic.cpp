/*
 * Turns the carousel to the mako shark once the main menu is free, if the shark is still locked
 * and can be had with adverts. The check reads the shark's stats and the game loop count. When it
 * passes, a detached task waits, polls the popup and menu managers and then hands over to the flow
 * manager.
 */
#include "offers/ads/MakoWithAdsFtueLogic.h"

#include "analytics/facade/AnalyticsContext.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/flow/FlowManager.h"
#include "foundation/tasks/TaskExtensions.h"
#include "foundation/timing/Timers.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"

namespace Tarvo::Ftue::MakoWithAdsFtueLogic {

namespace {

constexpr double kMakoFocusSettleSeconds = 0.5;  // unscaled, before and after the menu is free

bool MenuIsFreeForMakoFocus() {
    return !PopupManager::Instance()->IsPopupShowing() && MenuManager::Instance()->CurrentMenuType == EMenuType::Main;
}

}  // namespace

bool ShouldFocusOnMakoToBuyWithAds() {
    const Ref<SharkStats::Stats> mako = SharkStats::OfRoot()->GetStats(SharkType::mako);
    // The loop count must be exactly 1, so at 0 or 2 the answer is no even for a locked shark.
    return mako->m_progress.playLocked && mako->CanBeBoughtWithAds() && TarvoAnalytics::m_GameLoopCount == 1;
}

void TryFocusOnMakoToBuyWithAdsDuringFtue() {
    if (ShouldFocusOnMakoToBuyWithAds()) FireAndForget(FocusOnMakoAsync());
}

Task<> FocusOnMakoAsync() {
    co_await UnscaledVantorTimer::Await(TimeSpan::FromSeconds(kMakoFocusSettleSeconds));
    co_await AwaitUntil(&MenuIsFreeForMakoFocus);
    co_await UnscaledVantorTimer::Await(TimeSpan::FromSeconds(kMakoFocusSettleSeconds));
    co_await Rozu::_FlowManager->AttemptToFocusOnSharkAsync(SharkType::mako);
}

}  // namespace Tarvo::Ftue::MakoWithAdsFtueLogic
