/*
 * Answers questions about the platform from the game's own singletons and paths, and passes a few
 * calls on to Java. PlugIn makes the developer's Java object on first use and keeps it for the
 * rest of the run, while GetGPGAccessToken goes to another Java class and does not need it. The
 * message boxes only write a log line, and that only off Android.
 */
#include "services/native/TarvoNativeBinding.h"

#include "engine/platform/Bridge.h"
#include "engine/platform/Paths.h"
#include "foundation/build/BuildPlatform.h"
#include "foundation/logging/Debug.h"
#include "regional/identity/IAPCNManager.h"
#include "regional/store/AppConfig.h"
#include "services/native/TarvoNativeReceiver.h"

namespace TarvoNativeBinding {
namespace {

/// Null off Android.
const JavaObject& PlugIn() {
    // A function static, so a successful "init" runs once, with the activity that is current at
    // that first call.
    static const JavaObject _tarvonative =
        Tarvo::BuildPlatform::IsAndroid()
            ? Bridge::FindClass("com.tarvo.TarvoNative").Call("init", Bridge::CurrentActivity()).AsObject()
            : JavaObject();
    return _tarvonative;
}

void LogMessageBox(std::string_view prefix, std::string_view title, std::string_view message) {
    if (!Tarvo::BuildPlatform::IsAndroid()) Debug::Log(Concat(prefix, title, " - ", message));
}

}  // namespace

std::string PersistentDataPath() { return Paths::Data(); }

std::string GetBundleVersion() { return AppConfig::Instance().bundleVersion; }

bool HasCutout() { return IAPCNManager::Instance().HasNotchInScreen(); }

std::array<int16_t, 4> GetCutoutOffsets_LeftRightTopBottom() {
    const auto notch = static_cast<int16_t>(IAPCNManager::Instance().GetNotchPixelSize_height());
    // The notch's height is used for both left and right, and top and bottom stay zero: 80 pixels
    // give {80, 80, 0, 0}.
    return {notch, notch, 0, 0};
}

void AddHdmiPlugReceiver() {
    PlugIn().Call("AddHdmiPlugReceiver");
    // Instance() also makes the receiver's object if this is its first use, so that the messages
    // have somewhere to arrive.
    TarvoNativeReceiver::Instance()->SetEnabled(true);
}

void GetGPGAccessToken() {
    if (!Tarvo::BuildPlatform::IsAndroid()) return;
    Bridge::FindClass("morvane.mobile.msdk.MsdkCustomActivity").Call("getGPSAccessToken", Bridge::CurrentActivity());
}

void ShowMessageBox(std::string_view title, std::string_view message, int) {
    LogMessageBox("ShowMessageBox: ", title, message);
}

void ShowMessageBoxWithButtons(std::string_view title, std::string_view message, std::string_view, std::string_view,
                               int) {
    LogMessageBox("ShowMessageBoxWithButtons: ", title, message);
}

}  // namespace TarvoNativeBinding
