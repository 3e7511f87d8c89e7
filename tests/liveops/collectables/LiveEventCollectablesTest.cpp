/*
 * Checks the manager that holds one live event's block of finds, from saved progress and the daily
 * allowance to paying out its tiers, and then the popup that shows those tiers. The tests hand
 * HuntFinds and HuntEvent to AddLiveEventCollectables and read the held block back. The manager is
 * a singleton, so each call sees what earlier ones left in it. Saved progress is loaded before the
 * block is added and joined to it by event id. The popup tests share the manager's block, so tiers
 * collected by a tap show up in it.
 */
#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "liveops/collectables/LiveEventCollectablesManager.h"
#include "liveops/collectables/Popup_TrophyRoad.h"
#include "liveops/invaders/GetHonorPanelType.h"
#include "liveops/jam/DAZManager.h"
#include "liveops/liveevents/LiveEvent.h"
#include "support/Catalogue.h"
#include "support/Game.h"
#include "ui/framework/GUIRoot.h"
#include "ui/widgets/UIColorFX.h"

namespace {

using Block = LiveEventCollectablesManager::LiveEventCollectables;
using TierReward = LiveEventCollectablesManager::Reward;

LiveEventCollectablesManager& Finds() { return *LiveEventCollectablesManager::Instance(); }

/// A competition that began a day ago and runs a week.
Ref<Tarvo::LiveEvent> HuntEvent() {
    const int64_t now = DateTime::UtcNow().ToUnixSeconds();
    // Goes into the event as JSON text under rawData, so Parse has to read a second document
    // inside the first; the prize tier below is written out the same way.
    const Value definition = ValueMap{{"AndroidPCReady", true},     {"minDeviceType", "low"},
                                      {"minBundleVersion", "1.0"},  {"disableClientUpdateButton", false},
                                      {"remoteConfig", ValueMap{}}, {"nameKey", "寻宝"},
                                      {"requiredShark", ""},        {"requiredAccessory", ""},
                                      {"requiredArea", ""},         {"type", "SCORE_MAX"}};
    const std::string tier = Json::Write(ValueMap{{"m_percentile", 1},
                                                  {"coinsRewardAmount", 10},
                                                  {"gemsRewardAmount", 0},
                                                  {"itemRewardId", ""},
                                                  {"spriteID", "chest"},
                                                  {"m_key", "Tier1"}});
    return Tarvo::LiveEvent::Parse(ValueMap{{"eventID", "hunt7"},
                                            {"start", now - 86400},
                                            {"end", now + 6 * 86400},
                                            {"rawData", Json::Write(definition)},
                                            {"prizeTiers", ValueList{tier}}});
}

/// Ten finds, three more a day, and three tiers.
Value HuntFinds(ValueMap extra = {}) {
    // The tier keys run b, a, c, so sorting by key would put the Crown first. Tests that expect
    // Coins at index 0 and the Crown at index 1 depend on the written order surviving.
    ValueMap data{{"Sku", "shells"},
                  {"TidTitle", "FE_TROPHYROAD_TITLE"},
                  {"TidDescription", "FE_TROPHYROAD_MORE_PARTS"},
                  {"CollectablesCount", 10},
                  {"CollectablesPerInterval", 3},
                  {"TimeInteval", 24},
                  {"PrefabName", "PF_Shell"},
                  {"IconName", "shell"},
                  {"Rewards", ValueMap{{"b", ValueMap{{"Sku", "Coins"}, {"Amount", 100}}},
                                       {"a", ValueMap{{"Sku", "Crown"}, {"AltSku", "Gems"}, {"AltAmount", 5}}},
                                       {"c", ValueMap{{"Sku", "Gems"}, {"Amount", 3}}}}}};
    for (auto& [key, value] : extra) data[key] = value;
    return data;
}

class LiveEventFinds : public CatalogueTest {};

// Needs the manager to hold no block on entry. Its questions then get neutral answers (0, an empty
// list, an empty path, false), and reporting a find leaves nothing to save.
TEST_F(LiveEventFinds, WithoutABlockPlaceNothingAndKeepNothing) {
    Finds().CollectableCollected("3,4");
    EXPECT_EQ(Finds().CollectablesToCollect(), 0);
    EXPECT_EQ(Finds().CollectablesToCollectPerInterval(), 0);
    EXPECT_TRUE(Finds().GetRewards().empty());
    EXPECT_EQ(Finds().GetPrefabPath(), "");
    EXPECT_FALSE(Finds().IsActive());
    EXPECT_FALSE(Finds().TryDisplayTrophyRoad());
    EXPECT_TRUE(Finds().Save().IsNull());
}

TEST_F(LiveEventFinds, HoldOneBlockInTheOrderOfItsTiersWithTheProgressSavedBeforeIt) {
    // Loaded while no block exists yet: the manager has to keep the record under its event id,
    // hunt7, until the block of that event arrives.
    Finds().Load(Json::Parse(R"({"hunt7": {"RewardGiven0": true, "RewardGivenType0": "FirstReward",
                                           "TotalItemsCollected": 4, "StartedAtRun": 2}})"));
    Finds().AddLiveEventCollectables(HuntFinds(), HuntEvent());
    ASSERT_TRUE(Finds().IsLiveEventLoaded());
    EXPECT_TRUE(Finds().IsActive());
    const Block& block = *Finds().GetCurrentLiveEvent();
    EXPECT_EQ(block.m_id, "hunt7");
    EXPECT_EQ(block.m_totalItemsCollected, 4);
    EXPECT_EQ(block.m_startedAtRun, 2);
    ASSERT_EQ(block.m_rewards.size(), 3u);
    EXPECT_EQ(block.m_rewards[0].mSku, "Coins") << "in the order written";
    EXPECT_TRUE(block.m_rewards[0].mGiven);
    EXPECT_EQ(block.m_rewards[1].mAltAmount, 5);
    EXPECT_EQ(Finds().GetPrefabPath(), "Prefabs/LiveEventsCollectables/PF_Shell");
    EXPECT_EQ(Finds().GetIconPath(), "Textures/ShopIcons/shell");

