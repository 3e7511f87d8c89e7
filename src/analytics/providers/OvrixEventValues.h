#pragma once

#include <string>
#include <string_view>

#include "engine/core/Value.h"

/// The values that many of the telemetry provider's events share, read at the moment of the report.
namespace OvrixEventValues {

int GemsBalance();
int CoinsBalance();
/// An absent text, which the facade passes as an empty one, is an absent value.
engine::Value TextOrAbsent(std::string_view text);
std::string TextOrNone(std::string_view text);
/// The name of the current shark's type, as in "mako".
std::string CurrentSharkType();
/// The engine's battery level in percent, cut toward zero; 0 when it cannot be read.
int BatteryLevel();
std::string ControlChoice();
/// The game mode of the game event being played, or "normal_mode".
std::string Mode();
/// The run's clock in whole seconds.
int RunTime();
int SavesUsed();
/// 1 or 0 for each of the age gate's two consents of an adult.
int AnalyticsOptIn();
int MarketingOptIn();
/// "unknown", "UE" or "no_UE", by the age gate's country.
std::string Region();

}  // namespace OvrixEventValues
