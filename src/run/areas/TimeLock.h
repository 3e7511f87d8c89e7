#pragma once

#include "engine/core/DateTime.h"
#include "foundation/Prelude.h"

/// The clock that keeps a portal shut for a while after each use. A new lock is open.
class TimeLock : public Object {
public:
    explicit TimeLock(TimeSpan cooldown = {}) : CooldownDuration(cooldown) {}

    void Lock() { NextUnlockTime = DateTime::Now() + CooldownDuration; }
    bool IsLocked(DateTime reference = DateTime::Now()) const { return reference < NextUnlockTime; }
    /// Negative once it is open.
    TimeSpan GetTimeUntilUnlocked(DateTime reference = DateTime::Now()) const { return NextUnlockTime - reference; }

    DateTime NextUnlockTime = DateTime::Now();
    TimeSpan CooldownDuration;
};
