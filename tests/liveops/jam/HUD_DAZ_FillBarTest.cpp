/*
 * Places the real fill bar prefab over a jam and checks how the bar follows it. Tests set the
 * jam's fields first, because the bar reads them as it starts, then place the bar and feed it
 * through the jam's pickup and good-action calls or the bar's own update methods. Time is stepped
 * with RunSeconds so that states in the middle of a flight, punch or blink can be read. The jam
 * lives in the shared GameEventsManagersController, so each test puts its own manager there or
 * clears it.
 */
#include "liveops/jam/HUD_DAZ_FillBar.h"

#include "engine/core/Format.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "liveops/battlepass/BattlePassRewardView.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "liveops/jam/DAZManager.h"
#include "liveops/jam/HUD_DAZGoal.h"
#include "run/state/GameLogic.h"
#include "support/GameEventRecords.h"
#include "support/Testing.h"
#include "ui/widgets/UIColorFX.h"

namespace {

class HUD_DAZ_FillBarTest : public GameEventTest {
protected:
    /// A jam of 300 garbage in three segments paying 2, 3 and 4 seeds, played in this run.
    Ref<DAZManager> Jam(std::string_view extra = "") {
        GameEventsManagersController& controller = *GameEventsManagersController::Instance();
        controller.GameEventManager = nullptr;
        // The extra text lands just before the closing brace, so it has to begin with a comma, as
        // in `, "4Roviz": true`. The thresholds work out at 100, 200 and 300 garbage.
        controller.InitGameEventManager(
            Json::Parse(Concat(R"({"GameEventClass": "DAZManager", "TotalGarbageToCollect": 300,
                "GarbageSegmentGoals": 3, "TokensAmountPerGoal": "2,3,4", "GoodActionsToDo": 10,
                "Rewards": ["Coins:100", "Gems:5", "Coins:300"])",
                               extra, "}")),
            RunningGameEventRecord("jam1"));
        controller.IsPlayingGameEvent = true;
        return controller.GameEventManager.As<DAZManager>();
    }
    static Handle<HUD_DAZ_FillBar> PlaceBar() {
        const Handle<GameObject> bar = Instantiate(Resources::Load<GameObject>("UIPrefabs/HUD/HUD_DAZ_FillBar"));
        RunFrames(1);
        // The bar may destroy itself during that first frame, which empties the handle, so it is
        // tested before use.
        return bar ? bar->GetComponent<HUD_DAZ_FillBar>() : nullptr;
    }
    static std::vector<Handle<HUD_DAZGoal>> Goals(const Handle<HUD_DAZ_FillBar>& bar) {
        std::vector<Handle<HUD_DAZGoal>> goals;
        // Needs real markers: in the ocean variant the entries of m_goalTransfroms are empty
        // handles, so this is for the plain jam.
        for (const Handle<Transform>& goal : bar->m_goalTransfroms) goals.push_back(goal->GetComponent<HUD_DAZGoal>());
        return goals;
    }
    static float Scale(const Handle<GameObject>& object) { return object->GetTransform()->LocalScale().x; }
};

}  // namespace

