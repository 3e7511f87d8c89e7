/*
 * Runs a GameEventsManager2023 from its JSON configuration through points, rewards, tips, the
 * story and the save. Tests get the event from Start, which reads the story, hands over the saved
 * data and then has the controller make the manager. After that they change the event's fields
 * directly and read the results back from the event, the controller's Save or Preferences. The
 * controller and the trigger manager are shared instances, so the order of these calls decides
 * which state a new event picks up.
 */
#include "liveops/gameevents/GameEventsManager2023.h"

#include "engine/platform/Preferences.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "liveops/gameevents/GameTriggersManager.h"
#include "support/GameEventRecords.h"
#include "support/Testing.h"

namespace {

using EState = GameEventsManager2023::Reward::EState;
using TokenState = GameEventsManager2023::TipToken::EState;

// A track of 1000 points in four segments, a story of two steps and three tips.
constexpr std::string_view kHalloween = R"({
  "GameEventClass": "GameEventsManager2023", "GameMode": "halloween",
  "TotalEventPointsToCollect": 1000, "EventPointsSegmentGoals": 4, "FirstGameTrigger": "Intro",
  "Rewards": ["Coins:100", "Gems:5", "Coins:300:Straw Hat", "Gems:20"],
  "Tips": {"Tokens": [{"category": 1, "title": "TIP_A", "text": "TIP_A_TEXT", "reward": "Gems:3"},
                      {"category": 9, "reward": "Coins:50"},
                      {"category": "2"}]}
})";

/// The story that the configuration's trigger file would give.
void ReadStory() {
    // Neither trigger has conditions or actions, so updating the story never moves it on by
    // itself. A change of trigger in these tests comes from an explicit activation or from a save.
    GameTriggersManager::Instance()->GetGameEvents(Json::Parse(R"([{"sku": "Intro"}, {"sku": "Witch"}])").AsList());
}

class GameEventsManager2023Test : public GameEventTest {
protected:
    /// The Halloween event as the live events start it, after the save has handed over what it holds (an empty
    /// dictionary at a first start).
    Ref<GameEventsManager2023> Start(const Value& saved = Value::NewMap()) {
        // The story has to be known before the manager is made, because the event then makes its
        // first or its saved trigger the current one.
        ReadStory();
        GameEventsManagersController& controller = *GameEventsManagersController::Instance();
        controller.Load(saved);
        controller.InitGameEventManager(Json::Parse(kHalloween), RunningGameEventRecord("halloween1"));
        return controller.GameEventManager.As<GameEventsManager2023>();
    }
};

}  // namespace

TEST_F(GameEventsManager2023Test, ReadsItsTrackAndTipsFromTheConfiguration) {
    const Ref<GameEventsManager2023> event = Start();
    ASSERT_TRUE(event);
    EXPECT_TRUE(event->IsActive());
    // 1000 points over 4 segments give 250 each.
    EXPECT_EQ(event->EventPointsPerSegment, 250);
    ASSERT_EQ(event->GetRewards().size(), 4u);
    EXPECT_EQ(event->GetRewards()[2]->mMainRewardSku, "Straw Hat");
    const auto& tokens = *event->TipsTokens();
    ASSERT_EQ(tokens.size(), 3u);
    // Categories count from one in the configuration and from zero here: 1 becomes 0, and the text
    // "2" becomes 1. The 9 ends at index 4.
    EXPECT_EQ(tokens[0]->categoryIndex, 0);
    EXPECT_EQ(tokens[0]->rewardSku, "Gems");
    EXPECT_EQ(tokens[0]->rewardAmount, 3);
    EXPECT_EQ(tokens[1]->categoryIndex, 4);
    EXPECT_EQ(tokens[2]->categoryIndex, 1);
    // A tip without a reward entry still pays something, namely one coin.
    EXPECT_EQ(tokens[2]->rewardSku, "Coins");
    EXPECT_EQ(tokens[2]->rewardAmount, 1);
    // A first start begins the story at its first trigger.
    EXPECT_EQ(GameTriggersManager::Instance()->GetCurrentGameTriggerSku(), "Intro");
}

