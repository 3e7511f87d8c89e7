#include <gmock/gmock.h>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "regional/shell/QRVManager.h"
#include "regional/shell/events/QRVEventManager.h"
#include "regional/shell/save/QRVTool.h"
#include "regional/store/recharge/Menu_RechargePackage.h"
#include "regional/store/recharge/Popup_QRVGetRechargeReward.h"
#include "regional/store/recharge/QRVRechargePackageItem.h"
#include "shop/buying/BuyingProgress.h"
#include "shop/iap/InAppPurchase.h"
#include "shop/inventory/InventoryManager.h"
#include "standins/operator/OrderList.h"
#include "standins/operator/Payments.h"
#include "standins/servers/Servers.h"
#include "support/Game.h"
#include "support/Testing.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"

namespace {

using QRV::Menu_RechargePackage;
using QRV::Popup_QRVGetRechargeReward;
using QRV::QRVRechargePackageItem;
using standins::OrderListing;
using standins::Payment;
namespace Payments = standins::Payments;

// This and Gems return references into the live stats, so a test copies the value into a const int
// before it acts and compares afterwards.
int& Coins() { return Rozu::_Instance->_SharkStats->Currency; }
int& Gems() { return Rozu::_Instance->_SharkStats->PremiumCurrency; }

// Empty while some other menu is current, so the result also serves as the test for whether the
// event is open.
Handle<Menu_RechargePackage> RechargeMenu() {
    return MenuManager::Instance()->GetCurrentMenu().As<Menu_RechargePackage>();
}

// Rows count from 1 and the list from 0: Row(6) is item 5. The recharge menu must be open.
Handle<QRVRechargePackageItem> Row(int number) { return RechargeMenu()->m_rechargeItemList.at(number - 1); }

enum class RowState { Below, Claimable, Claimed };

// The claimed mark is looked at first and wins over the claimable one; a row with neither mark is
// still below its sum.
RowState StateOf(int number) {
    const Handle<QRVRechargePackageItem> row = Row(number);
    if (row->m_hasRecv->ActiveSelf()) return RowState::Claimed;
    return row->m_canRecv->ActiveSelf() ? RowState::Claimable : RowState::Below;
}

Handle<Popup_QRVGetRechargeReward> ClaimPopup() { return FindComponent<Popup_QRVGetRechargeReward>(); }

/// The main menu's recharge button, the way a player opens the event; the first main menu may have opened it already.
void OpenTheEvent(Game& game) {
    game.GoToMainMenu();
    if (!RechargeMenu()) game.TapOffer("rechargPackageBtn");
    // The menu can be current while the spinner still covers it, so both conditions have to hold
    // before a test goes on to tap.
    game.WaitUntil("the recharge menu", [] { return RechargeMenu() && !GUIRoot::Instance()->IsSpinnerEnabled(); });
    RunSeconds(0.5);
}

void Buy(const char* product) {
    // The approval must be set before the purchase starts, because it applies to the next payment.
    // Nothing here checks that the purchase went through; a failure shows later, as a total that
    // is too small.
    Payments::Next(Payment::Approve);
    BuyingProgress::Instance()->BuyIAP(Tarvo::InAppPurchase::Instance()->GetByProductId(product), nullptr);
    RunSeconds(4);
}

// Taps the claim mark's own path, so the row must be claimable. Waiting for canClose, and not just
// for the popup, lets CloseTheClaimPopup tap straight away.
void ClaimRow(Game& game, int number) {
    game.Tap(Row(number)->m_canRecv->GetTransform()->Path());
    game.WaitUntil("the claim popup", [] { return ClaimPopup() && ClaimPopup()->canClose(); });
}

// The popup closes by a tap on its own object. It must be up already, as ClaimRow leaves it, since
// its handle is used without a test.
void CloseTheClaimPopup(Game& game) {
    game.Tap(ClaimPopup()->GetGameObject()->GetTransform()->Path());
    game.WaitUntil("the claim popup to go", [] { return !ClaimPopup(); });
}

/// The total that the operator's orders make, as though the player had paid that much.
void ReportTotal(int yuan) {
    QRVEventBus::Instance()->TriggerEvent(QRVEvents::UpdateTotalRechargeCount, yuan);
    RunFrames(2);
}

}  // namespace

