#pragma once

#include <optional>
#include <string>

#include "standins/servers/Servers.h"

/// What the servers have been asked, and what they have been told to do in place of answering. Safe on any thread.
namespace standins::Script {

struct Misbehaviour {
    std::optional<Failure> failure;
    std::string body;  // when there is no failure
    int timesLeft = 0;
};

/// Notes the request with its method, and uses up one turn of what was ordered for it.
std::optional<Misbehaviour> Receive(const std::string& request, const std::string& method);

}  // namespace standins::Script
