/*
 * Gives game code one set of free functions for reporting runs, purchases, ads, consent and live
 * events, so that callers never deal with a provider directly. Providers are added first and
 * initialised next; reports then flow through the facade to them. Some calls only make sense in
 * sequence: a start before its stop, an upsell's setup before its begin, a run's spends and bosses
 * before its end. A few functions return data to the caller instead of sending it. Many signatures
 * hold neighbouring parameters of one type, so the order of arguments is a rule that the compiler
 * cannot check.
 */
#pragma once

#include "analytics/facade/AnalyticsContext.h"

/// The facade that every feature reports through. It adds the player's context to each report and hands it to every
/// provider in turn; what a provider throws reaches the caller. An empty text stands for an absent one.
namespace TarvoAnalytics {

// Providers
void AddOvrixProvider();
void AddProvidersTarvo();
// Adding comes before InitAndRunProviders, which can only initialise what has been added by then.
// A provider added later needs another call of it.
void AddProviders();
/// Initialises the providers that are new. The first call also works out the day counters.
void InitAndRunProviders();

// What a run gathers until it ends
void ReportSpendCoinsDuringGame(int coins);
// Gems and coins both travel as a bare int, so only the choice of function tells the currencies
// apart.
void ReportSpendGemsDuringGame(int gems);
// There is no count to pass: a boss that appears twice in a run takes two calls, which is how a
// text such as "Kraken:2" comes about.
void ReportBossSpawned(Boss bossName);
void ReportBossKilled(Boss bossName);
// Returns a reference, so what is written through it changes the stored record and not a copy.
BossesKilledData& MakeSureBossKilledDataIsCreated(Boss bossName);
/// As in "Kraken:2,Leo:1".
std::string GetBossesSpawnedData();
// The text is returned by value and is a snapshot: kills reported afterwards show up only in a new
// call.
std::string GetBossesKilledData();
void ReportFoundObject(std::string_view objectname);
/// A JSON list with a text of eleven numbers, joined by ";", for each level-up of the run.
std::string GetLevelUpsDataForGameRunRecovery();

/// Each step is sent once, and only while the player is new.
void ReportFirstTimeFunnelStage(FUNNEL_STEPS step);

// Sessions and runs
void ReportAppStartedOrMaximized();
void ReportGamePlaySessionResumed();
void ReportAppMinimizedOrQuit();
void ReportAppSessionStop(std::string_view stopCause);
// Takes the same argument as ReportGameStarted further down, so a mix-up of the two compiles. That
// one stands with the reports that also reach the regional hub or the operator.
void ReportGameStartedTarvo(SharkType shark);
// One call for each level gained. A run with three level-ups gives a recovery list of three texts,
// each with ten ";" between its eleven numbers.
void ReportSharkLevelUp(int levelReached);
void ReportPlayerProgression(std::string_view progression);
void ReportDeath(float x, float y, int time_this_game);
// Four 64-bit counts stand side by side, then four floats, so a swap goes unnoticed: score, coins,
// gems, continues; then load duration, average, lowest and highest frame rate. The attribution
// provider also uses the end of a run to test its milestones against m_GameLoopCount, so a count
// raised only after this report is not seen until the next test.
void ReportGameEnded(int time, int64_t score, int64_t coinsCollected, int64_t gemsCollected, int64_t continuesUsed,
                     const AreaTimes& areaGameTimes, float gameLoadDuration, float averageFps, float minFps,
                     float maxFps);
void ReportAreaPortalEntered(std::string_view portalName);
void ReportMissionCompleted(std::string_view mission);
// The id comes before the type, and both are texts.
void ReportLiveEventScoreUpdated(std::string_view eventID, std::string_view eventType, int64_t score);
void ReportViewedLiveEventInfo(std::string_view eventId, std::string_view context);
void ReportViewedLiveEventLeaderboard(std::string_view eventId);
void ReportCloudSaveError(std::string_view errorMessage);
void ReportCloudSavePrompt(std::string_view context, std::string_view outcome);
void ReportRateThisApp(std::string_view result);
void ReportReengagementNotification(std::string_view notification_day);

// Loading times, run details and buttons
void ReportGamePlaySessionStart();
void ReportGamePlaySessionStop();
void ReportLoadingTimeStart(ELoadingTimesAction action);
// The action ties this reading to its ReportLoadingTimeStart, so the start has to come first and
// with the same value. The caller gets the figure back as well.
float ReportLoadingTimeNow(ELoadingTimesAction action);
// An enumerator picks this overload and a text the next one, which serves buttons without an
// enumerator.
void ReportUIButtonClick(EUIButton uiButton, std::string_view origin);
void ReportUIButtonClick(std::string_view uiButton, std::string_view origin);
// The two ad flags are separate facts: true and true is a button that was offered but whose ad
// could not be shown, while false and false is a player who was not offered one.
void ReportSaveMeUsed(int saveMeCount, ESaveMeUsing saveMeUsing, int gemsCost, bool iapDone, bool adsButtonShown,
                      bool adsFailedToShown);
void ReportMapUsed(float x, float y);
void ReportGameRunRecoveryPopup(int run, std::string_view type, int multiplier, int coins, int gems, int tokens);
// Wants the level-ups as separate texts. The single JSON text from
// GetLevelUpsDataForGameRunRecovery has to be parsed into its list first.
void ReportGameRunRecoveryLevelUps(SharkType sharkType, const std::vector<std::string>& values);
// All eight arguments are texts, so each slot's sku and group must stay together and in order. A
// slot with nothing equipped still takes its two places, as empty texts.
void ReportPowerUpsEquipped(std::string_view power1Sku, std::string_view power1Group, std::string_view power2Sku,
                            std::string_view power2Group, std::string_view power3Sku, std::string_view power3Group,
                            std::string_view power4Sku, std::string_view power4Group);
// Owned comes before equipped: a player who owns 5 pieces and wears 3 is reported as 5, 3.
void ReporAccessoriesSetPopup(std::string_view popupAction, std::string_view setSku, std::string_view origin,
                              int setItemsOwned, int setItemsEquipped, std::string_view setBonus);
void ReportItemStatus(const ShopItem& shopItem, bool isEquiping);

// Reports that also reach the regional hub or the operator
void ReportIAPPurchased(const Tarvo::IAP::ILocalStoreProduct& product, const Tarvo::IAP::IIAPTransaction& transaction);
void ReportBoughtSharkWithCoins(SharkType sharkType, int coins, const SharkDiscount* sharkDiscount,
                                std::string_view sourceType);
void ReportBoughtSharkWithGems(SharkType sharkType, int gems, const SharkDiscount* sharkDiscount,
                               std::string_view sourceType);
// The level comes before the price: level 3 for 500 coins is 3, 500.
void ReportBoughtAttribute(SharkType sharkType, std::string_view attribute, int level, int coins);
void reportSpendPoint(int point, std::string_view virtualGood);
// Answers a question and takes no data. The attribution provider's mFirstPurchaseDone cannot stand
// in for it: that flag is set only once a purchase event was accepted, so it stays false for a
// paying player without consent.
bool hasEverSpentMoney();
void ReportGameStarted(SharkType shark);
void reportStartLevelIfIsFirstTimeInstall(SharkType shark);
void ReportStartLevel(SharkType shark);
void ReportFinishLevel(SharkType shark);
void ReportIAPResult(std::string_view package, std::string_view result);
void ReportIAPPackageSuccess(std::string_view transactionID);

// The economy
void ReportCoinsCollected(int coins, CURRENCY_SOURCES source);
void ReportGemsCollected(int gems, CURRENCY_SOURCES source);
// The type comes before the name here, the reverse of ReportViewedItemPopUp. Leave setSku out for
// an item that belongs to no set.
void ReportBoughtItemWithCoins(std::string_view item_type, std::string_view item_name, int coins, bool consumable,
                               bool increaseBuyNumber, std::string_view sourceType, std::string_view setSku = {});
void ReportBoughtItemWithGems(std::string_view item_type, std::string_view item_name, int gems, bool consumable,
                              bool increaseBuyNumber, std::string_view sourceType, std::string_view setSku = {});
void ReportBoughtItemWithVideoView(std::string_view item_type, std::string_view item_name, bool consumable);
void ReportBoughtItemByName(std::string_view name);
// The balance is the caller's own figure, passed apart from the amount earned.
void ReportVirtualGoodEarned(int amount, std::string_view item, std::string_view source, std::string_view type,
                             int virtualGoodBalance, std::string_view sourceType, std::string_view setSku = {});
// Has the same parameters as ReportBoughtSharkWithCoins, which is grouped with the reports that
// also reach the regional hub or the operator. Check which of the two a call needs, since either
// compiles.
void ReportBoughtSharkWithCoinsTarvo(SharkType sharkType, int coins, const SharkDiscount* sharkDiscount,
                                     std::string_view sourceType);
void ReportBoughtSharkWithGemsTarvo(SharkType sharkType, int gems, const SharkDiscount* sharkDiscount,
                                    std::string_view sourceType);
void ReportBoughtAttributeTarvo(SharkType sharkType, std::string_view attribute, int level, int coins);
void ReportBoughtBattlePassWithGems(int gems, bool isFastPass);
void ReportGiftedItem(std::string_view itemName, FreeItemSource source);
void ReportGiftedShark(SharkType sharkType, FreeItemSource source);
// Update the player's shark stats before this call. The attribution provider ignores the name it
// is handed and asks SharkStats which sharks are unlocked, so a milestone whose shark is not yet
// marked there waits for a later report.
void ReportSharkUnlocked(SharkType sharkType);
void ReportConsumableUsed(std::string_view item_name);
void ReportLiveEventPrizeCollected(std::string_view eventID, std::string_view messageID, std::string_view currencyType,
                                   int currencyAmount, std::string_view virtualGood, int rewardTier);

// Currency with a source of the caller's choice
void ReportCoinsCollectedWithStrSource(int coins, std::string_view source);
void ReportGemsCollectedWithStrSource(int gems, std::string_view source);
// For currencies other than coins and gems, which is why the currency is named as a text, ahead of
// the source.
void ReportOtherCollectedWithStrSource(int amount, std::string_view currency, std::string_view source);
void ReportHonorsCollected(int honors, std::string_view source);
// The counterpart of the collecting reports, for currency that leaves the player; the direction
// lies in the function chosen.
void ReportSinkWithStrSource(int amount, std::string_view currency, std::string_view source);

// Purchases, offers and the way from a shortfall to the store
void ReportIAPPurchasedTarvo(const Tarvo::IAP::ILocalStoreProduct& product,
                             const Tarvo::IAP::IIAPTransaction& transaction);
// The product's own type separates coins from gems here, unlike the reports that take a bare int.
void ReportCoinsPurchased(const Tarvo::IAP::CoinsLocalStoreProduct& product,
                          const Tarvo::IAP::IIAPTransaction& transaction);
void ReportGemsPurchased(const Tarvo::IAP::GemsLocalStoreProduct& product,
                         const Tarvo::IAP::IIAPTransaction& transaction);
void ReportReceiptVerificationSuccess(const Tarvo::IAP::IIAPTransaction& transaction);
// Returns the data as a map and sends nothing by its signature alone; it asks for no transaction,
// because there is none before the purchase.
TextMap GetPrePurchaseData(const Tarvo::IAP::ILocalStoreProduct& product);
TextMap GetPrePurchaseDataTarvo(const Tarvo::IAP::ILocalStoreProduct& product);
// The first step of an upsell. ReportUpsellBegin and ReportUpsellAction have no parameter for a
// source or an item, so these must have been named here, or by one of the variants below,
// beforehand.
void ReportUpsellSetup(std::string_view source, std::string_view item);
void ReportUpsellSetup_BuyShark(SharkType shark);
void ReportUpsellSetup_Attribute(std::string_view attribute, int coins);
void ReportUpsellSetup_Item(std::string_view name);
void ReportUpsellSetup_SaveMe();
void ReportUpsellBegin(bool isPremium, int amount);
void ReportUpsellAction(EUpsellAction upsellAction);
// Three ints in a row: offers viewed, the maximum, then the index of this offer.
void ReportOfferAction(const NewsOffer* offer, EOfferOrigin origin, EOfferAction action, bool firstImpresion,
                       int numOffersViewed, int maxOffers, int index, std::string_view popupid);
// The name comes before the type, unlike in the ReportBoughtItem functions.
void ReportViewedItemPopUp(std::string_view itemName, std::string_view itemType, ViewedItemPopupAction popupAction,
                           float salesDiscount, std::string_view setSku = {});
void ReportVideoViewSuccess(std::string_view location, std::string_view provider, std::string_view currencyType,
                            int currencyAmount);
// Matches ReportVideoViewSuccess argument for argument and adds the reason at the end.
void ReportVideoViewFailure(std::string_view location, std::string_view provider, std::string_view currencyType,
                            int currencyAmount, std::string_view reason);
void ReportViewedInterstitial(std::string_view typeId, std::string_view contextId, std::string_view dismissResult);
void ReportNewGameButtonClicked(std::string_view promoName);
void ReportABTestExperiment(std::string_view experimentName, std::string_view experimentGroup, bool justStarted,
                            std::string_view mainExperimentName);

// The store
int ReportIAPTaskStart(EIAPTaskOrigin origin);
void ReportIAPTaskResult(EIAPTaskOrigin origin, const Tarvo::IAPResult& iapResult, int retry);
void ReportTopUpFunnelStart(bool reset);
// The recommended and the purchased product are given separately, since a player may buy another
// one; with no purchase the last text is empty.
void ReportTopUpFunnel(ETopUpAction action, ETopUpOrigin origin, std::string_view recommendedIAP,
                       std::string_view purchasedIAP);
void ReportIAPStoreEntry(EIAPStoreOrigin origin, std::string_view tab);
void ReportIAPStoreProductAction(EIAPStoreAction action, EIAPStoreKey key, std::string_view productId);
void ReportItemsShopEntry(SharkType sharkType);
// The frame rates are whole numbers in the order lowest, highest, average, whereas ReportGameEnded
// takes average, lowest, highest. Rates of 30, 60 and 55 are 30, 60, 55 here and 55, 30, 60 there.
void ReportIAPShopTime(std::string_view prevScreen, std::string_view currentScreen, float timeSpent, int minFPS,
                       int maxFPS, int avgFPS);
void ReportIAPPackAction(EIAPPackAction action, std::string_view iapProductID);
void ReportBoughtPowerUpCurrency(std::string_view sku, int coins, std::string_view currency);

// Ads, news and discounts
void ReportAdStart(bool adWasAvailable, std::string_view provider, AdLocationName adLocation);
// The callback gets both texts by reference so that it can fill them in. It is a plain function
// pointer: a lambda converts to it only if it captures nothing.
void ReportAdStartTarvo(bool adWasAvailable, std::string_view provider, AdLocationName adLocation,
                        void (*qrv)(std::string& adType, std::string& rewardLabel));
// A failed ad still belongs here, with success false; the attribution provider then sends nothing,
// while a success counts as a shown ad.
void ReportAdEnd(bool success, std::string_view provider, AdLocationName adLocation, int adViewingDuration);
void ReportAdEnd(bool success, std::string_view provider, std::string_view adLocation, int adViewingDuration);
void ReportInGameAds(std::string_view provider, std::string_view placement);
// The attribution provider overrides this report with an empty body, so ad revenue does not reach
// its service this way.
void ReportAdRevenue(std::string_view monetizationNetwork, Tarvo::Ads::AdRevenueMediationNetworkType mediationNetwork,
                     double valueAmount, std::string_view currencyCode, std::string_view adType);
void ReportMultiplyEarnedCoinsByVideoAdWatch(EMultiplyEarnedCoinsResult result, float coinsMultiplier, int earnedCoins);
void ReportAdsFreeOfferAction(std::string_view zone, EOfferAction action, EOfferOrigin origin);
void ReportOfferItemObtained(std::string_view offerSku, std::string_view itemId);
void ReportNewsPopupAction(const NewsInterstitial& news, NewPopupAction action);
// For callers that have a key and a zone but no NewsInterstitial.
void ReportNewsPopupAction(std::string_view key, std::string_view zone, NewPopupAction action);
void ReportNewsPopupActionWithSharkHomeRadio(std::string_view newsPopUpName, std::string_view placement,
                                             std::string_view action);
// The three optional texts are positional: to give only installing, pass {} for linkData and
// context.
void ReportGameCrossPromoAction(ECrossPromo promoName, EGamePromoAction action, std::string_view linkData = {},
                                std::string_view context = {}, std::string_view installing = {});
void ReportSharkDiscountPopup(ESharkDiscountPopupAction action, bool discountForGems,
                              const SharkDiscount* sharkDiscount, ESharkDiscountPopupPlacement placement);
void ReportSharkDiscountRedirection(SharkType sharkType, ESharkDiscountRedirection placement,
                                    ESharkDiscountPopupPlacement originPopup);
void ReportLiveOpsCalendar(ELiveOpsEventType eventType, std::string_view nameKey);

// Consent, notifications and the platform
void ReportAgeGatePopupAction(EAgeGateAction action, EAgeGateSource source);
void ReportConsentFlowLegalTermsPopUp(EConsentFlowCompleted optionSelected);
void ReportConsentPopupCMP(std::string_view response, std::string_view cmpString, EConsentUMPSource source);
void ReportATTPopup(EATTPopupSource source, Morvane::AppTrackingTransparencyStatus status,
                    const AdLocation* adLocation);
// Turns a status into text for the caller and is no report.
std::string AttPopupGetFullStatusString(Morvane::AppTrackingTransparencyStatus status);
void ReportMarketingID();
void ReportLocalNotificationShown(const Tarvo::NotificationDefinition& localNotif, std::string_view appState);
void ReportLocalNotificationReturn(const Tarvo::NotificationDefinition& localNotif, std::string_view appState);
// Shares its parameter list with ReportLocalNotificationOSPermissionQuery, so the two are easily
// confused.
void ReportLocalNotificationPermissionState(bool enabled, ELocalNotifPermissionZone zone);
void ReportLocalNotificationOSPermissionQuery(bool enabled, ELocalNotifPermissionZone zone);
void ReportCloudSavePopupAction(ECloudSavePopupName popupName, ECloudSavePopupAction popupAction);
// The only optional in this header: a missing value is nullopt here, where other functions use an
// empty text.
void ReportMiscInfo(EMiscInfoKey key, std::optional<std::string_view> value);
// Expects the year, as in 1990, and not an age.
void ReportSocialPlatformLoggin(std::string_view provider, int yearOfBirth, std::string_view gender);
void ReportGameLocalization();
void ReportMorvCareDeskLaunch();
void ReportOvrixLoading(std::string_view action);

// Live operations
void ReportInvadersCleanAllBattleResults();
// One call per battle. ReportInvadersFlushAllBattleResults then closes the batch with a single
// kill streak, and ReportInvadersCleanAllBattleResults drops results that must not carry over.
void ReportInvadersBattleResult(InvaderArchetype invaderIA, SharkType sharkName, EInvadersBattleResult result,
                                std::string_view spawnerSku, std::string_view coordinates);
void ReportInvadersFlushAllBattleResults(int killStreak);
void ReportInvadersRewards(EInvadersChallenge challengeID, std::string_view rewardType, int quantity);
void ReportInvadersPopups(EInvadersPopupName popUpName, EInvadersPopupAction action);
void ReportXmasTreePartCollected(std::string_view partName);
void ReportXmasGiftCollected(int giftsCollected);
void ReportXmasEnemyKilled();
void ReportXmasRewardCollected(std::string_view rewardSku, int rewardAmount, bool altReward);
void ReportBattlePassPopup(std::string_view eventSku, EBattlePassPopupSource source);
void ReportBattlePassTierUnlocked(std::string_view eventSku, int tier, bool premium, int timeToUnlock, int numRuns);
void ReportBattlePassTokensCollected(int amount, int balance, int numRuns);
// Two pairs look alike: tier and premium describe the pass, rewardTier and premiumReward the
// reward. A free reward taken by a premium player is true, then false.
void ReportBattlePassRewardCollected(std::string_view eventSku, int tier, bool premium, bool premiumReward,
                                     std::string_view rewardSku, int rewardAmount, int rewardTier, bool isAlternative,
                                     int numRuns);
// day counts within the cycle and overallDay across cycles: with a length of 7 and counting from
// one, day 3 of the second cycle is overall day 10.
void ReportDailyRewardCollected(ERewardsCycle rewardsCycle, int day, int overallDay, int cycleLength,
                                std::string_view currenty, int amount, bool doubleRewardApplied,
                                std::string_view doubleRewardSource, EDailyRewardOrigin origin);
void ReportDailyRewardPopup(std::string_view popupAction, bool rewardAvailable, bool doubleRewardAvailable,
                            std::string_view origin);
void ReportAFKExpedtionCreated(std::string_view expeditionSku, std::string_view expeditionCycleId, int expeditionOrder,
                               int expedtionNbShark, std::string_view expeditionsReward, int expeditionsDifficulty,
                               std::string_view expeditionDuration);
void ReportAFKDispatch(std::string_view action, std::string_view expedtionSku, std::string_view expeditionCycleId,
                       std::string_view expeditionShark);
void ReportDAZ2GameEnded(std::string_view eventId, std::string_view startDate, std::string_view endDate);
// All runs come before the event's own runs, both as ints.
void ReportDAZRewardsCollected(int trashCollected, std::string_view sku, int amount, int numRuns, int numRunsDAZ,
                               bool isAlternative);
void ReportDAZ23EventMilestone(std::string_view eventId, std::string_view eventStep, std::string_view eventAction,
                               int timeToMilestone);
// Same parameters as ReportDAZ2GameEnded, with the start date before the end date.
void ReportDAZ23GameEnded(std::string_view eventId, std::string_view startDate, std::string_view endDate);

}  // namespace TarvoAnalytics
