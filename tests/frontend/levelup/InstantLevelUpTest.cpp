/*
 * Checks the offer that raises a shark to level ten at once, and the two predicates about owned
 * sharks and levels. The predicates are tried on bare catalogue data, while the offer runs in a
 * whole game, where it is opened through the manager and answered by tapping its buttons. Results
 * are read from the shark's progress, the main menu's current shark and the manager's seen flag.
 */
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/ui/Label.h"
#include "frontend/levelup/InstantlyLevelUpSharkManager.h"
#include "frontend/levelup/SharkPredicates.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "frontend/popups/Popup_InstantlyLevelUpShark.h"
#include "support/Catalogue.h"
#include "support/Game.h"
#include "ui/framework/PopupManager.h"

namespace {

using MENUS::InstantlyLevelUpSharkManager;
using Tarvo::OnlyReefSharkOwnedPredicate;
using Tarvo::SharkIsUnderLevelPredicate;

class SharkPredicates : public CatalogueTest {};

TEST_F(SharkPredicates, TellANewPlayerWithASmallFirstShark) {
    struct Case {
        std::vector<SharkType> owned;
        bool onlyReef;
    };
    // Reef has to be owned and has to be the sole one: owning mako as well, owning nothing or
    // owning mako alone all fail.
    for (const auto& [owned, onlyReef] : {Case{{reef}, true}, {{reef, mako}, false}, {{}, false}, {{mako}, false}}) {
        SCOPED_TRACE(owned.size());
        // Both sharks are locked again first, or those owned in the previous case would still
        // count in this one.
        for (SharkType shark : {reef, mako}) ProgressOf(shark).buyLocked = ProgressOf(shark).playLocked = true;
        for (SharkType shark : owned) Own(shark);
        EXPECT_EQ(New<OnlyReefSharkOwnedPredicate>(sharks)->IsSatisfied(), onlyReef);
    }
    // The limit itself is not under the limit: 9 passes, 10 and 11 do not.
    for (auto [level, under] : {std::pair{9, true}, {10, false}, {11, false}}) {
        ProgressOf(reef).sizeLevel = level;
        EXPECT_EQ(New<SharkIsUnderLevelPredicate>(sharks, reef, 10)->IsSatisfied(), under) << level;
    }
}

// Empty while some other popup, or none, is the current one, so the tests use it to wait for the
// offer both to appear and to go.
Handle<Popup_InstantlyLevelUpShark> ShownOffer() {
    return PopupManager::Instance()->GetCurrentPopup<Popup_InstantlyLevelUpShark>();
}

TEST(InstantLevelUp, RaisesTheSharkToLevelTenAndMovesOnToTheNextOne) {
    Game game;
    game.GoToMainMenu();
    const Ref<SharkStats> sharks = SharkStats::OfRoot();
    const SharkType next = sharks->GetNextSharkType(SharkType::reef);
    // The next shark must start out locked, or finding it unlocked at the end would prove nothing.
    ASSERT_TRUE(sharks->GetStats(next)->m_progress.buyLocked);

    InstantlyLevelUpSharkManager::Instance()->DisplayPopup(SharkType::reef);
    game.WaitUntil("the offer", [] { return static_cast<bool>(ShownOffer()); });
    EXPECT_EQ(ShownOffer()->NextSharkPriceInCoinsLabel->GetText(),
              std::to_string(sharks->GetStats(next)->PriceInCoins()));
    game.Screenshot("instant-level-up");
    game.Tap("CloseButton");
    game.WaitUntil("the offer closes", [] { return !ShownOffer(); });
    // Closing the offer must not grant the level, and the shark has to be below ten for the second
    // round to show a rise.
    EXPECT_LT(sharks->GetStats(SharkType::reef)->m_progress.sizeLevel, 10);

    InstantlyLevelUpSharkManager::Instance()->DisplayPopup(SharkType::reef);
    game.WaitUntil("the offer", [] { return static_cast<bool>(ShownOffer()); });
    game.Tap("LevelUpButton");
    game.WaitUntil("the carousel on the next shark", [&] { return UIMenu_Main::Current()->CurrentShark == next; });
    EXPECT_EQ(sharks->GetStats(SharkType::reef)->m_progress.sizeLevel, 10);
    EXPECT_FALSE(sharks->GetStats(next)->m_progress.buyLocked);
}

TEST(InstantLevelUp, OffersItselfToANewPlayerOnceWhileSwitchedOn) {
    Game game;
    game.GoToMainMenu();
    InstantlyLevelUpSharkManager& manager = *InstantlyLevelUpSharkManager::Instance();
    // Level 9 is the highest that is still below the offer's ten.
    SharkStats::OfRoot()->GetStats(SharkType::reef)->m_progress.sizeLevel = 9;
    EXPECT_FALSE(manager.TryDisplayPopupForFtue());
    manager.ShowForFtueEnabled = true;
    // Nothing here calls DisplayPopup: once the switch is on, the running game brings up the offer
    // by itself.
    game.WaitUntil("the offer", [] { return static_cast<bool>(ShownOffer()); });
    // Showing the offer does not mark it as seen; closing it does. After that it is refused
    // although the switch is still on.
    EXPECT_FALSE(manager.FtuePopupSeen);
    game.Tap("CloseButton");
    game.WaitUntil("the offer closes", [] { return !ShownOffer(); });
    EXPECT_TRUE(manager.FtuePopupSeen);
    EXPECT_FALSE(manager.TryDisplayPopupForFtue());
}

}  // namespace
