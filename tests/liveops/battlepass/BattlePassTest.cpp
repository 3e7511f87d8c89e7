/*
 * Tests the battle pass from its JSON definition to the results view. A definition goes to
 * BattlePassManager, TryEnableBattlePass makes one event current, and pickups, purchases and the
 * clock then move its level, stock and reward states. Progress is carried by Save and Load, while
 * a purchase made without a running season waits in Preferences until one starts. The tests share
 * the manager singleton and a virtual clock, so time passes only when a test moves it or runs
 * frames.
 */
#include <gtest/gtest.h>

#include "analytics/facade/AnalyticsContext.h"
#include "app/content/Content_ShopItems.h"
#include "engine/core/Json.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "liveops/battlepass/BattlePassEvent.h"
#include "liveops/battlepass/BattlePassLocalStoreProduct.h"
#include "liveops/battlepass/BattlePassManager.h"
#include "liveops/battlepass/BattlePassResultsView.h"
#include "shop/iap/Content_IAP.h"
#include "shop/iap/IAPTransaction.h"
#include "shop/iap/InAppPurchase.h"
#include "shop/iap/ReconcilableIAP.h"
#include "shop/inventory/AccessoriesSetManager.h"
#include "support/Catalogue.h"

namespace {

using Reward = BattlePassEvent::Reward;
using EState = Reward::EState;
using Tarvo::IAP::ReconcilableIAP;

constexpr double kHour = 3600;
constexpr int64_t kTicksPerSecond = TimeSpan::kTicksPerSecond;

void SetClock(DateTime utc) { Clock::SetUtcTicks(utc.Ticks()); }
// Moves add up, as each starts from the present reading of the clock; a negative number sets it
// back.
void MoveClock(double seconds) { SetClock(DateTime::UtcNow().AddSeconds(seconds)); }

/// A season of five tiers of five tokens, three tokens an hour up to ten, that began an hour ago and ends in a week.
Value Definition(std::string_view extra = "{}") {
    // Both reward lists have five entries, one for each tier, and the second free one is
    // deliberately empty. Tests refer to entries by position, so changing a list here shifts what
    // they expect.
    Value definition = Json::Parse(R"({"Duration": "7d", "TokensPerInterval": 3, "TimeInterval": 1,
        "MaxTokensPerStorage": 10, "TokensPerLevel": 5, "PrefabName": "Token", "IconName": "Token",
        "TidTitle": "BATTLEPASS_SEASON_TITLE", "FastPremiumTokensToGive": 10,
        "Rewards": ["Coins:100", "Empty", "Gems:5", "Coins:300:Straw Hat", "Gems:10"],
        "PremiumRewards": ["Gems:20", "Coins:1000", "Gems:30", "Coins:2000", "Gems:50"]})");
    const Value changes = Json::Parse(extra);
    // An override replaces a whole top-level key. Giving "Rewards", for example, swaps the entire
    // list and does not merge entries.
    for (const auto& [key, value] : changes.AsMap()) definition.Set(key, value);
    return definition;
}

Ref<ReconcilableIAP> Purchase(std::string localId) {
    return New<ReconcilableIAP>(ReconcilableIAP::EType::BattlePassReconcilableData, "order", 0, 0, SharkType::none,
                                std::nullopt, std::nullopt, "", std::move(localId));
}

class BattlePassTest : public CatalogueTest {
protected:
    BattlePassTest() {
        // The clock becomes virtual before it is set. The fixed start keeps results independent of
        // the day on which the tests run.
        Clock::UseVirtual();
        SetClock(DateTime(2026, 3, 2, 12, 0, 0, DateTimeKind::Utc));
        Rozu::_Instance->m_settingsIAP = New<Content_IAP>();
        Rozu::_Instance->m_settingsShopItems = Resources::Load<Content_ShopItems>("Settings/Content_ShopItems");
        Rozu::_Instance->_ShopManager = New<ShopManager>();
        Rozu::_Instance->_InventoryManager->Init();
        Rozu::_Instance->_AccessoriesSetManager = New<AccessoriesSetManager>();
        // The order counts: the test of a finalised purchase takes the fast pass by its position,
        // at(1).
        for (const char* id : {"BattlePassPremium", "BattlePassFast"}) {
            const auto product = New<Tarvo::IAP::BattlePassLocalStoreProduct>();
            product->m_localId = id;
            Tarvo::InAppPurchase::battlePassList.push_back(product);
        }
        TarvoAnalytics::m_GameLoopDone = 2;
    }

