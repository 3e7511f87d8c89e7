/*
 * Opens, fills and closes the equip panel and keeps its category highlight in place.
 * OpenEquipPanel fixes the current shark first, then sees that the bookmarks and card pool exist,
 * rebuilds the items, and only then picks a category and fits the highlight to it. CloseEquipPanel
 * ends any colour edit, hides the panel and gives shark dragging back to the carousel. Between the
 * two, Update moves the highlight and drives the scrolling and joypad steps each frame.
 */
#include "frontend/equip/UIMenu_Main_SharkEquip.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/Layout.h"
#include "frontend/equip/ColorGrid.h"
#include "frontend/equip/MenuEdit_ItemView.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "frontend/sharks/Menu_Shark.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "liveops/missions/MissionAchievementsManager.h"
#include "regional/shell/celebrations/SummerCelebrationUIManager.h"
#include "shop/catalog/ShopManager.h"
#include "shop/inventory/InventoryManager.h"
#include "ui/framework/Atlas.h"
#include "ui/framework/ButtonListener.h"
#include "ui/widgets/ScrollViewPosition.h"

namespace {

// Added to the whole width, not to each side: a button 120 wide gets a highlight 140 wide.
constexpr float kHighlightExtraWidth = 20;

}  // namespace

const std::map<std::string, std::string> UIMenu_Main_SharkEquip::shopItemPIDs{
    {"GIFT_BOX_10", "com.tarvo.Gulpy.expand9"},
    {"GIFT_BOX_15", "com.tarvo.Gulpy.expand3"},
    {"GIFT_BOX_20", "com.tarvo.Gulpy.expand4"},
    {"GIFT_BOX_30", "com.tarvo.Gulpy.expand10"},
};

// Numbers the categories from 0 in the order of m_categoriesOrder, so the third one gets 2.
// BarButtonOf uses that number as an index, so the template must list m_categoriesBar in the same
// order.
const std::map<ShopItem::Category, int> UIMenu_Main_SharkEquip::cateListDic = [] {
    std::map<Category, int> places;
    for (int place = 0; const Category category : ShopManager::m_categoriesOrder) places[category] = place++;
    return places;
}();

REGISTER(UIMenu_Main_SharkEquip) {
    // May be left unset in the template, in which case Awake looks for it among the parents.
    OPTIONAL_FIELD(m_menuMain);
    FIELD(m_equipPanel);
    FIELD(m_removeAllButton);
    FIELD(m_arrowLeft);
    FIELD(m_arrowRight);
    FIELD(m_iconPreviousCategory);
    FIELD(m_iconNextCategory);
    FIELD(m_equipPanelTransform);
    FIELD(m_scrollViewContent);
    FIELD(m_scrollRect);
    FIELD(m_categoriesArea);
    FIELD(m_categoriesBar);
    FIELD(m_categorySelected);
    FIELD(m_colorGrid);
    FIELD(m_palettePanel);
    FIELD(m_buyEditableSkinButton);
    FIELD(m_btnToCaptureJoypad);
    FIELD(m_scrollRectPos);
    FIELD(m_CategoriesBarEnabled);
    MESSAGE(OnButton_CloseEquipPanel);
    MESSAGE(OnButton_NextCategory);
    MESSAGE(OnButton_PreviousCategory);
    MESSAGE(OnButton_CategoryBar);
    MESSAGE(OnButton_UnequipAll);
    MESSAGE(OnButton_ConfirmEditedColors);
    MESSAGE(OnButton_CancelEditedColors);
}

// The main menu asks for the count of new items while the panel is still inactive, before `Awake`.
UIMenu_Main_SharkEquip::UIMenu_Main_SharkEquip() {
    // Without a Rozu the three references stay unset. The panel's methods use them unchecked, so
    // they need a Rozu that existed at construction.
    if (!Rozu::_Instance) return;
    m_sharkStats = Rozu::_Instance->_SharkStats;
    m_shopManager = Rozu::_Instance->_ShopManager;
    m_inventoryManager = Rozu::_Instance->_InventoryManager;
}

UIMenu_Main_SharkEquip::~UIMenu_Main_SharkEquip() = default;

void UIMenu_Main_SharkEquip::Awake() {
    // Inactive parents are searched too, as the menu above may be switched off at this moment.
    if (!m_menuMain) m_menuMain = GetComponentInParent<UIMenu_Main>(Inactive::Include);
    m_equipPanel->SetActive(false);
    m_palettePanel->SetActive(false);
    m_scrollRect->onValueChanged += {this, &UIMenu_Main_SharkEquip::OnScrollItems_valueChanged};
    m_btnToCaptureJoypad->OnSelectCallback({this, &UIMenu_Main_SharkEquip::OnJoypadCaptured});
    // With the bar hidden, the panel's y drops by the bar's height to take up its room: y 300 and
    // a bar 80 high give 220.
    if (!m_CategoriesBarEnabled) {
        m_categoriesArea->GetGameObject()->SetActive(false);
        m_equipPanelTransform->SetAnchoredPosition(m_equipPanelTransform->AnchoredPosition() -
                                                   Vector2(0, m_categoriesArea->Height()));
    }
    SummerCelebrationUIManager::Instance()->sharkEquipObj = this;
}

void UIMenu_Main_SharkEquip::OnDestroy() {
    // Undoes the subscription made in Awake. The scroll view may already be gone during teardown,
    // hence the test.
    if (m_scrollRect) m_scrollRect->onValueChanged -= {this, &UIMenu_Main_SharkEquip::OnScrollItems_valueChanged};
    m_bookmarks.clear();
}

