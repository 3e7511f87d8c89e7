/*
 * Gives the game's typed reports a common way out: a report packs its arguments into a Params map
 * and hands it, with an event id, to a dispatch. That is either the private SendEvent on this
 * object or the static sendEvent, which looks the provider up first. Spending reports share
 * kSinkEvent and, with one exception, the members laid out by SinkEvent, while income reports use
 * kSourceEvent. An empty inline body marks a report that yields no event. The telemetry client and
 * the test observer are static, so all instances share them, but the session counters and
 * cacheable ids belong to one object.
 */
#pragma once

#include "analytics/providers/TarvoAnalyticsEventSender.h"
#include "foundation/build/BuildPlatform.h"

// A declaration is enough because this header only names the client inside a Ref. Code that calls
// the client's members needs its full definition.
class OvrixManager;

/// The analytics provider of the publisher's telemetry service. Each report becomes a named event with its parameters,
/// which the dispatch hands on: the coin and gem events go to the regional analytics service, and every other event is
/// dropped there. It also counts the app's sessions and keeps the telemetry client, which never gets a session here.
class TarvoAnalyticsOvrix : public TarvoAnalyticsEventSender {
public:
    using Params = engine::ValueMap;

    // If this text changes, a value stored under the old key is no longer found through the
    // constant. The same holds for the key after it.
    static constexpr const char* PREFS_KEY_CACHED_MAX_SHARK_PROGRESSION = "cached_MaxSharkProgression";
    static constexpr const char* PREFS_KEY_CACHED_SOCIAL_PLATFORM_PLAYER_ID = "cached_SocialPlatformPlayerID";
    // Purchases, video unlocks and gifts all go out under this one id, so they are told apart by
    // the Sink and Currency members and not by the event name.
    static constexpr const char* kSinkEvent = "Economies.Currencies.Sink";
    static constexpr const char* kSourceEvent = "Economies.Currencies.Source";

    // Static, so the platform can be checked before any provider is constructed.
    static bool IsPlatformSupported() { return Tarvo::BuildPlatform::IsAndroidOrIOSAndNotEditor(); }

    TarvoAnalyticsOvrix();

    void InitAnalytics(std::string_view userID) override;
    // Deliberately does nothing, so a caller may start a session at any time without an event or a
    // client call resulting from it.
    void StartSession() override {}
    // The parameters arrive as a general engine::Value, whereas SendEvent and sendEvent take a
    // Params map, so the two forms are not interchangeable at the call site.
    void SendCustomizeEvent(std::string_view eventID, const engine::Value& optParams) override;
    void ReportMarketingID() override;

    /// Through the provider in the facade's list, if there is one.
    static void sendEvent(const std::string& eventID, const Params& optParams);
    static Ref<TarvoAnalyticsOvrix> OvrixAnalytics();
    /// The player's id on the developer's game server, sent with the telemetry.
    static void SetSocialPlatformPlayerID(const std::string& playerID);
    Params GetGameStartParams();
    Params GetGameStartParamsTarvo();
    Params GetPlayerStartParams();

    /// For tests: sees each event as it reaches the dispatch. The game never sets it.
    static inline Action<const std::string&, const Params&> mDispatchObserver;

