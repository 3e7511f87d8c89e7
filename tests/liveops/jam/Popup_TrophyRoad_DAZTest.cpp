/*
 * Sets up the jam's trophy road on the GUI root and checks its tiles, tips and buttons. Tiles are
 * filled one by one from four sample rewards, and the road's own Setup then takes the number of
 * rewards to collect, which decides between rotating tips and an active collect button. A tile
 * chooses between an item and its alternative when it is set up, so tests call its Setup again
 * after changing what the player holds or how the reward was given.
 */
#include "liveops/jam/Popup_TrophyRoad_DAZ.h"

#include "app/boot/Rozu.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "foundation/utilities/UtilScene.h"
#include "shop/inventory/InventoryManager.h"
#include "support/Game.h"
#include "support/Testing.h"
#include "ui/framework/Atlas.h"
#include "ui/framework/GUIRoot.h"
#include "ui/widgets/UIColorFX.h"

namespace {

using Reward = Popup_TrophyRoad_DAZ::Reward;

Reward Tier(std::string sku, int amount, std::string altSku = "", int altAmount = 0) {
    Reward reward;
    reward.mSku = std::move(sku);
    reward.mAmount = amount;
    reward.mAltSku = std::move(altSku);
    reward.mAltAmount = altAmount;
    return reward;
}

/// The UI root with the jam's trophy road placed on it and its four tiles set up.
class JamTrophyRoadTest : public testing::Test {
protected:
    JamTrophyRoadTest() {
        game.GoToMainMenu();
        road = GUIRoot::Instance()
                   ->AddToPopupLayer(Resources::Load<GameObject>("UIPrefabs/Popups/Popup_TrophyRoad_DAZ"))
                   ->GetComponent<Popup_TrophyRoad_DAZ>();
        // Has to come before the loop, because a tile takes its given state from the reward when
        // it is set up.
        tiers[0].mGiven = true;
        for (int index = 0; index < 4; ++index) road->m_rewardsView[index].Setup(tiers[index], index);
    }
    bool Bubble(int index) const { return road->m_rewardsView[index].m_tipBubble->ActiveSelf(); }

    // Declared before road, so the handle goes away first and the game that runs the UI outlives
    // it.
    Game game;
    Reward tiers[4] = {Tier("Coins", 1000), Tier("Gems", 10), Tier("Flower Lei", 1, "Gems", 30), Tier("Coins", 5000)};
    Handle<Popup_TrophyRoad_DAZ> road;
};

}  // namespace

TEST_F(JamTrophyRoadTest, WithNothingToCollectTicksTheGivenTilesAndPassesTheTipAlong) {
    EXPECT_FALSE(Util::FindSubObject(road->GetGameObject(), "GlowingGlowingGoneIcon")->ActiveSelf());
    road->Setup(0);
    const Popup_TrophyRoad_DAZ::RewardView& first = road->m_rewardsView[0];
    EXPECT_TRUE(first.m_tick->ActiveSelf());
    EXPECT_FLOAT_EQ(first.m_grayFX->saturation(), -1);
    EXPECT_FLOAT_EQ(first.m_grayFX2->saturation(), -1);
    EXPECT_FALSE(road->m_rewardsView[1].m_tick->ActiveSelf());
    EXPECT_FLOAT_EQ(road->m_rewardsView[1].m_grayFX->saturation(), 0);
    EXPECT_FALSE(road->m_buttonCollect->IsInteractable());
    EXPECT_FALSE(first.m_glow->ActiveSelf());

    // The bubbles of tiles 1, 2 and 3 for ten seconds each, then ten seconds of none, then again.
    std::vector<int> shown;
    for (int step = 0; step < 5; ++step) {
        // The extra 0.05 seconds put each sample just after a switch. They add up to 0.25 seconds
        // over five steps, far less than the ten seconds a bubble stays.
        RunSeconds(10.05);
        // -1 stands for no bubble. Tile 0, already given, does not appear in the expected
        // sequence.
        int bubble = -1;
        for (int index = 0; index < 4; ++index)
            if (Bubble(index)) bubble = index;
        shown.push_back(bubble);
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, -1, 1}));
}

TEST_F(JamTrophyRoadTest, WithRewardsToCollectTheTipsStayAndTheCloseButtonGoes) {
    // Switched on first, so that finding it off shows that Setup did it.
    road->SetShowClosePopupButton(true);
    road->Setup(2);
    EXPECT_FALSE(road->ShowClosePopupButton());
    EXPECT_TRUE(road->m_buttonCollect->IsInteractable());
    // In the test above, a bubble is showing at about this time, so silence here means that the
    // rotation did not start.
    RunSeconds(21);
    for (int index = 0; index < 4; ++index) EXPECT_FALSE(Bubble(index));
}

TEST_F(JamTrophyRoadTest, AnItemThePlayerHoldsShowsItsAlternativeUnlessItWasGivenFirst) {
    Popup_TrophyRoad_DAZ::RewardView& lei = road->m_rewardsView[2];
    EXPECT_TRUE(lei.GetShopItem());  // not held yet: the item itself
    EXPECT_FALSE(lei.m_tick->ActiveSelf());
    // Holding the item has no effect on the tile until it is set up again; it then offers the 30
    // gems and hides the info button.
    Rozu::_Instance->_InventoryManager->AddItemToInventory("Flower Lei", 1, false);
    lei.Setup(tiers[2], 2);
    EXPECT_FALSE(lei.GetShopItem());
    EXPECT_EQ(lei.m_rewarName->GetText(), "30");
    EXPECT_EQ(lei.m_rewardIcon->GetSprite(), Atlas::GetCurrencyIconByAmount(30, 1));
    EXPECT_FALSE(lei.m_infoButton->ActiveSelf());
    tiers[2].mGivenType = "FirstReward";
    // The previous Setup hid the button. Turning it on by hand means the last check tells whether
    // this Setup leaves it alone.
    lei.m_infoButton->SetActive(true);
    lei.Setup(tiers[2], 2);
    EXPECT_TRUE(lei.GetShopItem());
    EXPECT_TRUE(lei.m_infoButton->ActiveSelf());
}
