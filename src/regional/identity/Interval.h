#pragma once

#include "engine/core/DateTime.h"

/// Whether `seconds` have passed from `since` to `now`; if so, the next interval begins. The first begins at the first
/// call.
inline bool HasIntervalPassed(engine::DateTime& since, engine::DateTime now, double seconds) {
    if (since == engine::DateTime::MinValue()) since = now;
    if ((now - since).TotalSeconds() < seconds) return false;
    since = now;
    return true;
}