    // The event id is the same and the total differs: a block already held is neither replaced nor
    // updated, so changed data does not reach it.
    Finds().AddLiveEventCollectables(HuntFinds({{"CollectablesCount", 99}}), HuntEvent());
    EXPECT_EQ(Finds().GetCurrentLiveEvent()->m_maxCollectablesToCollect, 10) << "the first block stays";
    // The comparison is on text, so key order counts: flag and type of each tier by index, then
    // the total and the run. Tiers not yet given are written too, with false and an empty type.
    EXPECT_EQ(Json::Write(Finds().Save()),
              R"({"hunt7":{"RewardGiven0":true,"RewardGivenType0":"FirstReward","RewardGiven1":false,)"
              R"("RewardGivenType1":"","RewardGiven2":false,"RewardGivenType2":"","TotalItemsCollected":4,)"
              R"("StartedAtRun":2}})");
}

TEST_F(LiveEventFinds, ADisabledBlockAlsoByItsABTestIsNotHeld) {
    // Both groups of the experiment, off and gone, carry Disabled, so the outcome is the same
    // whichever one the player falls into.
    for (const Value& data :
         {HuntFinds({{"Disabled", true}}),
          HuntFinds({{"AB-Test", ValueMap{{"Experiment", "finds"},
                                          {"Enabled", true},
                                          {"Groups", "off,gone"},
                                          {"GroupDefinitions", ValueMap{{"off", ValueMap{{"Disabled", true}}},
                                                                        {"gone", ValueMap{{"Disabled", true}}}}}}}})}) {
        Finds().AddLiveEventCollectables(data, HuntEvent());
        EXPECT_FALSE(Finds().IsLiveEventLoaded());
    }
}

