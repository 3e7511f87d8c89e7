#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/ui/Label.h"
#include "shop/buying/BuyingProgress.h"
#include "shop/iap/InAppPurchase.h"
#include "shop/popups/Popup_IAP_InProgress.h"
#include "standins/operator/OrderBook.h"
#include "standins/operator/Payments.h"
#include "standins/servers/Servers.h"
#include "support/Game.h"
#include "support/Testing.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/UINotification.h"

namespace {

using Result = BuyingProgress::Result;
using standins::Failure;
using standins::Payment;
namespace Payments = standins::Payments;
namespace Servers = standins::Servers;

std::string Text(std::string_view key) { return Localization::instance()->Get(key); }

class BuyIAP : public testing::Test {
protected:
    BuyIAP() { game.GoToMainMenu(); }

    /// Buys the 30-yuan gems and waits for the answer, or for nothing more to happen.
    std::optional<Result> Buy(double seconds = 3) {
        std::optional<Result> answer;
        int answers = 0;
        BuyingProgress::Instance()->BuyIAP(Tarvo::InAppPurchase::Instance()->GetByProductId("com.tarvo.Gulpy.gems30"),
                                           {kNoOwner, [&answer, &answers](Result result) {
                                                answer = result;
                                                ++answers;
                                            }});
        // Running out of time is a valid outcome: the answer then stays empty and is returned that
        // way, so the wait's own result is dropped.
        static_cast<void>(RunUntil([&answer] { return answer.has_value(); }, seconds));
        // A little extra time gives a mistaken second answer the chance to arrive and be counted.
        RunSeconds(0.2);
        EXPECT_LE(answers, 1);
        return answer;
    }
    // Returns an empty text when no banner is on screen, so that "no notice" can be compared like
    // any other text.
    static std::string Notice() {
        const Handle<UINotification> notice = FindComponent<UINotification>();
        return notice ? notice->m_message->GetText() : "";
    }
    static Handle<Popup_IAP_InProgress> InProgress() { return FindComponent<Popup_IAP_InProgress>(); }
    // Gathers the labels of the whole popup, which lets a test look for a title without knowing
    // which label holds it.
    static std::vector<std::string> TextsOn(const Handle<Popup_IAP_InProgress>& popup) {
        std::vector<std::string> texts;
        for (const Handle<Label>& label : popup->GetGameObject()->GetComponentsInChildren<Label>())
            texts.push_back(label->GetText());
        return texts;
    }
    static int Gems() { return SharkStats::OfRoot()->PremiumCurrency; }

    Game game;
};

}  // namespace

TEST_F(BuyIAP, AServerThatDoesNotAllowThePurchaseEndsItAsCancelled) {
    struct Case {
        std::function<void()> arrange;
        const char* notice;
    };
    // A refusal, a server error, a cut connection and an unreadable reply all lead to the same
    // general notice, as does errcode -1. Errcode 3 has a notice of its own, and the reply with
    // the text "7" and no err field cancels silently.
    const Case cases[] = {
        {[] { Servers::Fail("restrictcheck", Failure::Refuse, 1); }, "QRV_ACCOUNTBAND_DESC03"},
        {[] { Servers::Fail("restrictcheck", Failure::ServerError, 1); }, "QRV_ACCOUNTBAND_DESC03"},
        {[] { Servers::Fail("restrictcheck", Failure::CutOff, 1); }, "QRV_ACCOUNTBAND_DESC03"},
        {[] { Servers::Fail("restrictcheck", Failure::Nonsense, 1); }, "QRV_ACCOUNTBAND_DESC03"},
        {[] { Servers::Answer("restrictcheck", R"({"err":"restricted user","errcode":3})", 1); },
         "QRV_ACCOUNTBAND_DESC01"},
        {[] { Servers::Answer("restrictcheck", R"({"err":"busy","errcode":-1})", 1); }, "QRV_ACCOUNTBAND_DESC03"},
        {[] { Servers::Answer("restrictcheck", R"({"errcode":"7"})", 1); }, ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.notice);
        test.arrange();
        EXPECT_EQ(Buy(), Result::Cancelled);
        // An empty key means that no banner may show. A banner left from the previous case would
        // be found here too, hence the wait at the end of the loop.
        EXPECT_EQ(Notice(), *test.notice ? Text(test.notice) : "");
        EXPECT_FALSE(InProgress());
        RunSeconds(3);  // the banner goes
    }
    Servers::Fail("restrictcheck", Failure::Stall, 1);
    // A stalled request ends by running out of time, so this wait is far longer than the usual 3
    // seconds.
    EXPECT_EQ(Buy(90), Result::Cancelled);
    EXPECT_EQ(Notice(), Text("QRV_ACCOUNTBAND_DESC03"));
    // Covers all eight attempts at once: a purchase that was not allowed must never have reached
    // the operator.
    EXPECT_TRUE(Payments::Orders().empty());
}

TEST_F(BuyIAP, AnAllowedPurchaseShowsItsPopupFirstThenPays) {
    // The payment outcome is set before buying, because the store is asked without further action
    // from the test.
    Payments::Next(Payment::Approve);
    const int gems = Gems();
    std::optional<Result> answer;
    BuyingProgress::Instance()->BuyIAP(Tarvo::InAppPurchase::Instance()->GetByProductId("com.tarvo.Gulpy.gems30"),
                                       {kNoOwner, [&answer](Result result) { answer = result; }});
    // The popup appears after the server's check, so the time before the store is asked is
    // measured from here and not from the call.
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(InProgress()); }));
    RunSeconds(0.35);
    EXPECT_TRUE(Payments::Orders().empty());  // the store is not asked before the popup has shown for 0.4 seconds
    ASSERT_TRUE(RunUntil([&answer] { return answer.has_value(); }));
    EXPECT_EQ(answer, Result::Purchased);
    EXPECT_GE(Gems() - gems, 320);  // the pack's own count, or twice that on its first purchase
    // After a successful payment the popup goes away by itself, unlike after a failed one.
    RunSeconds(1);
    EXPECT_FALSE(InProgress());
}

TEST_F(BuyIAP, AFailedPaymentLeavesItsTipOnThePopupForThePlayerToClose) {
    AllowError("Make-Purchase... FAILED!");
    // Declined and cancelled payments give the caller the same Cancelled result; the tip on the
    // popup is what tells them apart.
    for (const auto [payment, tip] :
         {std::pair{Payment::Decline, "QRV_PAYFAIL_TIP"}, {Payment::Cancel, "QRV_PAYCANCEL_TIP"}}) {
        SCOPED_TRACE(tip);
        Payments::Next(payment);
        EXPECT_EQ(Buy(), Result::Cancelled);
        const Handle<Popup_IAP_InProgress> popup = InProgress();
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->m_actionLabel->GetText(), Text(tip));
        EXPECT_FALSE(popup->m_messageLabel->GetGameObject()->ActiveSelf());
        // Its title no longer says that the purchase runs.
        EXPECT_THAT(TextsOn(popup), testing::Contains(Text("FE_POPUP_IAP_UNFINISHED_TITLE")));
        EXPECT_THAT(TextsOn(popup), testing::Not(testing::Contains(Text("FE_POPUP_IAP_INPROGRESS_TITLE"))));
        EXPECT_TRUE(popup->ShowClosePopupButton());
        // The popup stays until it is closed, so it has to go before the next round looks for its
        // own.
        popup->Close(ECloseAction::PopupXButton);
        RunSeconds(1);
    }
}
