/*
 * Runs the home manager on a small configuration with a fixed clock and chosen random draws, so
 * that rolls, countdowns and daily resets have exact expected results. A typical test loads a
 * save, switches the home on with a configuration, changes slots or time, and then inspects the
 * manager or a second one built from its save. Loading comes before switching on, and only a home
 * that is on has anything to save. Some state lives outside the manager: the clock, the random
 * seed, the time stamp in the preferences, the pub's hint flag and the camera instance. Tests that
 * depend on these set them first.
 */
#include "regional/sharkhome/QRVSharkHomeManager.h"

#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/platform/Preferences.h"
#include "engine/resources/Resources.h"
#include "regional/sharkhome/QRVSharkCameraManager.h"
#include "regional/sharkhome/SharkHomeConfigCheck.h"
#include "support/Catalogue.h"

namespace {

/// The server's clock, which is the device's here, at that local time.
void SetHomeClock(int month, int day, int hour, int minute = 0, int second = 0) {
    // Local time is fixed at UTC+8, so the eight hours are taken off for the UTC clock: 12:00 here
    // is stored as 04:00 UTC.
    TimeZone::SetFixed(TimeSpan::FromHours(8));
    Clock::SetUtcTicks(DateTime(2025, month, day, hour, minute, second).AddHours(-8).Ticks());
}

/// A seed whose first draws of whole numbers from 0 to 99 are these.
uint64_t SeedDrawing(std::vector<int> draws) {
    // Tries seeds from 1 upward and stops comparing a seed at its first wrong draw. Each further
    // draw makes the expected search about a hundred times longer, and a number outside 0 to 99
    // would never be found.
    for (uint64_t seed = 1;; ++seed) {
        RandomGenerator generator(seed);
        if (std::ranges::all_of(draws, [&generator](int draw) { return generator.Range(0, 100) == draw; })) return seed;
    }
}

// Radio tiers weighted 50, 30 and 20; the first tier offers two rewards at 60 and 40, the others one each. The pub's
// first tier has two tasks for the reef, the second a task for a random shark that asks for two pets and two pieces of
// equipment.
constexpr std::string_view kHome = R"({
  "sharkRadio": {"1": {"one": 0.5, "two": 0.3, "three": 0.2, "radioNum": 5, "update": 3, "updateNum": 2},
                 "2": {"one": 0.1, "two": 0.1, "radioNum": 6, "update": 0, "updateNum": 4}},
  "sharkRadioReward": {
    "t1": {"a": {"Sku": "Coins", "Amount": 100, "name": "coinsA", "probability": 0.6},
           "b": {"Sku": "Gems", "Amount": 2, "name": "gemsB", "probability": 0.4}},
    "t2": {"a": {"Sku": "reef", "Amount": 1, "name": "reefHead", "probability": 1}},
    "t3": {"a": {"Sku": "Coins", "Amount": 900, "name": "coinsC", "probability": 1}}},
  "sharkPubTaskTime": {"t1": 600, "t2": 1200},
  "sharkPubTaskConf": {
    "t1": {"a": {"sku": "Coins", "amount": 50, "name": "swim", "probability": 0.7, "maxMul": 1, "useShark": "reef"},
           "b": {"sku": "nHead_3", "amount": 1, "name": "fetch", "probability": 0.3, "maxMul": 1, "useShark": "reef"}},
    "t2": {"a": {"sku": "Gems", "amount": 1, "name": "dive", "probability": 1, "maxMul": 3, "useShark": ""}}},
  "sharkPubUpgrade": {"1": {"one": 0.6, "two": 0.4, "barTaskNum": 3, "update": 2, "updateNum": 2}},
  "sharkPubEquipment": {
    "t1": {"a": {"part": "Hat", "allNames": "Straw Hat"}},
    "t2": {"a": {"part": "Hat", "allNames": "Chef Hat"}, "b": {"part": "Face", "allNames": "Sunglasses"}}},
  "sharkPubPet": {"t1": {"reef": "Baby Reef"}, "t2": {"mako": "Baby Seal,pool"}},
  "sharkPubRanPet": {"pool": "Baby Hammer,Baby Parrot,Baby Robo"},
  "sharkCameraConfig": {"reef": {"name": "礁鲨", "index": 0, "star": 1, "levels": {"1": {"speed": 0.05}}},
                        "materialhead": {"index": 30, "levels": {"1": {}, "2": {}, "3": {}}}},
  "sharkCameraUpgrade": {"1": {"sku": "Coins", "amount": 100, "sLev1": 1, "oLev1": 1},
                         "2": {"sku": "Gems", "amount": 5, "sLev1": 2, "oLev2": 1}},
  "sharkHeadOldToNew": {"head1": "head0_reef"}
})";

