/*
 * Supplies the figure and the wording for each kind of hardware condition, and writes a condition
 * out as text with the measured value beside the threshold.
 */
#include "services/device/ScoreConditions.h"

#include "engine/core/Format.h"

namespace Tarvo {

using engine::SystemInfo;

std::string ThresholdScoreCondition::ConditionToString() const {
    // {0} takes the measured figure and {1} the threshold, so 3000 against 4096 reads "RAM 3000 >=
    // 4096" even though that test fails.
    return engine::Format(m_format, Measured(), m_threshold);
}

SystemMemoryScoreCondition::SystemMemoryScoreCondition(int score, int memoryThreshold)
    : ThresholdScoreCondition(score, memoryThreshold, &SystemInfo::systemMemorySize, "RAM {0} >= {1}") {}

GraphicsMemoryScoreCondition::GraphicsMemoryScoreCondition(int score, int memoryThreshold)
    : ThresholdScoreCondition(score, memoryThreshold, &SystemInfo::graphicsMemorySize, "VRAM {0} >= {1}") {}

ProcessorCountScoreCondition::ProcessorCountScoreCondition(int score, int processorCountThreshold)
    : ThresholdScoreCondition(score, processorCountThreshold, &SystemInfo::processorCount,
                              "Processor Count {0} >= {1}") {}

}  // namespace Tarvo
