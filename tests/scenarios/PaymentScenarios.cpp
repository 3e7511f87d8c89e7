#include <gtest/gtest.h>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Setting.h"
#include "engine/ui/Label.h"
#include "engine/ui/events/EventSystem.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "shop/buying/BuyingProgress.h"
#include "shop/iap/InAppPurchase.h"
#include "shop/popups/Popup_IAP_InProgress.h"
#include "shop/popups/Popup_IAP_Store.h"
#include "shop/popups/UIIAPInfoView.h"
#include "standins/operator/OrderBook.h"
#include "standins/operator/PaymentSheet.h"
#include "standins/operator/Payments.h"
#include "standins/servers/Servers.h"
#include "support/Game.h"
#include "support/Hands.h"
#include "support/Newcomer.h"
#include "support/StoreCards.h"
#include "support/Testing.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/Popup_Message.h"
#include "ui/framework/UINotification.h"

namespace {

using standins::Payment;
namespace Payments = standins::Payments;

constexpr int kGemsBefore = 100;
constexpr int kGemsOfThePack = 320;  // the 30-yuan pack

int& Gems() { return Rozu::_Instance->_SharkStats->PremiumCurrency; }

/// A player with a known balance, saved, who buys the 30-yuan gems; the payment ends as `payment` says.
void BuyGems(Game& game, Payment payment) {
    game.GoToMainMenu();
    Gems() = kGemsBefore;
    Rozu::SaveGame();
    RunSeconds(1);
    Payments::Next(payment);
    BuyingProgress::Instance()->BuyIAP(Tarvo::InAppPurchase::Instance()->GetByProductId("com.tarvo.Gulpy.gems30"),
                                       nullptr);
    RunSeconds(4);
}

/// The next start of a returning player, who presses 开始游戏.
void ComeBack(int expectedGems) {
    Game::Session([expectedGems] {
        Game game;
        game.GoToMainMenu();
        RunSeconds(3);
        EXPECT_EQ(Gems(), expectedGems);
        for (const standins::Order& order : Payments::Orders()) EXPECT_EQ(order.state, "complete") << order.id;
        RunSeconds(1);
    });
}

}  // namespace

TEST(PaymentScenario, AnOrderPaidBeforeItsAnswerIsGrantedOnceAtTheNextStart) {
    Game::Session([] {
        Game game;
        BuyGems(game, Payment::PaidUnanswered);
        EXPECT_EQ(Gems(), kGemsBefore);
        Game::Kill();
    });
    ComeBack(kGemsBefore + kGemsOfThePack);
    ComeBack(kGemsBefore + kGemsOfThePack);
}

TEST(PaymentScenario, AGrantWhoseSaveWasNeverWrittenIsGrantedOnceAtTheNextStart) {
    Game::Session([] {
        Game game;
        game.GoToMainMenu();
        Gems() = kGemsBefore;
        Rozu::SaveGame();
        RunSeconds(1);
        // From now on the save is never written, as when the game dies before it is.
        Files::InjectFailures([](Files::Step step, const Files::Path& path) {
            return step == Files::Step::Write && path.extension() == ".sav";
        });
        Payments::Next(Payment::Approve);
        BuyingProgress::Instance()->BuyIAP(Tarvo::InAppPurchase::Instance()->GetByProductId("com.tarvo.Gulpy.gems30"),
                                           nullptr);
        RunSeconds(4);
        EXPECT_EQ(Gems(), kGemsBefore + kGemsOfThePack);
        EXPECT_EQ(Payments::Orders().at(0).state, "paid");  // a failed write leaves the order open
        Game::Kill();
    });
    ComeBack(kGemsBefore + kGemsOfThePack);
    ComeBack(kGemsBefore + kGemsOfThePack);
}

TEST(PaymentScenario, AnOrderSavedButNeverReportedIsNotGrantedAgain) {
    Game::Session([] {
        Game game;
        Payments::LoseReports();  // the game dies between its save and its report
        BuyGems(game, Payment::Approve);
        EXPECT_EQ(Gems(), kGemsBefore + kGemsOfThePack);
        EXPECT_EQ(Payments::Orders().at(0).state, "paid");
        Game::Kill();
    });
    ComeBack(kGemsBefore + kGemsOfThePack);
    ComeBack(kGemsBefore + kGemsOfThePack);
}

TEST(PaymentScenario, AnOrderAnsweredTwiceIsGrantedOnce) {
    Game game;
    BuyGems(game, Payment::AnswerTwice);
    EXPECT_EQ(Gems(), kGemsBefore + kGemsOfThePack);
    EXPECT_EQ(Payments::Orders().at(0).state, "complete");
}

