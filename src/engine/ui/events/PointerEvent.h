#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/input/Controls.h"

namespace engine {

class GameObject;

/// What a finger, or the mouse with one of its buttons, is doing. Positions are screen pixels from the bottom left.
struct PointerEvent {
    /// The left mouse button's id; the other buttons follow it. Fingers count from 0, so no id is ever negative.
    static constexpr int kMouseId = 1000;

    int pointerId = kMouseId;
    MouseButton button = MouseButton::Left;  ///< a finger counts as the left button
    Vector2 position{};
    /// The latest movement. At a release it is zero if the pointer had come to rest.
    Vector2 delta{};
    Vector2 pressPosition{};
    Vector2 scrollDelta{};  ///< wheel notches
    bool dragging = false;
    /// The topmost graphic's object under the pointer, now and at the press.
    Handle<GameObject> hovered;
    Handle<GameObject> pressed;

    bool IsMouse() const { return pointerId >= kMouseId; }
    bool IsPrimary() const { return button == MouseButton::Left; }
};

enum class MoveDirection { Left, Up, Right, Down };

Vector2 ToVector(MoveDirection direction);

}  // namespace engine
