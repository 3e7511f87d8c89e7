/*
 * Checks how GameEventsManagersController makes, replaces, feeds and answers for the current event
 * manager, and what the base GameEventManager does with its time window and rewards. The
 * controller creates a manager from the class name in the configuration, so the tests register
 * small classes of their own under such names. A configuration and a live event record go in
 * through InitGameEventManager, saved progress through Load, in either order. The results are read
 * from the manager or through the controller, which also has to answer while it has no manager.
 */
#include "liveops/gameevents/GameEventsManagersController.h"

#include "analytics/facade/AnalyticsContext.h"
#include "app/config/NestedDictionary.h"
#include "app/content/Content_ShopItems.h"
#include "engine/core/Json.h"
#include "foundation/utilities/TarvoUtilitiesClasses.h"
#include "liveops/gameevents/GameEventManager.h"
#include "liveops/liveevents/LiveEvent.h"
#include "shop/catalog/ShopManager.h"
#include "shop/inventory/InventoryManager.h"
#include "support/GameEventRecords.h"
#include "support/Testing.h"

using Tarvo::LiveEvent;

namespace {

/// An event that enables itself and saves its runs, as the concrete managers do.
class HarbourEvent : public GameEventManager {
public:
    // Enabling comes on top of the base initialization, which reads the configuration and the live
    // event. Without the flag the event would not count as on.
    void InitGameEvent(const Value& config, const Ref<LiveEvent>& liveEvent) override {
        GameEventManager::InitGameEvent(config, liveEvent);
        mEnabled = true;
    }
    // The data is filed under the event's id, and Load looks it up by the same id. The two inner
    // keys must match those that the base class reads back.
    Value Save() override {
        return ValueMap{
            {mEventId, ValueMap{{"GameEventRunsDone", GameRunsDone}, {"GameEventStartedAtRun", StartedAtRun}}}};
    }
    // Replaces the dates taken from the live event, so that a test can put the bounds fractions of
    // a second away from now.
    void SetWindow(DateTime start, DateTime end) {
        mStartDate = start;
        mEndDate = end;
    }
    /// On an object of the test's own, as the game root is not made here.
    RoutineHandle StartChecking(Component& root) {
        // Set before the routine starts, so that its first look already finds the event active.
        mIsActive = true;
        return root.StartRoutine(CheckEventFinished());
    }
    std::optional<std::string> Title() const { return mTidTitle; }
    std::optional<std::string> IconPath() const { return mEventIconPath; }
    int MinRuns() const { return mMinRunsToActivate; }
};
// The text must equal the GameEventClass of the configurations below, since the class is looked up
// by it.
CREATABLE_BY_NAME(HarbourEvent, "HarbourEvent");

/// Not a manager at all.
struct HarbourBuoy : Object {};
// Registered all the same, so that creating it by name works and it is its type that keeps it from
// becoming the manager.
CREATABLE_BY_NAME(HarbourBuoy, "HarbourBuoy");

GameEventsManagersController& Controller() { return *GameEventsManagersController::Instance(); }

Value Config(std::string_view json) { return Json::Parse(json); }

Ref<HarbourEvent> Current() { return Controller().GameEventManager.As<HarbourEvent>(); }

class GameEventsManagersControllerTest : public GameEventTest {};

}  // namespace

TEST_F(GameEventsManagersControllerTest, AnswersForNoManager) {
    GameEventsManagersController& none = Controller();
    EXPECT_EQ(none.GetEventPointPrefabName(), "TrashCoin");
    EXPECT_EQ(none.GetCurrencyResource(), TarvoAnalytics::CURRENCY_SOURCES::daz23_mode);
    // Pins the number itself, so that a shift in the enumeration shows up here.
    EXPECT_EQ(static_cast<int>(TarvoAnalytics::CURRENCY_SOURCES::daz23_mode), 10);
    EXPECT_EQ(none.GetTimeLeft(), TimeSpan::Zero());
    EXPECT_EQ(none.WorldToLoad(), "");
    EXPECT_FALSE(none.GetEventIcon());
    EXPECT_FALSE(none.GetGameEventHUD());
    EXPECT_TRUE(none.Save().IsNull());
    // Without a manager each of these questions is answered with no, so callers need not ask first
    // whether there is an event.
    for (const bool answer :
         {none.IsActive(), none.ShowTokensHud(), none.CanGetEventPoints(), none.TryDisplayGreenGameJam(),
          none.UseVacuum(), none.ShowTips(), none.CheckSpawnersPercentage(), none.IsPlayButtonAvilable(),
          none.HasToUpdateWaterHeight(), none.CanGainDAZCoins(), none.CanUseEquipment(), none.HideLeftPanel(),
          none.IsDAZ(), none.Link().has_value()})
        EXPECT_FALSE(answer);
    // There is nothing to check after these calls: they only have to return when no manager is
    // there to take them.
    none.OnGameRunStart();
    none.OpenPopupGreenGameJam();
    none.UnlockReward(0);
    none.SetGameStarted();
    none.InitializeNormalIngame();
}

