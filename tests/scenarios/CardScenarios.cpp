#include <gtest/gtest.h>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventSystem.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "regional/duel/QRVPVPManager.h"
#include "regional/shell/widgets/QRVTipReward.h"
#include "regional/store/CardButton.h"
#include "regional/store/CardManager.h"
#include "regional/store/QRVMenu_MonthlyCard.h"
#include "regional/store/QuickSave.h"
#include "services/server/TarvoServer.h"
#include "shop/popups/Popup_IAP_InProgress.h"
#include "standins/operator/PaymentSheet.h"
#include "standins/operator/Payments.h"
#include "standins/servers/DuelServer.h"
#include "standins/servers/Servers.h"
#include "support/Game.h"
#include "support/Hands.h"
#include "support/Login.h"
#include "support/StoreCards.h"
#include "support/Testing.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/UILocalizePro.h"
#include "ui/widgets/UIColorFX.h"

namespace {

using enum Hands::Device;
using standins::Failure;
using standins::Payment;
namespace Payments = standins::Payments;
namespace Servers = standins::Servers;

constexpr const char* kWeeklyCard = "com.tarvo.Gulpy.weekcard";
constexpr int kWeeklyGems = 60;  // the weekly card's pack
constexpr double kDay = 24 * 3600;

int Coins() { return SharkStats::OfRoot()->Currency; }
int Gems() { return SharkStats::OfRoot()->PremiumCurrency; }
Handle<QRV::QRVMenu_MonthlyCard> CardMenu() { return FindComponent<QRV::QRVMenu_MonthlyCard>(); }
Handle<QRV::CardButton> Reminder() { return FindComponent<QRV::CardButton>(); }
// An order appears here when a card is granted and goes once the server has registered it, so 1
// means paid but unregistered and 0 means settled.
size_t KeptCardOrders() { return QRV::QuickSave::Instance().LoadOrders().size(); }

void OpenTheCardMenu(Game& game) {
    game.TapOffer("BtnCard");
    // The menu object alone is not enough: when the query of the card's state fails, it exists
    // with its content hidden.
    game.WaitUntil("the cards", [] { return CardMenu() && CardMenu()->contentObj->ActiveSelf(); });
}

// To be called before the purchase, because the error is logged in the course of it.
void ExpectTheWeeklyCardUnreported() {
    ExpectError(std::string("Unknown ILocalStoreProduct purchased, not reporting analytics events: ") + kWeeklyCard);
}

// Asks the server again, so the result does not rest on what an open menu last showed. A timeout
// is an EXPECT, as an ASSERT cannot be used in a function that returns a value; the test then
// fails but goes on with the state held so far.
bool ServerHasWeeklyCard() {
    QRV::CardManager::Instance()->requestCardInfo();
    EXPECT_TRUE(RunUntil([] { return !QRV::CardManager::Instance()->isRequesting(); }, 5));
    return QRV::CardManager::Instance()->cardWeekly()->hasCard();
}

/// A player with hands of one kind, who opens the privilege cards from the main menu.
class CardPurchase : public testing::TestWithParam<Hands::Device> {
protected:
    void OpenTheCards() {
        game.Screenshot("card-entry");
        game.BringOffer("BtnCard");
        hands.Press("BtnCard");
        game.WaitUntil("the cards", [] { return CardMenu() && CardMenu()->contentObj->ActiveSelf(); });
        RunSeconds(1);
    }

    void BackToTheMainMenu() {
        hands.Press("ButtonBack");
        game.WaitUntil("the main menu", [] { return static_cast<bool>(UIMenu_Main::Current()); });
        RunSeconds(2);
    }