TEST_F(HUD_DAZ_FillBarTest, MarksEachSegmentAlongTheTrackWithItsSeedsOrItsTick) {
    const Ref<DAZManager> jam = Jam();
    jam->TotalGarbageCollected = 150;
    jam->mSegmentIndex = 1;  // the first segment has paid
    jam->CurrentTokensAmount = 2;
    jam->GoodActionsDone = 1;
    const Handle<HUD_DAZ_FillBar> bar = PlaceBar();
    ASSERT_TRUE(bar);
    EXPECT_EQ(HUD_DAZ_FillBar::Instance, bar);
    EXPECT_FALSE(bar->m_goalPrefab);  // the template is gone
    EXPECT_FLOAT_EQ(bar->m_fill->Width(), 460.0f / 2);

    const std::vector<Handle<HUD_DAZGoal>> goals = Goals(bar);
    ASSERT_EQ(goals.size(), 3u);
    // The track is 460 wide with its origin in the middle, so marker k sits at 460 * k / 3 - 230:
    // about -76.7, 76.7 and 230, the last one on the right edge.
    const float xs[] = {460.0f / 3 - 230, 460.0f * 2 / 3 - 230, 230};
    const char* amounts[] = {"x2", "x3", "x4"};
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        EXPECT_FLOAT_EQ(RectTransform::Require(*goals[index])->AnchoredPosition().x, xs[index]);
        EXPECT_EQ(goals[index]->m_amountLabel->GetText(), amounts[index]);
        // mSegmentIndex counts the segments already paid, so with 1 just marker 0 swaps its amount
        // for the tick and is darkened.
        const bool paid = index == 0;
        EXPECT_EQ(goals[index]->m_tick->ActiveSelf(), paid);
        EXPECT_EQ(goals[index]->m_amountLabel->GetGameObject()->ActiveSelf(), !paid);
        EXPECT_FLOAT_EQ(goals[index]->m_uiColorFX->brightness(), paid ? -0.4f : 0);
    }
    EXPECT_EQ(bar->m_tokensAmountLabel->GetText(), "2");
    EXPECT_EQ(bar->m_goodActionLabel->GetText(), "1/10");
    EXPECT_FALSE(bar->m_rewardView->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(bar->m_tideUp->ActiveSelf());
    EXPECT_FALSE(bar->m_tideDown->ActiveSelf());
    // The tide's arrow stays clear of the goals and of the panels beside the track.
    const auto bounds = [](const Handle<GameObject>& object) {
        const std::array<Vector3, 4> corners = RectTransform::Require(*object)->WorldCorners();
        return std::pair{Vector2(corners[0]), Vector2(corners[2])};
    };
    const auto [tideLow, tideHigh] = bounds(bar->m_tideUp);
    std::vector<Handle<GameObject>> others{bar->m_tokensAmountPanel, bar->m_goodActionsPanel};
    for (const Handle<HUD_DAZGoal>& goal : goals) others.push_back(goal->GetGameObject());
    for (const Handle<GameObject>& other : others) {
        const auto [low, high] = bounds(other);
        // Two rectangles are clear of each other as soon as they are separated on one axis; with
        // <=, touching edges still pass.
        const bool apart = tideHigh.x <= low.x || high.x <= tideLow.x || tideHigh.y <= low.y || high.y <= tideLow.y;
        EXPECT_TRUE(apart) << "the tide's arrow over " << other->Name();
    }
}

TEST_F(HUD_DAZ_FillBarTest, AllGarbageCollectedHidesTheTrackAndBothPanels) {
    const Ref<DAZManager> jam = Jam();
    // At 300 of 300 no markers are made at all, so the list is empty rather than filled with empty
    // handles, and the fill's parent, the track, is switched off.
    jam->TotalGarbageCollected = 300;
    const Handle<HUD_DAZ_FillBar> bar = PlaceBar();
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->m_goalTransfroms.empty());
    EXPECT_FALSE(bar->m_fill->GetTransform()->Parent()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(bar->m_tokensAmountPanel->ActiveSelf());
    EXPECT_FALSE(bar->m_goodActionsPanel->ActiveSelf());
}

TEST_F(HUD_DAZ_FillBarTest, WithoutAJamTheBarRemovesItself) {
    GameEventsManagersController::Instance()->GameEventManager = nullptr;
    const Handle<GameObject> bar = Instantiate(Resources::Load<GameObject>("UIPrefabs/HUD/HUD_DAZ_FillBar"));
    // The removal happens as the bar starts, so a frame has to pass before both the local handle
    // and the static Instance read as empty.
    RunFrames(1);
    EXPECT_FALSE(bar);
    EXPECT_FALSE(HUD_DAZ_FillBar::Instance);
}

