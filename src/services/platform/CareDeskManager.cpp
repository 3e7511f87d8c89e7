/*
 * Turns the caller's fields into calls on the Java support SDK through the bridge. showCaredesk
 * drives it: three update steps settle the profile ids, the language and the device facts, then
 * the SDK instance is fetched, given its language, installed and asked for the FAQ screen. The
 * steps pass their results on only through the object's members, so the updates must run before
 * the form is built from those members.
 */
#include "services/platform/CareDeskManager.h"

#include <array>

#include "engine/core/Register.h"
#include "engine/core/Value.h"
#include "engine/platform/Bridge.h"
#include "engine/platform/Setting.h"
#include "foundation/logging/Debug.h"

namespace {

const Setting kProfileKey{"support.profileKey", "5a1f0c3e9b7d4e2a8c6f1b0d3e5a7c9f"};
const Setting kDomain{"support.domain", "127.0.0.1"};

constexpr std::string_view kSdkClass = "morvane.support.CareDeskSdk";

/// A profile of the publisher's support account. The game uses its own.
struct SupportProfile {
    std::string key;
    std::string_view appId, iosAppId, androidAppId, app, fullName;
};

// Built anew on each call, with the key as the setting gives it. The string views refer to
// literals, so they outlive the returned array.
std::array<SupportProfile, 1> Profiles() {
    return {{{kProfileKey.Text(), "morvane_platform_20190411093015220-4c1e8a0b6d2f3a9", "N/A",
              "morvane_platform_20190411093015508-7b3d9f1e0a5c2e4", "27-gulpy", "Gulpy"}}};
}

constexpr std::array<std::string_view, 24> kLanguages{"ar", "cs", "da", "de", "en", "es", "fi",      "fr",
                                                      "hu", "id", "it", "ja", "ko", "nl", "no",      "pl",
                                                      "pt", "ru", "sv", "th", "tr", "vi", "zh-hant", "zh"};

// Pairs a value with its form control: Field("checkbox", true) gives a map with type "checkbox"
// and value true.
Value Field(std::string_view type, Value value) {
    Value field = Value::NewMap();
    field.Set("type", std::string(type));
    field.Set("value", std::move(value));
    return field;
}

}  // namespace

std::string CareDeskManager::ProductionAppKey() { return kProfileKey.Text(); }

REGISTER(CareDeskManager) {
    FIELD(environment);
    FIELD(caredeskUID);
    FIELD(country);
    FIELD(language);
    FIELD(payer);
    FIELD(inGamePlayerID);
    FIELD(ovrixID);
    FIELD(misc);
    FIELD(version);
}

std::string CareDeskManager::helpshiftDomain() { return kDomain.Text(); }

// The caller must set caredeskUID first, as the match on the profile key is exact. With no match
// an error is logged and the helpshift members keep what they held before.
void CareDeskManager::updateHelpshiftParameters() {
    for (const SupportProfile& profile : Profiles()) {
        if (profile.key != caredeskUID) continue;
        helpshiftId = profile.appId;
        helpshiftIdIos = profile.iosAppId;
        helpshiftIdAndroid = profile.androidAppId;
        helpshiftApp = profile.app;
        helpshiftAppFullName = profile.fullName;
        return;
    }
    // The key is a secret of the support account, so the line does not repeat it.
    Debug::LogError("Invalid caredeskUID =");
}

void CareDeskManager::updatelanguage() {
    // The comparison is exact and case-sensitive: "zh-hant" stays, while "FR", "pt-br" or an empty
    // language becomes "en".
    if (std::ranges::find(kLanguages, language) == kLanguages.end()) language = "en";
}

// Reads static fields of Android's own Build classes, so it needs the Java side of the bridge. The
// platform name set here also decides which app id showCaredesk installs with.
void CareDeskManager::updateDeviceData() {
    platform = "android";
    const JavaObject versionClass = Bridge::FindClass("android.os.Build$VERSION");
    const std::string kernel = Bridge::FindClass("java.lang.System").Call("getProperty", "os.version").AsString();
    // The kernel version and the build number are joined with nothing between: "5.10", "77" and
    // level 33 give "android version:5.1077; android API Level:33".
    osVersion = "android version:" + kernel + versionClass.Get("INCREMENTAL").AsString() +
                "; android API Level:" + std::to_string(versionClass.Get("SDK_INT").ToInt());
    const JavaObject build = Bridge::FindClass("android.os.Build");
    device = build.Get("DEVICE").AsString();
    model = build.Get("MODEL").AsString();
}

// Reads the members as they stand at the call. The game's name comes from the matched profile, and
// the platform, system, device and model entries from updateDeviceData.
Value CareDeskManager::CustomIssueFields() const {
    Value fields = Value::NewMap();
    fields.Set("country", Field("singleline", country));
    fields.Set("user_language", Field("dropdown", language));
    fields.Set("ovrixid", Field("singleline", ovrixID));
    fields.Set("iap", Field("checkbox", payer));
    fields.Set("payer", Field("checkbox", payer));
    fields.Set("ingameid", Field("singleline", inGamePlayerID));
    fields.Set("fbid", Field("singleline", fbId));
    fields.Set("bundleid", Field("singleline", bundleId));
    fields.Set("game", Field("dropdown", helpshiftAppFullName));
    fields.Set("progression", Field("singleline", progression));
    fields.Set("platform", Field("singleline", platform));
    fields.Set("osversion", Field("singleline", osVersion));
    fields.Set("device", Field("singleline", device));
    fields.Set("model", Field("singleline", model));
    fields.Set("misc", Field("multiline", misc));
    return fields;
}

void CareDeskManager::showCaredesk() {
    updateHelpshiftParameters();
    updatelanguage();
    updateDeviceData();
    helpshift = Bridge::FindClass(kSdkClass).Call("getInstance").AsObject();
    helpshift.Call("setLanguage", language);
    // Install comes before showFAQs, since the SDK needs its app id and domain before it can show
    // a screen.
    helpshift.Call("install", platform == "ios" ? helpshiftIdIos : helpshiftIdAndroid, helpshiftDomain());
    Value config = Value::NewMap();
    config.Set("customIssueFields", CustomIssueFields());
    helpshift.Call("showFAQs", config);
}
