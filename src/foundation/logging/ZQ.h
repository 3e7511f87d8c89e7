/*
 * Keeps the names of the log channels in one macro list, which is expanded here to declare them
 * and in the source file to define them and collect their addresses. A name added to the list
 * therefore gets its declaration, its object and its place in `GetAllLoggers` together. The
 * channels are mutable globals, so code that uses the same name shares one recording.
 */
#pragma once

#include <vector>

#include "foundation/logging/GulpySharkLogger.h"

// clang-format off
#define ZQ_CHANNELS(X) \
    X(AppsFlyer) X(Firebase) X(Ads) X(Input) X(BattlePass) \
    X(Churn) X(CountryLocator) X(VideoAdsRewards) X(AdsFreeOffer) X(BonusEvent) \
    X(BidStackNativeAds) X(Ovrix) X(AgeGate) X(Flow) X(DiscoveryPack) \
    X(Analytics) X(Att) X(ForceAppUpdate) X(AbTest) X(GameInterstitial) \
    X(Popups) X(Collectables) X(GameCrossPromo) X(Iap) X(BuyingProgress) \
    X(GameServer) X(LiveEvents) X(NewGamePromo) X(Localisation) X(LocalNotifications) \
    X(OfferWall) X(IncomingRewards) X(SocialFeatures) X(CustomerSupport) X(Reconcilable) \
    X(SocialPlatform) X(NewsInterstitial) X(Ump) X(SharkDiscount) X(Persistence) \
    X(News) X(NewsOffer) X(RunRecovery) X(ReduvIvudirod) X(Recording) \
    X(NativeReceiver) X(RemoteConfig) X(Platform) X(Rozu) X(Player) \
    X(Portals) X(Spawners) X(Edibles) X(Missions) X(GameProgress) \
    X(Shop) X(Splash) X(DailyReward) X(Inventory) X(ResultScreen) \
    X(Firework) X(Particles) X(Currency) X(Blood) X(Audio) \
    X(Shaders) X(Areas) X(Enemies) X(Afk) X(MainMenu) \
    X(Powerups) X(LevelUpSharkWithAds) X(Performance) X(Loaders) X(External)
// clang-format on

/// The log channels, one for each feature area: `ZQ::Flow.Error("No scene to load")`.
namespace ZQ {

// `constinit` refuses a channel that would need setting up at run time, so none depends on the
// order in which source files initialise.
#define ZQ_DECLARE(name) extern constinit GulpySharkLogger name;
ZQ_CHANNELS(ZQ_DECLARE)
#undef ZQ_DECLARE

/// Sorted by prefix, ignoring case.
std::vector<GulpySharkLogger*> GetAllLoggers();

}  // namespace ZQ
