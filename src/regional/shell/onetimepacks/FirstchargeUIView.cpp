/*
 * Runs the popups that sell one-time packs. Four of them share OneTimePackUIView, which binds its
 * buttons, grows in, buys through BuyingProgress and closes after a delay; the template
 * OneTimePackView supplies what differs, a row of texts and a recording function and the parts of
 * the binding. The pirate popup has its own code, closes at once after payment and hands its items
 * to FirstchargeUIManager to be shown. In both, a purchase is recorded before the game is saved,
 * and the click handlers added in Awake are removed on closing.
 */
#include "regional/shell/onetimepacks/FirstchargeUIView.h"

#include "app/boot/Rozu.h"
#include "engine/core/Register.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "foundation/logging/Debug.h"
#include "regional/shell/QRVOnMainMenuOpenManager.h"
#include "regional/shell/onetimepacks/FirstchargeUIManager.h"
#include "regional/shell/widgets/PackOfferView.h"
#include "regional/store/PackLocalStoreProduct.h"
#include "shop/buying/BuyingProgress.h"
#include "shop/iap/InAppPurchase.h"

namespace {

constexpr float kPackShadeOverhang = 1000;  // it must still cover the screen while the popup is small
constexpr float kCloseDelay = 1;            // seconds between the payment and the close
constexpr Vector2 kPirateBackgroundSize{2692, 1242};

/// The first of the store's packs with that analytics name.
Ref<QRV::PackLocalStoreProduct> FindPack(std::string_view analyticsName) {
    for (const Ref<QRV::PackLocalStoreProduct>& pack : Tarvo::InAppPurchase::packProductLis) {
        if (pack->AnalyticsName() == analyticsName) return pack;
    }
    return nullptr;
}

// Moves each edge 1000 units out from its anchors. If these span a parent W wide, the shade at the
// starting scale of 0.6 is 0.6 × (W + 2000) wide, which still covers W up to 3000.
void StretchBeyondTheScreen(const Handle<Image>& shade) {
    const Handle<RectTransform> rectangle = RectTransform::Require(*shade);
    rectangle->SetOffsetMin(Vector2(-kPackShadeOverhang));
    rectangle->SetOffsetMax(Vector2(kPackShadeOverhang));
}

// Without a PackOfferView on the popup nothing happens; with one, Show also receives the null of a
// pack that was not found.
void ShowOffer(const Component& view, std::string_view packName) {
    if (const auto offer = view.GetComponent<QRV::PackOfferView>()) offer->Show(FindPack(packName));
}

/// The row of the pack that the popup over each binding sells.
template <class Binding>
extern const OneTimePackUIView::PackRow kPackRow;
// The studio's build wrote the first row's two lines in the wrong code page; they are kept as the log has always shown
// them.
template <>
const OneTimePackUIView::PackRow kPackRow<Firstcharge>{
    "firstcharge", "onChargeBtnClick δ�ҵ���Ӧ�����", "FirstchargeUIView ����ʧ��",
    [] { FirstchargeUIManager::Instance()->elevenFirstchargeResult = true; }};
template <>
const OneTimePackUIView::PackRow kPackRow<NewFirstcharge>{
    "newfirstcharge", "NewFirstchargeUIView onChargeBtnClick 未找到对应的礼包", "NewFirstchargeUIView 购买失败",
    [] { FirstchargeUIManager::Instance()->firstchargeResult = true; }};
template <>
const OneTimePackUIView::PackRow kPackRow<AssistanceGift>{
    "AssistanceGift", "AssistanceGiftUIView onChargeBtnClick 未找到对应的礼包", "AssistanceGiftUIView 购买失败",
    [] { FirstchargeUIManager::Instance()->assistancePackageResult = true; }};
// This pack has no flag of its own; its purchase is an entry in the dictionary that
// getNewBuyPackageState reads. The lambdas in these rows capture nothing, which lets them convert
// to the plain function pointer recordBought.
template <>
const OneTimePackUIView::PackRow kPackRow<ItemGift>{
    "longyuGift", "ItemGiftUIView onChargeBtnClick 未找到对应的礼包", "ItemGiftUIView 购买失败",
    [] { FirstchargeUIManager::Instance()->newBuyItemPackageStateDic.Set(FirstchargeUIManager::longyuGift, true); }};

}  // namespace

REGISTER(QRV::UIBinding) {
    FIELD(uiLayer);
    FIELD(noAffected);
    FIELD(notHideOnOtherShow);
    FIELD(uiName);
    FIELD(isLogUi);
    FIELD(influenceSceneAction);
    OPTIONAL_FIELD(transform2d);
}

