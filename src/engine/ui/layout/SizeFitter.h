#pragma once

#include "engine/ui/UIComponent.h"

namespace engine {

/// Sizes its rectangle, about the pivot, to what its label, image or group asks for.
class SizeFitter : public UIComponent {
public:
    CLASS_ENUM(Fit, None, Minimum, Preferred);

    Fit GetFit(Axis axis) const { return axis == kHorizontal ? m_width : m_height; }
    void SetFit(Axis axis, Fit fit) { SetLayoutField(axis == kHorizontal ? m_width : m_height, fit); }

    bool FitsItself() const override { return m_width != Fit::None || m_height != Fit::None; }
    void FitSelf(Axis axis) override;
    void OnRectResized() override { SetLayoutDirty(); }

private:
    Fit m_width = Fit::None;
    Fit m_height = Fit::None;

    REGISTERED(SizeFitter, UIComponent);
};

}  // namespace engine
