#include "standins/operator/OrderList.h"

#include <deque>

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/platform/Bridge.h"
#include "standins/operator/OperatorThread.h"
#include "standins/operator/OrderBook.h"

namespace standins {
namespace {

using namespace engine;

constexpr const char* kReceiver = "QRVVantorPlayerReceiver";
constexpr const char* kFailed = "False";
constexpr const char* kNonsense = "<html>504 Gateway Timeout</html>";
constexpr const char* kDayPattern = "yyyy-MM-dd";

struct Controls {
    std::function<std::string()> account;
    std::deque<std::pair<OrderListing, int>> next;  // with how many more times
};

Controls& State() {
    static Controls controls;
    return controls;
}

OrderListing Take() {
    Controls& controls = State();
    if (controls.next.empty()) return OrderListing::List;
    auto& [listing, times] = controls.next.front();
    const OrderListing taken = listing;
    if (--times == 0) controls.next.pop_front();
    return taken;
}

DateTime LocalTime(int64_t unixSeconds) { return DateTime::FromUnixSeconds(unixSeconds).ToLocalTime(); }

std::string Answered(const std::string& answer, OrderListing listing) {
    switch (listing) {
        case OrderListing::List: return answer;
        case OrderListing::False: return kFailed;
        case OrderListing::Nonsense: return kNonsense;
        case OrderListing::CutOff: return answer.substr(0, answer.size() / 2);
        case OrderListing::Never: break;
    }
    return {};
}

/// The operator reads its book on its own thread, as its own server would: the first read of a launch opens the book,
/// and the first of a new player's makes it, which waits for the disk.
Task<> AnswerFromTheBook(std::string account, std::string firstDay, std::string lastDay, OrderListing listing) {
    const std::string answer = co_await OperatorThread::InTurn(
        [account = std::move(account), firstDay = std::move(firstDay), lastDay = std::move(lastDay)] {
            return OrderList::Answer(account, firstDay, lastDay);
        });
    if (listing != OrderListing::Never)
        Bridge::SendMessage(kReceiver, "GetOrderInfoCallback", Answered(answer, listing));
}

}  // namespace

void OrderList::Install(std::function<std::string()> account) {
    State().account = std::move(account);
    Bridge::CurrentActivity().Define("getOrderInfo", [](const JavaArguments& arguments) -> JavaValue {
        AnswerFromTheBook(State().account(), arguments.at(0).ToString(), arguments.at(1).ToString(), Take());
        return {};
    });
}

void OrderList::Next(OrderListing listing, int times) {
    if (times > 0) State().next.emplace_back(listing, times);
}

std::string OrderList::Answer(const std::string& account, const std::string& firstDay, const std::string& lastDay) {
    ValueList orders;
    for (const Order& order : OrderBook::All()) {
        const std::string day = LocalTime(order.time).ToString(kDayPattern);
        if (order.account != account || day < firstDay || day > lastDay) continue;
        // The operator gives every field as text.
        orders.push_back(ValueMap{{"createtime", LocalTime(order.time).ToString("yyyy-MM-dd HH:mm:ss")},
                                  {"timeStamp", std::to_string(order.time)},
                                  {"actualcost", std::to_string(order.price)},
                                  {"propid", order.code},
                                  {"orderid", order.id}});
    }
    return Json::Write(ValueMap{{"result", std::move(orders)}});
}

}  // namespace standins