void UIMenu_Main_SharkEquip::Update() {
    if (!m_isEditingColors) {
        // Only x follows the button; y stays as the template set it. Reading the position each
        // frame keeps the highlight right when the layout moves the buttons.
        m_categorySelected->SetAnchoredPosition(
            {BarButtonOf(m_currentCategory)->AnchoredPosition().x, m_categorySelected->AnchoredPosition().y});
    }
    UpdateAutoScroll();
    UpdateCategoriesJoypad();
    RecaptureAfterPopup();
}

// Both lookups throw std::out_of_range: one for a category missing from m_categoriesOrder, the
// other for a bar with fewer buttons than that order.
const Handle<RectTransform>& UIMenu_Main_SharkEquip::BarButtonOf(Category category) const {
    return m_categoriesBar.at(cateListDic.at(category));
}

// Also writes the choice to the shared SharkStats, so other users of its currentShark see the
// change.
void UIMenu_Main_SharkEquip::SetCurrentShark(SharkType shark) {
    m_currentShark = m_sharkStats->currentShark = shark;
    m_currentMenuShark = SharksCarouselManager::Instance()->GetMenuShark(shark);
}

void UIMenu_Main_SharkEquip::OpenEquipPanel(SharkType shark) {
    SetCurrentShark(shark);
    // Stays off while the panel is open; CloseEquipPanel turns it on again.
    SharksCarouselManager::Instance()->SharkDragEnabled = false;
    m_inventoryManager->mCurrentMenuShark = shark;
    m_numMissionsCompleted = Rozu::_Instance->_MissionAchievementsManager->GetTotalNumCompleteMissions();

    m_equipPanel->SetActive(true);
    CreateBookmarks();
    CreatPoolItemView();
    RebuildShopItems();
    RefreshRemoveAllButton();
    // The content keeps its offset from the last visit, so it is put back to the start of the
    // strip.
    m_scrollViewContent->SetAnchoredPosition(kZero2);
    m_currentCategory = CalcFirstCategory();
    OnChangeCategory();
    // At the start of the strip there is nothing further left to go to.
    m_arrowLeft->SetActive(false);
    m_arrowRight->SetActive(true);

    // Cleared before the capture, which then starts without a button remembered from an earlier
    // opening.
    mLastButtonSelectedByJoypad = nullptr;
    OnJoypadCaptured();
    TarvoAnalytics::ReportItemsShopEntry(shark);
    if (PlatformUtils::Instance().IsAndroidPC) mUsingKeyboardInAndroidPC = AnyKeyDown();
    FitHighlight();
}

void UIMenu_Main_SharkEquip::FitHighlight() {
    // The button's width is only current once the layout has run, so the rebuild must come before
    // it is read.
    Layout::RebuildNow(m_categoriesArea);
    m_categorySelected->SetSize(kHorizontal, BarButtonOf(m_currentCategory)->Width() + kHighlightExtraWidth);
}

void UIMenu_Main_SharkEquip::CreateBookmarks() {
    // The bookmarks are made at the first opening and reused; a filled map is the sign that they
    // exist.
    if (!m_bookmarks.empty()) return;
    const auto source = Resources::Load<RectTransform>("UIPrefabs/Nested/Nested_edit_bookmark_category");
    for (const Category category : ShopManager::m_categoriesOrder) {
        const Handle<RectTransform> bookmark = m_bookmarks[category] = Instantiate(source, m_scrollViewContent);
        bookmark->GetGameObject()->SetName(Concat("Bookmark_", category));
        bookmark->Find("IcCategory")
            ->GetComponent<Image>()
            ->SetSprite(Atlas::GetBookmarkCategoryIcon(static_cast<int>(category)));
    }
}

void UIMenu_Main_SharkEquip::CreatPoolItemView() {
    const auto source = Resources::Load<MenuEdit_ItemView>("UIPrefabs/Nested/Nested_edit_item_scroll");
    // A template that failed to load leaves the pool empty, so the next opening tries again.
    if (!m_poolItemView.empty() || !source) return;
    for (int i = 0; i < MAX_POOL_ITEM_VIEW; ++i) {
        const Card card = m_poolItemView.emplace_back(Instantiate(source, m_scrollViewContent));
        card->m_menuSharkEquip = this;
        card->m_itemRectTransform = RectTransform::Require(*card);
        card->GetGameObject()->SetName(Concat("ItemView_", i));
    }
}

void UIMenu_Main_SharkEquip::CloseEquipPanel() {
    CloseEditColorsPanel();
    m_equipPanel->SetActive(false);
    SharksCarouselManager::Instance()->SharkDragEnabled = true;
    RemoveAllItems();
}

// Passes the request to the main menu and does not hide the panel itself.
void UIMenu_Main_SharkEquip::OnButton_CloseEquipPanel() { m_menuMain->OnTryCloseEquipPanel(); }

// On false nothing has changed here, and the caller still has the key to deal with.
bool UIMenu_Main_SharkEquip::OnBackBucttonPressed() {
    if (!m_isEditingColors) return false;
    OnButton_CancelEditedColors();
    return true;
}

// Closing the menu in the middle of an edit counts as cancelling it.
void UIMenu_Main_SharkEquip::OnMenuClosed() {
    if (m_isEditingColors) OnButton_CancelEditedColors();
}

// Update does not do this, so whoever changes the shark's equipment must call it afterwards.
void UIMenu_Main_SharkEquip::RefreshRemoveAllButton() {
    m_removeAllButton->SetActive(!m_inventoryManager->GetEquippedItems(m_currentShark).empty());
}
