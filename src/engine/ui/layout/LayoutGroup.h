#pragma once

#include <vector>

#include "engine/ui/Alignment.h"
#include "engine/ui/UIComponent.h"

namespace engine {

/// The base of the components that place their object's children. A subclass overrides Measure and ArrangeChildren.
/// It counts distances from the left and from the top.
class LayoutGroup : public UIComponent {
public:
    const Insets& Padding() const { return m_padding; }
    void SetPadding(const Insets& padding) { SetLayoutField(m_padding, padding); }
    Alignment ChildAlignment() const { return m_alignment; }
    void SetChildAlignment(Alignment alignment) { SetLayoutField(m_alignment, alignment); }

    bool ArrangesChildren() const final { return true; }
    void ArrangeChildren(Axis axis) override = 0;
    void OnRectResized() override { SetLayoutDirty(); }

    /// The active children that do not ignore layout.
    std::vector<Handle<RectTransform>> LayoutChildren() const;

protected:
    /// The rectangle's size without the padding.
    float InnerSize(Axis axis) const;
    /// Where content of this size starts, by padding and alignment.
    float StartOffset(Axis axis, float contentSize) const;
    /// Anchors a child to the top left corner and gives it its place and size along one axis.
    static void Place(RectTransform& child, Axis axis, float offset, float size);

private:
    Insets m_padding;
    Alignment m_alignment = Alignment::TopLeft;

    REGISTERED(LayoutGroup, UIComponent);
};

}  // namespace engine
