// The pass that hands the remote configuration to every manager. The boot runs `ApplyRemoteConfigAsync` instead.

#include "analytics/consent/AgeGateManager.h"
#include "analytics/consent/AppTrackingTransparencyManager.h"
#include "analytics/providers/TarvoAnalyticsAppsFlyer.h"
#include "analytics/telemetry/OvrixManager.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/config/RemoteConfigManager.h"
#include "app/content/Content_VideoAdsRewards.h"
#include "app/flow/FlowManager.h"
#include "app/flow/ForceAppUpdate.h"
#include "app/logging/LogEntries.h"
#include "app/progress/GameProgress.h"
#include "app/progress/MiscManager.h"
#include "foundation/build/BuildPlatform.h"
#include "foundation/logging/ZQ.h"
#include "foundation/slicing/TimeSlicing.h"
#include "frontend/churn/ChurnRewardsManager.h"
#include "frontend/levelup/InstantlyLevelUpSharkManager.h"
#include "liveops/bonus/BonusEventManager.h"
#include "liveops/collectables/CollectablesManager.h"
#include "liveops/gacha/GachaManager.h"
#include "liveops/invaders/ReduvIvudirodManager.h"
#include "liveops/liveevents/LiveEventsManager.h"
#include "liveops/rewards/DailyRewardManager.h"
#include "offers/ads/OfferWallManager.h"
#include "offers/crosspromo/GameCrossPromoManager.h"
#include "offers/crosspromo/NewGamePromo.h"
#include "offers/rewards/IncomingRewardsManager.h"
#include "run/areas/AreaTransitionPortal.h"
#include "save/PersistenceManager.h"
#include "services/device/DevicePerformanceManager.h"
#include "services/device/PlatformUtils.h"
#include "services/notifications/LocalNotificationsManager.h"
#include "services/platform/BidStackNativeAdsManager.h"
#include "services/platform/RecordingManager.h"
#include "shop/buying/BuyingProgress.h"
#include "shop/catalog/ShopManager.h"
#include "shop/packs/AdsFreeOfferPackManager.h"
#include "shop/packs/DiscoveryPackManager.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/PopupManager.h"

