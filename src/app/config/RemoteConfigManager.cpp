/*
 * Brings the remote configuration together and answers lookups in it. The data comes from a copy
 * in the resources, a cache file or a download that passed its checksum;
 * PopulateWithCachedOrDownloadedConfig picks one and applies custom blocks, overrides and A/B
 * tests to it. Lookups go through FindConfigToUse, which puts live-event configurations before the
 * main one, and the typed getters add Resolve, which remembers what it handed out. Populating has
 * to come before reading, since lookups see nothing of the loaded data until then.
 */
#include "app/config/RemoteConfigManager.h"

#include <algorithm>

#include "app/config/ABTestEntry.h"
#include "app/config/ConfigChecksum.h"
#include "app/progress/GameProgress.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Setting.h"
#include "engine/resources/Resources.h"
#include "foundation/logging/ZQ.h"
#include "services/device/PlatformUtils.h"
#include "services/server/HTTPRequest.h"

namespace {

const Setting kEndpoint{"remoteConfig.url", "http://127.0.0.1"};
constexpr int kDownloadTimeout = 30;  // seconds
constexpr int kHttpOk = 200;

Value ParseDocument(std::string_view text) {
    Value document = Json::Parse(text);
    if (!document.IsMap()) throw FormatError("the document is not a JSON object");
    return document;
}

/// The block of an area when the player meets its criteria, or else null.
Value BlockThatApplies(const NestedDictionary& config, const std::string& path) {
    const Value block = config.GetObject(path);
    const Value& criteria = block["Criteria"];
    // Unlike an A/B test, a block without criteria does not apply.
    return criteria.IsMap() && GameProgress::MeetsCriteria(criteria, ZQ::RemoteConfig) ? block : Value();
}

void ApplyCustomConfig(const NestedDictionary& config, const std::string& area) {
    // Replaces the area whole, so the later steps see just the overrides and tests that the custom
    // block brings along.
    if (const Value custom = BlockThatApplies(config, area + ".Custom-Config"); custom.IsMap())
        config.Set(area, custom);
}

void ApplyOverrideConfig(const NestedDictionary& config, const std::string& area) {
    if (const Value overrides = BlockThatApplies(config, area + ".Override-Config"); overrides.IsMap()) {
        // Taken out first, or the merge would write the criteria into the area as if they were
        // settings.
        overrides.Remove("Criteria");
        ABTestEntry::OverrideValues(overrides, config, area + ".", "RemoteConfig-" + area);
    }
}

void ApplyABTests(const NestedDictionary& config, const std::string& area) {
    ABTestEntry::TryApplyABTests(config, area, "RemoteConfig-" + area);
}

}  // namespace

RemoteConfigManager& RemoteConfigManager::Instance() {
    static auto* instance = new RemoteConfigManager();
    return *instance;
}

std::string RemoteConfigManager::urlSuffix() {
    return PlatformUtils::Instance().IsAndroidPC ? "GooglePlay_AndroidPC.json" : "GooglePlay.json";
}

void RemoteConfigManager::Initialize() { QRVLoadCachedRemoteConfig(); }

void RemoteConfigManager::QRVLoadCachedRemoteConfig() {
    // InitializeTarvo checks the same flag, so only the first of the two to be called does its
    // work.
    if (std::exchange(mInitStarted, true)) return;
    try {
        _cachedConfigData = ParseDocument(Resources::Load<TextAsset>("StelwinFile/RemoteConfig/GooglePlay")->text);
    } catch (const std::exception& error) {
        _cachedConfigData = Value::NewMap();
        ZQ::RemoteConfig.Error(Concat("[RemoteConfig] Got error while parsing JSON: ", error));
    }
}

void RemoteConfigManager::LoadCachedRemoteConfig() {
    if (std::exchange(_cachedConfigLoaded, true)) return;
    const Files::Path file = Paths::Cache() / urlSuffix();
    try {
        // Parsing comes before the assignment, so a damaged file leaves the earlier data in use.
        if (Files::Exists(file)) _cachedConfigData = ParseDocument(Files::Read(file));
    } catch (const std::exception& error) {
        ZQ::RemoteConfig.Error(Concat("Got error while parsing JSON: ", error));
    }
}

void RemoteConfigManager::InitializeTarvo() {
    if (std::exchange(mInitStarted, true)) return;
    HTTPRequest::GET(
        Concat(kEndpoint.Text(), "/zqe/production/Config/", urlSuffix(), "?n=", Random::Range(0, INT32_MAX)), {},
        kDownloadTimeout, [](Ref<HTTPResponse> response) { Instance().OnDownloaded(*response); });
}

void RemoteConfigManager::OnDownloaded(const HTTPResponse& response) {
    if (response.IsNetworkError() || response.GetResponseCode() != kHttpOk) {
        ZQ::RemoteConfig.Error("Failed to download server config: " + response.GetErrorDescription());
        return;
    }
    const Bytes bytes = response.GetData().value_or("");
    try {
        // Verify gives null for a seal that doesn't match and throws for damaged JSON. Either way
        // the value ends up null, and populating falls back to the cached data.
        _downloadedConfigData = ConfigChecksum::Verify(bytes);
    } catch (const std::exception& error) {
        _downloadedConfigData = {};
        ZQ::RemoteConfig.Error(Concat("Exception while parsing JSON: ", error));
    }
    if (_downloadedConfigData.IsMap()) Files::Write(Paths::Cache() / urlSuffix(), bytes);
}

