/*
 * Checks the jam's manager in its three configurations: the standard jam that pays seeds for
 * trees, the ocean variant that readies rewards by segment, and the regional one with percentage
 * tiers. Collected garbage drives them: it is capped at the total and compared with goals or
 * tiers. The first two run through the controller and its save, the regional one through its own
 * load, start and save calls. In both cases saved values are handed over before the jam is
 * started, and they are found under the event's id.
 */
#include "liveops/jam/DAZManager.h"

#include "app/data/TypedReads.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "liveops/jam/QRVGGJManager.h"
#include "support/GameEventRecords.h"
#include "support/Testing.h"

namespace {

using JamState = DAZManager::EventReward::EState;

// A jam of 100 garbage in three goals of 33, paying 2, 3 and 4 seeds, with two trees to plant.
constexpr std::string_view kJam = R"({
  "GameEventClass": "DAZManager", "TotalGarbageToCollect": 100, "GarbageSegmentGoals": 3,
  "TokensAmountPerGoal": "2,3,4", "GoodActionsToDo": 2, "GameLoopsToUpdateStates": 2,
  "Rewards": ["Coins:500:Straw Hat"]
})";

// The ocean variant: four rewards over 100 garbage.
constexpr std::string_view kOcean = R"({
  "GameEventClass": "DAZManager", "TotalGarbageToCollect": 100, "4Roviz": true,
  "Rewards": ["Coins:100", "Gems:5", "Coins:300", "Gems:20"]
})";

// The regional tiers: 1000 garbage in two zones, tiers at 25, 50 and 100 percent.
constexpr std::string_view kRegional = R"({
  "Zones": {"Bay": {"AmountToCollect": 600}, "Reef": {"AmountToCollect": 400}},
  "RewardsCollectPercentage": "25,50,100",
  "Rewards": {"A": {"Sku": "Coins", "Amount": 100}, "B": {"Sku": "Gems", "Amount": 5},
              "C": {"Sku": "reef", "Amount": 1, "AltSku": "Coins", "AltAmount": 900}},
  "RewardIaps": {"A": {"Sku": "Gems", "Amount": 10}, "B": {"Sku": "Gems", "Amount": 20}},
  "InvaderCollectPercentage": "0,30,60,100",
  "InvaderRewards": {"Level1": {"minSharkType": "reef",
                                "InvaderReward1": {"Honor": 100, "Sku": "Gems", "Amount": 5,
                                                   "Normal": {"Sku": "Coins", "Amount": 50}}}}
})";

class DAZManagerTest : public GameEventTest {
protected:
    /// The jam as the controller starts it, after the save has handed over what it holds.
    Ref<DAZManager> Start(std::string_view config = kJam, const Value& saved = Value::NewMap()) {
        GameEventsManagersController& controller = *GameEventsManagersController::Instance();
        // Lets go of the previous jam before loading, so the saved values wait for the jam created
        // below and do not go into the old one.
        controller.GameEventManager = nullptr;
        controller.Load(saved);
        controller.InitGameEventManager(Json::Parse(config), RunningGameEventRecord("jam1"));
        // Runs count for the jam only while this is set; the trees test clears it to show that a
        // normal run changes nothing.
        controller.IsPlayingGameEvent = true;
        return controller.GameEventManager.As<DAZManager>();
    }
    static Ref<DAZManager> Regional(const Value& saved = {}) {
        const Ref<DAZManager> jam = New<DAZManager>();
        // The saved record goes in before the start, as with the controller. The default null
        // skips the load and gives a new jam.
        if (!saved.IsNull()) jam->LoadCN(saved);
        jam->InitDAZ(Json::Parse(kRegional), RunningGameEventRecord("jam1"));
        return jam;
    }
};

}  // namespace

