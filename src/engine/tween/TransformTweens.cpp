/*
 * Makes the tweens that move, scale, turn and shake a `Transform`. Moves and scales are plain
 * vector tweens. Turns and shakes instead remember an origin when the start value is read, and
 * each write sets the pose from that origin rather than from the current pose, so rounding does
 * not build up. The public functions differ only in the getter and setter they pass, which decide
 * between world and local space.
 */
#include <memory>

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/MakeTween.h"

namespace engine::Tweens {
namespace {

template <class Getter, class Setter>
Ref<ValueTween> Turn(Handle<Transform> target, Getter get, Setter set, Vector3 angles, float duration,
                     RotateMode mode) {
    // Shared, because `read` and `write` are separate closures that are copied into the tween:
    // what `read` stores, `write` must see.
    const auto origin = std::make_shared<Quaternion>();
    const auto read = [=] {
        *origin = std::invoke(get, *target);
        // In the two adding modes the value is the turn added so far, so it runs from zero to
        // `angles`.
        if (mode == RotateMode::WorldAxisAdd || mode == RotateMode::LocalAxisAdd) return kZero3;
        Vector3 start = EulerAngles(*origin);
        // The start is left as it is, so a target of 720 from 0 makes two whole turns.
        if (mode == RotateMode::Full) return start;
        for (int axis = 0; axis < Vector3::length(); ++axis) {
            // Moves the start by whole turns until it lies next to the target. From 350 to 10, a
            // difference of 20 makes the start -10, and the tween turns 20 degrees instead of 340
            // back.
            start[axis] = angles[axis] - DeltaAngle(start[axis], angles[axis]);
        }
        return start;
    };
    const auto write = [=](Vector3 value) {
        Quaternion rotation = Euler(value);
        // A factor on the left turns about the axes of the space the getter reads in: the world
        // for `Rotate`, the parent for `LocalRotate`. On the right it turns about the object's own
        // axes.
        if (mode == RotateMode::WorldAxisAdd) rotation = rotation * *origin;
        if (mode == RotateMode::LocalAxisAdd) rotation = *origin * rotation;
        std::invoke(set, *target, rotation);
    };
    return MakeFor(target, read, write, angles, duration);
}

/// The offsets that a shake passes through at even intervals. The first and the last are zero.
std::vector<Vector3> ShakePath(float duration, const ShakeSettings& shake) {
    constexpr int kFewestSwings = 2;
    constexpr int kMostSwings = 4096;
    // A vibrato of 10 over 0.5 seconds gives 5 swings: 4 strays between two zeros, 6 points in
    // all. The lower limit keeps at least one stray in the path.
    const int swings = Clamp(ToInt(shake.vibrato * duration), kFewestSwings, kMostSwings);
    RandomGenerator random;
    const auto stray = [&] { return random.Range(-shake.randomness, shake.randomness); };

    std::vector<Vector3> path{kZero3};
    float heading = random.Range(0.0f, 360.0f);
    for (int swing = 0; swing < swings - 1; ++swing) {
        // Half a turn plus a stray sends each swing roughly to the opposite side.
        heading += 180 + stray();
        const Vector3 direction = AngleAxis(stray(), kUp) * (AngleAxis(heading, kForward) * kRight);
        // With 5 swings the shares are 1, 0.8, 0.6 and 0.4, and the closing zero ends the shake.
        const float share = shake.fadeOut ? 1 - static_cast<float>(swing) / swings : 1;
        // An axis without strength is taken out before normalizing, so the others keep full reach:
        // a strength of (2, 0, 0) gives 2 or -2 on x. The sign cancels against the strength's own,
        // so a negative strength acts like a positive one.
        const Vector3 reach = glm::sign(shake.strength);
        path.push_back(Normalized(direction * reach) * shake.strength * share);
    }
    path.push_back(kZero3);
    return path;
}

Vector3 AlongPath(const std::vector<Vector3>& path, float progress) {
    const float place = Clamp01(progress) * (path.size() - 1);
    // At progress 1 the place is the last point, which has no successor. The limit picks the last
    // stretch instead, with a fraction of 1.
    const size_t before = std::min(static_cast<size_t>(place), path.size() - 2);
    return Lerp(path[before], path[before + 1], place - before);
}

template <class Getter, class Setter>
Ref<ValueTween> Shake(Handle<Transform> target, Getter get, Setter set, float duration, const ShakeSettings& shake) {
    const auto origin = std::make_shared<Vector3>();
    const auto read = [=] {
        *origin = std::invoke(get, *target);
        return 0.0f;
    };
    // The path is drawn once, when the tween is made, so every loop repeats the same shake.
    // Snapping rounds the offset and not the position, so an origin between whole numbers is kept.
    const auto write = [=, path = ShakePath(duration, shake), snapping = shake.snapping](float progress) {
        const Vector3 offset = AlongPath(path, progress);
        std::invoke(set, *target, *origin + (snapping ? glm::round(offset) : offset));
    };
    Ref<ValueTween> tween = MakeFor(target, read, write, 1.0f, duration);
    // The value is the way along the path, and only an even pace keeps the swings evenly spaced.
    tween->SetEase(Ease::Linear);
    return tween;
}

}  // namespace

Ref<ValueTween> Move(Handle<Transform> target, Vector3 to, float duration, TweenAxes axes) {
    return MakeForAxes(target, &Transform::Position, &Transform::SetPosition, to, duration, axes);
}

Ref<ValueTween> LocalMove(Handle<Transform> target, Vector3 to, float duration, TweenAxes axes) {
    return MakeForAxes(target, &Transform::LocalPosition, &Transform::SetLocalPosition, to, duration, axes);
}

Ref<ValueTween> Scale(Handle<Transform> target, Vector3 to, float duration, TweenAxes axes) {
    return MakeForAxes(target, &Transform::LocalScale, &Transform::SetLocalScale, to, duration, axes);
}

Ref<ValueTween> Scale(Handle<Transform> target, float to, float duration) {
    return Scale(target, Vector3(to), duration);
}

Ref<ValueTween> Rotate(Handle<Transform> target, Vector3 angles, float duration, RotateMode mode) {
    return Turn(target, &Transform::Rotation, &Transform::SetRotation, angles, duration, mode);
}

Ref<ValueTween> LocalRotate(Handle<Transform> target, Vector3 angles, float duration, RotateMode mode) {
    return Turn(target, &Transform::LocalRotation, &Transform::SetLocalRotation, angles, duration, mode);
}

// The origin is a world position, so the target is held around it even when its parent moves.
// `ShakePosition` goes along with the parent.
Ref<ValueTween> ShakeWorldPosition(Handle<Transform> target, float duration, const ShakeSettings& shake) {
    return Shake(target, &Transform::Position, &Transform::SetPosition, duration, shake);
}

Ref<ValueTween> ShakePosition(Handle<Transform> target, float duration, const ShakeSettings& shake) {
    return Shake(target, &Transform::LocalPosition, &Transform::SetLocalPosition, duration, shake);
}

Ref<ValueTween> ShakeRotation(Handle<Transform> target, float duration, const ShakeSettings& shake) {
    return Shake(target, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, duration, shake);
}

Ref<ValueTween> ShakeScale(Handle<Transform> target, float duration, const ShakeSettings& shake) {
    return Shake(target, &Transform::LocalScale, &Transform::SetLocalScale, duration, shake);
}

}  // namespace engine::Tweens