    /// A season added as a live event would add it, current from an hour ago.
    Ref<BattlePassEvent> StartSeason(std::string_view extra = "{}", std::string id = "season") {
        const DateTime now = DateTime::Now();
        manager.AddBattlePassEvent(Definition(extra), id, now.AddHours(-1), now.AddDays(7));
        // Adding an event only puts it among the candidates. This call chooses the current one,
        // which the next line returns.
        manager.TryEnableBattlePass();
        return manager.GetCurrentEvent();
    }

    BattlePassManager& manager = *BattlePassManager::Instance();
};

}  // namespace

TEST(BattlePassReward, ReadsItsTextForm) {
    struct Case {
        const char* text;
        std::string sku;
        int amount;
        std::string main;
    };
    // Colons separate the SKU, the amount and the main SKU. A missing amount reads as 0, and a
    // fourth part is ignored.
    for (const auto& [text, sku, amount, main] : {Case{"Coins:500", "Coins", 500, ""},
                                                  {"Gems", "Gems", 0, ""},
                                                  {"Coins:300:Straw Hat:extra", "Coins", 300, "Straw Hat"}}) {
        SCOPED_TRACE(text);
        const Reward reward(text);
        EXPECT_EQ(reward.mRewardSku, sku);
        EXPECT_EQ(reward.mRewardAmount, amount);
        EXPECT_EQ(reward.mMainRewardSku, main);
        EXPECT_EQ(reward.mState, EState::Locked);
    }
    // An amount that is not a number throws instead of becoming 0, so a mistyped reward cannot
    // pass for an empty one.
    EXPECT_THROW(Reward("Coins:lots"), std::exception);
}

TEST_F(BattlePassTest, BuildsASeasonFromItsDefinition) {
    const Ref<BattlePassEvent> season = StartSeason();
    ASSERT_TRUE(season);
    EXPECT_TRUE(manager.IsActive());
    EXPECT_EQ(season->m_maxLevel, 5);
    EXPECT_EQ(season->m_level, 1);
    // The opening stock is one interval's worth of tokens, 3. The hour since the start date has
    // added nothing to it.
    EXPECT_EQ(season->m_tokensAvailable, 3);
    // The definition gives the interval in hours and the event keeps it in seconds, so 1 becomes
    // 3600.
    EXPECT_EQ(season->m_timeInterval, 3600);
    EXPECT_EQ(season->m_sku, "season");
    // The definition names no price, so this is the default.
    EXPECT_EQ(season->m_BasePassPriceInGems, 1230);
    // The first tier is open from the start: both of its rewards are ready before a token is
    // collected.
    EXPECT_EQ(season->m_rewards.front()->mState, EState::Ready);
    EXPECT_EQ(season->m_premiumRewards.front()->mState, EState::Ready);
    EXPECT_TRUE(season->m_premiumRewards.back()->mIsPremium);
    EXPECT_EQ(manager.GetPrefabPath(), "Prefabs/LiveEventsCollectables/Token");
    EXPECT_EQ(manager.GetIconPath(), "Textures/CollectablesIcons/Token");
    EXPECT_EQ(manager.mAllStartedEvents, std::vector<std::string>{"season"});
}

