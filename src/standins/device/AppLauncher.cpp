#include "standins/device/AppLauncher.h"

#include "engine/platform/Bridge.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Encoding.h"
#include "engine/platform/Setting.h"
#include "standins/servers/Servers.h"

namespace standins {
namespace {

using namespace engine;

constexpr std::string_view kClass = "com.morvane.qrv.Native";
const Setting kStoreUrl{"device.storeUrl", "http://127.0.0.1/store/"};
const Setting kAppsUrl{"device.appsUrl", "http://127.0.0.1/apps/"};

/// The application id at the end of a store address: "market://details?id=" or "m4399://gameDetail?package=".
std::string AppIdOf(const std::string& storeAddress) {
    for (const std::string_view key : {"?id=", "?package="}) {
        if (const size_t at = storeAddress.find(key); at != std::string::npos)
            return storeAddress.substr(at + key.size());
    }
    return {};
}

bool OpenStorePage(const std::string& storeAddress, const std::string& storeApp) {
    const std::string app = AppIdOf(storeAddress);
    if (app.empty()) return false;
    return Browser::Open(kStoreUrl.Text() + Encoding::EscapeUrl(app) + "?store=" + Encoding::EscapeUrl(storeApp));
}

bool OpenInstalledApp(const std::string& app) {
    if (!StoreHasInstalled(app)) return false;
    return Browser::Open(kAppsUrl.Text() + Encoding::EscapeUrl(app));
}

JavaObject MakeLauncher() {
    const JavaObject launcher = JavaObject::Make(std::string(kClass));
    launcher
        .Define(
            "applicationExists",
            [](const JavaArguments& arguments) -> JavaValue { return StoreHasInstalled(arguments.at(0).AsString()); })
        .Define("openApplication", [](const JavaArguments& arguments) -> JavaValue {
            if (arguments.size() >= 2) return OpenStorePage(arguments.at(0).AsString(), arguments.at(1).AsString());
            return OpenInstalledApp(arguments.at(0).AsString());
        });
    return launcher;
}

}  // namespace

void InstallAppLauncher() {
    Bridge::DefineClass(kClass).Define(Bridge::kConstructor,
                                       [](const JavaArguments&) -> JavaValue { return MakeLauncher(); });
}

}  // namespace standins
