/*
 * Checks the spots where the shark plants trees, from entering a trigger to the finished action,
 * along with the counter that shows the time left. A spot takes its settings from the jam held by
 * the controller, so a test creates the jam first and the spots after it. Entering needs a seed,
 * slows the shark and marks the jam as busy; leaving undoes this, and staying until the end spends
 * the seed.
 */
#include "liveops/jam/DAZGoodActionSpawner.h"

#include "engine/core/Format.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Label.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "liveops/jam/DAZManager.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "support/GameEventRecords.h"
#include "support/Testing.h"

namespace {

class DAZGoodActionSpawnerTest : public GameEventTest {
protected:
    DAZGoodActionSpawnerTest() {
        GameLogic::SetPlayer(m_shark.Get());
        // The player object and the body that touches the triggers are separate here: the spot
        // receives this collider, tagged as the player, while the speed change is read from
        // m_shark.
        m_sharkBody = GameObject::Create("Shark")->AddComponent<SphereCollider>();
        m_sharkBody->GetGameObject()->SetTag("Player");
    }
    // Runs before m_shark is released, so the global player does not outlast the fixture.
    ~DAZGoodActionSpawnerTest() override { GameLogic::SetPlayer(nullptr); }

    // The extra text is spliced in just before the closing brace, so it has to begin with a comma.
    // With 90 garbage in 3 goals, 30 garbage pays one seed.
    Ref<DAZManager> Jam(std::string_view extra = "") {
        GameEventsManagersController& controller = *GameEventsManagersController::Instance();
        controller.GameEventManager = nullptr;
        controller.InitGameEventManager(
            Json::Parse(Concat(R"({"GameEventClass": "DAZManager", "TotalGarbageToCollect": 90,
                "GarbageSegmentGoals": 3, "TokensAmountPerGoal": "1,1,1", "GoodActionCountDown": 4)",
                               extra, "}")),
            RunningGameEventRecord("jam1"));
        controller.IsPlayingGameEvent = true;
        return controller.GameEventManager.As<DAZManager>();
    }
    // The collider goes on before the spawner, and no frame is run afterwards: the trigger is
    // already switched on or off when this returns.
    static Handle<DAZGoodActionSpawner> Spot(const char* name) {
        const Handle<GameObject> spot = GameObject::Create(name);
        spot->AddComponent<SphereCollider>()->SetIsTrigger(true);
        return spot->AddComponent<DAZGoodActionSpawner>();
    }

    const Ref<Tarvo::Player> m_shark = New<Tarvo::Player>();
    Handle<SphereCollider> m_sharkBody;
};

}  // namespace