TEST_F(BattlePassTest, SkipsDefinitionsItCannotUse) {
    const DateTime now = DateTime::Now();
    for (const char* extra : {R"({"JSONVersion": 3})", R"({"Disabled": true})"})
        manager.AddBattlePassEvent(Definition(extra), "skipped", now, now.AddDays(1));
    Value noRewards = Definition();
    noRewards.Remove("Rewards");
    manager.AddBattlePassEvent(noRewards, "bare", now, now.AddDays(1));
    // The expected error is announced before the call that logs it. An unreadable amount is
    // reported and the season dropped, so the exception from the reward does not reach the caller.
    ExpectError("cannot be read");
    manager.AddBattlePassEvent(Definition(R"({"Rewards": ["Coins:many"]})"), "broken", now, now.AddDays(1));
    EXPECT_TRUE(manager.m_allEvents.empty());
    EXPECT_FALSE(manager.TryEnableBattlePass());
}

TEST_F(BattlePassTest, TheHigherPriorityWinsAndTheEarlierOnATie) {
    const DateTime now = DateTime::Now();
    // This one gives no priority and loses to 7. The two events at 7 tie, and the one added first
    // is chosen.
    manager.AddBattlePassEvent(Definition(), "five", now, now.AddDays(1));
    manager.AddBattlePassEvent(Definition(R"({"Priority": 7})"), "seven", now, now.AddDays(1));
    manager.AddBattlePassEvent(Definition(R"({"Priority": 7})"), "sevenToo", now, now.AddDays(1));
    EXPECT_TRUE(manager.TryEnableBattlePass());
    EXPECT_EQ(manager.GetCurrentEvent()->m_id, "seven");
}

TEST_F(BattlePassTest, WaitsForItsSharkAndDiscardsOneAlreadyOwned) {
    const DateTime now = DateTime::Now();
    // The player already has the reef shark, so the moment this event waits for cannot come any
    // more. It stays in the list, marked as discarded, while the mako event waits until the shark
    // is acquired.
    manager.AddBattlePassEvent(Definition(R"({"ActivateAtSharkAcquired": "reef"})"), "owned", now, now.AddDays(1));
    manager.AddBattlePassEvent(Definition(R"({"ActivateAtSharkAcquired": "mako"})"), "mako", now, now.AddDays(1));
    EXPECT_TRUE(manager.m_allEvents.front()->mDiscarted);
    EXPECT_FALSE(manager.TryEnableBattlePass());
    Own(mako);
    EXPECT_TRUE(manager.TryEnableBattlePass());
    EXPECT_EQ(manager.GetCurrentEvent()->m_id, "mako");
}

TEST_F(BattlePassTest, ARemoteSeasonRunsFromItsAdditionForItsDuration) {
    const DateTime now = DateTime::Now();
    // The end date passed here is the minimum value, yet the season ends after seven days: the end
    // comes from the start plus the definition's Duration.
    manager.AddBattlePassEvent(Definition(), BattlePassManager::battlePassKey, now, DateTime::MinValue());
    manager.TryEnableBattlePass();
    const Ref<BattlePassEvent> season = manager.GetCurrentEvent();
    EXPECT_EQ(season->m_startDate, now);
    EXPECT_EQ(season->m_endDate, now.AddDays(7));
    MoveClock(7 * 24 * kHour + 1);
    EXPECT_FALSE(manager.IsActive());
}

TEST_F(BattlePassTest, TheStockRefillsByIntervalsUpToItsMaximum) {
    const Ref<BattlePassEvent> season = StartSeason();
    season->m_tokensAvailable = 2;
    season->m_newTokensSince = DateTime::Now();
    // Two whole intervals have passed, giving 2 + 2 * 3 = 8 tokens. The remaining half hour is not
    // lost: m_newTokensSince moves on by two hours only, so that time counts towards the next
    // refill.
    MoveClock(2.5 * kHour);
    EXPECT_EQ(season->GetCurrentTokensAvailable(), 8);
    EXPECT_EQ(season->m_newTokensSince, DateTime::Now().AddHours(-0.5));
    // Ten and a half intervals would add 30 tokens, but the stock stops at 10. Once it is full,
    // the left-over half hour is dropped and the count starts again from now.
    MoveClock(10 * kHour);
    EXPECT_EQ(season->GetCurrentTokensAvailable(), 10);
    EXPECT_EQ(season->m_newTokensSince, DateTime::Now());
}

