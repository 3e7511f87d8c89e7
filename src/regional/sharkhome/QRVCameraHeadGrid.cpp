/*
 * Lays out entries in columns grouped by category and scrolls through them with a pool of at most
 * MAX_POOL_ITEM_VIEW widgets. OpenGrid builds the pool, measures a widget, sizes the content and
 * places the first entries; scrolling then rebinds widgets that left the view to entries further
 * on or back. The ranges and column counts of the categories must be filled before OpenGrid,
 * because positions and content width derive from them. Buttons and scrolling share
 * m_currentCategory: a button sets it at once and starts a glide, during which scrolling leaves it
 * alone.
 */
#include "regional/sharkhome/QRVCameraHeadGrid.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "engine/core/Register.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "frontend/equip/CardStripGlide.h"
#include "ui/framework/ButtonListener.h"
#include "ui/framework/GUIRoot.h"
#include "ui/widgets/ScrollViewPosition.h"

namespace QRV {

namespace {

// Content within half a unit of x = 0 counts as standing at the start, which selects the first
// category that has columns.
constexpr float kGridAtStart = 0.5f;
constexpr float kGridRowGap = 20;
constexpr float kGridArrowSlack = 50;
constexpr float kGridFocusDelay = 0.01f;
// A move shorter than this does not make the grid work out the category in view again.
constexpr float kGridSamePlace = 1e-5f;

int RangeFirst(const Tarvo::Range& range) { return static_cast<int>(range.min); }
int RangeLast(const Tarvo::Range& range) { return static_cast<int>(range.max); }

}  // namespace

REGISTER(QRVCameraHeadGridItem) {}

REGISTER(QRVCameraHeadGrid) {
    FIELD(m_scrollRect);
    FIELD(m_scrollViewContent);
    FIELD(m_arrowLeft);
    FIELD(m_arrowRight);
    FIELD(m_btnToCaptureJoypad);
    FIELD(m_scrollRectPos);
    OPTIONAL_FIELD(m_bookmarks);
    OPTIONAL_FIELD(m_parentBookmark);
    MESSAGE(OnButton_NextCategory);
    MESSAGE(OnButton_PreviousCategory);
}

const Handle<RectTransform>& QRVCameraHeadGridItem::itemRectTransform() {
    if (!m_itemRectTransform) m_itemRectTransform = RectTransform::Require(*this);
    return m_itemRectTransform;
}

void QRVCameraHeadGrid::Awake() {
    UIJoystickLayer::Awake();
    m_scrollRect->onValueChanged += {this, &QRVCameraHeadGrid::OnScrollItems_valueChanged};
    if (UsesFocus()) m_btnToCaptureJoypad->OnSelectCallback({this, &QRVCameraHeadGrid::OnJoypadCaptured});
}

void QRVCameraHeadGrid::OnDestroy() {
    // The scroll view may already be gone at this point; otherwise the handler is removed with the
    // same object and method that Awake added.
    if (m_scrollRect) m_scrollRect->onValueChanged -= {this, &QRVCameraHeadGrid::OnScrollItems_valueChanged};
    UIJoystickLayer::OnDestroy();
}

// Also answers false for an index outside the list, so callers may pass one without checking it
// first.
bool QRVCameraHeadGrid::HasColumns(int category) const {
    return category >= 0 && category < std::ssize(m_starCateShowCount) && m_starCateShowCount[category] > 0;
}

// Passing the number of categories gives the total: with counts {3, 0, 2}, category 2 has 3
// columns before it and 3 gives 5.
int QRVCameraHeadGrid::ColumnsBefore(int category) const {
    int columns = 0;
    for (int before = 0; before < category && before < std::ssize(m_starCateShowCount); ++before)
        if (HasColumns(before)) columns += m_starCateShowCount[before];
    return columns;
}

float QRVCameraHeadGrid::ViewWidth() const { return m_scrollRect->Viewport()->Width(); }

float QRVCameraHeadGrid::ContentX() const { return m_scrollViewContent->AnchoredPosition().x; }

void QRVCameraHeadGrid::OpenGrid() {
    // The pool comes first because CalculateContentWidth measures its front widget. The old
    // position is taken after the content is moved to x = 0, so the next scroll is compared with
    // the start.
    CreatPoolItemView();
    if (m_poolItemView) OnChangeCategory();
    CalculateContentWidth();
    m_scrollViewContent->SetAnchoredPosition({0, m_scrollViewContent->AnchoredPosition().y});
    m_oldPos = m_scrollViewContent->LocalPosition();
    m_currentCategory = CalcFirstCategory();
    mLastButtonSelectedByJoypad = nullptr;
    OnJoypadCaptured();
    m_arrowLeft->SetActive(false);
    // The right arrow shows while more than an item's width less the slack lies beyond the view.
    // With a view of 1000 and items of 200, content of 1200 shows it (1000 < 1050) and content of
    // 1150 hides it.
    m_arrowRight->SetActive(ViewWidth() < m_scrollViewContent->Width() - m_itemViewWidth + kGridArrowSlack);
}

void QRVCameraHeadGrid::CreatPoolItemView() {
    const int wanted = std::min(MAX_POOL_ITEM_VIEW, m_needShowItemNum);
    if (m_poolItemView) {
        // A shorter list drops widgets from the back; a longer one keeps those it has and adds the
        // difference below.
        while (std::ssize(*m_poolItemView) > wanted) {
            Destroy(m_poolItemView->back()->GetGameObject());
            m_poolItemView->pop_back();
        }
        if (std::ssize(*m_poolItemView) >= wanted) return;
    }
    const auto source = Resources::Load<QRVCameraHeadGridItem>(EntryTemplate());
    // Without a template the pool stays as it was. If it was never made it remains unset, which
    // other methods test before they use it.
    if (!source) return;
    if (!m_poolItemView) m_poolItemView.emplace();
    while (std::ssize(*m_poolItemView) < wanted) {
        const Handle<QRVCameraHeadGridItem> widget = Instantiate(source, m_scrollViewContent);
        widget->GetGameObject()->SetName(fmt::format("{}_{}", source->GetGameObject()->Name(), m_poolItemView->size()));
        widget->itemRectTransform();
        m_poolItemView->push_back(widget);
    }
}

void QRVCameraHeadGrid::CalculateContentWidth() {
    if (!m_poolItemView || m_poolItemView->empty()) return;
    const Vector2 size = m_poolItemView->front()->itemRectTransform()->Size();
    m_itemViewWidth = size.x;
    m_itemViewHeight = size.y;
    // Content width is the columns plus one bookmark per category that has columns. With items 100
    // wide, bookmarks 40 wide and counts {3, 0, 2}, that is 500 + 80 = 580, with bookmarks at x =
    // 0 and x = 340; the empty category hides its bookmark and takes no room.
    float width = m_itemViewWidth * static_cast<float>(ColumnsBefore(std::ssize(m_starCateShowCount)));
    if (!m_bookmarks.empty()) {
        m_bookmarkWidth = m_bookmarks.front()->Width();
        float x = 0;
        for (int category = 0; category < std::ssize(m_starCateShowCount); ++category) {
            if (!HasColumns(category)) {
                if (category < std::ssize(m_bookmarks)) m_bookmarks[category]->GetGameObject()->SetActive(false);
                continue;
            }
            width += m_bookmarkWidth;
            if (category >= std::ssize(m_bookmarks)) continue;
            const Handle<RectTransform>& bookmark = m_bookmarks[category];
            bookmark->GetGameObject()->SetActive(true);
            bookmark->SetAnchoredPosition({x, 0});
            bookmark->SetLocalScale(kOne3);
            x += m_bookmarkWidth + m_itemViewWidth * static_cast<float>(m_starCateShowCount[category]);
        }
    }
    m_scrollViewContent->SetSize(kHorizontal, width);

    const int bound = std::min<int>(std::ssize(*m_poolItemView), m_needShowItemNum);
    int column = 0, row = 0, lastCount = -1;
    for (int index = 0; index < bound && index < ItemCount(); ++index) {
        QRVCameraHeadGridItem& widget = *(*m_poolItemView)[index];
        BindItem(widget, index);
        const int count = GetBookmarksCountToIndex(index);
        // A new column starts when the current one is full or the category changes, so categories
        // do not share a column. With two rows and ranges 0-4 and 5-8, entries 0 to 4 take columns
        // 0, 0, 1, 1, 2 and entry 5 opens column 3.
        if (index > 0 && (count != lastCount || row >= m_numberOfLine)) {
            ++column;
            row = 0;
        }
        lastCount = count;
        widget.itemRectTransform()->SetAnchoredPosition(
            {m_itemViewWidth * static_cast<float>(column) + m_bookmarkWidth * static_cast<float>(count),
             TopRowY() - (m_itemViewHeight + kGridRowGap) * static_cast<float>(row)});
        ++row;
    }
}

// Finds the place from the index alone, so widgets can be rebound in any order, and must agree
// with the loop in CalculateContentWidth. With ranges 0-4 and 5-8, counts {3, 2}, two rows, items
// 100 wide and bookmarks 40 wide, entry 7 is third in its category: one column in, top row, x = 2
// * 40 + 100 * (3 + 1) = 480.
void QRVCameraHeadGrid::BindAndPlace(QRVCameraHeadGridItem& widget, int index) {
    const int first = GetBookmarksPrevCateNum(index);
    // BindItem has to leave the index in the widget's m_shopItemIndex, because recycling steps on
    // from that value and the grid does not write it itself.
    BindItem(widget, index);
    const int inCategory = index - first;
    widget.itemRectTransform()->SetAnchoredPosition(
        {m_bookmarkWidth * static_cast<float>(GetBookmarksCountToIndex(index)) +
             m_itemViewWidth * static_cast<float>(GetBookmarksPrevCateAllWith(index) + inCategory / m_numberOfLine),
         TopRowY() - (m_itemViewHeight + kGridRowGap) * static_cast<float>(inCategory % m_numberOfLine)});
}

void QRVCameraHeadGrid::OnScrollItems_valueChanged(Vector2) { RefreshItemsScrollPosition(true); }

void QRVCameraHeadGrid::RefreshItemsScrollPosition(bool updateCategoryLeftAndRightButtons) {
    if (!m_poolItemView) return;
    const Vector3 position = m_scrollViewContent->LocalPosition();
    const float margin = std::trunc(m_itemViewWidth);
    const GUIRoot& root = *GUIRoot::Instance();
    const int count = ItemCount();
    const int pool = std::min<int>({MAX_POOL_ITEM_VIEW, count, static_cast<int>(std::ssize(*m_poolItemView))});
    // A falling x means the player scrolls forward. A widget out on the left jumps a whole pool
    // ahead, for example from entry 3 to 23, and stays put if the list ends before that. Fixed
    // steps of the pool size keep two widgets of a full pool from landing on the same entry.
    if (position.x < m_oldPos.x) {
        for (int i = 0; i < pool; ++i) {
            QRVCameraHeadGridItem& widget = *(*m_poolItemView)[i];
            if (!root.RectOutForLeft(widget.itemRectTransform(), margin)) continue;
            if (const int next = widget.m_shopItemIndex + MAX_POOL_ITEM_VIEW; next < count) BindAndPlace(widget, next);
        }
    } else if (position.x > m_oldPos.x) {
        for (int i = pool - 1; i >= 0; --i) {
            QRVCameraHeadGridItem& widget = *(*m_poolItemView)[i];
            if (!root.RectOutForRight(widget.itemRectTransform(), margin)) continue;
            if (const int back = widget.m_shopItemIndex - MAX_POOL_ITEM_VIEW; back >= 0) BindAndPlace(widget, back);
        }
    }
    m_arrowRight->SetActive(std::abs(ContentX()) + ViewWidth() <
                            m_scrollViewContent->Width() - m_itemViewWidth + kGridArrowSlack);
    const Vector3 moved = position - m_oldPos;
    // During a glide the target category is already set by the button; deciding it from the
    // position would make it flicker through the categories passed on the way.
    if (updateCategoryLeftAndRightButtons && !mAutoScroll_running && glm::length(moved) >= kGridSamePlace) {
        int found = m_currentCategory;
        if (std::abs(ContentX()) <= kGridAtStart) {
            found = CalcFirstCategory();
        } else {
            // The category under the middle of the view wins. With starts at 0 and 340 and a view
            // of 400, content at x = -100 has its centre at 300 and gives the first; x = -150
            // gives 350 and the second.
            const float centre = std::abs(ContentX()) + ViewWidth() / 2;
            for (int category = 0; category < std::ssize(m_starCateShowCount); ++category) {
                if (!HasColumns(category) || centre <= CategoryStart(category)) continue;
                if (centre < CategoryStart(CalcNextCategory(category)) ||
                    category == std::ssize(m_starCateShowCount) - 1) {
                    found = category;
                    break;
                }
            }
        }
        if (std::exchange(m_currentCategory, found) != found) OnChangeCategory();
    }
    // Stored last, because both the scroll direction and the distance moved are measured against
    // the previous value.
    m_oldPos = position;
}

float QRVCameraHeadGrid::CategoryStart(int category) const {
    if (category >= 0 && category < std::ssize(m_bookmarks)) return m_bookmarks[category]->AnchoredPosition().x;
    return 0;
}

// Counts the bookmarks standing at or before an entry, its own category's included. Stopping at
// the first later range requires the ranges to be in ascending order.
int QRVCameraHeadGrid::GetBookmarksCountToIndex(int index) const {
    int count = 0;
    for (int category = 0; category < std::ssize(m_categoryRanges); ++category) {
        if (!HasColumns(category)) continue;
        if (RangeFirst(m_categoryRanges[category]) > index) break;
        ++count;
    }
    return count;
}

// Gives the index of the first entry in this entry's category: with ranges 0-4 and 5-8, entry 7
// gives 4 + 1 = 5. Range ends are inclusive.
int QRVCameraHeadGrid::GetBookmarksPrevCateNum(int index) const {
    int first = 0;
    for (int category = 0; category < std::ssize(m_categoryRanges); ++category) {
        if (HasColumns(category) && RangeLast(m_categoryRanges[category]) < index)
            first = RangeLast(m_categoryRanges[category]) + 1;
    }
    return first;
}

int QRVCameraHeadGrid::GetBookmarksPrevCateAllWith(int index) const {
    int columns = 0;
    for (int category = 0; category < std::ssize(m_categoryRanges); ++category) {
        if (HasColumns(category) && RangeLast(m_categoryRanges[category]) < index)
            columns += m_starCateShowCount[category];
    }
    return columns;
}

int QRVCameraHeadGrid::CalcFirstCategory() const {
    for (int category = 0; category < std::ssize(m_starCateShowCount); ++category)
        if (HasColumns(category)) return category;
    return 0;
}

// Returns the category it was given when none with columns comes before it; OnChangeCategory
// relies on that equality to hide the left arrow. CalcNextCategory does the same in the other
// direction.
int QRVCameraHeadGrid::CalcPrevCategory(int category) const {
    for (int before = category - 1; before >= 0; --before)
        if (HasColumns(before)) return before;
    return category;
}

int QRVCameraHeadGrid::CalcNextCategory(int category) const {
    for (int after = category + 1; after < std::ssize(m_starCateShowCount); ++after)
        if (HasColumns(after)) return after;
    return category;
}

void QRVCameraHeadGrid::OnChangeCategory() {
    m_arrowLeft->SetActive(CalcPrevCategory(m_currentCategory) != m_currentCategory);
    m_nextCateEnable = CalcNextCategory(m_currentCategory) != m_currentCategory;
}

float QRVCameraHeadGrid::CalcCategoryScrollX(int category, bool prevCategory) {
    // Content moves left to show later categories, hence the minus sign. Counts {3, 0, 2} with
    // widths 100 and 40 put category 2 at -(300 + 40) = -340, which brings its bookmark to the
    // left edge.
    const auto startOf = [this](int c) {
        int withColumns = 0;
        for (int before = 0; before < c; ++before) withColumns += HasColumns(before) ? 1 : 0;
        return -(m_itemViewWidth * static_cast<float>(ColumnsBefore(c)) +
                 m_bookmarkWidth * static_cast<float>(withColumns));
    };
    float x = startOf(category);
    if (!prevCategory) return x;
    // A view that still stands before this category's start (a scroll forward under way) steps further back.
    while (x < ContentX() && m_currentCategory != CalcFirstCategory()) {
        // This changes the shared category as well as the result, so the caller must refresh the
        // arrows afterwards. With content at -100 and a target of -340, it steps back to the
        // category at 0, and the loop ends.
        m_currentCategory = CalcPrevCategory(m_currentCategory);
        x = startOf(m_currentCategory);
    }
    return x;
}

void QRVCameraHeadGrid::OnButton_NextCategory() {
    if (m_nextCateEnable) {
        m_currentCategory = CalcNextCategory(m_currentCategory);
        AutoScrollTo(CalcCategoryScrollX(m_currentCategory, false));
        OnChangeCategory();
    } else {
        // With no further category the arrow goes to the far end: content of 580 in a view of 400
        // gives -180.
        AutoScrollTo(-(m_scrollViewContent->Width() - ViewWidth()));
    }
    TarvoAnalytics::ReportUIButtonClick(TarvoAnalytics::EUIButton::itemsshop_arrow, "shark_camera");
}

void QRVCameraHeadGrid::OnButton_PreviousCategory() {
    m_currentCategory = CalcPrevCategory(m_currentCategory);
    AutoScrollTo(CalcCategoryScrollX(m_currentCategory, true));
    OnChangeCategory();
    TarvoAnalytics::ReportUIButtonClick(TarvoAnalytics::EUIButton::itemsshop_arrow, "shark_camera");
}

void QRVCameraHeadGrid::AutoScrollTo(float targetX) {
    // A target not worth starting for leaves a glide already under way untouched; otherwise the
    // new target replaces the old one and the timer restarts.
    if (!CardStripGlide::WorthStarting(*m_scrollViewContent, targetX)) return;
    mAutoScroll_targetX = targetX;
    mAutoScroll_running = true;
    mAutoScroll_Timer = 0;
}

void QRVCameraHeadGrid::UpdateAutoScroll() {
    if (!mAutoScroll_running) return;
    if (CardStripGlide::Step(*m_scrollViewContent, mAutoScroll_targetX, mAutoScroll_running, mAutoScroll_Timer)) {
        // Stops the scroll view's own movement so that it does not compete with the glide, then
        // recycles widgets without choosing a category.
        m_scrollRect->StopMovement();
        RefreshItemsScrollPosition(false);
    }
    mAutoScroll_Timer += Time::Delta();
}

void QRVCameraHeadGrid::InitBookmarks() {
    for (const Handle<RectTransform>& bookmark : m_bookmarks) bookmark->SetParent(m_scrollViewContent, false);
}

void QRVCameraHeadGrid::ResetScollPanel() {
    if (!m_parentBookmark) return;
    for (const Handle<RectTransform>& bookmark : m_bookmarks)
        bookmark->SetParent(m_parentBookmark->GetTransform(), false);
}

void QRVCameraHeadGrid::OnJoypadCaptured() {
    if (!UsesFocus()) return;
    const Handle<Button> capture = m_btnToCaptureJoypad->GetComponent<Button>();
    // Navigation to the capture button is switched off while focus is in the grid; OnJoypadLeft
    // switches it back to automatic.
    if (capture) capture->navigation.mode = NavigationMode::None;
    m_scrollRectPos->CallWhenJoypadFocusExit({this, [](Handle<GameObject>) {}});
    const auto enter = [this] {
        // Read when the delay has passed, so the latest remembered object counts. OpenGrid clears
        // it, which sends focus to the first widget of the pool.
        Handle<GameObject> focus = mLastButtonSelectedByJoypad;
        if (!focus && m_poolItemView && !m_poolItemView->empty()) focus = m_poolItemView->front()->GetGameObject();
        if (focus) SetButtonSelectedForJoystick(focus);
        // The handler that remembers the last selection is handed over after focus has been
        // placed; during the wait the one given above does nothing.
        m_scrollRectPos->CallWhenJoypadFocusExit({this, &QRVCameraHeadGrid::OnJoypadLeft});
    };
    Rozu::Wait(kGridFocusDelay, {this, enter});
}

void QRVCameraHeadGrid::OnJoypadLeft(Handle<GameObject> lastSelected) {
    mLastButtonSelectedByJoypad = std::move(lastSelected);
    if (const Handle<Button> capture = m_btnToCaptureJoypad->GetComponent<Button>())
        capture->navigation.mode = NavigationMode::Automatic;
}

void QRVCameraHeadGrid::SetJoypadFocus(const Handle<GameObject>& object) {
    // Must be stored before the capture, whose delayed step picks its focus from this field.
    mLastButtonSelectedByJoypad = object;
    OnJoypadCaptured();
}

void QRVCameraHeadGrid::PopulateItems() {
    if (m_poolItemView) OnChangeCategory();
}

}  // namespace QRV