    // Currency spent and earned: the only events that leave the provider
    void ReportBoughtAttribute(std::string_view shark, std::string_view attribute, int level, int coins,
                               std::string_view PostPurchaseFlag) override;
    // The item type is accepted but not used: a coin purchase is filed under the "Item" sink even
    // when the type is "SaveMe". The gem and video versions do look at the type.
    void ReportBoughtItemWithCoins(std::string_view item_type, std::string_view item_name, int coins,
                                   std::string_view PostPurchaseFlag, std::string_view setSku) override;
    // The type "SaveMe" is filed under the "Continue" sink and other types under "Item". The gem
    // count is sent as given, with no lower limit applied.
    void ReportBoughtItemWithGems(std::string_view item_type, std::string_view item_name, int gems,
                                  std::string_view PostPurchaseFlag, std::string_view setSku) override;
    // Sent with the currency "Video" and an amount of 0, because nothing is taken from either
    // balance. Unlike the coin and gem versions it carries no setSku member.
    void ReportBoughtItemWithVideoView(std::string_view item_type, std::string_view item_name,
                                       std::string_view PostPurchaseFlag) override;
    // The sink depends on the end of the shark's name: "Evolve" for a name ending in "Evolved",
    // otherwise "Shark". Two discount members are added to the eight common ones, which makes ten.
    // The percentage is not checked against a range.
    void ReportBoughtSharkWithCoins(std::string_view shark, int coins, std::string_view PostPurchaseFlag,
                                    int percentageDiscounted, std::string_view discountEventId) override;
    // Matches the coin version member for member, with "Gems" as the currency. A member added to
    // one has to be added to the other if the two are to stay comparable.
    void ReportBoughtSharkWithGems(std::string_view shark, int gems, std::string_view PostPurchaseFlag,
                                   int percentageDiscounted, std::string_view discountEventId) override;
    void ReportRerollPinataWithGems(int gems) override;
    // Both passes share the "BattlePass" sink; the flag only selects the good, "BattleFastPass"
    // when true and "BattleBasePass" when false.
    void ReportBoughtBattlePassWithGems(int gems, bool isFastPass) override;
    // A gift has no price, so the amount is 0 and the source takes the place of the currency. A
    // source of "Daily", for example, gives Currency "Daily" and Amount 0, and a sum over real
    // currencies is unaffected.
    void ReportGiftedItem(std::string_view itemName, std::string_view source) override;
    // Uses the "Shark" sink whatever the name is. A gifted shark whose name ends in "Evolved" is
    // therefore not filed under "Evolve", as a bought one would be.
    void ReportGiftedShark(std::string_view shark, std::string_view source) override;
    // Despite its name, coins is an amount in whichever currency the last argument gives. A
    // negative amount is sent as 0.
    void ReportBoughtPowerUpCurrency(std::string_view sku, int coins, std::string_view currency) override;
    // The short form of a sink event: only Sink, Currency and Amount, without the good, the buy
    // number, the flag or the balances. Anything that reads sink events has to cope with those
    // members missing.
    void ReportCurrenciesSinkWithStrSource(std::string_view sink, std::string_view currency, int amount) override;
    // The caller supplies the balance of the collected currency, while the gem and coin balances
    // are looked up when the event is built. Update the player's balance before or after this call
    // consistently, or the figures in one event will disagree.
    void ReportCurrencyCollected(std::string_view currencyType, int amount, int currencyBalance,
                                 std::string_view source) override;
    // The premium flag has no effect: the currency is sent as "Points" either way. Both balances
    // come from the caller and are not looked up.
    void ReportCurrencyCollectedWithHonor(std::string_view source, bool isPremiumCurrency, int amount, int coinBalance,
                                          int gemBalance) override;
    // Differs from ReportCurrencyCollected in that the caller passes the gem and coin balances and
    // there is no CurrencyBalance member. Note the order, coins before gems; both are ints, so the
    // compiler accepts them swapped.
    void ReportCurrencyCollectedWithStrSource(std::string_view source, std::string_view currency, int amount,
                                              int coinBalance, int gemBalance) override;