TEST_F(BattlePassTest, AStockWithoutIntervalOrRoomNeverGrows) {
    struct Case {
        const char* extra;
        int stock;
    };
    // An interval of zero means no refill, so the opening 3 tokens remain. A storage limit of zero
    // leaves no room even for the opening stock.
    for (const auto& [extra, stock] : {Case{R"({"TimeInterval": 0})", 3}, {R"({"MaxTokensPerStorage": 0})", 0}}) {
        SCOPED_TRACE(extra);
        // Built without the manager, so the season never becomes current and only its own
        // arithmetic is tested.
        const Ref<BattlePassEvent> season =
            BattlePassEvent::PopulateEvent(Definition(extra), "s", DateTime::Now(), DateTime::Now().AddDays(1));
        MoveClock(5 * kHour);
        EXPECT_EQ(season->GetCurrentTokensAvailable(), stock);
    }
}

TEST_F(BattlePassTest, TokensUnlockOneTierAtATime) {
    // The usual opening stock of 3 would run out before a tier of five is filled, so this season
    // gets 100.
    const Ref<BattlePassEvent> season = StartSeason(R"({"MaxTokensPerStorage": 100, "TokensPerInterval": 100})");
    for (int token = 1; token <= 4; ++token) season->CollectableCollected(false);
    EXPECT_EQ(season->m_level, 1);
    EXPECT_EQ(season->CumulativeTokens(), 4);
    // The fifth token completes the tier: the level goes up and the count within the tier returns
    // to 0. The cumulative figure adds the finished tier back, 1 * 5 + 0 = 5.
    season->CollectableCollected(false);
    EXPECT_EQ(season->m_level, 2);
    EXPECT_EQ(season->m_totalTokensCollected, 0);
    EXPECT_EQ(season->CumulativeTokens(), 5);
    // The second tier has no free reward; its premium one is ready, but counts only once the pass is bought.
    EXPECT_EQ(season->m_rewards[1]->mState, EState::Locked);
    EXPECT_EQ(season->m_premiumRewards[1]->mState, EState::Ready);
    EXPECT_EQ(season->GetPendantRewardsToCollect(), 1);
    season->m_premiumBattlePassBought = true;
    // The flag was set by hand, so the count has to be refreshed. It goes from the one free reward
    // to three, as the premium rewards of the first two tiers now count.
    season->UpdatePendantRewardsCount();
    EXPECT_EQ(season->GetPendantRewardsToCollect(), 3);
    EXPECT_EQ(season->m_tokensCollectedInCurrentGameRun, 5);
    EXPECT_EQ(season->m_tokensAvailable, 95);
}

TEST_F(BattlePassTest, AtTheLastTierAPickupChangesNothing) {
    const Ref<BattlePassEvent> season = StartSeason();
    season->UnlockAllRewards();
    // Read after the unlock, so the comparison covers the pickup alone. A pickup at the last tier
    // must not use up stock.
    const int stock = season->m_tokensAvailable;
    manager.CollectableCollected();
    EXPECT_EQ(season->m_tokensAvailable, stock);
    EXPECT_EQ(season->m_totalTokensCollected, 0);
    EXPECT_TRUE(manager.MaxLevelReached());
}

TEST_F(BattlePassTest, TheFastPassAdvancesWithoutTheStock) {
    const Ref<BattlePassEvent> season = StartSeason();
    // With 3 tokens in the tier, the 10 from the fast pass make 13: two tiers of five are filled
    // and 3 are left, so the level goes from 1 to 3. These tokens neither come from the stock nor
    // count as collected in the run.
    season->m_totalTokensCollected = 3;
    manager.ConsumePurchase(Purchase("BattlePassFast"));
    EXPECT_EQ(season->m_level, 3);
    EXPECT_EQ(season->m_totalTokensCollected, 3);
    EXPECT_EQ(season->m_tokensAvailable, 3);
    EXPECT_EQ(season->m_tokensCollectedInCurrentGameRun, 0);
    EXPECT_TRUE(season->m_premiumBattlePassBought);
    EXPECT_TRUE(season->m_fastPassBought);
}

