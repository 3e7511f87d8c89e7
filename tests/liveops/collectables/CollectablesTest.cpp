/*
 * Tests timed item hunts on two levels. The first cases drive a single Collectable by hand: they
 * set the clock, activate the set from a saved block, report eaten types to it and read its count,
 * its reward and what it saves. Activation has to follow the clock, because it compares the dates
 * with the current time. The later cases run a whole game in which remote configuration opens the
 * hunt and real bottles are bitten, so that the manager, the messages, the inventory and scene
 * objects take part. Between them, the rewards of a crate are checked by their shares over many
 * rolls.
 */
#include <gtest/gtest.h>

#include "app/boot/Rozu.h"
#include "app/config/RemoteConfigManager.h"
#include "app/localization/Localization.h"
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/platform/Preferences.h"
#include "engine/resources/Content.h"
#include "engine/ui/Label.h"
#include "liveops/collectables/BottleSpawnerData.h"
#include "liveops/collectables/CollectableItemToSpawn.h"
#include "liveops/collectables/CollectablesManager.h"
#include "liveops/collectables/SeasonalEdibles.h"
#include "run/kills/KillAccumulator.h"
#include "services/device/DevicePerformanceManager.h"
#include "shop/inventory/InventoryManager.h"
#include "support/Game.h"
#include "support/LoneShark.h"
#include "support/RemoteValues.h"
#include "support/Trees.h"
#include "ui/hud/TextPreset.h"

namespace {

// Takes the date as local time and hands the clock UTC, so the dates in the tests mean the same
// local days in whatever time zone they run.
void SetHuntClock(DateTime local) { Clock::SetUtcTicks(local.ToUniversalTime().Ticks()); }

InventoryManager& HuntInventory() { return *Rozu::_Instance->_InventoryManager; }

/// Three items, one an hour from 10 January 2030 until the 20th, each counted by eating an edible of its own type.
Ref<Collectable> Hunt() {
    auto hunt = New<Collectable>();
    hunt->m_name = "Hunt";
    hunt->m_rewardId = "Party hat";
    hunt->m_startDate = "2030-01-10";
    hunt->m_expireDate = "2030-01-20";
    hunt->m_IntervalInHours = 1;
    hunt->m_itemsList = {{"Shell", "bottle", ""}, {"Pearl", "crate", ""}, {"Crown", "easterEgg", ""}};
    hunt->m_remoteCollectableName = "Hunt";
    return hunt;
}

Ref<Collectable> ActiveHunt(DateTime now, const Value& saved = Value::NewMap()) {
    SetHuntClock(now);
    const Ref<Collectable> hunt = Hunt();
    hunt->CheckAndActivateCollectable(saved);
    return hunt;
}

/// A game at its main menu, with nothing owned that a hunt pays.
class Collectables : public testing::Test {
protected:
    Collectables() { game.GoToMainMenu(); }

