#pragma once

#include <string>

#include "engine/platform/MemoryCounters.h"
#include "foundation/Prelude.h"

namespace Tarvo::Profiling {

/// Three of the engine's memory counters in a small box at the upper left, for a developer build's scene.
class MemoryStatsDisplay : public Component {
public:
    const std::string& StatsText() const { return statsText; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnGUI();

    std::string statsText;
    engine::Memory::Recorder totalReservedMemoryRecorder;
    engine::Memory::Recorder gcReservedMemoryRecorder;
    engine::Memory::Recorder systemUsedMemoryRecorder;
    bool m_listening = false;

    REGISTERED(MemoryStatsDisplay, Component);
};

}  // namespace Tarvo::Profiling
