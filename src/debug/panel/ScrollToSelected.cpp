/*
 * Follows the event system's selection and scrolls a list when the selected control lies outside
 * the visible height. Update filters out unchanged selections and controls outside the content,
 * IsFullyVisible compares edges, and FocusOn turns the control's centre into a normalized scroll
 * position.
 */
#include "debug/panel/ScrollToSelected.h"

#include <algorithm>

#include "engine/core/Register.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/events/EventSystem.h"

namespace MorvaneDebugPanel {

REGISTER(ScrollToSelected) {
    FIELD(ScrollRect);
    FIELD(Content);
    FIELD(Viewport);
}

namespace {

constexpr int kTopLeftCorner = 1;
constexpr int kBottomLeftCorner = 0;

}  // namespace

void ScrollToSelected::Update() {
    const Handle<EventSystem> events = EventSystem::Current();
    if (!events) return;
    const Handle<GameObject> selected = events->Selected();
    if (selected == _previousSelected) return;
    // Stored before the checks below, so an empty selection or one outside the content counts as a
    // change too, and returning to the same control is handled afresh.
    _previousSelected = selected;
    if (!selected || !Content || !Viewport || !ScrollRect) return;
    const Handle<RectTransform> item = RectTransform::Of(*selected);
    if (!item || !item->IsChildOf(Content)) return;
    if (!IsFullyVisible(*item)) FocusOn(*item);
}

bool ScrollToSelected::IsFullyVisible(const RectTransform& item) const {
    // World corners put both rectangles in one space, so their heights can be compared directly.
    const auto itemCorners = item.WorldCorners();
    const auto viewportCorners = Viewport->WorldCorners();
    return itemCorners[kTopLeftCorner].y <= viewportCorners[kTopLeftCorner].y &&
           itemCorners[kBottomLeftCorner].y >= viewportCorners[kBottomLeftCorner].y;
}

void ScrollToSelected::FocusOn(const RectTransform& item) {
    const Vector2 centre = item.LocalRect().Center();
    const Vector3 world = item.TransformPoint(Vector3(centre, 0));
    const Vector2 size = Content->Size();
    // Measured from the content's lower left corner.
    const Vector2 point = Vector2(Content->InverseTransformPoint(world)) + size * Content->Pivot();
    const Handle<Transform> above = Content->Parent();
    // A parent without a RectTransform counts as having zero size.
    const Handle<RectTransform> parent = above ? RectTransform::Of(*above) : nullptr;
    const Vector2 parentSize = parent ? parent->Size() : Vector2{};
    const Vector2 scale = Vector2(Content->LocalScale());
    // Starting from the current position leaves an axis that is skipped below where it was.
    Vector2 position = ScrollRect->NormalizedPosition();
    const bool scrolls[2] = {ScrollRect->horizontal, ScrollRect->vertical};
    for (const Axis axis : {kHorizontal, kVertical}) {
        const float scaledSize = size[axis] * scale[axis];
        // Content that fits its parent has nowhere to scroll, and skipping it keeps the divisor
        // below positive.
        if (!scrolls[axis] || scaledSize <= parentSize[axis]) continue;
        // Centres the item, then clamps at the ends: with content 1000 and parent 400 at scale 1,
        // a point at 500 gives (500 - 200) / 600 = 0.5, while one at 100 gives a negative value
        // and becomes 0.
        position[axis] = std::clamp(
            (point[axis] * scale[axis] - parentSize[axis] * 0.5f) / (scaledSize - parentSize[axis]), 0.0f, 1.0f);
    }
    ScrollRect->SetNormalizedPosition(position);
}

}  // namespace MorvaneDebugPanel
