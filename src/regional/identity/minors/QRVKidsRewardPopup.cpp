/*
 * Fills a popup with two messages, an optional title icon, the rewards and up to two buttons, and
 * leaves the handling of clicks to the Popup_Message around it. The static show is the way in: it
 * places the content on a popup, runs setup and then turns on the buttons that have a caption key.
 * The rewards come from QRVKidsValidate, and the shop supplies the names of items.
 */
#include "regional/identity/minors/QRVKidsRewardPopup.h"

#include "app/boot/Rozu.h"
#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "foundation/utilities/UtilScene.h"
#include "regional/identity/QRVKidsValidate.h"
#include "regional/shell/ZQEAPI.h"
#include "shop/catalog/ShopItem.h"
#include "shop/catalog/ShopManager.h"
#include "ui/framework/Popup_Message.h"

namespace QRV {
namespace {

// An empty key gives empty text without a lookup, so a message can be left out.
std::string Localized(std::string_view key) { return key.empty() ? "" : Localization::instance()->Get(key); }

Handle<GameObject> ShowButton(const Handle<Label>& caption, std::string_view key) {
    caption->SetText(Localized(key));
    // The search includes inactive objects because the button may still be hidden at this point;
    // it is shown on the next line.
    const Handle<GameObject> button = caption->GetComponentInParent<Button>(Inactive::Include)->GetGameObject();
    button->SetActive(true);
    return button;
}

void ShowReward(const Handle<Label>& label, const std::string& name, int count) {
    label->SetText(Concat(name, QRVKidsRewardPopup::X, count));
    // The label's parent holds the whole reward entry, so that is what has to be shown.
    label->GetTransform()->Parent()->GetGameObject()->SetActive(true);
}

}  // namespace

REGISTER(QRVKidsRewardPopup) {
    FIELD(tipUp);
    FIELD(tipDown);
    FIELD(coins);
    FIELD(shopItems);
    FIELD(titleIconRoot);
    FIELD(acceptLabel);
    FIELD(cancelLabel);
    FIELD(timeTip);
    MESSAGE(onAcceptClicked);
    MESSAGE(onCancelClicked);
}

Handle<Popup_Message> QRVKidsRewardPopup::show(const Options& options) {
    const Handle<QRVKidsRewardPopup> content =
        ZQEAPI::showOnPopup("prefabs/QRVKidsRewardPopup", options.title, options.onClose, options.alwaysShowCloseButton)
            ->GetComponent<QRVKidsRewardPopup>();
    content->setup(options.messageUp, options.messageDown, options.titleIconType, options.showTimeTip);
    if (!options.acceptButton.empty()) content->setButtonAccept(options.acceptButton);
    if (!options.cancelButton.empty()) content->setButtonCancel(options.cancelButton);
    // Hands back the enclosing popup, not the content, so the caller can work with the popup
    // itself.
    return content->GetComponentInParent<Popup_Message>();
}

void QRVKidsRewardPopup::setup(std::string_view messageUpKey, std::string_view messageDownKey,
                               TitleIconType titleIconType, bool showTimeTip) {
    tipUp->SetText(Localized(messageUpKey));
    tipDown->SetText(Localized(messageDownKey));
    // The enumerator's name is also the name of the icon's object under titleIconRoot, so the two
    // must be renamed together.
    if (titleIconType != TitleIconType::Hide)
        Util::FindSubObject(titleIconRoot, EnumName(titleIconType))->SetActive(true);
    ShowRewards();
    timeTip->SetActive(showTimeTip);
}

// There is one label for coins and one for items, so of several rewards of the same kind the last
// one shown stays. Coins appear even without a shop, but an item needs it for its name.
void QRVKidsRewardPopup::ShowRewards() {
    const Ref<ShopManager> shop = Rozu::_Instance->_ShopManager;
    for (const RechargeRewardInfo& reward : QRVKidsValidate::Instance()->antiAddictionRewardList()) {
        if (reward.m_itemType == RechargeItemType::CurrencyType) {
            ShowReward(coins, Localized("FE_POPUP_IAP_COINS"), reward.m_itemCount);
        } else if (reward.m_itemType == RechargeItemType::ItemType && shop) {
            const Ref<ShopItem> item = shop->GetItemFromName(reward.m_itemKey);
            // Items of which the player can carry just one are not listed.
            if (item && item->MaxCarryable() > 1) ShowReward(shopItems, item->LocalisedName(), reward.m_itemCount);
        }
    }
}

void QRVKidsRewardPopup::setButtonAccept(std::string_view key) {
    // The accept button also becomes the popup's default for consoles, so the content must already
    // sit under a Popup_Message.
    GetComponentInParent<Popup_Message>()->m_showDefaultButtonForConsole = ShowButton(acceptLabel, key);
}

void QRVKidsRewardPopup::setButtonCancel(std::string_view key) { ShowButton(cancelLabel, key); }

void QRVKidsRewardPopup::onAcceptClicked() { GetComponentInParent<Popup_Message>()->OnAcceptClicked(); }

void QRVKidsRewardPopup::onCancelClicked() { GetComponentInParent<Popup_Message>()->OnCancelClicked(); }

}  // namespace QRV
