/*
 * Translates between the content's anchored position and the normalised one, and fits the thumb to
 * it. Measuring happens in the space of the content's parent: `InContentParent` brings the
 * viewport and the content there, and `FindLimits` turns them into the range that getters, setters
 * and thumb rely on. The setters that notify go through `PlaceOnAxis` and then `ReportMovement`,
 * which raises `onValueChanged` only if the content has left the last reported position.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/core/Register.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Layout.h"

namespace engine {
namespace {

/// A thumb never gets shorter than this share of its track.
constexpr float kShortestThumb = 0.1f;

}  // namespace

REGISTER(ScrollView) {
    OPTIONAL_FIELD(content);
    OPTIONAL_FIELD_AS(m_viewport, "viewport");
    OPTIONAL_FIELD_AS(m_thumb, "thumb");
    FIELD(horizontal);
    FIELD(vertical);
    FIELD(movementType);
    FIELD(elasticity);
    FIELD(inertia);
    FIELD(decelerationRate);
    FIELD(scrollSensitivity);
    FIELD(followSelection);
    FIELD(onValueChanged);
}

Handle<RectTransform> ScrollView::Viewport() const { return m_viewport ? m_viewport : RectTransform::Of(*this); }

/// Goes by local poses where it can, since world poses say nothing while a popup is scaled to zero.
Rect ScrollView::InContentParent(const RectTransform& rectangle) const {
    const Handle<Transform> space = content->Parent();
    Vector2 min = rectangle.LocalRect().Min();
    Vector2 max = rectangle.LocalRect().Max();
    if (!rectangle.IsChildOf(space)) {
        const auto convert = [&](Vector2 point) {
            return ToVector2(space->InverseTransformPoint(rectangle.TransformPoint(ToVector3(point))));
        };
        return Rect::FromMinMax(convert(min), convert(max));
    }
    // Climbs from the rectangle to the content's parent, at each level scaling first and then
    // adding the position.
    for (Handle<Transform> level = rectangle.GetTransform(); level != space; level = level->Parent()) {
        min = min * ToVector2(level->ScaleInParent()) + ToVector2(level->LocalPosition());
        max = max * ToVector2(level->ScaleInParent()) + ToVector2(level->LocalPosition());
    }
    return Rect::FromMinMax(min, max);
}

/// Content that is smaller than the viewport rests at the side that its pivot is on.
ScrollView::Limits ScrollView::FindLimits() const {
    Layout::Flush();
    const Rect view = InContentParent(*Viewport());
    const Rect body = InContentParent(*content);
    const Vector2 hidden = glm::max(body.Size() - view.Size(), kZero2);
    const Vector2 spare = glm::max(view.Size() - body.Size(), kZero2);
    // With a view from 0 to 100 and a body from -200 to 100 at position 0, the highest is 200 and
    // the lowest 0. A body of 40 with its pivot at the top, its lower edge at 60, gives 0 + 0 - 60
    // + 60 = 0 for both, so it rests at the top.
    const Vector2 highest = content->AnchoredPosition() + view.Min() - body.Min() + spare * content->Pivot();
    return {highest - hidden, highest};
}

Vector2 ScrollView::NormalizedPosition() const {
    if (!content) return kZero2;
    const Limits limits = FindLimits();
    Vector2 normalized = kZero2;
    for (const Axis axis : {kHorizontal, kVertical}) {
        const float range = limits.max[axis] - limits.min[axis];
        if (range > 0) normalized[axis] = (limits.max[axis] - content->AnchoredPosition()[axis]) / range;
    }
    return normalized;
}

void ScrollView::PlaceOnAxis(int axis, float normalized) {
    if (!content) return;
    const Limits limits = FindLimits();
    Vector2 position = content->AnchoredPosition();
    // Runs from the highest position at 0 to the lowest at 1: with limits 0 and 200, 0.25 gives
    // 150. Values outside 0 to 1 go past the ends.
    position[axis] = LerpUnclamped(limits.max[axis], limits.min[axis], normalized);
    velocity[axis] = 0;
    m_glideTarget.reset();
    MoveContent(position);
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    // Not reported here, so that the vertical setter raises one event for both axes.
    PlaceOnAxis(kHorizontal, position.x);
    SetVerticalNormalizedPosition(position.y);
}

void ScrollView::SetNormalizedPositionSilently(Vector2 position) {
    PlaceOnAxis(kHorizontal, position.x);
    PlaceOnAxis(kVertical, position.y);
    if (content) m_reportedPosition = content->AnchoredPosition();
}

void ScrollView::SetHorizontalNormalizedPosition(float position) {
    PlaceOnAxis(kHorizontal, position);
    ReportMovement();
}

void ScrollView::SetVerticalNormalizedPosition(float position) {
    PlaceOnAxis(kVertical, position);
    ReportMovement();
}

void ScrollView::MoveContent(Vector2 position) {
    constexpr float kRoundingError = 1e-3f;
    // Smaller differences are skipped, as `ReportMovement` compares exactly and would report them.
    if (Distance(position, content->AnchoredPosition()) > kRoundingError) content->SetAnchoredPosition(position);
}

void ScrollView::ReportMovement() {
    if (!content) return;
    const Vector2 position = content->AnchoredPosition();
    // Stored before the event, so a handler that sets the same position again does not raise it
    // anew.
    if (std::exchange(m_reportedPosition, position) != position) onValueChanged(NormalizedPosition());
}

void ScrollView::ShowThumb() {
    if (!m_thumb) return;
    const Axis axis = vertical ? kVertical : kHorizontal;
    const float inView = InContentParent(*Viewport()).Size()[axis];
    const float whole = InContentParent(*content).Size()[axis];
    m_thumb->Parent()->GetGameObject()->SetActive(whole > inView + 1);
    if (whole <= inView) return;
    const float length = std::max(inView / whole, kShortestThumb);
    Vector2 min = kZero2;
    Vector2 max = kOne2;
    // A view of 100 over a content of 400 gives a length of 0.25, so the thumb starts between 0
    // and 0.75; the clamp holds it in the track while the content is past an end.
    min[axis] = Clamp01(NormalizedPosition()[axis]) * (1 - length);
    max[axis] = min[axis] + length;
    if (min != m_thumb->AnchorMin() || max != m_thumb->AnchorMax()) m_thumb->SetAnchors(min, max);
}

}  // namespace engine
