#pragma once

#include <algorithm>

#include "engine/core/Math.h"

/// What the extensions of 2D, 3D and 4D vectors have in common.
namespace Tarvo::ComponentWise {

template <class Vector>
bool IsEpsilonEqualsZero(Vector a) {
    return glm::dot(a, a) < engine::kFloatEpsilon;
}

template <class Vector>
bool AreEpsilonEquals(Vector a, Vector b) {
    return IsEpsilonEqualsZero(a - b);
}

template <class Vector>
Vector Abs(Vector v) {
    return glm::abs(v);
}

template <class Vector>
Vector Reciprocal(Vector v) {
    return 1.0f / v;
}

template <class Vector>
Vector Multiply(Vector a, Vector b) {
    return a * b;
}

/// The maximum wins where the limits cross.
template <class Vector>
Vector Clamp(Vector value, Vector minValue, Vector maxValue) {
    return glm::min(glm::max(value, minValue), maxValue);
}

template <class Vector>
float MaxComponent(Vector v) {
    float largest = v.x;
    for (int axis = 1; axis < Vector::length(); ++axis) largest = std::max(largest, v[axis]);
    return largest;
}

template <class Vector>
float MinComponent(Vector v) {
    return -MaxComponent(-v);
}

template <class Vector>
Vector WithX(Vector v, float x) {
    v.x = x;
    return v;
}

template <class Vector>
Vector WithY(Vector v, float y) {
    v.y = y;
    return v;
}

/// The place of one of `count` items spaced by `delta`. A pivot of 0 puts the first at `position`, 1 the last.
template <class Vector>
Vector GetPositionWithPivotOffset(Vector position, Vector pivot, Vector delta, int count, int index) {
    return position + delta * static_cast<float>(index) - pivot * delta * static_cast<float>(count - 1);
}

}  // namespace Tarvo::ComponentWise
