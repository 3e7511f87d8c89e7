#pragma once

#include "engine/core/TimeSpan.h"
#include "foundation/Prelude.h"

namespace Tarvo {

struct ProfilingStep {
    std::string Name;
    TimeSpan Duration;
};

/// How long an operation and each of its steps took.
struct ProfilingResult {
    static const ProfilingResult Empty;

    /// One line for the log; empty when there are no steps.
    std::string ToString() const;

    std::string Name;
    TimeSpan TotalDuration;
    std::vector<ProfilingStep> Steps;
};

/// Times the steps of a long operation. A step lasts from `Next` to the following call of any of the three.
class IProfilingBuilder : public Object {
public:
    virtual void Next(std::string stepName) = 0;
    virtual void Complete() = 0;
    virtual ProfilingResult Build() = 0;
};

class ProfilingBuilder : public IProfilingBuilder {
public:
    explicit ProfilingBuilder(std::string name) : _name(std::move(name)) {}

    void Next(std::string stepName) override;
    void Complete() override;
    ProfilingResult Build() override;

private:
    Stopwatch _stopwatch;
    std::vector<ProfilingStep> _steps;
    const std::string _name;
    TimeSpan _totalDuration;
    std::string _currentStepName;
};

class NopProfilingBuilder : public IProfilingBuilder {
public:
    static NopProfilingBuilder* Instance();

    void Next(std::string) override {}
    void Complete() override {}
    ProfilingResult Build() override { return ProfilingResult::Empty; }
};

namespace ProfilingUtils {
/// One that measures in development builds, else one that does nothing.
Ref<IProfilingBuilder> GetBuilder(std::string name);
}  // namespace ProfilingUtils

}  // namespace Tarvo
