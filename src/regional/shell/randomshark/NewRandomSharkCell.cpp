/*
 * Fills one cell of the random shark offer and handles its taps. The cell's index selects the
 * picture, shark and store product together, and the product decides whether the buy button or the
 * bought mark is visible. A buy tap starts the purchase and then runs the owner's callback without
 * waiting for the result. The result is handled through the offer's manager, which remembers the
 * pack and opens the gem roll.
 */
#include "regional/shell/randomshark/NewRandomSharkCell.h"

#include "app/catalog/SharkStats.h"
#include "engine/core/Register.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/controls/Button.h"
#include "foundation/logging/Debug.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "frontend/sharkinfo/Popup_SharkInfo.h"
#include "regional/shell/randomshark/NewRandomSharkManager.h"
#include "regional/store/PackLocalStoreProduct.h"
#include "shop/buying/BuyingProgress.h"
#include "shop/iap/InAppPurchase.h"
#include "shop/iap/RemoteStoreProductInfo.h"
#include "ui/framework/PopupManager.h"

namespace {

// Gives null when the store's product is not a regional pack, so callers check before using it.
// The index goes unchecked into a list of four and must be 0 to 3.
Ref<QRV::PackLocalStoreProduct> PackOfCell(int index) {
    return Tarvo::InAppPurchase::Instance()
        ->GetByProductId(NewRandomSharkCell::giftPackList[index])
        .As<QRV::PackLocalStoreProduct>();
}

}  // namespace

REGISTER(NewRandomSharkCell) {
    FIELD(index);
    MESSAGE(onBuyBtnClick);
    MESSAGE(onTipsBtnClick);
}

// The index has to be set before this call, since everything shown depends on it: index 2 loads
// the "snappy" picture, the mosasaur's name and the third product id. Call it once per cell, as
// each call adds the click handlers again.
void NewRandomSharkCell::Init(Action<> callback) {
    _callBack = std::move(callback);
    const Handle<Transform> own = GetTransform();
    own->FindDescendant("packinfo_raw")
        ->GetComponent<RawImage>()
        ->SetTexture(Resources::Load<Texture>(PicturePath(index)));
    tipsButton = own->FindDescendant("tips_btn")->GetComponent<Button>();
    tipsButton->onClick += {this, &NewRandomSharkCell::onTipsBtnClick};
    buyButton = own->FindDescendant("tcbuy_btn")->GetComponent<Button>();
    buyButton->onClick += {this, &NewRandomSharkCell::onBuyBtnClick};
    hasShark = own->FindDescendant("havebuy_img")->GetComponent<Image>();

    // Its name, and the price on its buy button, as the store has it.
    if (const Handle<Transform> name = own->FindDescendant("Name")) {
        name->GetComponent<Label>()->SetText(SharkStats::OfRoot()->GetStats(sharkTypeList[index])->LocalisedName());
    }
    const Ref<QRV::PackLocalStoreProduct> pack = PackOfCell(index);
    const auto price = pack ? pack->RemoteProductInfo() : nullptr;
    buyButton->GetComponentInChildren<Label>()->SetText(price ? price->FormattedPrice() : "");
    // A pack that can't be found counts as for sale: the buy button stays, with an empty price,
    // and a tap on it returns early in onBuyBtnClick without running the callback.
    const bool forSale = !pack || pack->needPurchase();
    hasShark->GetGameObject()->SetActive(!forSale);
    buyButton->GetGameObject()->SetActive(forSale);
}

void NewRandomSharkCell::onTipsBtnClick() {
    PopupManager::Instance()
        ->OpenPopup<Popup_SharkInfo>(EPopupType::SharkInfo, nullptr, PopupManager::kTopLayer)
        ->SetShark(sharkTypeList[index], nullptr, false, false, false);
}

void NewRandomSharkCell::onBuyBtnClick() {
    const Ref<QRV::PackLocalStoreProduct> pack = PackOfCell(index);
    if (!pack) return;
    // The pack popup closes at once, and this cell with it: the answer goes to the offer's manager.
    NewRandomSharkManager* packs = NewRandomSharkManager::Instance();
    // The handler is bound to the manager and captures only the manager and the pack. Capturing
    // this cell would leave it with an object that may be gone when the store answers.
    BuyingProgress::Instance()->BuyIAP(pack, TarvoAnalytics::EIAPOrigin::QRV,
                                       {packs, [packs, pack](BuyingProgress::Result result) {
                                            // Any other result, a cancelled purchase included,
                                            // ends here: the current pack stays as it was and no
                                            // roll opens.
                                            if (result != BuyingProgress::Result::Purchased) {
                                                return Debug::LogError("NewRandomSharkCell 购买失败");
                                            }
                                            // Set before the panel is opened, because the roll
                                            // records and reads its amount under this key.
                                            packs->currentPackStr =
                                                NewRandomSharkManager::packKey(pack->productIdentifier);
                                            const auto sharks = pack->Goods().Sharks();
                                            UIMenu_Main::onSharksBought({sharks.begin(), sharks.end()});
                                            packs->OpenRandomGemsPanel();
                                        }});
    // Runs right after the purchase is started, whatever its outcome; the offer passes its own
    // close handler here.
    _callBack();
}