TEST_F(DAZManagerTest, ReadsTheConfiguration) {
    const Ref<DAZManager> jam = Start();
    ASSERT_TRUE(jam);
    // 100 / 3 in whole numbers, so the goals lie at 33, 66 and 99, and the last unit of garbage
    // belongs to no goal.
    EXPECT_EQ(jam->GarbageAmountSegment, 33);
    // The sum of the seeds for the three goals, 2 + 3 + 4.
    EXPECT_EQ(jam->TotalTokensToGet, 9);
    EXPECT_EQ(jam->GoodActionsToDo, 2);
    // kJam does not set a countdown, so this is the default.
    EXPECT_FLOAT_EQ(jam->GoodActionCountDown, 5);
    EXPECT_FALSE(jam->CanUseEquipment);
    EXPECT_TRUE(jam->CheckSpawnersPercentage());
    EXPECT_TRUE(jam->IsPlayButtonAvailable());
    EXPECT_EQ(jam->GetCurrencyResource(), TarvoAnalytics::CURRENCY_SOURCES::magrove_mode);
    // Pins the number as well as the name, so that reordering the enumeration is noticed.
    EXPECT_EQ(static_cast<int>(jam->GetCurrencyResource()), 11);
    ASSERT_TRUE(jam->GetNextReward());
    // The third part of \"Coins:500:Straw Hat\" is the main reward.
    EXPECT_EQ(jam->GetNextReward()->mMainRewardSku, "Straw Hat");
    // The first start counts one day of the worldwide counter.
    EXPECT_GE(jam->WorldwideCount, 1000);
    EXPECT_LT(jam->WorldwideCount, 10000);
}

TEST_F(DAZManagerTest, GarbagePaysOneGoalACollection) {
    const Ref<DAZManager> jam = Start();
    jam->OnGameRunStart();
    // 70 lies past the goals at 33 and 66, but one call moves the segment by one step and pays 2
    // seeds. The goal passed over is not lost: the next call, at 71, still finds 66 reached and
    // pays 3.
    jam->OnGarbageCollected(70);  // crosses two goals: only the first pays
    EXPECT_EQ(jam->mSegmentIndex, 1);
    EXPECT_EQ(jam->CurrentTokensAmount, 2);
    jam->OnGarbageCollected(1);  // the second pays on the next collection
    EXPECT_EQ(jam->mSegmentIndex, 2);
    EXPECT_EQ(jam->CurrentTokensAmount, 5);
    jam->OnGarbageCollected(27);  // 98: short of the third goal at 99
    EXPECT_EQ(jam->mSegmentIndex, 2);
    jam->OnGarbageCollected(1);
    EXPECT_EQ(jam->mSegmentIndex, 3);
    EXPECT_EQ(jam->TokensGotCurrentRun, 9);
    EXPECT_EQ(jam->FinalTokensGot, 9);
    // 99 + 10 is cut to the total of 100, and the count for the run grows by the 1 accepted, not
    // by the 10 offered.
    jam->OnGarbageCollected(10);  // one was missing
    EXPECT_EQ(jam->TotalGarbageCollected, 100);
    EXPECT_EQ(jam->GarbageCollectedCurrentRun, 100);
    // With the total reached, further garbage changes neither the total nor the segment.
    jam->OnGarbageCollected(10);
    EXPECT_EQ(jam->TotalGarbageCollected, 100);
    EXPECT_EQ(jam->mSegmentIndex, 3);
    EXPECT_FLOAT_EQ(jam->GetBarProgress(), 1);
    EXPECT_FALSE(jam->IsPlayButtonAvailable());
}

