/*
 * Forwards each handler callback to the bound event of the same kind. Whether the object takes
 * presses, clicks or drags is worked out from those events at every query, so binding a listener
 * changes the answer at once. Hover and selection have no such query here.
 */
#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/events/EventHandlers.h"

namespace engine {

/// Offers its object's pointer and selection events to listeners and templates. Presses, clicks and drags that nobody
/// listens to pass on to the objects above.
class EventTrigger : public Component,
                     public HoverHandler,
                     public PressHandler,
                     public ClickHandler,
                     public DragHandler,
                     public SelectionHandler {
public:
    using Trigger = BoundEvent<const PointerEvent&>;

    Trigger onPointerEnter, onPointerExit, onPointerDown, onPointerUp, onPointerClick;
    Trigger onBeginDrag, onDrag, onEndDrag;
    BoundEvent<> onSelect, onDeselect;

private:
    // A listener on either event is enough, and the object then receives both calls; the one
    // without listeners simply has nobody to tell.
    bool TakesPresses() const override { return onPointerDown || onPointerUp; }
    bool TakesClicks() const override { return static_cast<bool>(onPointerClick); }
    // The pointer event is ignored, so the answer is the same for every button and position.
    bool TakesDrag(const PointerEvent&) const override { return onBeginDrag || onDrag || onEndDrag; }

    void OnPointerEnter(const PointerEvent& event) override { onPointerEnter(event); }
    void OnPointerExit(const PointerEvent& event) override { onPointerExit(event); }
    void OnPointerDown(const PointerEvent& event) override { onPointerDown(event); }
    void OnPointerUp(const PointerEvent& event) override { onPointerUp(event); }
    void OnPointerClick(const PointerEvent& event) override { onPointerClick(event); }
    void OnBeginDrag(const PointerEvent& event) override { onBeginDrag(event); }
    void OnDrag(const PointerEvent& event) override { onDrag(event); }
    void OnEndDrag(const PointerEvent& event) override { onEndDrag(event); }
    void OnSelect() override { onSelect(); }
    void OnDeselect() override { onDeselect(); }

    REGISTERED(EventTrigger, Component);
};

}  // namespace engine
