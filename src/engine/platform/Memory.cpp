#include "engine/platform/Memory.h"

#include <malloc.h>

namespace engine::Memory {

std::size_t HeapBytes() {
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;  // large blocks are mapped, and counted apart
}

Event<>& Low() {
    static Event<> event;
    return event;
}

Event<>& Releasing() {
    static Event<> event;
    return event;
}

// By default each of the driver's and the loaders' threads gets a heap of its own, and the largest block freed so far
// decides what is mapped apart; both keep tens of megabytes that are never used again.
void PreferSmallHeap() {
    constexpr int kHeaps = 2;
    constexpr int kSmallestMappedBlock = 1 << 20;
    mallopt(M_ARENA_MAX, kHeaps);
    mallopt(M_MMAP_THRESHOLD, kSmallestMappedBlock);
}

void ReleaseUnused() {
    Releasing()();
    GiveBackFreePages();
}

void GiveBackFreePages() { malloc_trim(0); }

}  // namespace engine::Memory