    // The run, progression and the event modes
    void ReportGameEnded(std::string_view shark, int64_t score, int gameDuration, int64_t coinsCollected,
                         int64_t gemsCollected, int64_t continuesUsed, std::string_view postPurchase, float areaArtic,
                         float areaXeno, float areaVolcano, float areaTitanic, float gameLoadDuration, float averageFps,
                         float minFps, float maxFps, std::string_view fullSetEquipped) override;
    // Four levels of the same type follow one another: bite, speed, boost, shark. A swapped pair
    // still compiles and would put one level's figure under another's name, so check the order at
    // each call.
    void ReportGameStarted(std::string_view shark, std::string_view gameLoop, int biteLevel, int speedLevel,
                           int boostLevel, int sharkLevel, std::string_view fullSetEquipped) override;
    void ReportDeathPosition(std::string_view eventName, std::string_view shark, float x, float y) override;
    // Two groups of score, time, coins and gems in the same order: first for the level just
    // reached, then since the first level. The scores are 64-bit and the other figures are plain
    // ints, so a larger count must not be narrowed by accident.
    void ReportSharkLevelUp(std::string_view shark, int levelReached, int64_t scorePerLevel, int timePerLevel,
                            int coinsPerLevel, int gemsPerLevel, int64_t scoreSinceFirstLevel, int timeSinceFirstLevel,
                            int coinsSinceFirstLevel, int gemsSinceFirstLevel, int coinsBalance,
                            int gemsBalance) override;
    void ReportSaveMeUsed(int saveMeCount, std::string_view saveMeUsing, int gemsCost, bool iapDone,
                          bool adsButtonShown, bool adsFailedToShown) override;
    void ReportMapUsed(float x, float y) override;
    // The hours and the portal count are text here, so the caller does the formatting and decides
    // how an unknown value is written.
    void ReportAreaPortalEntered(std::string_view portalName, std::string_view hoursSinceLastEntry,
                                 std::string_view numPortalsEntered) override;
    void ReportMissionCompleted(std::string_view shark, std::string_view mission) override;
    void ReportFirstTimeFunnelStage(std::string_view stage, int timeSinceLastFunnel) override;
    void ReportSharkUnlocked(std::string_view sharkName) override;
    // The day counters arrive as text but the friend figures as numbers, so only the latter can be
    // compared or added without parsing.
    void ReportRetentionCounters(std::string_view spenderType, std::string_view gameDay, std::string_view realDay,
                                 std::string_view daysInARow, std::string_view shark, std::string_view sharkProgression,
                                 int FriendBonus, bool loggedInFacebook, int facebookFriends) override;
    void ReportRateThisApp(std::string_view result) override;
    void ReportItemStatus(std::string_view itemName, std::string_view itemCategory,
                          std::string_view itemStatus) override;
    // Four slots, each a sku followed by its group. There are no default arguments, so a player
    // with two power-ups still needs all eight values, with some agreed text for the unused slots.
    void ReportPowerUpsEquiped(std::string_view power1Sku, std::string_view power1Group, std::string_view power2Sku,
                               std::string_view power2Group, std::string_view power3Sku, std::string_view power3Group,
                               std::string_view power4Sku, std::string_view power4Group) override;
    void ReportVirtualGoodEarned(int amount, std::string_view item, std::string_view source, std::string_view type,
                                 int virtualGoodBalance, std::string_view sourceType, std::string_view setSku) override;
    void ReportConsumableUsed(std::string_view item_name) override;
    void ReportLoadingTimes(std::string_view action, float time) override;
    // The multiplier is a whole number, so 1.5 passed here would arrive as 1.
    // ReportMultiplyEarnedCoinsByVideoAdWatch takes a float and keeps the fraction.
    void ReportGameRunRecoveryPopup(int run, std::string_view type, int multiplier, int coins, int gems,
                                    int tokens) override;
    void ReportMultiplyEarnedCoinsByVideoAdWatch(std::string_view multiplyEarnedCoinsResult, float coinsMultiplier,
                                                 int earnedCoins) override;
    void ReportDailyRewardCollected(std::string_view rewardsCycle, int day, int overallDay, int cycleLength,
                                    std::string_view currenty, int amount, bool doubleRewardApplied,
                                    std::string_view doubleRewardSource, std::string_view origin) override;
    void ReportDailyRewardPopup(std::string_view popupAction, bool rewardAvailable, bool doubleRewardAvailable,
                                std::string_view origin) override;
    void ReportInGameAds(std::string_view provider, std::string_view placement) override;
    void ReportGooglePlayPass(bool playPassUser, bool playPassActive) override;
    void ReportLiveEventPrizeCollected(std::string_view eventID, std::string_view messageID,
                                       std::string_view currencyType, int currencyAmount, std::string_view virtualGood,
                                       int rewardTier) override;
    // The score stays 64-bit, so results above 2,147,483,647 survive the call. Do not pass it
    // through an int on the way.
    void ReportLiveEventScoreUpdated(std::string_view eventID, std::string_view eventType, int64_t score) override;
    void ReportViewedLiveEventInfo(std::string_view eventId, std::string_view context) override;
    void ReportViewedLiveEventLeaderboard(std::string_view eventId) override;
    void ReportLiveOpsCalendar(std::string_view eventType, std::string_view nameKey) override;
    void ReportXmasTreePartCollected(std::string_view partName) override;
    void ReportXmasEnemyKilled() override;
    void ReportXmasRewardCollected(std::string_view rewardSku, int rewardAmount, bool altReward) override;
    void ReportDAZ2GameEnded(std::string_view eventId, std::string_view startDate, std::string_view endDate) override;
    void ReportDAZ23EventMilestone(std::string_view eventId, std::string_view eventStep, std::string_view eventAction,
                                   int timeToMilestone) override;
    void ReportDAZ23GameEnded(std::string_view eventId, std::string_view startDate, std::string_view endDate) override;
    // Keep the last argument at every call: without isAlternative the call still compiles, but it
    // picks the five-argument overload with the empty body, and no event is sent.
    void ReportDAZRewardsCollected(int trashCollected, std::string_view sku, int amount, int numRuns, int numRunsDAZ,
                                   bool isAlternative) override;
    /// Without the flag it does nothing, and nothing calls it.
    void ReportDAZRewardsCollected(int, std::string_view, int, int, int) {}
    void ReportInvadersPopups(std::string_view popUpName, std::string_view action) override;
    void ReportBattlePassPopup(std::string_view eventSku, std::string_view origin) override;
    void ReportBattlePassTierUnlocked(std::string_view eventSku, int tier, bool premium, int timeToUnlock,
                                      int numRuns) override;
    // Holds two similar pairs: tier and premium describe the pass, premiumReward and rewardTier
    // the reward. Both flags are adjacent bools, so a swap goes unnoticed by the compiler.
    void ReportBattlePassRewardCollected(std::string_view eventSku, int tier, bool premium, bool premiumReward,
                                         std::string_view rewardSku, int rewardAmount, int rewardTier,
                                         bool isAlternative, int numRuns) override;
    void ReportAFKExpedtionCreated(std::string_view expeditionSku, std::string_view expeditionCycleId,
                                   int expeditionOrder, int expedtionNbShark, std::string_view expeditionsReward,
                                   int expeditionsDifficulty, std::string_view expeditionDuration) override;
    void ReportAFKDispatch(std::string_view action, std::string_view expeditionSku, std::string_view expeditionCycleId,
                           std::string_view expeditionShark) override;
    /// The base versions of the two invaders reports, which this edition leaves empty.
    void ReportInvadersBattleResultTarvo(std::string_view invaderIA, std::string_view sharkName,
                                         std::string_view result, std::string_view killStreak,
                                         std::string_view spawnerSku, std::string_view coordinates);
    // Told apart from the six-text overload by its argument count. Its parameters match those of
    // ReportInvadersRewards, whose override has an empty body, so a call through the base class's
    // rewards report ends there and does not reach this one.
    void ReportInvadersBattleResultTarvo(std::string_view challengeID, std::string_view rewardType, int quantity);

