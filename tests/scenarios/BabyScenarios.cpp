/*
 * Buys baby sharks through the equipment menu and then starts a run to see them at work beside the
 * player. Purchases go through the cards of the open tab and are checked in the inventory, which
 * the run later draws on. The first two tests set the balances directly, while the last one pays
 * for its gems as a new player would. Frames must pass after each tap, or the next one could meet
 * a menu that is still moving.
 */
#include <gtest/gtest.h>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "frontend/equip/MenuEdit_ItemView.h"
#include "frontend/equip/UIMenu_Main_SharkEquip.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "sharks/companions/BabyShark.h"
#include "sharks/equipment/Lure.h"
#include "shop/catalog/ShopItem.h"
#include "shop/currency/ECurrencyType.h"
#include "shop/inventory/InventoryManager.h"
#include "support/EquipCards.h"
#include "support/Game.h"
#include "support/Newcomer.h"
#include "support/Testing.h"
#include "ui/framework/PopupManager.h"

namespace {

constexpr int kSettleFrames = 45;

InventoryManager& Owned() { return *Rozu::_Instance->_InventoryManager; }

void Tap(const Handle<GameObject>& target) {
    UiInput::Tap(target);
    RunFrames(kSettleFrames);
}

void Tap(std::string_view target) {
    UiInput::Tap(target);
    RunFrames(kSettleFrames);
}

// Cards share the name of their buy button, so it has to be looked up through the item's card.
Handle<GameObject> OnCard(std::string_view item, std::string_view button) { return EquipCards::ButtonOf(item, button); }

/// Buys what a card of the open tab offers, and closes what the purchase shows.
void Buy(std::string_view item) {
    Tap(OnCard(item, "BtnBuy"));
    // The card's button does not buy yet; this second one confirms the purchase.
    Tap("BtnBuyItem");
    RunFrames(2 * kSettleFrames);
    UiInput::TapAt({100, 400});
    RunFrames(kSettleFrames);
}

TEST(BabyScenario, ABabyBoughtInItsTabAndASquadWithTheSignalSwimAlongAfterARestart) {
    Game::Session([] {
        Game game;
        game.GoToMainMenu();
        SharkStats::OfRoot()->SetCurrency(10000, ECurrencyType::Coins);
        RunFrames(kSettleFrames);
        Tap("BtnEquip");
        Tap("TabBabies");
        game.Screenshot("babies-tab");
        Buy("Baby Reef");
        EXPECT_EQ(Owned().GetItemQuantity("Baby Reef"), 1);
        EXPECT_TRUE(Owned().IsEnabled("Baby Reef"));
        // Gems are a balance apart from the coins set above, which stays as the purchase left it.
        SharkStats::OfRoot()->SetCurrency(500, ECurrencyType::Gems);
        Tap("TabMisc");
        Buy("Shark Signal Upgrade1");
        EXPECT_EQ(Owned().GetItemQuantity("Shark Signal Upgrade1"), 1);
        Tap("TabBabies");
        for (const char* squad : {"Squad Reef", "Squad Tiger"}) Buy(squad);
        game.Screenshot("babies-squad");
        // Squad babies are counted per shark type, here for the reef shark.
        EXPECT_EQ(Owned().GetNumSecondaryBabiesEquipped(SharkType::reef), 2);
        // The next session sees the purchases through this save alone, so it is made, and given
        // some frames, before the session ends.
        Rozu::SaveGame();
        RunFrames(kSettleFrames);
    });
    Game::Session([] {
        Game game;
        game.GoToMainMenu();
        game.StartRun();
        RunSeconds(2);
        // One Baby Reef and the two of the squad.
        ASSERT_EQ(GameLogic::babySharks().size(), 3u);
        for (const auto& baby : GameLogic::babySharks()) EXPECT_NE(baby->state(), BabyShark::State::none);
        game.Screenshot("babies-run");
    });
}

TEST(BabyScenario, AVaquitaInTheSquadHangsALureBeforeTheSharkThatDrawsTheFishIn) {
    Game game;
    game.GoToMainMenu();
    SharkStats::OfRoot()->SetCurrency(10000, ECurrencyType::Coins);
    RunFrames(kSettleFrames);
    Tap("BtnEquip");
    Tap("TabBabies");
    Buy("Squad Vaquita");
    game.Screenshot("babies-vaquita");
    EXPECT_EQ(Owned().GetNumSecondaryBabiesEquipped(SharkType::reef), 1);
    Tap("BtnCloseEquip");
    game.StartRun();
    const Handle<Lure> lure = GameLogic::player()->GetComponentInChildren<Lure>();
    // Stops the test here if there is no lure, since the lines below reach through the handle.
    ASSERT_TRUE(lure);
    EXPECT_TRUE(RunUntil([&] { return !lure->m_luredEdibles.empty(); }, 20.0)) << "the shallows' fish come to it";
    RunSeconds(3);
    game.Screenshot("vaquita-lure");
}

constexpr float kBabysLeash = 15;    // metres the baby keeps within, swimming after the shark
constexpr double kSwimAhead = 4;     // seconds
constexpr int kBabyMakoInGems = 30;  // its price

}  // namespace

// A new player's first baby: gems paid for on the operator's sheet, the equipment's baby tab, and a baby mako that
// swims with the shark in the next run and keeps up with it.
TEST(BabyReached, ANewcomerBuysABabyMakoForPaidGemsAndItSwimsAlong) {
    Game game;
    const Newcomer newcomer(game);
    newcomer.ReachTheMainMenu();
    newcomer.BuyGems("com.tarvo.Gulpy.gems30");
    // Read after the gems were bought, so that the difference below is the baby's price alone:
    // with 40 gems here, 10 must be left.
    const int gems = SharkStats::OfRoot()->PremiumCurrency;

    newcomer.hands.Press("BtnEquip");
    newcomer.hands.Press("TabBabies");
    RunFrames(kSettleFrames);
    // This tap goes by the card and not by name, as other cards carry a BtnBuy too.
    Tap(OnCard("Baby Mako", "BtnBuy"));
    newcomer.hands.Press("BtnBuyItem");
    // The confirming tap closes the reward, so it must not come before the reward has opened.
    game.WaitUntil("the baby's reward", [] { return PopupManager::Instance()->RewardInterstitialOpened; });
    RunSeconds(1);
    newcomer.hands.Confirm();  // a tap anywhere goes on
    RunSeconds(1);
    EXPECT_EQ(Owned().GetItemQuantity("Baby Mako"), 1);
    EXPECT_EQ(SharkStats::OfRoot()->PremiumCurrency, gems - kBabyMakoInGems);
    newcomer.hands.Press("BtnCloseEquip");

    newcomer.Play();
    ASSERT_EQ(GameLogic::babySharks().size(), 1u);
    const Handle<BabyShark> baby = GameLogic::babySharks().front();
    // Swimming away for four seconds is what makes the distance check mean something; a baby that
    // stayed where it began would fall behind.
    newcomer.hands.Swim({1, 0}, kSwimAhead);
    EXPECT_NE(baby->state(), BabyShark::State::none);
    const Vector3 apart = baby->GetTransform()->Position() - GameLogic::player()->position();
    EXPECT_LT(Magnitude(apart), kBabysLeash) << "it keeps up";
    const auto beside = [&baby] {
        return Magnitude(baby->GetTransform()->Position() - GameLogic::player()->position()) < 4;
    };
    // For the picture only: if the baby does not come within 4 metres in five seconds, no
    // screenshot is taken and the test still passes.
    if (RunUntil(beside, 5)) game.Screenshot("baby");
}
