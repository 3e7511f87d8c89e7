/*
 * Names the live-event variables and switches in one place as compile-time text, without any
 * logic.
 */
#pragma once

#include "foundation/Prelude.h"

/// The live-event variables and switches that this edition adds.
namespace QRV::TarvoRemoteConfigKey {

inline constexpr const char* tip = "QRV.tip";
inline constexpr const char* info1 = "QRV.info1";
inline constexpr const char* info2 = "QRV.info2";
inline constexpr const char* info3 = "QRV.info3";
inline constexpr const char* info4 = "QRV.info4";
inline constexpr const char* iap = "QRV.iap";
// Unlike the keys above, the switch keys have no dot after QRV, so a common prefix cannot be added
// in code.
inline constexpr const char* switchKeySpawnMooncake = "QRVMooncake";
inline constexpr const char* switchKeySpawnHeartNationalDay = "QRVHeartNationalDay";
inline constexpr const char* switchKeySpawnEnemySharkZombie = "QRVEnemySharkZombie";

}  // namespace QRV::TarvoRemoteConfigKey
