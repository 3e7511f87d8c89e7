#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Image;
class RectTransform;
class ScrollView;
}  // namespace engine
class ScrollViewPositionVertical;

/// The column of buttons at the main menu's left edge. When they outgrow the screen it scrolls, and can be folded up.
class UIMenu_Main_PanelLeft : public Component {
public:
    void OnButtonPanelLeft();
    void CalculateBoxHeight();

private:
    void Awake() override;
    void Update() override;
    float AvailableHeight() const;
    float RoomHeight() const;
    float OpenedHeight() const;
    void SetScrolling(bool scrolling);
    void SetOpened(bool opened);

    float mPanelHeight = 230;  // when folded
    bool mIsPanelOpened = true;
    float mLayerHeight = 0;
    Handle<RectTransform> mRectTransform;
    Handle<GameObject> m_arrow;
    Handle<Transform> m_arrowImage;
    Handle<RectTransform> m_content;
    Handle<Image> m_bgImage;
    Handle<ScrollViewPositionVertical> m_scrollVertical;
    Handle<ScrollView> m_scrollRect;
    int m_oldSizeY = 0;
    int m_oldRoomY = 0;  // the height the menu gives the column, at the last measure

    REGISTERED(UIMenu_Main_PanelLeft, Component);
};