TEST_F(BattlePassTest, APurchaseWithoutSeasonWaitsForTheNext) {
    manager.ConsumePurchase(Purchase(""));
    EXPECT_FALSE(Preferences::HasKey(BattlePassManager::kPendingPurchaseKey));
    manager.ConsumePurchase(Purchase("BattlePassPremium"));
    EXPECT_EQ(Preferences::GetString(BattlePassManager::kPendingPurchaseKey), "BattlePassPremium");
    // Starting a season redeems the waiting purchase and removes its key, so one payment is not
    // granted again to a later season.
    const Ref<BattlePassEvent> season = StartSeason();
    EXPECT_TRUE(season->m_premiumBattlePassBought);
    EXPECT_FALSE(season->m_fastPassBought);
    EXPECT_FALSE(Preferences::HasKey(BattlePassManager::kPendingPurchaseKey));
}

TEST_F(BattlePassTest, APendingPurchaseOfAnotherProductStays) {
    // An id that matches no battle pass product grants nothing, and it is left in place, not
    // deleted.
    Preferences::SetString(BattlePassManager::kPendingPurchaseKey, "SomethingElse");
    EXPECT_FALSE(StartSeason()->m_premiumBattlePassBought);
    EXPECT_EQ(Preferences::GetString(BattlePassManager::kPendingPurchaseKey), "SomethingElse");
}

TEST_F(BattlePassTest, APassPaidAfterTheSeasonEndedGoesToTheNextSeason) {
    const Ref<BattlePassEvent> season = StartSeason();
    // The season lasts seven days, so it is over although the manager has not yet replaced it. The
    // purchase must go to the waiting key and leave the ended season unchanged.
    MoveClock(8 * 24 * kHour);
    manager.ConsumePurchase(Purchase("BattlePassPremium"));
    EXPECT_FALSE(season->m_premiumBattlePassBought);
    EXPECT_EQ(Preferences::GetString(BattlePassManager::kPendingPurchaseKey), "BattlePassPremium");

    // Loading drops the ended season and makes room for the next. The waiting purchase survives
    // because it is kept in Preferences, apart from this save.
    manager.Load(Json::Parse(Json::Write(manager.Save())));
    EXPECT_FALSE(manager.GetCurrentEvent());
    const Ref<BattlePassEvent> next = StartSeason("{}", "next");
    EXPECT_TRUE(next->m_premiumBattlePassBought);
}

TEST_F(BattlePassTest, ASavedSeasonComesBackWhole) {
    const Ref<BattlePassEvent> season = StartSeason(R"({"MaxTokensPerStorage": 100, "TokensPerInterval": 100})");
    // Five of the seven tokens fill the first tier and two stay in the second, while the stock
    // falls from 100 to 93.
    for (int token = 0; token < 7; ++token) season->CollectableCollected(false);
    season->m_rewards[0]->mState = EState::Given;
    season->m_rewards[0]->mMainRewardSkuUsed = true;
    manager.ConsumePurchase(Purchase("BattlePassPremium"));
    const std::string saved = Json::Write(manager.Save());

    // With the current event cleared, whatever is found after the load must have come from the
    // saved text.
    manager.CurrentEvent = nullptr;
    manager.Load(Json::Parse(saved));
    const Ref<BattlePassEvent> loaded = manager.GetCurrentEvent();
    ASSERT_TRUE(loaded);
    EXPECT_NE(loaded, season);
    EXPECT_EQ(loaded->m_level, 2);
    EXPECT_EQ(loaded->m_totalTokensCollected, 2);
    EXPECT_EQ(loaded->m_tokensAvailable, 93);
    EXPECT_TRUE(loaded->m_premiumBattlePassBought);
    EXPECT_EQ(loaded->m_rewards[0]->mState, EState::Given);
    EXPECT_TRUE(loaded->m_rewards[0]->mMainRewardSkuUsed);
    EXPECT_EQ(loaded->m_premiumRewards[1]->mState, EState::Ready);
    // Compared in whole seconds, so the save is not required to keep the finer ticks.
    EXPECT_EQ(loaded->m_startDate.Ticks() / kTicksPerSecond, season->m_startDate.Ticks() / kTicksPerSecond);
    EXPECT_EQ(manager.mAllStartedEvents, std::vector<std::string>{"season"});
}

