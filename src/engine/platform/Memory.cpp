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

void ReturnFreePages() { malloc_trim(0); }

void ReleaseUnused() {
    Releasing()();
    ReturnFreePages();
}

}  // namespace engine::Memory
