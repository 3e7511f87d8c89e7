#pragma once

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Enum.h"

namespace standins {

struct Order;

/// What becomes of a payment: the sheet asks the player; the others happen unseen. `AnswerLate` pays and keeps the
/// answer until `DeliverLateAnswers`; `NeverAnswer` pays nothing and says nothing; `PaidUnanswered` pays and says
/// nothing, as when the game is killed before the answer comes; `Nonsense` pays and answers with text that is no JSON.
ENUM(Payment, Sheet, Approve, Decline, Cancel, AnswerTwice, AnswerLate, NeverAnswer, PaidUnanswered, Nonsense);

/// A payment that the game asked for.
struct PaymentRequest {
    std::string code;  // the operator's item id
    std::string name;
    std::string description;
    int64_t price = 0;  // fen
    std::string product;
};

/// The operator's payments, for the game and for tests.
namespace Payments {

constexpr int kAlways = std::numeric_limits<int>::max();

/// Defines the operator's payment methods; orders belong to the account that `account` names.
void Install(std::function<std::string()> account);
/// How the account's payments end by default: the sheet for a player; tests decline unseen.
void SetDefault(Payment payment);
/// The next payments end in this way.
void Next(Payment payment, int times = 1);
/// The next reports of a completed order are lost on their way.
void LoseReports(int times = 1);
/// Sends the answers that `AnswerLate` kept.
void DeliverLateAnswers();
/// Ends all of that, and closes an open sheet as declined.
void Recover();

/// The sheet's answer.
void Settle(const PaymentRequest& request, Payment choice);
/// Called with each payment as it is settled, before its answer goes out; one listener, none by default.
void OnSettled(std::function<void(const PaymentRequest&, Payment)> listener);
std::vector<Order> Orders();

}  // namespace Payments

}  // namespace standins
