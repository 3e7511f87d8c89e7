#pragma once

#include "engine/ui/UIComponent.h"

namespace engine {

/// Says how much room its object wants from a group or fitter, overruling its image, label or own group. A negative
/// value leaves that size to them.
class LayoutElement : public UIComponent {
public:
    Vector2 MinSize() const { return m_minSize; }
    Vector2 PreferredSize() const { return m_preferredSize; }
    Vector2 FlexibleSize() const { return m_flexibleSize; }
    void SetMinSize(Axis axis, float size) { SetLayoutField(m_minSize[axis], size); }
    void SetPreferredSize(Axis axis, float size) { SetLayoutField(m_preferredSize[axis], size); }
    void SetFlexibleSize(Axis axis, float weight) { SetLayoutField(m_flexibleSize[axis], weight); }
    void SetIgnoreLayout(bool ignore) { SetLayoutField(m_ignoreLayout, ignore); }

    LayoutSizes Measure(Axis axis) const override;
    int LayoutPriority() const override { return m_priority; }
    bool IgnoresLayout() const override { return m_ignoreLayout; }

private:
    Vector2 m_minSize{-1, -1};
    Vector2 m_preferredSize{-1, -1};
    Vector2 m_flexibleSize{-1, -1};
    int m_priority = 1;
    bool m_ignoreLayout = false;

    REGISTERED(LayoutElement, UIComponent);
};

}  // namespace engine