class SharkHomeManagerTest : public CatalogueTest {
protected:
    SharkHomeManagerTest() { SetHomeClock(3, 10, 12); }

    /// The home switched on with this configuration, after a load of `saved`.
    QRVSharkHomeManager& Open(const Value& saved = Value::NewMap(), std::string_view config = kHome) {
        // The save goes in first; switching on then picks the record under the event id and fits
        // it to the configuration.
        home.Load(saved);
        home.InitSharkHome(Json::Parse(config), "event1");
        return home;
    }
    /// A save written and read back by a fresh manager.
    QRVSharkHomeManager& Reloaded() {
        // Going through text means that only what JSON can carry reaches the second manager, not
        // objects shared with the first.
        const Value saved = Json::Parse(Json::Write(home.Save()));
        // The member keeps the new manager alive, so the returned reference holds until `fresh` is
        // assigned again or the test ends.
        QRVSharkHomeManager& again = *(fresh = New<QRVSharkHomeManager>());
        again.Load(saved);
        again.InitSharkHome(Json::Parse(kHome), "event1");
        return again;
    }
    SharkRadioReward& Slot(int index) { return *home.m_sharkReward.at(index); }
    SharkPubTaskReward& Task(int index) { return *home.m_pubReward.at(index); }

    QRVSharkHomeManager home;
    Ref<QRVSharkHomeManager> fresh;
};

}  // namespace

TEST_F(SharkHomeManagerTest, ReadsTheConfigurationAsWholePercents) {
    Open();
    ASSERT_TRUE(home.Enabled());
    EXPECT_EQ(home.m_eventId, "event1");
    ASSERT_EQ(home.m_sharkConfig.size(), 2u);
    EXPECT_EQ(home.m_sharkConfig[0]->m_onePro, 50);
    EXPECT_EQ(home.m_sharkConfig[0]->m_threePro, 20);
    EXPECT_EQ(home.m_sharkConfig[0]->m_dailyRadioNum, 5);
    // Level 1 uses the first entry, and the current configuration is that same object rather than
    // an equal copy.
    EXPECT_EQ(home.m_currentRadioConfig, home.m_sharkConfig[0]);
    ASSERT_EQ(home.m_sharkRewardConfig.size(), 3u);
    // Tiers are counted from 0 in mSelfLevel, so a reward under "t2" has 1.
    EXPECT_EQ(home.GetRadioRedwardConfig("reefHead")->mSelfLevel, 1);
    EXPECT_EQ(home.GetRadioRedwardConfig("gemsB")->mProbability, 40);
    EXPECT_FALSE(home.GetRadioRedwardConfig("nothing"));
    EXPECT_EQ(home.m_pubTaskTime, (std::vector<int>{600, 1200}));
    EXPECT_EQ(home.GetPubRedwardConfig("dive")->maxMul, 3);
    EXPECT_EQ(home.m_pubPetRanWarehouseConfig.at("pool").size(), 3u);
    // Three slots each, the pub's rolled at once, the radio's when the radio shows.
    EXPECT_EQ(home.m_sharkReward.size(), 3u);
    EXPECT_TRUE(Slot(0).mName.empty());
    ASSERT_EQ(home.m_pubReward.size(), 3u);
    EXPECT_FALSE(Task(0).mName.empty());

    // A fraction just below a whole percent loses one.
    QRVSharkHomeManager other;
    // In double arithmetic 0.29 * 100 comes out just under 29, and dropping the fraction leaves
    // 28.
    other.InitSharkHome(Json::Parse(Text::Replace(kHome, "\"one\": 0.5", "\"one\": 0.29")), "event2");
    EXPECT_EQ(other.m_sharkConfig[0]->m_onePro, 28);
}

TEST_F(SharkHomeManagerTest, AFaultyConfigurationLeavesTheHomeOff) {
    struct Case {
        std::string from, to, error;
    };
    // Each case spoils one thing in the text. Reward and task names must be unique across tiers
    // because they are looked up by name alone, while a part may come once in each tier. For the
    // pets, a multiplier of 3 asks for two, so 6 would ask for five, and the mako's table holds
    // four.
    for (const auto& [from, to, error] : {
             Case{"\"sharkPubRanPet\"", "\"somethingElse\"", "\"sharkPubRanPet\" is missing"},
             Case{"\"name\": \"gemsB\"", "\"name\": \"coinsA\"", "\"coinsA\" comes twice"},
             Case{"\"name\": \"fetch\"", "\"name\": \"swim\"", "\"swim\" comes twice"},
             Case{"\"part\": \"Face\"", "\"part\": \"Hat\"", "\"Hat\" comes twice"},
             Case{"\"maxMul\": 3", "\"maxMul\": 6", "too few pets"},
         }) {
        SCOPED_TRACE(error);
        // Announced before the switch-on, since that is where the error is reported.
        ExpectError(error);
        QRVSharkHomeManager broken;
        broken.Load(Value::NewMap());
        broken.InitSharkHome(Json::Parse(Text::Replace(kHome, from, to)), "event1");
        EXPECT_FALSE(broken.Enabled());
        EXPECT_TRUE(broken.Save().IsNull());
    }
}