TEST_F(DAZManagerTest, OceanRewardsGetReadyBySegment) {
    const Ref<DAZManager> jam = Start(kOcean);
    EXPECT_TRUE(jam->CanUseEquipment);
    EXPECT_TRUE(jam->UseVaccum());
    EXPECT_FALSE(jam->CheckSpawnersPercentage());
    EXPECT_FALSE(jam->HasToUpdateWaterHeight());
    const auto& rewards = *jam->GetRewards();
    // Marked in advance to show that passing the second segment leaves a given reward alone and
    // does not make it ready again.
    rewards[1]->mState = JamState::Given;
    jam->OnGarbageCollected(24);
    EXPECT_EQ(rewards[0]->mState, JamState::Locked);
    // Four rewards over 100 garbage make segments of 25, so 24 is just short of the first.
    EXPECT_FLOAT_EQ(jam->GetPartialProgressBar(), 24.0f / 25);
    // The sums are 25, 50, 75 and 100, one segment per call, because a call moves on by a single
    // segment.
    for (const int garbage : {1, 25, 25, 25}) jam->OnGarbageCollected(garbage);
    EXPECT_EQ(rewards[0]->mState, JamState::Ready);
    EXPECT_EQ(rewards[1]->mState, JamState::Given);
    EXPECT_EQ(rewards[2]->mState, JamState::Ready);
    EXPECT_EQ(rewards[3]->mState, JamState::Ready);
    EXPECT_EQ(jam->mSegmentIndex, 4);
    EXPECT_FALSE(jam->GetNextReward());
    // This configuration lists no seeds per goal, so passing segments pays none.
    EXPECT_EQ(jam->CurrentTokensAmount, 0);
}

TEST_F(DAZManagerTest, TreesSpendSeedsAndGrowByRuns) {
    const Ref<DAZManager> jam = Start();
    // Reaches the first goal, which pays the 2 seeds spent by the two calls that follow.
    jam->OnGarbageCollected(33);
    jam->OnGoodActionDone("Spot_A");
    jam->OnGoodActionDone("");        // counted, nothing planted
    jam->OnGoodActionDone("Spot_B");  // beyond the two asked for
    EXPECT_EQ(jam->GoodActionsDone, 2);
    EXPECT_EQ(jam->CurrentTokensAmount, 0);
    // Two actions were counted but only Spot_A was recorded: the empty name adds no entry, and
    // Spot_B came after the limit of 2.
    ASSERT_EQ(jam->GoodActions.size(), 1u);
    EXPECT_FALSE(jam->GetDAZGoodActionData("Spot_B"));
    const Ref<DAZGoodActionData> spot = jam->GetDAZGoodActionData("Spot_A");
    ASSERT_TRUE(spot);
    for (int run = 0; run < 5; ++run) jam->OnGameRunStart();
    EXPECT_EQ(spot->mGameLoopsCount, 5);
    // The configuration asks for 2 runs per state, so 5 runs give 5 / 2 = 2 in whole numbers.
    EXPECT_EQ(spot->State(), 2);
    GameEventsManagersController::Instance()->IsPlayingGameEvent = false;
    jam->OnGameRunStart();  // a normal run ages nothing
    EXPECT_EQ(spot->mGameLoopsCount, 5);
    EXPECT_EQ(jam->GameRunsDone, 5);
}

