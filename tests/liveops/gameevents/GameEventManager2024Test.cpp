/*
 * Takes a four-phase game event through its configuration, battery stock, phase changes, prize and
 * saving. Start builds the event through the controller the way the game does, and EndEventRun
 * plays the end of one of its runs. A phase moves on when such a run ends with its target met, and
 * the batteries collected then drop to 0. Most tests set the event's fields directly to reach a
 * state, then check what a single step makes of it.
 */
#include "liveops/gameevents/GameEventManager2024.h"

#include "engine/platform/Preferences.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "support/GameEventRecords.h"
#include "support/Testing.h"

namespace {

using EState = GameEventManager2024::Reward::EState;

// Batteries of the second phase lowered to 11, the third left as it is, the fourth unreadable.
constexpr std::string_view kWarmingSea = R"({
  "GameEventClass": "GameEventManager2024", "TrashbossToKill": 3, "MutantFishesToEat": 4,
  "BatteriesNeeded": "9,11,,x", "TimePerBattery": 1800, "MaxBatteriesStorage": 9, "WorldToLoad": "World_Mangrove",
  "Rewards": ["Gems:50:Baby EMI", "Coins:500"]
})";

class GameEventManager2024Test : public GameEventTest {
protected:
    /// The event as the live events start it, after the save has handed over what it holds.
    static Ref<GameEventManager2024> Start(const Value& saved = Value::NewMap()) {
        GameEventsManagersController& controller = *GameEventsManagersController::Instance();
        // Dropping the old event first makes Init build a new one, so a restart can't pass on
        // values still in memory. Load has to come before Init, which is when the new event
        // receives its saved record, found by the id daz24.
        controller.GameEventManager = nullptr;
        controller.Load(saved);
        controller.InitGameEventManager(Json::Parse(kWarmingSea), RunningGameEventRecord("daz24"));
        return controller.GameEventManager.As<GameEventManager2024>();
    }

    /// The end of an event run.
    static void EndEventRun(GameEventManager2024& event) {
        // The flag tells OnGameRunEnd that the run belonged to the event. It is cleared again
        // afterwards so that a later direct call counts as a normal run.
        GameEventsManagersController::Instance()->IsPlayingGameEvent = true;
        event.OnGameRunEnd();
        GameEventsManagersController::Instance()->IsPlayingGameEvent = false;
    }

    // Going through text puts the values through the same writing and parsing as a stored save, so
    // a type lost on the way would show.
    static Value SavedAndRead() { return Json::Parse(Json::Write(GameEventsManagersController::Instance()->Save())); }
};

}  // namespace

TEST_F(GameEventManager2024Test, ReadsItsPhasesAndBatteriesFromTheConfiguration) {
    const Ref<GameEventManager2024> event = Start();
    ASSERT_TRUE(event);
    EXPECT_TRUE(event->IsActive());
    EXPECT_FALSE(event->WorldToLoad.has_value());  // its runs are the normal ones
    // The first phase's milestone is on disk at once: a game killed now does not report it again.
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("DAZ24.daz24.daz24_2040."), 1);
    EXPECT_EQ(event->mMutantFishesToEat, 4);
    EXPECT_EQ(event->mBallonsToKill, 3);
    // Read from "9,11,,x" position by position: the empty third entry and the unreadable fourth
    // keep their defaults, 16 and 20, without shifting the others.
    EXPECT_EQ(event->mBatteriesNeeded, (std::array<int32_t, 4>{9, 11, 16, 20}));
    ASSERT_EQ(event->GetRewards().size(), 2u);
    EXPECT_EQ(event->GetRewards()[0]->mMainRewardSku, "Baby EMI");
    EXPECT_FALSE(event->CanGainDAZCoins());
    EXPECT_EQ(event->GetTrackingYear(), "daz24_2040");
    EXPECT_EQ(event->GetBattriesCollected(), "9/9");
}

