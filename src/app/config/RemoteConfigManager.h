#pragma once

#include "app/config/NestedDictionary.h"
#include "foundation/Prelude.h"

class HTTPResponse;

/// The game's tuning values, read by dotted key with a default from the code. They come from the built-in document, or
/// from a downloaded one; live events lay their own over it. The first default given for a key is remembered until
/// the configuration changes. A value that does not convert to the getter's type throws.
class RemoteConfigManager {
public:
    static RemoteConfigManager& Instance();

    /// Reads the built-in document. Only the first call has an effect.
    void Initialize();
    /// The other way to start: downloads a document, and keeps it for later launches when its checksum holds.
    void InitializeTarvo();
    /// Applies the custom configurations, overrides and A/B tests that fit this player, and makes the values visible.
    void PopulateWithCachedOrDownloadedConfig();

    bool GetVariableBoolean(std::string_view name, bool defaultValue);
    int GetVariableInt(std::string_view name, int defaultValue);
    int64_t GetVariableLong(std::string_view name, int64_t defaultValue);
    float GetVariableFloat(std::string_view name, float defaultValue);
    double GetVariableDouble(std::string_view name, double defaultValue);
    std::string GetVariableString(std::string_view name, std::string_view defaultValue);
    Value GetVariableObject(std::string_view name, Value defaultValue = {});
    /// Nothing when the value is missing or no map.
    std::optional<std::vector<std::string>> GetVariableObjectKeys(std::string_view name);
    /// Empty when no configuration holds the key.
    NestedDictionary GetNestedDictionary(std::string_view name) const;
    bool HasVariable(std::string_view name) const;
    const NestedDictionary& FindConfigToUse(std::string_view name) const;

    void OverrideVariable(std::string_view name, bool value);
    void OverrideWithLiveEventsRemoteConfigs(std::vector<NestedDictionary> configs);

    /// Joins the elements into a dotted key.
    static std::string Compose(const std::vector<std::string>& elements);
    /// The command-line argument that follows `name`.
    static std::string GetArg(std::string_view name, std::string_view defaultValue);

    const NestedDictionary& GetMasterRemoteConfig() const { return mMainRemoteConfig; }
    const Value& cachedConfigData() const { return _cachedConfigData; }
    const Value& DEV_GetRemoteConfig() const { return mMainRemoteConfig.Data(); }
    const Value& DEV_GetDownloadedRemoteConfig() const { return _downloadedConfigData; }

    bool IsUsingCachedRemoteConfig = false;

private:
    RemoteConfigManager() = default;

    /// The name of the downloaded document, and of its copy in the cache.
    static std::string urlSuffix();
    void QRVLoadCachedRemoteConfig();
    void LoadCachedRemoteConfig();
    void OnDownloaded(const HTTPResponse& response);
    template <class T>
    T Resolve(std::string_view name, T defaultValue);

    NestedDictionary mEmptyValues;
    NestedDictionary mDefaultValues;
    NestedDictionary mMainRemoteConfig;
    std::vector<NestedDictionary> mOverriddenRemoteConfigs;
    bool _cachedConfigLoaded = false;
    Value _cachedConfigData = Value::NewMap();
    Value _downloadedConfigData;
    bool mInitStarted = false;
};
