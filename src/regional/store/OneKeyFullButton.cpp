/*
 * Offers to raise a playable shark to full level with a single purchase. A button exists only if
 * create() finds something to sell; its click passes through PopupManager to a question popup, and
 * an accepted answer starts the purchase. After payment the button only runs the callback it was
 * given, so its owner has to call hide() to take it away.
 */
#include "regional/store/OneKeyFullButton.h"

#include "app/catalog/SharkRecord.h"
#include "app/localization/Localization.h"
#include "engine/core/Register.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Label.h"
#include "regional/identity/IAPCNManager.h"
#include "regional/identity/INativeImplementation.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/store/EvolveAttributes.h"
#include "regional/store/OneKeyFullLocalStoreProduct.h"
#include "shop/buying/BuyingProgress.h"
#include "shop/iap/InAppPurchase.h"
#include "shop/iap/RemoteStoreProductInfo.h"
#include "ui/framework/PopupManager.h"

namespace QRV {
namespace {

// Null when no product exists for the shark, which canShow uses to refuse the button.
Ref<OneKeyFullLocalStoreProduct> ProductFor(const SharkRecord& shark) {
    return Tarvo::InAppPurchase::Instance()->getOneKeyFull(shark.sharkType());
}

std::string OpeningEventName(const SharkRecord& shark) {
    switch (shark.sharkType()) {
        case SharkType::reef: return "HP_ReefSharkPopup";
        case SharkType::mako: return "HP_MakoSharkPopup";
        case SharkType::hammerhead: return "HP_HammerheadSharkPopup";
        // Sharks without a name of their own above use their product's, so the product must exist
        // here.
        default: return ProductFor(shark)->AnalyticsName();
    }
}

/// As the store shows it; the price in yuan until the store has answered.
std::string PriceOf(const OneKeyFullLocalStoreProduct& product) {
    if (const Ref<Tarvo::IAP::IRemoteStoreProductInfo> info = product.RemoteProductInfo())
        return info->FormattedPrice();
    return Localization::instance()->Get("QRV_IAP_PRICE_RMB", product.UsdPriceEstimation());
}

}  // namespace

REGISTER(OneKeyFullButton) { MESSAGE(onClick); }

bool OneKeyFullButton::canShow(const SharkRecord& shark) {
    const SharkProgress& progress = shark.m_progress;
    if (progress.playLocked) return false;
    // The smallest of the three levels decides, so one attribute short of full is enough even when
    // the other two are full. The product is looked up last, only for a shark that still has
    // something to gain.
    return std::min({progress.biteLevel, progress.speedLevel, progress.boostLevel}) < kFullLevel && ProductFor(shark);
}

Handle<OneKeyFullButton> OneKeyFullButton::create(const Handle<Transform>& parent, Ref<SharkRecord> shark,
                                                  Action<> afterPurchase) {
    // Callers must be ready for null, the answer for a locked or full shark or one without a
    // product.
    if (!canShow(*shark)) return nullptr;
    const auto button = Instantiate(Resources::Load<OneKeyFullButton>("prefabs/OneKeyFullButton"), parent);
    // The prefab arrives without a shark or callback, and hide() and AskToBuy() dereference stats,
    // so a button has to be made through create().
    button->stats = std::move(shark);
    button->callback = std::move(afterPurchase);
    return button;
}

// True only for the call that does the hiding; a second call finds the object inactive and returns
// false. It never shows a button again.
bool OneKeyFullButton::hide() {
    if (canShow(*stats) || !GetGameObject()->ActiveSelf()) return false;
    GetGameObject()->SetActive(false);
    return true;
}

void OneKeyFullButton::onClick() {
    if (!ZQEAPI::ignoreButtonDoubleClick()) PopupManager::Instance()->tryOpenIAP({this, &OneKeyFullButton::AskToBuy});
}

void OneKeyFullButton::AskToBuy() {
    // Fetched once per question and captured below, so the price shown and the purchase belong to
    // the same product.
    const Ref<OneKeyFullLocalStoreProduct> product = ProductFor(*stats);
    const auto onResult = [this](BuyingProgress::Result result) {
        if (result == BuyingProgress::Result::Purchased) callback();
    };
    // Captures product and onResult by value, because the answer comes after this method has
    // returned and its locals are gone.
    const auto onAnswer = [this, product, onResult](ECloseAction answer) {
        if (answer == ECloseAction::AcceptButton) BuyingProgress::Instance()->BuyIAP(product, {this, onResult});
    };
    const Handle<GameObject> question =
        ZQEAPI::showOnPopup("prefabs/Popup_QRVSharkUpgrade", "FE_UPGRADE_GET_MAX_LEVEL", {this, onAnswer},
                            /*alwaysShowCloseButton=*/true, "FE_UPGRADE_GET_MAX_LEVEL_BUY");
    question->GetComponent<Popup_QRVSharkUpgrade>()->Setup(*stats, PriceOf(*product));
}

REGISTER(Popup_QRVSharkUpgrade) {
    FIELD(priceLabel);
    FIELD(bite);
    FIELD(speed);
    FIELD(boost);
    FIELD(biteR);
    FIELD(speedR);
    FIELD(boostR);
}

// These three bars show the full level for any shark, as the target beside the current levels that
// Setup fills in.
void Popup_QRVSharkUpgrade::Start() {
    for (const Handle<QRVEvolveAttribute>& bar : {biteR, speedR, boostR})
        bar->setProgress(OneKeyFullButton::kFullLevel);
}

void Popup_QRVSharkUpgrade::Setup(const SharkRecord& shark, std::string price) {
    priceLabel->SetText(std::move(price));
    bite->setProgress(shark.m_progress.biteLevel);
    speed->setProgress(shark.m_progress.speedLevel);
    boost->setProgress(shark.m_progress.boostLevel);
    // Logs the opening here, so each Setup call counts as one, whatever the player answers.
    IAPCNManager::Instance().UMEvent(OpeningEventName(shark));
}

}  // namespace QRV
