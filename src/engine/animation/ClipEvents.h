#pragma once

#include "engine/animation/AnimationClip.h"

namespace engine {

class Component;

/// The events that playback has passed in one frame. They are sent after the pose is set, and as copies, because a
/// handler may play other clips or change this one's events.
class DueEvents {
public:
    /// Playback went from one unwrapped time to the other; an event at `from` counts and one at `to` does not yet.
    void Collect(const AnimationClip& clip, WrapMode mode, float from, float to);
    void SendTo(const Component& player) const;

private:
    std::vector<AnimationEvent> m_events;
};

}  // namespace engine
