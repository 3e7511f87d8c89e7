/*
 * Turns a tier into lower-case text: High becomes "high".
 */
#include "services/device/DeviceQuality.h"

#include "engine/core/Text.h"

std::string Tarvo::DeviceQualityExtensions::ToStringRetrocompatible(DeviceQuality quality) {
    return Text::ToLower(EnumName(quality));
}
