#pragma once

#include "services/device/PlatformUtils.h"

namespace Tarvo {

/// The device's performance tier. A higher one is a stronger device.
ENUM(DeviceQuality, Low, Medium, High, Ultra);

namespace DeviceQualityExtensions {

/// The name in lower case, as analytics reports have always had it.
std::string ToStringRetrocompatible(DeviceQuality quality);

inline DeviceQuality ToDeviceQuality(PlatformUtils::DeviceType deviceType) {
    return static_cast<DeviceQuality>(deviceType);
}

}  // namespace DeviceQualityExtensions

using DeviceQualityExtensions::ToDeviceQuality;
using DeviceQualityExtensions::ToStringRetrocompatible;

}  // namespace Tarvo
