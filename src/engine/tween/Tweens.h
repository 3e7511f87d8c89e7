#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/ValueTween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class Material;
class PropertyId;
class RectTransform;
class ScrollView;
class SpriteRenderer;
class Transform;

/// How a rotation reaches its Euler angles: the short way round, through the whole difference even beyond 360 degrees,
/// or by adding them about the world's or the object's own axes.
ENUM(RotateMode, Shortest, Full, WorldAxisAdd, LocalAxisAdd);

/// The coordinates that a tween writes. The others are left to whoever else changes them.
enum class TweenAxes { X = 1, Y = 2, Z = 4, XY = 3, All = 7 };

struct ShakeSettings {
    Vector3 strength{1, 1, 1};  ///< how far it swings on each axis
    int vibrato = 10;           ///< swings per second
    float randomness = 90;      ///< degrees by which a swing may miss the opposite direction
    bool snapping = false;      ///< to whole units
    bool fadeOut = true;
};

/// Makes tweens. Each reads its start value when it first runs, and has the thing it changes as its target.
namespace Tweens {

Ref<TweenSequence> Sequence();
Ref<Tween> DelayedCall(float seconds, Action<> callback);

/// Hand every step's value to a callback, and end with the callback's owner.
Ref<ValueTween> Float(float from, float to, float duration, Action<float> onStep);
Ref<ValueTween> Int(int from, int to, float duration, Action<int> onStep);
Ref<ValueTween> Vector(Vector3 from, Vector3 to, float duration, Action<Vector3> onStep);
/// Any float of `target`. The two functions run only while the target lives.
Ref<ValueTween> Property(Handle<Object> target, std::function<float()> read, std::function<void(float)> write, float to,
                         float duration);

/// For one axis: `Tweens::Move(fish, Vector3(y), duration, TweenAxes::Y)`.
Ref<ValueTween> Move(Handle<Transform> target, Vector3 to, float duration, TweenAxes axes = TweenAxes::All);
Ref<ValueTween> LocalMove(Handle<Transform> target, Vector3 to, float duration, TweenAxes axes = TweenAxes::All);
Ref<ValueTween> Scale(Handle<Transform> target, Vector3 to, float duration, TweenAxes axes = TweenAxes::All);
Ref<ValueTween> Scale(Handle<Transform> target, float to, float duration);
Ref<ValueTween> Rotate(Handle<Transform> target, Vector3 angles, float duration,
                       RotateMode mode = RotateMode::Shortest);
Ref<ValueTween> LocalRotate(Handle<Transform> target, Vector3 angles, float duration,
                            RotateMode mode = RotateMode::Shortest);

/// A shake ends where it began. The rotation's strength is in degrees.
Ref<ValueTween> ShakeWorldPosition(Handle<Transform> target, float duration, const ShakeSettings& shake = {});
Ref<ValueTween> ShakePosition(Handle<Transform> target, float duration, const ShakeSettings& shake = {});
Ref<ValueTween> ShakeRotation(Handle<Transform> target, float duration, const ShakeSettings& shake = {});
Ref<ValueTween> ShakeScale(Handle<Transform> target, float duration, const ShakeSettings& shake = {});

Ref<ValueTween> AnchoredMove(Handle<RectTransform> target, Vector2 to, float duration, TweenAxes axes = TweenAxes::All);
Ref<ValueTween> SizeDelta(Handle<RectTransform> target, Vector2 to, float duration, TweenAxes axes = TweenAxes::All);
Ref<ValueTween> Pivot(Handle<RectTransform> target, Vector2 to, float duration, TweenAxes axes = TweenAxes::All);
Ref<ValueTween> FillAmount(Handle<Image> target, float to, float duration);
/// To a normalised position.
Ref<ValueTween> Scroll(Handle<ScrollView> target, Vector2 to, float duration, TweenAxes axes = TweenAxes::All);

/// `Tint` changes the whole colour, `Fade` only its alpha.
Ref<ValueTween> Tint(Handle<Graphic> target, Color to, float duration);
Ref<ValueTween> Tint(Handle<SpriteRenderer> target, Color to, float duration);
Ref<ValueTween> Tint(Ref<Material> target, PropertyId property, Color to, float duration);
Ref<ValueTween> Fade(Handle<CanvasGroup> target, float to, float duration);
Ref<ValueTween> Fade(Handle<Graphic> target, float to, float duration);
Ref<ValueTween> Fade(Handle<SpriteRenderer> target, float to, float duration);
Ref<ValueTween> Fade(Ref<Material> target, PropertyId property, float to, float duration);
Ref<ValueTween> MaterialFloat(Ref<Material> target, PropertyId property, float to, float duration);

/// These see only tweens that are not inside a sequence. The first two answer how many they found.
int Kill(Handle<Object> target);
int Complete(Handle<Object> target);
bool IsTweening(Handle<Object> target);
void KillAll();
int ActiveCount();

}  // namespace Tweens
}  // namespace engine