TEST(PaymentScenario, AnOrderAnsweredAfterItWasGivenUpSurvivesAnotherPurchaseAndAQuit) {
    constexpr int kGemsOfTheSmallPack = 60;  // the 6-yuan pack, not doubled: the store never opened
    Game::Session([] {
        Game game;
        BuyGems(game, Payment::AnswerLate);
        Tarvo::InAppPurchase::Instance()->userCancelled();  // the player closed the popup of the silent payment
        RunSeconds(1);
        Payments::DeliverLateAnswers();  // its answer comes once the player has given up waiting
        RunSeconds(1);
        Payments::Next(Payment::Approve);
        BuyingProgress::Instance()->BuyIAP(Tarvo::InAppPurchase::Instance()->GetByProductId("com.tarvo.Gulpy.gems6"),
                                           nullptr);
        RunSeconds(4);
        EXPECT_EQ(Gems(), kGemsBefore + kGemsOfTheSmallPack);
        Game::Kill();  // before the store opens again, which would have delivered the first order
    });
    ComeBack(kGemsBefore + kGemsOfTheSmallPack + kGemsOfThePack);
}

namespace {

using enum Hands::Device;
using StoreCards::CardOf;
using StoreCards::Store;

/// The first gem pack of the store, 60 gems for 6 yuan, of six.
constexpr const char* kFirstGemPack = "com.tarvo.Gulpy.gems6";
constexpr int kGemsOfTheFirstPack = 60;
constexpr int kGemPacks = 6;

class GemPurchase : public testing::TestWithParam<Hands::Device> {
protected:
    const Hands hands{GetParam()};

    /// Opens the store by the gem counter's +, and buys the first gem pack, 6 yuan, on the operator's sheet.
    void BuyTheFirstGems(Game& game, Payment answer) const {
        hands.Press("BtnAddGems");
        BuyTheFirstGemsInTheStore(game, answer);
    }

    void BuyTheFirstGemsInTheStore(Game& game, Payment answer) const {
        game.WaitUntil("the store", [] { return static_cast<bool>(Store()); });
        RunSeconds(1);
        ASSERT_EQ(Store()->CurrentTab(), EIAPTab::Gems);
        const Handle<UIIAPInfoView> card = CardOf(kFirstGemPack);
        ASSERT_TRUE(card);
        EXPECT_EQ(card->m_priceLabel->GetText(), "6元");

        Payments::Next(Payment::Sheet);
        if (hands.MovesAFocus()) {
            FocusOn(card);
            hands.Confirm();
        } else {
            UiInput::Tap(card->m_price);
        }
        game.WaitUntil("the in-progress popup",
                       [] { return static_cast<bool>(FindComponent<Popup_IAP_InProgress>()); });
        game.WaitUntil("the sheet", [] { return standins::PaymentSheet::IsOpen(); });
        StoreCards::AnswerTheSheet(hands, answer);
        RunSeconds(3);
    }

    /// Steps down from the tabs into the row, and along the row, which a payer sees the other way round, until the
    /// card's buy button has the focus.
    void FocusOn(const Handle<UIIAPInfoView>& card) const {
        const auto focused = [&card] { return GUIRoot::Instance()->GetEventSystem()->Selected() == card->m_price; };
        if (UiInput::SelectedName().empty()) hands.Step(Hands::kDown);  // the first press wakes the focus
        if (UiInput::SelectedName().starts_with("Tab")) hands.Step(Hands::kDown);
        for (int steps = 0; steps < kGemPacks && !focused(); ++steps) hands.Step(Hands::kRight);
        for (int steps = 0; steps < kGemPacks && !focused(); ++steps) hands.Step(Hands::kLeft);
        ASSERT_TRUE(focused()) << UiInput::SelectedName();
    }
};

INSTANTIATE_TEST_SUITE_P(Scenario, GemPurchase, testing::Values(Mouse, Keyboard, Gamepad),
                         [](const auto& test) { return EnumName(test.param); });

TEST_P(GemPurchase, TheGemPlusSellsGemsDoubledTheFirstTimeOnlyAndTheyAreKept) {
    Game::Session([this] {
        Game game({.device = hands.Hardware()});
        game.GoToMainMenu();
        Gems() = kGemsBefore;
        BuyTheFirstGems(game, Payment::Decline);
        EXPECT_EQ(Gems(), kGemsBefore);
        const Handle<Popup_IAP_InProgress> tip = FindComponent<Popup_IAP_InProgress>();
        EXPECT_EQ(tip->m_actionLabel->GetText(), Localization::instance()->Get("QRV_PAYFAIL_TIP"));
        EXPECT_FALSE(tip->m_waitSpinner->ActiveSelf()) << "nothing is waited for any more";
        game.AnswerPopups();

        BuyTheFirstGems(game, Payment::Approve);
        EXPECT_EQ(Gems(), kGemsBefore + 2 * kGemsOfTheFirstPack);
        game.AnswerPopups();
        BuyTheFirstGems(game, Payment::Approve);
        EXPECT_EQ(Gems(), kGemsBefore + 3 * kGemsOfTheFirstPack);
    });
    Game game;
    game.GoToMainMenu();
    EXPECT_EQ(Gems(), kGemsBefore + 3 * kGemsOfTheFirstPack);
}

}  // namespace

