/*
 * Gives the regional menus their shared parts: a frame with a back button, overlays and buttons
 * tied to the menu beneath them, and a text badge. A Menu builds its MenuBase as it awakes and is
 * stored there as menuRoot, so the frame's OnBack and the back key both end in the menu's
 * OnBackButtonClicked.
 */
#include "app/boot/Rozu.h"
#include "engine/core/Register.h"
#include "engine/ui/Label.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/menus/ButtonOnMenu.h"
#include "regional/shell/menus/Menu.h"
#include "regional/shell/menus/NotificationGlobe.h"
#include "regional/shell/menus/QRVMenu.h"
#include "shop/currency/CurrencyManager.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/PopupManager.h"

namespace QRV {

REGISTER(QRVMenu) {}

Handle<GameObject> QRVMenu::createOnMenu(std::string_view templatePath, const Handle<UIMenu>& menu) {
    const Handle<GameObject> overlay =
        GUIRoot::Instance()->instantiateOnMenuLayer(Resources::Load<GameObject>(templatePath));
    // The template's root object has to carry a QRVMenu or a type derived from it, as the result
    // is used untested.
    overlay->GetComponent<QRVMenu>()->menu = menu;
    return overlay;
}

// Without a menu the overlay counts as blocked, while a ButtonOnMenu without one lets touches
// through.
bool QRVMenu::IsMenuTouchBlocked() const { return !menu || menu->IsMenuTouchBlockedQRV(); }

REGISTER(ButtonOnMenu) {}

bool ButtonOnMenu::isMenuTouchBlocked() const { return menu && menu->IsMenuTouchBlockedQRV(); }

REGISTER(Menu) {}

void Menu::Awake() {
    MenuBase::createOn(this);
    // A popup that hid the coins and gems, such as a shark's discount that a launch announced before it opened this
    // menu, keeps them hidden: the popup shows them again as it closes.
    CurrencyManager& currencies = *CurrencyManager::Instance();
    if (PopupManager::Instance()->GetPopupsCount() > 0 && !currencies.isUICurrencyEnabled()) return;
    currencies.InitializeUICurrency();
}

void Menu::Update() {
    UIMenu::Update();
    // The key is ignored while a popup shows or a spinner runs, so it cannot leave the menu from
    // beneath them.
    if (!ZQEAPI::isPopupShowing() && Rozu::IsBackButtonPressed() && !ZQEAPI::isSpinnerRunning()) OnBackButtonClicked();
}

void Menu::hideCurrencies() { CurrencyManager::Instance()->HideUICurrency(); }

REGISTER(MenuBase) { MESSAGE(OnBack); }

Handle<MenuBase> MenuBase::createOn(const Handle<Menu>& menu) {
    const Handle<MenuBase> frame = Instantiate(Resources::Load<MenuBase>("prefabs/MenuBase"), menu->GetTransform());
    frame->menuRoot = menu;
    return frame;
}

void MenuBase::hideBackButton() { GetTransform()->Find("ButtonBack")->GetGameObject()->SetActive(false); }

REGISTER(NotificationGlobe) {}

void NotificationGlobe::Awake() {
    const Handle<GameObject> globe =
        Instantiate(Resources::Load<GameObject>("UIPrefabs/Notifications/NotificationGlobe"), GetTransform());
    globe->GetTransform()->SetLocalPosition(Vector3(0));
    // The label is found even if the prefab keeps it inactive. The text methods use it untested,
    // so they work only after Awake.
    info = globe->GetComponentInChildren<Label>(Inactive::Include);
}

std::string NotificationGlobe::text() const { return info->GetText(); }

void NotificationGlobe::SetText(std::string text) { info->SetText(std::move(text)); }

}  // namespace QRV
