#pragma once

#include "engine/ui/RectTransform.h"
#include "foundation/Prelude.h"

/// Scrolls a list so that the item which keys or a gamepad have selected is centred, moves a marker onto that item, and
/// tells its owner once when the focus leaves the list.
class ScrollViewFollower : public Component {
public:
    /// It gets the button that was selected last.
    void CallWhenJoypadFocusExit(Action<Handle<GameObject>> callback) { mOnExitCallback = std::move(callback); }

    Action<Handle<GameObject>> mOnExitCallback;
    Handle<GameObject> m_itemsRoot;

protected:
    explicit ScrollViewFollower(Axis axis) : m_axis(axis) {}

    float m_itemsBasePosition = 0;  // the content's place when scrolled to the start

private:
    void Start() override;
    void Update() override;
    void ShowMarker(bool shown) const;
    float TargetFor(const RectTransform& item) const;
    bool IsNavigatingAlong() const;
    void Approach() const;

    const Axis m_axis;
    bool m_isItemsAnchorCentered = false;
    int m_buttonToItemsJumps = 0;  // parent levels between a button and its list item
    Handle<RectTransform> m_selectionForJoypad;
    Handle<RectTransform> viewRect;
    Handle<RectTransform> contentPanel;
    Handle<RectTransform> selectedRect;
    Handle<GameObject> lastSelected;
    float m_target = 0;

    REGISTERED(ScrollViewFollower, Component);
};

class ScrollViewPosition : public ScrollViewFollower {
public:
    ScrollViewPosition() : ScrollViewFollower(kHorizontal) {}

    REGISTERED(ScrollViewPosition, ScrollViewFollower);
};

class ScrollViewPositionVertical : public ScrollViewFollower {
public:
    ScrollViewPositionVertical() : ScrollViewFollower(kVertical) {}

    REGISTERED(ScrollViewPositionVertical, ScrollViewFollower);
};
