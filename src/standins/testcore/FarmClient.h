#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/Value.h"

namespace standins::testcore {

struct AddressObject;

/// The core's side of the farm's protocol: JSON over HTTP. The hello waits for its answer; every later post goes out
/// from a thread of its own, so that no frame waits for the farm.
namespace FarmClient {

/// The longest that the hello, and each later post, waits for the farm, in real time.
inline constexpr std::chrono::seconds kMostWait{5};

struct Run {
    std::string id;
    std::string script;
};

/// Says hello with the script's path and waits for the script. Nothing when the farm refuses, stalls, fails or answers
/// what is no run.
std::optional<Run> Connect(const AddressObject& farm, const std::string& test);
/// Sends `body` to that path of the farm last connected to, later. A failure is dropped.
void Post(const std::string& path, engine::Value body);
/// Waits until every post has gone or failed, at most `most`.
void Drain(std::chrono::milliseconds most);
/// Ends the thread of the posts; those not sent yet are dropped.
void Stop();

}  // namespace FarmClient

}  // namespace standins::testcore
