/*
 * Checks the gacha draw, the timed bonus event and the menu tag that displays that event. The
 * gacha tests load a small JSON configuration and mostly pass the draw in by hand, so each outcome
 * is fixed. The event tests write a schedule straight into the shared manager and then shift the
 * clock across its dates. The tag tests build the view from bare objects and run frames, so that
 * it picks up the state of that same manager.
 */
#include <gtest/gtest.h>

#include "analytics/facade/AnalyticsContext.h"
#include "app/content/Content_ShopItems.h"
#include "app/localization/Localization.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Label.h"
#include "foundation/utilities/UtilValues.h"
#include "frontend/mainmenu/BonusTagView.h"
#include "liveops/bonus/BonusEventManager.h"
#include "liveops/gacha/GachaManager.h"
#include "support/Catalogue.h"
#include "support/RemoteValues.h"
#include "ui/framework/PopupManager.h"

namespace {

using EBonusType = BonusEventManager::EBonusType;

/// A growth weekend whose countdown began an hour ago, that starts in an hour and ends a day later.
BonusEventManager& GrowthWeekend() {
    BonusEventManager& bonus = *BonusEventManager::Instance();
    // One reading of the clock serves all three dates, which keeps the gaps between them exact.
    const DateTime now = DateTime::Now();
    bonus.mEnabled = true;
    bonus.m_bonusType = EBonusType::Growth;
    bonus.m_bonusCountDate = now.AddHours(-1);
    bonus.m_bonusStartDate = now.AddHours(1);
    bonus.m_bonusExpireDate = now.AddHours(25);
    // With a count of 0 the event does not run even inside its dates, as the end of
    // CountsDownThenRunsThenEnds checks.
    TarvoAnalytics::m_GameLoopCount = 1;
    return bonus;
}

// Shifts from the current time, not from the start of the test, so moves add up: 2 and then 30
// lands 32 hours on, and -30 goes back to 2.
void MoveClock(double hours) { Clock::SetUtcTicks(DateTime::UtcNow().AddHours(hours).Ticks()); }

class Gacha : public CatalogueTest {
protected:
    Gacha() {
        Rozu::_Instance->m_settingsShopItems = Resources::Load<Content_ShopItems>("Settings/Content_ShopItems");
        Rozu::_Instance->_ShopManager = New<ShopManager>();
        Rozu::_Instance->_InventoryManager->Init();
    }

    // The argument is spliced into the JSON right after the Rewards object, so it must begin with
    // a comma; an empty string leaves AltReward out. The three chances add up to 60, which leaves
    // 40 in 100 draws to miss.
    GachaManager& Loaded(std::string alternative = R"(, "AltReward": {"sku": "Gems", "amount": 3})") {
        GachaManager& gacha = *GachaManager::Instance();
        gacha.LoadRemoteConfig(
            RemoteValues(R"({"Gacha": {"Rewards": {"Reward0": {"sku": "Coins", "chance": 10, "amount": 50},
            "Reward1": {"sku": "Straw Hat", "chance": 20, "amount": 1}, "Reward2": {"sku": "Gems", "chance": 30, "amount": 2}})" +
                         alternative + "}}"));
        return gacha;
    }
};

}  // namespace

TEST_F(Gacha, StaysOffUntilAConfigurationListsRewards) {
    GachaManager& gacha = *GachaManager::Instance();
    // Starts out filled, so that the null check below proves the call cleared it.
    Ref<GachaManager::Reward> reward = New<GachaManager::Reward>();
    EXPECT_FALSE(gacha.Enabled);
    EXPECT_FALSE(gacha.GetGachaReward(reward));
    EXPECT_FALSE(reward);
    gacha.GiveSessionRewards();  // nothing gathered, nothing given
    EXPECT_EQ(sharks->Currency, 0);
}