TEST_F(SharkHomeManagerTest, TheShippedHomeOpensAndEveryRollFindsSomething) {
    const std::string text = Resources::Load<TextAsset>("JsonConfig/SharkHomeConfig")->text;
    const Value config = Json::Parse(text)["remoteConfig"]["LocalSharkHome"];
    home.Load(Value::NewMap());
    home.InitSharkHome(config, "eventLocal1102");
    ASSERT_TRUE(home.Enabled());
    EXPECT_EQ(home.m_sharkConfig.size(), 10u);
    EXPECT_EQ(home.m_sharkRewardConfig.size(), 6u);
    EXPECT_EQ(home.m_pubTaskRewardConfig.size(), 7u);
    EXPECT_EQ(home.m_pubTaskUpgradeConifg.size(), 15u);
    // The rolls are not seeded; twenty for each level sample the weights. The upgrade comes after
    // the rolls so that level 1 is covered too, and the one after the last level changes nothing
    // because the level stops at its maximum.
    for (int level = 1; level <= QRVSharkHomeManager::SharkPubMaxLevel; ++level) {
        for (int roll = 0; roll < 20; ++roll) {
            home.RefreshNewPubRewardByIndex(0);
            ASSERT_TRUE(home.GetPubRedwardConfig(Task(0).mName)) << level;
        }
        home.SharkPubUpgrade();
    }
    for (int level = 1; level <= QRVSharkHomeManager::SharkRadioMaxLevel; ++level) {
        for (int roll = 0; roll < 20; ++roll) {
            home.RefreshNewRadioRewardByIndex(1);
            ASSERT_TRUE(home.GetRadioRedwardConfig(Slot(1).mName)) << level;
        }
        home.SharkRadioUpgrade();
    }
}

TEST_F(SharkHomeManagerTest, ARollSubtractsTheWeightsInOrder) {
    Open();
    struct Case {
        int tierDraw, rewardDraw;
        std::string name;
    };
    // Tier weights 50, 30, 20; the first tier's rewards 60 and 40.
    for (const auto& [tierDraw, rewardDraw, name] :
         {Case{49, 59, "coinsA"}, Case{49, 60, "gemsB"}, Case{50, 0, "reefHead"}, Case{79, 99, "reefHead"},
          Case{80, 99, "coinsC"}, Case{99, 0, "coinsC"}}) {
        SCOPED_TRACE(name);
        // The first draw picks the tier, the second the reward in it; the weight that brings the
        // draw below 0 wins. 79 leaves 29 after the 50 and falls below 0 at the 30, so it is the
        // second tier; 80 leaves exactly 0 there and goes on to the third. In the same way 59
        // takes coinsA and 60 gemsB.
        Random::Seed(SeedDrawing({tierDraw, rewardDraw}));
        home.RefreshNewRadioRewardByIndex(0);
        EXPECT_EQ(Slot(0).mName, name);
    }
    // Weights of 10 and 10: a draw of 20 falls back to the first tier.
    home.SharkRadioUpgrade();
    // Level 2 names no third weight: 20 less 10 less 10 is 0, which is not below 0, so no tier
    // takes the draw. The second draw of 0 then picks the first tier's first reward.
    Random::Seed(SeedDrawing({20, 0}));
    home.RefreshNewRadioRewardByIndex(2);
    EXPECT_EQ(Slot(2).mName, "coinsA");
}

TEST_F(SharkHomeManagerTest, ACollectedSlotThatDrawsNothingIsEmptiedNotPaidAgain) {
    Open();
    // Rewards that take only half of their tiers' draws.
    home.GetRadioRedwardConfig("coinsC")->mProbability = 50;
    // The lookup hands out the manager's own configuration object, so this changes the weights
    // that the later rolls use.
    home.GetPubRedwardConfig("dive")->mProbability = 50;
    // Fills the radio's slots first, as they stay unnamed until the radio shows.
    home.GetSharkRadioReward();
    Slot(1) = {};
    Slot(1).mName = "coinsC";
    Slot(1).mSelfLevel = 2;
    Slot(1).mComplete = true;
    // The third tier's reward takes half of the draws: 70 finds nothing.
    Random::Seed(SeedDrawing({90, 70}));
    home.RefreshNewRadioRewardByIndex(1);
    EXPECT_TRUE(Slot(1).mName.empty());
    EXPECT_FALSE(Slot(1).mComplete);

    Task(2).mName = "dive";
    Task(2).mInProgress = Task(2).mComplete = true;
    // Brings the count of running tasks up to date with the slot set by hand, so that the refresh
    // below has a task to take off it.
    home.GetSharkPubReward(false);
    EXPECT_EQ(home.m_pubInPorgressTaskNum, 1);
    // The second tier (draw 60 and more) has one task at 50: a draw of 80 finds nothing.
    Random::Seed(SeedDrawing({70, 80}));
    home.RefreshNewPubRewardByIndex(2);
    EXPECT_TRUE(Task(2).mName.empty());
    EXPECT_FALSE(Task(2).mInProgress);
    EXPECT_FALSE(Task(2).mComplete);
    EXPECT_EQ(home.m_pubInPorgressTaskNum, 0);
    EXPECT_FALSE(home.SharkIsInPub(SharkType::mako));
}

