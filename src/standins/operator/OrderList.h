#pragma once

#include <functional>
#include <string>

#include "engine/core/Enum.h"

namespace standins {

/// How the operator answers "getOrderInfo": `List` lists the orders; `False` is its own word for a failed query;
/// `Nonsense` is no JSON, `CutOff` stops in the middle of the list, and `Never` says nothing.
ENUM(OrderListing, List, False, Nonsense, CutOff, Never);

/// The operator's list of an account's paid orders, which the game totals for its recharge rewards.
namespace OrderList {

/// Defines "getOrderInfo"; the orders are those of the account that `account` names.
void Install(std::function<std::string()> account);
/// The next queries end in this way.
void Next(OrderListing listing, int times = 1);
/// The answer to a query for the orders paid from the first local date to the second, both "yyyy-MM-dd" and
/// included, as the game's receiver gets it.
std::string Answer(const std::string& account, const std::string& firstDay, const std::string& lastDay);

}  // namespace OrderList

}  // namespace standins