TEST_F(GameEventManager2024Test, TheStockFillsWithTimeUpToItsMaximum) {
    const Ref<GameEventManager2024> event = Start();
    event->mBatteriesStorage = 3;
    // At 1800 seconds a battery, 4000 seconds give two, so 3 becomes 5. The start moves on by 3600
    // and 400 seconds stay credited to the next one, which is why asking again adds nothing.
    event->mNewBatterySince = DateTime::Now().AddSeconds(-4000);
    EXPECT_EQ(event->GetCurrentBatteriesAvailable(), 5);
    EXPECT_NEAR((DateTime::Now() - event->mNewBatterySince).TotalSeconds(), 400, 2);
    EXPECT_EQ(event->GetCurrentBatteriesAvailable(), 5);

    // A full stock starts its interval again at every question.
    event->mBatteriesStorage = 8;
    // 7300 seconds would give four batteries, but 8 + 4 is cut to the maximum of 9, and the 100
    // seconds left over are dropped.
    event->mNewBatterySince = DateTime::Now().AddSeconds(-7300);
    EXPECT_EQ(event->GetCurrentBatteriesAvailable(), 9);
    EXPECT_EQ(event->mBatteriesStorage, 9);
    EXPECT_NEAR((DateTime::Now() - event->mNewBatterySince).TotalSeconds(), 0, 2);

    // Collecting moves one battery from the stock to the phase: 9 to 8 here, and 9 to 10 there.
    event->OnBatteryCollected();
    EXPECT_EQ(event->mBatteriesStorage, 8);
    EXPECT_EQ(event->mCurrentBatteries, 10);
}

TEST_F(GameEventManager2024Test, APhaseWhoseTargetsFellMovesOnAtTheEventRunsEnd) {
    const Ref<GameEventManager2024> event = Start();
    event->mCurrentPhase = GameEventManager2024::PHASE_2070;
    event->mCurrentBatteries = 10;
    EXPECT_FALSE(event->IsPlayButtonAvailable());
    event->mCurrentBatteries = 11;
    EXPECT_TRUE(event->IsPlayButtonAvailable());

    event->mMutantFishesEaten = 3;  // of 4: the run ended early
    EndEventRun(*event);
    EXPECT_EQ(event->mCurrentPhase, GameEventManager2024::PHASE_2070);
    EXPECT_FALSE(event->TryDisplayGreenGameJam());

    event->mMutantFishesEaten = 4;
    // The target of 4 is met by now, so the missing event flag is all that holds the phase back.
    event->OnGameRunEnd();  // a normal run changes nothing
    EXPECT_EQ(event->mCurrentPhase, GameEventManager2024::PHASE_2070);
    EndEventRun(*event);
    EXPECT_EQ(event->mCurrentPhase, GameEventManager2024::PHASE_2090);
    EXPECT_EQ(event->mCurrentBatteries, 0);
    EXPECT_TRUE(event->mMustOpenPopup);
    EXPECT_EQ(event->GetTrackingYear(), "daz24_2090");
}

// The target has to be tested as reached or passed; a test for equality would leave this player in
// the first phase for good.
TEST_F(GameEventManager2024Test, ACounterSavedPastItsTargetStillEndsThePhase) {
    // A kill in the seconds before the run's end, or a lowered target: 4 trash bosses of 3.
    const Ref<GameEventManager2024> event = Start(Json::Parse(R"({"daz24": {
        "CurrentPhase": 0, "TrashbossKilled": 4, "CurrentBatteries": 9}})"));
    EndEventRun(*event);
    EXPECT_EQ(event->mCurrentPhase, GameEventManager2024::PHASE_2070);
    EXPECT_EQ(event->mCurrentBatteries, 0);
}

