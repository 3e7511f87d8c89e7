#pragma once

namespace Tarvo {

/// Samples memory figures for display. Its owner calls `Update` once a frame.
class MemoryMonitor {
public:
    static constexpr float BytesPerMegabyte = 1048576.0f;
    static constexpr float WAIT_DURATION = 1.0f;

    void Update();
    static float GetRssMegaByte();

    bool enableAccurateMemorycheck = true;
    float rssMegabytes = 0;
    float peakRssMegabytes = 0;
    float heapMegabytes = 0;
    float peakHeapMegabytes = 0;

private:
    float dt = 0;  // real seconds since the last resident-size sample
};

}  // namespace Tarvo
