/*
 * Exercises the message bus and the trigger chain of GameTriggersManager, with the conditions and
 * actions that a story file names. A broadcast reaches the listeners, among them the conditions,
 * which remember that they were met. An update then runs the actions of the current trigger once
 * its conditions hold, and such an action can name the next trigger. Nothing moves between
 * updates, so the tests alternate broadcasts with UpdateGameEvents and read the current SKU after
 * each step.
 */
#include "liveops/gameevents/GameTriggersManager.h"

#include "engine/core/Json.h"
#include "liveops/gameevents/GameConditions.h"
#include "liveops/gameevents/GameEventManager.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "liveops/gameevents/GameTrigger.h"
#include "liveops/gameevents/IMessageListener.h"
#include "support/LogLines.h"
#include "support/Testing.h"

namespace {

/// Writes what it hears into a shared journal.
struct Ear : Object, IMessageListener {
    // The journal is held by reference and shared between ears, which is what makes the order of
    // their calls visible. It has to outlive them.
    Ear(std::string name, std::vector<std::string>& journal) : name(std::move(name)), journal(journal) {}
    void OnBroadcastMessage(std::string_view eventName, const std::vector<Argument>& data) override {
        // An entry looks like "B:Ping=1", or "B:Ping" when the message carries no data. Only the
        // first datum is written down.
        journal.push_back(name + ":" + std::string(eventName) + (data.empty() ? "" : "=" + data[0].As<std::string>()));
        // Leaving from inside the call changes the list of listeners while the bus is still going
        // through it.
        if (leaveWhenHeard) GameTriggersManager::Instance()->RemoveListener(eventName, this);
    }
    std::string name;
    std::vector<std::string>& journal;
    bool leaveWhenHeard = false;
};

GameTriggersManager& Bus() { return *GameTriggersManager::Instance(); }

/// The chain of a trigger file's text.
void ReadStory(std::string_view json) { Bus().GetGameEvents(Json::Parse(json)["GameTriggers"].AsList()); }

// Before any activation there is no current trigger, which is told apart from every real SKU by
// this text.
std::string CurrentSku() { return Bus().GetCurrentGameTriggerSku().value_or("(none)"); }

// The intro waits for a kill and then hands over to the rescue, which unlocks reward 0 once a manta is saved.
constexpr std::string_view kStory = R"({"GameTriggers": [
  {"sku": "Rescue",
   "conditions": [{"conditionName": "GameConditionSavedFriend", "parameters": [7]}],
   "actions": [{"actionName": "GameActionActivateGainEventPoints", "parameters": ["false"]},
               {"actionName": "GameActionActivateGameEvent", "parameters": ["EndOfTriggers"]}]},
  {"sku": "Intro",
   "conditions": [{"conditionName": "GameConditionKilledEnemy", "parameters": ["crab"]}],
   "actions": [{"actionName": "GameActionActivateGameEvent", "parameters": ["Rescue"]}]}
]})";

}  // namespace

TEST(GameTriggersBus, CallsTheLastListenerFirstAndHoldsThemWeakly) {
    std::vector<std::string> journal;
    const Ref<Ear> a = New<Ear>("A", journal), b = New<Ear>("B", journal);
    Bus().AddListener("Ping", a.Get());
    Bus().AddListener("Ping", b.Get());
    // Adding the same listener again is not ignored: B is called twice for one message, and A,
    // added first, comes last.
    Bus().AddListener("Ping", b.Get());
    Bus().BroadCast("Ping", {"1"});
    EXPECT_EQ(journal, (std::vector<std::string>{"B:Ping=1", "B:Ping=1", "A:Ping=1"}));

    journal.clear();
    // B is removed as often as it was added, so that no registration of it is left.
    Bus().RemoveListener("Ping", b.Get());
    Bus().RemoveListener("Ping", b.Get());
    Bus().RemoveListener("Ping", a.Get());
    Bus().BroadCast("Ping");
    EXPECT_TRUE(journal.empty());

    // A listener that is gone is skipped; one that leaves while it is called lets the others hear.
    {
        const Ref<Ear> gone = New<Ear>("Gone", journal);
        Bus().AddListener("Pong", gone.Get());
    }
    b->leaveWhenHeard = true;
    Bus().AddListener("Pong", a.Get());
    Bus().AddListener("Pong", b.Get());
    // The first message reaches B, which leaves, and then A, and passes over the ear that is gone.
    // The second finds A alone.
    Bus().BroadCast("Pong");
    Bus().BroadCast("Pong");
    EXPECT_EQ(journal, (std::vector<std::string>{"B:Pong", "A:Pong", "A:Pong"}));
}