TEST_F(SharkHomeManagerTest, ARefreshRollsOnlyUnlockedSlotsUpToTheSetting) {
    Open();
    const auto hold = [this](int slot, const char* name, int tier, bool locked) {
        Slot(slot) = {};
        Slot(slot).mName = name;
        Slot(slot).mSelfLevel = tier;
        Slot(slot).mLock = locked;
    };
    // With each slot locked there is nothing to roll: the call reports false and leaves the
    // countdown alone, so no wait is spent on it.
    for (int slot = 0; slot < 3; ++slot) hold(slot, "coinsA", 0, true);
    const DateTime before = home.m_radioBtnRefreshCountdown;
    EXPECT_FALSE(home.RefreshRadioReardConfigs());
    EXPECT_EQ(home.m_radioBtnRefreshCountdown, before);

    // Setting 1 rolls the unlocked first-tier slot only; the locked one and the third-tier one stay.
    hold(1, "coinsA", 0, false);
    hold(2, "coinsC", 2, false);
    // Two draws are enough because a single slot rolls: 60 less 50 leaves 10, which the second
    // tier's 30 takes.
    Random::Seed(SeedDrawing({60, 0}));
    EXPECT_TRUE(home.RefreshRadioReardConfigs());
    EXPECT_EQ(Slot(0).mName, "coinsA");
    EXPECT_EQ(Slot(1).mName, "reefHead");
    EXPECT_EQ(Slot(2).mName, "coinsC");
    // The clock stands at 12:00, so a refresh that rolled something sets the countdown two hours
    // ahead.
    EXPECT_EQ(home.m_radioBtnRefreshCountdown, DateTime(2025, 3, 10, 14, 0, 0));
    // Setting 3 takes the third tier too.
    home.SetNewRefreshMaxLevel(3);
    // Setting 3 covers tier indexes 0 to 2. Slot 1 now holds a second-tier reward and slot 2 a
    // third-tier one, so both roll and use two draws each. The clock has not moved since the last
    // refresh, so the countdown alone does not stop this call.
    Random::Seed(SeedDrawing({60, 0, 60, 0}));
    EXPECT_TRUE(home.RefreshRadioReardConfigs());
    EXPECT_EQ(Slot(2).mName, "reefHead");
    EXPECT_FALSE(home.GetRadioRewardByIndex(-1));
    EXPECT_FALSE(home.GetRadioRewardByIndex(3));
}

TEST_F(SharkHomeManagerTest, CollectionsCountTowardTheDayAndTheLevel) {
    Open();
    SharkRadioRewardConfig reward;
    // All three collections count for the day, but level 1 has "update" 3, which is tier index 2
    // or more, so only the middle one counts toward the level.
    for (const int tier : {1, 2, 0}) {
        reward.mSelfLevel = tier;
        home.AddRadioRewardComplete(reward);
    }
    // The level asks for the third tier or better.
    EXPECT_EQ(home.m_currentRadioCompleteNum, 3);
    EXPECT_EQ(home.m_radioUpdatedNum, 1);
    // The upgrade itself does not check the progress: one of the two collections in "updateNum" is
    // enough here. It starts the level's count again at 0.
    home.SharkRadioUpgrade();
    EXPECT_EQ(home.m_sharkRadioLevel, 2);
    EXPECT_EQ(home.m_radioUpdatedNum, 0);
    // Level 2 asks for nothing: no collection counts.
    reward.mSelfLevel = 5;
    home.AddRadioRewardComplete(reward);
    EXPECT_EQ(home.m_radioUpdatedNum, 0);
    for (int step = 0; step < 12; ++step) home.SharkRadioUpgrade();
    EXPECT_EQ(home.m_sharkRadioLevel, 10);
    // Only two radio levels are configured; the levels above them keep using the last entry.
    EXPECT_EQ(home.m_currentRadioConfig, home.m_sharkConfig[1]);
    for (int step = 0; step < 20; ++step) home.SharkPubUpgrade();
    EXPECT_EQ(home.m_sharkPubLevel, 15);
}