TEST_F(Gacha, DrawsByChanceWithTheAlternativeForAMiss) {
    GachaManager& gacha = Loaded();
    ASSERT_TRUE(gacha.Enabled);
    struct Case {
        int draw;
        std::string sku;
        bool alternative;
    };
    // A draw runs from 0 to 9999, and one point of chance covers 100 of them. Chances of 10, 20
    // and 30 therefore end at 999, 2999 and 5999, and anything above is a miss. The rows test the
    // first and last draw of each band.
    for (const auto& [draw, sku, alternative] : {Case{0, "Coins", false},
                                                 {999, "Coins", false},
                                                 {1000, "Straw Hat", false},
                                                 {2999, "Straw Hat", false},
                                                 {3000, "Gems", false},
                                                 {5999, "Gems", false},
                                                 {6000, "Gems", true},
                                                 {9999, "Gems", true}}) {
        SCOPED_TRACE(draw);
        Ref<GachaManager::Reward> reward;
        // The result tells whether the alternative took the place of the draw, not whether
        // something was won.
        EXPECT_EQ(gacha.GetGachaReward(reward, draw), alternative);
        ASSERT_TRUE(reward);
        EXPECT_EQ(reward->m_sku, sku);
        // Gems are both a regular reward and the alternative, so only the amount, 2 or 3, tells
        // them apart.
        EXPECT_EQ(reward->m_amount, alternative ? 3 : sku == "Coins" ? 50 : sku == "Gems" ? 2 : 1);
    }
}

TEST_F(Gacha, AnOwnedItemGivesTheAlternativeAndAMissWithoutOneGivesNothing) {
    Rozu::_Instance->_InventoryManager->AddItemToInventory("Straw Hat", 1, false);
    GachaManager& gacha = Loaded("");
    Ref<GachaManager::Reward> reward;
    // 1500 falls in the hat's band, 1000 to 2999, but the hat is already owned. The call returns
    // true and yet leaves the reward null, so a caller must check the reward itself.
    EXPECT_TRUE(gacha.GetGachaReward(reward, 1500));
    EXPECT_FALSE(reward) << "no alternative configured";
    EXPECT_TRUE(gacha.GetGachaReward(reward, 7000));
    EXPECT_FALSE(reward);
}

TEST_F(Gacha, AppliesTheRunsRewardsOnce) {
    GachaManager& gacha = *GachaManager::Instance();
    const auto coins = New<GachaManager::Reward>();
    coins->m_sku = "Coins";
    coins->m_amount = 40;
    gacha.AddSessionReward(coins);
    // The same object added twice counts twice: 2 x 40 = 80. The second GiveSessionRewards adds
    // nothing, because the first drops the list.
    gacha.AddSessionReward(coins);
    gacha.GiveSessionRewards();
    gacha.GiveSessionRewards();
    EXPECT_EQ(sharks->Currency, 80);
    EXPECT_FALSE(gacha.m_sessionRewards);
}

TEST(BonusEvent, ItsConfigurationSwitchesItOff) {
    BonusEventManager& bonus = GrowthWeekend();
    // An hour past the start and well before the end, so the event is running and what follows can
    // be put down to the configuration.
    MoveClock(2);
    ASSERT_TRUE(bonus.IsEventTypeRunning(EBonusType::Growth));
    bonus.ApplyRemoteConfig(RemoteValues("{}"));
    EXPECT_FALSE(bonus.IsEnabled());
    EXPECT_FALSE(bonus.IsEventTypeRunning(EBonusType::Growth));
    EXPECT_EQ(bonus.GetLocalised_CountdownTime_Or_EndTime(), "");
    EXPECT_FALSE(bonus.TryDisplayInterstitial());
    // A refused interstitial must not record a time, or it would start the waiting period without
    // having been shown.
    EXPECT_FALSE(Preferences::HasKey(BonusEventManager::kInterstitialShownAtKey));
    // The multiplier stays 2 while the event is off, so it cannot be used to tell whether the
    // bonus applies.
    EXPECT_EQ(bonus.GetBonusMultiplier(), 2);
}

