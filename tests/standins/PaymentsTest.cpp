#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Register.h"
#include "engine/input/InjectInput.h"
#include "engine/input/Input.h"
#include "engine/platform/Bridge.h"
#include "engine/platform/Paths.h"
#include "engine/ui/events/ScreenSpace.h"
#include "regional/identity/IAPCNManager.h"
#include "regional/identity/OperatorRecords.h"
#include "standins/operator/OrderBook.h"
#include "standins/operator/PaymentSheet.h"
#include "standins/operator/Payments.h"
#include "support/Testing.h"
#include "support/UiInput.h"

namespace {

using standins::Payment;
using standins::PaymentSheet;
namespace Payments = standins::Payments;

/// Stands where the game's receiver does, and notes what the operator sends it.
class OperatorEar : public Component {
public:
    void PurchaseSucceededCallback(std::string text) { heard.push_back("PurchaseSucceededCallback " + text); }
    void PurchaseFailedCallback(std::string text) { heard.push_back("PurchaseFailedCallback " + text); }
    void SpreadsInquireCallback(std::string text) { heard.push_back("SpreadsInquireCallback " + text); }

    std::vector<std::string> heard;

    REGISTERED(OperatorEar, Component);
};

REGISTER(OperatorEar) {
    MESSAGE(PurchaseSucceededCallback);
    MESSAGE(PurchaseFailedCallback);
    MESSAGE(SpreadsInquireCallback);
}

/// The operator's side alone: what it sends the receiver, by message.
class OperatorPayments : public testing::Test {
protected:
    OperatorPayments() : m_ear(GameObject::Create("QRVVantorPlayerReceiver")->AddComponent<OperatorEar>()) {}

    void Pay(std::string product = "gems30", int yuan = 30) {
        IAPCNManager::Instance().DoPurchase(PurchaseData{product, yuan, "宝石", "一袋宝石", "1008"});
        RunFrames(2);
    }
    std::vector<std::string> Answers() { return std::exchange(m_ear->heard, {}); }
    static std::string Approved(const std::string& id, const std::string& product) {
        return R"(PurchaseSucceededCallback {"statusCode":0,"orderID":")" + id + R"(","customizID":")" + product +
               "\"}";
    }

    Handle<OperatorEar> m_ear;
};

}  // namespace

TEST_F(OperatorPayments, TheSheetSaysItChargesNothingAndHoldsAllInputTillAnswered) {
    Payments::SetDefault(Payment::Sheet);
    Pay();
    ASSERT_TRUE(PaymentSheet::IsOpen());
    const std::vector<std::string> texts = PaymentSheet::Texts();
    EXPECT_NE(std::ranges::find(texts, "商品：宝石"), texts.end());
    EXPECT_NE(std::ranges::find(texts, "一袋宝石"), texts.end());
    EXPECT_NE(std::ranges::find(texts, "金额：¥30.00"), texts.end());
    EXPECT_TRUE(
        std::ranges::any_of(texts, [](const std::string& text) { return text.find("不会扣除任何费用") != text.npos; }));
    // The decline button answers as a refused payment, and says so; the close cross is the player's cancel.
    EXPECT_NE(std::ranges::find(texts, "模拟支付被拒"), texts.end());
    EXPECT_NE(std::ranges::find(texts, "×"), texts.end());

    // The game under it sees nothing: not the arrows, not the back key's press.
    engine::InjectInput::KeyDown(engine::Key::LeftArrow);
    RunFrames(1);
    EXPECT_FALSE(engine::Input::GetKey(engine::Key::LeftArrow));
    engine::InjectInput::KeyUp(engine::Key::LeftArrow);  // the focus is on the decline button now
    RunFrames(1);
    UiInput::Press(engine::Key::Enter);
    RunFrames(2);
    EXPECT_FALSE(PaymentSheet::IsOpen());
    EXPECT_EQ(Answers(), std::vector<std::string>{
                             R"(PurchaseFailedCallback {"statusCode":-1,"orderID":"","customizID":"gems30"})"});
    EXPECT_TRUE(Payments::Orders().empty());
}

