/*
 * Checks the honour road: which tiers are reached, how the bar fills, and how the level is stored,
 * raised and reset for a new season. The manager reads the tiers from the configuration, while the
 * level, the honour and the flags live in the regional user data, so tests set up state through
 * both. The level is kept in a table keyed by the season's end date, here 20261231, and it selects
 * which tiers the other calls answer for.
 */
#include <gtest/gtest.h>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Json.h"
#include "liveops/invaders/ReduvIvudirodManager.h"
#include "liveops/jam/DAZManager.h"
#include "regional/shell/save/QRVTool.h"
#include "shop/inventory/InventoryManager.h"
#include "support/Game.h"
#include "support/Testing.h"

namespace {

namespace Tool = QRV::QRVTool;

/// Two levels of three tiers at 100, 200 and 300 honour, on a bar that places them at 0.3, 0.6 and 1.
constexpr std::string_view kHonourRoad = R"({
  "InvaderCollectPercentage": "0,30,60,100",
  "InvaderRewards": {
    "Level1": {
      "minSharkType": "reef",
      "InvaderReward1": {"Honor": 100, "Sku": "Gems", "Amount": 20, "AltSku": "Coins", "AltAmount": 2000,
                         "Normal": {"Sku": "Coins", "Amount": 500}},
      "InvaderReward2": {"Honor": 200, "Sku": "Gems", "Amount": 30, "Normal": {"Sku": "Coins", "Amount": 800}},
      "InvaderReward3": {"Honor": 300, "Sku": "Gems", "Amount": 50, "Normal": {"Sku": "Gems", "Amount": 5}}},
    "Level2": {
      "minSharkType": "tiger",
      "InvaderReward1": {"Honor": 400, "Sku": "Gems", "Amount": 60, "Normal": {"Sku": "Coins", "Amount": 900}},
      "InvaderReward2": {"Honor": 600, "Sku": "Gems", "Amount": 90, "Normal": {"Sku": "Coins", "Amount": 1200}}},
    "Level3": {}}})";

/// The regional save loaded, an invaders season ending on the last day of 2026 and the honour road configured.
class HonourRoadTest : public testing::Test {
protected:
    HonourRoadTest() {
        game.GoToTitle();
        // This date becomes the key \"20261231\" that the level table is checked against in the
        // tests below.
        ReduvIvudirodManager::Instance()->mSeassonEndsAt = DateTime(2026, 12, 31, 12);
        jam->InitGGJCN(Json::Parse(kHonourRoad), nullptr);
    }
    // Reads the stored table itself, so a test can see which keys were kept and not just the level
    // the manager reports.
    static Value LevelTable() { return Tool::getUserDataDictionaryByKey(DAZManager::CURRENT_ZBZL_LEVEL_KEY); }

    Game game;
    Ref<DAZManager> jam = New<DAZManager>();
};

}  // namespace

TEST_F(HonourRoadTest, TiersToCollectCountTheReachedOnesUntilAllAreGiven) {
    struct Case {
        int honour;
        int given;  // the first tiers given
        int toCollect;
        bool completed;
    };
    // The answer is the number of tiers reached, as long as one of them is still to be given, and
    // otherwise 0. At 250 honour two tiers are reached: with one given the answer stays 2, with
    // both given it drops to 0. The callback runs only in the rows where the whole level has been
    // given.
    for (const auto [honour, given, toCollect, completed] : {Case{50, 0, 0, false},
                                                             {250, 0, 2, false},
                                                             {250, 1, 2, false},
                                                             {250, 2, 0, false},
                                                             {300, 2, 3, false},
                                                             {300, 3, 0, true},
                                                             {900, 3, 0, true}}) {
        SCOPED_TRACE(testing::Message() << honour << " with " << given << " given");
        std::vector<DAZManager::Reward>& tiers = jam->GetInvaderRewards();
        // The rewards come back by reference, so these flags change the manager's own tiers.
        // Setting all three also clears what the previous row left behind.
        for (int tier = 0; tier < 3; ++tier) tiers[tier].mGiven = tier < given;
        int calls = 0;
        EXPECT_EQ(jam->GetInvaderRewardIndex(honour, {kNoOwner, [&calls] { ++calls; }}), toCollect);
        EXPECT_EQ(calls, completed ? 1 : 0);
        // The paid tiers have flags of their own, untouched by the loop above, so this count
        // follows honour alone: 250 gives 2, and 900 is capped at 3.
        EXPECT_EQ(jam->GetInvaderIAPRewardIndex(honour), std::min(honour / 100, 3));  // none of them given
    }
    // Tiers are counted from 0, so index 1 is the second one, at 200 honour.
    EXPECT_EQ(jam->GetCurrentNeedHonor(1), 200);
    EXPECT_EQ(jam->GetInvaderIapRewards()[0].mAltAmount, 2000);
    EXPECT_EQ(jam->GetInvaderRewards()[0].mAltSku, "Coins");  // a normal reward doubles as its alternative
}

