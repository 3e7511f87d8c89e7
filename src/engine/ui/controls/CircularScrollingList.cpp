/*
 * Scrolls a row of reused boxes over the contents. One number, `m_position`, drives it: drags,
 * settling and jumps change it, and `Place` then derives what each box shows, where it stands and
 * which box is in the middle. A place is a whole-number position; `ContentAt` and `BoxAt` map it
 * to a content and a box separately, so the two counts need not match. Until `Initialize` has
 * filled the contents, drags are declined and selections do nothing.
 */
#include "engine/ui/controls/CircularScrollingList.h"

#include "engine/core/Register.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/ScreenSpace.h"

namespace engine {
namespace {

// Maps negative indices too, where `%` alone would stay negative: -1 with a count of 5 gives 4.
// The count must not be 0.
int Wrap(int index, int count) { return ((index % count) + count) % count; }

}  // namespace

REGISTER(ListBox) {}

REGISTER(CircularScrollingList) {
    FIELD(listType);
    FIELD(boxDistance);
    FIELD(overshootFactor);
    FIELD(settleSeconds);
}

void ListBox::Show(int contentID, const Ref<ListContent>& content) {
    GetGameObject()->SetActive(contentID >= 0);
    // A box that keeps its content is not redrawn, so `Place` can call this on every step of a
    // movement.
    if (contentID < 0 || contentID == m_contentID) {
        m_contentID = contentID;
        return;
    }
    m_contentID = contentID;
    UpdateDisplayContent(content);
}

void CircularScrollingList::Initialize(ListContentProvider& provider) {
    m_provider = &provider;
    if (m_boxes.empty()) m_boxes = GetComponentsInChildren<ListBox>(Inactive::Include);
    m_contents.clear();
    const int count = provider.GetContentCount();
    for (int index = 0; index < count; ++index) m_contents.push_back(provider.GetListContent(index));
    // Forgetting the old ids makes `Show` redraw even where a new content has the same index as
    // the old one.
    for (const Handle<ListBox>& box : m_boxes) box->m_contentID = -1;
    m_position = 0;
    m_target.reset();
    m_focusedBox = nullptr;
    Place();
}

void CircularScrollingList::Clear() {
    m_contents.clear();
    m_target.reset();
    m_moving = false;
    if (m_boxes.empty()) m_boxes = GetComponentsInChildren<ListBox>(Inactive::Include);
    for (const Handle<ListBox>& box : m_boxes) box->Show(-1, nullptr);
    m_focusedBox = nullptr;
}

int CircularScrollingList::ContentAt(int place) const {
    const int count = static_cast<int>(m_contents.size());
    if (count == 0) return -1;
    if (listType == CircularListType::Circular) return Wrap(place, count);
    return place >= 0 && place < count ? place : -1;
}

int CircularScrollingList::FocusedPlace() const { return static_cast<int>(std::lround(m_position)); }

Handle<ListBox> CircularScrollingList::BoxAt(int place) const {
    if (m_boxes.empty()) return nullptr;
    return m_boxes[Wrap(place, static_cast<int>(m_boxes.size()))];
}

int CircularScrollingList::GetFocusingContentID() const { return ContentAt(FocusedPlace()); }

Handle<ListBox> CircularScrollingList::GetFocusingBox() const {
    return GetFocusingContentID() < 0 ? nullptr : BoxAt(FocusedPlace());
}

float CircularScrollingList::ClampedPosition(float position, float overshoot) const {
    if (listType == CircularListType::Circular || m_contents.empty()) return position;
    const float last = static_cast<float>(m_contents.size() - 1);
    return std::clamp(position, -overshoot, last + overshoot);
}

void CircularScrollingList::SelectContentID(int contentID, bool animated) {
    const int count = static_cast<int>(m_contents.size());
    if (count == 0 || contentID < 0 || contentID >= count) return;
    float target = static_cast<float>(contentID);
    if (listType == CircularListType::Circular) {
        const int focused = FocusedPlace();
        int step = Wrap(contentID - ContentAt(focused), count);
        // A step of more than half the list goes backwards instead. With 10 contents and 9 in the
        // middle, content 1 gives step 2 and target 11, which wraps to 1; content 7 gives 8, which
        // becomes -2. At exactly half it goes forwards.
        if (step * 2 > count) step -= count;
        target = static_cast<float>(focused + step);
    }
    if (!animated) {
        m_target.reset();
        m_position = target;
        Place();
        return;
    }
    StartMoving();
    SettleAt(target);
}

void CircularScrollingList::StartMoving() {
    if (std::exchange(m_moving, true)) return;
    onMovementStart();
}

void CircularScrollingList::SettleAt(float position) {
    m_target = position;
    m_settleFrom = m_position;
    m_settleTime = 0;
}

float CircularScrollingList::PointerX(const PointerEvent& event) const {
    const std::optional<Vector2> local = ScreenToLocal(*RectTransform::Require(*this), event.position);
    return local ? local->x : m_grabX;
}

bool CircularScrollingList::TakesDrag(const PointerEvent& event) const {
    if (!event.IsPrimary() || m_contents.empty()) return false;
    const Vector2 travel = glm::abs(event.position - event.pressPosition);
    return travel.x >= travel.y;
}

void CircularScrollingList::OnBeginDrag(const PointerEvent& event) {
    m_dragPointer = event.pointerId;
    m_target.reset();
    m_grabX = PointerX(event);
    m_grabPosition = m_position;
    StartMoving();
}

void CircularScrollingList::OnDrag(const PointerEvent& event) {
    if (m_dragPointer != event.pointerId || boxDistance <= 0) return;
    // Measured from the grab, not from the last event, so clamping leaves no drift. Dragging 150
    // units left with a `boxDistance` of 300 adds 0.5 to the position.
    m_position = ClampedPosition(m_grabPosition - (PointerX(event) - m_grabX) / boxDistance, overshootFactor);
    Place();
}

void CircularScrollingList::OnEndDrag(const PointerEvent& event) {
    if (m_dragPointer != event.pointerId) return;
    m_dragPointer.reset();
    // Brings a linear list back from beyond its ends: with 4 as the last content, 4.3 rounds to 4,
    // and 4.6 rounds to 5 and is clamped to 4.
    SettleAt(ClampedPosition(std::round(m_position), 0));
}

void CircularScrollingList::LateUpdate() {
    if (!m_target) return;
    m_settleTime += Time::UnscaledDelta();
    const float share = settleSeconds > 0 ? std::min(m_settleTime / settleSeconds, 1.0f) : 1.0f;
    m_position = m_settleFrom + (*m_target - m_settleFrom) * Eased(Ease::OutCubic, share);
    Place();
    if (share < 1) return;
    m_position = *m_target;
    m_target.reset();
    Place();
    // The target and `m_moving` are both cleared before the event, so a handler may select another
    // content and start a new movement.
    if (std::exchange(m_moving, false)) onMovementEnd();
}

void CircularScrollingList::Place() {
    const int boxes = static_cast<int>(m_boxes.size());
    const int focused = FocusedPlace();
    // Covers as many neighbouring places as there are boxes, so each box is used once: 5 boxes
    // take offsets -2 to 2, 4 take -2 to 1. When 5 boxes move their focus from 2 to 3, only the
    // box of place 0 changes, to place 5.
    for (int offset = -boxes / 2; offset < boxes - boxes / 2; ++offset) {
        const int place = focused + offset;
        const Handle<ListBox> box = BoxAt(place);
        const int content = ContentAt(place);
        box->Show(content, content < 0 ? nullptr : m_contents[content]);
        if (content >= 0) {
            const float x = (static_cast<float>(place) - m_position) * boxDistance;
            RectTransform::Require(*box)->SetAnchoredPosition({x, 0});
        }
    }
    const Handle<ListBox> now = GetFocusingBox();
    if (now == m_focusedBox) return;
    const Handle<ListBox> before = std::exchange(m_focusedBox, now);
    onFocusingBoxChanged(before, now);
}

}  // namespace engine
