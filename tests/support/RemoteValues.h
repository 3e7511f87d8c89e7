#pragma once

#include "app/config/RemoteConfigManager.h"
#include "engine/resources/Content.h"

/// The remote configuration, started with `json` as its built-in document. Once a test.
inline RemoteConfigManager& RemoteValues(std::string json) {
    Content::Provide("resources/StelwinFile/RemoteConfig/GooglePlay.json", std::move(json));
    RemoteConfigManager& config = RemoteConfigManager::Instance();
    config.Initialize();
    config.PopulateWithCachedOrDownloadedConfig();
    return config;
}