TEST_F(GameEventsManager2023Test, PointsStopAtTheSegmentsGoalUntilItsRewardIsUnlocked) {
    const Ref<GameEventsManager2023> event = Start();
    // The first segment is capped at 250, so only 10 of the next 30 points count, in the total as
    // in the run's own counter. The second call adds nothing to either.
    event->TotalEventPointsCollected = 240;
    event->OnEventPointsCollected(30);
    EXPECT_EQ(event->TotalEventPointsCollected, 250);
    event->OnEventPointsCollected(30);
    EXPECT_EQ(event->TotalEventPointsCollected, 250);
    EXPECT_EQ(event->EventPointsCollectedCurrentRun, 10);
    EXPECT_FLOAT_EQ(event->GetBarProgress(), 1);

    // Unlocking opens the next segment, which starts at 250. The 30 points now fit in full: 280 in
    // all, which is 30 of 250 on the bar and 280 of 1000 overall.
    event->UnlockReward(0);
    EXPECT_EQ(event->GetRewards()[0]->mState, EState::Ready);
    EXPECT_TRUE(event->WasRewardedThisRun);
    event->OnEventPointsCollected(30);
    EXPECT_EQ(event->TotalEventPointsCollected, 280);
    EXPECT_FLOAT_EQ(event->GetBarProgress(), 30.0f / 250);
    EXPECT_FLOAT_EQ(event->GetProgress(), 0.28f);

    // An unlocked reward stays as it is, but the segment still moves on.
    event->GetRewards()[1]->mState = EState::Given;
    // Cleared first, so that the check below shows whether this second unlocking sets it again.
    event->WasRewardedThisRun = false;
    event->UnlockReward(1);
    EXPECT_EQ(event->GetRewards()[1]->mState, EState::Given);
    EXPECT_FALSE(event->WasRewardedThisRun);
    EXPECT_EQ(event->mSegmentIndex, 2);

    // The last points never pass the total, even below a higher segment cap.
    event->mSegmentIndex = 5;
    // Segment index 5 would put the cap at 6 * 250 = 1500, so it is the total of 1000 that cuts
    // 990 + 30 down.
    event->TotalEventPointsCollected = 990;
    event->OnEventPointsCollected(30);
    EXPECT_EQ(event->TotalEventPointsCollected, 1000);
    event->OnEventPointsCollected(30);
    EXPECT_EQ(event->TotalEventPointsCollected, 1000);
}

TEST_F(GameEventsManager2023Test, ASaveBringsBackTrackRewardsTipsAndStory) {
    const Ref<GameEventsManager2023> event = Start();
    event->TotalEventPointsCollected = 400;
    // This moves the segment index to 1, which agrees with 400 points lying between 250 and 500.
    event->UnlockReward(0);
    event->GetRewards()[0]->mState = EState::Given;
    event->GetRewards()[0]->mMainRewardSkuUsed = true;
    (*event->TipsTokens())[0]->state = TokenState::TokenRewarded;
    (*event->TipsTokens())[1]->state = TokenState::TokenFound;
    event->HasToShowInfoPopup = false;
    GameTriggersManager::Instance()->ActivateGameEvent("Witch");
    // With Intro current, the activation of Witch takes effect at the update. Without this call
    // the save would still name Intro.
    GameTriggersManager::Instance()->UpdateGameEvents();
    // Going through text gives the loader the value kinds that a parsed save has, not the ones
    // that Save put in.
    const Value saved = Json::Parse(Json::Write(GameEventsManagersController::Instance()->Save()));
    // Token states are saved as numbers in the order of the tips: 2 rewarded, 1 found, 0 not
    // found.
    EXPECT_EQ(saved["halloween1"]["EventTipTokens"].AsString(), "2,1,0");
    EXPECT_EQ(saved["halloween1"]["CurrentGameEvent"].AsString(), "Witch");

    // A manager still in place would take the saved data itself and pass its progress on to its
    // successor. With it gone, what comes back can only stem from the save.
    GameEventsManagersController::Instance()->GameEventManager = nullptr;
    const Ref<GameEventsManager2023> back = Start(saved);
    EXPECT_NE(back, event);
    EXPECT_EQ(back->TotalEventPointsCollected, 400);
    EXPECT_EQ(back->mSegmentIndex, 1);
    EXPECT_FALSE(back->HasToShowInfoPopup);
    EXPECT_EQ(back->GetRewards()[0]->mState, EState::Given);
    EXPECT_TRUE(back->GetRewards()[0]->mMainRewardSkuUsed);
    // Only the found token still waits for its reward, while the collected count includes the
    // rewarded one too.
    EXPECT_EQ(back->GetTipsTokensFoundToBeRewarded(), 1);
    EXPECT_EQ(back->GetTipsTokensCollected(), 2);
    EXPECT_EQ(GameTriggersManager::Instance()->GetCurrentGameTriggerSku(), "Witch");
}

