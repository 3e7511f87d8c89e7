#pragma once

#include "engine/core/Callback.h"

/// Measuring memory, and giving it back to the system.
namespace engine::Memory {

/// How much of the heap is in use.
std::size_t HeapBytes();

/// Raised by the device when it runs short.
Event<>& Low();

/// Makes the allocator keep less for itself. Call it before any thread starts.
void PreferSmallHeap();

/// Raises `Releasing`, then hands the heap's free pages back.
void ReleaseUnused();
/// Only hands the free pages back. Safe on any thread.
void GiveBackFreePages();
/// Hands back the pages of the calling thread's stack that lie well below its caller's frame, where no call is at work
/// any more. For a thread that waits between jobs: the pages that its deepest job touched stay with it otherwise.
void GiveBackStackBelow();
/// A cache listens to this to drop what nothing refers to.
Event<>& Releasing();

}  // namespace engine::Memory
