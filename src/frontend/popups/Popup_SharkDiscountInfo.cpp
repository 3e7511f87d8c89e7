/*
 * Shows one shark's discount in a window and reports to analytics how the player left it. Setup
 * keeps the discount, its currency and its placement, because both ways out send them with the
 * report, so it must run before either button is pressed. The file also holds the small badge
 * component, which picks its icon on waking.
 */
#include "frontend/popups/Popup_SharkDiscountInfo.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frontend/loaders/SharkMuseumIconsLoader.h"
#include "offers/discounts/SharkDiscount.h"
#include "offers/discounts/SharkDiscountsManager.h"

using TarvoAnalytics::ESharkDiscountPopupAction;

REGISTER(Popup_SharkDiscountInfo) {
    FIELD(m_sharkImage);
    FIELD(m_sharkNameLabel);
    FIELD(m_messageLabel);
    FIELD(m_discountLabel);
    FIELD(m_evolveGlow);
    FIELD(m_evolvedRays);
    FIELD(m_evovleDiscountBg);
    FIELD(m_normalRays);
    FIELD(m_normalDiscountBg);
    MESSAGE(OnAcceptClicked);
}

REGISTER(AchievementButtonView) {
    FIELD(m_GoogleIconImage);
    FIELD(m_AppleIconImage);
    FIELD(m_AmazonIconImage);
}

void Popup_SharkDiscountInfo::Setup(bool discountForGems, const Ref<SharkDiscount>& sharkDiscount,
                                    TarvoAnalytics::ESharkDiscountPopupPlacement placement) {
    mDiscountForGems = discountForGems;
    mSharkDiscount = sharkDiscount;
    mPlacement = placement;
    // The discount is a fraction, and the gem and coin offers can differ. 0.125 becomes "12%" in
    // the message and "-12%" on the label.
    const float discount = discountForGems ? sharkDiscount->gemsDiscount : sharkDiscount->coinsDiscount;
    const std::string percent = std::to_string(static_cast<int>(discount * 100)) + "%";  // cut, not rounded
    const Ref<SharkStats::Stats> stats = Rozu::_Instance->_SharkStats->GetStats(sharkDiscount->sharkType);
    m_discountLabel->SetText("-" + percent);
    m_sharkImage->SetSprite(MENUS::SharkMuseumIconsLoader::Instance()->GetBySharkType(sharkDiscount->sharkType));
    m_sharkNameLabel->SetText(stats->LocalisedShortName());
    m_messageLabel->SetText(
        Format(Localization::instance()->Get("FE_POPUP_SHARKDISCOUNT_DESC_v2"), stats->LocalisedName(), percent));

    // Both sets of decorations are switched each time, so the result does not depend on which were
    // left on in the scene.
    const bool evolved = SharkStats::IsEvolvedShark(sharkDiscount->sharkType);
    m_normalDiscountBg->SetActive(!evolved);
    m_normalRays->SetActive(!evolved);
    m_evolvedRays->SetActive(evolved);
    m_evolveGlow->SetActive(evolved);
    m_evovleDiscountBg->SetActive(evolved);
}

void Popup_SharkDiscountInfo::OnAcceptClicked() {
    // Accepting goes straight to Close and not through OnButtonClose, which would report the popup
    // as closed as well as clicked.
    SharkDiscountsManager::Instance()->OnNotificationPopupAccepted(mSharkDiscount->eventID);
    TarvoAnalytics::ReportSharkDiscountPopup(ESharkDiscountPopupAction::Click, mDiscountForGems, mSharkDiscount.Get(),
                                             mPlacement);
    Close(ECloseAction::AcceptButton);
}

void Popup_SharkDiscountInfo::OnButtonClose() {
    // Reported before the base class starts closing the popup.
    TarvoAnalytics::ReportSharkDiscountPopup(ESharkDiscountPopupAction::Closed, mDiscountForGems, mSharkDiscount.Get(),
                                             mPlacement);
    UIPopup::OnButtonClose();
}

void AchievementButtonView::Awake() {
    // All the icons go off first, so that one left on in the scene cannot show beside the Google
    // icon.
    for (const Handle<GameObject>& icon : {m_GoogleIconImage, m_AppleIconImage, m_AmazonIconImage})
        icon->SetActive(false);
    m_GoogleIconImage->SetActive(true);
}
