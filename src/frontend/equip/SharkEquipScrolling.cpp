/*
 * Lays the items out as a strip of cards, with a bookmark before each category that has any, and
 * moves it by dragging, arrows, category buttons or joypad. A fixed pool of cards serves the whole
 * strip: a card that leaves the screen jumps ahead by the pool's length and takes the item at its
 * new index. Scrolling to a target goes through AutoScrollTo, and UpdateAutoScroll then carries
 * the glide on step by step. The lists and m_categoryRanges have to be filled before the layout is
 * made.
 */
#include <ranges>

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "frontend/equip/CardStripGlide.h"
#include "frontend/equip/MenuEdit_ItemView.h"
#include "frontend/equip/UIMenu_Main_SharkEquip.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "run/input/InputManager.h"
#include "shop/catalog/ShopManager.h"
#include "ui/framework/Atlas.h"
#include "ui/framework/ButtonListener.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/PopupManager.h"
#include "ui/widgets/ScrollViewPosition.h"

namespace {

using Category = ShopItem::Category;

constexpr auto& kOrder = ShopManager::m_categoriesOrder;
constexpr float kAtStart = 0.5f;
// Compared with a squared length, so it stands for a move of 0.00001 units.
constexpr float kLeastSquaredMove = 1e-10f;
constexpr float kFocusDelay = 0.01f;
constexpr float kRepeatSeconds = 0.2f;

void ReportArrow() { TarvoAnalytics::ReportUIButtonClick(TarvoAnalytics::EUIButton::itemsshop_arrow, "main_menu"); }

}  // namespace

void UIMenu_Main_SharkEquip::CalculateContentWidth() {
    // Measured before any card is placed, because CardX multiplies by it.
    m_itemViewWidth = m_poolItemView.front()->m_itemRectTransform->Width();
    float x = 0;
    for (const Category category : kOrder) {
        const bool listed = CountIn(category) > 0;
        const Handle<RectTransform>& bookmark = m_bookmarks.at(category);
        bookmark->GetGameObject()->SetActive(listed);
        BarButtonOf(category)->GetGameObject()->SetActive(listed);
        if (!listed) continue;
        // With cards 200 wide, bookmarks 50 wide and categories of 3 and 5 items, the bookmarks
        // stand at 0 and 650 and the content becomes 1700 wide.
        bookmark->SetLocalPosition({x, 0, 0});
        bookmark->SetLocalScale(kOne3);
        x += m_itemViewWidth * static_cast<float>(CountIn(category)) + m_bookmarkWidth;
    }
    m_scrollViewContent->SetSize(kHorizontal, x);

    for (int index = 0; const Card& card : m_poolItemView) {
        // The index stops growing once the items run out, so with 4 items the first four cards are
        // placed and the rest of the pool is switched off.
        const bool needed = index < std::ssize(m_allItems);
        card->GetGameObject()->SetActive(needed);
        if (needed) PlaceCard(*card, index++, 0);
    }
}

void UIMenu_Main_SharkEquip::PlaceCard(MenuEdit_ItemView& card, int index, float y) {
    card.m_shopItem = m_allItems[index];
    card.m_shopItemIndex = index;
    // Has to follow the two assignments, or the card would be refreshed for the item it showed
    // before.
    card.UpdateButton();
    card.m_itemRectTransform->SetLocalPosition({CardX(index), y, 0});
}

// With cards of 200, bookmarks of 50 and a first category of 3 items, index 3 lies at 3 * 200 + 2
// * 50 = 700.
float UIMenu_Main_SharkEquip::CardX(int index) const {
    return m_itemViewWidth * static_cast<float>(index) +
           m_bookmarkWidth * static_cast<float>(GetBookmarksCountToIndex(index));
}

// Counts the bookmarks up to and including that of the item's own category: for ranges {0, 2} and
// {3, 7}, index 2 gives 1 and index 3 gives 2. The count of items is checked too, since an emptied
// category may still have an old range.
int UIMenu_Main_SharkEquip::GetBookmarksCountToIndex(int index) const {
    return static_cast<int>(std::ranges::count_if(kOrder, [&](Category category) {
        const auto range = m_categoryRanges.find(category);
        return CountIn(category) > 0 && range != m_categoryRanges.end() && range->second.first <= index;
    }));
}

