/*
 * Declares the state and entry points of a scrolling shop strip that holds two kinds of item in
 * one run of places. Opening takes a shark and two lists of ids; the item lists, the range of
 * places for each category and the pooled cards are members beside them. Handlers for a single
 * item receive its card, while those for categories work on the strip as a whole. Scrolling,
 * auto-scroll and pad focus are members too, so they last from one frame to the next.
 */
#pragma once

#include <map>

#include "foundation/Prelude.h"
#include "sharks/SharkType.h"
#include "ui/framework/UIJoystickLayer.h"

namespace engine {
// Forward declarations are enough for the handles below; a source file that calls through them has
// to include the full headers itself.
class Image;
class RectTransform;
class ScrollView;
}  // namespace engine
class ButtonListener;
class InventoryManager;
class Menu_Shark;
class MenuEdit_ItemView;
class ScrollViewPosition;
class SharkStats;
class ShopItem;
class ShopManager;

namespace QRV {

/// The item strip of a pub task's set-up view: the task's pets, then its equipment, each group behind a bookmark, in
/// item cards on which the player buys, wears, switches or upgrades them for the task's shark. Ten cards are recycled
/// as the strip scrolls. The buying and wearing live in SharkPubEquipBuying.cpp.
class QRVMI_SP_SharkEquip : public UIJoystickLayer {
public:
    // Count is written out by hand, so a new category needs both its own value before it and a
    // higher Count.
    CLASS_ENUM(PubCategory, Unassigned = -1, Pet = 0, Equipment = 1, Count = 2);
    using Card = Handle<MenuEdit_ItemView>;
    using Items = std::vector<Ref<ShopItem>>;
    /// The first and last place of a category's items in the strip.
    struct Range {
        // Both ends are inclusive: three pets and two pieces of equipment take 0 to 2 and 3 to 4.
        // The default 0 to 0 therefore reads as one item, not as none.
        int from = 0, to = 0;
    };

    static constexpr int MAX_POOL_ITEM_VIEW = 10;

    ~QRVMI_SP_SharkEquip() override;

    void OpenEquipPanel(SharkType shark, const std::vector<std::string>& petIds,
                        const std::vector<std::string>& equipIds);
    void CloseEquipPanel();
    void OnButton_OnceEquipAll();

    void OnButton_Buy(const Card& card);
    void OnButton_Equip(const Card& card);
    void OnButton_Upgrade(const Card& card);
    void OnButton_ItemsAreaUsingJoypad(const Card& card);
    void OnButton_NextCategory();
    void OnButton_PreviousCategory();
    void OnButton_CategoryBar(PubCategory category);
    void OnButton_UnequipAll();
    void OnButton_CloseEquipPanel();
    void SetJoypadFocus(const Handle<GameObject>& cell);
    void FinishBuyItem(const Card& card);
    void RebuildShopItems();
    void UpdateItemsBar(const Ref<ShopItem>& itemToFocus = nullptr);

    std::vector<Handle<Image>> m_categorySprites;
    Handle<GameObject> m_equipPanel;
    Handle<GameObject> m_arrowLeft;
    Handle<GameObject> m_arrowRight;
    Handle<Image> m_iconPreviousCategory;
    Handle<Image> m_iconNextCategory;
    Handle<RectTransform> m_scrollViewContent;
    Handle<ScrollView> m_scrollRect;
    Handle<ButtonListener> m_btnToCaptureJoypad;
    Handle<ScrollViewPosition> m_scrollRectPos;

    Ref<SharkStats> m_sharkStats;
    Ref<ShopManager> m_shopManager;
    Ref<InventoryManager> m_inventoryManager;
    // Holds -1 until a shark is assigned, so it must not serve as an index before that.
    SharkType m_currentShark = static_cast<SharkType>(-1);
    Handle<Menu_Shark> m_currentMenuShark;
    int m_numMissionsCompleted = 0;
    std::vector<std::string> m_allPets, m_allEquips;  // the task's ids, while the chooser is open
    std::vector<Handle<RectTransform>> m_bookmarks;
    // Indexing with [] adds a 0 to 0 range for a category that is absent, so test with find first.
    std::map<PubCategory, Range> m_categoryRanges;
    // Starts at Pet whether or not the task has pets.
    PubCategory m_currentCategory = PubCategory::Pet;
    Items m_petItems, m_equipmentItems, m_allItems;
    std::vector<Card> m_poolItemView;
    // Both widths start at 0, and dividing by them before they are set yields no usable place.
    float m_itemViewWidth = 0;
    float m_bookmarkWidth = 0;
    Vector3 m_oldPos{0, 0, 0};
    bool mAutoScroll_running = false;
    float mAutoScroll_targetX = 0;
    float mAutoScroll_Timer = 0;
    Handle<GameObject> mLastButtonSelectedByJoypad;

private:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void CreateBookmarks();
    void FitPool(int needed);
    void PopulateItems();
    void AddShopItemsCategory();
    void CreateRanges();
    int CountIn(PubCategory category) const;
    int GetBookmarksCountToIndex(int index) const;
    void CalculateContentWidth();
    // Takes a plain reference, so the caller must already have a live card.
    void PlaceCard(MenuEdit_ItemView& card, int index, float y);
    float CardX(int index) const;
    float ViewWidth() const;
    PubCategory CalcFirstCategory() const;
    PubCategory CalcNextCategory(PubCategory category) const;
    PubCategory CalcPrevCategory(PubCategory category) const;
    float CalcCategoryScrollX(PubCategory category) const;
    void OnChangeCategory();
    void AutoScrollTo(float targetX);
    void UpdateAutoScroll();
    void OnScrollItems_valueChanged(Vector2 position);
    void RefreshItemsScrollPosition(bool trackCategory);
    PubCategory CategoryInView() const;
    void OnJoypadCaptured();
    void OnJoypadLeft(Handle<GameObject> lastSelected);
    void SetRowNavigable(bool navigable);

    void OpenBuyPopup(const Card& card);
    void UnequipEverything();

    REGISTERED(QRVMI_SP_SharkEquip, UIJoystickLayer);
};

}  // namespace QRV
