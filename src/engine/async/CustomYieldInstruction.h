#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Ref.h"

namespace engine {

/// Something that a routine can wait on: `co_await WaitOn(instruction)` holds the routine while `keepWaiting` is true.
class CustomYieldInstruction : public Object {
public:
    virtual bool keepWaiting() const = 0;
};

inline Wait WaitOn(Ref<CustomYieldInstruction> instruction) {
    return Until([instruction] { return !instruction->keepWaiting(); });
}

}  // namespace engine
