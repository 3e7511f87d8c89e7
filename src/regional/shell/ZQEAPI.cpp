/*
 * Gives the regional features short calls into the base game, so that they need not reach its
 * managers themselves. The functions keep no state of their own: they forward to the popup
 * manager, the GUI root, the shark records or the inventory at the moment of the call. Those
 * singletons are used without a null test, so the calls belong after the game has started up.
 */
#include "regional/shell/ZQEAPI.h"

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/flow/FlowManager.h"
#include "app/localization/Localization.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "regional/shell/keys/TextKey.h"
#include "shop/catalog/ShopItem.h"
#include "shop/inventory/InventoryManager.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/Popup_Message.h"
#include "ui/widgets/UIColorFX.h"

namespace QRV::ZQEAPI {

Handle<GameObject> showOnPopup(std::string_view templatePath, std::string_view titleKey, UIPopup::CloseCallback onClose,
                               bool alwaysShowCloseButton) {
    const Handle<GameObject> source = Resources::Load<GameObject>(templatePath);
    // The message text stays empty because the template supplies the body. The result of
    // `showMessage` is used at once, so this needs a popup to have been opened.
    return PopupManager::Instance()->showMessage(titleKey, "", onClose, alwaysShowCloseButton)->AddContent(source);
}

Handle<GameObject> showOnPopup(std::string_view templatePath, std::string_view titleKey, UIPopup::CloseCallback onClose,
                               bool alwaysShowCloseButton, std::string_view buttonKey) {
    const Handle<GameObject> source = Resources::Load<GameObject>(templatePath);
    return PopupManager::Instance()
        ->showMessage(titleKey, "", buttonKey, onClose, alwaysShowCloseButton)
        ->AddContent(source);
}

Handle<GameObject> showOnPopup(std::string_view templatePath, std::string_view titleKey, UIPopup::CloseCallback onClose,
                               bool alwaysShowCloseButton, std::string_view acceptKey, std::string_view cancelKey) {
    const Handle<GameObject> source = Resources::Load<GameObject>(templatePath);
    return PopupManager::Instance()
        ->showMessage(titleKey, "", acceptKey, cancelKey, onClose, alwaysShowCloseButton)
        ->AddContent(source);
}

Handle<UIPopup> getUIPopup(const Handle<Transform>& content) {
    // Inactive objects are searched too, so the popup is found even while it is hidden.
    return content->GetComponentInParent<UIPopup>(Inactive::Include);
}

void startGame(bool checkShark) {
    const Ref<SharkStats> sharks = SharkStats::OfRoot();
    // The substitute is stored before the launch and stays the current shark afterwards. With
    // `checkShark` false, even a locked shark is launched.
    if (checkShark && sharks->CurrentStats()->m_progress.playLocked)
        sharks->currentShark = sharks->lastPlayedBasicShark;
    Rozu::_FlowManager->LaunchGamePlay_FromLoadingTips();
}

bool isSpinnerRunning() { return GUIRoot::Instance()->IsSpinnerEnabled(); }

void SetIsSpinnerRunning(bool running) { GUIRoot::Instance()->SetSpinner(running); }

bool isPopupShowing() { return PopupManager::Instance()->IsPopupShowing(); }

void savePlayerData() { Rozu::SaveGame(); }

void showNotification(std::string message) { PopupManager::Instance()->ShowNotification(std::move(message)); }

void ShowOfflineNotification() { showNotification(Localization::instance()->Get(TextKey::accountbanddesc3)); }

void setColorFXRamp(const Handle<UIColorFX>& effect, bool enabled) {
    // An unchanged state returns early, which spares the effect a needless rebuild of its
    // material.
    if (effect->colorRampEnabled() == enabled) return;
    effect->SetColorRampEnabled(enabled);
    effect->SetMaterialDirty();
}

bool ignoreButtonDoubleClick() { return Rozu::ShouldIgnoreButtonClick(); }

bool isFlakJacketEquipable(SharkType sharkType, const Ref<ShopItem>& item) {
    // The comparison goes by enum order: megalodon and the values below it qualify, and the values
    // above it do not. The player must also own at least one of the item.
    return sharkType <= SharkType::megalodon && item->itemtype == ShopItem::ItemType::FlakJacket &&
           Rozu::_Instance->_InventoryManager->GetItemQuantity(item->id) > 0;
}

void modifyFontSize(const Handle<Label>& label, float size) {
    // Automatic sizing goes off first, as it would otherwise choose a size in place of the given
    // one.
    label->SetAutoSize(false);
    label->SetFontSize(size);
}

Vector2 canvasSize() { return GUIRoot::Instance()->m_canvasRect->Size(); }

int sharksPlayerOwned() {
    // A shark counts only if it is both unlocked and selectable, so an unlocked one that cannot be
    // selected adds nothing.
    return static_cast<int>(std::ranges::count_if(SharkStats::OfRoot()->AllStats(), [](const Ref<SharkRecord>& shark) {
        return !shark->m_progress.playLocked && SharkStats::isSelectable(shark);
    }));
}

}  // namespace QRV::ZQEAPI