TEST_F(GameEventsManagersControllerTest, MakesTheNamedManagerFromItsConfiguration) {
    // Three runs meet the configured minimum of two. Further down the count drops to 1 and
    // switches the same event off.
    TarvoAnalytics::m_GameLoopCount = 3;
    Controller().InitGameEventManager(Config(R"({"GameEventClass": "HarbourEvent", "MinRunsToActivate": 2,
        "TidTitle": "TID_HARBOUR", "EventIcon": "Textures/NoSuchIcon", "GameEventHUD": "HudA,HudB",
        "GameMode": "harbour_daz", "SpecialSharkAvailable": true, "EventPointPrefab": ""})"),
                                      RunningGameEventRecord("harbour1"));
    const Ref<HarbourEvent> event = Current();
    ASSERT_TRUE(event);
    EXPECT_EQ(event->EventId(), "harbour1");
    EXPECT_EQ(event->MinRuns(), 2);
    EXPECT_EQ(event->Title(), "TID_HARBOUR");
    // The one configured text is split at its comma.
    EXPECT_EQ(event->GetGameEventHUD(), (std::vector<std::string>{"HudA", "HudB"}));
    EXPECT_TRUE(event->SpecialSharksAvailable);
    EXPECT_EQ(Controller().WorldToLoad(), "World_Mangrove");
    // An empty name in the configuration counts like a missing one and gives the default prefab.
    EXPECT_EQ(Controller().GetEventPointPrefabName(), "TrashCoin");
    // The configured path leads to no texture, which leaves the event without an icon but
    // otherwise working.
    EXPECT_FALSE(Controller().GetEventIcon());
    EXPECT_TRUE(Controller().Enabled);
    EXPECT_TRUE(Controller().IsActive());
    EXPECT_TRUE(Controller().IsDAZ());
    EXPECT_TRUE(Controller().CanGainDAZCoins());
    // The record starts a minute before now in UTC, while the manager keeps local time, hence the
    // conversion.
    EXPECT_EQ(event->StartDate(), DateTime::FromUnixSeconds(DateTime::UtcNow().ToUnixSeconds() - 60).ToLocalTime());

    // A player with fewer runs sees nothing, inside the window too.
    TarvoAnalytics::m_GameLoopCount = 1;
    EXPECT_FALSE(event->Enabled());
    EXPECT_FALSE(Controller().IsActive());
}

TEST_F(GameEventsManagersControllerTest, KeepsTheEarlierManagerOnlyWhenNoClassIsNamed) {
    const Ref<LiveEvent> live = RunningGameEventRecord("harbour1");
    Controller().InitGameEventManager(Config(R"({"GameEventClass": "HarbourEvent"})"), live);
    const Ref<HarbourEvent> first = Current();
    ASSERT_TRUE(first);
    // A missing name, an empty one and one that is no text all count as naming no class. The
    // earlier manager then stays in place, but the controller is switched off.
    for (const char* json : {R"({})", R"({"GameEventClass": ""})", R"({"GameEventClass": 7})"}) {
        SCOPED_TRACE(json);
        // Switched on again each time, so that the false below comes from this very call.
        Controller().Enabled = true;
        Controller().InitGameEventManager(Config(json), live);
        EXPECT_EQ(Current(), first);
        EXPECT_FALSE(Controller().Enabled);
    }
    // A name that is given but leads to no manager, by being unknown or of another type, removes
    // the earlier manager.
    for (const char* json : {R"({"GameEventClass": "NoSuchEvent"})", R"({"GameEventClass": "HarbourBuoy"})"}) {
        SCOPED_TRACE(json);
        // Puts a valid manager back for each case, as the one before has cleared it.
        Controller().InitGameEventManager(Config(R"({"GameEventClass": "HarbourEvent"})"), live);
        Controller().InitGameEventManager(Config(json), live);
        EXPECT_FALSE(Controller().GameEventManager);
    }
    // Of two events, the later in the list decides.
    Controller().InitGameEventManager(Config(R"({"GameEventClass": "HarbourEvent"})"), RunningGameEventRecord("early"));
    Controller().InitGameEventManager(Config(R"({"GameEventClass": "HarbourEvent"})"), RunningGameEventRecord("late"));
    EXPECT_EQ(Current()->EventId(), "late");
}

TEST_F(GameEventsManagersControllerTest, SavedDataWaitsForTheManager) {
    // No manager exists yet, so the controller has to hold this data until one with the id
    // harbour1 is made.
    Controller().Load(Json::Parse(R"({"harbour1": {"GameEventRunsDone": 4, "GameEventStartedAtRun": 9}})"));
    Controller().InitGameEventManager(Config(R"({"GameEventClass": "HarbourEvent"})"),
                                      RunningGameEventRecord("harbour1"));
    EXPECT_EQ(Current()->GameRunsDone, 4);
    EXPECT_EQ(Current()->StartedAtRun, 9);

    // Data of the wrong kind gives the defaults.
    Controller().Load(Json::Parse(R"({"harbour1": {"GameEventRunsDone": "many", "GameEventStartedAtRun": [1]}})"));
    EXPECT_EQ(Current()->GameRunsDone, 0);
    EXPECT_EQ(Current()->StartedAtRun, 0);
    Controller().Load(Json::Parse(R"({"harbour1": 5})"));
    EXPECT_EQ(Current()->GameRunsDone, 0);
}