TEST(BonusEvent, CountsDownThenRunsThenEnds) {
    Clock::UseVirtual();
    BonusEventManager& bonus = GrowthWeekend();
    EXPECT_TRUE(bonus.IsEventInCountDown());
    EXPECT_FALSE(bonus.IsEventRunning());
    EXPECT_TRUE(bonus.GetLocalised_CountdownTime_Or_EndTime().starts_with(
        Localization::instance()->Get("FE_EVENT_DOUBLE_GROWTH_START")));
    MoveClock(2);
    EXPECT_TRUE(bonus.IsEventRunning());
    EXPECT_TRUE(bonus.GetLocalised_CountdownTime_Or_EndTime().starts_with(
        Localization::instance()->Get("FE_EVENT_DOUBLE_GROWTH_END")));
    // Now 32 hours on, past the end at 25. The title is still available after that.
    MoveClock(30);
    EXPECT_FALSE(bonus.IsEventRunning());
    EXPECT_EQ(bonus.LocalizedTitle(), Localization::instance()->Get("FE_EVENT_DOUBLE_GROWTH_WEEKEND_TITLE"));
    TarvoAnalytics::m_GameLoopCount = 0;
    // Back to 2 hours on, inside the dates, so only the zero count can keep the event from
    // running.
    MoveClock(-30);
    EXPECT_FALSE(bonus.IsEventRunning()) << "not before the first run";
}

TEST(BonusEvent, TheInterstitialWaitsOutItsPeriodAndShowsOncePerStart) {
    Clock::UseVirtual();
    BonusEventManager& bonus = GrowthWeekend();
    const int anHourAgo = Util::GetUnixTimestamp() - 3600;
    Preferences::SetInt(BonusEventManager::kInterstitialShownAtKey, anHourAgo);
    EXPECT_FALSE(bonus.TryDisplayInterstitial());
    // Without the stored time the waiting period no longer applies, which leaves the flag as the
    // reason for the second refusal.
    Preferences::DeleteKey(BonusEventManager::kInterstitialShownAtKey);
    bonus.m_growthWeekenInstertitalShown = true;
    EXPECT_FALSE(bonus.TryDisplayInterstitial()) << "once since the app started";
    EXPECT_FALSE(Preferences::HasKey(BonusEventManager::kInterstitialShownAtKey));
}

TEST(BonusTag, HidesForGoodWhileTheBonusIsOff) {
    const Handle<GameObject> tag = GameObject::Create("BonusTag");
    const Handle<BonusTagView> view = tag->AddComponent<BonusTagView>();
    view->m_bonusLabel = GameObject::Create("Title", tag->GetTransform())->AddComponent<Label>();
    view->m_bonusTimeLabel = GameObject::Create("Time", tag->GetTransform())->AddComponent<Label>();
    RunFrames(2);
    EXPECT_FALSE(tag->ActiveSelf());
    // The component switches itself off too, besides hiding its object.
    EXPECT_FALSE(view->Enabled());
}

TEST(BonusTag, FollowsTheCountdownAndHidesWhenTheBonusEnds) {
    Clock::UseVirtual();
    BonusEventManager& bonus = GrowthWeekend();
    const Handle<GameObject> tag = GameObject::Create("BonusTag");
    const Handle<BonusTagView> view = tag->AddComponent<BonusTagView>();
    view->m_bonusLabel = GameObject::Create("Title", tag->GetTransform())->AddComponent<Label>();
    view->m_bonusTimeLabel = GameObject::Create("Time", tag->GetTransform())->AddComponent<Label>();
    RunFrames(2);
    ASSERT_TRUE(tag->ActiveSelf());
    EXPECT_EQ(view->m_bonusLabel->GetText(), bonus.LocalizedTitle());
    // Kept from before the start, to compare with the text once the clock has crossed it.
    const std::string countdown = view->m_bonusTimeLabel->GetText();
    MoveClock(2);
    RunFrames(1);
    EXPECT_TRUE(tag->ActiveSelf());
    EXPECT_NE(view->m_bonusTimeLabel->GetText(), countdown) << "the start's countdown became the end's";
    MoveClock(30);
    RunFrames(1);
    EXPECT_FALSE(tag->ActiveSelf());
}
