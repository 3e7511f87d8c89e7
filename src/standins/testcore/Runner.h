#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Value.h"
#include "standins/testcore/Core.h"
#include "standins/testcore/FarmClient.h"

namespace standins::testcore {

/// Runs the farm's script: parses it whole when it arrives, then gives the current statement one route each
/// foreground update. A failure fails the test unless a "retry" around it still has time; the test then ends after
/// the cleanup of every statement still open.
namespace Runner {

inline constexpr std::int64_t kDefaultTimeoutSeconds = 300;
inline constexpr const char* kRetryExpression = "retry for (time:integer) seconds";

void RegisterDescriptor(const std::string& className, const std::string& expression, std::int32_t type);
void RegisterRetry();
void Arrived(FarmClient::Run run);
void Update();
bool HasCompleted();
/// The farm's id of the run, once the script has come.
std::optional<std::string> RunId();
/// Forgets the script, its state and the descriptors, as the engine's shutdown does.
void Reset();

/// A failure of the statement being run, or of the test outside any.
void Fail(const std::string& message, const std::string& extraInfo);
void Warn(const std::string& description);

void SetCompleted(const StatementObject& statement);
void SetFailed(const StatementObject& statement, const std::string& reason);
void Skip(const StatementObject& statement);
bool IsZoneMatched(const StatementObject& statement, const std::string& zone);

/// A parameter's value, a variable's in place of "$name"; nothing for one of an optional zone that the line lacks.
engine::Value Read(const StatementObject& statement, const std::string& name);
/// A parameter's text as written, a variable's value as JSON in place of "$name".
std::string ReadJson(const StatementObject& statement, const std::string& name);
/// Stores `value` in the variable that the parameter names.
void Store(const StatementObject& statement, const std::string& name, engine::Value value);

/// The text of a value as a statement reads it: a text as it is, anything else as JSON (a double as 10000.0).
std::string TextOf(const engine::Value& value);

}  // namespace Runner

}  // namespace standins::testcore