TEST_F(SharkHomeManagerTest, RewardsPayCoinsGemsAndHeads) {
    Open();
    // Balances are compared with what they were before, so the test does not depend on the
    // starting amounts.
    const int coins = sharks->Currency;
    SharkRadioRewardConfig reward;
    reward.mSku = "Coins";
    reward.mAmount = 250;
    home.GiveRewardBYRadio(reward, {});
    EXPECT_EQ(sharks->Currency, coins + 250);

    const int gems = sharks->PremiumCurrency;
    SharkPubTaskReward task;
    // The multiplier scales the amount: 1 gem times 3 pays 3, and below the one head of "fetch"
    // becomes three.
    task.mMulNum = 3;
    task.mSelfLevel = 1;  // the level counts the second tier and better
    home.GiveRewardBYPub(task, *home.GetPubRedwardConfig("dive"), {});
    EXPECT_EQ(sharks->PremiumCurrency, gems + 3);
    EXPECT_EQ(home.m_currentPubCompleteNum, 1);
    EXPECT_EQ(home.m_pubUpdatedNum, 1);

    QRV::QRVSharkCameraManager& camera = *QRV::QRVSharkCameraManager::Instance();
    home.GiveRewardBYPub(task, *home.GetPubRedwardConfig("fetch"), {});
    // The number in "nHead_3" is the level of the head, not how many are given.
    EXPECT_EQ(camera.HeadCount(QRV::AllHeadNameCate::nHead, 3), 3);
    reward.mSku = "reef";
    reward.mAmount = 1;
    home.GiveRewardBYRadio(reward, {});
    EXPECT_EQ(camera.HeadCount(QRV::AllHeadNameCate::reef, 1), 1);
}

TEST_F(SharkHomeManagerTest, APubTaskAsksForItsSharkPetsAndEquipment) {
    Open();
    // Tier 2 (draw 60) for a random shark of its table, the mako, with two of its four pets and a hat and a face.
    Random::Seed(SeedDrawing({60, 0}));
    home.RefreshNewPubRewardByIndex(1);
    EXPECT_EQ(Task(1).mName, "dive");
    EXPECT_EQ(Task(1).mSelfLevel, 1);
    EXPECT_EQ(Task(1).mUseShark, "mako");
    EXPECT_EQ(Task(1).mUseSeconds, 1200);
    // One item for each part that the tier lists, in the order of its parts.
    EXPECT_EQ(Task(1).mEquipments, "Chef Hat,Sunglasses");
    const std::vector<std::string> pets = Text::Split(Task(1).mPets, ',');
    ASSERT_EQ(pets.size(), 2u);
    EXPECT_NE(pets[0], pets[1]);
    for (const std::string& pet : pets) {
        // "pool" in the mako's entry stands for the shared list of three pets, which joins Baby
        // Seal to make four.
        EXPECT_TRUE(pet == "Baby Seal" || pet == "Baby Hammer" || pet == "Baby Parrot" || pet == "Baby Robo") << pet;
    }
    // A task of multiplier 1 asks for no pets.
    Random::Seed(SeedDrawing({0, 0}));
    // Rolls the same slot again, so pets left over from the earlier task would show here.
    home.RefreshNewPubRewardByIndex(1);
    EXPECT_EQ(Task(1).mName, "swim");
    EXPECT_EQ(Task(1).mPets, "");
    EXPECT_EQ(Task(1).mEquipments, "Straw Hat");
}

TEST_F(SharkHomeManagerTest, ARunningTaskFinishesAtItsEndAndKeepsItsShark) {
    Open();
    SharkPubTaskReward& task = Task(0);
    task = {};
    task.mName = "swim";
    task.mUseShark = "reef";
    task.mUseSeconds = 600;
    task.mStartTime = DateTime(2025, 3, 10, 12, 0, 0);
    task.mInProgress = true;
    // The task runs 600 seconds from 12:00:00. At 12:09:59 it lacks one second; at 12:10:00
    // exactly it is finished.
    SetHomeClock(3, 10, 12, 9, 59);
    home.CalPubTaskIsComplete();
    EXPECT_FALSE(task.mComplete);
    EXPECT_TRUE(home.SharkIsInPub(SharkType::reef));
    EXPECT_FALSE(home.SharkInPubIsComplete(SharkType::reef));
    SetHomeClock(3, 10, 12, 10, 0);
    home.CalPubTaskIsComplete();
    EXPECT_TRUE(task.mComplete);
    // A finished task still holds its shark: the reef is in the pub and complete at the same time.
    EXPECT_TRUE(home.SharkInPubIsComplete(SharkType::reef));
    EXPECT_FALSE(home.SharkIsInPub(SharkType::mako));
    EXPECT_EQ(home.FindInProgressSharkIndexBySharkType(SharkType::reef), 0);
    // The mako has no task and gets 0 too, the same as the reef in slot 0, so the index alone does
    // not tell whether a shark was found.
    EXPECT_EQ(home.FindInProgressSharkIndexBySharkType(SharkType::mako), 0);

    // Stopped, a task takes its tier's duration back; the counter never goes below 0.
    home.m_pubInPorgressTaskNum = 1;
    // Set to a value other than the tier's, so that the 600 afterwards can only come from the
    // first tier's configured time.
    task.mUseSeconds = 300;
    home.PubStopTask(home.m_pubReward[0]);
    EXPECT_EQ(task.mUseSeconds, 600);
    // The stop above brought the counter from 1 to 0, so this call would take it to -1 if it were
    // not held at 0.
    home.PubStopTask(nullptr);
    EXPECT_EQ(home.m_pubInPorgressTaskNum, 0);
}