TEST_P(GemPurchase, TooFewGemsForAReviveOpenTheGemPacksAloneAndAPurchasePaysForIt) {
    Game game({.device = hands.Hardware()});
    game.StartRun();
    RunSeconds(1);
    Gems() = GameLogic::m_sessionPremiumCurrency = 0;
    GameLogic::player()->SetHealthPower(1);
    hands.Press("GemsButton");
    game.WaitUntil("the store", [] { return static_cast<bool>(Store()); });
    EXPECT_FALSE(UiInput::CanReach("TabCoins"));
    BuyTheFirstGemsInTheStore(game, Payment::Approve);
    game.WaitUntil("the store to close", [] { return !Store(); });
    game.WaitUntil("the shark to live again", [] { return !GameLogic::player()->isDead(); });
    EXPECT_EQ(Gems(), 2 * kGemsOfTheFirstPack - 1);  // doubled the first time; the first revive costs a gem
}

TEST(PaymentScenario, AKeyBuysAtOnceAfterTheFocusChangedTheTab) {
    const Hands keys{Keyboard};
    Game game({.device = keys.Hardware()});
    game.GoToMainMenu();
    keys.Press("BtnAddGems");
    game.WaitUntil("the store", [] { return static_cast<bool>(Store()); });
    RunSeconds(1);
    keys.Step(Hands::kDown);  // wakes the focus on the gem tab
    ASSERT_EQ(UiInput::SelectedName(), "TabGems");

    keys.Step(Hands::kLeft);  // the coin tab, which hands the focus on to its first card
    EXPECT_EQ(Store()->CurrentTab(), EIAPTab::Coins);
    ASSERT_EQ(UiInput::SelectedName(), "BtnBuy");
    Payments::Next(Payment::Decline);
    keys.Confirm();
    game.WaitUntil("the in-progress popup", [] { return static_cast<bool>(FindComponent<Popup_IAP_InProgress>()); });
}

TEST(PaymentScenario, TooFewGemsForASharkOpenTheGemPacksAloneAndAPurchaseThereBuysIt) {
    constexpr int kGreatWhiteInGems = 220;
    Game game;
    game.GoToMainMenu();
    Gems() = 0;
    const Task<> scroll = UIMenu_Main::Current()->TryScrollToSharkAsync(SharkType::greatWhite);
    game.WaitUntil("the carousel", [&] { return scroll.IsFinished(); });
    RunSeconds(1);
    game.Tap("BtnBuyGems");
    RunSeconds(1);
    game.Tap("BtnGems");
    game.WaitUntil("the store", [] { return static_cast<bool>(Store()); });
    RunSeconds(1);
    EXPECT_EQ(Store()->CurrentTab(), EIAPTab::Gems);
    EXPECT_FALSE(UiInput::CanReach("TabCoins"));

    Payments::Next(Payment::Approve);
    UiInput::Tap(CardOf("com.tarvo.Gulpy.gems30")->m_price);
    game.WaitUntil("the store to close", [] { return !Store(); });
    RunSeconds(2);
    EXPECT_FALSE(SharkStats::OfRoot()->GetStats(SharkType::greatWhite)->m_progress.playLocked);
    EXPECT_EQ(Gems(), 2 * kGemsOfThePack - kGreatWhiteInGems);
}

namespace {

/// The title of the message on top; empty without one.
std::string MessageTitle() {
    const Handle<Popup_Message> message = PopupManager::Instance()->GetCurrentPopup<Popup_Message>();
    return message ? message->GetGameObject()->GetComponentsInChildren<Label>().at(0)->GetText() : "";
}

int Coins() { return Rozu::_Instance->_SharkStats->Currency; }

}  // namespace

