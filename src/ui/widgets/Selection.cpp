/*
 * Steps a selector by swipes and keeps the focused item of a scroll list in view. Each frame
 * ScrollViewFollower climbs from the selected button to its list item, moves the marker there and,
 * when the selection is new, computes a target. Later frames move the content towards it.
 */
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/events/EventSystem.h"
#include "run/input/InputManager.h"
#include "services/device/PlatformUtils.h"
#include "ui/framework/GUIRoot.h"
#include "ui/widgets/ButtonAddOns.h"
#include "ui/widgets/ScrollViewPosition.h"
#include "ui/widgets/UISelectorTemplate.h"

REGISTER(SwipeStepper) {
    FIELD(m_dragDirection);
    FIELD(m_minDragDistance);
    MESSAGE(SelectNextItem);
    MESSAGE(SelectPreviousItem);
}

void SwipeStepper::OnDrag(const PointerEvent& event) {
    if (m_dragProcessed || (GUIRoot::Instance() && GUIRoot::Instance()->m_UIBlocker->ActiveSelf())) return;
    const Vector2 travel = event.position - event.pressPosition;
    // A positive distance means the previous item. With a minimum of 50, a drag of 60 to the right
    // steps back and one of 60 to the left steps forward; exactly 50 does nothing.
    const float distance = m_dragDirection == EDragDirection::Horizontal ? travel.x : -travel.y;
    if (std::abs(distance) <= m_minDragDistance) return;
    distance > 0 ? SelectPreviousItem() : SelectNextItem();
    // One drag makes one step, however far it goes on.
    m_dragProcessed = true;
}

REGISTER(ScrollViewFollower) {
    FIELD(m_itemsRoot);
    FIELD(m_isItemsAnchorCentered);
    FIELD(m_buttonToItemsJumps);
    OPTIONAL_FIELD(m_selectionForJoypad);
}
REGISTER(ScrollViewPosition) { FIELD_AS(m_itemsBasePosition, "m_itemsBasePositionX"); }
REGISTER(ScrollViewPositionVertical) { FIELD_AS(m_itemsBasePosition, "m_itemsBasePositionY"); }

void ScrollViewFollower::Start() {
    viewRect = RectTransform::Require(*this);
    contentPanel = GetComponent<ScrollView>()->content;
}

void ScrollViewFollower::Update() {
    if (!IsFocusPlay()) return;
    const Handle<GameObject> selected = EventSystem::Current() ? EventSystem::Current()->Selected() : nullptr;
    if (!selected) return ShowMarker(false);

    Handle<Transform> item = selected->GetTransform();
    // The selected button may lie deeper than the list item, so the climb ends at the level whose
    // parent is m_itemsRoot.
    for (int jump = 0; jump < m_buttonToItemsJumps && item; ++jump) item = item->Parent();
    if (!item || item->Parent() != m_itemsRoot->GetTransform()) {
        ShowMarker(false);
        // The callback is taken out before it runs, so it is told once and can register a
        // successor during the call.
        std::exchange(mOnExitCallback, nullptr)(lastSelected);
        return;
    }

    selectedRect = RectTransform::Require(*item);
    if (m_selectionForJoypad) {
        Vector2 place = m_selectionForJoypad->AnchoredPosition();
        // The marker follows along the scroll axis only and keeps its place across it.
        place[m_axis] = selectedRect->AnchoredPosition()[m_axis];
        m_selectionForJoypad->SetAnchoredPosition(place);
        ShowMarker(true);
    }
    if (std::exchange(lastSelected, selected) != selected) {
        m_target = TargetFor(*selectedRect);
    } else if (!PlatformUtils::Instance().IsAndroidPC || IsNavigatingAlong()) {
        Approach();
    }
}

void ScrollViewFollower::ShowMarker(bool shown) const {
    if (m_selectionForJoypad) m_selectionForJoypad->GetGameObject()->SetActive(shown);
}

float ScrollViewFollower::TargetFor(const RectTransform& item) const {
    const float window = viewRect->Size()[m_axis];
    const float room = contentPanel->Size()[m_axis] - window;
    const float place = item.AnchoredPosition()[m_axis];
    const float toCentre = m_isItemsAnchorCentered ? 0 : item.Size()[m_axis] / 2;
    // Horizontal content scrolls towards lower values, vertical content towards higher ones.
    if (m_axis == kHorizontal) return m_itemsBasePosition - Clamp(place - window / 2 + toCentre, 0, room);
    return m_itemsBasePosition + Clamp(-(window / 2 + place) - toCentre, 0, room);
}

bool ScrollViewFollower::IsNavigatingAlong() const {
    const InputManager& input = *InputManager::Instance();
    return (m_axis == kHorizontal ? input.UINavigationHorizontal() : input.UINavigationVertical()) != 0;
}

void ScrollViewFollower::Approach() const {
    Vector2 position = contentPanel->AnchoredPosition();
    if (position[m_axis] == m_target) return;
    const float step = (m_target - position[m_axis]) / 2;
    // Half the remaining distance is covered per call: 10 shrinks to 5, 2.5 and 1.25, then the
    // position snaps to the target. Without the snap the exact comparison above might not be met
    // for a long time.
    position[m_axis] = std::abs(step) < 1 ? m_target : position[m_axis] + step;
    contentPanel->SetAnchoredPosition(position);
}
