/*
 * Fills the shop popup's panel for one discounted shark and keeps its countdown running. Setup has
 * to come first, since it stores the discount, shark and popup that the other methods use; until
 * then Update and the button do nothing.
 */
#include "offers/discounts/SharkDiscountIAPShop.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/flow/FlowManager.h"
#include "engine/core/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frontend/loaders/SharkMuseumIconsLoader.h"
#include "offers/discounts/SharkDiscount.h"
#include "offers/discounts/SharkDiscountView.h"
#include "offers/discounts/SharkDiscountsManager.h"
#include "ui/framework/UIPopup.h"

REGISTER(SharkDiscountIAPShop) {
    FIELD(m_sharkImage);
    FIELD(m_sharkName);
    FIELD(m_percentage);
    OPTIONAL_FIELD(m_timer);
    MESSAGE(OnButton_GoForIt);
}

void SharkDiscountIAPShop::Setup(const Ref<SharkDiscount>& discount, const Handle<UIPopup>& popup) {
    m_sharkDiscount = discount;
    m_sharkType = discount->sharkType;
    m_popup = popup;
    m_sharkImage->SetSprite(MENUS::SharkMuseumIconsLoader::Instance()->GetBySharkType(m_sharkType));
    const Ref<SharkRecord> shark = SharkStats::OfRoot()->GetStats(m_sharkType);
    m_sharkName->SetText(shark->LocalisedShortName());
    float fraction = 0;
    // A gem cut wins while the shark is buy-locked, then a coin cut while it is play-locked. With
    // cuts of 0.3 for gems and 0.2 for coins, a buy-locked shark shows "-30%" and one that is just
    // play-locked "-20%".
    if (shark->m_progress.buyLocked && discount->gemsDiscount > 0) {
        fraction = discount->gemsDiscount;
    } else if (shark->m_progress.playLocked && discount->coinsDiscount > 0) {
        fraction = discount->coinsDiscount;
    }
    mDiscountFrom0To100 = static_cast<int>(fraction * 100.0f);
    m_percentage->SetText(DiscountPercentText(fraction));
}

void SharkDiscountIAPShop::Update() {
    // The timer is registered as optional, so a layout may lack it.
    if (m_sharkDiscount && m_timer) m_timer->SetText(DiscountTimeLeftText(*m_sharkDiscount));
}

void SharkDiscountIAPShop::OnButton_GoForIt() {
    if (!m_sharkDiscount) return;
    // Recorded by event id, so that searches which leave out discounts already shown pass over
    // this one from now on.
    SharkDiscountsManager::Instance()->OnNotificationPopupAccepted(m_sharkDiscount->eventID);
    TarvoAnalytics::ReportSharkDiscountRedirection(m_sharkType, TarvoAnalytics::ESharkDiscountRedirection::ShopButton,
                                                   TarvoAnalytics::ESharkDiscountPopupPlacement::None);
    if (m_popup) m_popup->Close(UIPopup::ECloseAction::AcceptButton);
    Rozu::_FlowManager->AttemptToFocusOnShark(m_sharkType);
}
