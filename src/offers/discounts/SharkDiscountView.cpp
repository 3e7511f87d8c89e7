/*
 * Runs the discount badge and supplies the percentage and time texts that the shop panel uses too.
 * Setup stores a discount and refreshes at once; Update then refreshes for as long as one is held.
 * When the discount ends or its shark loses its play lock, Refresh hides the badge, tells the main
 * menu's navigator if that menu is current, and lets the discount go. A tap asks the manager for
 * the info popup, and accepting it moves the focus to the shark.
 */
#include "offers/discounts/SharkDiscountView.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/flow/FlowManager.h"
#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/utilities/UtilValues.h"
#include "frontend/carousel/UIMenu_Main_SharkNavigator.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "offers/discounts/SharkDiscount.h"
#include "offers/discounts/SharkDiscountsManager.h"
#include "ui/framework/Atlas.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/UIMenu.h"

using TarvoAnalytics::ESharkDiscountPopupPlacement;

REGISTER(SharkDiscountView) {
    OPTIONAL_FIELD(m_discountLabel);
    OPTIONAL_FIELD(m_TimeLeftLabel);
    OPTIONAL_FIELD(m_sharkImage);
    FIELD(m_isSharkDiscountButton);
    MESSAGE(OnButton_SharkDiscount);
}

// For example, 0.125 gives 12.5 and so "-12%".
std::string DiscountPercentText(float fraction) { return Concat("-", static_cast<int>(fraction * 100.0f), "%"); }

std::string DiscountTimeLeftText(const SharkDiscount& discount) {
    const int left = discount.GetSecondsLeft();
    // Seconds are whole and may be negative, so this also covers a discount that is already over.
    if (left < 1) return Localization::instance()->Get("FE_SHARKDISCOUNT_LAST_CHANCE");
    return Util::TimeLeftToString2Units(left);
}

void SharkDiscountView::Awake() {
    // A badge that is itself the button starts hidden, and a Setup with a discount shows it.
    if (m_isSharkDiscountButton) GetGameObject()->SetActive(false);
}

void SharkDiscountView::Setup(const Ref<SharkDiscount>& discount, bool showGems) {
    m_discount = discount;
    GetGameObject()->SetActive(discount != nullptr);
    if (!discount) return;
    const float fraction = showGems ? discount->gemsDiscount : discount->coinsDiscount;
    if (m_discountLabel) m_discountLabel->SetText(DiscountPercentText(fraction));
    if (m_sharkImage) m_sharkImage->SetSprite(Atlas::GetSharkDiscount(discount->sharkType));
    // A discount that is over, or whose shark is already unlocked, is hidden again within this
    // call, so HasDiscount can be false right after Setup.
    Refresh();
}

void SharkDiscountView::Update() {
    if (m_discount) Refresh();
}

// Needs a discount in m_discount; both callers check for one first.
void SharkDiscountView::Refresh() {
    if (m_TimeLeftLabel) m_TimeLeftLabel->SetText(DiscountTimeLeftText(*m_discount));
    const bool alive = m_discount->IsAlive();
    const bool locked = SharkStats::OfRoot()->GetStats(m_discount->sharkType)->m_progress.playLocked;
    if (alive && locked) return;

    GetGameObject()->SetActive(false);
    const Handle<UIMenu_Main> menu = MenuManager::Instance()->GetCurrentMenu().As<UIMenu_Main>();
    if (menu) {
        Log::Info("----------------------------");
        Log::Info(Concat("Is Discount Alive: ", alive ? "true" : "false"));
        Log::Info(Concat("Shark Discount: ", m_discount->sharkType));
        Log::Info(Concat("Is shark locked: ", locked ? "true" : "false"));
        if (menu->m_sharkNavigator) menu->m_sharkNavigator->HideSharkDiscount(m_discount);
    }
    // Released last, because the log lines and the navigator above still need it.
    m_discount = nullptr;
}

void SharkDiscountView::OnButton_SharkDiscount() {
    const Handle<UIMenu> menu = MenuManager::Instance()->GetCurrentMenu();
    if (!menu || menu->IsMenuTouchBlocked()) return;
    TarvoAnalytics::ReportUIButtonClick(TarvoAnalytics::EUIButton::discount_minisharkicon, "");
    const auto followed = [](SharkType shark) {
        // The manager passes none when the popup was closed by anything but its accept button.
        if (shark == SharkType::none) return;
        TarvoAnalytics::ReportSharkDiscountRedirection(shark,
                                                       TarvoAnalytics::ESharkDiscountRedirection::SharkDiscountPopup,
                                                       ESharkDiscountPopupPlacement::MainMenuIcon);
        Rozu::_FlowManager->AttemptToFocusOnShark(shark);
    };
    // The badge may hold no discount here; the manager then returns false and opens nothing.
    SharkDiscountsManager::Instance()->TryDisplaySharkDiscountInfoPopup(
        m_discount, ESharkDiscountPopupPlacement::MainMenuIcon, {this, followed}, /*showDebugInfo=*/true);
}