// The session buys for 6 and 30 and claims the first row; the game after it starts anew and must
// find that claim in the saved data.
TEST(RechargeScenario, PaidOrdersMakeTheTotalAndTheRowsUpToItCanBeClaimedOncePerEvent) {
    Game::Session([] {
        Game game;
        game.GoToMainMenu();
        Buy("com.tarvo.Gulpy.gems6");
        Buy("com.tarvo.Gulpy.gems30");
        OpenTheEvent(game);

        game.Tap("BtnRefresh");
        RunSeconds(0.5);
        // Half a second into the three-minute cooldown the label has already dropped to 02:59.
        EXPECT_EQ(RechargeMenu()->txtCoolDown->GetText(), "02:59");
        // The total arrives with the reply to the order list, some frames after the tap, so it is
        // waited for; the two frames after that let the labels take it up.
        game.WaitUntil("the total", [] { return QRV::QRVManager::Instance()->totalRechargeCount() == 36; });
        RunFrames(2);
        EXPECT_EQ(RechargeMenu()->m_totalText->GetText(), "已累计充值 36 元");
        // With 36 paid, rows 1 and 2 are within reach, while row 3 asks for 68, as its own text
        // shows.
        EXPECT_THAT((std::vector{StateOf(1), StateOf(2), StateOf(3), StateOf(6)}),
                    testing::ElementsAre(RowState::Claimable, RowState::Claimable, RowState::Below, RowState::Below));
        EXPECT_EQ(Row(3)->m_notRecvText->GetText(), "已充值 36/68");

        int totals = 0;
        // Counts the totals reported from here on. A click during the cooldown must not fetch the
        // orders again, so the count has to stay at 0.
        QRVEventBus::Instance()->RegisterEvent(QRVEvents::UpdateTotalRechargeCount,
                                               {kNoOwner, [&](QRVEvents, QRVEventArguments) { ++totals; }});
        RechargeMenu()->OnTotalButtonClick();  // the button is grey, but a click from code comes through
        RunSeconds(1);
        EXPECT_EQ(totals, 0);

        const int gems = Gems();
        ClaimRow(game, 1);
        EXPECT_TRUE(ClaimPopup()->normalObj->ActiveSelf());
        EXPECT_EQ(Gems(), gems + 60);
        EXPECT_EQ(StateOf(1), RowState::Claimed);
        CloseTheClaimPopup(game);
        RunSeconds(1);
        game.Screenshot("recharge-menu");
        RunSeconds(1);
    });
    Game game;
    OpenTheEvent(game);
    EXPECT_EQ(StateOf(1), RowState::Claimed);
    // The claim of row 1 is stored as 1 under its own key; the default of 0 would mean that it was
    // never saved.
    EXPECT_EQ(QRV::QRVTool::getUserDataByKey("qrv.recharge.c.r301", 0), 1);
}

