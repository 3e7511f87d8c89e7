#include "standins/device/Attribution.h"

#include <fmt/format.h>

#include <memory>

#include "engine/core/Json.h"
#include "engine/platform/Bridge.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Encoding.h"
#include "engine/platform/Setting.h"
#include "standins/servers/Outbox.h"

namespace standins {
namespace {

using namespace engine;

const Setting kService{"attribution.serviceUrl", ""};

constexpr const char* kSdkClass = "com.tarvo.attribution.AttributionSdk";
constexpr const char* kRecordPath = "records";
constexpr size_t kIdDigits = 19;

struct Sdk {
    std::string deviceId;
    std::string customerUserId;
    std::string appId;
    std::string currency;
    bool started = false;
};

void Report(const Sdk& sdk, ValueMap record) {
    if (kService.Text().empty()) return;
    record["customerUserId"] = sdk.customerUserId;
    record["appId"] = sdk.appId;
    record["deviceId"] = sdk.deviceId;
    PostInOrder(kService.Text() + kRecordPath, Json::Write(std::move(record)));
}

std::string DrawnId(const std::string& deviceId) {
    std::string digits;
    for (const char hex : Encoding::ToHex(Crypto::Md5("attribution " + deviceId))) digits += std::to_string(hex % 10);
    return fmt::format("{}-{}", digits.substr(0, 13), digits.substr(13, kIdDigits - 13));
}

}  // namespace

void InstallAttribution(const std::string& deviceId) {
    const auto sdk = std::make_shared<Sdk>(Sdk{.deviceId = DrawnId(deviceId)});
    const JavaObject attribution = Bridge::DefineClass(kSdkClass);
    attribution.DefineAnswer("getDeviceId", sdk->deviceId)
        .Define("setCustomerUserId",
                [sdk](const JavaArguments& arguments) -> JavaValue {
                    sdk->customerUserId = arguments.at(0).ToString();
                    return {};
                })
        .Define("initSDK",  // the key stays here
                [sdk](const JavaArguments& arguments) -> JavaValue {
                    sdk->appId = arguments.at(1).ToString();
                    return {};
                })
        .Define("startSDK",
                [sdk](const JavaArguments&) -> JavaValue {
                    sdk->started = true;
                    Report(*sdk, {{"kind", "start"}});
                    return {};
                })
        .Define("setCurrencyCode",
                [sdk](const JavaArguments& arguments) -> JavaValue {
                    sdk->currency = arguments.at(0).ToString();
                    return {};
                })
        .Define("logEvent", [sdk](const JavaArguments& arguments) -> JavaValue {
            if (!sdk->started) return {};
            Report(*sdk, {{"kind", "event"},
                          {"name", arguments.at(0).ToString()},
                          {"params", Json::TryParse(arguments.at(1).ToString()).value_or(Value::NewMap())}});
            return {};
        });
}

}  // namespace standins
