#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/core/Register.h"
#include "engine/core/Workers.h"
#include "engine/input/InjectInput.h"
#include "engine/input/Input.h"
#include "engine/platform/Bridge.h"
#include "engine/platform/Paths.h"
#include "engine/ui/events/ScreenSpace.h"
#include "regional/identity/IAPCNManager.h"
#include "regional/identity/OperatorRecords.h"
#include "standins/operator/OperatorThread.h"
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
    void GiftExchangeSucceededCallback(std::string text) { heard.push_back("GiftExchangeSucceededCallback " + text); }

    std::vector<std::string> heard;

    REGISTERED(OperatorEar, Component);
};

REGISTER(OperatorEar) {
    MESSAGE(PurchaseSucceededCallback);
    MESSAGE(PurchaseFailedCallback);
    MESSAGE(SpreadsInquireCallback);
    MESSAGE(GiftExchangeSucceededCallback);
}

/// Holds the operator's file, as a disk that stalls would, until released, or by itself a while later should the
/// game's thread wait for it.
class StalledFile {
public:
    StalledFile()
        : m_holder([this] {
              std::unique_lock lock(m_mutex);
              const std::scoped_lock held(standins::OperatorThread::FileInUse());
              m_held = true;
              m_changed.notify_all();
              m_letGoByItself = !m_changed.wait_for(lock, kPatience, [this] { return m_released; });
          }) {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_held; });
    }
    ~StalledFile() { Release(); }

    /// Whether what was asked meanwhile waited for the file until it was let go of by itself.
    bool WaitedFor() {
        const std::scoped_lock lock(m_mutex);
        return m_letGoByItself;
    }
    void Release() {
        {
            const std::scoped_lock lock(m_mutex);
            m_released = true;
        }
        m_changed.notify_all();
        if (m_holder.joinable()) m_holder.join();
    }

private:
    static constexpr std::chrono::seconds kPatience{5};

    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_held = false;
    bool m_released = false;
    bool m_letGoByItself = false;
    std::thread m_holder;
};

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
    RunFrames(1);
    EXPECT_EQ(Payments::Orders()[1].state, "paid");
    sdk.reportOrderComplete(true);
    RunFrames(1);
    for (const standins::Order& order : Payments::Orders()) EXPECT_EQ(order.state, "complete") << order.product;
}

// The operator keeps its file on a thread of its own, as its server would: listing the orders, completing them, using
// a gift code and paying, each a write that waits for the disk, leave the game's frame at once, and their answers and
// changes come in a later frame.
TEST_F(OperatorPayments, TheBooksWritesWaitForNoFrame) {
    Payments::Next(Payment::Approve, 2);
    Pay("a");
    Pay("b");
    Answers();
    INativeImplementation& sdk = IAPCNManager::Instance();
    const std::vector<standins::Order> orders = Payments::Orders();
    const std::string listed = "SpreadsInquireCallback [{\"orderId\":\"" + orders[0].id +
                               "\",\"propId\":\"1008\"},{\"orderId\":\"" + orders[1].id + "\",\"propId\":\"1008\"}]";
    struct Case {
        const char* what;
        std::function<void()> ask;
        std::vector<std::string> heard;
        std::string states;  // of the orders after it
    };
    const Case cases[] = {
        {"list", [&] { sdk.SpreadsInquire(); }, {listed}, "paid paid"},
        {"report", [&] { sdk.reportOrderComplete(true); }, {}, "complete complete"},
        {"gift code",
         [&] { sdk.GiftExchange("WELCOME8"); },
         {"GiftExchangeSucceededCallback 9211"},
         "complete complete"},
        {"payment",
         [&] { Payments::Settle({"1008", "宝石", "一袋宝石", 600, "c"}, Payment::Nonsense); },
         {"PurchaseSucceededCallback <html>502 Bad Gateway</html>"},
         "complete complete paid"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        StalledFile stalled;
        each.ask();
        EXPECT_FALSE(stalled.WaitedFor());
        EXPECT_TRUE(Answers().empty());
        stalled.Release();
        RunFrames(2);
        EXPECT_EQ(Answers(), each.heard);
        std::string states;
        for (const standins::Order& order : Payments::Orders()) states += (states.empty() ? "" : " ") + order.state;
        EXPECT_EQ(states, each.states);
    }
}

// A game killed while the operator's thread waits for the disk loses nothing: a report that never reached the book is
// as one lost on its way, and its orders are listed again; a payment approved then was never answered, and never
// charged.
TEST_F(OperatorPayments, AKillWhileTheBookWaitsLosesNothing) {
    Payments::Next(Payment::Approve, 2);
    Pay("a");
    Pay("b");
    Answers();
    INativeImplementation& sdk = IAPCNManager::Instance();
    sdk.SpreadsInquire();
    RunFrames(2);
    ASSERT_EQ(Answers().size(), 1u);
    Workers::FinishBackground();  // no thread may run at a fork
    if (const pid_t child = fork(); child == 0) {
        StalledFile stalled;
        sdk.reportOrderComplete(true);
        Payments::Settle({"1008", "宝石", "一袋宝石", 600, "c"}, Payment::Approve);
        _exit(stalled.WaitedFor() ? EXIT_FAILURE : EXIT_SUCCESS);  // killed, with both still waiting
    } else {
        int status = -1;
        waitpid(child, &status, 0);
        EXPECT_EQ(status, 0);
    }
    ASSERT_EQ(Payments::Orders().size(), 2u);
    for (const standins::Order& order : Payments::Orders()) EXPECT_EQ(order.state, "paid") << order.product;
    sdk.SpreadsInquire();
    RunFrames(2);
    EXPECT_EQ(Answers().size(), 1u);
    sdk.reportOrderComplete(true);
    RunFrames(1);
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