namespace {

using Applier = void (*)(RemoteConfigManager&);

// Builds the list of plain function pointers that the pass walks. Functions that need no instance
// go in by address; the others are wrapped in a lambda that fetches its instance when its turn
// comes, not while the list is built. The lambdas must stay without captures, or they no longer
// convert to `Applier`.
std::vector<Applier> ListAppliers() {
    // List order is the order of application, so an entry that relies on another's settings has to
    // stand below it.
    std::vector<Applier> appliers = {
        &OfferWallManager::LoadRemoteConfiguration,
        &GameProgress::LoadRemoteConfiguration,
        &BuyingProgress::LoadRemoteConfiguration,
        [](auto& provider) { DailyRewardManager::Instance()->ApplyRemoteConfiguration(provider); },
        [](auto& provider) { Rozu::_Instance->_SharkStats->LoadRemoteConfiguration(provider); },
        &LogEntries::ApplyRemoteConfig,
        [](auto& provider) { GameCrossPromoManager::Instance()->LoadRemoteConfiguration(provider); },
        &Tarvo::LiveEventsManager::LoadRemoteConfiguration,
        &OvrixManager::LoadRemoteConfiguration,
        &CollectablesManager::LoadRemoteConfig,
        &TarvoAnalyticsAppsFlyer::LoadRemoteConfiguration,
        [](auto& provider) { AgeGateManager::Instance()->LoadRemoteConfiguration(provider); },
        &ForceAppUpdate::LoadRemoteConfiguration,
        &NewGamePromo::LoadRemoteConfiguration,
        [](auto& provider) { DiscoveryPackManager::Instance()->LoadRemoteConfiguration(provider); },
        &PlatformUtils::LoadRemoteConfiguration,
        [](auto& provider) { BonusEventManager::Instance()->ApplyRemoteConfig(provider); },
        [](auto& provider) { AdsFreeOfferPackManager::Instance()->LoadRemoteConfiguration(provider); },
        &AreaTransitionPortal::LoadRemoteConfiguration,
        [](auto& provider) { Content_VideoAdsRewards::Instance()->LoadRemoteConfiguration(provider); },
        [](auto& provider) { Tarvo::LocalNotificationsManager::Instance()->ApplyRemoteConfig(provider); },
        [](auto& provider) { PopupManager::Instance()->ApplyRemoteConfig(provider); },
        [](auto& provider) { GUIRoot::Instance()->ApplyRemoteConfig(provider); },
        [](auto& provider) { ReduvIvudirodManager::Instance()->ApplyRemoteConfig(provider); },
        [](auto& provider) { MiscManager::Instance()->ApplyRemoteConfig(provider); },
        [](auto& provider) { GachaManager::Instance()->LoadRemoteConfig(provider); },
        [](auto& provider) { IncomingRewardsManager::Instance()->ApplyRemoteConfig(provider); },
        &PersistenceManager::ApplyRemoteConfig,
        [](auto& provider) { AppTrackingTransparencyManager::Instance()->ApplyRemoteConfig(provider); },
        [](auto& provider) { BidStackNativeAdsManager::Instance()->ApplyRemoteConfig(provider); },
        [](auto& provider) { ChurnRewardsManager::Instance()->ApplyRemoteConfiguration(provider); },
        [](auto& provider) { MENUS::InstantlyLevelUpSharkManager::Instance()->ApplyRemoteConfiguration(provider); },
        [](auto& provider) { Tarvo::DevicePerformanceManager::Instance().ApplyRemoteConfiguration(provider); },
    };
    // Elsewhere the list ends with `DevicePerformanceManager`, and this pass leaves
    // `RecordingManager` alone.
    if (Tarvo::BuildPlatform::IsIos() || Tarvo::BuildPlatform::IsEditor()) {
        appliers.push_back([](auto& provider) { RecordingManager::Instance()->LoadRemoteConfiguration(provider); });
    }
    return appliers;
}

}  // namespace

// Applies the list one entry at a time, with a chance to pause after each, and finishes with the
// shop. A `std::exception` is logged here and the task still completes normally, so awaiting it
// does not tell a caller whether everything was applied. The coroutine keeps using `this` after a
// pause, so the manager must outlive it.
Task<> FlowManager::ApplyRemoteConfigAsyncTarvo() {
    RemoteConfigManager& provider = RemoteConfigManager::Instance();
    const std::vector<Applier> appliers = ListAppliers();
    // One slicer serves the whole loop, so its time target can span several short appliers; one
    // made anew in each turn would see a single applier.
    const auto slicer = Tarvo::TimeSlicingAwaiter::FromStarted(Tarvo::TimeSlicingConstants::TargetMsFor10Fps);
    // The first throw ends the pass and nothing is rolled back. If `BuyingProgress` throws,
    // `OfferWallManager` and `GameProgress` keep what they were given, while the daily rewards,
    // all later entries and the shop get nothing.
    try {
        for (const Applier apply : appliers) {
            apply(provider);
            // An applier runs to its end without a break, so this is the only place where the loop
            // can yield. Code that runs during such a pause may find some managers configured and
            // others not yet.
            co_await slicer->TryTimeSlice();
        }
        // The shop's method is awaited, so it does not fit the `Applier` type and stands outside
        // the list. It starts once every applier has returned.
        co_await Rozu::_Instance->_ShopManager->ApplyRemoteConfigAsync(provider);
        // Reached only when the list and the shop have all gone through. Nothing here sets it back
        // to false, so a later pass that fails leaves an earlier true in place.
        mFirstRemoteConfigurationLoaded = true;
    } catch (const std::exception& error) {
        // The language forbids `co_await` inside a handler, so a recovery step that has to be
        // awaited must go after the whole try statement.
        ZQ::Flow.Error(std::string("Caught an exception while trying to load remote configuration: ") + error.what());
    }
}
