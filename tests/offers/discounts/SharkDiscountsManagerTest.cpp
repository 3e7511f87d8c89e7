#include "engine/platform/Preferences.h"
#include "offers/discounts/SharkDiscountsManager.h"
#include "support/Catalogue.h"
#include "support/Game.h"

namespace {

class SharkDiscounts : public CatalogueTest {
protected:
    SharkDiscounts() { engine::Preferences::DeleteAll(); }

    bool Add(SharkType shark, std::string id, float gems, float coins, int priority = 0, int fixedGems = -1,
             int fixedCoins = -1, TimeSpan left = TimeSpan::FromDays(3)) {
        return manager.AddSharkDiscount(shark, DateTime::Now() + left, id, fixedGems, fixedCoins, priority, false, gems,
                                        coins, false, false);
    }

    SharkDiscountsManager manager;
};

TEST_F(SharkDiscounts, CutThePricesInSinglePrecisionTowardZero) {
    struct Case {
        int coinsPrice, gemsPrice;
        float coins, gems;
        int fixedCoins, fixedGems;
        int coinsAfter, gemsAfter;
    };
    for (const Case& c : {Case{400, 99, 0.25f, 0.5f, -1, -1, 300, 49}, Case{1000, 100, 0.53f, 0.53f, -1, 0, 470, 47},
                          Case{1000, 100, 0.25f, 0, 0, 80, 750, 0}, Case{1000, 100, 0.1f, 0.1f, 555, 66, 555, 66}}) {
        SCOPED_TRACE(c.coins);
        ContentOf(mako).priceInCoins = c.coinsPrice;
        ContentOf(mako).priceInGems = c.gemsPrice;
        ASSERT_TRUE(Add(mako, "cut", c.gems, c.coins, 0, c.fixedGems, c.fixedCoins));
        const Ref<SharkDiscount> discount = manager.GetSharkDiscountIfExists(mako, false);
        ASSERT_TRUE(discount);
        EXPECT_EQ(discount->coinsWithDiscount, c.coinsAfter);
        EXPECT_EQ(discount->gemsWithDiscount, c.gemsAfter);
    }
}

TEST_F(SharkDiscounts, RefuseOwnedSharksNoFractionAndPastEnds) {
    Own(reef);
    EXPECT_FALSE(Add(reef, "owned", 0.5f, 0.5f));
    EXPECT_FALSE(Add(mako, "nothing off", 0, 0));
    EXPECT_FALSE(Add(mako, "over", 0.5f, 0, 0, -1, -1, TimeSpan::FromSeconds(-1)));
    EXPECT_FALSE(Add(SharkType::none, "none", 0.5f, 0.5f));
    EXPECT_TRUE(manager.FindValidSharkDiscounts(false).empty());
}

TEST_F(SharkDiscounts, ChooseByPriorityInTableOrderAndSkipShownAndAccepted) {
    ASSERT_TRUE(Add(mako, "a", 0.2f, 0, 3));
    ASSERT_TRUE(Add(hammerhead, "b", 0.2f, 0, 3));
    ASSERT_TRUE(Add(tiger, "c", 0.2f, 0, 1));
    Ref<SharkDiscount> chosen;
    ASSERT_TRUE(manager.TryFindValidSharkDiscountOrderedByPriority(true, chosen));
    EXPECT_EQ(chosen->sharkType, mako);
    manager.OnNotificationPopupShown(std::string("a"));
    ASSERT_TRUE(manager.TryFindValidSharkDiscountOrderedByPriority(true, chosen));
    EXPECT_EQ(chosen->sharkType, hammerhead);
    manager.OnNotificationPopupAccepted(std::string("b"));
    ASSERT_TRUE(manager.TryFindValidSharkDiscountOrderedByPriority(true, chosen));
    EXPECT_EQ(chosen->sharkType, tiger);
    EXPECT_EQ(manager.FindValidSharkDiscounts(false).size(), 3u);

    // Replacing keeps the shark's place; acceptance outlasts the process.
    ASSERT_TRUE(Add(hammerhead, "b", 0.3f, 0, 9));
    EXPECT_TRUE(manager.GetSharkDiscountIfExists(hammerhead, false)->notificationPopupAccepted);
    EXPECT_EQ(manager.FindValidSharkDiscounts(false)[1]->sharkType, hammerhead);
}

TEST_F(SharkDiscounts, BecomeInvalidOnceTheSharkIsBought) {
    ASSERT_TRUE(Add(mako, "a", 0.2f, 0.2f));
    EXPECT_EQ(manager.FindValidSharkDiscounts(false).size(), 1u);
    Own(mako);
    EXPECT_TRUE(manager.FindValidSharkDiscounts(false).empty());
    EXPECT_TRUE(manager.HasDiscountAlive(mako, false));  // ownership is not its question
}

Value Record(std::initializer_list<std::pair<const std::string, Value>> extra) {
    Value record = ValueMap{{"Shark", "mako"}, {"HardCurrencyDiscount", 0.25}, {"SoftCurrencyDiscount", 0.25}};
    for (const auto& [key, value] : extra) record.AsMap()[key] = value;
    return record;
}

TEST_F(SharkDiscounts, ReadRecordsWithTheirDatesAndDurations) {
    const DateTime defaultEnd = DateTime::Now() + TimeSpan::FromDays(30);
    const std::string tomorrow = (DateTime::Today() + TimeSpan::FromDays(1)).ToString("yyyy-MM-dd");
    ASSERT_TRUE(manager.ParseSharkDiscount(Record({{"EndDate", tomorrow}}), "date", defaultEnd));
    EXPECT_EQ(manager.GetSharkDiscountIfExists(mako, false)->localEndDate,
              DateTime::Today() + TimeSpan::FromDays(1) + TimeSpan::FromMinutes(23 * 60 + 59));

    const DateTime before = DateTime::Now();
    ASSERT_TRUE(manager.ParseSharkDiscount(Record({{"Duration", "3d"}}), "three days", defaultEnd));
    const DateTime end = manager.GetSharkDiscountIfExists(mako, false)->localEndDate;
    EXPECT_NEAR((end - before).TotalSeconds(), 3 * 86400, 2);
    engine::Preferences::Save();
    engine::Preferences::Reload();
    ASSERT_TRUE(manager.ParseSharkDiscount(Record({{"Duration", "3d"}}), "three days", defaultEnd));
    EXPECT_EQ(manager.GetSharkDiscountIfExists(mako, false)->localEndDate, end);

    AllowError("TimeToSeconds");
    AllowError("is unreadable");
    for (const Value& refused :
         {Record({{"Duration", "3"}}), Record({{"Duration", "xd"}}), Record({{"Shark", "nemo"}}),
          Record({{"Disabled", true}}), Record({{"JSONVersion", 11}}),
          Record({{"HardCurrencyDiscount", 0}, {"SoftCurrencyDiscount", 0}}),
          Record({{"StartDate", (DateTime::Today() + TimeSpan::FromDays(2)).ToString("yyyy-MM-dd")}})}) {
        SCOPED_TRACE(refused.ToString());
        EXPECT_FALSE(manager.ParseSharkDiscount(refused, "refused", defaultEnd));
    }
}

}  // namespace

namespace {

TEST(SharkDiscountContent, TheBuiltInConfigurationTakesAQuarterOffTheMakoForThreeDays) {
    Game game;
    game.GoToMainMenu();
    SharkDiscountsManager& manager = *SharkDiscountsManager::Instance();
    manager.ApplyDiscountsFromRemoteConfig();
    const Ref<SharkDiscount> mako = manager.GetSharkDiscountIfExists(SharkType::mako, false);
    ASSERT_TRUE(mako);
    const SharkRecord& record = *SharkStats::OfRoot()->GetStats(SharkType::mako);
    EXPECT_EQ(mako->gemsWithDiscount, static_cast<int>(static_cast<float>(record.PriceInGems()) * 0.75f));
    EXPECT_EQ(mako->coinsWithDiscount, static_cast<int>(static_cast<float>(record.PriceInCoins()) * 0.75f));
    EXPECT_NEAR(mako->GetSecondsLeft(), 3 * 86400, 2);
}

}  // namespace
