#pragma once

#include <string>
#include <vector>

#include "engine/core/Value.h"

namespace standins {

/// One order of the operator's book.
struct Order {
    std::string id;
    std::string account;
    std::string code;     // the operator's item id that the payment named
    std::string product;  // the game's product id
    int64_t price = 0;    // fen
    int64_t time = 0;     // Unix seconds
    std::string state;    // "paid" until reported complete, then "complete"
    bool answered = false;
};

/// The operator's orders, in SQLite in the data folder: `standins/operator.db`. Order ids never repeat, also once the
/// book is deleted: each is the time it was paid in microseconds, or one more than the last when that is larger.
namespace OrderBook {

Order AddPaid(const std::string& account, const std::string& code, const std::string& product, int64_t price,
              bool answered);
void MarkAnswered(const std::string& id);
/// The account's paid orders not reported complete, oldest first; they become its last list.
std::vector<Order> ListOpen(const std::string& account);
/// The oldest open order that was answered.
void CompleteOldestAnswered(const std::string& account);
/// Every order of the account's last list.
void CompleteListed(const std::string& account);
std::vector<Order> All();

}  // namespace OrderBook

}  // namespace standins
