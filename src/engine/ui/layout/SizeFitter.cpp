/*
 * Sets its rectangle to the minimum or preferred size that Layout::Measure finds for it, one axis
 * at a time; an axis set to None keeps its size.
 */
#include "engine/ui/layout/SizeFitter.h"

#include "engine/core/Register.h"
#include "engine/ui/layout/Layout.h"

namespace engine {

REGISTER(SizeFitter) {
    FIELD_AS(m_width, "width");
    FIELD_AS(m_height, "height");
}

void SizeFitter::FitSelf(Axis axis) {
    if (GetFit(axis) == Fit::None) return;
    const Handle<RectTransform> transform = GetRectTransform();
    const LayoutSizes sizes = Layout::Measure(*transform, axis);
    transform->SetSize(axis, GetFit(axis) == Fit::Minimum ? sizes.minimum : sizes.preferred);
}

}  // namespace engine
