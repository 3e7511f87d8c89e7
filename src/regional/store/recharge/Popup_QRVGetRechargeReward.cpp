/*
 * Shows the result of a recharge claim on the loading screen layer. show creates the popup and
 * Init picks one of two panels, the plain one or the one for a conversion, and fills it by the
 * reward's type. The icon then grows through a tween, and its end calls OnIconShown, which reveals
 * the 3D model and allows closing. Until that call OnImageClosedClick does nothing.
 */
#include "regional/store/recharge/Popup_QRVGetRechargeReward.h"

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/core/Text.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "regional/shell/keys/TemplatePath.h"
#include "regional/shell/widgets/Tween.h"
#include "regional/store/IAPRechargeRewards_CN.h"
#include "regional/store/recharge/RechargeRewardModels.h"
#include "sharks/SharkType.h"
#include "shop/catalog/ShopItem.h"
#include "shop/catalog/ShopManager.h"
#include "ui/framework/GUIRoot.h"

namespace QRV {
namespace {

std::string AmountText(int count, std::string_view currencyKey) {
    // The amount stands directly before the localized text: 50 with the key Gems looks up
    // FE_POPUP_IAP_GEMS and puts 50 in front of it.
    return Concat(count, Localization::instance()->Get("FE_POPUP_IAP_" + Text::ToUpper(currencyKey)));
}

std::string ItemName(std::string_view key) {
    const Ref<ShopItem> item = Rozu::_Instance->_ShopManager->GetItemFromName(key);
    // A key that the shop does not know gives an empty name instead of a failure.
    return item ? Localization::instance()->Get(item->NameLocalisationKey()) : std::string();
}

}  // namespace

REGISTER(Popup_QRVGetRechargeReward) {
    FIELD(normalObj);
    FIELD(conversionObj);
    FIELD(conversionCoinImage);
    FIELD(conversionGemImage);
    FIELD(conversionTextName);
    MESSAGE(OnImageClosedClick);
}

Handle<Popup_QRVGetRechargeReward> Popup_QRVGetRechargeReward::show(const RechargeRewardInfo* rewardInfo,
                                                                    Ref<IAPRechargeRewards_CN> rechargeConfig,
                                                                    bool isConversion) {
    const Handle<GameObject> source = Resources::Load<GameObject>(TemplatePath::tipRewardRecharge);
    const Handle<Popup_QRVGetRechargeReward> popup =
        GUIRoot::Instance()->AddToLoadingScreenLayer(source)->GetComponent<Popup_QRVGetRechargeReward>();
    // Init starts the tween, so the popup's own state is set before it.
    popup->m_rechargeConfig = std::move(rechargeConfig);
    popup->Init(rewardInfo, isConversion);
    popup->GetComponent<Button>()->Select();  // so that the keyboard and a gamepad close it too
    return popup;
}

void Popup_QRVGetRechargeReward::Init(const RechargeRewardInfo* rewardInfo, bool isConversion) {
    // The reward is copied because the popup outlives the call:
    // QRVRechargePackageItem::FinishClaim passes the address of a local variable, and OnIconShown
    // still reads the reward later.
    m_rewardInfo = rewardInfo ? std::optional(*rewardInfo) : std::nullopt;
    normalObj->SetActive(!isConversion);
    conversionObj->SetActive(isConversion);
    // Both panels are searched for parts of the same names, so the search starts at the chosen
    // panel; from the popup's root it could find the parts of the hidden one.
    const Handle<Transform> panel = (isConversion ? conversionObj : normalObj)->GetTransform();
    m_itemIcon = panel->FindDescendant("ItemIcon")->GetComponent<Tween>();
    m_item3D = panel->FindDescendant("3D_item")->GetGameObject();
    m_imageItem = panel->FindDescendant("Image_item")->GetComponent<Image>();
    m_textName = panel->FindDescendant("Text_Name")->GetComponent<Label>();
    if (!m_rewardInfo) {
        m_itemIcon->GetGameObject()->SetActive(false);
        return;
    }
    if (isConversion) ShowConversion();
    // The icon starts at scale zero, from which the tween lets it grow.
    m_itemIcon->GetTransform()->SetLocalScale(Vector3(0));
    // Picture and model are both switched off before ShowReward, which turns the picture back on
    // for the types that use it. The model's holder stays off until OnIconShown.
    m_imageItem->GetGameObject()->SetActive(false);
    m_item3D->SetActive(false);
    ShowReward();
    m_itemIcon->Play({this, [this, isConversion] { OnIconShown(isConversion); }});
}

void Popup_QRVGetRechargeReward::ShowConversion() {
    const std::string& key = m_rewardInfo->m_conversionKey;
    // The keys are compared letter for letter, so a key other than these two hides both pictures,
    // though the amount is still written.
    conversionCoinImage->GetGameObject()->SetActive(key == "Coins");
    conversionGemImage->GetGameObject()->SetActive(key == "Gems");
    conversionTextName->SetText(AmountText(m_rewardInfo->m_conversionCount, key));
}

/// A conversion shows the reward too, beside what was paid for it.
void Popup_QRVGetRechargeReward::ShowReward() {
    const RechargeRewardInfo& reward = *m_rewardInfo;
    const Handle<Transform> holder = m_item3D->GetTransform();
    switch (reward.m_itemType) {
        case RechargeItemType::SharkType:
            // The shark's name is read without regard to case. The value is kept because both the
            // model and the name label are made from it.
            m_sharkType = ParseEnum<SharkType>(reward.m_itemKey, Casing::Ignore);
            m_perfab3dObject = RechargeRewardModels::CreateMenuShark(m_sharkType, reward, m_scaleDiff, holder);
            m_textName->SetText(SharkStats::OfRoot()->GetStats(m_sharkType)->LocalisedName());
            break;
        case RechargeItemType::PetType:
            m_perfab3dObject = RechargeRewardModels::CreateAccessory(reward, true, m_scaleDiff, holder);
            m_textName->SetText(ItemName(reward.m_itemKey));
            break;
        case RechargeItemType::CurrencyType:
            m_imageItem->GetGameObject()->SetActive(true);
            m_imageItem->SetSprite(Resources::Load<Sprite>("Textures/ShopIcons/" + reward.m_itemKey));
            m_textName->SetText(AmountText(reward.m_itemCount, reward.m_itemKey));
            break;
        case RechargeItemType::ItemType:
            m_perfab3dObject = RechargeRewardModels::CreateAccessory(reward, false, m_scaleDiff, holder);
            // An item may have no 3D model. Its shop icon, found by the item key, then takes the
            // model's place.
            if (!m_perfab3dObject) {
                m_imageItem->GetGameObject()->SetActive(true);
                m_imageItem->SetSprite(Resources::Load<Sprite>("Textures/ShopIcons/" + reward.m_itemKey));
            }
            m_textName->SetText(ItemName(reward.m_itemKey));
            break;
        case RechargeItemType::ConsumablesType: break;
    }
    if (m_perfab3dObject) m_perfab3dObject->SetActive(false);  // until the icon has grown
}

void Popup_QRVGetRechargeReward::OnIconShown(bool isConversion) {
    // Set before the test for a model, since a currency reward has none and must still become
    // closable.
    m_canClosed = true;
    if (!m_perfab3dObject) return;
    m_item3D->SetActive(true);
    m_perfab3dObject->SetActive(true);
    // Only the plain panel moves the model to the reward's own position; in the conversion panel
    // it stays where it was created.
    if (!isConversion) m_perfab3dObject->GetTransform()->SetLocalPosition(m_rewardInfo->m_itemPosition);
}

void Popup_QRVGetRechargeReward::OnImageClosedClick() {
    // The menu's back key calls this too, so the test here holds back both a tap and the key.
    if (m_canClosed) Destroy(GetGameObject());
}

}  // namespace QRV