float UIMenu_Main_SharkEquip::ViewWidth() const { return m_scrollRect->Viewport()->Width(); }

Category UIMenu_Main_SharkEquip::CalcFirstCategory() const {
    const auto first = std::ranges::find_if(kOrder, [this](Category category) { return CountIn(category) > 0; });
    return first == kOrder.end() ? Category::Packs : *first;
}

// Gives back the same category when no later one has items; OnChangeCategory reads that as the end
// of the row. CalcPrevCategory does the same towards the start.
Category UIMenu_Main_SharkEquip::CalcNextCategory(Category category) const {
    for (int place = cateListDic.at(category) + 1; place < std::ssize(kOrder); ++place) {
        if (CountIn(kOrder[place]) > 0) return kOrder[place];
    }
    return category;
}

Category UIMenu_Main_SharkEquip::CalcPrevCategory(Category category) const {
    for (int place = cateListDic.at(category) - 1; place >= 0; --place) {
        if (CountIn(kOrder[place]) > 0) return kOrder[place];
    }
    return category;
}

float UIMenu_Main_SharkEquip::CalcCategoryScrollX(Category category) const {
    int before = 0;
    for (int place = 0; place < cateListDic.at(category); ++place) before += CountIn(kOrder[place]);
    // CardX already includes the category's own bookmark, so one width is given back to bring the
    // bookmark, not the first card, to the left edge: 50 - 700 = -650.
    return m_bookmarkWidth - CardX(before);
}

void UIMenu_Main_SharkEquip::OnChangeCategory() {
    const Category previous = CalcPrevCategory(m_currentCategory);
    const Category next = CalcNextCategory(m_currentCategory);
    m_arrowLeft->SetActive(previous != m_currentCategory);
    m_iconPreviousCategory->SetSprite(Atlas::GetBookmarkCategoryIcon(static_cast<int>(previous)));
    m_iconNextCategory->SetEnabled(next != m_currentCategory);
    m_iconNextCategory->SetSprite(Atlas::GetBookmarkCategoryIcon(static_cast<int>(next)));
}

void UIMenu_Main_SharkEquip::OnButton_NextCategory() {
    // The icon's enabled state, set by OnChangeCategory, doubles as the sign that a next category
    // exists. In the last one the arrow runs to the end of the strip instead.
    if (m_iconNextCategory->Enabled()) {
        OnButton_CategoryBar(CalcNextCategory(m_currentCategory));
    } else {
        AutoScrollTo(ViewWidth() - m_scrollViewContent->Width());
    }
    ReportArrow();
}

void UIMenu_Main_SharkEquip::OnButton_PreviousCategory() {
    OnButton_CategoryBar(CalcPrevCategory(m_currentCategory));
    ReportArrow();
}

void UIMenu_Main_SharkEquip::OnButton_CategoryBar(Category category) {
    // Set at once, because the category is not tracked from the scroll position while the glide
    // runs.
    m_currentCategory = category;
    AutoScrollTo(CalcCategoryScrollX(category));
    OnChangeCategory();
}

// With a view of 1000 and content of 1700 the target is held between -700 and 0, so -900 becomes
// -700. Content narrower than the view always gives 0.
void UIMenu_Main_SharkEquip::AutoScrollTo(float targetX) {
    // The last categories cannot reach the left edge: the view would pull them back for as long as this ran.
    targetX = std::min(0.0f, std::max(targetX, ViewWidth() - m_scrollViewContent->Width()));
    if (!CardStripGlide::WorthStarting(*m_scrollViewContent, targetX)) return;
    mAutoScroll_targetX = targetX;
    mAutoScroll_running = true;
    mAutoScroll_Timer = 0;
}

void UIMenu_Main_SharkEquip::AutoScrollTo(const Ref<ShopItem>& item) {
    const auto found = std::ranges::find(m_allItems, item);
    if (found != m_allItems.end()) AutoScrollTo(-CardX(static_cast<int>(found - m_allItems.begin())));
}

// The id is taken by value and moved on, because the routine outlives this call.
void UIMenu_Main_SharkEquip::scrollToShopItem(std::string id) { StartRoutine(doScrollToShopItem(std::move(id))); }