    // Buys the weekly card by way of the payment sheet, with the same hands that press the
    // buttons. Payment::Sheet has to be chosen before the buy button is pressed, or the sheet to
    // be answered would not be what the purchase brings up.
    void PayOnTheSheet(std::string_view buyButton) {
        ExpectError(std::string("Unknown ILocalStoreProduct purchased, not reporting analytics events: ") +
                    kWeeklyCard);
        Payments::Next(Payment::Sheet);
        hands.Press(buyButton);
        game.WaitUntil("the sheet", [] { return standins::PaymentSheet::IsOpen(); });
        StoreCards::AnswerTheSheet(hands, Payment::Approve);
        // The sheet closing is not yet the end of the purchase: the progress popup must be gone
        // too before the menu can be used again.
        game.WaitUntil("the purchase to end",
                       [] { return !standins::PaymentSheet::IsOpen() && !FindComponent<Popup_IAP_InProgress>(); });
        RunSeconds(1);
    }

    // Serves both the tip of the purchase and that of the daily claim. It returns only when the
    // tip is gone, so the next press cannot meet it.
    void CloseTheTip() {
        game.WaitUntil("the reward tip", [] { return static_cast<bool>(FindComponent<QRV::QRVTipReward>()); });
        RunSeconds(1);
        game.Screenshot("card-reward");
        hands.Confirm();
        game.WaitUntil("the tip to close", [] { return !FindComponent<QRV::QRVTipReward>(); });
    }