// The controller's jam is the one played: its garbage, seeds, trees and rewards outlast a restart.
TEST_F(DAZManagerTest, ThePlayedJamIsSavedAndReadBack) {
    Ref<DAZManager> jam = Start(kOcean);
    jam->OnGameRunStart();
    jam->OnGarbageCollected(30);
    (*jam->GetRewards())[0]->mState = JamState::Given;
    (*jam->GetRewards())[0]->mMainRewardSkuUsed = true;
    // The ocean jam has no seeds to spend, yet the action is counted and its spot recorded.
    jam->OnGoodActionDone("Spot_A");
    const int worldwide = jam->WorldwideCount;
    const Value saved = GameEventsManagersController::Instance()->Save();
    ASSERT_TRUE(saved["jam1"].IsMap());
    EXPECT_EQ(GameDataUtils::GetValue(saved["jam1"], "TotalGarbageCollected", 0), 30);
    EXPECT_EQ(saved["jam1"]["GoodActionSpawnerName0"].AsString(), "Spot_A");

    // Goes through text and back, so the check covers what a save on disk can hold and not just
    // the values in memory.
    jam = Start(kOcean, Json::Parse(Json::Write(saved)));
    EXPECT_EQ(jam->TotalGarbageCollected, 30);
    EXPECT_EQ(jam->mSegmentIndex, 1);
    EXPECT_EQ(jam->GameRunsDone, 1);
    EXPECT_EQ(jam->GoodActionsDone, 1);
    // Starting again from a save must not count another day on the worldwide counter.
    EXPECT_EQ(jam->WorldwideCount, worldwide);
    ASSERT_EQ(jam->GoodActions.size(), 1u);
    EXPECT_EQ(jam->GoodActions[0]->mSpawnerId, "Spot_A");
    const auto& rewards = *jam->GetRewards();
    EXPECT_EQ(rewards[0]->mState, JamState::Given);  // not paid again
    EXPECT_TRUE(rewards[0]->mMainRewardSkuUsed);
    // 30 + 20 = 50 passes the second segment. The first reward stays given and the second becomes
    // ready, so the restored segment and states carry on from where they were.
    jam->OnGarbageCollected(20);
    EXPECT_EQ(rewards[0]->mState, JamState::Given);
    EXPECT_EQ(rewards[1]->mState, JamState::Ready);

    // Through the backup of an interrupted run as well.
    const Ref<GameEventManager> base = jam;
    const Value backup = base->Save();
    jam->TotalGarbageCollected = 0;
    // This time the controller already holds a jam, so the load fills that same object, with no
    // new start in between.
    GameEventsManagersController::Instance()->Load(backup);
    EXPECT_EQ(jam->TotalGarbageCollected, 50);
}

TEST_F(DAZManagerTest, SavedValuesOfTheWrongKindReadAsDefaults) {
    // A word, a list and a state of 7 stand where other values belong. HasToShowInfo is well
    // formed and differs from its default, which proves that the entry was read and not dropped as
    // a whole.
    const Value saved = Json::Parse(R"({"jam1": {"TotalGarbageCollected": "lots", "SegmentIndex": [1],
      "GoodActionSpawnerName0": "Spot_A", "GoodActionGameLoopDone0": "x", "RewardState0": 7,
      "HasToShowInfo": false}})");
    const Ref<DAZManager> jam = Start(kJam, saved);
    EXPECT_EQ(jam->TotalGarbageCollected, 0);
    EXPECT_EQ(jam->mSegmentIndex, 0);
    EXPECT_FALSE(jam->HasToShowInfoPopup);
    EXPECT_EQ((*jam->GetRewards())[0]->mState, JamState::Locked);
    // The spot's name is valid, so the tree is kept and only its unreadable run count falls back
    // to 0.
    ASSERT_EQ(jam->GoodActions.size(), 1u);
    EXPECT_EQ(jam->GoodActions[0]->mGameLoopsCount, 0);
    // The jam still works from its defaults: 40 passes the first goal at 33 and pays 2 seeds.
    jam->OnGarbageCollected(40);
    EXPECT_EQ(jam->CurrentTokensAmount, 2);
}

TEST_F(DAZManagerTest, RegionalTiersByGarbage) {
    const Ref<DAZManager> jam = Regional();
    // The total is the sum of the zones, 600 + 400.
    EXPECT_EQ(jam->TotalGarbageToCollect, 1000);
    // A tier is given at nine tenths of its percentage: 25 percent of 1000 is 250, reduced to 225.
    // The others go from 500 to 450 and from 1000 to 900.
    EXPECT_EQ(jam->GetAmountGarbageToCollectToGiveRewardQRV(0), 225);
    EXPECT_EQ(jam->GetAmountGarbageToCollectToGiveRewardQRV(1), 450);
    EXPECT_EQ(jam->GetAmountGarbageToCollectToGiveRewardQRV(2), 900);
    EXPECT_EQ(jam->GetRewardIndex(), 0);
    // Exactly on the second tier's reduced threshold, which counts as reached.
    jam->TotalGarbageCollected = 450;
    EXPECT_EQ(jam->GetRewardIndex(), 2);
    EXPECT_EQ(jam->GetIAPRewardIndex(), 2);
    EXPECT_EQ(jam->GetMaxRewardIndex(), 1);  // 500 without the reduction
    auto& tiers = *jam->GetRegionalRewards();
    tiers[0].mGiven = true;
    // Still 2 and not 1: the answer is the number of tiers reached while one of them is open, and
    // it falls to 0 once both are given.
    EXPECT_EQ(jam->GetRewardIndex(), 2);
    tiers[1].mGiven = true;
    EXPECT_EQ(jam->GetRewardIndex(), 0);
    EXPECT_EQ(tiers[2].mAltAmount, 900);
    ASSERT_EQ(jam->InvaderSharkTypes.size(), 1u);
    EXPECT_EQ(jam->InvaderHonors["Level1"][0], 100);

    // Later applications of the live events change nothing.
    jam->InitDAZ(Json::Parse(R"({"Zones": {"Bay": {"AmountToCollect": 5}}})"), RunningGameEventRecord("jam2"));
    // Had the second start been applied, the total would be 5 and the id jam2.
    EXPECT_EQ(jam->TotalGarbageToCollect, 1000);
    EXPECT_EQ(jam->EventId(), "jam1");
}