TEST_F(GameEventManager2024Test, TheLastPhaseEndsTheEventAndReadiesItsPrize) {
    const Ref<GameEventManager2024> event = Start();
    event->mCurrentPhase = GameEventManager2024::PHASE_2100;
    // More than the 20 this phase needs; the surplus of 5 is not kept when the event ends.
    event->mCurrentBatteries = 25;
    event->mJellyBossKilled = 3;
    EndEventRun(*event);
    EXPECT_EQ(event->mCurrentPhase, GameEventManager2024::PHASES_ENDED);
    EXPECT_TRUE(event->GameEventEnded());
    EXPECT_EQ(event->mCurrentBatteries, 0);
    EXPECT_EQ(event->GetRewards()[0]->mState, EState::Ready);
    EXPECT_EQ(event->GetRewards()[1]->mState, EState::Locked);
    EXPECT_FALSE(event->IsPlayButtonAvailable());
    EXPECT_FALSE(event->ShowTokensHud());
    EXPECT_FALSE(event->GetBattriesCollected().has_value());
    EXPECT_EQ(event->GetEventMessage(), "");
}

TEST_F(GameEventManager2024Test, ARestartKeepsPhaseBatteriesKillsAndPrize) {
    const Ref<GameEventManager2024> event = Start();
    event->mCurrentPhase = GameEventManager2024::PHASE_2090;
    event->mBallonsKilled = 2;
    event->mSpawnersKilled = {"SP_Balloon_1", "SP_Balloon_3"};
    event->mCurrentBatteries = 7;
    event->mBatteriesStorage = 4;
    // Well under the 1800 seconds of an interval, so no battery is earned on the way and the stock
    // must come back as exactly 4.
    event->mNewBatterySince = DateTime::Now().AddSeconds(-100);
    event->GetRewards()[0]->mState = EState::Given;
    event->GetRewards()[0]->mMainRewardSkuUsed = true;
    const Value saved = SavedAndRead();
    // Names are saved one to a key, numbered from 0, so the second one is under
    // TrashBossKilledNames1.
    EXPECT_EQ(saved["daz24"]["TrashBossKilledNames1"].AsString(), "SP_Balloon_3");

    const Ref<GameEventManager2024> back = Start(saved);
    ASSERT_NE(back, event);
    EXPECT_EQ(back->mCurrentPhase, GameEventManager2024::PHASE_2090);
    EXPECT_EQ(back->mBallonsKilled, 2);
    EXPECT_EQ(back->mSpawnersKilled, (std::vector<std::string>{"SP_Balloon_1", "SP_Balloon_3"}));
    EXPECT_EQ(back->mCurrentBatteries, 7);
    EXPECT_EQ(back->mBatteriesStorage, 4);
    EXPECT_NEAR((DateTime::Now() - back->mNewBatterySince).TotalSeconds(), 100, 2);
    EXPECT_EQ(back->GetRewards()[0]->mState, EState::Given);
    EXPECT_TRUE(back->GetRewards()[0]->mMainRewardSkuUsed);
    EXPECT_FALSE(back->GameEventEnded());
}

TEST_F(GameEventManager2024Test, SavedValuesOfTheWrongKindGiveTheDefaults) {
    // Each entry fails in its own way: text or a list where a number belongs, a count of 3 with a
    // single name that is itself a list, and a reward state of 9 that matches no state. Each falls
    // back by itself, to the first phase, 9 batteries, no names and a locked prize.
    const Ref<GameEventManager2024> event = Start(Json::Parse(R"({"daz24": {
        "CurrentPhase": "two", "CurrentBatteries": [1], "TrashBosskilledCount": 3, "TrashBossKilledNames0": [5],
        "RewardState0": 9}})"));
    EXPECT_EQ(event->mCurrentPhase, GameEventManager2024::PHASE_2040);
    EXPECT_EQ(event->mCurrentBatteries, 9);
    EXPECT_TRUE(event->mSpawnersKilled.empty());
    EXPECT_EQ(event->GetRewards()[0]->mState, EState::Locked);
}
