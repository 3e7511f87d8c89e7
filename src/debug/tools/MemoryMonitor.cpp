/*
 * Adds up real frame time to read resident memory about once a second, while the heap is read on
 * each call; the peaks only ever rise.
 */
#include "debug/tools/MemoryMonitor.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/platform/Memory.h"
#include "services/native/TarvoNativeBinding.h"

namespace Tarvo {

void MemoryMonitor::Update() {
    dt += engine::Time::UnscaledDelta();
    if (enableAccurateMemorycheck) {
        if (dt >= WAIT_DURATION) {
            dt = 0;
            rssMegabytes = GetRssMegaByte();
        } else if (rssMegabytes < 0) {
            // A negative reading throws on a later call, between samples, before that call reaches
            // the heap figures.
            throw engine::Error("Failed to determine memory usage");
        }
        peakRssMegabytes = std::max(peakRssMegabytes, rssMegabytes);
    }
    heapMegabytes = static_cast<float>(engine::Memory::HeapBytes()) / BytesPerMegabyte;
    peakHeapMegabytes = std::max(peakHeapMegabytes, heapMegabytes);
}

float MemoryMonitor::GetRssMegaByte() { return static_cast<float>(TarvoNativeBinding::GetMemoryUsage()); }

}  // namespace Tarvo
