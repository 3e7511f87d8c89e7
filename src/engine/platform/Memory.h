#pragma once

#include "engine/core/Callback.h"

/// Giving memory back to the system.
namespace engine::Memory {

/// Raised by the device when it runs short.
Event<>& Low();

/// Raises `Releasing`, then hands the heap's free pages back.
void ReleaseUnused();
/// A cache listens to this to drop what nothing refers to.
Event<>& Releasing();

}  // namespace engine::Memory