TEST_F(HonourRoadTest, TheBarFillsBetweenTheTiersPositions) {
    // Each stretch is filled in proportion between its two tiers. 150 is halfway from 100 to 200,
    // so halfway from 0.3 to 0.6, which is 0.45; 250 is halfway from 0.6 to 1, which is 0.8.
    for (const auto [honour, fill] : {std::pair{0, 0.0f}, {50, 0.15f}, {150, 0.45f}, {250, 0.8f}, {300, 1.0f}}) {
        SCOPED_TRACE(honour);
        EXPECT_FLOAT_EQ(jam->GetCurentInvaderRewardPorgress(honour), fill);
    }
}

TEST_F(HonourRoadTest, ALevelWithoutTiersIsCompleteAndOneNotConfiguredNeverRises) {
    // Level3 is configured but empty: with nothing left to give it counts as complete even at 0
    // honour, so the callback runs and the bar is full.
    jam->SetCurrentRewadIndex(3);
    int calls = 0;
    EXPECT_EQ(jam->GetInvaderRewardIndex(0, {kNoOwner, [&calls] { ++calls; }}), 0);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(jam->GetCurentInvaderRewardPorgress(0), 1);

    // Level4 has no entry at all. That must not count as complete, or the callback would run again
    // and the level could rise past the configuration; the counter therefore stays at 1.
    jam->SetCurrentRewadIndex(4);
    EXPECT_EQ(jam->GetInvaderRewardIndex(900, {kNoOwner, [&calls] { ++calls; }}), 0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(jam->GetCurrentNeedHonor(0), 0);
    EXPECT_TRUE(jam->GetInvaderRewards().empty());
}

TEST_F(HonourRoadTest, ANewWeekKeepsOnlyItsOwnKeyAtLevelOne) {
    Tool::setUserDataDictionaryByKey(DAZManager::CURRENT_ZBZL_LEVEL_KEY,
                                     Json::Parse(R"({"20261217": 3, "20261224": 5})"));
    // Reading the level is what rewrites the table: the entries of the two earlier weeks go, and
    // the current week starts at 1 instead of inheriting 3 or 5. The plain index key receives the
    // same value.
    EXPECT_EQ(jam->CurrentRewadIndex(), 1);
    EXPECT_EQ(Json::Write(LevelTable()), R"({"20261231":1})");
    EXPECT_EQ(Tool::getUserDataByKey(DAZManager::INVCURRENTREWARDINDEXKEY, 0), 1);
}

TEST_F(HonourRoadTest, TheLevelRisesToFiveAndNoFurther) {
    EXPECT_FALSE(jam->ToNextLevel());  // no table yet
    // The refused rise above had no entry to work on. This read reports level 1, and the four
    // rises after it take the level from 2 to 5.
    EXPECT_EQ(jam->CurrentRewadIndex(), 1);
    for (int level = 2; level <= 5; ++level) EXPECT_TRUE(jam->ToNextLevel());
    // The expected message is announced before the call that logs it.
    ExpectError("已经是最后一档 20261231");
    EXPECT_FALSE(jam->ToNextLevel());
    EXPECT_EQ(Json::Write(LevelTable()), R"({"20261231":5})");

    // A stored 0 is treated like a missing entry: the rise fails and the table keeps its 0.
    Tool::setUserDataDictionaryByKey(DAZManager::CURRENT_ZBZL_LEVEL_KEY, Json::Parse(R"({"20261231": 0})"));
    ExpectError("出错 没找到key?? 20261231");
    EXPECT_FALSE(jam->ToNextLevel());
    EXPECT_EQ(Json::Write(LevelTable()), R"({"20261231":0})");
}

TEST_F(HonourRoadTest, ANewSeasonAfterARiseReadsTheRaisedLevelAndSellsItsPackAgain) {
    // The second level's pass, bought: its marker item is in the inventory.
    const Ref<InventoryManager> inventory = Rozu::_Instance->_InventoryManager;
    inventory->AddItemToInventory("Road Pass Lv2", 1, false);
    ASSERT_EQ(inventory->GetItemQuantity("Road Pass Lv2"), 1);
    jam->GetInvaderRewards()[0].mGiven = true;
    jam->GetInvaderIapRewards()[0].mGiven = true;
    // Honour and flag get values a fresh save would not have, so that the reset by the new season
    // can be seen.
    Tool::setUserDataByKey(DAZManager::INVADDITIVEHONORKEY, 300);
    Tool::setUserDataByKey(DAZManager::INVGETHONORLEFTKEY, true);

    ASSERT_TRUE(jam->ToNextLevel());
    jam->CreateNewSeason();
    EXPECT_EQ(jam->CurrentRewadIndex(), 2);
    // 400 is the first tier of Level2, which shows that the tiers follow the raised level.
    EXPECT_EQ(jam->GetCurrentNeedHonor(0), 400);
    EXPECT_EQ(inventory->GetItemQuantity("Road Pass Lv2"), 0);
    EXPECT_EQ(Tool::getUserDataByKey(DAZManager::INVCURRENTREWARDINDEXKEY, 0), 2);
    // The defaults of -1 here and true on the next line differ from the expected values, so a
    // missing key cannot pass for one that was reset.
    EXPECT_EQ(Tool::getUserDataByKey(DAZManager::INVADDITIVEHONORKEY, -1), 0);
    EXPECT_FALSE(Tool::getUserDataByKey(DAZManager::INVGETHONORLEFTKEY, true));
    // Goes back to Level1, whose first tiers were marked as given above: the new season cleared
    // the flags of that level too, not just those of the level it moved to.
    jam->SetCurrentRewadIndex(1);
    EXPECT_FALSE(jam->GetInvaderRewards()[0].mGiven);
    EXPECT_FALSE(jam->GetInvaderIapRewards()[0].mGiven);
}

TEST_F(HonourRoadTest, TheUncalledLevelAndTierReadsStillAnswer) {
    Tool::setUserDataByKey(DAZManager::INVADDITIVEHONORKEY, 250);
    // Takes the honour from the user data instead of an argument: 250 reaches the tiers at 100 and
    // 200.
    EXPECT_EQ(jam->GetMaxInvaderRewardIndex(), 2);
    EXPECT_FALSE(jam->IsInvaderUnlocked());
    jam->TotalGarbageCollected = 50;
    EXPECT_TRUE(jam->IsInvaderUnlocked());

    // Level 0 stands for none chosen, which makes the search below pick one from the sharks the
    // player can use.
    jam->SetCurrentRewadIndex(0);
    jam->FindInvaderSeasonRewardIndex();  // a new player has the first shark only
    EXPECT_EQ(jam->CurrentRewadIndex(), 1);
    jam->SetCurrentRewadIndex(0);
    // Level2 asks for the tiger, so unlocking it moves the result from 1 to 2.
    SharkStats::OfRoot()->GetStats(SharkType::tiger)->m_progress.playLocked = false;
    jam->FindInvaderSeasonRewardIndex();
    EXPECT_EQ(jam->CurrentRewadIndex(), 2);
    jam->SetCurrentRewadIndex(4);
    jam->FindInvaderSeasonRewardIndex();  // a valid level is kept
    EXPECT_EQ(jam->CurrentRewadIndex(), 4);
}
