/*
 * Presents a shark's discount as a screen of its own, hiding the menu, the carousel camera and the
 * currency display behind it. Awake finds the frame's parts by name and prepares them, then Setup
 * fills in the shark's figures and lets ShowCategory colour the banner. Accepting and closing each
 * send their own analytics report and bring the currency display back. Both need the discount that
 * Setup stores.
 */
#include "frontend/popups/Popup_SharkDiscountInfo_Screen.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/utilities/UtilScene.h"
#include "frontend/loaders/SharkMuseumIconsLoader.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "offers/discounts/SharkDiscount.h"
#include "offers/discounts/SharkDiscountsManager.h"
#include "shop/currency/CurrencyManager.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/UIMenu.h"
#include "ui/widgets/UIColorFX.h"

using TarvoAnalytics::ESharkDiscountPopupAction;

namespace {

// Where Awake puts the content, relative to its anchor: 50 units to the right.
constexpr Vector2 kContentPosition{50, 0};

}  // namespace

REGISTER(Popup_SharkDiscountInfo_Screen::CloseButtonColors) {
    FIELD(m_colorMultiply);
    FIELD(m_colorAdd);
    FIELD(m_XSymbol);
    FIELD(m_XOutline);
}

REGISTER(Popup_SharkDiscountInfo_Screen) {
    FIELD(m_bannerFX);
    FIELD(m_normalTexture);
    FIELD(m_specialTexture);
    FIELD(m_evolvedTexture);
    FIELD(m_colorSpecial);
    FIELD(m_colorEvolved);
    FIELD(m_sharkImage);
    FIELD(m_sharkName);
    FIELD(m_sharkSpecialName);
    FIELD(m_sharkCategory);
    FIELD(m_healthText);
    FIELD(m_sizeText);
    FIELD(m_discountText);
    FIELD(m_evolvedStrikes);
    FIELD(m_closeButtonColorFX);
    FIELD(m_closeButtonX);
    FIELD(m_closeButtonXOutline);
    MESSAGE(OnAcceptClicked);
}

// Its frame is a screen of its own, so it takes the place of the base popup's set-up rather than following it.
void Popup_SharkDiscountInfo_Screen::Awake() {
    // In full screen the menu and the carousel would be drawn for nothing. Either may be absent,
    // so each is checked first.
    if (ShowFullScreen) {
        if (const Handle<UIMenu> menu = MenuManager::Instance()->GetCurrentMenu())
            menu->GetGameObject()->SetActive(false);
        if (const auto carousel = SharksCarouselManager::Instance()) carousel->SetCameraActive(false);
    }
    // Clears the gamepad focus, so that it does not rest on a button of the menu just hidden.
    SetButtonSelectedForJoystick(nullptr);
    m_animator = GetComponentInChildren<Animator>();
    // The base Awake does not run, so its members are filled here. The objects are found by name,
    // and renaming one in the prefab breaks the lookup. The close button is sought inside the
    // root, which must therefore be found first.
    mPopupRoot = Util::FindSubObject<RectTransform>(GetGameObject(), "BasePopup_V2");
    mPopupContent = Util::FindSubObject(GetGameObject(), "PopupContent");
    mCloseButtonGO = Util::FindSubObject(mPopupRoot->GetGameObject(), "CloseButtonSimple");
    RectTransform::Require(*mPopupContent)->SetAnchoredPosition(kContentPosition);
    SetShowClosePopupButton(true);
    // Paired with EnableUICurrency in OnAcceptClicked and OnButtonClose. A new way of leaving the
    // popup must call it too, or the currency display stays hidden.
    CurrencyManager::Instance()->HideUICurrency();
}