    // Shops, offers, ads, consent and the front end
    void ReportCoinsPurchased(std::string_view package_name, int coins, int dollarPrice, std::string_view spenderType,
                              int purchaseNum, std::string_view transactionID) override;
    // The price is an int, so 4.99 passed without conversion becomes 4.
    // ReportReceiptVerificationSuccess takes its cost as a double and keeps the fraction.
    void ReportGemsPurchased(std::string_view package_name, int gems, int dollarPrice, std::string_view spenderType,
                             int purchaseNum, std::string_view transactionID) override;
    // Has no place for the operator's product code. The Tarvo version takes it as an optional last
    // argument, where std::nullopt says that there is none.
    void ReportGalvestIAPVerificationResult(std::string_view result, std::string_view msg,
                                            std::string_view transactionId, std::string_view productId,
                                            std::string_view iapVerifier, int secondsElapsed) override;
    /// The base version, with the operator's product code when there is one.
    void ReportGalvestIAPVerificationResultTarvo(std::string_view result, std::string_view msg,
                                                 std::string_view transactionId, std::string_view productId,
                                                 std::string_view iapVerifier, int secondsElapsed,
                                                 std::optional<std::string> productCode);
    void ReportReceiptVerificationSuccess(const TarvoAnalytics::TextMap& prepurchaseData, std::string_view type,
                                          double dollarCost, std::string_view transactionID) override;
    void ReportIAPPackAction(std::string_view action, std::string_view iapProductID) override;
    void ReportIAPStoreEntry(std::string_view origin, std::string_view tabName) override;
    void ReportItemsShopEntry(int entryCounter, std::string_view shark) override;
    void ReportIAPStoreProductAction(std::string_view action, std::string_view itemType, std::string_view productId,
                                     std::string_view origin, int opennedCount) override;
    // The frame rates come as minimum, maximum, average, while ReportGameEnded takes average,
    // minimum, maximum. They are also whole numbers here, so 59.9 would be cut to 59.
    void ReportIAPShopTime(std::string_view prevScreen, std::string_view currentScreen, float timeSpent, int minFPS,
                           int maxFPS, int avgFPS) override;
    void ReportIAPTaskStart(int retry, std::string_view origin) override;
    // Takes the same retry number and origin as ReportIAPTaskStart. Pass the same two values to
    // both, since they are what links a result to its start.
    void ReportIAPTaskResult(int retry, std::string_view origin, int secondsElapsed, std::string_view result,
                             std::string_view errorMessage) override;
    void ReportTopUpFunnel(std::string_view action, std::string_view origin, int attent,
                           std::string_view recommendedIAP, std::string_view purchasedIAP) override;
    void ReportUpsell(std::string_view source, std::string_view action, std::string_view itemName,
                      std::string_view currencyType, int currencyAmount) override;
    // The spelling has to match the base class because of override; renaming it here alone stops
    // the build.
    void ReporAccessoriesSetPopup(std::string_view popupAction, std::string_view setSku, std::string_view origin,
                                  int setItemsOwned, int setItemsEquipped, std::string_view setBonus) override;
    void ReportViewedItemPopUp(std::string_view itemName, std::string_view itemType, std::string_view popupAction,
                               int priceDiscount, std::string_view setSku) override;
    void ReportViewedItemPreview(std::string_view itemName, std::string_view outcome, bool completedVideo,
                                 bool boughtItem, int timesViewed) override;
    void ReportVideoViewSuccess(std::string_view provider, std::string_view currencyType, int currencyAmount,
                                std::string_view placement) override;
    // The reason comes before the placement, which is where ReportVideoViewSuccess has its
    // placement. Both are text, so a call copied from the success case needs its arguments
    // checked.
    void ReportVideoViewFailure(std::string_view provider, std::string_view currencyType, int currencyAmount,
                                std::string_view reason, std::string_view placement) override;
    void ReportViewedInterstitial(std::string_view typeId, std::string_view contextId,
                                  std::string_view dismissResult) override;
    // The discount is a whole percentage, so a quarter off is 25; a fraction such as 0.25 would be
    // cut to 0. The last three counts are adjacent ints in the order viewed, maximum, index.
    void ReportOfferAction(std::string_view offerSku, std::string_view zone, std::string_view action,
                           std::string_view type, std::string_view iapProduct, int USDollarsStimation,
                           int discount0to100, bool firstImpresion, std::string_view allRequestNames,
                           std::string_view origin, int numOffersViewed, int maxOffers, int index,
                           std::string_view popupId) override;
    void ReportOfferItemObtained(std::string_view offerSku, std::string_view itemId) override;
    void ReportNewsPopupAction(std::string_view newsKey, std::string_view zone, std::string_view action) override;
    void ReportGameCrossPromoAction(std::string_view name, std::string_view action, std::string_view linkData,
                                    std::string_view context, std::string_view installing) override;
    void ReportNewGameButtonClicked(std::string_view promoName) override;
    // The percentage comes before the reduced price figure, and both are ints. Swapping 20 and
    // 5000 would compile and report a discount of 5000 percent.
    void ReportSharkDiscountPopup(std::string_view action, std::string_view shark,
                                  std::string_view currencyWithDiscount, int percentageDiscounted, int priceDiscounted,
                                  std::string_view placement) override;
    void ReportSharkDiscountRedirection(std::string_view shark, std::string_view placement) override;
    void ReportABTestExperiment(std::string_view experimentName, std::string_view experimentGroup, bool justStarted,
                                std::string_view mainExperimentName) override;
    void ReportCloudSavePrompt(std::string_view context, std::string_view deviceModel,
                               std::string_view outcome) override;
    void ReportCloudSaveError(std::string_view errorMessage) override;
    void ReportCloudSavePopupAction(std::string_view popupName, std::string_view popupAction) override;
    void ReportLocalNotificationShown(std::string_view category, std::string_view sku, std::string_view text,
                                      std::string_view appState) override;
    // Has the same four arguments as ReportLocalNotificationShown, so passing identical category,
    // sku and text lets a return be matched with the notification that caused it.
    void ReportLocalNotificationReturn(std::string_view category, std::string_view sku, std::string_view text,
                                       std::string_view appState) override;
    void ReportLocalNotificationPermissionState(bool enabled, std::string_view zone) override;
    // Shares its signature with ReportLocalNotificationPermissionState, so only the method name
    // separates the outcome of the system's question from a report of the current state.
    void ReportLocalNotificationOSPermissionQuery(bool enabled, std::string_view zone) override;
    void ReportUIButtonClick(std::string_view uiButton, std::string_view origin) override;
    void ReportSocialPlatformLoggin(std::string_view provider, int yearOfBirth, std::string_view gender) override;
    void ReportGameLocalization(std::string_view userCountry) override;
    void ReportMiscInfo(std::string_view key, std::string_view value) override;
    void ReportConsentFlowLegalTermsPopUp(std::string_view optionSelected) override;
    void ReportConsentPopupCMP(std::string_view response, std::string_view cmpString, std::string_view source) override;
    void ReportATTPopup(std::string_view source, std::string_view value, std::string_view videoType,
                        std::string_view videoAdPlacement) override;

