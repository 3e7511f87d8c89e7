#pragma once

#include <string>
#include <string_view>

#include "foundation/logging/LogHook.h"

class RemoteConfigManager;

/// Sends errors to a hosted log service, one line of JSON each, with the same error at most once in two minutes.
/// Nothing is sent unless the settings "errorReports.host" and "errorReports.token" are filled in. Main thread only;
/// nothing here throws.
namespace LogEntries {

/// Subscribes OnLogCallback to the engine's log for the rest of the process. The splash loader calls it.
void ListenToLog();
/// Reports errors and exceptions, and ignores other lines.
void OnLogCallback(const std::string& message, const std::string& stackTrace, EngineLogType type);

void SendLog(std::string_view type, std::string_view message, std::string_view stackTrace, std::string_view extraData);
void SendLog(std::string_view message, std::string_view type);
void SendLog2(std::string_view message, std::string_view extraData, std::string_view type);

void SendToLogEntries(std::string_view json);
/// A second sink, which sends nothing in this edition.
void SendToLogger(std::string_view message, std::string_view channel, std::string_view extraData,
                  std::string_view stackTrace, std::string_view logType);

void ApplyRemoteConfig(RemoteConfigManager& provider);

}  // namespace LogEntries
