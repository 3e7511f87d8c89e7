/*
 * Builds a `ValueTween` from a typed getter and setter. `Packed` widens a value to four numbers,
 * the one form the tween works in, and `Unpacked` narrows them again before the setter sees them.
 * `Make` also puts the tween on the running list, so it needs no further call to start.
 */
#pragma once

#include "engine/tween/RunningTweens.h"
#include "engine/tween/Tweens.h"

/// What the files behind Tweens.h share.
namespace engine::Tweens {

inline Vector4 Packed(float value) { return {value, 0, 0, 0}; }
inline Vector4 Packed(Vector2 value) { return {value, 0, 0}; }
inline Vector4 Packed(Vector3 value) { return {value, 0}; }
inline Vector4 Packed(Color value) { return value.ToVector4(); }

template <class Type>
Type Unpacked(Vector4 numbers) {
    if constexpr (std::is_same_v<Type, float>) {
        return numbers.x;
    } else if constexpr (std::is_same_v<Type, Color>) {
        return {numbers.x, numbers.y, numbers.z, numbers.w};
    } else {
        return Type(numbers);
    }
}

template <class Type, class Read, class Write>
Ref<ValueTween> Make(Read read, Write write, Type to, float duration) {
    // Converting to `Type` first makes the start value pick the same `Packed` overload as `to`.
    return RunningTweens::Add(New<ValueTween>([read] { return Packed(Type(read())); },
                                              [write](Vector4 numbers) { write(Unpacked<Type>(numbers)); }, Packed(to),
                                              duration));
}

template <class Type, class Read, class Write>
Ref<ValueTween> MakeFor(Handle<Object> target, Read read, Write write, Type to, float duration) {
    Ref<ValueTween> tween = Make(read, write, to, duration);
    // `read` and `write` may dereference the target, so the tween must die with it.
    tween->SetTarget(target);
    return tween;
}

/// Tweens the chosen coordinates of a vector property.
template <class Target, class Type, class Getter, class Setter>
Ref<ValueTween> MakeForAxes(Handle<Target> target, Getter get, Setter set, Type to, float duration, TweenAxes axes) {
    const auto read = [=] { return std::invoke(get, *target); };
    const auto write = [=](Type value) {
        const Type current = read();
        for (int axis = 0; axis < Type::length(); ++axis) {
            // Bit 0 stands for x, bit 1 for y. With only x chosen, writing (5, 9) over (2, 3)
            // gives (5, 3).
            if ((static_cast<int>(axes) & 1 << axis) == 0) value[axis] = current[axis];
        }
        std::invoke(set, *target, value);
    };
    return MakeFor(target, read, write, to, duration);
}

}  // namespace engine::Tweens
