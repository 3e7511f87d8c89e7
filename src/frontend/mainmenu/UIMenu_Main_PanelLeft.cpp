#include "frontend/mainmenu/UIMenu_Main_PanelLeft.h"

#include <algorithm>
#include <limits>

#include "engine/core/Register.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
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

void UIMenu_Main_PanelLeft::SetScrolling(bool scrolling) {
    m_scrollVertical->SetEnabled(scrolling);
    m_scrollRect->SetEnabled(scrolling);
}

void UIMenu_Main_PanelLeft::SetOpened(bool opened) {
    mIsPanelOpened = opened;
    m_arrowImage->SetLocalEulerAngles({0, 0, opened ? kArrowAngle : -kArrowAngle});
}

void UIMenu_Main_PanelLeft::CalculateBoxHeight() {
    mLayerHeight = GUIRoot::Instance()->GetHeight();
    const float needed = m_content->Height() + kContentPadding;
    const bool overflows = needed >= AvailableHeight();
    m_arrow->SetActive(overflows);
    m_bgImage->SetEnabled(overflows);
    SetScrolling(overflows);
    SetOpened(true);
    mRectTransform->SetSize(kVertical, std::min(needed, AvailableHeight()));
}

void UIMenu_Main_PanelLeft::OnButtonPanelLeft() {
    SetOpened(!mIsPanelOpened);
    SetScrolling(mIsPanelOpened);
    const Vector2 size(mIsPanelOpened ? AvailableHeight() : mPanelHeight);
    Tweens::Kill(mRectTransform);
    Tweens::SizeDelta(mRectTransform, size, kFoldSeconds, TweenAxes::Y)->SetEase(Ease::OutQuad);
}
