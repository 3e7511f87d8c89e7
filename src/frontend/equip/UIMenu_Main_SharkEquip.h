#pragma once

#include <map>

#include "shop/catalog/ShopItem.h"
#include "ui/framework/EPopupType.h"
#include "ui/framework/UIMenu.h"

namespace engine {
class Image;
class RectTransform;
class ScrollView;
}  // namespace engine
class ButtonListener;
class ColorGrid;
class CrossPromo;
class InventoryManager;
class Menu_Shark;
class MenuEdit_ItemView;
class ScrollViewPosition;
class SharkStats;
class ShopManager;
class UIMenu_Main;

/// The main menu's equipment panel: a strip of item cards, by category, in which the player buys and equips things for
/// the shark on show. Ten cards are recycled as the strip scrolls. Its template is "UIPrefabs/Menus/Main/SharkEquip".
/// The work is split over SharkEquip{Items,Scrolling,Buying,Colors}.cpp.
class UIMenu_Main_SharkEquip : public UIMenu {
public:
    using Category = ShopItem::Category;
    using Card = Handle<MenuEdit_ItemView>;
    using Items = std::vector<Ref<ShopItem>>;

    static constexpr std::string_view shopItemRedeem = "ExchangeBox";
    /// The gift boxes, and the store products that sell them.
    static const std::map<std::string, std::string> shopItemPIDs;
    /// The place of a category's button in the bar.
    static const std::map<Category, int> cateListDic;

    UIMenu_Main_SharkEquip();
    ~UIMenu_Main_SharkEquip() override;

    void OpenEquipPanel(SharkType shark);
    void CloseEquipPanel();
    void OnButton_CloseEquipPanel();
    /// True when the key went to the colour editor.
    bool OnBackBucttonPressed();
    void OnMenuClosed() override;
    void RefreshRemoveAllButton();

    // The list
    /// It also makes `shark` the current one.
    int GetItemsNewCount(SharkType shark, bool rebuildShop);
    void RebuildShopItems();
    /// Refills the categories, and appends them to the whole list.
    void CheckShopItemsCategory();
    Items& getAllItems() { return m_allItems; }
    /// How many new items each category's badge counts.
    std::map<Category, int>& categoriesNewNotifications() { return m_categoriesNewNotifications; }
    bool ShopItemCanBePopuplated(const Ref<ShopItem>& item) const;
    void UpdateItemsBar();

    // Scrolling and focus
    void AutoScrollTo(const Ref<ShopItem>& item);
    void scrollToShopItem(std::string id);
    void OnButton_NextCategory();
    void OnButton_PreviousCategory();
    void OnButton_CategoryBar(Category category);
    void SetJoypadFocus(const Handle<GameObject>& button);
    void OnButton_ItemsAreaUsingJoypad(const Card& card);

    // Buying and equipping
    void OnButton_Buy(const Card& card);
    void OnButton_Equip(const Card& card);
    void OnButton_Upgrade(const Card& card);
    void OnButton_UnequipAll();
    void FinishBuyItem(const Ref<ShopItem>& item);
    void buyShopItemCallback(ECloseAction closeAction, const Card& card);

    // The colour editor
    void OnButton_EditSkinColors(const Card& card) { OpenEditColorsPanel(card); }
    void OpenEditColorsPanel(const Card& card);
    void OnButton_ConfirmEditedColors();
    void OnButton_CancelEditedColors();
    void CloseEditColorsPanel();

    Handle<UIMenu_Main> m_menuMain;  // defaults to the one above it
    SharkType m_currentShark = SharkType::none;
    Category m_currentCategory = Category::Packs;
    std::vector<Card> m_poolItemView;
    bool m_isEditingColors = false;
    bool m_isBuying = false;  // the edited skin is on trial

private:
    static constexpr int MAX_POOL_ITEM_VIEW = 10;
    static constexpr float m_bookmarkWidth = 100;

    struct IndexRange {
        int first = 0, last = 0;
    };

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void SetCurrentShark(SharkType shark);
    void CreateBookmarks();
    void CreatPoolItemView();
    void FitHighlight();
    const Handle<RectTransform>& BarButtonOf(Category category) const;

    void PopulateItems();
    void RemoveAllItems();
    /// None for a category that the strip does not show.
    Items* GetCategoryItemsList(Category category);
    const Items* GetCategoryItemsList(Category category) const;
    int CountIn(Category category) const;
    void AddItemToCategoryList(const Ref<ShopItem>& item);
    bool ShopItemCanBePopuplatedTarvo(const Ref<ShopItem>& item) const;
    static void ReportPromotionViewed(const std::string& itemId);
    bool SuitsCurrentShark(const ShopItem& item) const;
    bool ShopItemIsNew(const ShopItem& item) const;
    void CreateRanges();
    void LoadNewNotifications();
    void UpdateNewNotifications(Category category);
    void NoteItemSeen(const Ref<ShopItem>& item);