Routine UIMenu_Main_SharkEquip::doScrollToShopItem(std::string id) {
    // Waiting lets a rebuild made in the same frame finish before the item is looked up.
    co_await EndOfFrame();
    const auto found = std::ranges::find_if(m_allItems, [&](const Ref<ShopItem>& item) { return item->id == id; });
    // Leaves the width of one bookmark free to the left of the card.
    if (found != m_allItems.end()) AutoScrollTo(m_bookmarkWidth - CardX(static_cast<int>(found - m_allItems.begin())));
}

void UIMenu_Main_SharkEquip::UpdateAutoScroll() {
    if (!mAutoScroll_running) return;
    if (CardStripGlide::Step(*m_scrollViewContent, mAutoScroll_targetX, mAutoScroll_running, mAutoScroll_Timer)) {
        m_scrollRect->StopMovement();
        // False keeps the category that was asked for from being replaced by those the glide
        // passes on its way.
        RefreshItemsScrollPosition(false);
    }
    mAutoScroll_Timer += Time::Delta();
}

void UIMenu_Main_SharkEquip::OnScrollItems_valueChanged(Vector2) { RefreshItemsScrollPosition(true); }

void UIMenu_Main_SharkEquip::RefreshItemsScrollPosition(bool trackCategory) {
    if (m_allItems.empty() || m_poolItemView.empty()) return;
    const Vector3 moved = m_scrollViewContent->LocalPosition() - m_oldPos;
    // Updated on each refresh, by glide or by hand, so that moved covers just the distance since
    // the last one and RecycleCards gets the right direction.
    m_oldPos = m_scrollViewContent->LocalPosition();
    RecycleCards(moved.x);
    if (trackCategory && !mAutoScroll_running && Dot(moved, moved) >= kLeastSquaredMove) {
        if (const Category inView = CategoryInView(); std::exchange(m_currentCategory, inView) != inView)
            OnChangeCategory();
    }
    const float scrolled = std::abs(m_scrollViewContent->AnchoredPosition().x);
    // The arrow goes once no more than one card's width is left: with content of 1700, a view of
    // 1000 and cards of 200, from 500 on.
    m_arrowRight->SetActive(scrolled + ViewWidth() < m_scrollViewContent->Width() - m_itemViewWidth);
}

/// A card goes on, a pool's length at a time, for as long as it is off the screen: a jump may pass many cards.
void UIMenu_Main_SharkEquip::RecycleCards(float moved) {
    if (moved == 0) return;
    const GUIRoot& root = *GUIRoot::Instance();
    const float margin = std::trunc(m_itemViewWidth);
    const float y = m_poolItemView.front()->m_itemRectTransform->LocalPosition().y;
    // Content moving left brings later items in, so cards go up in index. The pool must hold
    // exactly MAX_POOL_ITEM_VIEW cards, or two cards would land on one index or leave a gap.
    const int step = moved < 0 ? MAX_POOL_ITEM_VIEW : -MAX_POOL_ITEM_VIEW;
    for (const Card& card : m_poolItemView) {
        if (!card->GetGameObject()->ActiveSelf()) continue;
        const Handle<RectTransform>& rect = card->m_itemRectTransform;
        while (moved < 0 ? root.RectOutForLeft(rect, margin) : root.RectOutForRight(rect, margin)) {
            const int index = card->m_shopItemIndex + step;
            // Near either end a card has no further item to take and stays where it is, off the
            // screen.
            if (index < 0 || index >= std::ssize(m_allItems)) break;
            PlaceCard(*card, index, y);
        }
    }
}

Category UIMenu_Main_SharkEquip::CategoryInView() const {
    const float scrolled = std::abs(m_scrollViewContent->AnchoredPosition().x);
    // At the very start the first category wins outright, even if the view is so wide that its
    // centre lies in a later one.
    if (scrolled <= kAtStart) return CalcFirstCategory();
    const float centre = scrolled + ViewWidth() / 2;
    const auto startOf = [this](Category category) { return m_bookmarks.at(category)->AnchoredPosition().x; };
    for (const Category category : kOrder) {
        // With bookmarks at 0, 650 and 1700, a view of 1000 and 200 scrolled, the centre is 700:
        // past the second bookmark and before the third, so the second category is taken.
        if (CountIn(category) == 0 || startOf(category) >= centre) continue;
        if (category == kOrder.back() || centre < startOf(CalcNextCategory(category))) return category;
    }
    return m_currentCategory;
}

