/*
 * Registers the menu class and defines its constructor, its destructor and the hooks for its life
 * cycle, its panel and its scrolling, in which control goes to PENDING(); the close button alone
 * also calls on into UIMenu_Main.
 */
#include "engine/core/Register.h"
#include "frontend/equip/UIMenu_Main_SharkEquip.h"
#include "frontend/mainmenu/UIMenu_Main.h"

REGISTER(UIMenu_Main_SharkEquip) {}

UIMenu_Main_SharkEquip::UIMenu_Main_SharkEquip() = default;
UIMenu_Main_SharkEquip::~UIMenu_Main_SharkEquip() = default;

void UIMenu_Main_SharkEquip::Awake() { PENDING(); }
void UIMenu_Main_SharkEquip::Update() { PENDING(); }
void UIMenu_Main_SharkEquip::OnDestroy() { PENDING(); }
void UIMenu_Main_SharkEquip::OnMenuClosed() { PENDING(); }
void UIMenu_Main_SharkEquip::OpenEquipPanel(SharkType /*shark*/) { PENDING(); }
void UIMenu_Main_SharkEquip::CloseEquipPanel() { PENDING(); }

void UIMenu_Main_SharkEquip::OnButton_CloseEquipPanel() {
    PENDING();
    // The panel is not closed here: the request goes to the current main menu, which has to exist
    // because the result of Current() is used without a check.
    UIMenu_Main::Current()->OnTryCloseEquipPanel();
}

bool UIMenu_Main_SharkEquip::OnBackBucttonPressed() {
    PENDING();
    return false;
}

int UIMenu_Main_SharkEquip::GetItemsNewCount(SharkType /*shark*/, bool /*rebuildShop*/) {
    PENDING();
    return 0;
}

void UIMenu_Main_SharkEquip::AutoScrollTo(const Ref<ShopItem>& /*item*/) { PENDING(); }
void UIMenu_Main_SharkEquip::RebuildShopItems() { PENDING(); }
void UIMenu_Main_SharkEquip::RefreshRemoveAllButton() { PENDING(); }
