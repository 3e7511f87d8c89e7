#include "engine/platform/Memory.h"

#include <malloc.h>

namespace engine::Memory {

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
    malloc_trim(0);
}

}  // namespace engine::Memory