TEST(GameTriggersChain, RemembersMessagesAndSwitchesAtTheEndOfTheStep) {
    ReadStory(kStory);
    // Reading a story makes none of its triggers current, not even the first in the file.
    EXPECT_EQ(CurrentSku(), "(none)");
    // The rescue's condition listens from the moment the file is read, before its trigger is current.
    Bus().BroadCast(GameTriggersManager::EVENT_SAVED_FRIEND, {"7"});
    // A SKU that the story lacks changes nothing. The next one takes effect without an update,
    // since no trigger is current yet.
    Bus().ActivateGameEvent("Nowhere");
    Bus().ActivateGameEvent("Intro");
    EXPECT_EQ(CurrentSku(), "Intro");

    // A kill of another kind than the "crab" in the parameters doesn't count, so the update leaves
    // the intro in place.
    Bus().BroadCast(GameTriggersManager::EVENT_KILLED_ENEMY, {"sardine"});
    Bus().UpdateGameEvents();
    EXPECT_EQ(CurrentSku(), "Intro");
    Bus().BroadCast(GameTriggersManager::EVENT_KILLED_ENEMY, {"crab"});
    // This step runs the intro's action and ends with the rescue current. The rescue's own actions
    // wait for the next step, although its condition is already met.
    Bus().UpdateGameEvents();
    EXPECT_EQ(CurrentSku(), "Rescue");

    // The manta was saved long ago, so the rescue runs at its first step and ends the story.
    GameEventsManagersController::Instance()->GameEventManager = New<GameEventManager>();
    // One step runs both actions in their order: gaining points is switched off, then the story
    // ends. The manager is needed for the first of them, since without one the answer below would
    // be false anyway.
    Bus().UpdateGameEvents();
    EXPECT_FALSE(GameEventsManagersController::Instance()->CanGetEventPoints());
    EXPECT_EQ(CurrentSku(), "EndOfTriggers");
    // Activating a known trigger after the end has no effect, so a finished story can't start
    // again.
    Bus().ActivateGameEvent("Intro");
    Bus().UpdateGameEvents();
    EXPECT_EQ(CurrentSku(), "EndOfTriggers");
}

TEST(GameTriggersChain, ADestroyedConditionStopsListening) {
    const Ref<GameCondition> kept = New<GameConditionKilledEnemy>(), destroyed = New<GameConditionKilledEnemy>();
    // The parameter is a number and the broadcast data is text; the two are compared as text, so
    // 12 matches "12".
    for (const Ref<GameCondition>& condition : {kept, destroyed}) condition->SetParameters({Value(12)});
    // The reference still holds the object, so the bus would go on finding it. It is Destroy that
    // has to end the listening.
    destroyed->Destroy();
    Bus().BroadCast(GameTriggersManager::EVENT_KILLED_ENEMY, {"11"});
    EXPECT_FALSE(kept->IsConditionCompleted());
    Bus().BroadCast(GameTriggersManager::EVENT_KILLED_ENEMY, {"12"});
    EXPECT_TRUE(kept->IsConditionCompleted());
    EXPECT_FALSE(destroyed->IsConditionCompleted());
    // A datum that is no text matches nothing and breaks nothing.
    const Ref<GameCondition> friendly = New<GameConditionSavedFriend>();
    Bus().BroadCast(GameTriggersManager::EVENT_SAVED_FRIEND, {Handle<GameCondition>(kept.Get())});
    EXPECT_FALSE(friendly->IsConditionCompleted());
}

TEST(GameTriggersChain, UnknownClassesDoNothingAndAreLoggedOnce) {
    // Has to exist before the story is read, because unknown classes are logged during the
    // reading.
    LogLines log;
    ReadStory(R"({"GameTriggers": [
      {"sku": "Odd", "conditions": [{"conditionName": "GameConditionMoonIsFull"}],
       "actions": [{"actionName": "GameActionSing"}, {"actionName": "GameActionSing"},
                   {"actionName": "GameActionActivateGameEvent", "parameters": ["Odd"]}]},
      {"sku": "Plain", "actions": [{"actionName": "GameActionSing"},
                                   {"actionName": "GameActionActivateGameEvent", "parameters": ["Odd"]}]}]})");
    const std::vector<std::string> lines = log.Take();
    const auto linesNaming = [&lines](std::string_view name) {
        return std::ranges::count_if(lines, [name](const std::string& line) { return line.find(name) != line.npos; });
    };
    // The action is named three times across two triggers and still gives a single line.
    EXPECT_EQ(linesNaming("GameActionSing"), 1);
    EXPECT_EQ(linesNaming("GameConditionMoonIsFull"), 1);

    // A trigger without conditions runs at once; one with an unknown condition never does.
    Bus().ActivateGameEvent("Plain");
    // The unknown action is passed over and the one after it still runs, so a single step leads
    // from Plain to Odd.
    Bus().UpdateGameEvents();
    EXPECT_EQ(CurrentSku(), "Odd");
    for (int step = 0; step < 3; ++step) Bus().UpdateGameEvents();
    EXPECT_EQ(CurrentSku(), "Odd");
}

