/*
 * Moves a scroll view's content by drag, wheel, glide and coasting. The drag handlers place the
 * content directly, while the wheel and ScrollTo set m_glideTarget. LateUpdate then does one of
 * three things per frame: it measures the speed of a drag, else glides to the target, else coasts
 * on velocity. The end of a drag leaves velocity as measured, so Coast carries on from it, and the
 * start of a drag drops a glide under way.
 */
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/ScreenSpace.h"

namespace engine {
namespace {

constexpr float kRestSpeed = 1;  // units per second
constexpr float kRestDistance = 0.1f;
constexpr float kVelocityBlendRate = 15;  // per second
constexpr float kGlideRate = 18;          // per second
constexpr float kStretchGive = 0.55f;
constexpr float kItemMargin = 16;  // room for the glow of an item that is scrolled to

/// How far the content follows a pull beyond its end: less and less, and never a whole view.
float Stretch(float pull, float viewSize) {
    if (viewSize <= 0) return 0;
    // With a view of 100, a pull of 100 gives 100 * (1 - 1 / 1.55), about 35, and a pull of 200
    // about 52.
    return Sign(pull) * viewSize * (1 - 1 / (std::abs(pull) * kStretchGive / viewSize + 1));
}

}  // namespace

void ScrollView::OnEnable() {
    if (content) m_reportedPosition = content->AnchoredPosition();
}

void ScrollView::OnDisable() {
    m_dragPointer.reset();
    m_glideTarget.reset();
    StopMovement();
}

bool ScrollView::TakesDrag(const PointerEvent& event) const {
    if (!event.IsPrimary() || !content || (!horizontal && !vertical)) return false;
    const Vector2 travel = glm::abs(event.position - event.pressPosition);
    // The longer part of the travel decides the axis, and a tie counts as vertical. If this view
    // can't scroll that way, an active outer view that can gets the drag, such as a page around a
    // sideways list.
    const Axis axis = travel.x > travel.y ? kHorizontal : kVertical;
    if (Scrolls(axis)) return true;
    for (const Handle<ScrollView>& outer : GetComponentsInParent<ScrollView>()) {
        if (outer->IsActiveAndEnabled() && outer->Scrolls(axis)) return false;
    }
    return true;
}

Vector2 ScrollView::PointerInContentParent(const PointerEvent& event) const {
    const Handle<RectTransform> space = content->Parent().As<RectTransform>();
    return ScreenToLocal(*(space ? space : Viewport()), event.position).value_or(m_grabPoint);
}

void ScrollView::OnDragPossible(const PointerEvent& event) {
    if (event.IsPrimary()) StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!content) return;
    m_dragPointer = event.pointerId;
    m_glideTarget.reset();
    m_grabPoint = PointerInContentParent(event);
    m_grabPosition = m_lastFramePosition = content->AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (m_dragPointer != event.pointerId || !content) return;
    // Measured from where the drag began and not from the last event, so the stretch does not
    // build up and a pointer that returns brings the content back with it.
    const Vector2 pulled = m_grabPosition + PointerInContentParent(event) - m_grabPoint;
    const Vector2 allowed = movementType == ScrollMovement::Unrestricted ? pulled : FindLimits().Clamped(pulled);
    Vector2 position = content->AnchoredPosition();
    for (const Axis axis : {kHorizontal, kVertical}) {
        if (!Scrolls(axis)) continue;
        position[axis] = allowed[axis];
        if (movementType != ScrollMovement::Elastic) continue;
        position[axis] += Stretch(pulled[axis] - allowed[axis], Viewport()->Size()[axis]);
    }
    MoveContent(position);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (m_dragPointer == event.pointerId) m_dragPointer.reset();
}

/// A view that runs only sideways takes the ordinary wheel too.
void ScrollView::OnScroll(const PointerEvent& event) {
    if (!content || IsDragging()) return;
    Vector2 shift = -event.scrollDelta * scrollSensitivity;
    if (!vertical) shift = {shift.x - shift.y, 0};
    if (!horizontal) shift.x = 0;
    // A new turn of the wheel adds to the glide still under way, so quick turns are not lost.
    GlideTo(m_glideTarget.value_or(content->AnchoredPosition()) + shift);
}

void ScrollView::ScrollTo(const Handle<RectTransform>& item) {
    if (!content) return;
    const Rect view = InContentParent(*Viewport());
    const Rect box = InContentParent(*item);
    // The shift is zero if that lies between least and most. With a view of 0 to 200 and an item
    // at 250 to 290, least is -234 and most is -106, so the content shifts by -106 and the item
    // ends at 184. If the item is too big for both margins, most wins.
    const Vector2 least = view.Min() + kItemMargin - box.Min();
    const Vector2 most = view.Max() - kItemMargin - box.Max();
    GlideTo(content->AnchoredPosition() + glm::min(glm::max(kZero2, least), most));
}

