#pragma once

#include <string_view>
#include <vector>

#include "engine/async/Routine.h"

namespace engine::detail {

/// A started routine: the stack of routines that await each other, and what the innermost waits for.
class RoutineRun : public Object {
public:
    /// `owner` is only compared, and may be null.
    static RoutineHandle Start(Routine routine, const Object* owner);
    static void StopOwnedBy(const Object* owner);
    static void StopAll();
    /// `point` is `Frame`, `PhysicsStep` or `EndOfFrame`; timed and conditional waits end at the first.
    static void ResumeAll(Wait::Kind point);

    void Stop();
    void Push(Routine inner);
    void BeginWait(Wait wait);

private:
    bool IsDue(Wait::Kind point);
    void Step();

    std::vector<Routine> m_stack;
    const Object* m_owner = nullptr;
    std::string_view m_ownerType = "a routine";  // of static storage, for the frame timeline
    Wait m_wait;
    double m_dueAt = 0;
    int m_waitingSinceFrame = 0;
    bool m_running = false;
    bool m_ended = false;
};

}  // namespace engine::detail