TEST(PaymentScenario, OnAChannelThatMayNotAnswerAPaymentGivenUpIsDeliveredOnceAtTheNextStoreOpening) {
    Setting::Override("operator.channelId", "3113540031135400");  // its payments may go unanswered
    Game game;
    game.GoToMainMenu();
    const int gems = Gems(), coins = Coins();
    game.Tap("BtnAddGems");
    game.WaitUntil("the store", [] { return static_cast<bool>(Store()); });
    RunSeconds(1);
    Payments::Next(Payment::AnswerLate);
    ExpectError("Store purchase not made: com.tarvo.Gulpy.gems30");  // given up
    UiInput::Tap(CardOf("com.tarvo.Gulpy.gems30")->m_price);
    const auto inProgress = [] { return FindComponent<Popup_IAP_InProgress>(); };
    game.WaitUntil("a way out", [&] { return inProgress() && inProgress()->ShowClosePopupButton(); });
    game.Tap("CloseButton");
    game.WaitUntil("the store again", [&] { return !inProgress() && Store(); });
    EXPECT_EQ(Gems(), gems);

    // The answer arrives while the player pays for something else.
    game.Tap("TabCoins");
    RunSeconds(1);
    Payments::Next(Payment::Sheet);
    UiInput::Tap(CardOf("com.tarvo.Gulpy.coins6")->m_price);
    game.WaitUntil("the sheet", [] { return standins::PaymentSheet::IsOpen(); });
    Payments::DeliverLateAnswers();
    RunSeconds(1);
    EXPECT_TRUE(standins::PaymentSheet::IsOpen()) << "the late answer settled this payment";
    UiInput::TapAt(UiInput::CenterOf("OperatorPaymentSheet/Sheet/Approve"));
    game.WaitUntil("the purchase to end", [&] { return !inProgress(); });
    RunSeconds(2);
    EXPECT_EQ(Coins(), coins + 2 * 1200);  // the first purchase of a pack is doubled
    EXPECT_EQ(Gems(), gems);
    Store()->Close(ECloseAction::PopupXButton);
    RunSeconds(1);

    game.Tap("BtnAddGems");
    game.WaitUntil("the delivery's message", [] { return !MessageTitle().empty(); });
    EXPECT_NE(MessageTitle().find(Localization::instance()->Get("MGS_ERROR_UNCLAIMED_TITLE")), std::string::npos);
    EXPECT_EQ(Gems(), gems + 2 * kGemsOfThePack);  // still the pack's first purchase
    game.AnswerPopups();
    game.Tap("BtnAddGems");
    game.WaitUntil("the store", [] { return static_cast<bool>(Store()); });
    RunSeconds(1);
    EXPECT_TRUE(MessageTitle().empty());
    EXPECT_EQ(Gems(), gems + 2 * kGemsOfThePack);
    for (const standins::Order& order : Payments::Orders()) EXPECT_EQ(order.state, "complete") << order.id;
}

namespace {

namespace Servers = standins::Servers;

std::string Notice() {
    const Handle<UINotification> notice = FindComponent<UINotification>();
    return notice ? notice->m_message->GetText() : "";
}

/// A purchase that goes wrong: what the player is shown, and the gems that they have then and after the next start.
struct Trouble {
    const char* name;
    std::function<void()> arrange;
    const char* notice;  // a banner's text key
    const char* tip;     // the purchase popup's text key, or the words it shows while it waits
    int gemsNow;
    int gemsAtTheNextStart;
};

/// Buys the 30-yuan gems in the store; once the purchase has ended, the store takes the next one.
void BuyInTheStoreWith(Game& game, const Trouble& trouble) {
    game.Tap("BtnAddGems");
    game.WaitUntil("the store", [] { return static_cast<bool>(Store()); });
    RunSeconds(1);
    trouble.arrange();
    UiInput::Tap(CardOf("com.tarvo.Gulpy.gems30")->m_price);
    const auto inProgress = [] { return FindComponent<Popup_IAP_InProgress>(); };
    std::string noticeSeen;  // a banner goes by itself
    static_cast<void>(RunUntil([&noticeSeen] { return !(noticeSeen = Notice()).empty(); }, 3));
    RunSeconds(1);
    if (inProgress() && !inProgress()->ShowClosePopupButton()) {
        EXPECT_FALSE(RunUntil([&] { return inProgress()->ShowClosePopupButton(); }, 55)) << "a way out too soon";
        EXPECT_TRUE(RunUntil([&] { return inProgress()->ShowClosePopupButton(); }, 2)) << "no way out after a minute";
    }
    EXPECT_EQ(noticeSeen, *trouble.notice ? Localization::instance()->Get(trouble.notice) : "");
    const std::string_view tip = trouble.tip;
    EXPECT_EQ(inProgress() ? inProgress()->m_actionLabel->GetText() : "",
              tip.starts_with("QRV_") ? Localization::instance()->Get(tip) : tip);
    EXPECT_EQ(Gems(), trouble.gemsNow);
    if (inProgress()) game.Tap("CloseButton");
    game.WaitUntil("the store to be free", [&] { return !inProgress() && Store() && Notice().empty(); });

    Payments::Next(Payment::Decline);
    UiInput::Tap(CardOf("com.tarvo.Gulpy.gems6")->m_price);
    game.WaitUntil("the next purchase", [&] { return static_cast<bool>(inProgress()); });
}

}  // namespace

