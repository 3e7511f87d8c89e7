/*
 * Declares the ways a screen can come and go, each overriding the same pair of create methods.
 * Move, rotate, scale and tint share the durations and ease names of one base, while the clip
 * player derives straight from `ScreenTransitioner` because it needs neither. The overrides are
 * private, so callers reach them through the base class.
 */
#pragma once

#include "engine/core/Color.h"
#include "ui/transitions/ScreenTransitioner.h"
#include "ui/transitions/TweenOutput.h"

class TweenEaser;

namespace engine {
class AnimationClip;
class Material;
}  // namespace engine

namespace TransitionFramework {

/// The base of the screens that come and go by one tween. The ease types name easers of the `TweenFactory`.
class TweenScreenTransitioner : public ScreenTransitioner {
public:
    // Move, rotate and scale replace these durations with 0 when asked to be instant.
    float ShowDuration = 0.5f;
    float HideDuration = 0.5f;
    std::string ShowEaseType = "Linear";
    std::string HideEaseType = "Linear";

protected:
    Handle<TweenEaser> ShowEaser() const;
    Handle<TweenEaser> HideEaser() const;

    REGISTERED(TweenScreenTransitioner, ScreenTransitioner);
};

class MoveScreenTransitioner : public TweenScreenTransitioner {
public:
    // Empty until Awake has run.
    const Handle<Transform>& CachedTransform() const { return m_cachedTransform; }

private:
    void Awake() override;
    Ref<Transition> CreateShowTransition(bool instant) override;
    Ref<Transition> CreateHideTransition(bool instant) override;

    // Relative to the rest position, so a zero offset makes the show start where it ends.
    Vector3 showStartOffset;
    Vector3 hideEndOffset;
    // Filled by Awake and left out of the registered fields, as it is worked out afresh from the
    // transform.
    Vector3 m_initialPosition;
    Handle<Transform> m_cachedTransform;

    REGISTERED(MoveScreenTransitioner, TweenScreenTransitioner);
};

class RotateScreenTransitioner : public TweenScreenTransitioner {
public:
    const Handle<Transform>& CachedTransform() const { return m_cachedTransform; }

private:
    void Awake() override;
    Ref<Transition> CreateShowTransition(bool instant) override;
    Ref<Transition> CreateHideTransition(bool instant) override;

    // All three are Euler angles.
    Vector3 showStartOffset;
    Vector3 hideEndOffset;
    // The base of both ends of the turn, read in Awake.
    Vector3 m_initialRotation;
    Handle<Transform> m_cachedTransform;

    REGISTERED(RotateScreenTransitioner, TweenScreenTransitioner);
};

class ScaleScreenTransitioner : public TweenScreenTransitioner {
public:
    /// Takes the present scale as the shown one.
    void Reset() { showScale = GetTransform()->LocalScale(); }

private:
    Ref<Transition> CreateShowTransition(bool instant) override;
    Ref<Transition> CreateHideTransition(bool instant) override;

    // Both scales are absolute targets, not factors of the object's present scale.
    Vector3 showScale{1, 1, 1};
    Vector3 hideScale;

    REGISTERED(ScaleScreenTransitioner, TweenScreenTransitioner);
};

/// Plays a clip over one second, whatever its length.
class AnimationScreenTransitioner : public ScreenTransitioner {
    Ref<Transition> CreateShowTransition(bool instant) override { return Animate(showClip, reverseShowClip, instant); }
    Ref<Transition> CreateHideTransition(bool instant) override { return Animate(hideClip, reverseHideClip, instant); }
    // Show and hide share this and differ just in clip and direction.
    Ref<Transition> Animate(const Ref<AnimationClip>& clip, bool reverse, bool instant) const;

    Handle<Animation> animationController;
    Ref<AnimationClip> showClip;
    Ref<AnimationClip> hideClip;
    // With the reverse flags one clip can serve both ways: set it as showClip and hideClip, and
    // reverse one of them.
    bool reverseShowClip = false;
    bool reverseHideClip = false;

    REGISTERED(AnimationScreenTransitioner, ScreenTransitioner);
};

}  // namespace TransitionFramework

/// Fades its renderer's colour. It takes its full time even when asked to be instant.
class TintScreenTransitioner : public TransitionFramework::TweenScreenTransitioner, public IFloatTweenOutputHelper {
public:
    // Lets a new tween go on from the last written value. A hide stopped at 0.4 can thus be
    // followed by a show from 0.4, without a jump in colour.
    float GetStartValue() override { return m_currentTweenValue; }
    void Output(float value) override;
    // Doesn't repaint. The new colours appear with the next Output.
    void SetColors(Color hidden, Color shown) {
        hideColor = hidden;
        showColor = shown;
    }

private:
    void Awake() override;
    Ref<TransitionFramework::Transition> CreateShowTransition(bool instant) override;
    Ref<TransitionFramework::Transition> CreateHideTransition(bool instant) override;

    // The colour at a tween value of 0; showColor is the one at 1.
    Color hideColor = Color::kClear;
    Color showColor = Color::kWhite;
    // Set in Awake, and needed by Output.
    Ref<Material> m_cachedMaterial;
    // Starts at the hidden end, yet nothing is painted until the first Output, so the renderer
    // keeps its own colour up to then.
    float m_currentTweenValue = 0;

    REGISTERED(TintScreenTransitioner, TweenScreenTransitioner);
};
