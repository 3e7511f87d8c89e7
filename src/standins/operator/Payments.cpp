#include "standins/operator/Payments.h"

#include <deque>

#include "engine/core/Json.h"
#include "engine/platform/Bridge.h"
#include "standins/operator/OperatorThread.h"
#include "standins/operator/OrderBook.h"
#include "standins/operator/PaymentSheet.h"

namespace standins {
namespace {

using namespace engine;

constexpr const char* kReceiver = "QRVVantorPlayerReceiver";
constexpr int kApproved = 0;
constexpr int kDeclined = -1;
constexpr int kClosed = 103;  // the operator's cancel status
constexpr const char* kNonsense = "<html>502 Bad Gateway</html>";

// The doPay arguments: code, name, description, price in fen, product id, and a flag the operator ignores.
enum Argument { kCode, kName, kDescription, kPrice, kProduct };

struct Controls {
    std::function<std::string()> account;
    Payment fallback = Payment::Sheet;
    std::deque<std::pair<Payment, int>> next;  // with how many more times
    int lostReports = 0;
    std::vector<std::pair<std::string, std::string>> lateAnswers;  // message, text
    std::function<void(const PaymentRequest&, Payment)> settled;
};

Controls& State() {
    static Controls controls;
    return controls;
}

std::string Account() { return State().account(); }

std::string Answer(int status, const std::string& orderId, const std::string& product) {
    return Json::Write(ValueMap{{"statusCode", status}, {"orderID", orderId}, {"customizID", product}});
}

void Send(const std::string& message, const std::string& text) { Bridge::SendMessage(kReceiver, message, text); }

Payment Take() {
    Controls& controls = State();
    if (controls.next.empty()) return controls.fallback;
    auto& [payment, times] = controls.next.front();
    const Payment taken = payment;
    if (--times == 0) controls.next.pop_front();
    return taken;
}

void OnPay(const JavaArguments& arguments) {
    const PaymentRequest request{arguments.at(kCode).ToString(), arguments.at(kName).ToString(),
                                 arguments.at(kDescription).ToString(), arguments.at(kPrice).ToInt64(),
                                 arguments.at(kProduct).ToString()};
    const Payment payment = Take();
    if (payment == Payment::Sheet) return PaymentSheet::Open(request);
    Payments::Settle(request, payment);
}

// The order goes into the book before the payment is answered, so that a grant never comes without it: a game killed
// before the book has it never heard of the payment, and its player was charged nothing.
Task<> Pay(std::string account, PaymentRequest request, Payment choice) {
    const bool answered = choice == Payment::Sheet || choice == Payment::Approve || choice == Payment::AnswerTwice;
    const Order order = co_await OperatorThread::InTurn([account = std::move(account), request, answered] {
        return OrderBook::AddPaid(account, request.code, request.product, request.price, answered);
    });
    const std::string answer = Answer(kApproved, order.id, request.product);
    switch (choice) {
        case Payment::AnswerLate: State().lateAnswers.emplace_back("PurchaseSucceededCallback", answer); break;
        case Payment::PaidUnanswered: break;
        case Payment::Nonsense: Send("PurchaseSucceededCallback", kNonsense); break;
        case Payment::AnswerTwice: Send("PurchaseSucceededCallback", answer); [[fallthrough]];
        default: Send("PurchaseSucceededCallback", answer);
    }
}

// Listing marks the orders listed, which a report of the list then completes: a write, which waits for the disk.
Task<> ListOrders(std::string account) {
    const std::vector<Order> open =
        co_await OperatorThread::InTurn([account = std::move(account)] { return OrderBook::ListOpen(account); });
    ValueList list;
    for (const Order& order : open) list.push_back(ValueMap{{"orderId", order.id}, {"propId", order.code}});
    Send("SpreadsInquireCallback", Json::Write(Value(std::move(list))));
}

// A report that the game is killed before the book has it is lost, as one lost on its way: its orders stay open, and
// are listed again.
Task<> CompleteReported(std::string account, bool listed) {
    co_await OperatorThread::InTurn([account = std::move(account), listed] {
        if (listed) return OrderBook::CompleteListed(account);
        OrderBook::CompleteOldestAnswered(account);
    });
}

void OnReportComplete(const JavaArguments& arguments) {
    if (State().lostReports > 0) {
        --State().lostReports;
        return;
    }
    CompleteReported(Account(), !arguments.empty() && arguments.front().ToBool());
}

}  // namespace

void Payments::Install(std::function<std::string()> account) {
    State().account = std::move(account);
    const JavaObject activity = Bridge::CurrentActivity();
    activity.Define("doPay", [](const JavaArguments& arguments) -> JavaValue {
        OnPay(arguments);
        return {};
    });
    activity.Define("spreadsInquire", [](const JavaArguments&) -> JavaValue {
        ListOrders(Account());
        return {};
    });
    activity.Define("reportOrderComplete", [](const JavaArguments& arguments) -> JavaValue {
        OnReportComplete(arguments);
        return {};
    });
}

void Payments::Settle(const PaymentRequest& request, Payment choice) {
    if (State().settled) State().settled(request, choice);
    switch (choice) {
        case Payment::Decline: return Send("PurchaseFailedCallback", Answer(kDeclined, "", request.product));
        case Payment::Cancel: return Send("PurchaseFailedCallback", Answer(kClosed, "", request.product));
        case Payment::NeverAnswer: return;
        default: Pay(Account(), request, choice);
    }
}

void Payments::OnSettled(std::function<void(const PaymentRequest&, Payment)> listener) {
    State().settled = std::move(listener);
}

void Payments::SetDefault(Payment payment) { State().fallback = payment; }

void Payments::Next(Payment payment, int times) {
    if (times > 0) State().next.emplace_back(payment, times);
}

void Payments::LoseReports(int times) { State().lostReports += times; }

void Payments::DeliverLateAnswers() {
    for (const auto& [message, text] : std::exchange(State().lateAnswers, {})) {
        const Value answer = Json::Parse(text);
        OrderBook::MarkAnswered(answer["orderID"].ToString());
        Send(message, text);
    }
}

void Payments::Recover() {
    State().next.clear();
    State().lostReports = 0;
    State().lateAnswers.clear();
    PaymentSheet::CloseAs(Payment::Decline);
}

std::vector<Order> Payments::Orders() { return OrderBook::All(); }

}  // namespace standins