    Game game;
};

TEST_F(Collectables, OpenOnlyWhenNamedAndWithinTheirWindowWithASecondToSpare) {
    struct Case {
        const char* what;
        DateTime now;
        const char* enabledAs;
        bool active;
    };
    // The window ends with the midnight that begins the 20th. At 23:59:59 on the 19th a full
    // second is left and the set opens; half a second later 0.5 is left and it stays shut. The
    // last two cases lie well inside the window, so the name alone decides them: it has to match
    // exactly, and one leading blank is enough to miss.
    const Case cases[] = {
        {"the day before", {2030, 1, 9, 23, 59, 59}, "Hunt", false},
        {"the first midnight", {2030, 1, 10, 0, 0, 0}, "Hunt", true},
        {"one second left", {2030, 1, 19, 23, 59, 59}, "Hunt", true},
        {"less than a second left", DateTime(2030, 1, 19, 23, 59, 59).AddSeconds(0.5), "Hunt", false},
        {"after the end", {2030, 1, 21, 12, 0, 0}, "Hunt", false},
        {"not enabled", {2030, 1, 12, 0, 0, 0}, "", false},
        {"enabled under another spelling", {2030, 1, 12, 0, 0, 0}, " Hunt", false},
    };
    for (const auto& [what, now, enabledAs, active] : cases) {
        SCOPED_TRACE(what);
        SetHuntClock(now);
        const Ref<Collectable> hunt = Hunt();
        hunt->m_remoteCollectableName = enabledAs;
        hunt->CheckAndActivateCollectable(Value::NewMap());
        EXPECT_EQ(hunt->IsCollectableActive(), active);
    }
}

TEST_F(Collectables, StayActiveForTheLaunchOnceOpenAndWaitForAGoodEnoughDevice) {
    const Ref<Collectable> hunt = ActiveHunt({2030, 1, 19, 23, 0, 0});
    // The window is long over by now, yet a second check does not shut a set that is already open.
    SetHuntClock({2030, 2, 1, 0, 0, 0});
    hunt->CheckAndActivateCollectable(Value::NewMap());
    EXPECT_TRUE(hunt->IsCollectableActive());

    Tarvo::DevicePerformanceManager::Instance().SetDeviceQuality(Tarvo::DeviceQuality::Low);
    // Back inside the window, so the low device quality is what keeps the set shut.
    SetHuntClock({2030, 1, 12, 0, 0, 0});
    const Ref<Collectable> demanding = Hunt();
    demanding->m_minDeviceType = PlatformUtils::DeviceType::medium;
    demanding->CheckAndActivateCollectable(Value::NewMap());
    EXPECT_FALSE(demanding->IsCollectableActive());
}

TEST_F(Collectables, AMalformedDateLeavesTheCollectableShutAndSaysWhich) {
    ExpectError("Error parsing SKU 'Hunt'");
    SetHuntClock({2030, 1, 12, 0, 0, 0});
    const Ref<Collectable> hunt = Hunt();
    // The remote date takes the place of the built-in one even when it cannot be read; the valid
    // m_expireDate does not step in.
    hunt->m_remoteExpireDate = "20.01.2030";
    hunt->CheckAndActivateCollectable(Value::NewMap());
    EXPECT_FALSE(hunt->IsCollectableActive());
}

TEST_F(Collectables, ItemsAppearInTheirOrderOneIntervalApartAndOnlyTheNextCounts) {
    // The first item is due at the start itself, midnight, and the second an hour later, so at
    // half past there is one to find.
    const Ref<Collectable> hunt = ActiveHunt({2030, 1, 10, 0, 30, 0});
    EXPECT_TRUE(hunt->IsCollectableItemReadyToBeSpawned("Shell"));
    EXPECT_FALSE(hunt->IsCollectableItemReadyToBeSpawned("Pearl"));

    hunt->OnCollectableCollected("crate");  // the second item's type, while the first is still out there
    EXPECT_EQ(hunt->mCurrentItemsCollected, 0);
    hunt->OnCollectableCollected("bottle");
    EXPECT_EQ(hunt->mCurrentItemsCollected, 1);
    EXPECT_TRUE(hunt->IsCollectableItemCollected("Shell"));
    EXPECT_FALSE(hunt->IsCollectableItemCollected("Pearl"));
    EXPECT_FALSE(hunt->IsCollectableItemReadyToBeSpawned("Shell"));
    EXPECT_FALSE(hunt->IsCollectableItemReadyToBeSpawned("Pearl")) << "one interval after the first midnight";

    SetHuntClock({2030, 1, 10, 1, 0, 0});
    EXPECT_FALSE(hunt->IsCollectableItemReadyToBeSpawned("Pearl")) << "strictly later";
    SetHuntClock({2030, 1, 10, 1, 0, 1});
    EXPECT_TRUE(hunt->IsCollectableItemReadyToBeSpawned("Pearl"));
}

TEST_F(Collectables, ARemoteIntervalOfNoneReadiesEachNextItemAtOnceAndANegativeOneKeepsTheEditors) {
    // With no interval the third item is due at the start; with a negative one the hour from the
    // editor stays, which puts it at 02:00, long after 00:10.
    for (const auto [interval, ready] : {std::pair{0.0f, true}, {-1.0f, false}}) {
        SCOPED_TRACE(interval);
        SetHuntClock({2030, 1, 10, 0, 10, 0});
        const Ref<Collectable> hunt = Hunt();
        hunt->m_remoteInterval = interval;
        hunt->CheckAndActivateCollectable(Value::NewMap());
        hunt->OnCollectableCollected("bottle");
        // Collecting asks for the type of the next item but not for its time: with the one-hour
        // interval the crate counts at 00:10, before it is due.
        hunt->OnCollectableCollected("crate");
        EXPECT_EQ(hunt->mCurrentItemsCollected, 2);
        EXPECT_EQ(hunt->IsCollectableItemReadyToBeSpawned("Crown"), ready);
    }
}

TEST_F(Collectables, TheLastItemGivesTheRewardOnceAndOwningItCompletesTheSet) {
    const Ref<Collectable> hunt = ActiveHunt({2030, 1, 11, 0, 0, 0});
    // The second egg comes after the set is complete and must not pay the hat again.
    for (const char* type : {"bottle", "crate", "easterEgg", "easterEgg"}) hunt->OnCollectableCollected(type);
    EXPECT_TRUE(hunt->IsCollectableCompleted());
    EXPECT_EQ(HuntInventory().GetItemQuantity("Party hat"), 1);

    // A new object with an empty save, so its completion can come from the inventory alone.
    const Ref<Collectable> again = ActiveHunt({2030, 1, 11, 0, 0, 0});
    EXPECT_TRUE(again->IsCollectableCompleted()) << "the reward is owned";
    for (const char* sku : {"Shell", "Pearl", "Crown"}) {
        EXPECT_TRUE(again->IsCollectableItemCollected(sku)) << sku;
        EXPECT_FALSE(again->IsCollectableItemReadyToBeSpawned(sku)) << sku;
    }
}

// An inactive set is never complete, yet a bottle still counts for it: the count must stop at its last item.
TEST_F(Collectables, AnInactiveSetCountsNoFurtherThanItsLastItem) {
    SetHuntClock({2031, 1, 1, 0, 0, 0});
    const Ref<Collectable> hunt = Hunt();
    // Cut to one bottle, so the second and third bottle below run past the end of the list.
    hunt->m_itemsList.resize(1);
    hunt->CheckAndActivateCollectable(Value::NewMap());
    ASSERT_FALSE(hunt->IsCollectableActive());
    for (int bottle = 0; bottle < 3; ++bottle) hunt->OnCollectableCollected("bottle");
    EXPECT_EQ(hunt->mCurrentItemsCollected, 1);
    EXPECT_FALSE(hunt->IsCollectableCompleted());
}

TEST_F(Collectables, KeepTheirCountInTheSaveAndReadADamagedOneAsItsNearestSenseOrNone) {
    const Value block = Value::NewMap();
    const Ref<Collectable> hunt = ActiveHunt({2030, 1, 12, 0, 0, 0});
    hunt->OnCollectableCollected("bottle");
    // Writes into the given map under the collectable's name; the later hunt is then activated
    // from that same map.
    hunt->Save(block);
    EXPECT_EQ(Json::Write(block), R"({"Hunt":{"itemsCollected":1}})");
    const Ref<Collectable> later = ActiveHunt({2030, 1, 13, 0, 0, 0}, block);
    EXPECT_EQ(later->mCurrentItemsCollected, 1);

    SetHuntClock({2031, 1, 1, 0, 0, 0});
    const Ref<Collectable> ended = Hunt();
    ended->CheckAndActivateCollectable(block);
    ended->Save(block);
    EXPECT_EQ(Json::Write(block), R"({"Hunt":{"itemsCollected":1}})") << "an inactive one leaves its entry";

    struct Case {
        const char* saved;
        int collected;
    };
    // Counts are held between zero and the three items: 99 becomes 3 and -4 becomes 0. An entry of
    // the wrong kind, or none under this name, reads as 0.
    for (const auto [saved, collected] : {Case{R"({"Hunt":{"itemsCollected":99}})", 3},
                                          {R"({"Hunt":{"itemsCollected":-4}})", 0},
                                          {R"({"Hunt":"lost"})", 0},
                                          {R"({"Other":{"itemsCollected":2}})", 0}}) {
        SCOPED_TRACE(saved);
        EXPECT_EQ(ActiveHunt({2030, 1, 12, 0, 0, 0}, Json::Parse(saved))->mCurrentItemsCollected, collected);
    }
}

TEST(CollectableSpawnerData, HoldsCoinsGemsOrHealthByItsThresholds) {
    // A fixed seed makes the shares below repeatable from run to run.
    Random::Seed(7);
    const Tree tree("{CrateSpawnerData: {m_gems: 2, m_health: 30}}");
    const CrateSpawnerData& data = *tree.Get<CrateSpawnerData>();
    constexpr int kRolls = 3000;
    int coins = 0;
    int gems = 0;
    int health = 0;
    for (int roll = 0; roll < kRolls; ++roll) {
        // Started at -1, so an amount that GetReward leaves unwritten would count as non-zero and
        // fail the check for exactly one.
        int c = -1;
        int g = -1;
        int h = -1;
        data.GetReward(c, g, h);
        ASSERT_EQ((c != 0) + (g != 0) + (h != 0), 1) << c << " " << g << " " << h;
        coins += c == 50;
        gems += g == 2;
        health += h == 30;
    }
    // With 3000 rolls a share of 0.33 has a standard deviation of about 0.009, so 0.03 is more
    // than three of them.
    EXPECT_NEAR(coins / double(kRolls), 0.33, 0.03);
    EXPECT_NEAR(gems / double(kRolls), 0.33, 0.03);
    EXPECT_NEAR(health / double(kRolls), 0.34, 0.03);
}

}  // namespace