TEST_F(GameEventsManager2023Test, ExtraOrUnreadableTokenStatesLeaveTheStoryGoingOn) {
    // Saved by a configuration with more tips; one part is no number, and one no state.
    const Ref<GameEventsManager2023> event = Start(Json::Parse(R"({"halloween1": {
        "EventTipTokens": "1,x,9,2,2", "CurrentGameEvent": "Witch", "RewardState0": 7, "SegmentIndex": "two"}})"));
    // Parts are matched to tips by position. The "x" and the 9 leave their tips not found without
    // shifting the others, and the last two parts have no tip to go to.
    const auto& tokens = *event->TipsTokens();
    EXPECT_EQ(tokens[0]->state, TokenState::TokenFound);
    EXPECT_EQ(tokens[1]->state, TokenState::TokenNotFound);
    EXPECT_EQ(tokens[2]->state, TokenState::TokenNotFound);
    // The same holds for the track: a reward state of 7 falls back to locked, and a segment index
    // that is text falls back to 0.
    EXPECT_EQ(event->GetRewards()[0]->mState, EState::Locked);
    EXPECT_EQ(event->mSegmentIndex, 0);
    EXPECT_EQ(GameTriggersManager::Instance()->GetCurrentGameTriggerSku(), "Witch");
    GameTriggersManager::Instance()->UpdateGameEvents();
    EXPECT_EQ(GameEventsManagersController::Instance()->Save()["halloween1"]["CurrentGameEvent"].AsString(), "Witch");
}

TEST_F(GameEventsManager2023Test, ASavedEndKeepsTheStoryEnded) {
    Start(Json::Parse(R"({"halloween1": {"CurrentGameEvent": "EndOfTriggers"}})"));
    // The end is final: even a trigger that the story does have can't replace it.
    GameTriggersManager::Instance()->ActivateGameEvent("Intro");
    GameTriggersManager::Instance()->UpdateGameEvents();
    EXPECT_EQ(GameTriggersManager::Instance()->GetCurrentGameTriggerSku(), "EndOfTriggers");
}

TEST_F(GameEventsManager2023Test, AMilestoneIsReportedOncePerDevice) {
    AllowError("Rozu.SaveGame");
    const Ref<GameEventsManager2023> event = Start();
    event->OnNewStateActivated("Intro", "Shown");
    // The mark is kept per event, trigger and state, and in the device's preferences instead of
    // the event's save.
    EXPECT_EQ(Preferences::GetInt("DAZ23.halloween1.Intro.Shown"), 1);
    // A report rewrites the time spent, so this made-up value survives exactly when the repeated
    // call reports nothing.
    Preferences::SetInt(GameEventsManager2023::kTimeSpentKey, 12345);
    event->OnNewStateActivated("Intro", "Shown");
    EXPECT_EQ(Preferences::GetInt(GameEventsManager2023::kTimeSpentKey), 12345);
    event->OnNewStateActivated("Witch", "Shown");
    EXPECT_NE(Preferences::GetInt(GameEventsManager2023::kTimeSpentKey), 12345);
}

TEST_F(GameEventsManager2023Test, RunsCountOnlyWhileTheEventIsOn) {
    const Ref<GameEventsManager2023> event = Start();
    event->EventPointsCollectedCurrentRun = 7;
    event->OnGameRunStart();
    EXPECT_EQ(event->GameRunsDone, 1);
    EXPECT_EQ(event->EventPointsCollectedCurrentRun, 0);
    // The configuration sets no minimum of runs, yet a count of 0 is still too low, so the event
    // is off from here on. The run is then not counted, and the controller has nothing to save.
    TarvoAnalytics::m_GameLoopCount = 0;
    event->OnGameRunStart();
    EXPECT_EQ(event->GameRunsDone, 1);
    EXPECT_TRUE(GameEventsManagersController::Instance()->Save().IsNull());
}
