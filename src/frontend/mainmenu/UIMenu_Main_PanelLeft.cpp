#include "frontend/mainmenu/UIMenu_Main_PanelLeft.h"

#include <algorithm>
#include <limits>

#include "engine/core/Register.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "ui/framework/GUIRoot.h"
#include "ui/widgets/ScrollViewPosition.h"

namespace {

constexpr float kContentPadding = 40;
constexpr float kSpaceAbove = 60;
constexpr float kSpaceBelow = 180;
constexpr float kArrowAngle = 90;
constexpr float kFoldSeconds = 0.5f;
constexpr float kRoomBelowTheLast = 16;  // above the arrow, where the next button does not begin sooner

}  // namespace

REGISTER(UIMenu_Main_PanelLeft) {
    FIELD(mPanelHeight);
    FIELD(m_arrow);
    FIELD(m_arrowImage);
    FIELD(m_content);
    FIELD(m_bgImage);
    FIELD(m_scrollVertical);
    FIELD(m_scrollRect);
    MESSAGE(OnButtonPanelLeft);
}

void UIMenu_Main_PanelLeft::Awake() {
    mRectTransform = RectTransform::Require(*this);
    CalculateBoxHeight();
}

void UIMenu_Main_PanelLeft::Update() {
    const int height = static_cast<int>(m_content->Height());
    const int room = static_cast<int>(RoomHeight());
    if (std::exchange(m_oldSizeY, height) != height || std::exchange(m_oldRoomY, room) != room) CalculateBoxHeight();
}

// The menu starts the column below the shark's progress and ends it above the links, which leaves it less than the
// layer's height: it scrolls as soon as its buttons outgrow that room.
float UIMenu_Main_PanelLeft::AvailableHeight() const {
    return std::min(mLayerHeight - kSpaceAbove - kSpaceBelow, RoomHeight());
}

float UIMenu_Main_PanelLeft::RoomHeight() const {
    const Handle<Transform> parent = GetTransform()->Parent();
    const Handle<RectTransform> room = parent ? RectTransform::Of(*parent) : nullptr;
    return room ? room->Height() : std::numeric_limits<float>::max();
}

// A column that stops scrolling starts again from its top: a switched-off view would hold its content where the wheel
// or a drag left it, with its first buttons above the panel and no way to bring them back.
void UIMenu_Main_PanelLeft::SetScrolling(bool scrolling) {
    if (!scrolling) m_scrollRect->SetVerticalNormalizedPosition(1);
    m_scrollVertical->SetEnabled(scrolling);
    m_scrollRect->SetEnabled(scrolling);
}

void UIMenu_Main_PanelLeft::SetOpened(bool opened) {
    mIsPanelOpened = opened;
    m_arrowImage->SetLocalEulerAngles({0, 0, opened ? kArrowAngle : -kArrowAngle});
}

// Where the buttons outgrow the room, the column ends below the last button that shows whole with its name and its
// countdown, rather than across the next one, which would show without its name or cut off under the arrow.
float UIMenu_Main_PanelLeft::OpenedHeight() const {
    const float room = AvailableHeight();
    const float arrowRoom = mRectTransform->Height() - m_scrollRect->Viewport()->Height();
    const float shown = room - arrowRoom;  // below the content's top
    const float top = m_content->LocalRect().YMax();
    // From its top to its foot, below the content's top. By local poses, unturned: the daily reward's button rocks
    // while a reward waits, and its name's corners would reach past the room that the layout gives it.
    const auto span = [&](const Transform& part) {
        const Handle<RectTransform> rect = RectTransform::Of(part);
        if (!rect) return Vector2(0);
        float low = rect->LocalRect().y, high = rect->LocalRect().YMax();
        for (Handle<Transform> level = rect->GetTransform(); level && level != m_content->GetTransform();
             level = level->Parent()) {
            const float scale = level->ScaleInParent().y, shift = level->LocalPosition().y;
            low = low * scale + shift;
            high = high * scale + shift;
        }
        return Vector2(top - std::max(low, high), top - std::min(low, high));
    };
    float whole = 0;
    for (const Handle<Transform>& button : m_content->Children()) {
        if (!button->GetGameObject()->ActiveSelf()) continue;
        const Vector2 body = span(*button);
        float foot = body.y;
        for (const Handle<Label>& name : button->GetComponentsInChildren<Label>()) {
            if (!name->GetText().empty()) foot = std::max(foot, span(*name->GetTransform()).y);
        }
        if (foot > shown) {
            if (whole <= 0) return room;
            return std::min(room, std::min(whole + kRoomBelowTheLast, body.x) + arrowRoom);
        }
        whole = foot;
    }
    return room;
}

void UIMenu_Main_PanelLeft::CalculateBoxHeight() {
    mLayerHeight = GUIRoot::Instance()->GetHeight();
    const float needed = m_content->Height() + kContentPadding;
    const bool overflows = needed >= AvailableHeight();
    m_arrow->SetActive(overflows);
    m_bgImage->SetEnabled(overflows);
    // Above the arrow's room the window of a column that fits would cut off its last button's foot, with the arrow
    // hidden: it shows whole.
    if (const Handle<Mask> window = m_scrollRect->Viewport()->GetComponent<Mask>()) window->SetEnabled(overflows);
    SetScrolling(overflows);
    SetOpened(true);
    mRectTransform->SetSize(kVertical, overflows ? OpenedHeight() : needed);
}

void UIMenu_Main_PanelLeft::OnButtonPanelLeft() {
    SetOpened(!mIsPanelOpened);
    SetScrolling(mIsPanelOpened);
    const Vector2 size(mIsPanelOpened ? OpenedHeight() : mPanelHeight);
    Tweens::Kill(mRectTransform);
    Tweens::SizeDelta(mRectTransform, size, kFoldSeconds, TweenAxes::Y)->SetEase(Ease::OutQuad);
}