TEST(RechargeScenario, ARewardThatIsOwnedAlreadyPaysItsConversion) {
    Game game;
    OpenTheEvent(game);
    // Enough for row 6, which 328 already opens in the grand prize test, and for the rows below
    // it.
    ReportTotal(400);
    // What the rows would give is handed over before any claim, so that each claim below meets
    // something already owned.
    Rozu::_Instance->_InventoryManager->AddItemToInventory("Star Visor", 1, false);
    Rozu::_Instance->_InventoryManager->AddItemToInventory("Antidote", 1, false);  // of ten that can be carried
    // Clearing playLocked makes the grand prize shark count as owned, so row 6 pays gems in its
    // place.
    SharkStats::OfRoot()->GetStats(SharkType::luminite)->m_progress.playLocked = false;

    struct Case {
        int row;
        int coins, gems;
    };
    // For Case{6, 0, 500} the coin picture must be hidden, the coins must not move and the gems
    // must rise by 500.
    for (const auto [row, coins, gems] : {Case{2, 3000, 0}, Case{4, 2000, 0}, Case{6, 0, 500}}) {
        SCOPED_TRACE(row);
        // Read again for each row, because the claims before it have already changed the balances.
        const int coinsBefore = Coins(), gemsBefore = Gems();
        ClaimRow(game, row);
        EXPECT_TRUE(ClaimPopup()->conversionObj->ActiveSelf());
        EXPECT_EQ(ClaimPopup()->conversionCoinImage->GetGameObject()->ActiveSelf(), coins > 0);
        RunSeconds(2);  // the currency bar counts up
        EXPECT_EQ(Coins() - coinsBefore, coins);
        EXPECT_EQ(Gems() - gemsBefore, gems);
        CloseTheClaimPopup(game);
    }
    // Still the one that was added above: the claim paid coins and did not add a second.
    EXPECT_EQ(Rozu::_Instance->_InventoryManager->GetItemQuantity("Antidote"), 1);
    // No shark was newly unlocked, so the carousel has nothing to reload.
    EXPECT_FALSE(Menu_RechargePackage::needReloadShark);
}

TEST(RechargeScenario, TheGrandPrizeSharkIsUnlockedAndTheCarouselReloadedOnTheWayBack) {
    Game game;
    OpenTheEvent(game);
    ReportTotal(328);
    // If the shark were playable already, the claim would pay its conversion and the checks below
    // would say nothing about unlocking.
    ASSERT_TRUE(SharkStats::OfRoot()->GetStats(SharkType::luminite)->m_progress.playLocked);
    ClaimRow(game, 6);
    EXPECT_TRUE(ClaimPopup()->normalObj->ActiveSelf());
    EXPECT_FALSE(SharkStats::OfRoot()->GetStats(SharkType::luminite)->m_progress.playLocked);
    EXPECT_TRUE(Menu_RechargePackage::needReloadShark);
    game.Screenshot("recharge-grand-prize");
    CloseTheClaimPopup(game);

    game.Tap("ButtonBack");
    game.WaitUntil("the main menu", [] { return MenuManager::Instance()->CurrentMenuType == EMenuType::Main; });
}

TEST(RechargeScenario, WhileTheEventRunsTheGrandPrizeSharkIsOnOfferOnlyThroughRecharge) {
    Game game;
    game.GoToMainMenu();
    ASSERT_TRUE(SharkStats::OfRoot()->GetStats(SharkType::luminite)->m_progress.buyLocked);
    // The scroll goes on over many frames, so the task is kept and polled while WaitUntil runs the
    // game.
    const Task<> scroll = UIMenu_Main::Current()->TryScrollToSharkAsync(SharkType::luminite);
    game.WaitUntil("the carousel", [&] { return scroll.IsFinished(); });
    RunSeconds(0.5);
    EXPECT_FALSE(UiInput::CanReach("BtnBuyGems"));
    EXPECT_FALSE(UiInput::CanReach("BtnBuyCoins"));
    game.Tap("BtnGetSharkViaRecharge");
    game.WaitUntil("the recharge menu", [] { return RechargeMenu() && !GUIRoot::Instance()->IsSpinnerEnabled(); });
}

TEST(RechargeScenario, ASecondTapWhileTheClaimWaitsPaysNothingAndTheBackKeyClosesThePopup) {
    Game game;
    OpenTheEvent(game);
    ReportTotal(6);
    const int gems = Gems();
    // Both calls come before another frame runs, so the second finds the first claim still
    // waiting. Paid twice, the gems would rise by 120 and not 60.
    Row(1)->OnRecvButtonClick();
    Row(1)->OnRecvButtonClick();
    RunSeconds(2);
    EXPECT_EQ(Gems(), gems + 60);
    EXPECT_EQ(FindComponents<Popup_QRVGetRechargeReward>().size(), 1u);

    UiInput::Press(Key::Escape);  // closes the popup, and leaves the menu up
    RunSeconds(1);
    EXPECT_FALSE(ClaimPopup());
    EXPECT_TRUE(RechargeMenu());
}

