#pragma once

#include <string>

namespace Tarvo {

/// Android's build texts, exactly as the device gives them. Each is read once; one that cannot be read stays empty.
namespace AndroidDeviceInfo {
const std::string& GetManufacturer();
const std::string& GetMarketingName();
const std::string& GetProduct();
const std::string& GetCodename();
}  // namespace AndroidDeviceInfo

namespace DeviceManufacturersInfo {
/// Honor counts too.
bool IsHuaweiDevice();
}  // namespace DeviceManufacturersInfo

}  // namespace Tarvo
