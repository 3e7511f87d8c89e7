#include "engine/platform/Memory.h"

#include <malloc.h>
#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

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

// What is left below the caller's frame for this function's own and the system call's: pages that a job touches only
// that deep come back with its next job at little cost, and so are never given back, nor their tables flushed.
constexpr std::uintptr_t kStackKept = 64 * 1024;

void GiveBackStackBelow() {
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0) return;
    void* lowest = nullptr;
    std::size_t size = 0;
    const int found = pthread_attr_getstack(&attributes, &lowest, &size);
    pthread_attr_destroy(&attributes);
    if (found != 0) return;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t from = (reinterpret_cast<std::uintptr_t>(lowest) + page - 1) & ~(page - 1);
    const auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    if (here < from + kStackKept) return;
    const std::uintptr_t to = (here - kStackKept) & ~(page - 1);
    if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
}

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