void ScrollView::GlideTo(Vector2 position) {
    if (movementType != ScrollMovement::Unrestricted) position = FindLimits().Clamped(position);
    const Vector2 now = content->AnchoredPosition();
    m_glideTarget = Vector2(horizontal ? position.x : now.x, vertical ? position.y : now.y);
    StopMovement();
}

void ScrollView::Glide(float seconds) {
    // The share covered depends on the time passed, so the frame rate does not change the pace:
    // 1/60 second covers 1 - exp(-0.3), about 26 percent of what is left. The caller makes sure
    // that there is a target.
    const Vector2 position = Lerp(content->AnchoredPosition(), *m_glideTarget, 1 - std::exp(-kGlideRate * seconds));
    const bool arrived = Distance(position, *m_glideTarget) < kRestDistance;
    MoveContent(arrived ? *m_glideTarget : position);
    if (arrived) m_glideTarget.reset();
}

void ScrollView::Coast(float seconds) {
    Vector2 position = content->AnchoredPosition();
    const Limits limits = FindLimits();
    const Vector2 allowed = limits.Clamped(position);
    for (const Axis axis : {kHorizontal, kVertical}) {
        float& place = position[axis];
        float& speed = velocity[axis];
        if (!Scrolls(axis)) {
            speed = 0;
        } else if (movementType == ScrollMovement::Elastic && place != allowed[axis]) {
            place = SmoothDamp(place, allowed[axis], speed, elasticity, kInfinity, seconds);
            if (std::abs(place - allowed[axis]) < kRestDistance) {
                place = allowed[axis];
                speed = 0;
            }
        } else {
            // decelerationRate is the share of the speed left after one second: at 0.25, half a
            // second leaves half.
            speed *= std::pow(decelerationRate, seconds);
            if (!inertia || std::abs(speed) < kRestSpeed) speed = 0;
            place += speed * seconds;
            // place refers into position, so Clamped sees the step just made, while allowed dates
            // from before it.
            if (movementType == ScrollMovement::Clamped && place != limits.Clamped(position)[axis]) {
                place = limits.Clamped(position)[axis];
                speed = 0;
            }
        }
    }
    MoveContent(position);
}

void ScrollView::MeasureDragSpeed(float seconds) {
    const Vector2 position = content->AnchoredPosition();
    // LateUpdate lets no zero time through to this division. The blended speed sinks while the
    // pointer rests, so a release after a pause hardly throws the content.
    const Vector2 speed = (position - std::exchange(m_lastFramePosition, position)) / seconds;
    velocity = inertia ? Lerp(velocity, speed, seconds * kVelocityBlendRate) : kZero2;
}

void ScrollView::FollowSelection() {
    const Handle<EventSystem> system = EventSystem::Current();
    const Handle<GameObject> selected = system ? system->Selected() : nullptr;
    // Acts only when the selection changes, so the user can scroll away from a selected item. The
    // change is noted before the touch test, so a touched item is not scrolled to later either.
    if (std::exchange(m_followed, selected) == selected || !selected) return;
    // What a pointer has just pressed must stay under it.
    if (Input::TouchCount() > 0) return;
    const Handle<RectTransform> item = RectTransform::Of(*selected);
    if (!item || !item->IsChildOf(content)) return;
    // Climbs to the direct child of the content that holds the item, so a button in a row brings
    // the whole row into view if the row fits.
    Handle<Transform> holder = item->GetTransform();
    while (holder->Parent() && holder->Parent() != content->GetTransform()) holder = holder->Parent();
    if (!holder->Parent()) return ScrollTo(item);  // the content itself
    const Handle<RectTransform> whole = RectTransform::Of(*holder);
    const Vector2 room = InContentParent(*Viewport()).Size();
    const Vector2 size = whole ? InContentParent(*whole).Size() : room + kOne2;
    const bool fits = (!horizontal || size.x <= room.x) && (!vertical || size.y <= room.y);
    ScrollTo(fits ? whole : item);
}

void ScrollView::LateUpdate() {
    const float seconds = std::min(Time::UnscaledDelta(), Time::kMaximumDelta);
    if (!content || seconds <= 0) return;
    if (followSelection) FollowSelection();
    if (IsDragging()) {
        MeasureDragSpeed(seconds);
    } else if (m_glideTarget) {
        Glide(seconds);
    } else {
        Coast(seconds);
    }
    ShowThumb();
    ReportMovement();
}

}  // namespace engine
