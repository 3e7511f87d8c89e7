#pragma once

#include "engine/core/TimeSpan.h"

/// Constants that the regional features share.
namespace QRV::QRVConfigValues {

/// The game's code on the regional servers.
inline constexpr const char* gameName = "zqe";
/// How long after its purchase the gems of a random shark pack can be claimed.
inline constexpr engine::TimeSpan randomPackClaimGemsTimeSpan =
    engine::TimeSpan::FromTicks(4 * engine::TimeSpan::kTicksPerDay);

}  // namespace QRV::QRVConfigValues
