/*
 * This scenario takes a new player to the event modes by buying the hammerhead, and claims the
 * free honour pack there. It reads the saved honour and the gem balance around each press, to show
 * that the pack pays 2 honour and 5 gems, and pays them once. The steps build on one another: the
 * shark unlocks the mode button, the button opens the road, and the pack is reached from the road.
 */
#include <gtest/gtest.h>

#include "app/catalog/SharkStats.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "liveops/invaders/ReduvIvudirodManager.h"
#include "liveops/jam/DAZManager.h"
#include "liveops/jam/QRVGGJManager.h"
#include "regional/duel/QRVModeButton.h"
#include "regional/duel/modes/QRVMenu_HegemonyRoad.h"
#include "regional/duel/modes/QRVModeSelectPage.h"
#include "regional/shell/save/QRVTool.h"
#include "support/Game.h"
#include "support/Hands.h"
#include "support/Newcomer.h"
#include "support/ProgressLines.h"
#include "support/Testing.h"
#include "support/UiInput.h"

namespace {

using QRV::QRVMenu_HegemonyRoad;

Handle<QRVMenu_HegemonyRoad> ReachedRoad() { return FindComponent<QRVMenu_HegemonyRoad>(); }
int ReachedHonour() { return QRV::QRVTool::getUserDataByKey(QRVMenu_HegemonyRoad::INV_ADDITIVEHONOR_KEY, 0); }

}  // namespace

TEST(HegemonyRoadReached, TheHammerheadOpensTheRoadAndItsFreeHonourPackPaysOnce) {
    AllowTheFirstChargeQueue();
    const Hands hands{Hands::Device::Mouse};
    Game game;
    Newcomer newcomer{game};
    newcomer.ReachTheMainMenu();
    newcomer.BuySharkWithGems(SharkType::hammerhead);
    const Handle<QRVModeButton> button = FindComponent<QRVModeButton>();
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->locked->ActiveSelf()) << "the hammerhead opens the event modes";

    hands.Press("BtnMode");
    game.WaitUntil("the event modes",
                   [] { return ReachedRoad() && ReachedRoad()->GetGameObject()->ActiveInHierarchy(); });
    RunSeconds(1);
    // The selection page may open on another mode, so the right button is pressed only when index
    // 2 is not already chosen; the assertion after it confirms that the road was reached.
    if (QRV::QRVModeSelectPage::m_index != 2) hands.Press("BtnRight");
    RunSeconds(1);
    ASSERT_EQ(ReachedRoad()->reduvIvudiroDtat, ReduvIvudiroDtat::OverlordRoad);
    EXPECT_EQ(ReachedHonour(), 0);

    // This is a reference to the live balances, so later reads see the gems change, while the
    // number of gems is copied before the claim.
    const SharkStats& balances = *SharkStats::OfRoot();
    const int gems = balances.PremiumCurrency;
    hands.Press("BtnPacks");
    RunSeconds(1);
    hands.Press("Free/Button");
    RunSeconds(2);
    EXPECT_EQ(ReachedHonour(), 2) << "the free honour pack";
    EXPECT_EQ(balances.PremiumCurrency, gems + 5);
    // The button is pressed again with the pack already claimed: honour has to stay at 2 rather
    // than rise to 4, and the gems are checked once more at the end.
    hands.Press("Free/Button");
    RunSeconds(1);
    EXPECT_EQ(ReachedHonour(), 2) << "once";
    UiInput::Press(Key::Escape);
    RunSeconds(1);
    game.Screenshot("hegemony-road");
    DAZManager& tiers = *QRVGGJManager::Instance()->DAZMgr;
    EXPECT_LT(ReachedHonour(), tiers.GetCurrentNeedHonor(0)) << "the first tier is earned in the modes' tasks";
    EXPECT_TRUE(ReachedRoad()->GetGameObject()->ActiveInHierarchy());

    // The first Escape left the road itself active, as the check above shows; this second one
    // leaves the road for the main menu.
    UiInput::Press(Key::Escape);
    game.WaitUntil("the main menu", [] { return static_cast<bool>(UIMenu_Main::Current()) && !ReachedRoad(); });
    EXPECT_EQ(balances.PremiumCurrency, gems + 5);
}
