/*
 * Supplies what the national-day view adds to the shared CelebrationUIView: its manager, its two
 * price pictures, and a former-price picture that is shown and hidden with the buy button. The
 * holder is cast to ZhongqiuCelebration without a check, so it must be of that type.
 */
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RawImage.h"
#include "regional/shell/celebrations/CelebrationUIView.h"
#include "regional/shell/celebrations/ZhongqiuCelebrationUIManager.h"
#include "regional/store/PackLocalStoreProduct.h"
#include "regional/store/StelwinIAPManager.h"
#include "regional/store/tables/ActivityBase.h"

CelebrationUIManager& ZhongqiuCelebrationUIView::Manager() const { return *ZhongqiuCelebrationUIManager::Instance(); }

/// The pack's price and its former price, as pictures named after them.
void ZhongqiuCelebrationUIView::ShowPrices() {
    const auto& month = *Manager().nowMonthData;
    const auto product = StelwinIAPManager::Instance()->getIAPData(month.finishTarget);
    const auto pack = product ? product.As<QRV::PackLocalStoreProduct>() : nullptr;
    // With no product, or one that is no PackLocalStoreProduct, the pictures stay as they are.
    if (!pack) return;
    const auto& widgets = static_cast<const ZhongqiuCelebration&>(*holder);
    const auto show = [](const Handle<RawImage>& image, const std::string& path) {
        // A price without a picture of its name keeps the image's former texture.
        if (const Ref<Texture> texture = Resources::Load<Texture>(path)) image->SetTexture(texture);
    };
    show(widgets.tcbuyjg_raw, "StelwinFile/Texture/" + std::to_string(pack->UsdPriceEstimation()));
    // An original price of "30" loads "StelwinFile/Texture/Discount30".
    show(widgets.exprice_raw, "StelwinFile/Texture/Discount" + pack->OriginalPrice());
}

void ZhongqiuCelebrationUIView::ShowBuyButton(bool shown) {
    CelebrationUIView::ShowBuyButton(shown);
    static_cast<const ZhongqiuCelebration&>(*holder).exprice_raw->GetGameObject()->SetActive(shown);
}