namespace {

/// The Christmas hunt, here of two bottles, beside another; the built-in remote configuration names both, the second
/// with a blank before it, and gives the first new dates. No step of the game reads the switch, so each test applies it
/// itself, in a new player's first run with nothing else in the sea.
class HuntAtSea : public LoneShark {
protected:
    void Prepare() override {
        // Provided here and not after LoneShark::SetUp, because by then the game and its
        // collectables manager already exist.
        Content::Provide(
            "resources/Settings/Content_Collectables.yaml",
            "type: Content_Collectables\nallCollectables:\n"
            "  - {m_name: Zevorodo2018, m_rewardId: Party hat, m_tipToShow: LOADING_TIP_XMAS_TREE, "
            "m_tidRewardGot: IG_COLLECTABLE_XMAS_TREE_REWARD, m_itemsList: [{sku: Trunk, type: bottle, "
            "tid: IG_COLLECTABLE_XMAS_TREE_1}, {sku: Star, type: bottle, tid: IG_COLLECTABLE_XMAS_TREE_5}]}\n"
            "  - {m_name: Other, m_rewardId: Crown, m_startDate: '2020-01-01', m_expireDate: '2099-01-01', "
            "m_itemsList: []}\n");
        const Value remote = Json::Parse(Content::ReadFile("resources/StelwinFile/RemoteConfig/GooglePlay.json"));
        // The blank after the comma stays part of the second name, so it does not open the set
        // called Other.
        remote["RemoteConfigSwitch"].Set("CollectableName", "Zevorodo2018, Other");
        // The days are relative to today, as this fixture leaves the clock alone, and an interval
        // of 0 makes the second bottle due at once.
        remote.Set(
            "Collectables",
            ValueMap{{"Zevorodo2018", ValueMap{{"startDate", Day(-1)}, {"expireDate", Day(3)}, {"timeInterval", 0}}}});
        Content::Provide("resources/StelwinFile/RemoteConfig/GooglePlay.json", Json::Write(remote));
    }

