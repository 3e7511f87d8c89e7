#include "engine/platform/MemoryCounters.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define GULPY_SANITIZER_HEAP 1
#endif
#endif

namespace engine::Memory {
namespace {

int64_t ReservedBytes() {
#ifdef GULPY_SANITIZER_HEAP
    // The address checker brings an allocator of its own, of which the C library's figures know nothing.
    return static_cast<int64_t>(__sanitizer_get_heap_size());
#endif
    const auto heap = mallinfo2();
    return static_cast<int64_t>(heap.arena + heap.hblkhd);  // the main heap, and the large blocks mapped apart
}

int64_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    int64_t pages = 0;
    int64_t resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return resident * sysconf(_SC_PAGESIZE);
}

}  // namespace

Recorder Recorder::Open(std::string_view counter) {
    Recorder recorder;
    if (counter == "Total Reserved Memory") recorder.m_counter = Counter::TotalReserved;
    if (counter == "System Used Memory") recorder.m_counter = Counter::SystemUsed;
    return recorder;
}

int64_t Recorder::LastValue() const {
    if (!m_counter) return 0;
    return *m_counter == Counter::TotalReserved ? ReservedBytes() : ResidentBytes();
}

}  // namespace engine::Memory