TEST_F(HUD_DAZ_FillBarTest, APaidSegmentTicksItsMarkerAndTheSeedsCountWhenTheSeedLands) {
    const Ref<DAZManager> jam = Jam();
    const Handle<HUD_DAZ_FillBar> bar = PlaceBar();
    ASSERT_TRUE(bar);
    const Handle<HUD_DAZGoal> first = Goals(bar)[0];
    // Taken before the pickup, so the landing point is compared with the counter's resting place
    // and not with a panel that is being scaled.
    const Vector3 counter = bar->m_tokensAmountLabel->GetTransform()->Position();
    // Collecting 100 meets the first threshold and pays its 2 seeds. The fill width and the flying
    // seed change within this call, while the counter waits for the flight to end, somewhere
    // between 0.3 and 0.6 seconds.
    jam->OnGarbageCollected(100);
    EXPECT_FLOAT_EQ(bar->m_fill->Width(), 460.0f / 3);
    EXPECT_TRUE(bar->m_seedParticle->ActiveSelf());
    EXPECT_EQ(bar->m_seedParticleLabel->GetText(), "2");
    EXPECT_EQ(bar->m_tokensAmountLabel->GetText(), "0");  // not before the seed lands
    RunSeconds(0.3);
    // The marker swells during the flight and is not ticked yet; by 2 seconds the tick has
    // replaced the amount and the panel is back at its normal size.
    EXPECT_GT(Scale(first->m_uiColorFX->GetGameObject()), 1.1f);
    EXPECT_FALSE(first->m_tick->ActiveSelf());
    RunSeconds(0.3);
    EXPECT_FALSE(bar->m_seedParticle->ActiveSelf());
    EXPECT_EQ(bar->m_tokensAmountLabel->GetText(), "2");
    EXPECT_NEAR(bar->m_seedParticle->GetTransform()->Position().x, counter.x, 0.01f);
    RunSeconds(0.2);
    EXPECT_GT(Scale(bar->m_tokensAmountPanel), 1.05f);  // the punch
    RunSeconds(1.2);
    EXPECT_TRUE(first->m_tick->ActiveSelf());
    EXPECT_FALSE(first->m_amountLabel->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(first->m_uiColorFX->brightness(), -0.4f);
    EXPECT_NEAR(Scale(bar->m_tokensAmountPanel), 1, 0.01f);
}

TEST_F(HUD_DAZ_FillBarTest, SeedsBelowTheRememberedCountUpdateWithoutAPunch) {
    const Ref<DAZManager> jam = Jam();
    // Set before the bar is placed, so 5 becomes the count it remembers in m_tokensAmount.
    jam->CurrentTokensAmount = 5;
    const Handle<HUD_DAZ_FillBar> bar = PlaceBar();
    ASSERT_TRUE(bar);
    jam->CurrentTokensAmount = 1;  // four trees planted
    // The field was changed directly, so the bar has to be told; this brings the count down to 1
    // and leaves the remembered 5 alone.
    bar->UpdateTokens();
    jam->OnGarbageCollected(100);  // pays 2: 3 is still below 5
    RunSeconds(0.7);
    EXPECT_EQ(bar->m_tokensAmountLabel->GetText(), "3");
    EXPECT_FLOAT_EQ(Scale(bar->m_tokensAmountPanel), 1);
    // The label shows the jam's 3, but the remembered count stays at 5. Seeds won back after
    // planting therefore do not count as a new high and cause no punch.
    EXPECT_EQ(bar->m_tokensAmount, 5);
}

TEST_F(HUD_DAZ_FillBarTest, APlantedTreeFliesOneSeedAndCallsBackOnArrival) {
    const Ref<DAZManager> jam = Jam();
    jam->CurrentTokensAmount = 1;
    const Handle<HUD_DAZ_FillBar> bar = PlaceBar();
    ASSERT_TRUE(bar);
    // The jam records the action before the flight starts, yet the bar keeps reading "0/10" until
    // the seed arrives. Label and callback then change together, between 0.3 and 0.6 seconds.
    jam->OnGoodActionDone("Spot1");
    int arrived = 0;
    bar->PlantTree(Vector3(300, 200, 0), {bar, [&arrived] { ++arrived; }});
    EXPECT_EQ(bar->m_seedParticleLabel->GetText(), "1");
    RunSeconds(0.3);
    EXPECT_EQ(arrived, 0);
    EXPECT_EQ(bar->m_goodActionLabel->GetText(), "0/10");
    RunSeconds(0.3);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(bar->m_goodActionLabel->GetText(), "1/10");
    EXPECT_EQ(bar->m_tokensAmountLabel->GetText(), "0");
}

TEST_F(HUD_DAZ_FillBarTest, TheTideBlinksFourTimesAndATokenBlinkDuringItIsIgnored) {
    Jam();
    // WaterUp is static and may hold a value from elsewhere, so it is set before the bar starts;
    // the later switch to true is then a real change that sets off the blinking.
    GameLogic::WaterUp = false;
    const Handle<HUD_DAZ_FillBar> bar = PlaceBar();
    ASSERT_TRUE(bar);
    GameLogic::WaterUp = true;
    std::vector<bool> shown;
    // Each step is half a second and the arrow is sampled a quarter second in, away from the
    // moments it switches. It is lit at steps 0, 2, 4 and 6, and stays dark afterwards.
    for (int step = 0; step < 10; ++step) {
        RunSeconds(0.25);
        shown.push_back(bar->m_tideUp->ActiveSelf());
        RunSeconds(0.25);
        // Asks for red in the middle of the tide's blinking; the colour check on this and the
        // later steps would fail if the request were taken.
        if (step == 2) bar->TokensStartBlink(Color(1, 0, 0, 1), 2);  // a blink has counted by now
        EXPECT_EQ(bar->m_tokensAmountLabel->GetColor(), Color(1, 1, 1, 1));
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false, true, false, true, false, false, false}));
    EXPECT_EQ(bar->m_blinks, 0);
    // With m_blinks back at 0, the same call that was ignored at step 2 now colours the label
    // within a frame.
    bar->TokensStartBlink(Color(1, 0, 0, 1), 2);
    RunFrames(1);
    EXPECT_EQ(bar->m_tokensAmountLabel->GetColor(), Color(1, 0, 0, 1));
    RunSeconds(2.1);
    EXPECT_EQ(bar->m_tokensAmountLabel->GetColor(), Color(1, 1, 1, 1));
}

