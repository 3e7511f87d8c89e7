/*
 * Plays a beginner's first steps through one input device at a time: hunting for coins, buying an
 * upgrade and a hat, and unlocking the next shark. Each helper starts from the screen that the one
 * before it leaves. Play goes from the main menu into a run, Hunt earns within it, and
 * StarveAndReturn waits for its end and comes back to the menu. Popups may come up on the way, so
 * the helpers dismiss them before they press on.
 */
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/content/Accessory.h"
#include "engine/ui/controls/Button.h"
#include "frontend/equip/MenuEdit_ItemView.h"
#include "frontend/equip/UIMenu_Main_SharkEquip.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "frontend/sharkinfo/SharkPrices.h"
#include "frontend/sharks/Menu_Shark.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "run/eating/Edible.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "shop/currency/ECurrencyType.h"
#include "shop/inventory/InventoryManager.h"
#include "support/Game.h"
#include "support/Hands.h"
#include "support/Newcomer.h"
#include "support/ProgressLines.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"

namespace {

using enum Hands::Device;
using State = Game::State;

constexpr double kLongestIdleRun = 120;
// 120 coins for the upgrade and 150 for the hat, 270 together.
constexpr int kUpgradeAndHatPrice = 120 + 150;
constexpr int kMostRuns = 6;
constexpr float kLongestHunt = 100;  // seconds
// How long Hunt keeps one heading before it looks for the nearest prey again.
constexpr double kReactionTime = 0.2;

SharkProgress& ProgressOf(SharkType shark) { return SharkStats::OfRoot()->GetStats(shark)->m_progress; }

// Searches by the name of the spawned copy, so the same check serves the shark in the menu and the
// one in a run.
bool WearsTheHat(const SceneThing& shark) {
    return static_cast<bool>(shark.GetTransform()->FindDescendant("PF_StrawHat(Clone)"));
}

/// The name of the card that offers it; empty while there is none.
std::string CardOfTheHat() {
    // Needs the main menu to be up. Cards in the pool may hold no item, hence the check before the
    // id is read.
    for (const auto& card : UIMenu_Main::Current()->m_sharkEquip->m_poolItemView) {
        if (card->m_shopItem && card->m_shopItem->id == "Straw Hat") return card->Name();
    }
    return {};
}

int Coins() { return SharkStats::OfRoot()->Currency; }

/// Plays the game with one device alone.
class NewPlayer : public testing::TestWithParam<Hands::Device> {
protected:
    // Every press goes through this one device, so a screen that it cannot work fails the test.
    const Hands hands{GetParam()};

    /// Reads whatever the game has to say first, and closes it.
    void Dismiss() const { Newcomer::DismissBy(hands); }

    void Play(Game& game) const {
        hands.Press("BtnPlay");
        game.WaitFor(State::InGame);
        Dismiss();
    }

    /// Chases whatever is nearest, until the winnings will pay for the shopping.
    void Hunt() const {
        // Winnings of the run are not yet in the balance, so both are added: 200 coins owned and
        // 70 won reach 270 and end the hunt. Death or 100 seconds of game time ends it too, and
        // the caller then tries another run.
        while (!GameLogic::player()->isDead() && GameLogic::GameTime < kLongestHunt &&
               Coins() + GameLogic::sessionStandardCurrency() < kUpgradeAndHatPrice) {
            // A popup is closed before the shark swims on; otherwise it gets a new heading at
            // every turn of the loop.
            PopupManager::Instance()->IsPopupShowing() ? Dismiss() : hands.Swim(HeadingToNearestPrey(), kReactionTime);
        }
    }

    // Nobody steers any more, so the run has to end by itself within the limit. The main menu is
    // waited for, since only there can the next step begin.
    void StarveAndReturn(Game& game) const {
        ASSERT_TRUE(RunUntil([] { return Rozu::_FlowManager->State == State::ResultsScreen; }, kLongestIdleRun));
        RunSeconds(6);
        game.Screenshot("results");
        hands.Press("BtnNext");
        game.WaitUntil("the main menu", [] { return static_cast<bool>(UIMenu_Main::Current()); });
        Dismiss();
        LeaveThePromotedMenu(game);
    }

    void BuyTheHat(Game& game) const {
        hands.Press("BtnEquip");
        RunSeconds(1);
        // Mouse and touch go straight to the tab and the button. Keyboard and gamepad have to walk
        // a focus to the card first.
        if (hands.MovesAFocus()) {
            game.WaitUntil("the hat's card", [this] {
                // The card's existence is checked first, so that a card not yet made cannot match
                // a focus that is on nothing.
                if (!CardOfTheHat().empty() && UiInput::SelectedName() == CardOfTheHat()) return true;
                // The condition does the walking itself: each time it is asked and finds another
                // card, it takes one step and gives the focus 0.3 seconds to move.
                hands.StepAsATap(Hands::kRight);
                RunSeconds(0.3);
                return false;
            });
            hands.Confirm();
        } else {
            hands.Press("TabHat");
            RunSeconds(1);
            // The path begins with the card's own name, so it picks the buy button of the hat
            // among those of the other cards.
            hands.Press(CardOfTheHat() + "/Card/BtnBuy");
        }
        hands.Press("BtnBuyItem");
        RunSeconds(2);
        // The reward screen does not have to appear, and a confirmation without it would go to
        // whatever lies below.
        if (PopupManager::Instance()->RewardInterstitialOpened) hands.Confirm();
        RunSeconds(1);
        game.Screenshot("hat-bought");
        hands.Press("BtnCloseEquip");
        RunSeconds(1);
        // Shows that the equip screen has really closed and no longer covers the main menu.
        EXPECT_TRUE(UiInput::CanReach("BtnPlay"));
    }

