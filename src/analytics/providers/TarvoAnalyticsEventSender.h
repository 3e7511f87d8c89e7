/*
 * Gives analytics providers a common set of virtual calls with empty bodies, so a call made
 * through this base does nothing unless the provider's own class overrides it. Control runs one
 * way, from the caller into the override: the calls return void, so a provider can't report a
 * failure or a refusal through them. Text arrives as views that own no memory, so an override that
 * queues or sends later has to copy it first. The class keeps no record of what was reported, and
 * the order of calls isn't checked here.
 */
#pragma once

#include "analytics/facade/AnalyticsSubjects.h"
#include "engine/core/Value.h"
#include "services/device/PlatformUtils.h"

/// An analytics provider. It overrides the reports that its service takes, and so ignores the rest.
class TarvoAnalyticsEventSender : public Object {
public:
    // An override may return before its service is ready. TarvoAnalyticsOvrix ignores the user id
    // and starts a routine that opens the session later, so code after this call can't assume that
    // a session exists.
    virtual void InitAnalytics(std::string_view userID) {}
    // Separate from InitAnalytics, and nothing here makes sure that one ran before the other. An
    // override that needs the earlier step has to check for it itself.
    virtual void StartSession() {}
    virtual void EndSession() {}
    // The hours and the number of portals come as text, so the caller settles their format. An
    // override that needs numbers has to parse them and be ready for an empty view.
    virtual void ReportAreaPortalEntered(std::string_view portalName, std::string_view hoursSinceLastEntry,
                                         std::string_view numPortalsEntered) {}
    // The two names are both views and level and coins are both int, so swapping either pair still
    // compiles. Check the order at the call: level 3 for 500 coins is passed as 3, 500.
    virtual void ReportBoughtAttribute(std::string_view shark, std::string_view attribute, int level, int coins,
                                       std::string_view PostPurchaseFlag) {}
    virtual void ReportBoughtItemByName(std::string_view name, std::string_view spenderType,
                                        std::string_view PostPurchaseFlag) {}
    // The currency is told by the choice of method and not by an argument, so an override that
    // feeds one shared purchase event has to add the currency name itself. setSku has no default:
    // a caller with no set still has to pass something, such as an empty view.
    virtual void ReportBoughtItemWithCoins(std::string_view item_type, std::string_view item_name, int coins,
                                           std::string_view PostPurchaseFlag, std::string_view setSku) {}
    virtual void ReportBoughtItemWithGems(std::string_view item_type, std::string_view item_name, int gems,
                                          std::string_view PostPurchaseFlag, std::string_view setSku) {}
    // Has neither an amount nor a setSku, unlike the coin and gem versions, so an override can't
    // simply pass all three on to one helper without choosing values for those two.
    virtual void ReportBoughtItemWithVideoView(std::string_view item_type, std::string_view item_name,
                                               std::string_view PostPurchaseFlag) {}
    // The signature doesn't settle whether coins is the price before or after the discount. With
    // coins 800 and percentageDiscounted 20, the caller and the override must agree on whether 800
    // is already the reduced price.
    virtual void ReportBoughtSharkWithCoins(std::string_view shark, int coins, std::string_view PostPurchaseFlag,
                                            int percentageDiscounted, std::string_view discountEventId) {}
    virtual void ReportBoughtSharkWithGems(std::string_view shark, int gems, std::string_view PostPurchaseFlag,
                                           int percentageDiscounted, std::string_view discountEventId) {}
    virtual void ReportBoughtBattlePassWithGems(int gems, bool isFastPass) {}
    virtual void ReportRerollPinataWithGems(int gems) {}
    virtual void ReportCloudSavePrompt(std::string_view context, std::string_view deviceModel,
                                       std::string_view outcome) {}
    virtual void ReportCloudSaveError(std::string_view errorMessage) {}
    // dollarPrice is a whole number, so an argument of 4.99 would arrive as 4. ReportIAPPurchased
    // and ReportReceiptVerificationSuccess take fractional amounts.
    virtual void ReportCoinsPurchased(std::string_view package_name, int coins, int dollarPrice,
                                      std::string_view spenderType, int purchaseNum, std::string_view transactionID) {}
    virtual void ReportConsumableUsed(std::string_view item_name) {}
    // Independent of ReportDeathPosition, which takes the same shark and coordinates plus an event
    // name. Neither calls the other here, so a provider that wants both has to override both.
    virtual void ReportDeath(std::string_view shark, float x, float y) {}
    virtual void ReportDeathPosition(std::string_view eventName, std::string_view shark, float x, float y) {}
    // Here the coins and purchaseNum are text, while ReportCoinsPurchased takes them as int. A
    // caller that makes both reports has to format the numbers for this one.
    virtual void ReportFirstPurchaseCoins(std::string_view package_name, std::string_view coins, int dollarPrice,
                                          std::string_view spenderType, std::string_view purchaseNum) {}
    virtual void ReportFirstPurchaseGems(std::string_view package_name, std::string_view gems, int dollarPrice,
                                         std::string_view spenderType, std::string_view purchaseNum) {}
    virtual void ReportFirstTimeFunnelStage(std::string_view stage, int timeSinceLastFunnel) {}
    // Score and the three counters after the duration are 64-bit, so they can pass 2,147,483,647
    // without wrapping. Eight floats follow in a row, from areaArtic to maxFps, and the compiler
    // can't catch two of them swapped. The frame rates come as average, minimum, maximum, which is
    // not the order of ReportIAPShopTime.
    virtual void ReportGameEnded(std::string_view shark, int64_t score, int gameDuration, int64_t coinsCollected,
                                 int64_t gemsCollected, int64_t continuesUsed, std::string_view postPurchase,
                                 float areaArtic, float areaXeno, float areaVolcano, float areaTitanic,
                                 float gameLoadDuration, float averageFps, float minFps, float maxFps,
                                 std::string_view fullSetEquipped) {}
    // Four levels of the same type stand side by side in the order bite, speed, boost, shark. A
    // new level put between them would shift the meaning of the later arguments in calls that
    // still compile.
    virtual void ReportGameStarted(std::string_view shark, std::string_view gameLoop, int biteLevel, int speedLevel,
                                   int boostLevel, int sharkLevel, std::string_view fullSetEquipped) {}
    virtual void ReportLiveEventPrizeCollected(std::string_view eventID, std::string_view messageID,
                                               std::string_view currencyType, int currencyAmount,
                                               std::string_view virtualGood, int rewardTier) {}
    virtual void ReportLiveEventScoreUpdated(std::string_view eventID, std::string_view eventType, int64_t score) {}
    virtual void ReportGemsPurchased(std::string_view package_name, int gems, int dollarPrice,
                                     std::string_view spenderType, int purchaseNum, std::string_view transactionID) {}
    // Carries one balance, that of the currency named in the first argument.
    // ReportCurrencyCollectedWithStrSource carries a coin and a gem balance instead, so the two
    // can't share an override body unchanged.
    virtual void ReportCurrencyCollected(std::string_view currencyType, int amount, int currencyBalance,
                                         std::string_view source) {}
    virtual void ReportGiftedItem(std::string_view itemName, std::string_view source) {}
    virtual void ReportGiftedShark(std::string_view shark, std::string_view source) {}
    // A float holds a price such as 4.99 only approximately. Round before comparing it or turning
    // it into cents, since plain truncation of the product can lose a cent.
    virtual void ReportIAPPurchased(std::string_view transactionId, std::string_view productIdentifier,
                                    std::string_view currentyCode, float price) {}
    virtual void ReportInstallReferrer(std::string_view referrer, std::string_view utm_source,
                                       std::string_view utm_campaign) {}
    virtual void ReportMissionCompleted(std::string_view shark, std::string_view mission) {}
    virtual void ReportNewGameButtonClicked(std::string_view promoName) {}
    virtual void ReportRateThisApp(std::string_view result) {}
    // The map is passed by reference and belongs to the caller. An override that finishes its work
    // after returning has to copy the map as well as the two views.
    virtual void ReportReceiptVerificationSuccess(const TarvoAnalytics::TextMap& prepurchaseData, std::string_view type,
                                                  double dollarCost, std::string_view transactionID) {}
    virtual void ReportReengagementNotification(std::string_view notification_day) {}
    // The day counts are text but FriendBonus and facebookFriends are int, with a bool between
    // them. An int converts to bool silently, so a misplaced number there would compile and arrive
    // as true or false.
    virtual void ReportRetentionCounters(std::string_view spenderType, std::string_view gameDay,
                                         std::string_view realDay, std::string_view daysInARow, std::string_view shark,
                                         std::string_view sharkProgression, int FriendBonus, bool loggedInFacebook,
                                         int facebookFriends) {}
    virtual void ReportRetentionSharkLevel(std::string_view spenderType, std::string_view sharkProgression) {}
    // The figures come in three groups: those of one level, those since the first level, and the
    // balances. The first two repeat the order score, time, coins, gems, and only the scores are
    // 64-bit. Keep the groups parallel when adding a figure, because the int arguments can change
    // places without an error.
    virtual void ReportSharkLevelUp(std::string_view shark, int levelReached, int64_t scorePerLevel, int timePerLevel,
                                    int coinsPerLevel, int gemsPerLevel, int64_t scoreSinceFirstLevel,
                                    int timeSinceFirstLevel, int coinsSinceFirstLevel, int gemsSinceFirstLevel,
                                    int coinsBalance, int gemsBalance) {}
    virtual void ReportSharkUnlocked(std::string_view sharkName) {}
    // The four figures are followed by their totals in the same order. An override receives both,
    // so it doesn't have to add up earlier reports to get the totals.
    virtual void ReportSharkTotals(std::string_view shark, int64_t score, int time, int coins, int gems,
                                   int64_t scoreTotal, int timeTotal, int coinsTotal, int gemsTotal) {}
    virtual void ReportUpsell(std::string_view source, std::string_view action, std::string_view itemName,
                              std::string_view currencyType, int currencyAmount) {}
    // The reason stands before the placement, so this isn't the success report with one more
    // argument at the end. Code moved from one to the other has to put the placement in its new
    // position.
    virtual void ReportVideoViewFailure(std::string_view provider, std::string_view currencyType, int currencyAmount,
                                        std::string_view reason, std::string_view placement) {}
    virtual void ReportVideoViewSuccess(std::string_view provider, std::string_view currencyType, int currencyAmount,
                                        std::string_view placement) {}
    virtual void ReportViewedInterstitial(std::string_view typeId, std::string_view contextId,
                                          std::string_view dismissResult) {}
    virtual void ReportViewedItemPreview(std::string_view itemName, std::string_view outcome, bool completedVideo,
                                         bool boughtItem, int timesViewed) {}
    virtual void ReportViewedItemPopUp(std::string_view itemName, std::string_view itemType,
                                       std::string_view popupAction, int priceDiscount, std::string_view setSku) {}
    virtual void ReportViewedLiveEventInfo(std::string_view eventId, std::string_view context) {}
    virtual void ReportViewedLiveEventLeaderboard(std::string_view eventId) {}
    virtual void ReportABTestExperiment(std::string_view experimentName, std::string_view experimentGroup,
                                        bool justStarted, std::string_view mainExperimentName) {}
    // USDollarsStimation is a whole number, and the discount beside it is, by its name, a
    // percentage from 0 to 100 and not a fraction: a quarter off is 25, while 0.25 would be
    // converted to 0. The two can be swapped without an error, as can the three counters before
    // popupId.
    virtual void ReportOfferAction(std::string_view offerSku, std::string_view zone, std::string_view action,
                                   std::string_view type, std::string_view iapProduct, int USDollarsStimation,
                                   int discount0to100, bool firstImpresion, std::string_view allRequestNames,
                                   std::string_view origin, int numOffersViewed, int maxOffers, int index,
                                   std::string_view popupId) {}
    virtual void ReportOfferItemObtained(std::string_view offerSku, std::string_view itemId) {}
    virtual void ReportNewsPopupAction(std::string_view newsKey, std::string_view zone, std::string_view action) {}
    // The only report here with default arguments. C++ takes defaults from the static type, so a
    // call through this base uses these empty views even if an override declares others. An
    // override should test for empty views, since an omitted argument and an empty one look the
    // same.
    virtual void ReportGameCrossPromoAction(std::string_view name, std::string_view action,
                                            std::string_view linkData = {}, std::string_view context = {},
                                            std::string_view installing = {}) {}
    // The size is 64-bit because a byte count can outgrow an int: 3 GiB is 3,221,225,472, above
    // the int limit of 2,147,483,647. An override has to keep that width when it passes the number
    // on.
    virtual void ReportEstimatedMemoryUsage(PlatformUtils::DeviceType deviceType, int mipMapLevel,
                                            int64_t estimatedBytes) {}
    virtual void ReportOvrixLoading(std::string_view action) {}
    virtual void ReportXmasTreePartCollected(std::string_view partName) {}
    virtual void ReportGamePlaySession() {}
    virtual void ReportAppSessionStop(std::string_view stopCause) {}
    // Carries personal details, the year of birth and the gender. An override that writes its
    // arguments to a log writes those too.
    virtual void ReportSocialPlatformLoggin(std::string_view provider, int yearOfBirth, std::string_view gender) {}
    // The amount has no meaning without moneyCurrenty beside it, so an override that adds up
    // purchases has to keep the currencies apart.
    virtual void ReportPlayerIAP(std::string_view storeTransactionId, std::string_view galvestTransationId,
                                 std::string_view itemId, std::string_view moneyCurrenty, float moneyIAP,
                                 std::string_view iapPackType, std::string_view iapPackOfferNameKey,
                                 std::string_view origin) {}
    // Nothing in the arguments links this start to a particular ReportAdEnd; the two share just
    // the provider and adsType. The reward type comes only here, so a provider that needs it at
    // the end has to remember it.
    virtual void ReportAdStart(bool adWasAvailable, std::string_view rewardType, std::string_view provider,
                               std::string_view adsType) {}
    virtual void ReportAdEnd(bool success, std::string_view provider, std::string_view adsType, int adViewingDuration) {
    }
    virtual void ReportGameLocalization(std::string_view userCountry) {}
    virtual void ReportAgeGatePopupShown(std::string_view source) {}
    // Age and duration are both int, and the two consents are both bool. A swap inside either pair
    // compiles, and for the consents it would record the wrong choice.
    virtual void ReportAgeGatePopupCompleted(int age, int duration, bool analytics, bool marketing) {}
    // Has no argument because the override gets the id itself. The one in TarvoAnalyticsOvrix
    // requests the advertising id and discards the answer in its callback.
    virtual void ReportMarketingID() {}
    virtual void ReportLoadingTimes(std::string_view action, float time) {}
    virtual void ReportMorvCareDeskLaunch() {}
    virtual void ReportIAPPackAction(std::string_view action, std::string_view iapProductID) {}
    virtual void ReportGalvestIAPVerificationResult(std::string_view result, std::string_view msg,
                                                    std::string_view transactionId, std::string_view productId,
                                                    std::string_view iapVerifier, int secondsElapsed) {}
    virtual void ReportSharkDiscountPopup(std::string_view action, std::string_view shark,
                                          std::string_view currencyWithDiscount, int percentageDiscounted,
                                          int priceDiscounted, std::string_view placement) {}
    virtual void ReportSharkDiscountRedirection(std::string_view shark, std::string_view placement) {}
    // The key is plain text at this level, so an override can't rely on the compiler to catch an
    // unknown key and needs a branch for keys it doesn't handle.
    virtual void ReportMiscInfo(std::string_view key, std::string_view value) {}
    virtual void ReportLiveOpsCalendar(std::string_view eventType, std::string_view nameKey) {}
    virtual void ReportIAPStoreEntry(std::string_view origin, std::string_view tabName) {}
    virtual void ReportItemsShopEntry(int entryCounter, std::string_view shark) {}
    virtual void ReportLocalNotificationShown(std::string_view category, std::string_view sku, std::string_view text,
                                              std::string_view appState) {}
    virtual void ReportLocalNotificationReturn(std::string_view category, std::string_view sku, std::string_view text,
                                               std::string_view appState) {}
    virtual void ReportLocalNotificationPermissionState(bool enabled, std::string_view zone) {}
    virtual void ReportLocalNotificationOSPermissionQuery(bool enabled, std::string_view zone) {}
    virtual void ReportDailyRewardCollected(std::string_view rewardsCycle, int day, int overallDay, int cycleLength,
                                            std::string_view currenty, int amount, bool doubleRewardApplied,
                                            std::string_view doubleRewardSource, std::string_view origin) {}
    virtual void ReportMultiplyEarnedCoinsByVideoAdWatch(std::string_view multiplyEarnedCoinsResult,
                                                         float coinsMultiplier, int earnedCoins) {}
    virtual void ReportUIButtonClick(std::string_view uiButton, std::string_view origin) {}
    virtual void ReportIAPStoreProductAction(std::string_view action, std::string_view itemType,
                                             std::string_view productId, std::string_view origin, int opennedCount) {}
    virtual void ReportCloudSavePopupAction(std::string_view popupName, std::string_view popupAction) {}
    // Retry and origin are repeated in ReportIAPTaskResult, so a provider can match a result to
    // its start by them. Several tasks with the same origin and retry number can't be told apart
    // this way.
    virtual void ReportIAPTaskStart(int retry, std::string_view origin) {}
    virtual void ReportIAPTaskResult(int retry, std::string_view origin, int secondsElapsed, std::string_view result,
                                     std::string_view errorMessage) {}
    virtual void ReportTopUpFunnel(std::string_view action, std::string_view origin, int attent,
                                   std::string_view recommendedIAP, std::string_view purchasedIAP) {}
    // The coordinates are one text here, unlike the two floats of ReportDeath and ReportMapUsed,
    // so a provider that compares positions has to split and parse them.
    virtual void ReportInvadersBattleResult(std::string_view invaderIA, std::string_view sharkName,
                                            std::string_view result, std::string_view killStreak,
                                            std::string_view spawnerSku, std::string_view coordinates) {}
    virtual void ReportInvadersRewards(std::string_view challengeID, std::string_view rewardType, int quantity) {}
    virtual void ReportInvadersPopups(std::string_view popUpName, std::string_view action) {}
    virtual void ReportATTPopup(std::string_view source, std::string_view value, std::string_view videoType,
                                std::string_view videoAdPlacement) {}
    // Three bools follow gemsCost. An int passed one place too late turns into true for any value
    // but zero, without an error.
    virtual void ReportSaveMeUsed(int saveMeCount, std::string_view saveMeUsing, int gemsCost, bool iapDone,
                                  bool adsButtonShown, bool adsFailedToShown) {}
    virtual void ReportXmasEnemyKilled() {}
    virtual void ReportXmasRewardCollected(std::string_view rewardSku, int rewardAmount, bool altReward) {}
    virtual void ReportBattlePassPopup(std::string_view eventSku, std::string_view origin) {}
    virtual void ReportBattlePassTierUnlocked(std::string_view eventSku, int tier, bool premium, int timeToUnlock,
                                              int numRuns) {}
    // The two tiers and the three bools are separate facts: tier and rewardTier may differ, and so
    // may premium and premiumReward. Pass both of each pair on, instead of working one out from
    // the other.
    virtual void ReportBattlePassRewardCollected(std::string_view eventSku, int tier, bool premium, bool premiumReward,
                                                 std::string_view rewardSku, int rewardAmount, int rewardTier,
                                                 bool isAlternative, int numRuns) {}
    // The amount comes first and the balance later, with text between them. That separation keeps
    // the compiler from accepting the two in each other's place along with the text.
    virtual void ReportVirtualGoodEarned(int amount, std::string_view item, std::string_view source,
                                         std::string_view type, int virtualGoodBalance, std::string_view sourceType,
                                         std::string_view setSku) {}
    virtual void ReportMapUsed(float x, float y) {}
    virtual void ReportDAZ2GameEnded(std::string_view eventId, std::string_view startDate, std::string_view endDate) {}
    virtual void ReportItemStatus(std::string_view itemName, std::string_view itemCategory,
                                  std::string_view itemStatus) {}
    virtual void ReportGooglePlayPass(bool playPassUser, bool playPassActive) {}
    virtual void ReportFirstLoadingStep(std::string_view step, float secondsElapsed, int appSession) {}
    virtual void ReportDAZRewardsCollected(int trashCollected, std::string_view sku, int amount, int numRuns,
                                           int numRunsDAZ, bool isAlternative) {}
    // The frame rates are int and come as minimum, maximum, average. A session with 30, 60 and 58
    // is passed here as 30, 60, 58 but in ReportGameEnded as 58, 30, 60.
    virtual void ReportIAPShopTime(std::string_view prevScreen, std::string_view currentScreen, float timeSpent,
                                   int minFPS, int maxFPS, int avgFPS) {}
    virtual void ReportPlayerProgression(std::string_view progression) {}
    // An override has to repeat this name exactly as spelled. A different spelling declares a new
    // method, and calls through the base still end in the empty body; marking it override turns
    // that into a compile error.
    virtual void ReporAccessoriesSetPopup(std::string_view popupAction, std::string_view setSku,
                                          std::string_view origin, int setItemsOwned, int setItemsEquipped,
                                          std::string_view setBonus) {}
    virtual void ReportGameRunRecoveryPopup(int run, std::string_view type, int multiplier, int coins, int gems,
                                            int tokens) {}
    virtual void ReportDailyRewardPopup(std::string_view popupAction, bool rewardAvailable, bool doubleRewardAvailable,
                                        std::string_view origin) {}
    virtual void ReportInGameAds(std::string_view provider, std::string_view placement) {}
    virtual void ReportDAZ23EventMilestone(std::string_view eventId, std::string_view eventStep,
                                           std::string_view eventAction, int timeToMilestone) {}
    virtual void ReportDAZ23GameEnded(std::string_view eventId, std::string_view startDate, std::string_view endDate) {}
    virtual void ReportConsentFlowLegalTermsPopUp(std::string_view optionSelected) {}
    virtual void ReportConsentPopupCMP(std::string_view response, std::string_view cmpString, std::string_view source) {
    }
    // There are four fixed slots, each a Sku followed by its Group, and none has a default. With
    // two power-ups the caller still passes eight views, the last four standing for the unused
    // slots.
    virtual void ReportPowerUpsEquiped(std::string_view power1Sku, std::string_view power1Group,
                                       std::string_view power2Sku, std::string_view power2Group,
                                       std::string_view power3Sku, std::string_view power3Group,
                                       std::string_view power4Sku, std::string_view power4Group) {}
    virtual void ReportBoughtPowerUpCurrency(std::string_view sku, int coins, std::string_view currency) {}
    // A double keeps the small fractions that one ad view earns, such as 0.0004, where an int
    // would give 0. The network is an enum, so an override that maps it to names needs a case for
    // each new value.
    virtual void ReportAdRevenue(std::string_view monetizationNetwork,
                                 Tarvo::Ads::AdRevenueMediationNetworkType mediationNetwork, double valueAmount,
                                 std::string_view currencyCode, std::string_view adType) {}
    virtual void ReportAFKExpedtionCreated(std::string_view expeditionSku, std::string_view expeditionCycleId,
                                           int expeditionOrder, int expedtionNbShark,
                                           std::string_view expeditionsReward, int expeditionsDifficulty,
                                           std::string_view expeditionDuration) {}
    virtual void ReportAFKDispatch(std::string_view action, std::string_view expeditionSku,
                                   std::string_view expeditionCycleId, std::string_view expeditionShark) {}
    // The parameters may hold a value of another type than a map, so an override has to check
    // before it reads them. TarvoAnalyticsOvrix turns a value that isn't a map into empty
    // parameters and still sends the event.
    virtual void SendCustomizeEvent(std::string_view eventID, const engine::Value& optParams) {}
    virtual void ReportCurrencyCollectedWithHonor(std::string_view source, bool isPremiumCurrency, int amount,
                                                  int coinBalance, int gemBalance) {}
    virtual void ReportCurrencyCollectedWithStrSource(std::string_view source, std::string_view currency, int amount,
                                                      int coinBalance, int gemBalance) {}
    // The direction is told by the method and not by the sign of amount, so caller and override
    // must agree on the sign. No balances come with it, unlike the two reports of collected
    // currency above.
    virtual void ReportCurrenciesSinkWithStrSource(std::string_view sink, std::string_view currency, int amount) {}
    virtual void ReportUseLogin() {}
    virtual void ReportCompleteRegistration() {}

    // Nothing in this class reads or sets the flag, so by itself it doesn't stop a second
    // InitAnalytics. An override whose set-up must run once depends on its caller to check the
    // flag.
    bool mAlreadyInitialized = false;  // kept by the facade

protected:
    // No method is pure virtual, so the class isn't abstract. The protected constructor is what
    // stops outside code from creating a bare provider, while subclasses can still be built.
    TarvoAnalyticsEventSender() = default;
};