// A season whose start lies ahead, after the clock was set back, keeps its tiers and its purchase.
TEST_F(BattlePassTest, LoadingDropsOnlyAnEndedSeason) {
    const Ref<BattlePassEvent> season = StartSeason();
    manager.ConsumePurchase(Purchase("BattlePassPremium"));
    const std::string saved = Json::Write(manager.Save());
    struct Case {
        double clockMove;
        bool kept;
    };
    // Thirty days back puts the clock before the start, and the season is kept; forty days ahead
    // is past its end, and it is dropped. The list of started events survives in both cases.
    for (const auto& [clockMove, kept] : {Case{-30 * 24 * kHour, true}, {40 * 24 * kHour, false}}) {
        SCOPED_TRACE(clockMove);
        const DateTime before = DateTime::UtcNow();
        MoveClock(clockMove);
        manager.Load(Json::Parse(saved));
        ASSERT_EQ(static_cast<bool>(manager.GetCurrentEvent()), kept);
        if (kept) EXPECT_TRUE(manager.GetCurrentEvent()->m_premiumBattlePassBought);
        EXPECT_EQ(manager.mAllStartedEvents, std::vector<std::string>{"season"});
        // Back to the same moment, so the second move does not start from where the first one
        // ended.
        SetClock(before);
    }
}

TEST_F(BattlePassTest, EachLoadFreesTheBuiltInSeason) {
    // The load removes one particular id from the started events and keeps the other. A null list
    // is read as an empty one.
    manager.Load(Json::Parse(R"({"startedEvents": ["event11717", "old"]})"));
    EXPECT_EQ(manager.mAllStartedEvents, std::vector<std::string>{"old"});
    manager.Load(Json::Parse(R"({"startedEvents": null})"));
    EXPECT_TRUE(manager.mAllStartedEvents.empty());
}

TEST_F(BattlePassTest, ADamagedSaveGivesDefaults) {
    const Ref<BattlePassEvent> season = StartSeason();
    Value saved = manager.Save();
    // The edits go through this value but the outer one is loaded, so the test relies on both
    // sharing the same map.
    Value active = saved["activeEvent"];
    active.Set("Level", 99);
    // The state 7 is unknown and falls back to Locked, while 2 is read as Given. The level of 99
    // is cut to the last tier, 5, and the missing token count becomes 0.
    active.Set("RewardState", Value::ListOf(std::vector<int>{7, 2, -1}));
    active.Remove("TotalTokensCollected");
    manager.Load(saved);
    const Ref<BattlePassEvent> loaded = manager.GetCurrentEvent();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->m_level, 5);
    EXPECT_EQ(loaded->m_totalTokensCollected, 0);
    EXPECT_EQ(loaded->m_rewards[0]->mState, EState::Locked);
    EXPECT_EQ(loaded->m_rewards[1]->mState, EState::Given);
    EXPECT_EQ(loaded->m_rewards[3]->mState, EState::Locked);  // beyond the saved list: as built
}

