/*
 * Fills a popup with a basic shark and the shark it evolves into, then starts the purchase of the
 * evolved one. Setup reads both records, prices the evolved form and keeps its type and the
 * discount, which OnButton_Buy later hands to BuyingProgress, so Setup has to run before the
 * button is used.
 */
#include "frontend/sharkinfo/Popup_SharkEvolve.h"

#include "app/catalog/SharkStats.h"
#include "engine/core/Register.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frontend/loaders/SharkMuseumIconsLoader.h"
#include "frontend/popups/PopupTexts.h"
#include "frontend/sharkinfo/SharkPrices.h"
#include "offers/discounts/SharkDiscountView.h"
#include "shop/buying/BuyingProgress.h"
#include "ui/framework/Atlas.h"

namespace {

void ShowShark(const SharkRecord& shark, Image& picture, Label& name) {
    picture.SetSprite(MENUS::SharkMuseumIconsLoader::Instance()->GetBySharkType(shark.sharkType()));
    name.SetText(shark.LocalisedShortName());
}

}  // namespace

REGISTER(Popup_SharkEvolve) {
    FIELD(m_normalShark);
    FIELD(m_evolvedShark);
    FIELD(m_normalSharkName);
    FIELD(m_evolvedSharkName);
    FIELD(m_priceAmount);
    FIELD(m_currencyIcon);
    FIELD(m_discountView);
    MESSAGE(OnButton_Buy);
}

void Popup_SharkEvolve::Setup(SharkType basicShark, Ref<SharkDiscount> discount) {
    const Ref<SharkRecord> basic = SharkStats::OfRoot()->GetStats(basicShark);
    const Ref<SharkRecord> evolved = SharkStats::OfRoot()->GetStats(basic->evolvedSharkType());
    ShowShark(*basic, *m_normalShark, *m_normalSharkName);
    ShowShark(*evolved, *m_evolvedShark, *m_evolvedSharkName);

    mSharkDiscount = std::move(discount);
    mEvolvedSharkType = basic->evolvedSharkType();
    const SharkPrices price(*evolved, mSharkDiscount);
    // Gems win when both prices are set: 50 gems and 2000 coins show 50, while 0 gems and 2000
    // coins show 2000.
    const bool inGems = price.gems > 0;
    m_discountView->Setup(mSharkDiscount, inGems);
    // Only coins replace the icon; a gem price relies on the sprite already in place.
    if (!inGems) m_currencyIcon->SetSprite(Atlas::GetCurrencySprite(/*isGem=*/false));
    m_priceAmount->SetText(PopupTexts::Amount(inGems ? price.gems : price.coins));
}

void Popup_SharkEvolve::OnButton_Buy() {
    const auto onAnswer = [this](bool bought) {
        // A purchase that did not go through leaves the popup open.
        if (bought) Close(ECloseAction::AcceptButton);
    };
    BuyingProgress::Instance()->BuyEvolvedShark(mEvolvedSharkType, mSharkDiscount, {this, onAnswer});
}
