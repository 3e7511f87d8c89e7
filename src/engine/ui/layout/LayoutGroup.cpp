/*
 * Holds what groups share: choosing the children to lay out, finding where content starts inside
 * the padding, and setting a child at its place. Subclasses reckon with offsets that grow
 * rightwards and downwards, and Place turns these into anchored positions, whose vertical axis
 * grows upwards.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/core/Register.h"

namespace engine {

REGISTER(LayoutGroup) {
    FIELD_AS(m_padding, "padding");
    FIELD_AS(m_alignment, "align");
}

std::vector<Handle<RectTransform>> LayoutGroup::LayoutChildren() const {
    std::vector<Handle<RectTransform>> children;
    for (const Ref<GameObject>& object : GetTransform()->ChildObjects()) {
        const Handle<RectTransform> child = object->ActiveSelf() ? RectTransform::Of(*object) : nullptr;
        if (!child) continue;
        bool ignored = false;
        ForEachEnabled<UIComponent>(*object, [&](const UIComponent& each) { ignored |= each.IgnoresLayout(); });
        if (!ignored) children.push_back(child);
    }
    return children;
}

float LayoutGroup::InnerSize(Axis axis) const { return GetRectTransform()->Size()[axis] - m_padding.Total()[axis]; }

float LayoutGroup::StartOffset(Axis axis, float contentSize) const {
    const float padding = axis == kHorizontal ? m_padding.left : m_padding.top;
    return padding + (InnerSize(axis) - contentSize) * SpareRoomBefore(m_alignment)[axis];
}

void LayoutGroup::Place(RectTransform& child, Axis axis, float offset, float size) {
    child.SetAnchors(kUp2, kUp2);
    child.SetSize(axis, size);
    Vector2 position = child.AnchoredPosition();
    const float pivot = child.Pivot()[axis];
    // The offset is to the child's near edge, but the position is that of its pivot. A height of
    // 40 at an offset of 10 with a pivot of 0.5 gives -10 - 20 = -30.
    position[axis] = axis == kHorizontal ? offset + size * pivot : -offset - size * (1 - pivot);
    child.SetAnchoredPosition(position);
}

}  // namespace engine
