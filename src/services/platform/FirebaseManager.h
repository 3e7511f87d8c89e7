#pragma once

#include <exception>
#include <string_view>

#include "engine/core/Callback.h"
#include "foundation/build/BuildPlatform.h"

/// The facade of crash reports and app analytics. This edition forwards nothing and never becomes ready, and its
/// callers rely on no answer coming.
namespace FirebaseManager {

constexpr std::string_view ENV = "PRODUCTION";

inline bool IsInitied = false;
inline bool IsReady = false;
inline bool AnalyticsEnabled = false;
inline engine::Event<> OnInitialised;

inline bool IsPlatformSupported() {
    using namespace Tarvo::BuildPlatform;
    return !IsEditor() && (IsAndroidButNotAmazonNorCloudGamingNorAndroidPC() || IsIos());
}

inline void InitialiseAndStart(engine::Action<bool> /*onFinished*/) {}
inline void SetAnalyticsEnabled(bool /*enabled*/) {}
inline bool IsIsCrashlyticsEnabled() { return false; }

inline void Log(std::string_view /*text*/) {}
inline void LogException(const std::exception& /*error*/) {}
inline void SetUserId(std::string_view /*id*/) {}
inline void SetCustomKey(std::string_view /*key*/, std::string_view /*value*/) {}
inline void SendEventTutorialBegin() {}
inline void SendEventTutorialCompleted() {}

}  // namespace FirebaseManager