    void CalculateContentWidth();
    void PlaceCard(MenuEdit_ItemView& card, int index, float y);
    float CardX(int index) const;
    int GetBookmarksCountToIndex(int index) const;
    Category CalcFirstCategory() const;
    Category CalcNextCategory(Category category) const;
    Category CalcPrevCategory(Category category) const;
    float CalcCategoryScrollX(Category category) const;
    void OnChangeCategory();
    void AutoScrollTo(float targetX);
    Routine doScrollToShopItem(std::string id);
    void UpdateAutoScroll();
    void OnScrollItems_valueChanged(Vector2 position);
    void RefreshItemsScrollPosition(bool trackCategory);
    void RecycleCards(float moved);
    Category CategoryInView() const;
    float ViewWidth() const;
    void OnJoypadCaptured();
    void OnJoypadLeft(Handle<GameObject> lastSelected);
    void SetStripNavigable(bool navigable);
    void RecaptureAfterPopup();
    void UpdateCategoriesJoypad();
    void SetFirstItemCategorySelected();

    void OnButton_BuyTarvo(const Card& card, Callback<bool()> firstChoice);
    bool TryRegionalRoute(const Card& card);
    void OpenSetPopup(const Ref<ShopItem>& item);
    void OpenDiscoveryPack(const Card& card);
    void OpenBuyPopup(const Card& card);
    void OnBuyPopupClosed(ECloseAction action, const Card& card, const Ref<ShopItem>& item, bool wasNew,
                          const Ref<CrossPromo>& promo);
    void ShowReward(const Card& card, const Ref<ShopItem>& item, const Handle<GameObject>& selected);
    void UnequipAll();

    void PopulateSkinButtonAs_BuyOrConfirm(const Card& card);
    void StoreEditedColors(ShopItem& item) const;
    void KeepTrialSkin(const Card& card);
    std::string WornSkinId() const;

    static inline std::vector<std::string> mCrossPromoItemsViewed;

    Handle<GameObject> m_equipPanel;
    Handle<GameObject> m_removeAllButton;
    Handle<GameObject> m_arrowLeft;
    Handle<GameObject> m_arrowRight;
    Handle<Image> m_iconPreviousCategory;
    Handle<Image> m_iconNextCategory;
    Handle<RectTransform> m_equipPanelTransform;
    Handle<RectTransform> m_scrollViewContent;
    Handle<ScrollView> m_scrollRect;
    Handle<RectTransform> m_categoriesArea;
    std::vector<Handle<RectTransform>> m_categoriesBar;
    Handle<RectTransform> m_categorySelected;
    Handle<ColorGrid> m_colorGrid;
    Handle<GameObject> m_palettePanel;
    Handle<GameObject> m_buyEditableSkinButton;
    Handle<ButtonListener> m_btnToCaptureJoypad;
    Handle<ScrollViewPosition> m_scrollRectPos;
    bool m_CategoriesBarEnabled = true;

    Ref<SharkStats> m_sharkStats;
    Ref<ShopManager> m_shopManager;
    Ref<InventoryManager> m_inventoryManager;
    Handle<Menu_Shark> m_currentMenuShark;
    int m_numMissionsCompleted = 0;

    Items m_packItems, m_itemSetItems, m_skinItems, m_babyItems, m_hatItems, m_faceItems, m_neckItems, m_finItems,
        m_bodyItems, m_bellyItems, m_miscItems;
    Items m_allItems;
    std::map<Category, IndexRange> m_categoryRanges;
    std::map<Category, Handle<RectTransform>> m_bookmarks;
    std::map<Category, int> m_categoriesNewNotifications;
    std::map<Category, Handle<GameObject>> m_newsNotifications;

    float m_itemViewWidth = 0;
    Vector3 m_oldPos{0, 0, 0};
    bool mAutoScroll_running = false;
    float mAutoScroll_targetX = 0;
    float mAutoScroll_Timer = 0;
    float mJoystickPressTimer = 0;
    Handle<GameObject> mLastButtonSelectedByJoypad;

    bool m_isFinishingPurchase = false;  // accepted but not yet paid: a second one could overdraw
    Card m_itemToBuy;
    std::string m_currentSkinId;  // what the shark wore when the editor opened

    REGISTERED(UIMenu_Main_SharkEquip, UIMenu);
};