TEST_F(GameEventsManagersControllerTest, AManagerMadeAgainKeepsTheProgressOfTheSession) {
    Controller().Load(Json::Parse(R"({"harbour1": {"GameEventRunsDone": 1}})"));
    Controller().InitGameEventManager(Config(R"({"GameEventClass": "HarbourEvent"})"),
                                      RunningGameEventRecord("harbour1"));
    // Now the session is ahead of the loaded save, 3 runs against 1. The manager made next must
    // take the 3, or applying the live events again would lose two runs.
    Current()->GameRunsDone = 3;
    // The live events are applied again after the runs of this session.
    Controller().InitGameEventManager(Config(R"({"GameEventClass": "HarbourEvent"})"),
                                      RunningGameEventRecord("harbour1"));
    EXPECT_EQ(Current()->GameRunsDone, 3);
    // The dotted path first picks the event's id and then the key inside its data.
    EXPECT_EQ(NestedDictionary(Controller().Save()).GetInt("harbour1.GameEventRunsDone"), 3);
}

TEST_F(GameEventsManagersControllerTest, TheEventEndsJustUnderASecondAfterItsEndDate) {
    TarvoAnalytics::m_GameLoopCount = 1;
    Controller().InitGameEventManager(Config(R"({"GameEventClass": "HarbourEvent"})"),
                                      RunningGameEventRecord("harbour1"));
    const Ref<HarbourEvent> event = Current();
    const DateTime now = DateTime::Now();
    struct Case {
        double startOffset, endOffset;  // seconds from now
        bool active;
    };
    // Both bounds have the same slack: half a second before the start or after the end still
    // counts as inside, a full second doesn't.
    for (auto [startOffset, endOffset, active] :
         {Case{-10, 10, true}, {0.5, 10, true}, {1, 10, false}, {-10, -0.5, true}, {-10, -1, false}}) {
        SCOPED_TRACE(::testing::Message() << startOffset << " " << endOffset);
        event->SetWindow(now + TimeSpan::FromSeconds(startOffset), now + TimeSpan::FromSeconds(endOffset));
        EXPECT_EQ(event->IsActive(), active);
    }

    // The check runs while the window is open and stops within two seconds of its end.
    event->SetWindow(now - TimeSpan::FromSeconds(10), DateTime::Now() + TimeSpan::FromSeconds(3));
    const Handle<Transform> root = GameObject::Create("Root")->GetComponent<Transform>();
    const RoutineHandle check = event->StartChecking(*root);
    RunSeconds(2);
    EXPECT_TRUE(check);
    RunSeconds(4);
    EXPECT_FALSE(check);
}

TEST_F(GameEventsManagersControllerTest, ARewardPaysItsMainSkuWhileThePlayerLacksIt) {
    // The hat is an item of the shop's content, so the content, the shop and the inventory are set
    // up before a reward asks for it.
    Rozu::_Instance->m_settingsShopItems = Resources::Load<Content_ShopItems>("Settings/Content_ShopItems");
    Rozu::_Instance->_ShopManager = New<ShopManager>();
    Rozu::_Instance->_InventoryManager->Init();
    const Ref<GameEventManager> event = New<GameEventManager>();
    // Remembered so that the checks compare differences and don't depend on the player's starting
    // balance.
    const int coins = sharks->Currency;

    // The text holds a currency, an amount and the main SKU. The 500 coins are only the substitute
    // for when the hat can't be given, so the balance stays as it is here.
    const auto hat = New<BattlePassEvent::Reward>("Coins:500:Straw Hat");
    event->GiveReward(hat, nullptr, 0);
    EXPECT_TRUE(hat->mMainRewardSkuUsed);
    EXPECT_EQ(Rozu::_Instance->_InventoryManager->GetItemQuantity("Straw Hat"), 1);
    EXPECT_EQ(sharks->Currency, coins);

    // The hat is carried to its limit now, so the same tier pays its coins.
    const auto again = New<BattlePassEvent::Reward>("Coins:500:Straw Hat");
    event->GiveReward(again, nullptr, 0);
    EXPECT_FALSE(again->mMainRewardSkuUsed);
    EXPECT_EQ(sharks->Currency, coins + 500);

    // This main SKU names a shark instead of a shop item, so it shows up as an owned shark and not
    // in the inventory.
    const auto shark = New<BattlePassEvent::Reward>("Gems:10:mako");
    event->GiveReward(shark, nullptr, 0);
    EXPECT_TRUE(sharks->IsSharkOwned(SharkType::mako));
    EXPECT_TRUE(shark->mMainRewardSkuUsed);
}