TEST_F(BattlePassTest, ARevisionKeepsProgressAndTakesTheNewDefinition) {
    const Ref<BattlePassEvent> season = StartSeason();
    season->m_totalTokensCollected = 4;
    manager.ConsumePurchase(Purchase("BattlePassPremium"));
    const DateTime start = season->m_startDate;
    // The same id with a higher revision builds a new event and moves the progress into it. Its
    // end follows the new Duration, ten days from the start, and not the one day passed as the end
    // date.
    manager.AddBattlePassEvent(Definition(R"({"Revision": 1, "Duration": "10d", "BasePassPriceInGems": 99})"), "season",
                               start, start.AddDays(1));
    const Ref<BattlePassEvent> revised = manager.GetCurrentEvent();
    EXPECT_NE(revised, season);
    EXPECT_EQ(revised->m_BasePassPriceInGems, 99);
    EXPECT_EQ(revised->m_totalTokensCollected, 4);
    EXPECT_TRUE(revised->m_premiumBattlePassBought);
    EXPECT_EQ(revised->m_startDate, start);
    EXPECT_EQ(revised->m_endDate, start.AddDays(10));
    // An equal revision is ignored, so the price of 5 is not taken and the current event remains
    // the same object.
    manager.AddBattlePassEvent(Definition(R"({"Revision": 1, "BasePassPriceInGems": 5})"), "season", start, start);
    EXPECT_EQ(manager.GetCurrentEvent(), revised);  // not newer
}

TEST_F(BattlePassTest, TheEndOfRunPopupWaitsForSomethingToCollect) {
    const Ref<BattlePassEvent> season = StartSeason();
    season->m_rewards[0]->mState = EState::Given;
    EXPECT_FALSE(manager.TryDisplayBattlePassPopup());  // a ready premium reward alone, unbought
    season->m_premiumRewards[0]->mState = EState::Given;
    MoveClock(8 * 24 * kHour);
    // Something is ready to collect again, so the end of the season is the only reason left to
    // refuse the popup.
    season->m_rewards[0]->mState = EState::Ready;
    EXPECT_FALSE(manager.TryDisplayBattlePassPopup());  // the season is over
}

TEST_F(BattlePassTest, RunHooksCountRunsAndReportUnlockedTiers) {
    const Ref<BattlePassEvent> season = StartSeason(R"({"MaxTokensPerStorage": 100, "TokensPerInterval": 100})");
    TarvoAnalytics::m_TimeSpentInGame = 50;
    manager.IncreaseBattlePassGameLoop();
    manager.OnGamePlay_GameRunStarted();
    EXPECT_EQ(season->m_battlePassGameLoop, 1);
    EXPECT_EQ(season->m_lastUnlockPlayTime, 50);
    // Ten tokens fill two tiers and bring the season to level 3. Its free reward, "Gems:5", is at
    // index 2, the number reported when the run ends.
    for (int token = 0; token < 10; ++token) manager.CollectableCollected();
    TarvoAnalytics::m_TimeSpentInGame = 80;
    manager.OnGamePlay_GameRunOver();
    EXPECT_EQ(season->m_lastUnlockInMetrics, 2);  // tier 1 is empty and stays locked, but tier 2 is ready
    EXPECT_EQ(season->m_lastUnlockPlayTime, 80);
    // A new run clears the count of tokens collected in the run; the progress of the season is not
    // part of that count.
    manager.OnGamePlay_GameRunStarted();
    EXPECT_EQ(season->m_tokensCollectedInCurrentGameRun, 0);
}

TEST_F(BattlePassTest, AMainSkuIsGivenWhileThePlayerLacksIt) {
    const Ref<BattlePassEvent> season = StartSeason();
    // This entry reads "Coins:300:Straw Hat". The hat is the main reward and the coins are what a
    // player who already has it gets, so the first grant leaves the currency unchanged.
    const Ref<Reward> reward = season->m_rewards[3];
    const int coins = sharks->Currency;
    manager.GiveReward(reward, nullptr);
    EXPECT_TRUE(reward->mMainRewardSkuUsed);
    EXPECT_EQ(Rozu::_Instance->_InventoryManager->GetItemQuantity("Straw Hat"), 1);
    EXPECT_EQ(sharks->Currency, coins);

    // A fresh reward with the same text has not been used yet, so it is the hat in the inventory
    // that turns this grant into 300 coins.
    const Ref<Reward> again = New<Reward>("Coins:300:Straw Hat");
    manager.GiveReward(again, nullptr);
    EXPECT_FALSE(again->mMainRewardSkuUsed);
    EXPECT_EQ(sharks->Currency, coins + 300);
}

