#pragma once

#include "engine/ui/UIComponent.h"

namespace engine {

/// Hides whatever its descendants draw outside its rectangle, and lets no hit reach them there. Masks inside each other
/// intersect. They stay upright on the canvas: a turned one clips to the box around it.
class Mask : public UIComponent {
public:
    /// Whether the graphic on the mask's own object is drawn.
    bool ShowsGraphic() const { return m_showGraphic; }
    void SetShowGraphic(bool show);
    /// In local space.
    Rect ClipRect() const { return m_padding.Shrink(GetRectTransform()->LocalRect()); }

protected:
    Mask() = default;

private:
    void OnTransformChanged() override;

    bool m_showGraphic = true;
    Insets m_padding;

    REGISTERED(Mask, UIComponent);
};

/// A mask with hard edges.
class ClipMask : public Mask {
    REGISTERED(ClipMask, Mask);
};

/// A mask that fades out towards its edges. When its object has an image with a sprite, it takes that shape too.
class SoftMask : public Mask {
public:
    /// The width of the fade at the sides (x) and at the top and bottom (y).
    Vector2 Softness() const { return m_softness; }
    void SetSoftness(Vector2 softness);

private:
    Vector2 m_softness{0, 0};

    REGISTERED(SoftMask, Mask);
};

}  // namespace engine
