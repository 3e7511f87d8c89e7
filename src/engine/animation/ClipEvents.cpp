/*
 * Works out which clip events playback passed between two unwrapped times, and sends them later as
 * messages. `Collect` may run for several clips before one `SendTo`, which keeps the order of
 * collection.
 */
#include "engine/animation/ClipEvents.h"

#include <algorithm>

#include "engine/scene/Component.h"

namespace engine {

void DueEvents::Collect(const AnimationClip& clip, WrapMode mode, float from, float to) {
    if (clip.events.empty() || from == to) return;
    int firstCycle = 0;
    int lastCycle = 0;
    if ((mode == WrapMode::Loop || mode == WrapMode::PingPong) && clip.length > 0) {
        const float earliest = std::min(from, to);
        // Goes one cycle back at a boundary, where an event at the clip's end lies: from 4 in a
        // clip of 2 seconds gives cycle 1, whose end is 4. At 0 there is no cycle before.
        firstCycle = earliest == 0 ? 0 : CeilToInt(earliest / clip.length) - 1;
        lastCycle = FloorToInt(std::max(from, to) / clip.length);
    }

    std::vector<std::pair<float, const AnimationEvent*>> passed;
    for (int cycle = firstCycle; cycle <= lastCycle; ++cycle) {
        const bool isReturning = mode == WrapMode::PingPong && cycle % 2 != 0;
        for (const AnimationEvent& event : clip.events) {
            const bool isAtTurn = event.time <= 0 || event.time >= clip.length;
            if (isReturning && isAtTurn) continue;  // the outward cycles beside this one send it
            // On the way back times are mirrored: in a clip of 2 seconds, an event at 0.5 falls at
            // 2 + 1.5 = 3.5.
            const float at = cycle * clip.length + (isReturning ? clip.length - event.time : event.time);
            if (from < to ? from <= at && at < to : to < at && at <= from)
                passed.emplace_back(std::abs(at - from), &event);
        }
    }
    // Sorting by distance from the start gives the right order for backward playback too.
    std::ranges::stable_sort(passed, {}, [](const auto& entry) { return entry.first; });
    for (const auto& [distance, event] : passed) m_events.push_back(*event);
}

void DueEvents::SendTo(const Component& player) const {
    for (const AnimationEvent& event : m_events) {
        // An earlier handler may have destroyed the player.
        if (player.IsDestroyed()) return;
        player.SendMessage(event.function, event.intParameter ? Argument(*event.intParameter) : Argument());
    }
}

}  // namespace engine
