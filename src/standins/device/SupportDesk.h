#pragma once

#include <string>
#include <vector>

#include "engine/core/Value.h"

namespace standins {

/// One call that the game made of the support SDK: its name and arguments.
struct SupportDeskCall {
    std::string method;
    std::vector<engine::Value> arguments;
};

/// Plays the customer-support SDK: it keeps each call in order and writes it to the log, and shows nothing.
void InstallSupportDesk();
const std::vector<SupportDeskCall>& SupportDeskCalls();

}  // namespace standins
