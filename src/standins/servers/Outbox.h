#pragma once

#include <string>

namespace standins {

/// How the stand-ins of SDKs hand what they were told on to their services, as an SDK's own queue would: from the
/// next frame on, one JSON post at a time, so that the services get them in order. Answers and failures are dropped.
void PostInOrder(std::string url, std::string body);

}  // namespace standins