TEST_F(BattlePassTest, AFinalisedPurchaseOfAnUnknownProductStillGrantsThePass) {
    const Ref<BattlePassEvent> season = StartSeason();
    const auto fast = Tarvo::InAppPurchase::battlePassList.at(1);
    fast->brisak = {.propID = "1402", .propName = "", .propDes = "", .packageId = "9402"};
    // The store id matches no product, which is logged, but the purchase is still completed. The
    // record and the pass come from the local id of the product on which Finalise was called.
    ExpectError("Cannot find StoreProductID: 'com.example.unknown");
    const Ref<ReconcilableIAP> record =
        fast->Finalise(New<Tarvo::IAP::IAPTransaction>("com.example.unknown", "order-7", "token"));
    EXPECT_EQ(record->Type, ReconcilableIAP::EType::BattlePassReconcilableData);
    EXPECT_EQ(record->BattlePassId, "BattlePassFast");
    EXPECT_EQ(record->TransactionId, "order-7");
    EXPECT_TRUE(season->m_premiumBattlePassBought);
    EXPECT_TRUE(season->m_fastPassBought);
    // The two checks compare different ids: canReissue looks at propID and redeem at packageId.
    EXPECT_TRUE(fast->canReissue("1402"));
    EXPECT_FALSE(fast->canReissue(""));
    EXPECT_TRUE(fast->redeem("9402"));
    EXPECT_FALSE(fast->redeem("9401"));
    EXPECT_EQ(fast->AnalyticsType(), "Standard");
}

// No screen starts the results view in this game; it is reached by direct calls.
TEST_F(BattlePassTest, TheResultsViewCountsTheRunsTokensAcrossATier) {
    const Ref<BattlePassEvent> season = StartSeason();
    const Handle<GameObject> view = GameObject::Create("BattlePassResults");
    const Handle<BattlePassResultsView> results = view->AddComponent<BattlePassResultsView>();
    results->m_tokenIcon = GameObject::Create("Icon", view->GetTransform())->AddComponent<Image>();
    results->m_txtLevel = GameObject::Create("Level", view->GetTransform())->AddComponent<Label>();
    results->m_txtTokensAmount = GameObject::Create("Tokens", view->GetTransform())->AddComponent<Label>();
    results->m_barFill =
        RectTransform::Require(*GameObject::Create("Fill", view->GetTransform(), RectTransform::StaticType()));
    // The width set here is the full bar, against which the progress below is measured.
    results->m_barFill->SetSizeDelta({300, 20});
    RunFrames(1);
    EXPECT_FALSE(view->ActiveSelf()) << "hidden until it plays";

    // The menu's previous values are the state before the run. Equal to the season's present ones,
    // they mean that nothing was won, and Play refuses.
    UIMenu_Main::PreviousBPLevel = season->m_level;
    UIMenu_Main::PreviousBPTokensAmount = season->m_totalTokensCollected;
    EXPECT_FALSE(results->Play()) << "nothing won in the run";

    // From 3 tokens in the first tier to 1 in the second is a gain of three: two to finish the
    // tier and one beyond it.
    UIMenu_Main::PreviousBPLevel = 1;
    UIMenu_Main::PreviousBPTokensAmount = 3;
    season->m_level = 2;
    season->m_totalTokensCollected = 1;
    ASSERT_TRUE(results->Play());
    EXPECT_TRUE(view->ActiveSelf());
    RunSeconds(5);
    // The label shows the tier being filled, one above m_level. One token of five fills a fifth of
    // the bar, 300 / 5 = 60.
    EXPECT_EQ(results->m_txtLevel->GetText(), "3");
    EXPECT_EQ(results->m_txtTokensAmount->GetText(), "1/5");
    EXPECT_FLOAT_EQ(results->m_barFill->SizeDelta().x, 60);
    // The previous values have caught up with the season, so the same tokens would not be counted
    // as won a second time.
    EXPECT_EQ(UIMenu_Main::PreviousBPLevel, 2);
    EXPECT_EQ(UIMenu_Main::PreviousBPTokensAmount, 1);
}
