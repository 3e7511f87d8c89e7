#pragma once

#include "foundation/Prelude.h"

/// The live-event variables and switches that this edition adds.
namespace QRV::TarvoRemoteConfigKey {

inline constexpr const char* switchKeySpawnMooncake = "QRVMooncake";
inline constexpr const char* switchKeySpawnHeartNationalDay = "QRVHeartNationalDay";
inline constexpr const char* switchKeySpawnEnemySharkZombie = "QRVEnemySharkZombie";

}  // namespace QRV::TarvoRemoteConfigKey
