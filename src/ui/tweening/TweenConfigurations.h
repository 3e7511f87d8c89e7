/*
 * Plain data that says how a tween is to run: for how long, after what delay, with which ease, how
 * often and toward which value. Easings and loop kinds are polymorphic objects, while the value
 * records are structs built on NoValueTweenConfiguration, so a function that takes that base can
 * read the timing of whichever value record it is given. The start and end records put two value
 * records around a pause. Only IEasing::Set acts on a tween; the rest is read by other code.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/tween/Tweens.h"
#include "foundation/Prelude.h"
#include "foundation/extensions/AnimationCurveExtensions.h"

// The records in which content describes tweens.
namespace Tarvo {

/// A way of naming an ease: `{type: EnumEasing, Easing: OutBack}`.
class IEasing : public Object {
public:
    // Changes the tween it is given and leaves the easing as it was, so one easing object can
    // serve several tweens.
    virtual void Set(Tween& tween) const = 0;

    REGISTERED(IEasing, Object);
};

class EnumEasing : public IEasing {
public:
    void Set(Tween& tween) const override;

    Ease Easing = Ease::InOutQuad;

    REGISTERED(EnumEasing, IEasing);
};

class AnimationCurveEasing : public IEasing {
public:
    void Set(Tween& tween) const override;

    Curve Easing = AnimationCurveExtensions::DefaultEaseInOut();

    REGISTERED(AnimationCurveEasing, IEasing);
};

/// How often a tween plays: one of the three below.
class ILoopTweenConfiguration : public Object {
    REGISTERED(ILoopTweenConfiguration, Object);
};

// Has no data because the type itself is the choice: SetLoop turns it into SetLoops(1).
class NoLoopTweenConfiguration : public ILoopTweenConfiguration {
    REGISTERED(NoLoopTweenConfiguration, ILoopTweenConfiguration);
};

class CountLoopTweenConfiguration : public ILoopTweenConfiguration {
public:
    // Handed to SetLoops unchanged, so it counts plays and not repeats: 1 gives the same result as
    // NoLoopTweenConfiguration.
    int Count = 0;

    REGISTERED(CountLoopTweenConfiguration, ILoopTweenConfiguration);
};

// SetLoop answers this type with Tween::kMaxLoops, whereas SetLoopInfinitely uses Tween::kEndless.
class InfinitelyLoopTweenConfiguration : public ILoopTweenConfiguration {
    REGISTERED(InfinitelyLoopTweenConfiguration, ILoopTweenConfiguration);
};

/// A tween's timing, in seconds. The records that derive from it add the value to reach.
struct NoValueTweenConfiguration {
    float Duration = 0.5f;
    // Configure wraps the tween in a sequence only when this is above 0; ConfigureWithOwnDelay
    // sets it on the tween whatever it is.
    float Delay = 0;
    // Must not be null, since SetEase calls through it without a check. Each new record gets an
    // EnumEasing of its own, so changing one record's default ease does not affect another's.
    Ref<IEasing> Easing = New<EnumEasing>();

    REGISTERED_STRUCT(NoValueTweenConfiguration);
};

struct FloatTweenConfiguration : NoValueTweenConfiguration {
    float Value = 0;

    REGISTERED_STRUCT(FloatTweenConfiguration, NoValueTweenConfiguration);
};

/// Meant for 0 to 1, but not clamped.
struct NormalizedFloatTweenConfiguration : NoValueTweenConfiguration {
    float Value = 0;

    REGISTERED_STRUCT(NormalizedFloatTweenConfiguration, NoValueTweenConfiguration);
};

struct ColorTweenConfiguration : NoValueTweenConfiguration {
    // A record whose content gives no color tweens to magenta.
    Color Value = Color::kMagenta;

    REGISTERED_STRUCT(ColorTweenConfiguration, NoValueTweenConfiguration);
};

struct GradientTweenConfiguration : NoValueTweenConfiguration {
    Gradient Value;

    REGISTERED_STRUCT(GradientTweenConfiguration, NoValueTweenConfiguration);
};

struct Vector2TweenConfiguration : NoValueTweenConfiguration {
    Vector2 Value;

    REGISTERED_STRUCT(Vector2TweenConfiguration, NoValueTweenConfiguration);
};

struct Vector3TweenConfiguration : NoValueTweenConfiguration {
    Vector3 Value;

    REGISTERED_STRUCT(Vector3TweenConfiguration, NoValueTweenConfiguration);
};

struct MaterialColorTweenConfiguration : ColorTweenConfiguration {
    std::string Property;

    REGISTERED_STRUCT(MaterialColorTweenConfiguration, ColorTweenConfiguration);
};

struct MaterialGradientTweenConfiguration : GradientTweenConfiguration {
    std::string Property;

    REGISTERED_STRUCT(MaterialGradientTweenConfiguration, GradientTweenConfiguration);
};

struct MaterialNormalizedFloatTweenConfiguration : NormalizedFloatTweenConfiguration {
    std::string Property;

    REGISTERED_STRUCT(MaterialNormalizedFloatTweenConfiguration, NormalizedFloatTweenConfiguration);
};

struct RotationFloatTweenConfiguration : FloatTweenConfiguration {
    // The type needs its namespace because the member has the same name; unqualified, the name
    // would change its meaning inside the struct.
    engine::RotateMode RotateMode = engine::RotateMode::Shortest;

    REGISTERED_STRUCT(RotationFloatTweenConfiguration, FloatTweenConfiguration);
};

struct RotationVector3TweenConfiguration : Vector3TweenConfiguration {
    engine::RotateMode RotateMode = engine::RotateMode::Shortest;

    REGISTERED_STRUCT(RotationVector3TweenConfiguration, Vector3TweenConfiguration);
};

/// There and back: to the start record's value, a pause, then to the end record's.
struct Vector2StartEndTweenConfiguration {
    Vector2TweenConfiguration StartVector2TweenConfiguration;
    float SustainTime = 0;
    Vector2TweenConfiguration EndVector2TweenConfiguration;

    REGISTERED_STRUCT(Vector2StartEndTweenConfiguration);
};

// Each half is a full record with its own duration, delay and ease, so the way back can be timed
// differently from the way there.
struct Vector3StartEndTweenConfiguration {
    Vector3TweenConfiguration StartVector3TweenConfiguration;
    float SustainTime = 0;
    Vector3TweenConfiguration EndVector3TweenConfiguration;

    REGISTERED_STRUCT(Vector3StartEndTweenConfiguration);
};

struct RotationVector3StartEndTweenConfiguration {
    RotationVector3TweenConfiguration StartRotationVector3TweenConfiguration;
    float SustainTime = 0;
    RotationVector3TweenConfiguration EndRotationVector3TweenConfiguration;

    REGISTERED_STRUCT(RotationVector3StartEndTweenConfiguration);
};

struct MaterialNormalizedFloatStartEndTweenConfiguration {
    MaterialNormalizedFloatTweenConfiguration StartMaterialNormalizedFloatTweenConfiguration;
    float SustainTime = 0;
    MaterialNormalizedFloatTweenConfiguration EndMaterialNormalizedFloatTweenConfiguration;

    REGISTERED_STRUCT(MaterialNormalizedFloatStartEndTweenConfiguration);
};

struct RectPivotScaleLocalRotateTweenConfiguration {
    Vector2StartEndTweenConfiguration PivotVector2StartEndTweenConfiguration;
    Vector3StartEndTweenConfiguration ScaleVector3StartEndTweenConfiguration;
    // Qualified for the same reason as RotateMode: type and member share one name. The two members
    // above differ from their types and need no prefix.
    Tarvo::RotationVector3StartEndTweenConfiguration RotationVector3StartEndTweenConfiguration;

    REGISTERED_STRUCT(RectPivotScaleLocalRotateTweenConfiguration);
};

// Stands apart from NoValueTweenConfiguration: it has no delay and no easing, so it cannot be
// passed to Configure.
struct ShakeRotationTweenConfiguration {
    float Duration = 0.5f;
    float Strength = 1;
    int Vibrato = 10;
    float Randomness = 90;
    bool FadeOut = true;

    REGISTERED_STRUCT(ShakeRotationTweenConfiguration);
};

struct ShakePositionTweenConfiguration : ShakeRotationTweenConfiguration {
    bool Snapping = false;

    REGISTERED_STRUCT(ShakePositionTweenConfiguration, ShakeRotationTweenConfiguration);
};

struct ShakeTweenConfiguration : ShakeRotationTweenConfiguration {
    bool IgnoreZAxis = true;

    REGISTERED_STRUCT(ShakeTweenConfiguration, ShakeRotationTweenConfiguration);
};

/// What the record and the asset below both offer.
using IVector3TweenConfiguration = Vector3TweenConfiguration;

// Lets several users share one stored record. The conversion is implicit, so a dereferenced asset
// can be passed wherever a const Vector3TweenConfiguration& is expected.
class Vector3TweenConfigurationAsset : public Asset {
public:
    // Returns a reference into the asset and not a copy, so it is valid only as long as the asset
    // lives.
    operator const IVector3TweenConfiguration&() const { return _data; }

private:
    Vector3TweenConfiguration _data;

    REGISTERED(Vector3TweenConfigurationAsset, Asset);
};

}  // namespace Tarvo