    // Declared before the game because members are initialised in this order, and the game takes
    // its device from the hands.
    const Hands hands{GetParam()};
    Game game{{.device = hands.Hardware()}};
};

INSTANTIATE_TEST_SUITE_P(Scenario, CardPurchase, testing::Values(Mouse, Keyboard, Gamepad),
                         [](const auto& test) { return EnumName(test.param); });

TEST_P(CardPurchase, AWeeklyCardGivesItsGemsAndThenADailyClaimUntilTheNextDay) {
    game.GoToMainMenu();
    ASSERT_TRUE(QRV::QRVPVPManager::Instance()->HasUserID());
    EXPECT_TRUE(Reminder()->exclamation->ActiveSelf());  // until the cards are first opened
    OpenTheCards();
    game.Screenshot("cards");
    const auto weekly = CardMenu()->weekly;
    EXPECT_FALSE(weekly->btnClaim->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(weekly->remainingDays->GetGameObject()->ActiveSelf());

    const int gems = Gems();
    PayOnTheSheet("Weekly/BtnBuy");
    CloseTheTip();
    // The claim button appears once the card is registered, so the kept orders and the remaining
    // days are read only after it.
    game.WaitUntil("the registration", [&] { return weekly->btnClaim->GetGameObject()->ActiveSelf(); });
    EXPECT_EQ(Gems(), gems + kWeeklyGems);
    EXPECT_EQ(KeptCardOrders(), 0u);
    EXPECT_EQ(weekly->remainingDays->GetText(), Localization::instance()->Get("TID_PREVILEGECARD_LEFTDAY", 7));

    const int coins = Coins();
    // A claim gives more than currency: it also raises the reef shark by one size level, which is
    // compared with this reading.
    const int level = SharkStats::OfRoot()->GetStats(SharkType::reef)->m_progress.sizeLevel;
    hands.Press("Weekly/BtnClaim");
    CloseTheTip();
    EXPECT_EQ(Coins(), coins + QRV::QRVMenu_MonthlyCard::weeklyCoinsDailyAmout);
    EXPECT_EQ(Gems(), gems + kWeeklyGems + QRV::QRVMenu_MonthlyCard::weeklyGemsDailyAmout);
    EXPECT_EQ(SharkStats::OfRoot()->GetStats(SharkType::reef)->m_progress.sizeLevel, level + 1);
    EXPECT_FALSE(weekly->btnClaim->Interactable());
    EXPECT_EQ(weekly->btnClaim->GetComponent<UIColorFX>()->saturation(), -1);
    EXPECT_EQ(weekly->txtClaim->key, "TID_LOGIN_REWARD_HAS_CLAIMED");
    // The day is used up by the claim itself: 7 days were left after the purchase, and 6 are left
    // now without the clock having moved.
    EXPECT_EQ(weekly->remainingDays->GetText(), Localization::instance()->Get("TID_PREVILEGECARD_LEFTDAY", 6));

    // The reminder shows again only the next day, when the menu offers the claim again.
    BackToTheMainMenu();
    EXPECT_FALSE(Reminder()->exclamation->ActiveSelf());
    // A full 24 hours reaches the next day at whatever hour the test is run.
    Clock::Advance(kDay);
    OpenTheCards();
    // Read through CardMenu() again, since the handle kept above was taken from the menu that has
    // been left.
    EXPECT_TRUE(CardMenu()->weekly->btnClaim->Interactable());
    EXPECT_EQ(CardMenu()->weekly->txtClaim->key, "TID_LOGIN_REWARD_CLAIM");
    BackToTheMainMenu();
    // The new day's claim was offered but not taken, so the mark has come back.
    EXPECT_TRUE(Reminder()->exclamation->ActiveSelf());
}

/// A card paid while its registration is lost: killed first, or the registration's retry given up.
TEST(CardScenario, ACardPaidButNeverRegisteredRegistersOnceAtTheNextOpening) {
    Game::Session([] {
        Game game;
        game.GoToMainMenu();
        OpenTheCardMenu(game);
        ExpectTheWeeklyCardUnreported();
        // The registration gets no answer, which leaves the card paid and granted on this side
        // with its order still kept.
        Servers::Fail("purchasecard", Failure::Stall);
        Payments::Next(Payment::Approve);
        UiInput::Tap("Weekly/BtnBuy");
        game.WaitUntil("the grant", [] { return KeptCardOrders() == 1; });
        RunSeconds(2);
        // The next session can find only what had been stored by this moment, so the order must
        // already have been written.
        Game::Kill();
    });
    Game::Session([] {
        Game game;
        game.GoToMainMenu();
        EXPECT_EQ(KeptCardOrders(), 1u);
        // Opening the cards is enough to send the kept order again, with no new purchase; this
        // time the attempt meets a server error.
        Servers::Fail("purchasecard", Failure::ServerError, 1);
        game.TapOffer("BtnCard");
        Login::WaitForPopup(game, Localization::instance()->Get("TID_PREVILEGECARD_NETWORKOVERTIME_TIP"));
        UiInput::Tap("CancelButton");  // gives the retry up
        game.WaitUntil("the main menu", [] { return static_cast<bool>(UIMenu_Main::Current()); });
        // Giving up the retry leaves the order in place for a later opening, and the server still
        // knows of no card.
        EXPECT_EQ(KeptCardOrders(), 1u);
        EXPECT_FALSE(ServerHasWeeklyCard());
        RunSeconds(2);
    });
    Game game;
    game.GoToMainMenu();
    game.TapOffer("BtnCard");
    game.WaitUntil("the registration",
                   [] { return CardMenu() && CardMenu()->weekly->btnClaim->GetGameObject()->ActiveSelf(); });
    EXPECT_EQ(KeptCardOrders(), 0u);
    // One request from this game registers the card. The menu is opened but nothing is bought, so
    // the request can come only from the kept order.
    EXPECT_EQ(Servers::CountOf("purchasecard"), 1);
    EXPECT_TRUE(ServerHasWeeklyCard());
}

constexpr int kCardTestCoins = 50000;
constexpr int kCardTestGems = 1000;
constexpr int kCardDailyCoins = QRV::QRVMenu_MonthlyCard::weeklyCoinsDailyAmout;
constexpr int kCardDailyGems = QRV::QRVMenu_MonthlyCard::weeklyGemsDailyAmout;

/// The game is killed while a day's claim is on its way: the server carried it out and its answer was lost, or it never
/// reached the server. At the next start the day is paid exactly when the server recorded it, and once.
void KillTheCardClaimOnItsWay(bool recorded) {
    Game::Session([] {
        Game game;
        game.GoToMainMenu();
        OpenTheCardMenu(game);
        ExpectTheWeeklyCardUnreported();
        Payments::Next(Payment::Approve);
        UiInput::Tap("Weekly/BtnBuy");
        // Both conditions matter: the order must be settled, or the next session would begin with
        // a registration still to do, and the claim must be on offer.
        game.WaitUntil("the registration", [] {
            return KeptCardOrders() == 0 && CardMenu()->weekly->btnClaim->GetGameObject()->ActiveSelf();
        });
        RunSeconds(2);
        // Known balances are stored before the claim, so the later sessions can tell no payment,
        // one payment and two apart by exact sums.
        SharkStats::OfRoot()->Currency = kCardTestCoins;
        SharkStats::OfRoot()->PremiumCurrency = kCardTestGems;
        bool saved = false;
        Rozu::SaveGame(false, {kNoOwner, [&saved](bool written) { saved = written; }});
        // The save reports back through a callback that writes to the local variable above, so
        // this scope must not end before it has run.
        game.WaitUntil("the save", [&saved] { return saved; });
    });
    Game::Session([recorded] {
        Game game;
        game.GoToMainMenu();
        ASSERT_EQ(Coins(), kCardTestCoins);
        OpenTheCardMenu(game);
        ASSERT_TRUE(CardMenu()->weekly->btnClaim->Interactable());
        // To the game both cases look alike: the same message comes up and nothing is paid. Only
        // the server knows the difference, so the claim can be settled only by asking it again at
        // the next start.
        if (recorded) {
            standins::DuelServer::LoseReplies("withdrawcardreward");
        } else {
            Servers::Fail("withdrawcardreward", Failure::Refuse);
        }
        UiInput::Tap("Weekly/BtnClaim");
        game.WaitUntil("the claim's failure", [] {
            return Login::PopupSays(Localization::instance()->Get("TID_PREVILEGECARD_NETWORKOVERTIME_TIP"));
        });
        EXPECT_EQ(Coins(), kCardTestCoins) << "nothing paid without the server's answer";
        Game::Kill();
    });
    Game game;
    game.GoToMainMenu();
    // The balances are read only after the pending claim is settled, since a recorded day is paid
    // in that step, without any tap.
    game.WaitUntil("the claim settled", [] { return !QRV::CardManager::Instance()->hasPendingClaim(); });
    // A recorded claim makes this 50000 plus one day's coins; an unrecorded one leaves it at
    // 50000.
    EXPECT_EQ(Coins(), kCardTestCoins + (recorded ? kCardDailyCoins : 0));
    EXPECT_EQ(Gems(), kCardTestGems + (recorded ? kCardDailyGems : 0));
    OpenTheCardMenu(game);
    RunSeconds(1);
    EXPECT_EQ(CardMenu()->weekly->btnClaim->Interactable(), !recorded) << "the day is offered again only when unpaid";
    // The unpaid day is claimed by hand here, so both cases have to end on the same sums: the
    // start balance plus exactly one day.
    if (!recorded) {
        UiInput::Tap("Weekly/BtnClaim");
        game.WaitUntil("the reward tip", [] { return static_cast<bool>(FindComponent<QRV::QRVTipReward>()); });
    }
    EXPECT_EQ(Coins(), kCardTestCoins + kCardDailyCoins) << "paid once";
    EXPECT_EQ(Gems(), kCardTestGems + kCardDailyGems);
}

TEST(CardKilledInTheClaim, AClaimTheServerRecordedIsPaidAtTheNextStart) { KillTheCardClaimOnItsWay(true); }

TEST(CardKilledInTheClaim, AClaimThatNeverReachedTheServerIsOfferedAgainAndPaidOnce) {
    KillTheCardClaimOnItsWay(false);
}

// Whatever goes wrong with the query, the player must get the same message, see no card content
// and land in the main menu. Each case has a session of its own, so a failure arranged for one
// does not carry over into the next.
TEST(CardScenario, AFailedOrWrongStateQueryShowsTheNetworkMessageAndGoesBack) {
    struct Case {
        const char* name;
        // Empty for the case in which the server does answer, with the body below; the body is
        // unused when a failure is set.
        std::optional<Failure> failure;
        const char* body;
    };
    // Only the first entry has to name Case: the list's type is deduced from it and the other
    // entries convert to it. The last case is a well-formed answer that even says the card is
    // held, yet it counts as a failure because of its errcode of 0.
    for (const auto& [name, failure, body] :
         {Case{"refused", Failure::Refuse, ""},
          {"stalled", Failure::Stall, ""},
          {"server error", Failure::ServerError, ""},
          {"cut off", Failure::CutOff, ""},
          {"errcode 0", std::nullopt, R"({"data":{"hasCard":true},"errcode":0})"}}) {
        SCOPED_TRACE(name);
        Game::Session([&] {
            Game game;
            game.GoToMainMenu();
            if (failure) {
                Servers::Fail("querycardinfo", *failure);
            } else {
                Servers::Answer("querycardinfo", body);
            }
            game.TapOffer("BtnCard");
            // Within the minute that a stalled request may take.
            ASSERT_TRUE(RunUntil(
                [] { return Login::PopupSays(Localization::instance()->Get("TID_PREVILEGECARD_NETWORKOVERTIME_TIP")); },
                61));
            // The menu was created but has not shown its content, so no card state is on view
            // behind the message.
            EXPECT_FALSE(CardMenu()->contentObj->ActiveSelf());
            game.AnswerPopups();
            game.WaitUntil("the main menu", [] { return static_cast<bool>(UIMenu_Main::Current()); });
            RunSeconds(1);
        });
    }
}

TEST(CardScenario, WithoutAUserIdTheCardEntryShowsTheIdFailure) {
    Game game;
    game.GoToMainMenu();
    EXPECT_TRUE(QRV::QRVPVPManager::Instance()->HasUserID());
    // Nothing stored, and a server that has not signed in.
    Preferences::DeleteKey("TarvoID");
    // Init has to follow the deletion: the game held an id until now, and a stored one could
    // otherwise be taken up again.
    QRV::QRVPVPManager::Instance()->Init();
    TarvoServer::Instance()->Logout();
    EXPECT_FALSE(QRV::QRVPVPManager::Instance()->HasUserID());
    // The expected log line says, in Chinese, that the card entry reports a failed connection
    // because _pvpLocalSavedID is empty.
    ExpectError("因为 _pvpLocalSavedID 为空 所以访问 PVP 周卡 月卡会提示 连接服务器失败");
    game.TapOffer("BtnCard");
    Login::WaitForPopup(game, Localization::instance()->Get("QRV_POPUP_TarvoIDFAIL_ERROR_MSG"));
    // Unlike after a failed query, the menu is not even created: the entry stops before it.
    EXPECT_FALSE(CardMenu());
}

}  // namespace

namespace {

/// What the keyboard's focus is on, for a failure's message.
std::string Focused() {
    const Handle<GameObject> focused = EventSystem::Current()->Selected();
    return focused ? focused->GetTransform()->Path() : "nothing";
}

/// Opens the cards from the main menu, ready to buy the weekly card, whose sale the analytics do not know.
void OpenTheCardsToBuy(Game& game) {
    game.GoToMainMenu();
    OpenTheCardMenu(game);
    RunSeconds(1);
    ExpectTheWeeklyCardUnreported();
}

/// A registration that stalls brings the retry popup, and the tip of what the card gave lies over it: a keyboard player
/// closes the tip with that key, which leaves the popup, and then answers the popup with Enter.
void CloseTheRewardTipOverTheRetryPopupBy(void (Hands::*closeTheTip)() const) {
    Game game;
    const Hands keys(Keyboard);
    OpenTheCardsToBuy(game);
    // The payment is approved and only the registration stalls, which is what puts the tip and the
    // retry popup on screen together.
    Servers::Fail("purchasecard", Failure::Stall);
    Payments::Next(Payment::Approve);
    UiInput::Tap("Weekly/BtnBuy");
    const std::string retry = Localization::instance()->Get("TID_PREVILEGECARD_NETWORKOVERTIME_TIP");
    // The tip comes with the payment, and the popup when the stalled registration gives up.
    ASSERT_TRUE(RunUntil(
        [&] {
            // The key is tried only when all three hold: the tip is up, the retry popup is there
            // with it, and the progress popup is gone. The 90 seconds leave room for a stalled
            // request, which can take about a minute.
            return FindComponent<QRV::QRVTipReward>() && Login::PopupSays(retry) &&
                   !FindComponent<Popup_IAP_InProgress>();
        },
        90))
        << "the tip over the retry popup";
    RunSeconds(2);
    (keys.*closeTheTip)();
    // Focused() is evaluated only if this fails, so the message names what held the focus at that
    // moment.
    EXPECT_TRUE(RunUntil([] { return !FindComponent<QRV::QRVTipReward>(); }, 3))
        << "the key reached " << Focused() << ", not the tip";
    ASSERT_TRUE(Login::PopupSays(retry)) << "the retry popup stays under the tip";
    // A key that went through to the popup could have accepted it and sent a second registration,
    // so the count has to stay at 1.
    EXPECT_EQ(Servers::CountOf("purchasecard"), 1) << "nothing retried unseen";
    // The server works again before the popup is answered, so the retry can succeed and settle the
    // kept order.
    Servers::Recover();
    RunSeconds(1);
    keys.Press("AcceptButton");  // to try again
    EXPECT_TRUE(RunUntil([&] { return !Login::PopupSays(retry); }, 3)) << "the popup answered";
    game.WaitUntil("the registration", [] { return KeptCardOrders() == 0; });
}

}  // namespace

TEST(CardScenario, AKeyboardPlayerClosesTheRewardTipOverTheRetryPopupWithEnterAndThenAnswersThePopup) {
    CloseTheRewardTipOverTheRetryPopupBy(&Hands::Confirm);
}

TEST(CardScenario, AKeyboardPlayerClosesTheRewardTipOverTheRetryPopupWithTheBackKeyAndThenAnswersThePopup) {
    CloseTheRewardTipOverTheRetryPopupBy(&Hands::ClosePopup);
}

// The tip of a card bought lies over the cards: the back key closes the tip alone, and the next one leaves the cards.
TEST(CardScenario, TheBackKeyClosesTheRewardTipAloneAndThenLeavesTheCards) {
    Game game;
    const Hands keys(Keyboard);
    OpenTheCardsToBuy(game);
    Payments::Next(Payment::Approve);
    UiInput::Tap("Weekly/BtnBuy");
    // The progress popup has to be gone as well, so that the back key meets the tip and nothing
    // else that is passing.
    game.WaitUntil("the tip",
                   [] { return FindComponent<QRV::QRVTipReward>() && !FindComponent<Popup_IAP_InProgress>(); });
    RunSeconds(2);
    keys.ClosePopup();
    EXPECT_TRUE(RunUntil([] { return !FindComponent<QRV::QRVTipReward>(); }, 3)) << "the back key closes the tip";
    // Gives a back press that also reached the cards the time to close them, so the check below
    // would notice it.
    RunSeconds(1);
    EXPECT_TRUE(CardMenu()) << "and only the tip";
    // The same key now reaches the cards themselves, as nothing lies over them any more.
    keys.ClosePopup();
    game.WaitUntil("the main menu", [] { return static_cast<bool>(UIMenu_Main::Current()); });
}