    void SetUp() override {
        LoneShark::SetUp();
        // Checked before the remote values go in, which shows that it is they that open the hunt
        // afterwards.
        ASSERT_FALSE(Manager().IsCollectableActive("Zevorodo2018")) << "its editor dates are long past";
        CollectablesManager::LoadRemoteConfig(RemoteConfigManager::Instance());
        Manager().OnGamePlayStart();
    }

    static std::string Day(int fromToday) { return DateTime::Today().AddDays(fromToday).ToString("yyyy-MM-dd"); }

    static CollectablesManager& Manager() { return *Rozu::_Instance->_CollectablesManager; }

    static bool Showing(const std::string& key) {
        const std::string text = Localization::instance()->Get(key);
        for (const Handle<TextPreset>& preset : FindComponents<TextPreset>()) {
            if (preset->IsActive() && preset->m_label && preset->m_label->GetText().find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    static Handle<BottleEdible> Bottle(const std::string& fields = "") {
        const Handle<GameObject> bottle = Instantiate(Resources::Load<GameObject>("Prefabs/Creatures/PF_Bottle"),
                                                      Shark().position() + Vector3(3, 0, 0), kIdentity);
        RunFrames(1);
        const Handle<BottleEdible> edible = bottle->GetComponent<BottleEdible>();
        // Whatever non-empty text is passed makes the bottle too big; the words themselves are not
        // used.
        if (!fields.empty()) edible->m_minSharkType = SharkType::megalodon;
        return edible;
    }

    static bool BiteAt(const Handle<Edible>& victim) {
        const auto kills = New<KillAccumulator>(victim->position(), 0.0f, true);
        const bool taken = victim->OnBitten(Shark().eater(), KillStyle::normal, kills);
        kills->ProcessKills(true);
        return taken;
    }
};

TEST_F(HuntAtSea, RemoteDatesReopenTheChristmasHuntWhichRecordsItsTipAndCountsEachBottleEvenOneTooBigToEat) {
    EXPECT_TRUE(Manager().IsCollectableActive("Zevorodo2018"));
    EXPECT_FALSE(Manager().IsCollectableActive("Other")) << "named with a blank before it";
    EXPECT_EQ(Manager().TipIndex(), 0);
    EXPECT_EQ(Preferences::GetInt("Collectable.Zevorodo2018.tipShown"), 1);

    ASSERT_TRUE(BiteAt(Bottle()));
    EXPECT_TRUE(Manager().IsCollectableItemCollected("Zevorodo2018", "Trunk"));
    EXPECT_TRUE(Showing("IG_COLLECTABLE_XMAS_TREE_1"));
    RunSeconds(4);

    // Though refused, the bottle counts as the second item, which completes the set, pays the hat
    // and shows both messages.
    EXPECT_FALSE(BiteAt(Bottle("too big"))) << "refused";
    EXPECT_TRUE(Manager().IsCollectableCompleted("Zevorodo2018"));
    EXPECT_EQ(Rozu::_Instance->_InventoryManager->GetItemQuantity("Party hat"), 1);
    EXPECT_TRUE(Showing("IG_COLLECTABLE_XMAS_TREE_5"));
    EXPECT_TRUE(Showing("IG_COLLECTABLE_XMAS_TREE_REWARD"));
    game.Screenshot("collectable-complete");
    EXPECT_EQ(Json::Write(Manager().Save()), R"({"Zevorodo2018":{"itemsCollected":2}})");
}

TEST_F(HuntAtSea, SceneObjectsFollowTheHuntAndAnItemFoundShowsWithinTwoSeconds) {
    const Tree closed("{IsCollectableEnabled: {collectableName: Other}}");
    const Tree open("{IsCollectableEnabled: {collectableName: Zevorodo2018}}");
    const Tree shelf(
        "{IsCollectableItemEarned: {collectableName: Zevorodo2018, collectableItemSku: Trunk}, children: {Trunk: {}}}");
    // Two frames let the component for the closed hunt remove its object; the one for the open
    // hunt leaves its own.
    RunFrames(2);
    EXPECT_FALSE(closed.root);
    EXPECT_TRUE(open.root);
    const Handle<GameObject> trunk = shelf.root->GetTransform()->Find("Trunk")->GetGameObject();
    EXPECT_FALSE(trunk->ActiveSelf());
    Manager().OnCollectableCollected("bottle");
    // Two seconds are 120 frames; the extra frame and a half keeps rounding from ending the wait
    // too early.
    EXPECT_TRUE(RunUntil([&] { return trunk->ActiveSelf(); }, 121.5 / 60));
}

}  // namespace
