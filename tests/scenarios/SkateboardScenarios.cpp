/*
 * Buys a skateboard in one session and rides it in a second game, which buys nothing and so must
 * find the board that the first one left behind. The run sets the shark down at the shore, waits
 * until the board is in use, then spends the boost on a trick that has to pay one coin.
 */
#include <gtest/gtest.h>

#include "app/catalog/SharkStats.h"
#include "creatures/props/SkateBoard.h"
#include "engine/input/InjectInput.h"
#include "frontend/equip/MenuEdit_ItemView.h"
#include "frontend/equip/UIMenu_Main_SharkEquip.h"
#include "run/player/Player.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"
#include "shop/catalog/ShopItem.h"
#include "shop/currency/ECurrencyType.h"
#include "support/Game.h"
#include "support/Testing.h"

namespace {

constexpr int kBoardSettleFrames = 45;

template <class Target>
void TapAndSettle(const Target& target) {
    UiInput::Tap(target);
    RunFrames(kBoardSettleFrames);
}

// Looks a button up by the item its card shows, as the same button name occurs on other cards.
// With no match it records a failure and returns null, but the test itself runs on.
Handle<GameObject> OnBoardCard(std::string_view item, std::string_view button) {
    const auto panel = FindComponent<UIMenu_Main_SharkEquip>(Inactive::Include);
    for (const auto& card : panel->m_poolItemView) {
        if (card->m_shopItem->id == item) return card->GetTransform()->FindDescendant(button)->GetGameObject();
    }
    ADD_FAILURE() << "no card shows " << item;
    return nullptr;
}

TEST(SkateboardScenario, ABoughtBoardRollsOnTheBeachAndATrickOnFullBoostPaysACoin) {
    Game::Session([] {
        Game game;
        game.GoToMainMenu();
        SharkStats::OfRoot()->SetCurrency(5000, ECurrencyType::Coins);
        RunFrames(kBoardSettleFrames);
        TapAndSettle("BtnEquip");
        TapAndSettle("TabBelly");
        game.Screenshot("skateboard-shop");
        TapAndSettle(OnBoardCard("Skateboard", "BtnBuy"));
        TapAndSettle("BtnBuyItem");
        RunFrames(2 * kBoardSettleFrames);
        UiInput::TapAt({100, 400});  // past the reward
        RunFrames(kBoardSettleFrames);
        // 5000 coins were set before the purchase, so it must cost 4500, taken once.
        EXPECT_EQ(SharkStats::OfRoot()->Currency, 500);
    });
    Game game;
    game.GoToMainMenu();
    game.StartRun();
    Tarvo::Player& shark = *GameLogic::player();
    ASSERT_TRUE(RunUntil([&] { return shark.SharkCanMove() && !shark.IsFallingFromSky; }));
    ASSERT_TRUE(shark.hasSkateBoard());
    const Handle<SkateBoard> board = shark.GetTransform()->GetComponentInChildren<SkateBoard>();
    ASSERT_TRUE(board);

    // Steps left from x 0, one unit at a time, until the ground is at least 1.5 high; the bound at
    // -900 ends the loop if no beach is found.
    float shore = 0;
    while (shore > -900 && GameLogic::GetGroundHeight({shore, 50, 0}, 200) < 1.5f) --shore;
    shark.GetTransform()->SetPosition({shore, 4, 0});
    shark.ResetVelocity();
    GameLogic::gameCamera()->Snap();
    ASSERT_TRUE(RunUntil([&] { return board->inUse(); }, 3));
    RunSeconds(1.2f);
    game.Screenshot("skateboard-beach");

    // Read just before the trick, so that coins earned earlier in the run don't count towards the
    // one expected.
    const int coins = GameLogic::sessionStandardCurrency();
    shark.SetBoostPower(90);
    InjectInput::KeyDown(Key::LeftShift);
    RunFrames(2);
    InjectInput::KeyUp(Key::LeftShift);
    RunFrames(8);
    game.Screenshot("skateboard-trick");
    EXPECT_EQ(GameLogic::sessionStandardCurrency(), coins + 1);
    EXPECT_LT(shark.boostPower(), 5);
}

}  // namespace