void RemoteConfigManager::PopulateWithCachedOrDownloadedConfig() {
    LoadCachedRemoteConfig();
    mDefaultValues = {};
    IsUsingCachedRemoteConfig = _downloadedConfigData.IsNull();
    // The wrapper shares its map with the data it was made from, so the steps below change that
    // data too.
    mMainRemoteConfig = NestedDictionary(IsUsingCachedRemoteConfig ? _cachedConfigData : _downloadedConfigData);

    const std::vector<std::string> areas = mMainRemoteConfig.Data().AsMap().Keys();
    // Each step covers all areas before the next begins. The order decides who wins: a custom
    // block replaces an area, overrides then patch it, and test values are written last. The inner
    // try confines a damaged block to its own area and step.
    for (const auto apply : {ApplyCustomConfig, ApplyOverrideConfig, ApplyABTests}) {
        for (const std::string& area : areas) {
            try {
                apply(mMainRemoteConfig, area);
            } catch (const std::exception& error) {
                ZQ::RemoteConfig.Error(Concat("Skipping a damaged block of '", area, "': ", error));
            }
        }
    }
    // Tests at the root run after those of the areas, and their paths start at the top, so they
    // can override values inside the areas.
    ABTestEntry::TryApplyABTests(mMainRemoteConfig, "", "RemoteConfig-ROOT");
}

template <class T>
T RemoteConfigManager::Resolve(std::string_view name, T defaultValue) {
    // The first default given for a name sticks: with nothing configured, asking with 3 and later
    // with 5 returns 3 both times.
    if (!mDefaultValues.ContainsKey(name)) mDefaultValues.Set(name, Value(std::move(defaultValue)));
    if (const Value* configured = FindConfigToUse(name).Find(name)) {
        // Only a copy is remembered: defaults stored below a shared map would end up in the configuration.
        T value = configured->To<T>();
        mDefaultValues.Set(name, Value(value).Clone());
        return value;
    }
    return mDefaultValues.Find(name)->To<T>();
}

bool RemoteConfigManager::GetVariableBoolean(std::string_view name, bool defaultValue) {
    return Resolve(name, defaultValue);
}

int RemoteConfigManager::GetVariableInt(std::string_view name, int defaultValue) { return Resolve(name, defaultValue); }

int64_t RemoteConfigManager::GetVariableLong(std::string_view name, int64_t defaultValue) {
    return Resolve(name, defaultValue);
}

float RemoteConfigManager::GetVariableFloat(std::string_view name, float defaultValue) {
    return Resolve(name, defaultValue);
}

double RemoteConfigManager::GetVariableDouble(std::string_view name, double defaultValue) {
    return Resolve(name, defaultValue);
}

std::string RemoteConfigManager::GetVariableString(std::string_view name, std::string_view defaultValue) {
    return Resolve(name, std::string(defaultValue));
}

Value RemoteConfigManager::GetVariableObject(std::string_view name, Value defaultValue) {
    return Resolve(name, std::move(defaultValue));
}

std::optional<std::vector<std::string>> RemoteConfigManager::GetVariableObjectKeys(std::string_view name) {
    const Value value = GetVariableObject(name);
    return value.IsMap() ? std::optional(value.AsMap().Keys()) : std::nullopt;
}

NestedDictionary RemoteConfigManager::GetNestedDictionary(std::string_view name) const {
    return FindConfigToUse(name).GetNestedDictionary(name, {});
}

bool RemoteConfigManager::HasVariable(std::string_view name) const { return FindConfigToUse(name).ContainsKey(name); }

const NestedDictionary& RemoteConfigManager::FindConfigToUse(std::string_view name) const {
    // The first live-event configuration that holds the path supplies the whole value; maps from
    // several are not merged.
    for (const NestedDictionary& config : mOverriddenRemoteConfigs) {
        if (config.ContainsKey(name)) return config;
    }
    return mMainRemoteConfig.ContainsKey(name) ? mMainRemoteConfig : mEmptyValues;
}

void RemoteConfigManager::OverrideVariable(std::string_view name, bool value) {
    mDefaultValues.Set(name, value);
    // Live-event configurations are searched before this one, so one that holds the same name
    // still hides the value set here.
    mMainRemoteConfig.Set(name, value);
}

void RemoteConfigManager::OverrideWithLiveEventsRemoteConfigs(std::vector<NestedDictionary> configs) {
    mOverriddenRemoteConfigs = std::move(configs);
    // Remembered values may come from the configurations just replaced; if kept, they would be
    // returned whenever the new ones lack the name.
    mDefaultValues = {};
}

std::string RemoteConfigManager::Compose(const std::vector<std::string>& elements) { return Text::Join(".", elements); }

std::string RemoteConfigManager::GetArg(std::string_view name, std::string_view defaultValue) {
    const std::vector<std::string>& arguments = CommandLine::arguments;
    const auto found = std::ranges::find(arguments, name);
    // Needs an element after the match: a distance of 0 means not found and 1 means the name came
    // last, and both give the default.
    return arguments.end() - found >= 2 ? found[1] : std::string(defaultValue);
}
