/*
 * Declares a trigger that passes between armed, playing and resting, tracked by two flags and a
 * countdown.
 */
#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Animation;
}

/// Plays a clip when the shark passes, and then rests.
class AnimationTrigger : public Component {
public:
    // Turns false as soon as the clip starts.
    bool IsActivated() const { return m_canTrigger; }

    // Called after the clip has started and both flags have changed.
    Action<> OnTriggerAction;

private:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Handle<Collider> other) override;

    std::string m_clipName;
    float m_timeToTrigger = 60;

    Handle<Animation> m_anim;
    float m_currentTime = 0;
    bool m_canTrigger = false;
    bool m_animationPlaying = false;

    REGISTERED(AnimationTrigger, Component);
};