TEST_F(SharkHomeManagerTest, TheDayBeginsAtFive) {
    struct Case {
        int lastDay, lastHour, nowDay, nowHour;
        bool reset;
    };
    for (const auto& [lastDay, lastHour, nowDay, nowHour, reset] :
         {Case{10, 4, 10, 5, true}, Case{10, 5, 10, 23, false}, Case{10, 22, 11, 4, false}, Case{10, 22, 11, 5, true},
          Case{10, 3, 11, 2, false}, Case{10, 12, 12, 2, true}}) {
        SCOPED_TRACE(testing::Message() << lastDay << " " << lastHour << " " << nowDay << " " << nowHour);
        // The first time is at half past the hour and the second at ten past: the first case goes
        // from 04:30 to 05:10 and so passes five o'clock.
        SetHomeClock(3, lastDay, lastHour, 30);
        Open();
        // Leaves the time stamp in the preferences that the check compares with the clock; it is
        // not part of the saved value.
        home.Save();
        SetHomeClock(3, nowDay, nowHour, 10);
        EXPECT_EQ(home.IsResetDue(), reset);
    }
    // Without a stamp the first load is a new day.
    Preferences::DeleteKey(QRVSharkHomeManager::SHARKHOME_TIME);
    EXPECT_TRUE(home.IsResetDue());
}

TEST_F(SharkHomeManagerTest, ASaveAfterFiveAppliesTheDaysReset) {
    SetHomeClock(3, 10, 20);
    Open();
    home.GetSharkRadioReward();
    home.m_currentRadioCompleteNum = 3;
    home.m_currentPubCompleteNum = 2;
    home.Save();
    // Saved the next morning from another screen: the reset comes first, and the next open of the home still finds
    // today's count.
    SetHomeClock(3, 11, 6);
    // Ten hours later, past five in the morning. Were the old counts written under a new stamp,
    // yesterday's 3 and 2 would pass for today's.
    const Value saved = home.Save();
    EXPECT_EQ(home.m_currentRadioCompleteNum, 0);
    EXPECT_EQ(home.m_currentPubCompleteNum, 0);
    EXPECT_TRUE(Slot(0).mName.empty());
    home.m_currentRadioCompleteNum = 1;
    home.Save();
    // The stamp is now from today, so reading again must not reset a second time and lose the
    // collection just counted.
    home.ReadPersistenceFromMenuUI();
    EXPECT_EQ(home.m_currentRadioCompleteNum, 1);
    // The earlier save is a snapshot: it still holds the 0 from the reset although the count has
    // since gone to 1.
    EXPECT_EQ(saved["event1"]["SharkRadioCurrentCompleteNum"], Value(0));
}

TEST_F(SharkHomeManagerTest, ACollectionAfterTheLoadsResetStaysCounted) {
    SetHomeClock(3, 10, 20);
    Open();
    home.m_currentRadioCompleteNum = 4;
    const Value yesterday = Json::Parse(Json::Write(home.Save()));
    SetHomeClock(3, 11, 7);
    QRVSharkHomeManager& today = *(fresh = New<QRVSharkHomeManager>());
    today.Load(yesterday);
    today.InitSharkHome(Json::Parse(kHome), "event1");
    EXPECT_EQ(today.m_currentRadioCompleteNum, 0);
    today.m_currentRadioCompleteNum = 1;
    // The reset at the load must also renew the stamp; with yesterday's still in place this save
    // would reset again and write 0.
    EXPECT_EQ(today.Save()["event1"]["SharkRadioCurrentCompleteNum"], Value(1));
    EXPECT_EQ(today.m_currentRadioCompleteNum, 1);
}

