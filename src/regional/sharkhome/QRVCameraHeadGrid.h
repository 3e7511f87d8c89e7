#pragma once

#include "foundation/utilities/Range.h"
#include "ui/framework/UIJoystickLayer.h"

namespace engine {
class RectTransform;
class ScrollView;
}  // namespace engine
class ButtonListener;
class ScrollViewPosition;

namespace QRV {

/// One entry widget of a camera head grid: the screen binds it to an entry of its list and has it redraw.
class QRVCameraHeadGridItem : public Component {
public:
    virtual void Init() {}
    /// Its rectangle, fetched again when it went missing.
    const Handle<RectTransform>& itemRectTransform();

    int m_shopItemIndex = 0;
    Handle<RectTransform> m_itemRectTransform;

    REGISTERED(QRVCameraHeadGridItem, Component);
};

/// The grid of the camera's head screens: entries in columns, grouped into categories that follow one another from left
/// to right, drawn by a small pool of widgets that are bound to other entries as the player scrolls. The arrows jump
/// from category to category with a smooth scroll, and a gamepad can move its focus into the grid and out again. A
/// screen builds its list and its categories; the grid lays them out, scrolls and recycles.
class QRVCameraHeadGrid : public UIJoystickLayer {
public:
    void CreatPoolItemView();
    void CalculateContentWidth();
    void RefreshItemsScrollPosition(bool updateCategoryLeftAndRightButtons);
    void OnScrollItems_valueChanged(Vector2 position);
    int CalcFirstCategory() const;
    int CalcPrevCategory(int category) const;
    int CalcNextCategory(int category) const;
    float CalcCategoryScrollX(int category, bool prevCategory);
    void OnChangeCategory();
    void OnButton_NextCategory();
    void OnButton_PreviousCategory();
    void AutoScrollTo(float targetX);
    void UpdateAutoScroll();
    int GetBookmarksCountToIndex(int index) const;
    int GetBookmarksPrevCateNum(int index) const;
    int GetBookmarksPrevCateAllWith(int index) const;
    void InitBookmarks();
    void ResetScollPanel();
    void OnJoypadCaptured();
    void SetJoypadFocus(const Handle<GameObject>& object);
    /// Nothing calls it: it refreshes the arrows when a pool exists.
    void PopulateItems();

    Handle<ScrollView> m_scrollRect;
    Handle<RectTransform> m_scrollViewContent;
    Handle<GameObject> m_arrowLeft;
    Handle<GameObject> m_arrowRight;
    Handle<ButtonListener> m_btnToCaptureJoypad;
    Handle<ScrollViewPosition> m_scrollRectPos;
    std::vector<Handle<RectTransform>> m_bookmarks;
    Handle<GameObject> m_parentBookmark;

    int MAX_POOL_ITEM_VIEW = 20;
    int m_numberOfLine = 2;
    int m_needShowItemNum = 0;
    std::optional<std::vector<Handle<QRVCameraHeadGridItem>>> m_poolItemView;
    std::vector<Tarvo::Range> m_categoryRanges;
    std::vector<int> m_starCateShowCount;
    float m_itemViewWidth = 0;
    float m_itemViewHeight = 0;
    float m_bookmarkWidth = 0;
    int m_currentCategory = 0;
    bool m_nextCateEnable = true;
    Vector3 m_oldPos{0};
    bool mAutoScroll_running = false;
    float mAutoScroll_targetX = 0;
    float mAutoScroll_Timer = 0;
    Handle<GameObject> mLastButtonSelectedByJoypad;

protected:
    void Awake() override;
    void OnDestroy() override;
    /// The whole of a head screen's frame: the gamepad layer's own upkeep does not run.
    void Update() override { UpdateAutoScroll(); }

    /// The opening sequence, after the screen has built its list.
    void OpenGrid();
    /// The number of entries in the screen's list.
    virtual int ItemCount() const { return 0; }
    /// Gives the widget entry `index` with the screen and its mode.
    virtual void BindItem(QRVCameraHeadGridItem& /*widget*/, int /*index*/) {}
    /// The template of the screen's entries.
    virtual std::string EntryTemplate() const { return ""; }
    /// Where the top row stands.
    virtual float TopRowY() const { return kTopRowY; }
    /// Where a category starts, for telling which one is in view.
    virtual float CategoryStart(int category) const;
    bool HasColumns(int category) const;

    static constexpr float kTopRowY = 123;

private:
    void BindAndPlace(QRVCameraHeadGridItem& widget, int index);
    int ColumnsBefore(int category) const;
    float ViewWidth() const;
    float ContentX() const;
    void OnJoypadLeft(Handle<GameObject> lastSelected);

    REGISTERED(QRVCameraHeadGrid, UIJoystickLayer);
};

}  // namespace QRV
