#pragma once

#include <chrono>
#include <string>

#include "engine/platform/Bytes.h"

namespace engine::Tcp {

/// Connects, writes `data` and hangs up, on a thread of its own. Failures are silent: the data is lost.
void Send(std::string host, int port, Bytes data, std::chrono::milliseconds timeout);

}  // namespace engine::Tcp
