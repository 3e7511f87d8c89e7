/*
 * Tests single hardware figures against thresholds, each test carrying the points it is worth. The
 * threshold class does the work, and the structs derived from it only choose which member of
 * SystemInfo is read and how the test is worded. The figure is read anew at each call, so neither
 * the result nor the text is cached.
 */
#pragma once

#include <string>

#include "engine/platform/SystemInfo.h"

namespace Tarvo {

/// A test of the hardware that adds to the device's score.
class IDevicePerformanceScoreCondition {
public:
    virtual ~IDevicePerformanceScoreCondition() = default;

    virtual int Score() const = 0;
    virtual bool IsMet() const = 0;
    virtual std::string ConditionToString() const = 0;
};

/// Met when one of the device's figures reaches a threshold, or is unknown.
class ThresholdScoreCondition : public IDevicePerformanceScoreCondition {
public:
    int Score() const override { return m_score; }
    // Zero stands for an unknown figure and passes: with a threshold of 4096, 0 and 4096 are met
    // and 3000 is not.
    bool IsMet() const override { return Measured() == 0 || Measured() >= m_threshold; }
    std::string ConditionToString() const override;

protected:
    using Figure = int engine::SystemInfo::*;

    ThresholdScoreCondition(int score, int threshold, Figure figure, const char* format)
        : m_score(score), m_threshold(threshold), m_figure(figure), m_format(format) {}

private:
    int Measured() const { return engine::SystemInfo::Current().*m_figure; }

    int m_score;
    int m_threshold;
    Figure m_figure;
    // Not owned, so the text must outlive the condition; the string literals passed by the derived
    // structs do.
    const char* m_format;
};

struct SystemMemoryScoreCondition : ThresholdScoreCondition {
    SystemMemoryScoreCondition(int score, int memoryThreshold);
};

struct GraphicsMemoryScoreCondition : ThresholdScoreCondition {
    GraphicsMemoryScoreCondition(int score, int memoryThreshold);
};

struct ProcessorCountScoreCondition : ThresholdScoreCondition {
    ProcessorCountScoreCondition(int score, int processorCountThreshold);
};

}  // namespace Tarvo
