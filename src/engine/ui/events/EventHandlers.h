#pragma once

#include "engine/ui/events/PointerEvent.h"

/// A component hears the event system by also deriving from some of these. Only enabled components on active objects
/// are called. A press, click, drag or wheel turn starts at the graphic under the pointer and climbs to the nearest
/// object that takes it, where every handler gets it.
namespace engine {

/// Told for the object under the pointer and for all its ancestors.
class HoverHandler {
public:
    virtual ~HoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

/// Whoever got the press gets the release, wherever it happens; early, if another object takes the drag.
class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual bool TakesPresses() const { return true; }
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
};

/// Pressed and released over the same object, without another object having taken a drag in between.
class ClickHandler {
public:
    virtual ~ClickHandler() = default;
    virtual bool TakesClicks() const { return true; }
    virtual void OnPointerClick(const PointerEvent&) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    /// Asked when the pointer has moved far enough, so the answer may depend on the direction.
    virtual bool TakesDrag(const PointerEvent&) const { return true; }
    /// True lets the drag begin with the first pixel.
    virtual bool DragsAtOnce() const { return false; }
    /// A press that may become a drag.
    virtual void OnDragPossible(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    virtual void OnScroll(const PointerEvent&) = 0;
};

/// Its own object became, or ceased to be, the selected one.
class SelectionHandler {
public:
    virtual ~SelectionHandler() = default;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
};

/// Keys and gamepad, for the selected object.
class NavigationHandler {
public:
    virtual ~NavigationHandler() = default;
    /// While true, the keyboard is its own and only the gamepad navigates.
    virtual bool CapturesKeyboard() const { return false; }
    virtual void OnMove(MoveDirection) {}
    virtual void OnSubmit() {}
    virtual void OnCancel() {}
};

}  // namespace engine