TEST_F(OperatorPayments, EachWayOutOfTheSheetAnswersAsTheOperatorDoes) {
    Payments::SetDefault(Payment::Sheet);
    Pay();
    UiInput::Press(engine::GamepadButton::East);
    RunFrames(2);
    EXPECT_EQ(Answers(), std::vector<std::string>{
                             R"(PurchaseFailedCallback {"statusCode":103,"orderID":"","customizID":"gems30"})"});

    Pay("coins6", 6);
    const Handle<GameObject> approve = GameObject::Find("OperatorPaymentSheet/Sheet/Approve");
    ASSERT_TRUE(approve);
    UiInput::TapAt(engine::ScreenRectOf(*approve).Center());
    RunFrames(2);
    ASSERT_EQ(Payments::Orders().size(), 1u);
    const standins::Order order = Payments::Orders().front();
    EXPECT_EQ(order.code, "1008");
    EXPECT_EQ(order.price, 600);
    EXPECT_TRUE(order.answered);
    EXPECT_EQ(Answers(), std::vector<std::string>{Approved(order.id, "coins6")});
}

TEST_F(OperatorPayments, TestsCanHaveAPaymentEndUnseenInEveryWay) {
    Payments::Next(Payment::AnswerTwice);
    Pay("a");
    const std::string first = Payments::Orders().at(0).id;
    EXPECT_EQ(Answers(), (std::vector<std::string>{Approved(first, "a"), Approved(first, "a")}));

    Payments::Next(Payment::PaidUnanswered);
    Payments::Next(Payment::NeverAnswer);
    Payments::Next(Payment::Nonsense);
    Pay("b");
    Pay("c");
    Pay("d");
    EXPECT_EQ(Answers(), std::vector<std::string>{"PurchaseSucceededCallback <html>502 Bad Gateway</html>"});
    EXPECT_EQ(Payments::Orders().size(), 3u);  // a, b and d are paid; c never was

    Payments::Next(Payment::AnswerLate, 2);
    Pay("e");
    Pay("f");
    EXPECT_TRUE(Answers().empty());
    Payments::DeliverLateAnswers();
    RunFrames(2);
    EXPECT_EQ(Answers().size(), 2u);
    EXPECT_FALSE(PaymentSheet::IsOpen());  // tests decline by default, and see no sheet
    Pay("g");
    EXPECT_EQ(Answers(),
              std::vector<std::string>{R"(PurchaseFailedCallback {"statusCode":-1,"orderID":"","customizID":"g"})"});
}

TEST_F(OperatorPayments, ListsTheOpenOrdersAndClosesThemAsReported) {
    Payments::Next(Payment::Approve);
    Payments::Next(Payment::PaidUnanswered);
    Payments::Next(Payment::Approve);
    Pay("a");
    Pay("b");
    Pay("c");
    Answers();
    INativeImplementation& sdk = IAPCNManager::Instance();
    sdk.reportOrderComplete(false);  // the oldest answered one: a
    sdk.SpreadsInquire();
    RunFrames(2);
    const std::vector<standins::Order> orders = Payments::Orders();
    EXPECT_EQ(orders[0].state, "complete");
    EXPECT_EQ(Answers(), std::vector<std::string>{"SpreadsInquireCallback [{\"orderId\":\"" + orders[1].id +
                                                  "\",\"propId\":\"1008\"},{\"orderId\":\"" + orders[2].id +
                                                  "\",\"propId\":\"1008\"}]"});
    Payments::LoseReports();
    sdk.reportOrderComplete(true);
    EXPECT_EQ(Payments::Orders()[1].state, "paid");
    sdk.reportOrderComplete(true);
    for (const standins::Order& order : Payments::Orders()) EXPECT_EQ(order.state, "complete") << order.product;
}

TEST_F(OperatorPayments, OrderIdsNeverRepeatEvenWhenTheBookIsGone) {
    Payments::Next(Payment::Approve, 3);
    Pay("a");
    Pay("b");
    const std::string second = Payments::Orders().at(1).id;
    EXPECT_LT(std::stoll(Payments::Orders().at(0).id), std::stoll(second));
    engine::Paths::SetRoot(TestFolder() / "elsewhere");  // a book that starts empty
    Pay("c");
    ASSERT_EQ(Payments::Orders().size(), 1u);
    EXPECT_GT(std::stoll(Payments::Orders().back().id), std::stoll(second));
}
