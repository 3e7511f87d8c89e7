/*
 * Shows the pets and equipment a task asks for as one horizontal strip of cards, with a bookmark
 * before each kind. OpenEquipPanel sizes a small pool of cards, turns the ids into shop items,
 * works out the strip's layout and starts at its first category. While the strip moves, cards that
 * leave the view on one side are moved to the other and given new items, so the pool stays small
 * however long the list is. The arrows glide between the categories, and a joypad enters the row
 * through a capture button. Lists, ranges, widths and the pool must be brought up to date in that
 * order, as each position is computed from them.
 */
#include "regional/sharkhome/QRVMI_SP_SharkEquip.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Register.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "frontend/equip/CardStripGlide.h"
#include "frontend/equip/MenuEdit_ItemView.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "liveops/missions/MissionAchievementsManager.h"
#include "run/input/TarvoControllerMapper.h"
#include "shop/catalog/ShopManager.h"
#include "shop/inventory/InventoryManager.h"
#include "ui/framework/ButtonListener.h"
#include "ui/framework/GUIRoot.h"
#include "ui/widgets/ScrollViewPosition.h"

namespace QRV {

namespace {

using PubCategory = QRVMI_SP_SharkEquip::PubCategory;

// Order of the kinds along the strip. It must follow the numeric values of the categories: the
// bookmarks are created in this order but looked up by value, and the next and previous category
// are found by comparing values.
constexpr PubCategory kPubOrder[] = {PubCategory::Pet, PubCategory::Equipment};
constexpr float kPubAtStart = 0.5f;
// Smaller moves than this, as a squared length, do not count as scrolling and leave the current
// category alone.
constexpr float kPubLeastSquaredMove = 1e-10f;
constexpr float kPubFocusDelay = 0.01f;
constexpr float kPubArrowSlack = 50;  // the right arrow shows while more than this is left beyond the last card

bool PadConnected() {
    const Handle<TarvoControllerMapper> mapper = TarvoControllerMapper::Instance();
    return mapper && mapper->HasJoypadConnected();
}

}  // namespace

REGISTER(QRVMI_SP_SharkEquip) {
    FIELD(m_categorySprites);
    FIELD(m_equipPanel);
    FIELD(m_arrowLeft);
    FIELD(m_arrowRight);
    FIELD(m_iconPreviousCategory);
    FIELD(m_iconNextCategory);
    FIELD(m_scrollViewContent);
    FIELD(m_scrollRect);
    FIELD(m_btnToCaptureJoypad);
    FIELD(m_scrollRectPos);
    MESSAGE(OnButton_NextCategory);
    MESSAGE(OnButton_PreviousCategory);
    MESSAGE(OnButton_CategoryBar);
    MESSAGE(OnButton_UnequipAll);
    MESSAGE(OnButton_CloseEquipPanel);
    MESSAGE(OnButton_OnceEquipAll);
}

QRVMI_SP_SharkEquip::~QRVMI_SP_SharkEquip() = default;

void QRVMI_SP_SharkEquip::Awake() {
    m_sharkStats = Rozu::_Instance->_SharkStats;
    m_shopManager = Rozu::_Instance->_ShopManager;
    m_inventoryManager = Rozu::_Instance->_InventoryManager;
    m_equipPanel->SetActive(false);
    m_scrollRect->onValueChanged += {this, &QRVMI_SP_SharkEquip::OnScrollItems_valueChanged};
    if (PadConnected()) m_btnToCaptureJoypad->OnSelectCallback({this, &QRVMI_SP_SharkEquip::OnJoypadCaptured});
}

void QRVMI_SP_SharkEquip::OnDestroy() {
    // The target and method must be the same pair that Awake added, or the handler would not be
    // removed.
    if (m_scrollRect) m_scrollRect->onValueChanged -= {this, &QRVMI_SP_SharkEquip::OnScrollItems_valueChanged};
    for (const Handle<RectTransform>& bookmark : m_bookmarks) {
        if (bookmark) DestroyImmediate(bookmark->GetGameObject());
    }
    m_bookmarks.clear();
}

void QRVMI_SP_SharkEquip::Update() { UpdateAutoScroll(); }

// Makes the given shark the current one here, in the shark statistics and in the inventory, and
// stops the carousel from being dragged until CloseEquipPanel. The carousel may be absent, in
// which case there is no menu shark either.
void QRVMI_SP_SharkEquip::OpenEquipPanel(SharkType shark, const std::vector<std::string>& petIds,
                                         const std::vector<std::string>& equipIds) {
    m_currentShark = m_sharkStats->currentShark = shark;
    const Handle<SharksCarouselManager> carousel = SharksCarouselManager::Instance();
    if (carousel) carousel->SharkDragEnabled = false;
    m_inventoryManager->SetCurrentMenuShark(shark);
    // Has to be read before the items are listed, because AddShopItemsCategory compares it with
    // what each item needs to become free.
    m_numMissionsCompleted = Rozu::_Instance->_MissionAchievementsManager->GetTotalNumCompleteMissions();
    m_currentMenuShark = carousel ? carousel->GetMenuShark(shark) : nullptr;
    m_allPets = petIds;
    m_allEquips = equipIds;
    m_equipPanel->SetActive(true);
    CreateBookmarks();
    // The ids are counted before they are looked up, so the pool may get more cards than there are
    // items; CalculateContentWidth hides the surplus.
    FitPool(std::min(MAX_POOL_ITEM_VIEW, static_cast<int>(petIds.size() + equipIds.size())));
    // The shop is rebuilt before the ids are looked up, so that the cards get items of the rebuilt
    // shop.
    m_shopManager->RebuildShop();
    if (!m_poolItemView.empty()) PopulateItems();
    CalculateContentWidth();
    m_scrollViewContent->SetAnchoredPosition(Vector2(0, 0));
    // The scroll handler tells the direction by comparing with this position. It has to be taken
    // after the strip is put back to its start, or the first move would be judged against the
    // previous opening.
    m_oldPos = m_scrollViewContent->LocalPosition();
    m_currentCategory = CalcFirstCategory();
    OnChangeCategory();
    // Forgets the card last chosen with the joypad, so that a new opening begins at the first
    // card.
    mLastButtonSelectedByJoypad = nullptr;
    OnJoypadCaptured();
    m_arrowLeft->SetActive(false);
    m_arrowRight->SetActive(ViewWidth() < m_scrollViewContent->Width() - m_itemViewWidth + kPubArrowSlack);
    TarvoAnalytics::ReportItemsShopEntry(shark);
}

// The cards and bookmarks are kept for the next opening; the item lists are emptied, which also
// makes the scroll handler return at once.
void QRVMI_SP_SharkEquip::CloseEquipPanel() {
    m_equipPanel->SetActive(false);
    if (const Handle<SharksCarouselManager> carousel = SharksCarouselManager::Instance())
        carousel->SharkDragEnabled = true;
    m_petItems.clear();
    m_equipmentItems.clear();
    m_allItems.clear();
}

void QRVMI_SP_SharkEquip::CreateBookmarks() {
    // The bookmarks are made once and reused by later openings; CalculateContentWidth moves them
    // and hides those of an empty category.
    if (!m_bookmarks.empty()) return;
    const auto source = Resources::Load<RectTransform>("UIPrefabs/Nested/Nested_edit_bookmark_category");
    for (const PubCategory category : kPubOrder) {
        const Handle<RectTransform> bookmark = m_bookmarks.emplace_back(Instantiate(source, m_scrollViewContent));
        bookmark->GetGameObject()->SetName(Concat("Bookmark_", category));
        const size_t place = static_cast<size_t>(category);
        if (const Handle<Transform> icon = bookmark->Find("IcCategory"); icon && place < m_categorySprites.size())
            icon->GetComponent<Image>()->SetSprite(m_categorySprites[place]->GetSprite());
    }
}

// Brings the pool to exactly the wanted size, removing from the end or adding there, so cards that
// remain keep their place and name.
void QRVMI_SP_SharkEquip::FitPool(int needed) {
    while (static_cast<int>(m_poolItemView.size()) > needed) {
        Destroy(m_poolItemView.back()->GetGameObject());
        m_poolItemView.pop_back();
    }
    const auto source = Resources::Load<MenuEdit_ItemView>("UIPrefabs/Nested/Nested_edit_item_scroll");
    while (static_cast<int>(m_poolItemView.size()) < needed) {
        const Card card = m_poolItemView.emplace_back(Instantiate(source, m_scrollViewContent));
        card->m_SP_SharkEquip = this;
        card->m_itemRectTransform = RectTransform::Require(*card);
        // The new card is already in the pool at this point, so the first one is named
        // "ItemView_0".
        card->GetGameObject()->SetName(Concat("ItemView_", m_poolItemView.size() - 1));
    }
}

// The lists come first: the arrows and the ranges are both derived from how many items each
// category holds.
void QRVMI_SP_SharkEquip::PopulateItems() {
    AddShopItemsCategory();
    OnChangeCategory();
    CreateRanges();
}

void QRVMI_SP_SharkEquip::AddShopItemsCategory() {
    m_petItems.clear();
    m_equipmentItems.clear();
    m_allItems.clear();
    for (const std::vector<std::string>* ids : {&m_allPets, &m_allEquips}) {
        for (const std::string& id : *ids) {
            // An empty id is what a task that asks for none of a kind lists; it names nothing to log.
            if (id.empty()) continue;
            // An id that the shop does not know is logged and left out, so the later code can rely
            // on m_allItems holding no null.
            const Ref<ShopItem> item = m_shopManager->GetItemFromName(id);
            if (!item) {
                Log::Error("ShopItem is null: " + id);
                continue;
            }
            const int missions = item->freeAfterCompletedMissions;
            // An item that needs 5 missions becomes free from 5 completed ones on. A need of 0
            // means that missions do not free it, and its price is left alone.
            if (missions > 0 && m_numMissionsCompleted >= missions) item->MakeFree();
            // The item's own shop category decides its kind, not the list its id came from: Babies
            // are pets, and everything else is equipment.
            const bool pet = ShopManager::GetShopItemCategory(item) == ShopItem::Category::Babies;
            (pet ? m_petItems : m_equipmentItems).push_back(item);
        }
    }
    // Pets go before equipment, as in kPubOrder. The ranges and bookmark positions assume that
    // each kind is one unbroken run in this list.
    m_allItems = m_petItems;
    m_allItems.insert(m_allItems.end(), m_equipmentItems.begin(), m_equipmentItems.end());
}

int QRVMI_SP_SharkEquip::CountIn(PubCategory category) const {
    if (category == PubCategory::Pet) return static_cast<int>(m_petItems.size());
    if (category == PubCategory::Equipment) return static_cast<int>(m_equipmentItems.size());
    return 0;
}

// Gives each kind the first and last index of its run, both included: 2 pets and 3 pieces of
// equipment give 0 to 1 and 2 to 4. A kind without items gets no entry, so it is not counted as a
// bookmark later.
void QRVMI_SP_SharkEquip::CreateRanges() {
    m_categoryRanges.clear();
    int index = 0;
    for (const PubCategory category : kPubOrder) {
        const int count = CountIn(category);
        if (count == 0) continue;
        m_categoryRanges[category] = {index, index + count - 1};
        index += count;
    }
}

// Counts the bookmarks that stand before the card at this index, its own category's included. With
// 2 pets and 3 pieces of equipment, index 1 gives 1 and index 2 gives 2; an index of -1 gives 0,
// which CalcCategoryScrollX uses.
int QRVMI_SP_SharkEquip::GetBookmarksCountToIndex(int index) const {
    return static_cast<int>(std::ranges::count_if(kPubOrder, [&](PubCategory category) {
        const auto range = m_categoryRanges.find(category);
        return range != m_categoryRanges.end() && range->second.from <= index;
    }));
}

// Lays out the whole strip from the measured widths. With cards 100 wide, bookmarks 40 wide, 2
// pets and 3 pieces of equipment, the strip is 580 wide, the bookmarks stand at 0 and 240, and the
// first equipment card stands at 280.
void QRVMI_SP_SharkEquip::CalculateContentWidth() {
    if (m_poolItemView.empty() || m_bookmarks.empty()) return;
    m_itemViewWidth = m_poolItemView.front()->m_itemRectTransform->Width();
    m_bookmarkWidth = m_bookmarks.front()->Width();
    float width = m_itemViewWidth * static_cast<float>(m_allItems.size());
    float x = 0;
    for (const PubCategory category : kPubOrder) {
        const Handle<RectTransform>& bookmark = m_bookmarks[static_cast<size_t>(category)];
        const bool listed = CountIn(category) > 0;
        bookmark->GetGameObject()->SetActive(listed);
        if (!listed) continue;
        width += m_bookmarkWidth;
        bookmark->SetLocalPosition(Vector3(x, 0, 0));
        bookmark->SetLocalScale(Vector3(1, 1, 1));
        x += m_bookmarkWidth + m_itemViewWidth * static_cast<float>(CountIn(category));
    }
    m_scrollViewContent->SetSize(kHorizontal, width);
    // The first cards of the pool take the first items, so this layout fits a strip that stands at
    // its start. OpenEquipPanel and RebuildShopItems both reset the scroll position after it.
    for (int index = 0; index < static_cast<int>(m_poolItemView.size()); ++index) {
        const bool needed = index < static_cast<int>(m_allItems.size());
        m_poolItemView[index]->GetGameObject()->SetActive(needed);
        if (needed) PlaceCard(*m_poolItemView[index], index, 0);
    }
}

// Gives a card another item and moves it there. The index must be valid in m_allItems; the stored
// index is what later recycling counts from.
void QRVMI_SP_SharkEquip::PlaceCard(MenuEdit_ItemView& card, int index, float y) {
    card.m_shopItem = m_allItems[index];
    card.m_shopItemIndex = index;
    card.UpdateButton();
    card.m_itemRectTransform->SetLocalPosition(Vector3(CardX(index), y, 0));
}

// Cards before this one plus bookmarks up to it: with cards of 100 and bookmarks of 40, index 2
// behind two pets gives 200 + 80 = 280.
float QRVMI_SP_SharkEquip::CardX(int index) const {
    return m_itemViewWidth * static_cast<float>(index) +
           m_bookmarkWidth * static_cast<float>(GetBookmarksCountToIndex(index));
}

float QRVMI_SP_SharkEquip::ViewWidth() const { return m_scrollRect->Viewport()->Width(); }

// Falls back to Pet when nothing is listed, so the caller gets a usable category in any case.
PubCategory QRVMI_SP_SharkEquip::CalcFirstCategory() const {
    for (const PubCategory category : kPubOrder) {
        if (CountIn(category) > 0) return category;
    }
    return PubCategory::Pet;
}

// Skips empty categories and returns the given one when none follows. Callers read that unchanged
// value as "there is no next"; CalcPrevCategory does the same in the other direction.
PubCategory QRVMI_SP_SharkEquip::CalcNextCategory(PubCategory category) const {
    for (const PubCategory later : kPubOrder) {
        if (later > category && CountIn(later) > 0) return later;
    }
    return category;
}

PubCategory QRVMI_SP_SharkEquip::CalcPrevCategory(PubCategory category) const {
    for (auto earlier = std::rbegin(kPubOrder); earlier != std::rend(kPubOrder); ++earlier) {
        if (*earlier < category && CountIn(*earlier) > 0) return *earlier;
    }
    return category;
}

// Gives the strip position that puts a category's bookmark at the left edge. It is negative
// because the content moves left: with 2 pets, cards of 100 and bookmarks of 40, Equipment gives
// -(200 + 40) = -240, and Pet gives 0.
float QRVMI_SP_SharkEquip::CalcCategoryScrollX(PubCategory category) const {
    int before = 0;
    for (const PubCategory earlier : kPubOrder) {
        if (earlier < category) before += CountIn(earlier);
    }
    return -(m_itemViewWidth * static_cast<float>(before) +
             m_bookmarkWidth * static_cast<float>(GetBookmarksCountToIndex(before - 1)));
}

void QRVMI_SP_SharkEquip::OnChangeCategory() {
    m_arrowLeft->SetActive(CalcPrevCategory(m_currentCategory) != m_currentCategory);
    // The enabled state of this icon is also the answer OnButton_NextCategory reads to learn
    // whether another category follows.
    m_iconNextCategory->SetEnabled(CalcNextCategory(m_currentCategory) != m_currentCategory);
}

void QRVMI_SP_SharkEquip::OnButton_NextCategory() {
    if (m_iconNextCategory->Enabled()) {
        OnButton_CategoryBar(CalcNextCategory(m_currentCategory));
    } else {
        // In the last category the arrow goes to the end of the strip instead: content of 580 in a
        // view of 400 gives a target of -180.
        AutoScrollTo(-(m_scrollViewContent->Width() - ViewWidth()));
    }
    TarvoAnalytics::ReportUIButtonClick(TarvoAnalytics::EUIButton::itemsshop_arrow, "main_menu");
}

void QRVMI_SP_SharkEquip::OnButton_PreviousCategory() {
    // With no earlier category this returns the current one, so the strip glides back to the start
    // of that category.
    OnButton_CategoryBar(CalcPrevCategory(m_currentCategory));
    TarvoAnalytics::ReportUIButtonClick(TarvoAnalytics::EUIButton::itemsshop_arrow, "main_menu");
}

void QRVMI_SP_SharkEquip::OnButton_CategoryBar(PubCategory category) {
    m_currentCategory = category;
    OnChangeCategory();
    AutoScrollTo(CalcCategoryScrollX(category));
}

void QRVMI_SP_SharkEquip::AutoScrollTo(float targetX) {
    // A target not worth gliding to changes nothing here; any other replaces a glide already
    // running and starts its timer afresh.
    if (!CardStripGlide::WorthStarting(*m_scrollViewContent, targetX)) return;
    mAutoScroll_targetX = targetX;
    mAutoScroll_running = true;
    mAutoScroll_Timer = 0;
}

void QRVMI_SP_SharkEquip::UpdateAutoScroll() {
    if (!mAutoScroll_running) return;
    if (CardStripGlide::Step(*m_scrollViewContent, mAutoScroll_targetX, mAutoScroll_running, mAutoScroll_Timer)) {
        // The scroll view's own movement is stopped so that it does not carry the strip past the
        // target. The category was already set by the button, so the refresh is told not to derive
        // it again.
        m_scrollRect->StopMovement();
        RefreshItemsScrollPosition(false);
    }
    mAutoScroll_Timer += Time::Delta();
}

void QRVMI_SP_SharkEquip::OnScrollItems_valueChanged(Vector2) { RefreshItemsScrollPosition(true); }

void QRVMI_SP_SharkEquip::RefreshItemsScrollPosition(bool trackCategory) {
    if (m_allItems.empty() || m_poolItemView.empty()) return;
    const Vector3 position = m_scrollViewContent->LocalPosition();
    const float y = m_poolItemView.front()->m_itemRectTransform->LocalPosition().y;
    const GUIRoot& root = *GUIRoot::Instance();
    const int count = static_cast<int>(m_allItems.size());
    // The strip moved left, so cards that have gone out on the left are free. Each jumps ahead by
    // MAX_POOL_ITEM_VIEW items and lands right behind the others. With a pool smaller than that,
    // the new index lies beyond the list and no card moves.
    if (position.x < m_oldPos.x) {
        for (const Card& card : m_poolItemView) {
            const int index = card->m_shopItemIndex + MAX_POOL_ITEM_VIEW;
            if (index < count && root.RectOutForLeft(card->m_itemRectTransform, m_itemViewWidth))
                PlaceCard(*card, index, y);
        }
    } else if (position.x > m_oldPos.x) {
        // The strip moved right: the same in reverse, from the last card of the pool backwards,
        // with the limit at index 0.
        for (auto card = m_poolItemView.rbegin(); card != m_poolItemView.rend(); ++card) {
            const int index = (*card)->m_shopItemIndex - MAX_POOL_ITEM_VIEW;
            if (index >= 0 && root.RectOutForRight((*card)->m_itemRectTransform, m_itemViewWidth))
                PlaceCard(**card, index, y);
        }
    }
    const float scrolled = std::abs(m_scrollViewContent->AnchoredPosition().x);
    // With a strip of 580, a view of 400 and cards of 100, the limit is 530, so the right arrow
    // goes out once 130 or more has been scrolled.
    m_arrowRight->SetActive(scrolled + ViewWidth() < m_scrollViewContent->Width() - m_itemViewWidth + kPubArrowSlack);
    const Vector3 moved = position - m_oldPos;
    // During a glide the category in view is ignored; otherwise passing over the strip would
    // overwrite the category the player has just chosen.
    if (trackCategory && !mAutoScroll_running && Dot(moved, moved) >= kPubLeastSquaredMove) {
        // The new category is stored before the comparison, since OnChangeCategory works out the
        // arrows from m_currentCategory.
        if (const PubCategory inView = CategoryInView(); std::exchange(m_currentCategory, inView) != inView)
            OnChangeCategory();
    }
    // Stored last, because the direction and the distance above are measured against the previous
    // position.
    m_oldPos = position;
}

PubCategory QRVMI_SP_SharkEquip::CategoryInView() const {
    const float scrolled = std::abs(m_scrollViewContent->AnchoredPosition().x);
    // At the start the first category wins whatever the centre says: in a view of 600 the centre
    // is at 300, already past a second bookmark at 240.
    if (scrolled <= kPubAtStart) return CalcFirstCategory();
    const float centre = scrolled + ViewWidth() / 2;
    PubCategory found = m_currentCategory;
    // The last listed category whose bookmark lies left of the view's centre is taken; if there is
    // none, the current one stays.
    for (const PubCategory category : kPubOrder) {
        if (CountIn(category) > 0 && m_bookmarks[static_cast<size_t>(category)]->LocalPosition().x < centre)
            found = category;
    }
    return found;
}

// Makes either the cards or the capture button reachable by navigation, not both: focus enters
// through the button, and once inside it moves from card to card.
void QRVMI_SP_SharkEquip::SetRowNavigable(bool navigable) {
    const auto modeFor = [](bool on) { return on ? NavigationMode::Automatic : NavigationMode::None; };
    m_btnToCaptureJoypad->GetComponent<Button>()->navigation.mode = modeFor(!navigable);
    for (const Card& card : m_poolItemView) {
        if (card->m_btnUsedByJoypad) card->m_btnUsedByJoypad->navigation.mode = modeFor(navigable);
    }
}

void QRVMI_SP_SharkEquip::OnJoypadCaptured() {
    if (!PadConnected() || m_poolItemView.empty()) return;
    SetRowNavigable(true);
    // The exit callback is removed while focus moves into the row and set again after a card has
    // been selected, so that the move itself is not taken for leaving.
    m_scrollRectPos->CallWhenJoypadFocusExit(nullptr);
    const auto enter = [this] {
        const Handle<GameObject> last = mLastButtonSelectedByJoypad;
        // Returns to the card that was selected last, or to the first card if there is none.
        SetButtonSelectedForJoystick(last ? last : m_poolItemView.front()->GetGameObject());
        m_scrollRectPos->CallWhenJoypadFocusExit({this, &QRVMI_SP_SharkEquip::OnJoypadLeft});
    };
    // The selection waits a moment, so the navigation modes set above are in place before focus
    // moves.
    Rozu::Wait(kPubFocusDelay, {this, enter});
}

void QRVMI_SP_SharkEquip::OnJoypadLeft(Handle<GameObject> lastSelected) {
    // Remembers where the player left the row, so that the next entry resumes there.
    mLastButtonSelectedByJoypad = lastSelected;
    SetRowNavigable(false);
}

void QRVMI_SP_SharkEquip::SetJoypadFocus(const Handle<GameObject>& cell) {
    mLastButtonSelectedByJoypad = cell;
    OnJoypadCaptured();
}

void QRVMI_SP_SharkEquip::OnButton_ItemsAreaUsingJoypad(const Card& card) {
    const std::vector<Handle<Button>> buttons = card->GetComponentsInChildren<Button>();
    // Presses the last button found in the card, and only if there is more than one; a card with a
    // single button does nothing here.
    if (buttons.size() > 1) buttons.back()->onClick();
}

// Reads the shop again for the same ids while the panel is open. The pool keeps its size because
// the ids have not changed, and the strip goes back to its start, where the fresh layout places
// the cards.
void QRVMI_SP_SharkEquip::RebuildShopItems() {
    m_petItems.clear();
    m_equipmentItems.clear();
    m_allItems.clear();
    m_shopManager->RebuildShop();
    if (!m_poolItemView.empty()) PopulateItems();
    CalculateContentWidth();
    m_scrollViewContent->SetAnchoredPosition(Vector2(0, 0));
    m_oldPos = m_scrollViewContent->LocalPosition();
}

void QRVMI_SP_SharkEquip::UpdateItemsBar(const Ref<ShopItem>& itemToFocus) {
    for (const Card& card : m_poolItemView) {
        // Hidden cards are surplus ones without an item of the current list, so they are not
        // redrawn.
        if (card->GetGameObject()->ActiveSelf()) card->UpdateButton(itemToFocus);
    }
}

}  // namespace QRV