    // Reports that produce no event here
    void ReportAdEnd(bool, std::string_view, std::string_view, int) override {}
    // The empty overrides have to stay: without them the base class's version would run, or the
    // class would be abstract if the base has none. Leaving the parameters unnamed avoids
    // unused-parameter warnings.
    void ReportPlayerProgression(std::string_view) override {}
    void ReportInvadersBattleResult(std::string_view, std::string_view, std::string_view, std::string_view,
                                    std::string_view, std::string_view) override {}
    void ReportInvadersRewards(std::string_view, std::string_view, int) override {}
    void ReportPlayerIAP(std::string_view, std::string_view, std::string_view, std::string_view, float,
                         std::string_view, std::string_view, std::string_view) override {}
    void ReportAdStart(bool, std::string_view, std::string_view, std::string_view) override {}
    void ReportMorvCareDeskLaunch() override {}
    void ReportAgeGatePopupShown(std::string_view) override {}
    void ReportAgeGatePopupCompleted(int, int, bool, bool) override {}

    /// The base version of the dispatch, which nothing here calls: every event goes to the telemetry client.
    void SendEventTarvo(const std::string& eventID, const Params& optParams);

    // A plain vector keeps duplicates and is searched from the front, so check for an id before
    // adding it if it should appear once.
    std::vector<std::string> mCacheableEventsIDs;
    // Zero in a new object, so a count that continues across launches has to be loaded before it
    // is raised.
    int mAppSessionForOvrix = 0;
    int mAppSessionForOvrixSince = 0;  // Unix seconds of the first session on this install

    /// The telemetry client; none until this provider makes it.
    static inline Ref<OvrixManager> m_ovrixManager;

private:
    // Differs from the public static sendEvent only in the capital letter. This one acts on the
    // current object, while the static one first finds the listed provider and does nothing when
    // there is none.
    void SendEvent(const std::string& eventID, const Params& optParams);
    /// The first eight members of a sink event, in their order.
    Params SinkEvent(std::string_view sink, std::string_view virtualGood, std::string_view currency, int amount,
                     std::string_view postPurchaseFlag);
    Routine RunBackgroundTask();
};
