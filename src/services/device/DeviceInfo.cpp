/*
 * Reads text fields of android.os.Build over the Java bridge and hands them out by reference. Each
 * text sits in a function-local static, filled on the first call and alive until the program ends,
 * so callers may hold on to the reference. The Huawei test keeps its first answer in the same way,
 * but takes it from the system's device model.
 */
#include "services/device/DeviceInfo.h"

#include "engine/core/Text.h"
#include "engine/platform/Bridge.h"
#include "engine/platform/SystemInfo.h"
#include "foundation/Prelude.h"

namespace Tarvo {
namespace {

std::string ReadBuildField(std::string_view field) {
    try {
        return Bridge::FindClass("android.os.Build").Get(field).AsString();
    } catch (const Error&) {
        // Caught here because an exception leaving a static's initialiser would leave it unset,
        // and the next call would ask Java again.
        return {};
    }
}

}  // namespace

const std::string& AndroidDeviceInfo::GetManufacturer() {
    static const std::string _cachedManufacturer = ReadBuildField("MANUFACTURER");
    return _cachedManufacturer;
}

const std::string& AndroidDeviceInfo::GetMarketingName() {
    static const std::string _cachedMarketingName = ReadBuildField("MODEL");
    return _cachedMarketingName;
}

const std::string& AndroidDeviceInfo::GetProduct() {
    static const std::string _cachedProduct = ReadBuildField("PRODUCT");
    return _cachedProduct;
}

const std::string& AndroidDeviceInfo::GetCodename() {
    static const std::string _cachedCodename = ReadBuildField("HARDWARE");
    return _cachedCodename;
}

bool DeviceManufacturersInfo::IsHuaweiDevice() {
    const std::string& model = SystemInfo::Current().deviceModel;
    static const bool _isHuaweiDevice =
        Text::ContainsIgnoreCase(model, "huawei") || Text::ContainsIgnoreCase(model, "honor");
    return _isHuaweiDevice;
}

}  // namespace Tarvo
