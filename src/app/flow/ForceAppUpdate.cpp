/*
 * Weighs the running version against remotely set rules and builds the popup that sends the player
 * to the store. Without a minimum version, the listed versions alone decide; with one, the
 * device's API level or model can still call the update off. LoadRemoteConfiguration fills the
 * settings that the checks read, so checks made before it use whatever values stand then.
 */
#include "app/flow/ForceAppUpdate.h"

#include <algorithm>

#include "app/boot/AppVersion.h"
#include "app/boot/Rozu.h"
#include "app/config/RemoteConfigManager.h"
#include "engine/core/Text.h"
#include "engine/platform/Bridge.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/Popup_Message.h"

namespace ForceAppUpdate {
namespace {

std::optional<std::string> ReadBuildField(std::string_view className, std::string_view field) {
    try {
        const JavaValue value = Bridge::FindClass(className).Get(field);
        if (!value.IsNull()) return value.ToString();
    } catch (const Error&) {
    }
    return std::nullopt;
}

// Gives a bare number a minor part, so that an API level such as 34 is read as 34.0.
std::optional<Version> ReadOSVersion(const std::string& text) {
    return AppVersion::Read(Text::Contains(text, ".") ? text : text + ".0");
}

bool IsListedForUpdate() {
    return std::ranges::any_of(mUpdateAppVersions, [](const std::string& entry) {
        if (entry.empty()) return false;
        const auto version = AppVersion::Read(entry);
        // Without the first test, an unreadable entry would equal an unreadable current version
        // and demand an update.
        return version && version == AppVersion::Current();
    });
}

bool IsBehindMinimum() {
    const auto current = AppVersion::Current();
    const auto minimum = AppVersion::Read(mMinAppVersionAllowed);
    return current && minimum && *current < *minimum;
}

// A missing minimum or a silent device does not hold the update back, but a text that is no
// version does. API level 28 against a minimum of 29 gives false.
bool CanDeviceUpdate() {
    const std::string deviceText = GetDeviceOSVersion().value_or("");
    if (mMinOSversion.empty() || deviceText.empty()) return true;
    const auto device = ReadOSVersion(deviceText);
    const auto minimum = ReadOSVersion(mMinOSversion);
    return device && minimum && *device >= *minimum;
}

// The whole model name must match, letter case included; an unknown model is not excluded.
bool IsDeviceExcluded() {
    const std::string model = GetDeviceModel().value_or("");
    return !model.empty() && std::ranges::count(mExcludedDeviceModels, model) > 0;
}

void LoadList(RemoteConfigManager& provider, std::string_view key, std::vector<std::string>& list) {
    const std::string text = provider.GetVariableString(key, "");
    // An empty answer leaves the list as it was rather than clearing it.
    if (!text.empty()) list = Text::Split(text, ',');
}

}  // namespace

bool IsAppUpdateRequired() {
    if (mMinAppVersionAllowed.empty()) return IsListedForUpdate();
    return IsBehindMinimum() && CanDeviceUpdate() && !IsDeviceExcluded();
}

void ShowAppUpdateMessage() {
    if (std::exchange(mPopupAlreadyShown, true)) return;
    const auto popup = PopupManager::Instance()->GetPopup<Popup_Message>(EPopupType::MessagePopup);
    popup->SetTitleId("FE_FORCE_APP_UPDATE_TITLE");
    popup->SetLayoutType(EMessageLayout::One_Button);
    popup->SetMessageId("FE_FORCE_APP_UPDATE_DESC");
    popup->SetButtonAccept("FE_CLOUDSAVE_UPGRADE_THIS_DEVICE_OK", &Rozu::OpenStoreToInstallZQE);
    popup->SetShowClosePopupButton(false);
    popup->ShowPopup();
}

void LoadRemoteConfiguration(RemoteConfigManager& provider) {
    mMinAppVersionAllowed = provider.GetVariableString("ForceAppUpdate.MinAppVersionAllowed", mMinAppVersionAllowed);
    mMinOSversion = provider.GetVariableString("ForceAppUpdate.MinOSVersion", mMinOSversion);
    LoadList(provider, "ForceAppUpdate.UpdateAppVersions", mUpdateAppVersions);
    LoadList(provider, "ForceAppUpdate.ExcludedDeviceModels", mExcludedDeviceModels);
}

// The dollar sign is Java's run-time naming of a nested class.
std::optional<std::string> GetDeviceOSVersion() { return ReadBuildField("android.os.Build$VERSION", "SDK_INT"); }

std::optional<std::string> GetDeviceModel() { return ReadBuildField("android.os.Build", "MODEL"); }

}  // namespace ForceAppUpdate
