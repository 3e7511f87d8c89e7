#pragma once

#include <optional>

#include "foundation/validation/ValidationResult.h"

namespace Tarvo {

class IValidationBuilder {
public:
    virtual ~IValidationBuilder() = default;
    virtual void Error(const std::string& log) = 0;
    virtual void Warning(const std::string& log) = 0;
    virtual void Info(const std::string& log) = 0;
    /// Findings are prefixed with the innermost context.
    virtual void PushContext(std::string context) = 0;
    virtual void PopContext() = 0;
    virtual ValidationResult Build() const = 0;
};

/// Collects what a checker finds while it walks authored data. One error makes the result an error for good.
class ValidationBuilder : public IValidationBuilder {
public:
    ValidationBuilder() = default;
    /// Continues from a copy of an earlier result.
    explicit ValidationBuilder(const IValidationResult& nestedResult);

    void Error(const std::string& log) override;
    void Warning(const std::string& log) override { Add(ValidationLogType::Warning, log); }
    void Info(const std::string& log) override { Add(ValidationLogType::Info, log); }
    void PushContext(std::string context) override;
    /// Harmless before the first push; after it, one pop too many throws `StateError`.
    void PopContext() override;
    ValidationResult Build() const override { return {_validationResultType, _validationLogs}; }

private:
    void Add(ValidationLogType type, const std::string& log);

    std::shared_ptr<std::vector<ValidationLog>> _validationLogs = std::make_shared<std::vector<ValidationLog>>();
    ValidationResultType _validationResultType = ValidationResultType::Success;
    std::optional<std::vector<std::string>> _contextsStack;
};

}  // namespace Tarvo