TEST_F(SharkHomeManagerTest, TheSaveComesBackWhole) {
    Open();
    home.GetSharkRadioReward();
    Slot(2).mName = "gemsB";
    Slot(2).mLock = true;
    Slot(2).mComplete = true;
    home.m_sharkRadioLevel = 2;
    home.m_radioMaxRefreshLevel = 4;
    home.m_SharkHomeType = SharkHomeType::sharkPub;
    SharkPubTaskReward& task = Task(1);
    task = {};
    task.mName = "dive";
    task.mUseShark = "mako";
    task.mPets = "Baby Seal,Baby Robo";
    task.mEquipments = "Chef Hat,Sunglasses";
    task.mUseSeconds = 1200;
    task.mMulNum = 2;
    // With 1200 seconds the task ends at 12:15:17, and the clock is moved to 12:10 before the
    // reload, so it must come back running. The odd 17 seconds show that the start is kept to the
    // second.
    task.mStartTime = DateTime(2025, 3, 10, 11, 55, 17);
    task.mInProgress = true;
    task.mSelfLevel = 1;
    SetHomeClock(3, 10, 12, 10);

    const QRVSharkHomeManager& again = Reloaded();
    EXPECT_EQ(again.m_sharkRadioLevel, 2);
    // The level is saved, and the configuration that goes with it is found again after the load.
    EXPECT_EQ(again.m_currentRadioConfig, again.m_sharkConfig[1]);
    EXPECT_EQ(again.m_radioMaxRefreshLevel, 4);
    EXPECT_EQ(again.m_SharkHomeType, SharkHomeType::sharkPub);
    EXPECT_EQ(again.m_sharkReward[2]->mName, "gemsB");
    EXPECT_TRUE(again.m_sharkReward[2]->mLock);
    EXPECT_TRUE(again.m_sharkReward[2]->mComplete);
    const SharkPubTaskReward& back = *again.m_pubReward[1];
    EXPECT_EQ(back.mStartTime, DateTime(2025, 3, 10, 11, 55, 17));
    EXPECT_EQ(back.mPets, "Baby Seal,Baby Robo");
    EXPECT_EQ(back.mEquipments, "Chef Hat,Sunglasses");
    EXPECT_EQ(back.mMulNum, 2);
    EXPECT_TRUE(back.mInProgress);
    EXPECT_FALSE(back.mComplete);
    EXPECT_EQ(again.m_pubInPorgressTaskNum, 1);
}

TEST_F(SharkHomeManagerTest, ATaskThatEndedWhileClosedLoadsFinished) {
    Open();
    Task(0).mName = "swim";
    Task(0).mUseShark = "reef";
    Task(0).mUseSeconds = 600;
    Task(0).mStartTime = DateTime(2025, 3, 10, 12, 0, 0);
    Task(0).mInProgress = true;
    // The flag is static and may be left set by another test; cleared here, it can only be raised
    // by the load. The task ended at 12:10 and the clock says 12:30.
    QRVSharkHomeManager::SHARKHOME_PUB_SHOWHINT = false;
    SetHomeClock(3, 10, 12, 30);
    const QRVSharkHomeManager& again = Reloaded();
    EXPECT_TRUE(again.m_pubReward[0]->mComplete);
    EXPECT_TRUE(QRVSharkHomeManager::SHARKHOME_PUB_SHOWHINT);
}

TEST_F(SharkHomeManagerTest, ADamagedRecordLoadsClampedAndRolledAnew) {
    // This local hides the fixture's member of the same name, hence `this->home` in the checks
    // below.
    const Value home = Json::Parse(R"({
      "SharkRadioLevel": 99, "SharkRadioMaxRefreshLevel": 0, "SharkRadioCurrentCompleteNum": -4,
      "SharkRadioAlreayUpdateNum": -1, "SharkHomeType": 7, "mRadioName0": "vanished", "mRadioLock0": true,
      "SharkPubLevel": 0, "SharkPubMAXREFRESHLEVEL": 9, "SharkPubCURRENTCOMPLETENUM": -2,
      "mPubName0": "swim", "mPubStartTime0": "yesterday-ish", "mPubUseSeconds0": -5, "mPubInProgress0": true,
      "mPubUseShark0": "reef", "mPubMulNum0": -3, "mPubName1": "gone", "mPubInProgress1": true})");
    const Value saved = Value::NewMap();
    saved.Set("event1", home);
    SetHomeClock(3, 10, 12);
    // Stamps the last save at 11:00, an hour before the clock, so that no daily reset is due. A
    // reset would set the counts to 0 by itself and hide whether the negative ones were corrected.
    Preferences::SetInt(QRVSharkHomeManager::SHARKHOME_TIME,
                        static_cast<int>(DateTime(2025, 3, 10, 11, 0, 0).ToUnixSeconds()));
    Open(saved);
    EXPECT_EQ(this->home.m_sharkRadioLevel, 10);
    EXPECT_EQ(this->home.m_radioMaxRefreshLevel, 1);
    EXPECT_EQ(this->home.m_currentRadioCompleteNum, 0);
    EXPECT_EQ(this->home.m_radioUpdatedNum, 0);
    // 7 is no known kind of home, so the radio is shown.
    EXPECT_EQ(this->home.m_SharkHomeType, SharkHomeType::sharkRadio);
    EXPECT_EQ(this->home.m_sharkPubLevel, 1);
    EXPECT_EQ(this->home.m_pubMaxRefreshLevel, 7);
    EXPECT_EQ(this->home.m_currentPubCompleteNum, 0);
    // A radio reward the configuration does not know empties its slot and drops the lock with it,
    // so the slot is not held shut with nothing inside.
    EXPECT_TRUE(Slot(0).mName.empty());
    EXPECT_FALSE(Slot(0).mLock);
    // A start time that cannot be read becomes the current time, 12:00 here.
    EXPECT_EQ(Task(0).mStartTime, DateTime(2025, 3, 10, 12, 0, 0));
    EXPECT_EQ(Task(0).mUseSeconds, 0);
    EXPECT_EQ(Task(0).mMulNum, 0);
    // The unknown task was rolled anew, as an offered one.
    EXPECT_TRUE(this->home.GetPubRedwardConfig(Task(1).mName));
    EXPECT_FALSE(Task(1).mInProgress);
}

