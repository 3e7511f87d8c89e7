/*
 * Exercises the table of shark discounts: how records enter it, which are refused, how the reduced
 * prices are worked out, and which discount is picked for an announcement. Most tests add
 * discounts straight to a manager of their own and query it, while the record tests go through the
 * parser or through Initialize with remote or news data. Announcement marks, the first reading of
 * a duration and the new-user mode live in the preferences under keys that outlast a manager,
 * which is why the fixture wipes them first. The last test uses the shared manager of a running
 * game instead.
 */
#include "analytics/facade/AnalyticsContext.h"
#include "analytics/facade/AnalyticsEnums.h"
#include "engine/platform/Preferences.h"
#include "offers/discounts/SharkDiscountsManager.h"
#include "offers/news/MorvaneNewsManager.h"
#include "support/Catalogue.h"
#include "support/Game.h"
#include "support/RemoteValues.h"

namespace {

using TarvoAnalytics::ESharkDiscountPopupPlacement;

class SharkDiscounts : public CatalogueTest {
protected:
    // Announcement marks are stored by event id, and the tests reuse ids such as "a" and "b"; a
    // mark left by one test would silence the discount of the next.
    SharkDiscounts() { engine::Preferences::DeleteAll(); }

    // Gems come before coins in both pairs, the reverse of the Case struct below. A fixed price of
    // -1 or 0 means there is none, and then the fraction decides the price.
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
    // Half of 99 gems is 49.5 and becomes 49. 0.53f lies slightly under 0.53, so the remaining
    // share is slightly over 0.47 and 1000 coins give 470, not 469. In the third case the fixed 80
    // gems are ignored because the gems fraction is 0, and the result is 0; in the fourth both
    // fractions are set, so the fixed 555 and 66 win over them.
    for (const Case& c : {Case{400, 99, 0.25f, 0.5f, -1, -1, 300, 49}, Case{1000, 100, 0.53f, 0.53f, -1, 0, 470, 47},
                          Case{1000, 100, 0.25f, 0, 0, 80, 750, 0}, Case{1000, 100, 0.1f, 0.1f, 555, 66, 555, 66}}) {
        SCOPED_TRACE(c.coins);
        ContentOf(mako).priceInCoins = c.coinsPrice;
        ContentOf(mako).priceInGems = c.gemsPrice;
        // Each pass adds the same shark again, so the new discount has to replace the one of the
        // pass before.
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
    // The gems cut alone would be enough to be accepted, so the end one second ago is the only
    // reason for this refusal.
    EXPECT_FALSE(Add(mako, "over", 0.5f, 0, 0, -1, -1, TimeSpan::FromSeconds(-1)));
    EXPECT_FALSE(Add(SharkType::none, "none", 0.5f, 0.5f));
    EXPECT_TRUE(manager.FindValidSharkDiscounts(false).empty());
}

TEST_F(SharkDiscounts, ChooseByPriorityInTableOrderAndSkipShownAndAccepted) {
    // Mako and hammerhead tie at priority 3, so the one added first has to win; tiger with 1 comes
    // last.
    ASSERT_TRUE(Add(mako, "a", 0.2f, 0, 3));
    ASSERT_TRUE(Add(hammerhead, "b", 0.2f, 0, 3));
    ASSERT_TRUE(Add(tiger, "c", 0.2f, 0, 1));
    Ref<SharkDiscount> chosen;
    ASSERT_TRUE(manager.TryFindValidSharkDiscountOrderedByPriority(true, chosen));
    EXPECT_EQ(chosen->sharkType, mako);
    // Either mark, shown or accepted, takes a discount out of the choice when the first argument
    // is true. So "a" goes and hammerhead follows, then "b" goes and tiger is left.
    manager.OnNotificationPopupShown(std::string("a"));
    ASSERT_TRUE(manager.TryFindValidSharkDiscountOrderedByPriority(true, chosen));
    EXPECT_EQ(chosen->sharkType, hammerhead);
    manager.OnNotificationPopupAccepted(std::string("b"));
    ASSERT_TRUE(manager.TryFindValidSharkDiscountOrderedByPriority(true, chosen));
    EXPECT_EQ(chosen->sharkType, tiger);
    // The marks silence only the announcement; all three discounts are still valid offers.
    EXPECT_EQ(manager.FindValidSharkDiscounts(false).size(), 3u);

    // Replacing keeps the shark's place; acceptance outlasts the process.
    ASSERT_TRUE(Add(hammerhead, "b", 0.3f, 0, 9));
    // The new object gets its accepted flag back through the event id "b", which it shares with
    // the one it replaces. Its priority of 9 does not move it to the front of the list either: it
    // stays at index 1.
    EXPECT_TRUE(manager.GetSharkDiscountIfExists(hammerhead, false)->notificationPopupAccepted);
    EXPECT_EQ(manager.FindValidSharkDiscounts(false)[1]->sharkType, hammerhead);
}

TEST_F(SharkDiscounts, BecomeInvalidOnceTheSharkIsBought) {
    ASSERT_TRUE(Add(mako, "a", 0.2f, 0.2f));
    EXPECT_EQ(manager.FindValidSharkDiscounts(false).size(), 1u);
    // Nothing tells the manager about the purchase, so validity has to be worked out when the list
    // is asked for, not when the discount is added.
    Own(mako);
    EXPECT_TRUE(manager.FindValidSharkDiscounts(false).empty());
    EXPECT_TRUE(manager.HasDiscountAlive(mako, false));  // ownership is not its question
}

TEST_F(SharkDiscounts, ANewPlayerSeesOnlyTheNewUserTableUntilNoneOfItIsLeft) {
    TarvoAnalytics::m_GameLoopDone = 1;
    ASSERT_TRUE(Add(mako, "everyone", 0.2f, 0, 9));
    // The true after the priority puts this discount in the new-user table. Mako, with priority 9
    // in the common table, must stay hidden as long as the mode lasts.
    ASSERT_TRUE(manager.AddSharkDiscount(tiger, DateTime::Now() + TimeSpan::FromDays(1), std::string("newcomers"), -1,
                                         -1, 0, true, 0.3f, 0, false, false));
    const auto sharks = [this] {
        std::vector<SharkType> listed;
        for (const auto& discount : manager.FindValidSharkDiscounts(false)) listed.push_back(discount->sharkType);
        return listed;
    };
    EXPECT_EQ(sharks(), std::vector{tiger});
    EXPECT_EQ(engine::Preferences::GetInt("SharkDiscountNewUserMode"), 1);
    TarvoAnalytics::m_GameLoopDone = 5;
    EXPECT_EQ(sharks(), std::vector{tiger}) << "the mode, once entered, lasts while its table has something";

    // Leaves the new-user table without a valid entry, so the list falls back to the common table
    // and the stored mode returns to 0.
    Own(tiger);
    EXPECT_EQ(sharks(), std::vector{mako});
    EXPECT_EQ(engine::Preferences::GetInt("SharkDiscountNewUserMode"), 0);
    // The new-user table has a valid entry again, but five runs are done and the mode was left, so
    // hammerhead stays unlisted.
    ASSERT_TRUE(manager.AddSharkDiscount(hammerhead, DateTime::Now() + TimeSpan::FromDays(1), std::string("late"), -1,
                                         -1, 0, true, 0.3f, 0, false, false));
    EXPECT_EQ(sharks(), std::vector{mako}) << "after more than one run the mode never comes back";
}

TEST_F(SharkDiscounts, AnsweredOnceAnAnnouncementIsNeverMadeAgainAfterARestart) {
    ASSERT_TRUE(Add(mako, "sale", 0.2f, 0.2f));
    manager.OnNotificationPopupAccepted(std::string("sale"));
    // Together with the second manager below this plays a restart: a mark held only in the first
    // manager's memory would not get through.
    engine::Preferences::Save();
    engine::Preferences::Reload();

    SharkDiscountsManager restarted;
    // The id must be "sale" again, because the acceptance is stored under it and not under the
    // shark.
    ASSERT_TRUE(restarted.AddSharkDiscount(mako, DateTime::Now() + TimeSpan::FromDays(1), std::string("sale"), -1, -1,
                                           0, false, 0.2f, 0.2f, false, false));
    Ref<SharkDiscount> chosen;
    EXPECT_FALSE(restarted.TryFindValidSharkDiscountOrderedByPriority(true, chosen));
    EXPECT_FALSE(restarted.TryDisplayRandomSharkDiscountInfoPopup(ESharkDiscountPopupPlacement::AppBootInterstitial,
                                                                  nullptr, false));

    restarted.DEV_ResetNotifications(std::string("sale"));
    EXPECT_FALSE(engine::Preferences::HasKey("SharkDiscountNotified" + std::string("sale")));
    // The discount was not added again after the reset, so the reset must clear the flag on the
    // loaded object as well as the stored key.
    EXPECT_TRUE(restarted.TryFindValidSharkDiscountOrderedByPriority(true, chosen));
}

TEST_F(SharkDiscounts, ShowNoAnnouncementBeforeTheFirstRunOrForACurrencyTheyDoNotCut) {
    ASSERT_TRUE(Add(tiger, "coins", 0, 0.3f));
    const Ref<SharkDiscount> coins = manager.GetSharkDiscountIfExists(tiger, false);
    const auto placement = ESharkDiscountPopupPlacement::DEBUG;
    // The discount is valid and cuts coins, so the run count of 0 is the reason for the refusal.
    TarvoAnalytics::m_GameLoopCount = 0;
    EXPECT_FALSE(manager.TryDisplaySharkDiscountInfoPopup(coins, placement, nullptr, false));
    // Lifts the first condition, so that the two refusals below have causes of their own: no
    // discount at all, and a shark that no currency buys any more.
    TarvoAnalytics::m_GameLoopCount = 1;
    EXPECT_FALSE(manager.TryDisplaySharkDiscountInfoPopup(nullptr, placement, nullptr, false));
    ProgressOf(tiger).buyLocked = false;  // open to buy, and then bought: no currency is left to cut
    ProgressOf(tiger).playLocked = false;
    EXPECT_FALSE(manager.TryDisplaySharkDiscountInfoPopup(coins, placement, nullptr, false));
}

TEST_F(SharkDiscounts, OfferNoSharkToOthersAndKeepTheOldLookupByPriority) {
    ASSERT_TRUE(Add(mako, "a", 0.2f, 0, 2));
    ASSERT_TRUE(Add(hammerhead, "b", 0.2f, 0, 4));
    ASSERT_TRUE(Add(tiger, "c", 0.2f, 0, 4));
    // This lookup finds nothing even with three valid discounts in the table; the one below does
    // the choosing.
    EXPECT_FALSE(manager.FindSharkWithDiscount(false));
    ASSERT_TRUE(manager.FindSharkWithDiscountTarvo(false));
    // Hammerhead and tiger share the highest priority, 4, and hammerhead was added first.
    EXPECT_EQ(manager.FindSharkWithDiscountTarvo(false)->sharkType, hammerhead);
    manager.OnNotificationPopupShown(std::string("b"));
    // Unlike the ordered search, this lookup takes the best discount first and then asks whether
    // it was shown. It answers nothing instead of going on to tiger, which becomes the best only
    // when hammerhead is owned.
    EXPECT_FALSE(manager.FindSharkWithDiscountTarvo(true));
    Own(hammerhead);
    EXPECT_EQ(manager.FindSharkWithDiscountTarvo(true)->sharkType, tiger);
}

TEST_F(SharkDiscounts, FlushingForgetsTheRevealOfAnEndedSecretShark) {
    ASSERT_TRUE(Add(mako, "over", 0.2f, 0));
    ASSERT_TRUE(Add(tiger, "on", 0.2f, 0));
    // A past end is refused on adding, so the discount goes in with a good date and is ended
    // afterwards.
    manager.GetSharkDiscountIfExists(mako, false)->localEndDate = DateTime::Now() - TimeSpan::FromSeconds(1);
    // The discovered flags are kept by position in the list of basic types, so a shark has to be
    // turned into its index there.
    const auto place = [](SharkType shark) {
        return static_cast<size_t>(std::ranges::find(SharkStats::basicTypes(), shark) -
                                   SharkStats::basicTypes().begin());
    };
    // The flags are static and belong to no single manager. Both are set, to show that flushing
    // clears only that of the ended discount.
    SharkDiscountsManager::SharkOffersAlreadyDiscovered.at(place(mako)) = true;
    SharkDiscountsManager::SharkOffersAlreadyDiscovered.at(place(tiger)) = true;
    manager.FlushExpiredDiscounts();
    EXPECT_FALSE(manager.HasDiscountAlive(mako, true));
    EXPECT_TRUE(manager.HasDiscountAlive(tiger, false));
    EXPECT_FALSE(SharkDiscountsManager::SharkOffersAlreadyDiscovered.at(place(mako)));
    EXPECT_TRUE(SharkDiscountsManager::SharkOffersAlreadyDiscovered.at(place(tiger)));
}

// A valid record for mako with a quarter off both currencies. Entries in extra are assigned by
// key, so they replace a default of the same name or add a new field.
Value Record(std::initializer_list<std::pair<const std::string, Value>> extra) {
    Value record = ValueMap{{"Shark", "mako"}, {"HardCurrencyDiscount", 0.25}, {"SoftCurrencyDiscount", 0.25}};
    for (const auto& [key, value] : extra) record.AsMap()[key] = value;
    return record;
}

TEST_F(SharkDiscounts, TakeTheirRecordsFromTheFeederThatTheSwitchesName) {
    RemoteValues(R"({"SharkDiscounts": {"Discounts": {"remote": {"Shark": "tiger", "SoftCurrencyDiscount": 0.5}}}})");
    manager.Initialize();
    EXPECT_FALSE(manager.HasDiscountAlive(tiger, false)) << "live events feed the tables";

    SharkDiscountsManager::mSharkDiscountsViaTarvoServer = false;
    manager.Initialize();
    ASSERT_TRUE(manager.HasDiscountAlive(tiger, false));
    // The remote record carries neither an end date nor a duration, and gets five days from now.
    // The tolerance of 2 seconds covers the time that passes between reading and checking.
    EXPECT_NEAR(manager.GetSharkDiscountIfExists(tiger, false)->GetSecondsLeft(), 5 * 86400, 2);

    const std::string format = "yyyy-MM-dd HH:mm";
    // Falls on a whole minute because the format has no seconds; otherwise the parsed end could
    // not equal this value below.
    const DateTime expires = DateTime::Today() + TimeSpan::FromDays(2) + TimeSpan::FromHours(10);
    const Value list = ValueList{Record({{"Sku", "listed"}})};
    Value single = Record({{"Sku", "single"}});
    single.AsMap()["Shark"] = "hammerhead";
    NestedDictionary fed;
    fed.Set("publicationDate", (DateTime::Today() - TimeSpan::FromDays(1)).ToString(format));
    fed.Set("expirationDate", expires.ToString(format));
    fed.Set("obj.Discounts", list);
    fed.Set("obj.Discount", single);
    NestedDictionary undated;
    undated.Set("obj.Discount", Record({{"Sku", "undated"}}));
    // With the news on and the discounts cache filled by hand, the request that Initialize makes
    // can be answered from memory without a server.
    MorvaneNewsManager::Instance()->EnableNews(false);
    // The two unusable entries, one empty and one without dates, come first: each logs its error,
    // and the third must still be read.
    MorvaneNewsManager::Instance()->mCachedNewsDiscounts = {NestedDictionary(), undated, fed};
    ExpectError("JSON content is emtpy!");
    ExpectError("JSON not contains start/expiration dates");
    SharkDiscountsManager::mSharkDiscountsViaNewsServer = true;
    manager.Initialize();
    // Mako comes from the list under "Discounts" and hammerhead from the single object under
    // "Discount", so both forms are read from one entry.
    ASSERT_TRUE(manager.HasDiscountAlive(mako, false));
    EXPECT_EQ(manager.GetSharkDiscountIfExists(mako, false)->eventID, "listed");
    EXPECT_EQ(manager.GetSharkDiscountIfExists(mako, false)->localEndDate, expires);
    ASSERT_TRUE(manager.HasDiscountAlive(hammerhead, false));
    EXPECT_EQ(manager.GetSharkDiscountIfExists(hammerhead, false)->eventID, "single");
    EXPECT_EQ(manager.GetSharkDiscountIfExists(tiger, false)->eventID, "remote") << "the remote records come after";
}

TEST_F(SharkDiscounts, ReadRecordsWithTheirDatesAndDurations) {
    const DateTime defaultEnd = DateTime::Now() + TimeSpan::FromDays(30);
    const std::string tomorrow = (DateTime::Today() + TimeSpan::FromDays(1)).ToString("yyyy-MM-dd");
    ASSERT_TRUE(manager.ParseSharkDiscount(Record({{"EndDate", tomorrow}}), "date", defaultEnd));
    // An end date without a time includes that day: the offer runs until 23:59, not until the
    // midnight that begins it.
    EXPECT_EQ(manager.GetSharkDiscountIfExists(mako, false)->localEndDate,
              DateTime::Today() + TimeSpan::FromDays(1) + TimeSpan::FromMinutes(23 * 60 + 59));

    const DateTime before = DateTime::Now();
    ASSERT_TRUE(manager.ParseSharkDiscount(Record({{"Duration", "3d"}}), "three days", defaultEnd));
    const DateTime end = manager.GetSharkDiscountIfExists(mako, false)->localEndDate;
    EXPECT_NEAR((end - before).TotalSeconds(), 3 * 86400, 2);
    engine::Preferences::Save();
    engine::Preferences::Reload();
    ASSERT_TRUE(manager.ParseSharkDiscount(Record({{"Duration", "3d"}}), "three days", defaultEnd));
    // The end is exactly the one from the first reading, because the start of a duration is stored
    // under the id. Counting anew at every start of the game would keep the offer from ever
    // ending.
    EXPECT_EQ(manager.GetSharkDiscountIfExists(mako, false)->localEndDate, end);

    AllowError("TimeToSeconds");
    AllowError("is unreadable");
    // Each record departs from the valid one in a single respect: a duration without a unit, one
    // without a number, an unknown shark, the disabled mark, version 11, no cut in either
    // currency, or a start two days ahead.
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
    // Taken before the game exists, since the three days begin somewhere on the way to the main
    // menu; the lower bound needs a moment that is surely earlier.
    const DateTime launched = DateTime::Now();
    Game game;
    game.GoToMainMenu();
    SharkDiscountsManager& manager = *SharkDiscountsManager::Instance();
    manager.ApplyDiscountsFromRemoteConfig();
    const Ref<SharkDiscount> mako = manager.GetSharkDiscountIfExists(SharkType::mako, false);
    ASSERT_TRUE(mako);
    const SharkRecord& record = *SharkStats::OfRoot()->GetStats(SharkType::mako);
    // Repeats the calculation in single precision with truncation, so the expected price follows
    // the catalogue when its prices change.
    EXPECT_EQ(mako->gemsWithDiscount, static_cast<int>(static_cast<float>(record.PriceInGems()) * 0.75f));
    EXPECT_EQ(mako->coinsWithDiscount, static_cast<int>(static_cast<float>(record.PriceInCoins()) * 0.75f));
    // Three days from some moment of the way to the main menu, however many frames a busy machine took over it.
    const int onTheWay = static_cast<int>((DateTime::Now() - launched).TotalSeconds()) + 1;
    // Adding 1 makes up for the truncated fraction: if the way took 2.6 seconds, onTheWay is 3 and
    // anything from 259197 to 259200 seconds is accepted.
    EXPECT_LE(mako->GetSecondsLeft(), 3 * 86400);
    EXPECT_GE(mako->GetSecondsLeft(), 3 * 86400 - onTheWay);
}

}  // namespace
