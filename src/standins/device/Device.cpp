#include "standins/device/Device.h"

#include <map>

#include "standins/device/AppLauncher.h"
#include "standins/device/Attribution.h"
#include "standins/device/Notifications.h"
#include "standins/device/PlayGames.h"
#include "standins/device/Sharing.h"
#include "standins/device/StoreSdk.h"
#include "standins/device/SupportDesk.h"
#include "standins/device/Toolkit.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/Bridge.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Encoding.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/platform/SystemInfo.h"

namespace standins {
namespace {

using namespace engine;

constexpr std::string_view kManufacturer = "Tarvo";
constexpr std::string_view kAndroidRelease = "13";
constexpr int kApiLevel = 33;
constexpr std::string_view kIncremental = "10473922";
constexpr std::string_view kKernel = "5.15.104-android13-8";
constexpr std::size_t kIdLength = 32;
constexpr std::size_t kAddressLength = 12;

struct Model {
    std::string_view name;
    std::string_view codename;
    std::string_view feature;  // the system feature that sets it apart
};

constexpr Model kPc{"Desktop", "desktop", "com.google.android.play.feature.HPE_EXPERIENCE"};
constexpr Model kPhone{"Handset", "handset", "android.hardware.touchscreen"};

std::string HashAsId(std::string_view text) { return Encoding::ToHex(Crypto::Md5(text)); }

std::string LoadOrMakeDeviceId(std::uint64_t seed) {
    const Files::Path file = Paths::Data() / "device-id";
    const std::string fresh = HashAsId(std::to_string(seed));
    try {
        const std::string stored = Files::Exists(file) ? Text::Trim(Files::Read(file)) : "";
        if (stored.size() == kIdLength) return stored;
        Files::Write(file, fresh + '\n');
    } catch (const IoError& error) {
        Log::Warning(fmt::format("The device's id will not last. {}", error.what()));
    }
    return fresh;
}

void DescribeSystem(const Model& model, const std::string& deviceId) {
    SystemInfo::Current() = {
        .operatingSystem = fmt::format("Android OS {} / API-{}", kAndroidRelease, kApiLevel),
        .deviceModel = fmt::format("{} {}", kManufacturer, model.name),
        .deviceName = std::string(model.name),
        .deviceUniqueIdentifier = deviceId,
        .networkInterfaces = {{"wlan0", Text::ToUpper(HashAsId("network " + deviceId).substr(0, kAddressLength))}},
        .processorType = "x86-64",
        .processorCount = 8,
        .processorFrequency = 2400,
        .systemMemorySize = 8192,
        .graphicsDeviceName = "OpenGL ES 3.0",
        .graphicsMemorySize = 2048,
        .graphicsShaderLevel = 35,
    };
}

void DefineBuild(const Model& model) {
    Bridge::DefineClass("android.os.Build")
        .Set("MANUFACTURER", kManufacturer)
        .Set("MODEL", model.name)
        .Set("DEVICE", model.codename)
        .Set("PRODUCT", model.codename)
        .Set("HARDWARE", model.codename);
    Bridge::DefineClass("android.os.Build$VERSION")
        .Set("SDK_INT", kApiLevel)
        .Set("RELEASE", kAndroidRelease)
        .Set("INCREMENTAL", kIncremental);
    Bridge::DefineClass("java.lang.System").Define("getProperty", [](const JavaArguments& arguments) -> JavaValue {
        if (arguments.at(0).AsString() == "os.version") return kKernel;
        return {};
    });
}

/// The launch intent's text extras.
std::map<std::string, std::string>& LaunchExtras() {
    static std::map<std::string, std::string> extras;
    return extras;
}

/// The test library's Java side. It updates the agent from a thread of its own only while the app sleeps; here frames
/// go on while the window is minimised, so its toggle calls nothing back.
void DefineTestLibrary() {
    Bridge::DefineClass("com.morvane.probex.vantor.JavaHelper").Define("ToggleBackground", [](const JavaArguments&) {
        return JavaValue();
    });
}

void DefineActivity(const Model& model) {
    const JavaObject packages = JavaObject::Make("android.content.pm.PackageManager");
    packages.Define("hasSystemFeature", [feature = model.feature](const JavaArguments& arguments) {
        return arguments.at(0).AsString() == feature;
    });
    const JavaObject launchIntent =
        JavaObject::Make("android.content.Intent").Define("getStringExtra", [](const JavaArguments& arguments) {
            const auto found = LaunchExtras().find(arguments.at(0).AsString());
            return found == LaunchExtras().end() ? JavaValue() : JavaValue(found->second);
        });

    const JavaObject activity = JavaObject::Make("android.app.Activity");
    activity.DefineAnswer("getPackageManager", packages)
        .DefineAnswer("getContentResolver", JavaObject::Make("android.content.ContentResolver"))
        .DefineAnswer("getIntent", launchIntent);
    Bridge::DefineClass(Bridge::kPlayerClass).Set("currentActivity", activity);
}

/// `getInt` takes the content resolver, the setting's name and perhaps a default.
void DefineSystemSettings(DeviceKind kind) {
    const auto getInt = [kind](const JavaArguments& arguments) -> JavaValue {
        const std::string& name = arguments.at(1).AsString();
        if (name == "accelerometer_rotation") return kind == DeviceKind::Phone ? 1 : 0;
        if (arguments.size() < 3) throw JavaError("There is no system setting " + name);
        return arguments[2];
    };
    Bridge::DefineClass("android.provider.Settings$System").Define("getInt", getInt);
}

void DefineAdvertisingId(const std::string& deviceId) {
    std::string id = HashAsId("advertising " + deviceId);
    for (const int dash : {8, 13, 18, 23}) id.insert(dash, "-");
    const JavaObject info = JavaObject::Make("com.google.android.gms.ads.identifier.AdvertisingIdClient$Info");
    info.DefineAnswer("getId", id).DefineAnswer("isLimitAdTrackingEnabled", false);
    Bridge::DefineClass("com.google.android.gms.ads.identifier.AdvertisingIdClient")
        .DefineAnswer("getAdvertisingIdInfo", info);
}

/// Neither device has an HDMI plug to report on, nor a games account to give a token.
void DefinePlugIns() {
    const JavaObject plugIn = JavaObject::Make("com.tarvo.TarvoNative").DefineAnswer("AddHdmiPlugReceiver", nullptr);
    Bridge::DefineClass("com.tarvo.TarvoNative").DefineAnswer("init", plugIn);
    Bridge::DefineClass("morvane.mobile.msdk.MsdkCustomActivity").DefineAnswer("getGPSAccessToken", nullptr);
}

}  // namespace

void InstallDevice(DeviceKind kind, std::uint64_t seed) {
    const Model& model = kind == DeviceKind::Phone ? kPhone : kPc;
    const std::string deviceId = LoadOrMakeDeviceId(seed);
    DescribeSystem(model, deviceId);
    DefineBuild(model);
    DefineActivity(model);
    DefineSystemSettings(kind);
    DefineAdvertisingId(deviceId);
    DefinePlugIns();
    InstallNotifications();
    InstallSharing();
    InstallPlayGames();
    InstallSupportDesk();
    InstallToolkit(deviceId);
    InstallAttribution(deviceId);
    InstallStoreSdk();
    InstallAppLauncher();
    DefineTestLibrary();
}

void SetLaunchExtra(std::string name, std::string value) { LaunchExtras()[std::move(name)] = std::move(value); }

}  // namespace standins