REGISTER(Firstcharge) {
    FIELD(bg1);
    FIELD(tcbg_img);
    FIELD(firstcharge_img);
    FIELD(firstcharge1_img);
    FIELD(tcbuy_btn);
    FIELD(tcbuy_btnImg);
    FIELD(tcclose_btn);
    FIELD(tcclose_btnImg);
}

REGISTER(ChargePackParts) {
    FIELD(bg1);
    FIELD(tcbg_img);
    FIELD(charge_img);
    FIELD(charge1_img);
    FIELD(tcbuy_btn);
    FIELD(tcbuy_btnImg);
    FIELD(tcclose_btn);
    FIELD(tcclose_btnImg);
}
// Adds nothing to the list of ChargePackParts, where the fields of both templates are declared.
REGISTER(NewFirstcharge) {}
REGISTER(AssistanceGift) {}

REGISTER(ItemGift) {
    FIELD(tcbg_img);
    FIELD(itemgift_img);
    FIELD(buy_btn);
    FIELD(buy_btnImg);
    FIELD(tcbuyjg_raw);
    FIELD(tcclose_btn);
    FIELD(tcclose_btnImg);
}

REGISTER(Pirate) {
    FIELD(bg1);
    FIELD(bg_raw);
    FIELD(wupingprice_btn);
    FIELD(wupingprice_btnImg);
    FIELD(wuping_img);
    FIELD(title_img);
    FIELD(tcclose_btn);
    FIELD(tcclose_btnImg);
}

REGISTER(OneTimePackUIView) {
    MESSAGE(onCloseBtnClick);
    MESSAGE(onChargeBtnClick);
}
REGISTER(FirstchargeUIView) {}
REGISTER(NewFirstchargeUIView) {}
REGISTER(AssistanceGiftUIView) {}
REGISTER(ItemGiftUIView) {}

REGISTER(PirateUIView) {
    MESSAGE(onBackBtnClick);
    MESSAGE(onBuyBtnClick);
}

void OneTimePackUIView::Awake() {
    // Must come first: Shade, CloseButton and BuyButton all read m_parts.
    m_parts = BindParts();
    StretchBeyondTheScreen(Shade());
    CloseButton()->onClick += {this, &OneTimePackUIView::onCloseBtnClick};
    BuyButton()->onClick += {this, &OneTimePackUIView::onChargeBtnClick};
    successToNum = 0;
    // Sets the small starting scale now, so that the popup is not at full size before its first
    // Update.
    ApplyScale();
    ShowOffer(*this, Row().packName);
    SetButtonSelectedByDefault(BuyButton()->GetGameObject());
}

void OneTimePackUIView::Update() {
    StelwinUIPopup::Update();
    // The scale goes 0.76, 0.92, then 1.08 cut to 1.02, then 1, where the pop-in stops and the
    // transform is left alone.
    if (m_popIn.IsRunning()) {
        m_popIn.Step();
        ApplyScale();
    }
    if (successToCose) {
        // Counts from the payment, as AfterPurchase sets the flag and Awake has zeroed the sum.
        // Frames of 0.4 seconds give 0.4, 0.8 and 1.2, so the third one closes the popup.
        successToNum += Time::Delta();
        if (successToNum >= kCloseDelay) onCloseBtnClick();
    }
}

void OneTimePackUIView::ApplyScale() { GetTransform()->SetLocalScale(m_popIn.Applied()); }

// Reached from the close button and from the timer in Update. Clearing the flag first keeps the
// timer from closing a second time when the player closes during the delay.
void OneTimePackUIView::onCloseBtnClick() {
    successToCose = false;
    CloseButton()->onClick -= {this, &OneTimePackUIView::onCloseBtnClick};
    BuyButton()->onClick -= {this, &OneTimePackUIView::onChargeBtnClick};
    ClosePopup();
    // Reported after ClosePopup, so the main menu's manager hears of the close once it has been
    // requested.
    QRVOnMainMenuOpenManager::Instance()->OnSWPopupPanelClose();
}

// A pack missing from the store is logged and the button stays usable. Otherwise the button is
// disabled until the result arrives, so that a second click cannot start another purchase.
void OneTimePackUIView::onChargeBtnClick() {
    const Ref<QRV::PackLocalStoreProduct> pack = FindPack(Row().packName);
    if (!pack) return Debug::LogError(Row().notFoundLine);
    BuyButton()->SetEnabled(false);
    BuyingProgress::Instance()->BuyIAP(
        pack, TarvoAnalytics::EIAPOrigin::QRV,
        {this, [this](BuyingProgress::Result result) { AfterPurchase(result == BuyingProgress::Result::Purchased); }});
}