// The allowance is 3 for each interval begun, capped at the total of 10, less what is already
// eaten. At 1.5 days two intervals have begun: 6 - 2 = 4. At 5 days the intervals give at least
// 15, the cap makes that 10, and 10 - 2 = 8. A block starting at this very moment allows nothing
// yet.
TEST_F(LiveEventFinds, AllowThreeMoreADayNeverPastTheirTotal) {
    Finds().AddLiveEventCollectables(HuntFinds(), HuntEvent());
    Block& block = *Finds().GetCurrentLiveEvent();
    struct Case {
        double daysIn;
        int eaten;
        int allowed;
    };
    for (const auto [daysIn, eaten, allowed] :
         {Case{0.5, 0, 3}, {1.5, 2, 4}, {1.5, 6, 0}, {5, 2, 8}, {9, 10, 0}, {0, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << daysIn << " days, " << eaten << " eaten");
        block.m_startDate = DateTime::Now().AddDays(-daysIn);
        block.m_totalItemsCollected = eaten;
        EXPECT_EQ(Finds().CollectablesToCollect(), allowed);
    }
    // One short of the total: two reported finds take the count from 9 to 10, not to 11.
    block.m_totalItemsCollected = 9;
    Finds().CollectableCollected("1,2");
    Finds().CollectableCollected("1,2");
    EXPECT_EQ(block.m_totalItemsCollected, 10);
}

// A tier pays its main reward as FirstReward unless the player owns it already; then the
// alternative is paid as AltReward. The hammerhead and the Crown are made owned first. Gems are a
// currency with nothing to own, so that tier pays its 3 gems and not the 9 coins.
TEST(LiveEventTiers, ATierOwnedAlreadyPaysItsAlternativeAndTheTotalsGrow) {
    Game game;
    game.GoToMainMenu();
    SharkStats* const sharks = Rozu::_Instance->_SharkStats.Get();
    SharkProgress& hammerhead = sharks->GetStats(SharkType::hammerhead)->m_progress;
    hammerhead.buyLocked = hammerhead.playLocked = false;
    Rozu::_Instance->_InventoryManager->AddItemToInventory("Crown", 1, false);
    const int gems = sharks->PremiumCurrency;
    const int coins = sharks->Currency;
    struct Case {
        TierReward reward;
        std::string given;
        int coins, gems;
    };
    Case cases[] = {
        {{"hammerhead", 1, "Coins", 700}, "AltReward", 700, 0},
        {{"Crown", 1, "Gems", 5}, "AltReward", 0, 5},
        {{"Gems", 3, "Coins", 9}, "FirstReward", 0, 3},
    };
    int totalCoins = 0;
    int totalGems = 0;
    for (Case& test : cases) {
        SCOPED_TRACE(test.reward.mSku);
        // The totals are passed by reference and grow over the whole loop, so each case is checked
        // by its difference: the Crown takes the gems from 0 to 5, the Gems tier from 5 to 8.
        const int coinsBefore = totalCoins;
        const int gemsBefore = totalGems;
        Finds().GiveRewardDAZ(test.reward, kZero3, true, totalCoins, totalGems);
        EXPECT_TRUE(test.reward.mGiven);
        EXPECT_EQ(test.reward.mGivenType, test.given);
        EXPECT_EQ(totalCoins - coinsBefore, test.coins);
        EXPECT_EQ(totalGems - gemsBefore, test.gems);
    }
    EXPECT_EQ(sharks->Currency - coins, 700);
    EXPECT_EQ(sharks->PremiumCurrency - gems, 8);

    TierReward item{"Skateboard", 1, "Coins", 50};
    Finds().GiveReward(item, kZero3, false);
    EXPECT_EQ(item.mGivenType, "FirstReward");
    EXPECT_EQ(Rozu::_Instance->_InventoryManager->GetItemQuantity("Skateboard"), 1);
    Finds().GiveGemsBYGetHonorPanel(4, kZero3, GetHonorPanelType::domiRoad_2, 30);
    EXPECT_EQ(sharks->PremiumCurrency - gems, 12);
}

/// The road of a block whose first tier is given, open in the real front end.
class TrophyRoad : public testing::Test {
protected:
    // The order matters: the front end has to be up before the popup is added to it, and the block
    // has to be held before its progress can be set.
    TrophyRoad() {
        game.GoToMainMenu();
        Finds().AddLiveEventCollectables(HuntFinds(), HuntEvent());
        block = Finds().GetCurrentLiveEvent();
        block->m_totalItemsCollected = 7;
        block->m_rewards[0].mGiven = true;
        block->m_rewards[0].mGivenType = "FirstReward";
        popup = GUIRoot::Instance()
                    ->AddToPopupLayer(Resources::Load<GameObject>("UIPrefabs/Popups/Popup_TrophyRoad"))
                    ->GetComponent<Popup_TrophyRoad>();
    }

    // Members are destroyed in reverse order, so popup and block are released while the game still
    // exists; game has to stay first.
    Game game;
    Ref<Block> block;
    Handle<Popup_TrophyRoad> popup;
};

// Tier 0 is given, tier 1 is due and tier 2 asks for 9 finds, so with 7 the road shows one tier in
// each state: ticked, glowing and unlit.
TEST_F(TrophyRoad, LightsTheTiersDueAndCollectsThemAtOnce) {
    popup->Setup(block, 2);
    popup->ShowPopup();
    RunSeconds(0.5);
    EXPECT_FALSE(popup->m_rewardsView[0].m_glow->ActiveSelf()) << "given already";
    EXPECT_TRUE(popup->m_rewardsView[0].m_tick->ActiveSelf());
    EXPECT_EQ(popup->m_rewardsView[0].m_grayFX->saturation(), -1);
    EXPECT_TRUE(popup->m_rewardsView[1].m_glow->ActiveSelf());
    EXPECT_FALSE(popup->m_rewardsView[2].m_glow->ActiveSelf());
    EXPECT_EQ(popup->m_rewardsView[2].m_collectablesAmountLabel->GetText(), "9");
    EXPECT_EQ(popup->m_collectablesCollectedLabel->GetText(), "7/10");
    EXPECT_FALSE(popup->ShowClosePopupButton());
    game.Screenshot("trophy-road");

    const int gems = Rozu::_Instance->_SharkStats->PremiumCurrency;
    UiInput::Tap("BtnCollect");
    RunSeconds(0.5);
    EXPECT_TRUE(block->m_rewards[1].mGiven);
    EXPECT_FALSE(block->m_rewards[2].mGiven);
    EXPECT_EQ(Rozu::_Instance->_SharkStats->PremiumCurrency - gems, 0) << "the crown, not owned, came itself";
    EXPECT_EQ(Rozu::_Instance->_InventoryManager->GetItemQuantity("Crown"), 1);
    EXPECT_TRUE(popup->m_rewardsView[1].m_tick->ActiveSelf());
    EXPECT_FALSE(popup->m_buttonCollect->IsInteractable());
    EXPECT_TRUE(popup->ShowClosePopupButton());
}

TEST_F(TrophyRoad, WithNothingDueLightsNothingAndOnlyClosesAsBefore) {
    // Read before Setup, so the comparison at the end shows that Setup leaves the closing as it
    // was, whichever way that is.
    const bool closable = popup->ShowClosePopupButton();
    // The block still has 7 finds and an ungiven second tier, as in the test above, yet 0 lights
    // nothing: the glow follows this argument, not the block alone.
    popup->Setup(block, 0);
    for (const Popup_TrophyRoad::RewardView& view : popup->m_rewardsView) EXPECT_FALSE(view.m_glow->ActiveSelf());
    EXPECT_FALSE(popup->m_buttonCollect->IsInteractable());
    EXPECT_EQ(popup->ShowClosePopupButton(), closable);
}

}  // namespace