TEST(GameTriggersChain, AMissingFileReadsNothing) {
    Bus().GetGameEvents("GameTriggers/NoSuchStory");
    // With no story read there is no Intro to activate, so the chain stays without a current
    // trigger.
    Bus().ActivateGameEvent("Intro");
    Bus().UpdateGameEvents();
    EXPECT_EQ(CurrentSku(), "(none)");
}

TEST(GameTriggerParameters, ReadEveryFormThroughItsText) {
    using namespace GameTriggerParameters;
    const ValueList parameters = Json::Parse(R"([3, "4", true, "FALSE", 1.5, "x", null, [1], "2.5"])").AsList();
    struct Case {
        size_t index;
        int asInt;
        float asFloat;
        bool asBool;
    };
    // Each row gives an index and what the three readers return for it, with -1, -1 and true as
    // defaults. For example, 1.5 is a float but no int, so the int reader falls back to -1.
    // "FALSE" is read whatever its case, and index 9 lies past the end of the list.
    for (auto [index, asInt, asFloat, asBool] : {Case{0, 3, 3, true},
                                                 {1, 4, 4, true},
                                                 {2, -1, -1, true},
                                                 {3, -1, -1, false},
                                                 {4, -1, 1.5f, true},
                                                 {5, -1, -1, true},
                                                 {6, -1, -1, true},
                                                 {7, -1, -1, true},
                                                 {8, -1, 2.5f, true},
                                                 {9, -1, -1, true}}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(Int(parameters, index, -1), asInt);
        EXPECT_EQ(Float(parameters, index, -1), asFloat);
        EXPECT_EQ(Bool(parameters, index, true), asBool);
    }
    EXPECT_EQ(String(parameters, 1), "4");
    // A null counts as absent here too and gives the default.
    EXPECT_EQ(String(parameters, 6, "none"), "none");
}

TEST(GameTriggersChain, GainingPointsDefaultsToOn) {
    GameEventsManagersController::Instance()->GameEventManager = New<GameEventManager>();
    // Switched off first, so that the true at the end can only come from the action, which has no
    // parameters.
    GameEventsManagersController::Instance()->SetCanGetEventPoints(false);
    ReadStory(R"({"GameTriggers": [{"sku": "On", "actions": [{"actionName": "GameActionActivateGainEventPoints"}]}]})");
    Bus().ActivateGameEvent("On");
    Bus().UpdateGameEvents();
    EXPECT_TRUE(GameEventsManagersController::Instance()->CanGetEventPoints());
}

TEST(GameTriggersChain, ConditionsOfTheScriptedEventNeedItsManager) {
    // Both conditions ask about the progress of a running 2023 event. With no manager set they are
    // simply not met.
    const Ref<GameCondition> segment = New<GameConditionCheckSegment>();
    const Ref<GameCondition> goal = New<GameConditionCheckGoalReached>();
    EXPECT_FALSE(segment->IsConditionCompleted());
    EXPECT_FALSE(goal->IsConditionCompleted());
    // The base class is never met by itself, so a condition has to define its own way of being
    // completed.
    EXPECT_FALSE(New<GameCondition>()->IsConditionCompleted());
    EXPECT_FALSE(New<GameConditionIsPlayingGameEvent>()->IsConditionCompleted());
    GameEventsManagersController::Instance()->IsPlayingGameEvent = true;
    EXPECT_TRUE(New<GameConditionIsPlayingGameEvent>()->IsConditionCompleted());
    // Outside a run the shark is nowhere: neither in the water nor started.
    EXPECT_FALSE(New<GameConditionPlayerUnderWater>()->IsConditionCompleted());
    EXPECT_TRUE(New<GameConditionIsPlayerVevararaAndPlayingUltimate>()->IsConditionCompleted());
}