TEST_F(DAZGoodActionSpawnerTest, TheCountDownShowsEachSecondOnceThenTheTick) {
    const Handle<DAZ_HUD_CountDown> counter = GameObject::Create("CountDown")->AddComponent<DAZ_HUD_CountDown>();
    counter->m_countDownLabel = GameObject::Create("Label", counter->GetTransform())->AddComponent<Label>();
    counter->m_tick = GameObject::Create("Tick", counter->GetTransform());
    counter->Setup(5);
    EXPECT_FALSE(counter->m_tick->ActiveSelf());
    std::vector<std::string> shown;
    // Stops slightly below zero, so that rounding in the repeated subtraction cannot drop the last
    // step at about 0, the one that brings up the tick.
    for (float left = 5; left > -0.01f; left -= 0.1f) {
        counter->UpdateCounter(left, 1 - left / 5);
        const std::string text = counter->m_countDownLabel->GetText();
        const bool visible = counter->m_countDownLabel->GetGameObject()->ActiveSelf();
        // Ten steps share a second, so a text is recorded only when it differs from the last one.
        // A visible \"0\" would end up in the list and fail the comparison.
        if (visible && (shown.empty() || shown.back() != text)) shown.push_back(text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
    EXPECT_TRUE(counter->m_tick->ActiveSelf());
    EXPECT_FALSE(counter->m_countDownLabel->GetGameObject()->ActiveSelf());
}

TEST_F(DAZGoodActionSpawnerTest, ASharkWithASeedStartsOneGoodActionAtATime) {
    const Ref<DAZManager> jam = Jam();
    const Handle<DAZGoodActionSpawner> first = Spot("Spot_A");
    const Handle<DAZGoodActionSpawner> second = Spot("Spot_B");
    EXPECT_TRUE(first->m_collider->Enabled());
    EXPECT_FLOAT_EQ(first->mSecondsToWait, 4);

    first->OnTriggerEnter(m_sharkBody);  // no seed yet: only the reminder
    EXPECT_FALSE(jam->IsDoingGoodAction);
    EXPECT_FLOAT_EQ(m_shark->m_speedModifier, 1);

    jam->OnGarbageCollected(30);
    first->OnTriggerEnter(m_sharkBody);
    EXPECT_TRUE(jam->IsDoingGoodAction);
    EXPECT_FLOAT_EQ(m_shark->m_speedModifier, 0.7f);
    // A marker value: it must survive the entry below, because the first spot's action is still
    // running.
    second->mSecondsToDoGoodAction = 3;
    second->OnTriggerEnter(m_sharkBody);  // the first one counts
    EXPECT_FLOAT_EQ(second->mSecondsToDoGoodAction, 3);

    // Just short of the 4 seconds, so that leaving is tested with almost the whole wait done.
    first->mSecondsToDoGoodAction = 3.9f;
    first->OnTriggerExit(m_sharkBody);  // leaving spends nothing and starts over
    EXPECT_FALSE(jam->IsDoingGoodAction);
    EXPECT_FLOAT_EQ(first->mSecondsToDoGoodAction, 0);
    EXPECT_FLOAT_EQ(m_shark->m_speedModifier, 1);
    EXPECT_EQ(jam->CurrentTokensAmount, 1);
    EXPECT_EQ(jam->GoodActionsDone, 0);
}

TEST_F(DAZGoodActionSpawnerTest, PlantedSpotsAndTheOceanVariantKeepTheirTriggersOff) {
    Ref<DAZManager> jam = Jam();
    jam->OnGarbageCollected(30);
    // Spends the seed and records Spot_A as planted, so a spot created later under that name
    // starts with its trigger off.
    jam->OnGoodActionDone("Spot_A");
    EXPECT_FALSE(Spot("Spot_A")->m_collider->Enabled());
    EXPECT_TRUE(Spot("Spot_B")->m_collider->Enabled());

    // Spot_B had its trigger on under the previous jam, so the difference comes from the variant
    // flag alone.
    jam = Jam(R"(, "4Roviz": true)");
    EXPECT_FALSE(Spot("Spot_B")->m_collider->Enabled());

    GameEventsManagersController::Instance()->GameEventManager = nullptr;  // no jam: inert
    const Handle<DAZGoodActionSpawner> inert = Spot("Spot_C");
    EXPECT_FALSE(inert->m_collider->Enabled());
    inert->OnTriggerEnter(m_sharkBody);
    EXPECT_FLOAT_EQ(m_shark->m_speedModifier, 1);
}

TEST_F(DAZGoodActionSpawnerTest, StayingUntilTheEndPlantsATree) {
    const Ref<DAZManager> jam = Jam();
    jam->OnGarbageCollected(30);
    const Handle<DAZGoodActionSpawner> spot = Spot("Spot_A");
    spot->OnTriggerEnter(m_sharkBody);
    // The countdown's template and the interface's root are scene content; a bare circle stands in here.
    const Handle<DAZ_HUD_CountDown> counter = GameObject::Create("CountDown")->AddComponent<DAZ_HUD_CountDown>();
    spot->m_counter = counter;
    // 3.5 of the 4 seconds pass without a result; one more second crosses the end. The spot then
    // destroys its counter, switches its own object off and gives the shark its speed back.
    RunSeconds(3.5);
    EXPECT_EQ(jam->GoodActionsDone, 0);
    RunSeconds(1);
    EXPECT_EQ(jam->GoodActionsDone, 1);
    EXPECT_EQ(jam->CurrentTokensAmount, 0);
    ASSERT_TRUE(jam->GetDAZGoodActionData("Spot_A"));
    EXPECT_FALSE(jam->IsDoingGoodAction);
    EXPECT_FLOAT_EQ(m_shark->m_speedModifier, 1);
    EXPECT_FALSE(counter);
    EXPECT_FALSE(spot->m_collider->GetGameObject()->ActiveSelf());
}
