#pragma once

#include "engine/ui/Insets.h"
#include "engine/ui/UIComponent.h"

namespace engine {

/// Keeps a frame whole inside the parent's rectangle, whatever the shape of the screen. A frame placed off centre moves
/// towards it as far as it must; then it gives up width and height down to its `smallest` size, so that a list or
/// grid in it can lay itself out afresh; below that, everything on this object is drawn smaller, never larger. This
/// object covers its parent, with as many more units as it is drawn smaller. `margin` is the room kept on each side
/// of the frame, for what stands out of it; while the parent is narrower than `narrowBelow` units, `narrowMargin` is
/// kept instead, where something else crowds the frame in a narrow window. The smaller drawing is a scale of its own on
/// top of the object's local scale, so a tween or a script may scale the object too, and the two multiply.
class FitInParent : public UIComponent {
public:
    /// What the frame is drawn at now: 1 when it fits at its own size.
    float Scale() const;
    /// What it would be drawn at in a parent of `room` units, with the frame at its size now: for a template.
    float ScaleWithin(Vector2 room) const;

    bool FitsItself() const override { return true; }
    void FitSelf(Axis axis) override;
    void OnRectResized() override { SetLayoutDirty(); }
    /// So that a change to the frame fits it again; the fitting itself is done with this object's own size.
    bool ArrangesChildren() const override { return true; }

private:
    struct Fit {
        Insets margin;
        Vector2 available;
        Vector2 frame;
        float scale = 1;
    };
    Fit FitWithin(Vector2 room, Vector2 own) const;

    Handle<RectTransform> m_frame;
    Vector2 m_smallest{0, 0};  // 0 keeps the frame's own size along that axis
    Insets m_margin;
    float m_narrowBelow = 0;
    Insets m_narrowMargin;
    Vector2 m_ownSize{0, 0};  // the frame's size and position, as laid out
    Vector2 m_wantedAt{0, 0};
    Vector2 m_placedSize{-1, -1};  // and as this last placed it
    Vector2 m_placedAt{0, 0};

    REGISTERED(FitInParent, UIComponent);
};

}  // namespace engine
