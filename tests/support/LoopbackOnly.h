#pragma once

#include <set>
#include <string>

namespace testing::LoopbackOnly {

/// Every host that this process has connected to, and "look-up of NAME" for every name it looked up.
std::set<std::string> Contacted();
void ForgetContacted();

}  // namespace testing::LoopbackOnly