// Either the cards or the capturing button can be navigated to, never both. RecaptureAfterPopup
// reads a card's mode as the sign of which it is.
void UIMenu_Main_SharkEquip::SetStripNavigable(bool navigable) {
    const auto modeFor = [](bool on) { return on ? NavigationMode::Automatic : NavigationMode::None; };
    m_btnToCaptureJoypad->GetComponent<Button>()->navigation.mode = modeFor(!navigable);
    for (const Card& card : m_poolItemView) card->m_btnUsedByJoypad->navigation.mode = modeFor(navigable);
}

void UIMenu_Main_SharkEquip::OnJoypadCaptured() {
    if (!UsesFocus() || m_poolItemView.empty()) return;
    // Only keys can select the capturing button.
    if (ButtonSelectedForJoystick() == m_btnToCaptureJoypad->GetGameObject()) mUsingKeyboardInAndroidPC = true;
    SetStripNavigable(true);
    // Taken off while the focus moves in, so that the move itself is not taken for leaving the
    // strip, and put back once a card is selected.
    m_scrollRectPos->CallWhenJoypadFocusExit(nullptr);
    const auto enter = [this] {
        // Read after the delay, so a button chosen during the wait still counts; with none, the
        // first card gets the focus.
        const Handle<GameObject> last = mLastButtonSelectedByJoypad;
        SetButtonSelectedForJoystick(last ? last : m_poolItemView.front()->GetGameObject());
        m_scrollRectPos->CallWhenJoypadFocusExit({this, &UIMenu_Main_SharkEquip::OnJoypadLeft});
    };
    Rozu::Wait(kFocusDelay, {this, enter});
}

void UIMenu_Main_SharkEquip::OnJoypadLeft(Handle<GameObject> lastSelected) {
    m_menuMain->SetButtonFocusForJoystick(m_btnToCaptureJoypad->GetGameObject());
    // Kept so that the next capture returns to the card the player left.
    mLastButtonSelectedByJoypad = lastSelected;
    SetStripNavigable(false);
}

/// A closing popup gives the focus straight back to the card that opened it.
void UIMenu_Main_SharkEquip::RecaptureAfterPopup() {
    const Handle<GameObject> selected = ButtonSelectedForJoystick();
    const Card card = selected ? selected->GetComponent<MenuEdit_ItemView>() : nullptr;
    // If the cards can still be navigated to, the strip never lost the joypad and needs no second
    // capture.
    if (card && card->m_btnUsedByJoypad->navigation.mode == NavigationMode::None) SetJoypadFocus(selected);
}

void UIMenu_Main_SharkEquip::SetJoypadFocus(const Handle<GameObject>& button) {
    mLastButtonSelectedByJoypad = button;
    OnJoypadCaptured();
}

void UIMenu_Main_SharkEquip::UpdateCategoriesJoypad() {
    if (!UsesFocus() || ButtonSelectedForJoystick() != m_categoriesArea->GetGameObject()) return;
    // The direction counts again only once the timer is below 0, so holding it moves by at most
    // one category every 0.2 seconds.
    if (mJoystickPressTimer >= 0) mJoystickPressTimer -= Time::Delta();
    const float direction = InputManager::Instance()->UINavigationHorizontal();
    if (mJoystickPressTimer >= 0 || direction == 0) return;
    direction < 0 ? OnButton_PreviousCategory() : OnButton_NextCategory();
    SetFirstItemCategorySelected();
    mJoystickPressTimer = kRepeatSeconds;
}

/// An item always falls to the same card of the pool, also when the strip has yet to scroll there.
void UIMenu_Main_SharkEquip::SetFirstItemCategorySelected() {
    if (CountIn(m_currentCategory) == 0) return;
    const int first = m_categoryRanges.at(m_currentCategory).first;
    // Cards start at their own place in the pool and move by whole pool lengths, so with a pool of
    // 10, item 23 always falls to card 3.
    mLastButtonSelectedByJoypad = m_poolItemView[first % MAX_POOL_ITEM_VIEW]->GetGameObject();
}

void UIMenu_Main_SharkEquip::OnButton_ItemsAreaUsingJoypad(const Card& card) {
    const std::vector<Handle<Button>> buttons = card->GetComponentsInChildren<Button>();
    // The last of the card's buttons is pressed; a card with a single button does nothing here.
    if (buttons.size() > 1) buttons.back()->onClick();
}