TEST_F(DAZManagerTest, TheRegionalRecordKeepsGarbageAndTiers) {
    const Ref<DAZManager> jam = Regional();
    jam->TotalGarbageCollected = 300;
    (*jam->GetRegionalRewards())[0].mGiven = true;
    (*jam->GetRegionalRewards())[0].mGivenType = "AltReward";
    jam->mTrashSpawnersCollected = {"T1", "T2"};
    const Value saved = jam->SaveCN();
    const Value& entry = saved["jam1"];
    std::vector<std::string> keys;
    // Collects the names in the order they were written, so the comparison below pins the order of
    // the record as well as its contents. Tiers not yet given are written too: the record holds
    // two paid tiers, one of each kind for the invaders and three normal ones.
    for (const auto& [key, value] : entry.AsMap()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"GameEventRunsDone",
                                              "GameEventStartedAtRun",
                                              "TotalGarbageCollected",
                                              "GoodActionsDone",
                                              "CurrentTokensAmount",
                                              "FinalTokensGot",
                                              "SegmentIndex",
                                              "WorldwideCount",
                                              "WorldwideDaysPassed",
                                              "HasToShowInfo",
                                              "IAPRewardGiven0",
                                              "IAPRewardGivenType0",
                                              "IAPRewardGiven1",
                                              "IAPRewardGivenType1",
                                              "Level1INVADERIAPRewardGiven0",
                                              "Level1INVADERIAPRewardGivenType0",
                                              "Level1INVADERRewardGiven0",
                                              "Level1INVADERRewardGivenType0",
                                              "RewardGiven0",
                                              "RewardGivenType0",
                                              "RewardGiven1",
                                              "RewardGivenType1",
                                              "RewardGiven2",
                                              "RewardGivenType2",
                                              "GGJamTrashSpawnerCollected"}));
    // The list of spawners is stored as one string, joined by a bar, and is split into the same
    // two names when loaded below.
    EXPECT_EQ(entry["GGJamTrashSpawnerCollected"].AsString(), "T1|T2");

    const Ref<DAZManager> again = Regional(Json::Parse(Json::Write(saved)));
    EXPECT_EQ(again->TotalGarbageCollected, 300);
    EXPECT_TRUE((*again->GetRegionalRewards())[0].mGiven);
    EXPECT_EQ((*again->GetRegionalRewards())[0].mGivenType, "AltReward");
    // The second tier was never given, which shows that the flags return to their own tiers.
    EXPECT_FALSE((*again->GetRegionalRewards())[1].mGiven);
    EXPECT_EQ(again->mTrashSpawnersCollected, (std::vector<std::string>{"T1", "T2"}));

    // A jam that never started saves nothing.
    EXPECT_TRUE(New<DAZManager>()->SaveCN().IsNull());
    // The same holds for the other save format: without a start there is no event to store values
    // under.
    EXPECT_TRUE(New<DAZManager>()->SaveTarvo().IsNull());
}
