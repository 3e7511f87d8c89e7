#include "engine/platform/Memory.h"

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
#define GULPY_CHECKED_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GULPY_CHECKED_HEAP 1
#endif
#endif

#ifdef GULPY_CHECKED_HEAP
#include <sanitizer/allocator_interface.h>
#endif

namespace engine::Memory {

// A build with the address checker has its own heap: the C library's is then never used, and must not be touched
// either, since it would be set up late by whichever threads came first, which it cannot bear from two at once.
#ifdef GULPY_CHECKED_HEAP

std::size_t HeapBytes() { return __sanitizer_get_current_allocated_bytes(); }

void PreferSmallHeap() {}

void GiveBackFreePages() {}

#else

std::size_t HeapBytes() {
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;  // large blocks are mapped, and counted apart
}

// By default each of the driver's and the loaders' threads gets a heap of its own, and the largest block freed so far
// decides what is mapped apart; both keep tens of megabytes that are never used again.
void PreferSmallHeap() {
    constexpr int kHeaps = 2;
    constexpr int kSmallestMappedBlock = 1 << 20;
    mallopt(M_ARENA_MAX, kHeaps);
    mallopt(M_MMAP_THRESHOLD, kSmallestMappedBlock);
}

void GiveBackFreePages() { malloc_trim(0); }

#endif

Event<>& Low() {
    static Event<> event;
    return event;
}

Event<>& Releasing() {
    static Event<> event;
    return event;
}

void ReleaseUnused() {
    Releasing()();
    GiveBackFreePages();
}

}  // namespace engine::Memory