// Any result but Purchased arrives here as false and gives the button back for another try. After
// a payment the button stays disabled while the popup waits to close.
void OneTimePackUIView::AfterPurchase(bool paid) {
    if (!paid) {
        Debug::LogError(Row().failedLine);
        BuyButton()->SetEnabled(true);
        return;
    }
    // Recorded before the save, which would otherwise run with the purchase still unmarked.
    Row().recordBought();
    Rozu::SaveGame();
    successToCose = true;
}

// The general kPackRow is declared without a value, so a new binding needs a specialization of its
// own above.
template <class Binding>
const OneTimePackUIView::PackRow& OneTimePackView<Binding>::Row() const {
    return kPackRow<Binding>;
}

template <class Binding>
OneTimePackUIView::Parts OneTimePackView<Binding>::BindParts() {
    componentObj = GetComponent<Binding>();
    // Chosen at compile time, because ItemGift calls its buy button buy_btn and has the price
    // picture, while the other bindings have tcbuy_btn. The branch not taken is never
    // instantiated, so its members need not exist.
    if constexpr (std::is_same_v<Binding, ItemGift>) {
        componentObj->tcbuyjg_raw->SetTexture(Resources::Load<Texture>("StelwinFile/Texture/buyrmb"));
        return {componentObj->tcbg_img, componentObj->tcclose_btn, componentObj->buy_btn};
    } else {
        return {componentObj->tcbg_img, componentObj->tcclose_btn, componentObj->tcbuy_btn};
    }
}

// The member functions are defined in this source file, so each binding must be instantiated here
// for its popup to link.
template class OneTimePackView<Firstcharge>;
template class OneTimePackView<NewFirstcharge>;
template class OneTimePackView<AssistanceGift>;
template class OneTimePackView<ItemGift>;

// Unlike the four popups above, this one has no pop-in and does not stretch a shade; its
// background texture and size are set here.
void PirateUIView::Awake() {
    componentObj = GetComponent<Pirate>();
    componentObj->bg_raw->SetTexture(Resources::Load<Texture>("StelwinFile/Texture/MidAutumn"));
    RectTransform::Require(*componentObj->bg_raw)->SetSizeDelta(kPirateBackgroundSize);
    componentObj->tcclose_btn->onClick += {this, &PirateUIView::onBackBtnClick};
    componentObj->wupingprice_btn->onClick += {this, &PirateUIView::onBuyBtnClick};
    ShowOffer(*this, FirstchargeUIManager::pirate);
    SetButtonSelectedByDefault(componentObj->wupingprice_btn->GetGameObject());
}

// Also called straight from AfterPurchase, so a paid pack closes without the one-second delay.
void PirateUIView::onBackBtnClick() {
    componentObj->tcclose_btn->onClick -= {this, &PirateUIView::onBackBtnClick};
    componentObj->wupingprice_btn->onClick -= {this, &PirateUIView::onBuyBtnClick};
    ClosePopup();
    QRVOnMainMenuOpenManager::Instance()->OnSWPopupPanelClose();
}

void PirateUIView::onBuyBtnClick() {
    const Ref<QRV::PackLocalStoreProduct> pack = FindPack(FirstchargeUIManager::pirate);
    if (!pack) return Debug::LogError("PirateUIView 未找到对应的礼包");
    // Disabled while the purchase runs; AfterPurchase enables it again if the payment fails.
    componentObj->wupingprice_btn->SetEnabled(false);
    BuyingProgress::Instance()->BuyIAP(
        pack, TarvoAnalytics::EIAPOrigin::QRV,
        {this, [this](BuyingProgress::Result result) { AfterPurchase(result == BuyingProgress::Result::Purchased); }});
}

void PirateUIView::AfterPurchase(bool paid) {
    if (!paid) {
        Debug::LogError("PirateUIView 购买失败");
        componentObj->wupingprice_btn->SetEnabled(true);
        return;
    }
    Debug::LogError("PirateUIView 购买完成##");
    FirstchargeUIManager& packs = *FirstchargeUIManager::Instance();
    packs.newBuyItemPackageStateDic.Set(FirstchargeUIManager::pirate, true);
    Rozu::SaveGame();
    // May be called before the popup closes: the routine that it starts waits until the count of
    // opened popups is zero.
    packs.showPackRewards(FindPack(FirstchargeUIManager::pirate));
    onBackBtnClick();
}