TEST_F(HUD_DAZ_FillBarTest, TheOceanVariantShowsTheNextRewardAndHidesAfterTheLast) {
    const Ref<DAZManager> jam = Jam(R"(, "4Roviz": true)");
    const Handle<HUD_DAZ_FillBar> bar = PlaceBar();
    ASSERT_TRUE(bar);
    // The list may still have entries here, but they hold no marker.
    for (const Handle<Transform>& goal : bar->m_goalTransfroms) EXPECT_FALSE(goal);  // no markers
    EXPECT_FALSE(bar->m_tokensAmountPanel->ActiveSelf());
    EXPECT_FALSE(bar->m_goodActionsPanel->ActiveSelf());
    EXPECT_FALSE(bar->m_tideUp->ActiveSelf());
    EXPECT_EQ(bar->m_currentReward, (*jam->GetRewards())[0]);
    // 150 passes the first threshold at 100, so the second reward becomes current. The fill is
    // half either way it is worked out: 150 of 300 in all, or 50 of the 100 between the first two
    // thresholds.
    jam->OnGarbageCollected(150);
    EXPECT_FLOAT_EQ(bar->m_fill->Width(), 460.0f / 2);  // half of the second reward's segment
    EXPECT_EQ(bar->m_currentReward, (*jam->GetRewards())[1]);
    jam->OnGarbageCollected(150);
    EXPECT_EQ(jam->mSegmentIndex, 2);  // the third segment needs 300
    RunFrames(1);
    // Rewards have the indices 0 to 2, so 3 means none is left. The index is set by hand because
    // the pickup above leaves it at 2; UpdateGarbage then makes the bar notice, and it hides about
    // 2 seconds later.
    jam->mSegmentIndex = 3;  // as the last reward's threshold, reached by the same pickup
    bar->UpdateGarbage();
    RunSeconds(1.9);
    EXPECT_TRUE(bar->GetGameObject()->ActiveSelf());
    RunSeconds(0.2);
    EXPECT_FALSE(bar->GetGameObject()->ActiveSelf());
}

TEST_F(HUD_DAZ_FillBarTest, TheRecycleBlinkFlashesFourTimes) {
    Jam();
    const Handle<HUD_DAZ_FillBar> bar = PlaceBar();
    ASSERT_TRUE(bar);
    bar->StartBlinkRecycle();
    RunFrames(1);
    EXPECT_FLOAT_EQ(bar->m_recycleFX->brightness(), 1);
    // A call that restarted the sequence would leave blinks pending after the 0.85 seconds below,
    // where the counter is expected to be 0.
    bar->StartBlinkRecycle();  // ignored while it runs
    RunSeconds(0.85);
    EXPECT_FLOAT_EQ(bar->m_recycleFX->brightness(), 0);
    EXPECT_EQ(bar->mRecycleBlinks, 0);
}
