#include <cstdlib>
#include <new>

#include "Tool.h"

namespace {
thread_local std::uint64_t allocationCount = 0;
}

std::uint64_t tool::AllocationCount() { return allocationCount; }

// The address and thread sanitizers bring their own allocators; the count stays at zero there.
#if !__has_feature(address_sanitizer) && !__has_feature(thread_sanitizer)

void* operator new(std::size_t size) {
    ++allocationCount;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

#endif
