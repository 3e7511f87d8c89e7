#pragma once

#include <functional>
#include <string>

#include "engine/core/Enum.h"

namespace standins {

/// How the next gift-code answer goes: as the book says; failing with a given code; succeeding with a given text;
/// kept until `DeliverLateAnswers`; sent twice; or never sent.
ENUM(GiftAnswer, Book, Fail, Succeed, Late, Twice, Never);

/// The operator's gift codes. The setting operator.giftCodes lists them as "CODE=package" words; each account may use
/// a code once, which `standins/operator.db` in the data folder remembers.
namespace GiftCodes {

/// Defines "giftExchange"; codes belong to the account that `account` names.
void Install(std::function<std::string()> account);
/// For tests: the next answer, with the code or text that `Fail` and `Succeed` send.
void Next(GiftAnswer answer, std::string text = {});
void DeliverLateAnswers();
void Recover();

}  // namespace GiftCodes

}  // namespace standins
