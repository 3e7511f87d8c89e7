#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Graphic;
class TweenSequence;
}  // namespace engine

/// Runs the tween components of its object together, as one looping sequence.
class TweenAnimationSequence : public Component {
public:
    void Play();
    /// Also rewinds.
    void Pause();

private:
    void Awake() override;

    float m_interval = 0;
    int m_loops = 0;
    Ref<TweenSequence> mSeq;

    REGISTERED(TweenAnimationSequence, Component);
};

/// Fades the graphic of its object out and in for ever. The alpha is the fade's remaining seconds, so the two
/// directions meet only with a duration of 1.
class FadeTween : public Component {
    void Awake() override;
    void Update() override;

    float m_delay = 0;
    float m_duration = 0;
    float m_timer = 0;
    Handle<Graphic> m_view;
    bool m_reverse = false;  // true while fading in

    REGISTERED(FadeTween, Component);
};