TEST(RechargeScenario, ANewEventForgetsTheClaimsOfTheLastOne) {
    Game game;
    game.GoToMainMenu();
    // Plants a claim that belongs to event 99. Opening the menu meets a different running event,
    // so it must drop the claim and store the running event's ID.
    QRV::QRVTool::setUserDataByKey("qrv.recharge.ID", 99);
    QRV::QRVTool::setUserDataByKey("qrv.recharge.c.r301", 1);
    MenuManager::Instance()->OpenRechargePackage();
    RunSeconds(1);
    EXPECT_EQ(QRV::QRVTool::getUserDataByKey("qrv.recharge.c.r301", 0), 0);
    EXPECT_EQ(QRV::QRVTool::getUserDataByKey("qrv.recharge.ID", 0), QRV::QRVManager::Instance()->rechargeID);
}

TEST(RechargeScenario, AFailedOrderListLeavesTheTotalAndTheRefreshComesBackAfterThreeMinutes) {
    Game game;
    game.GoToMainMenu();
    // There is a real order for 6 in the list, so a total of 0 in the loop comes from the failed
    // replies and not from an empty list.
    Buy("com.tarvo.Gulpy.gems6");
    OpenTheEvent(game);
    ReportTotal(0);
    for (const OrderListing failure :
         {OrderListing::False, OrderListing::Nonsense, OrderListing::CutOff, OrderListing::Never}) {
        SCOPED_TRACE(EnumName(failure));
        // Set before the tap, since it shapes the next listing only; each pass therefore needs its
        // own.
        standins::OrderList::Next(failure);
        game.Tap("BtnRefresh");
        RunSeconds(2);
        EXPECT_EQ(QRV::QRVManager::Instance()->totalRechargeCount(), 0);
        EXPECT_FALSE(RechargeMenu()->btnRefresh->IsInteractable());
        // The whole cooldown is run on top of the two seconds above, so the button is due back by
        // the end. It must return even when the reply never comes.
        RunSeconds(Menu_RechargePackage::_coolDownTime);
        EXPECT_TRUE(RechargeMenu()->btnRefresh->IsInteractable());
    }
    // With no failure set, the same button now brings the 6 that was paid, so the failures did no
    // lasting harm.
    game.Tap("BtnRefresh");
    game.WaitUntil("the total", [] { return QRV::QRVManager::Instance()->totalRechargeCount() == 6; });
}

TEST(RechargeScenario, WithoutARunningEventThereIsNoRechargeButton) {
    using standins::Failure;
    namespace Servers = standins::Servers;
    // Turns a failure into the body of a session. The inner lambda copies the function, because
    // the reference passed in may be gone when the body runs. The failure is set before the Game
    // exists, so the first request already meets it.
    const auto asked = [](const std::function<void()>& failure) {
        return [failure] {
            failure();
            Game game;
            game.GoToMainMenu();
            RunSeconds(1);
            EXPECT_FALSE(UiInput::Find("rechargPackageBtn"));
        };
    };
    Game::Session(asked([] { Servers::Fail("getaccrechargeinfo", Failure::Refuse); }));
    Game::Session(asked([] { Servers::Fail("getaccrechargeinfo", Failure::ServerError); }));
    Game::Session(asked([] { Servers::Answer("getaccrechargeinfo", R"({"data":{"event":false},"errcode":-1})"); }));
    Game::Session([] {
        // An event that asks for a newer game: the button stays hidden, and opening the menu from
        // code brings up a popup in its place.
        Servers::Answer("getaccrechargeinfo", R"({"data":{"minVersion":"9.9"},"errcode":-1})");
        Game game;
        game.GoToMainMenu();
        EXPECT_FALSE(UiInput::Find("rechargPackageBtn"));
        MenuManager::Instance()->OpenRechargePackage();
        RunSeconds(1);
        EXPECT_FALSE(RechargeMenu());
        EXPECT_TRUE(PopupManager::Instance()->IsPopupShowing());
    });
}