void Popup_SharkDiscountInfo_Screen::Setup(bool discountForGems, const Ref<SharkDiscount>& sharkDiscount,
                                           TarvoAnalytics::ESharkDiscountPopupPlacement placement) {
    // The stats and the discount are both stored before ShowCategory, which reads them to choose
    // the banner.
    m_stats = Rozu::_Instance->_SharkStats->GetStats(sharkDiscount->sharkType);
    mDiscountForGems = discountForGems;
    mSharkDiscount = sharkDiscount;
    mPlacement = placement;
    m_sharkImage->SetSprite(MENUS::SharkMuseumIconsLoader::Instance()->GetBySharkType(sharkDiscount->sharkType));
    m_sharkName->SetText(m_stats->LocalisedShortName());
    m_sharkSpecialName->SetText(m_stats->LocalisedName());
    m_healthText->SetText(ToText(m_stats->healthMax()));
    m_sizeText->SetText(ToText(m_stats->sizeMetresMax()) + "m");
    const float discount = discountForGems ? sharkDiscount->gemsDiscount : sharkDiscount->coinsDiscount;
    // "P0" multiplies by 100 itself, so the fraction goes in as it is: 0.25 reads as 25 percent,
    // with the sign written as the player's culture does.
    m_discountText->SetText("-" + ToText(discount, "P0", Localization::instance()->CurrentCultureInfo()));
    ShowCategory();
}

void Popup_SharkDiscountInfo_Screen::ShowCategory() {
    // An empty key means the shark has no category to name: the label is hidden and its text and
    // colour are left alone. The banner's colour ramp is set in either case.
    const auto show = [this](std::string_view key, Color color, const Ref<Texture>& ramp) {
        m_sharkCategory->GetGameObject()->SetActive(!key.empty());
        if (!key.empty()) {
            m_sharkCategory->SetText(Localization::instance()->Get(key));
            m_sharkCategory->SetColor(color);
        }
        m_bannerFX->SetColorRamp(ramp);
    };
    const bool evolved = m_stats->isEvolution();
    m_evolvedStrikes->SetActive(evolved);
    // Evolution is tested first, so an evolved shark that is also a novelty gets the evolved label
    // and banner.
    if (evolved) {
        show("TID_EVOLUTION_EVOLVED_LOOK", m_colorEvolved, m_evolvedTexture);
    } else if (SharkStats::IsNoveltyShark(mSharkDiscount->sharkType)) {
        show("FE_HELP_TIP_LAB", m_colorSpecial, m_specialTexture);
    } else {
        show({}, Color::kWhite, m_normalTexture);
    }
}

void Popup_SharkDiscountInfo_Screen::OnAcceptClicked() {
    // The event is marked before the popup closes. Close is called directly, because OnButtonClose
    // would send a second report, with the Closed action.
    SharkDiscountsManager::Instance()->OnNotificationPopupAccepted(mSharkDiscount->eventID);
    TarvoAnalytics::ReportSharkDiscountPopup(ESharkDiscountPopupAction::Click, mDiscountForGems, mSharkDiscount.Get(),
                                             mPlacement);
    Close(ECloseAction::AcceptButton);
    CurrencyManager::Instance()->EnableUICurrency();
}

void Popup_SharkDiscountInfo_Screen::OnButtonClose() {
    TarvoAnalytics::ReportSharkDiscountPopup(ESharkDiscountPopupAction::Closed, mDiscountForGems, mSharkDiscount.Get(),
                                             mPlacement);
    UIPopup::OnButtonClose();
    CurrencyManager::Instance()->EnableUICurrency();
}

void Popup_SharkDiscountInfo_Screen::ApplyCloseButtonColors(const CloseButtonColors& colors) {
    // The button's body is tinted through its effect, by a multiplied and an added colour, while
    // the X and its outline are separate graphics with plain colours.
    m_closeButtonColorFX->SetColorMultiply(colors.m_colorMultiply);
    m_closeButtonColorFX->SetColorAdd(colors.m_colorAdd);
    m_closeButtonX->SetColor(colors.m_XSymbol);
    m_closeButtonXOutline->SetColor(colors.m_XOutline);
}