    void OpenMainMenu(Game& game) const {
        game.GoToTitle();
        Dismiss();
        hands.Press("BtnPlay");
        game.WaitUntil("the main menu", [] { return static_cast<bool>(UIMenu_Main::Current()); });
        Dismiss();
        LeaveThePromotedMenu(game);
    }

    /// The first main menu may show off the recharge event's menu in its place; the player goes back from it, by its
    /// back button or by the back key.
    void LeaveThePromotedMenu(Game& game) const {
        // Returns at once when another menu is up, so callers need not look first.
        if (MenuManager::Instance()->CurrentMenuType != EMenuType::Menu_RechargePackage) return;
        hands.MovesAFocus() ? hands.ClosePopup() : hands.Press("ButtonBack");
        game.WaitUntil("the main menu", [] { return MenuManager::Instance()->CurrentMenuType == EMenuType::Main; });
        Dismiss();
    }
};

INSTANTIATE_TEST_SUITE_P(Scenario, NewPlayer, testing::Values(Mouse, Keyboard, Gamepad, Touch),
                         [](const auto& test) { return EnumName(test.param); });

}  // namespace

TEST_P(NewPlayer, KeepsWhatTheFirstWinningsBought) {
    AllowTheFirstChargeQueue();
    // The first game ends with the player quitting, so whatever the second one shows must have
    // been kept from one to the other.
    Game::Session([&] {
        Game game({.device = hands.Hardware()});
        game.GoToTitle();
        Dismiss();
        // Goes on until the balance itself reaches 270, as a run may end short of it. Six runs are
        // allowed; a seventh would fail.
        for (int runs = 0; Coins() < kUpgradeAndHatPrice; ++runs) {
            ASSERT_LT(runs, kMostRuns);
            Play(game);
            Hunt();
            // Makes sure that the device really caught prey and that the coins did not come from
            // time alone.
            ASSERT_GT(GameLogic::numEats, 0);
            StarveAndReturn(game);
        }

        hands.Press("BtnUpgrade");
        hands.Press("Bite/BtnPay");
        hands.Press("BtnOk");
        EXPECT_EQ(ProgressOf(SharkType::reef).biteLevel, 1);
        BuyTheHat(game);
        EXPECT_TRUE(WearsTheHat(*UIMenu_Main::Current()->m_currentMenuShark));
        hands.Quit();
    });

    Game game({.device = hands.Hardware()});
    OpenMainMenu(game);
    EXPECT_EQ(ProgressOf(SharkType::reef).biteLevel, 1);
    Play(game);
    // The kept level must also act in the run: bite power has to lie above the shark's minimum,
    // not just be stored as level 1.
    EXPECT_GT(SharkStats::OfRoot()->sharkBitePower, SharkStats::OfRoot()->CurrentStats()->bitePowerMin());
    EXPECT_TRUE(WearsTheHat(*GameLogic::player()));
}

TEST_P(NewPlayer, UnlocksBuysAndPlaysTheNextShark) {
    AllowTheFirstChargeQueue();
    Game game({.device = hands.Hardware()});
    game.GoToTitle();
    Dismiss();
    const Ref<SharkStats> catalogue = SharkStats::OfRoot();
    // Growth and upgrades are written directly, in place of the many runs they would take. The run
    // that follows lets the game find the next shark unlocked and swipe to it.
    catalogue->GetStats(SharkType::reef)->GrowTo(1);
    SharkProgress& reef = ProgressOf(SharkType::reef);
    reef.biteLevel = reef.speedLevel = reef.boostLevel = 5;
    Play(game);
    StarveAndReturn(game);
    game.WaitUntil("the swipe to the mako", [] { return UIMenu_Main::Current()->CurrentShark == SharkType::mako; });

    // The price that its button shows, which a discount of the live events may have cut.
    const int price = SharkPrices(*catalogue->GetStats(SharkType::mako),
                                  UIMenu_Main::Current()->GetSharkDiscountOrDefaultForShark(SharkType::mako))
                          .coins;
    // One coin short is the closest refusal. The purchase must bring up a popup and leave both the
    // balance and the ownership as they were.
    catalogue->SetCurrency(price - 1, ECurrencyType::Coins);
    hands.Press("BtnBuyCoins");
    hands.Press("BtnCoins");
    RunSeconds(1);
    EXPECT_TRUE(PopupManager::Instance()->IsPopupShowing());
    game.Screenshot("too-few-coins");
    Dismiss();
    EXPECT_EQ(catalogue->Currency, price - 1);
    EXPECT_FALSE(catalogue->IsSharkOwned(SharkType::mako));

    // With exactly the price in hand, a balance of 0 afterwards proves that the amount charged is
    // the amount shown.
    catalogue->SetCurrency(price, ECurrencyType::Coins);
    hands.Press("BtnBuyCoins");
    hands.Press("BtnCoins");
    RunSeconds(0.5);
    game.Screenshot("shark-bought");
    Dismiss();
    EXPECT_EQ(catalogue->Currency, 0);

    // Swiping away and back shows that the menu still moves after the purchase, and that the run
    // starts with the shark on show.
    hands.Press("BtnPreviousShark");
    RunSeconds(1);
    EXPECT_EQ(UIMenu_Main::Current()->CurrentShark, SharkType::reef);
    hands.Press("BtnNextShark");
    Play(game);
    EXPECT_EQ(GameLogic::player()->SharkType, SharkType::mako);
}