TEST(PaymentScenario, APurchaseThatGoesWrongEndsAsThePlayerExpectsAndAPaidOrderIsGrantedOnceAtTheNextStart) {
    AllowError("Store purchase not made: com.tarvo.Gulpy.gems30");
    AllowError("Make-Purchase... FAILED!");
    AllowError("PurchaseSucceededCallback brisak is null");
    constexpr int kFirstGrant = 2 * kGemsOfThePack;  // the first purchase of a pack counts twice
    const Trouble troubles[] = {
        {"the server refuses the check", [] { Servers::Fail("restrictcheck", standins::Failure::Refuse, 1); },
         "QRV_ACCOUNTBAND_DESC03", "", 0, 0},
        {"the check's answer is cut off", [] { Servers::Fail("restrictcheck", standins::Failure::CutOff, 1); },
         "QRV_ACCOUNTBAND_DESC03", "", 0, 0},
        {"the player may not pay",
         [] { Servers::Answer("restrictcheck", R"({"err":"restricted user","errcode":3})", 1); },
         "QRV_ACCOUNTBAND_DESC01", "", 0, 0},
        {"declined", [] { Payments::Next(Payment::Decline); }, "", "QRV_PAYFAIL_TIP", 0, 0},
        {"closed", [] { Payments::Next(Payment::Cancel); }, "", "QRV_PAYCANCEL_TIP", 0, 0},
        {"never answered", [] { Payments::Next(Payment::NeverAnswer); }, "", "正在购买…", 0, 0},
        {"paid, with an answer that is no JSON", [] { Payments::Next(Payment::Nonsense); }, "", "QRV_PAYFAIL_TIP", 0,
         kFirstGrant},
        {"paid, answered twice", [] { Payments::Next(Payment::AnswerTwice); }, "", "", kGemsOfThePack, kGemsOfThePack},
    };
    for (const Trouble& trouble : troubles) {
        SCOPED_TRACE(trouble.name);
        Game::Session([&trouble] {
            Game game;
            game.GoToMainMenu();
            Gems() = 0;
            Rozu::SaveGame();
            RunSeconds(1);
            BuyInTheStoreWith(game, trouble);
            Game::Kill();
        });
        Game::Session([&trouble] {
            Game game;
            game.GoToMainMenu();
            RunSeconds(3);
            EXPECT_EQ(Gems(), trouble.gemsAtTheNextStart);
            for (const standins::Order& order : Payments::Orders()) EXPECT_NE(order.state, "paid") << order.id;
        });
    }
}

// A new player's first purchase: the gems' plus in the first main menu, a pack, and the operator's sheet approved by a
// click. The gems come once, stay after a restart, and the order is settled.
TEST(PaymentReached, ANewcomerPaysOnTheSheetAndHasTheGemsOnceAfterARestart) {
    Game::Session([] {
        Game game;
        const Newcomer newcomer(game);
        newcomer.ReachTheMainMenu();
        const int gems = Gems();
        newcomer.BuyGems("com.tarvo.Gulpy.gems30", [&game] { game.Screenshot("payment-sheet"); });
        EXPECT_EQ(Gems(), gems + 2 * kGemsOfThePack);  // the pack's first purchase counts twice
        Preferences::SetInt("test.gems", Gems());
        Preferences::Save();
        newcomer.hands.Quit();
    });
    Game game;
    Newcomer(game).ComeBack();
    RunSeconds(3);
    EXPECT_EQ(Gems(), Preferences::GetInt("test.gems"));
    ASSERT_EQ(Payments::Orders().size(), 1u);
    EXPECT_EQ(Payments::Orders().front().state, "complete");
}
