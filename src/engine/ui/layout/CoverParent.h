#pragma once

#include "engine/ui/UIComponent.h"

namespace engine {

/// Keeps a picture over the whole of its parent's rectangle, whatever the shape of the screen, as the backdrop of a
/// popup must be. Its rectangle keeps the size that content or code gives it, which is the picture's shape, and is
/// drawn larger about its pivot, never smaller, until it covers the parent: an upright or a tall window, which a wide
/// picture leaves bare above and below, gets the picture's middle. It is placed in the middle of its parent.
class CoverParent : public UIComponent {
public:
    /// What it is drawn at now: 1 when its own size covers the parent.
    float Scale() const;
    /// What a rectangle of `size` is drawn at to cover a parent of `room`.
    static float ScaleToCover(Vector2 size, Vector2 room);

    bool FitsItself() const override { return true; }
    void FitSelf(Axis axis) override;
    void OnRectResized() override { SetLayoutDirty(); }

private:
    /// A parent resized by its own anchors does not tell its centred children.
    void LateUpdate() override;
    Vector2 Room() const;

    Vector2 m_coveredRoom{0, 0};

    REGISTERED(CoverParent, UIComponent);
};

}  // namespace engine
