#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Enum.h"

namespace Tarvo {

ENUM(ValidationLogType, Info, Warning, Error);
ENUM(ValidationResultType, Success, Error);

/// One finding about authored data.
struct ValidationLog {
    Tarvo::ValidationLogType ValidationLogType;
    std::string LogMessage;
};

class IValidationResult {
public:
    virtual ~IValidationResult() = default;
    virtual ValidationResultType Result() const = 0;
    virtual const std::vector<ValidationLog>& Logs() const = 0;
    /// A line for the result, then a line for each finding.
    virtual std::string ToStringPretty() const = 0;
};

/// Whether a check found an error, and all its findings in order. It shares the list with its builder, so it also
/// shows what is reported later.
class ValidationResult : public IValidationResult {
public:
    ValidationResult(ValidationResultType result, std::shared_ptr<const std::vector<ValidationLog>> logs)
        : m_result(result), m_logs(std::move(logs)) {}

    ValidationResultType Result() const override { return m_result; }
    const std::vector<ValidationLog>& Logs() const override { return *m_logs; }
    std::string ToStringPretty() const override;

private:
    ValidationResultType m_result;
    std::shared_ptr<const std::vector<ValidationLog>> m_logs;
    mutable std::string _cachedStringBuilder;
};

}  // namespace Tarvo
