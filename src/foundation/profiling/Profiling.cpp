#include "foundation/profiling/Profiling.h"

#include "engine/core/Format.h"
#include "foundation/build/BuildPlatform.h"

namespace Tarvo {

const ProfilingResult ProfilingResult::Empty{};

std::string ProfilingResult::ToString() const {
    if (Steps.empty()) return {};
    std::string line = Format("{0} took {1:0.0#}ms ({2:0.0#}s)", Name, TotalDuration.TotalMilliseconds(),
                              TotalDuration.TotalSeconds());
    for (const ProfilingStep& step : Steps)
        line += Format("({0}: {1:0.0#}ms) ", step.Name, step.Duration.TotalMilliseconds());
    return line;
}

void ProfilingBuilder::Next(std::string stepName) {
    Complete();
    _currentStepName = std::move(stepName);
    _stopwatch.Restart();
}

void ProfilingBuilder::Complete() {
    if (!_stopwatch.IsRunning()) return;
    _stopwatch.Stop();
    const TimeSpan elapsed = TimeSpan::FromTicks(_stopwatch.ElapsedTicks());
    _totalDuration += elapsed;
    _steps.push_back({_currentStepName, elapsed});
}

ProfilingResult ProfilingBuilder::Build() {
    Complete();
    return {_name, _totalDuration, _steps};
}

NopProfilingBuilder* NopProfilingBuilder::Instance() {
    static auto* instance = new NopProfilingBuilder;
    return instance;
}

Ref<IProfilingBuilder> ProfilingUtils::GetBuilder(std::string name) {
    if (BuildPlatform::IsDevelopment()) return New<ProfilingBuilder>(std::move(name));
    return NopProfilingBuilder::Instance();
}

}  // namespace Tarvo