TEST_F(SharkHomeManagerTest, OffTheHomeSavesNothingAndASecondEventChangesNothing) {
    home.Load(Value::NewMap());
    // A load alone does not switch the home on; without a configuration the save is null.
    EXPECT_TRUE(home.Save().IsNull());
    Open();
    // Once the home is on, another switch-on is ignored, even with a different event id.
    home.InitSharkHome(Json::Parse(kHome), "event2");
    EXPECT_EQ(home.m_eventId, "event1");
    const Value saved = home.Save();
    EXPECT_TRUE(saved.Contains("event1"));
    // The camera's state is saved beside the home's, under the event id with "Camera" added.
    EXPECT_TRUE(saved.Contains("event1Camera"));
}

TEST_F(SharkHomeManagerTest, TheContentCheckFindsWhatTheShippedHomeMustNotHold) {
    const std::string text = Resources::Load<TextAsset>("JsonConfig/SharkHomeConfig")->text;
    // Parses the text anew on each call because the cases change the tree they are given.
    const auto shipped = [&text] { return Json::Parse(text)["remoteConfig"]["LocalSharkHome"]; };
    EXPECT_THAT(SharkHomeConfigProblems(shipped()), testing::IsEmpty());
    struct Case {
        std::vector<std::string> path;
        Value value;  // null takes the member away
        std::string problem;
    };
    for (const auto& [path, value, problem] : {
             // The other two weights of this level make 75, so 28 brings the sum to 103 rather
             // than 104.
             Case{{"sharkRadio", "level1", "two"}, 0.29, "make 103"},  // 0.29 counts 28,
             Case{{"sharkRadioReward", "tier1", "reward3", "Sku"}, "Reef", "\"Reef\", which is nothing"},
             Case{{"sharkRadioReward", "tier2", "reward3", "Sku"}, "nHead_9", "\"nHead_9\", which is nothing"},
             Case{{"sharkRadioReward", "tier2", "reward4", "Amount"}, 50, "too many gems"},
             Case{{"sharkPubTaskConf", "tier1", "task2", "useShark"}, "hammerHead", "which is no shark"},
             Case{{"sharkPubPet", "tier4", "reef"}, "Baby Reef,Squad Orca", "\"Squad Orca\", which is no pet"},
             Case{{"sharkPubEquipment", "tier1", "slot1", "allNames"}, "Sunglasses", "which is no Hat on sale"},
             Case{{"sharkCameraConfig", "reef"}, Value(), "no head \"reef\""},
             Case{{"sharkCameraUpgrade", "row2", "amount"}, 0, "has no price"},
             Case{{"sharkPubRanPet"}, Value(), "\"sharkPubRanPet\" is missing"},
         }) {
        SCOPED_TRACE(problem);
        const Value home = shipped();
        Value parent = home;
        // Walks to the member's parent. Values share their contents, so a change made through
        // `parent` is seen in `home`.
        for (size_t step = 0; step + 1 < path.size(); ++step) parent = parent[path[step]];
        // Should the shipped configuration lose this path, the case stops here instead of adding a
        // new member and testing something else.
        ASSERT_TRUE(parent.Contains(path.back()));
        if (value.IsNull())
            parent.Remove(path.back());
        else
            parent.Set(path.back(), value);
        const std::vector<std::string> problems = SharkHomeConfigProblems(home);
        // One change may cause several problems, so it is enough that one line holds the expected
        // words.
        EXPECT_TRUE(std::ranges::any_of(problems, [&](const std::string& line) {
            return Text::Contains(line, problem);
        })) << testing::PrintToString(problems);
    }
}
