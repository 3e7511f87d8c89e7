/*
 * Rebuilds the menu around the shark that the carousel has active. OnSharkChanged runs a general
 * pass, then the regional rules that override its button groups, and last the focus step, which
 * needs the final set of buttons. Inside the general pass the shark is taken first, then its
 * discount, prices and actions, since each step reads fields set by an earlier one. OnLocalise
 * repeats only the steps that write text.
 */
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/utilities/UtilScene.h"
#include "frontend/carousel/UIMenu_Main_SharkProgress.h"
#include "frontend/mainmenu/MainMenuHelpers.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "frontend/sharkinfo/SharkPrices.h"
#include "frontend/sharks/Menu_Shark.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "liveops/jam/DAZManager.h"
#include "offers/discounts/SharkDiscount.h"
#include "offers/discounts/SharkDiscountView.h"
#include "shop/currency/AffordablePrice.h"
#include "shop/inventory/InventoryManager.h"
#include "ui/framework/Atlas.h"
#include "ui/framework/PopupManager.h"
#include "ui/tweening/TweenAnimationSequence.h"
#include "ui/widgets/ButtonAddOns.h"

using namespace MainMenuHelpers;

namespace {

struct Price {
    int coins, gems;
};

// A discount replaces both amounts together; the two sources are never mixed.
Price PriceOf(const SharkRecord& shark, const Ref<SharkDiscount>& discount) {
    if (discount) return {discount->coinsWithDiscount, discount->gemsWithDiscount};
    return {shark.PriceInCoins(), shark.PriceInGems()};
}

void ResetLooks(const GameObject& group) {
    for (const Handle<ButtonAddOns>& addOns : group.GetComponentsInChildren<ButtonAddOns>(Inactive::Include)) {
        addOns->RenderAs_Disabled();
        addOns->RenderAs_Normal();
    }
}

// The test for none comes first, so ownership is not asked for a shark without an evolution.
bool OwnsEvolutionOf(const SharkRecord& shark) {
    return shark.evolvedSharkType() != SharkType::none && SharkStats::OfRoot()->IsSharkOwned(shark.evolvedSharkType());
}

}  // namespace

void UIMenu_Main::OnSharkChanged() {
    OnSharkChangedTarvo();
    ApplyRegionalRules();
    KeepFocusReachable();
}

void UIMenu_Main::OnSharkChangedTarvo() {
    if (UsesFocus()) {
        ResetLooks(*m_buttonEquipAnchor);
        ResetLooks(*m_buttonsCostBox);
    }
    // Has to come first: the steps below read CurrentShark and m_currentSharkStats, which still
    // describe the previous shark until this call.
    TakeSharkFromCarousel();
    SharkDiscountSetup(true);
    // Looked up after SharkDiscountSetup, which may just have replaced the list that is searched.
    mCurrentSharkDiscount = GetSharkDiscountOrDefaultForShark(CurrentShark);
    ShowPrices();
    for (const Handle<TweenAnimationSequence>& attention : {m_buttonCoinsTween, m_buttonGemsTween}) {
        mCurrentSharkDiscount ? attention->Play() : attention->Pause();
    }
    m_buttonBuyWithAd->SetActive(m_currentSharkStats->CanBeBoughtWithAds());
    ShowActionsForState();
    // A discounted shark that cannot be played yet is put up for sale even if ShowActionsForState
    // treated it as secret. The reveal, live event and game event steps are skipped for it.
    if (mCurrentSharkDiscount && m_currentSharkStats->m_progress.playLocked) return ShowCostBoxAlone();

    if (IsRevealPending(CurrentShark)) OnFinishScrollUnlockNextShark();
    CheckLiveEventBubble();
    if (const auto events = GameEventsManagersController::Instance(); events->IsActive()) {
        // The cast gives null when the active manager is of another type, and the ordinary event
        // button is then used instead of the panel.
        const Ref<DAZManager> jam = events->GameEventManager.As<DAZManager>();
        EnableDAZ(true, jam && jam->mIs4Roviz);
    }
}

void UIMenu_Main::TakeSharkFromCarousel() {
    const Handle<SharksCarouselManager> carousel = SharksCarouselManager::Instance();
    CurrentShark = carousel->ActiveShark;
    m_currentSharkStats = SharkStats::OfRoot()->GetStats(CurrentShark);
    // The brain of the previous shark is switched off before its handle is overwritten, or it
    // would stay active with nothing here left to stop it.
    if (m_currentMenuShark) m_currentMenuShark->ActivateSecretSharkBrain(false);
    m_currentMenuShark = carousel->GetMenuShark(CurrentShark);
    if (m_currentMenuShark) m_currentMenuShark->ActivateSecretSharkBrain(true);

    // The look switch is offered on an evolved shark, and on a basic one only once its evolution
    // is owned.
    m_evolvedLook->SetActive(m_currentSharkStats->isEvolution() || OwnsEvolutionOf(*m_currentSharkStats));
    ShowLookSwitch(m_currentSharkStats->isEvolution());
    Rozu::_Instance->_InventoryManager->mCurrentMenuShark = CurrentShark;
    UpdateSharkProgress();
    ButtonPhotoActive(false);
    UpdateItemsNewCount(false);

    // The first shark has no left arrow and the last no right one: of 5 sharks, index 4 hides the
    // right arrow. A single shark hides both.
    const int index = carousel->GetSharkIndex(CurrentShark);
    m_btnSharkArrowLeft->SetActive(index > 0);
    m_btnSharkArrowRight->SetActive(index < carousel->GetSharksCount() - 1);
}

void UIMenu_Main::ShowLookSwitch(bool evolved) {
    Util::FindSubObject(m_evolvedLook, "BgSwitchOn")->SetActive(evolved);
    Util::FindSubObject(m_evolvedLook, "BgSwitchOff")->SetActive(!evolved);
}

void UIMenu_Main::ShowPrices() {
    const SharkPrices price(*m_currentSharkStats, mCurrentSharkDiscount);
    m_buttonCoinsAmount->SetText(AmountText(price.coins));
    m_buttonGemsAmount->SetText(AmountText(price.gems));
    AffordablePrice::Watch(m_buttonCoinsAmount, price.coins, false);
    AffordablePrice::Watch(m_buttonGemsAmount, price.gems, true);
    // The undiscounted prices are always written, but shown only beside a discount.
    m_oldPriceCoins->SetText(AmountText(m_currentSharkStats->PriceInCoins()));
    m_oldPriceGems->SetText(AmountText(m_currentSharkStats->PriceInGems()));
    Show(m_oldPriceCoins, static_cast<bool>(mCurrentSharkDiscount));
    Show(m_oldPriceGems, static_cast<bool>(mCurrentSharkDiscount));
}

// Needs a shark with an evolution, which both callers check. Only one currency is shown, and gems
// win whenever their price is above zero: 20 gems and 5000 coins shows 20 gems, while 0 gems and
// 5000 coins shows the coins.
void UIMenu_Main::ShowEvolvePrice() {
    const Ref<SharkRecord> evolved = SharkStats::OfRoot()->GetStats(m_currentSharkStats->evolvedSharkType());
    const Ref<SharkDiscount> discount = GetSharkDiscountOrDefaultForShark(evolved->sharkType());
    const Price price = PriceOf(*evolved, discount);
    const bool inGems = price.gems > 0;
    m_evolvePrice->SetText(AmountText(inGems ? price.gems : price.coins));
    AffordablePrice::Watch(m_evolvePrice, inGems ? price.gems : price.coins, inGems);
    m_evolveCurrencyIcon->SetSprite(Atlas::GetCurrencySprite(inGems));
    // The old price follows the currency chosen from the current price, so the two labels can be
    // compared.
    m_oldEvolvePriceLabel->SetText(AmountText(inGems ? evolved->PriceInGems() : evolved->PriceInCoins()));
    Show(m_oldEvolvePriceLabel, static_cast<bool>(discount));
    Show(m_sharkDiscountViewEvolved, static_cast<bool>(discount));
    if (discount) m_sharkDiscountViewEvolved->Setup(discount, inGems);
}

// The play group, the cost box and the locked group exclude each other, and one of them is always
// chosen here. A shark with only playLocked set goes to the cost box. One with buyLocked set goes
// there too, unless it is a secret shark not yet seen in full.
void UIMenu_Main::ShowActionsForState() {
    const SharkRecord& shark = *m_currentSharkStats;
    const bool buyLocked = shark.m_progress.buyLocked;
    const bool owned = !buyLocked && !shark.m_progress.playLocked;
    const bool stillSecret =
        buyLocked && shark.isSecretShark() && shark.m_lastVisibility != SecretSharkVisibility::shark;
    const bool shouldBuyEvolution = owned && shark.HasEvolution() && !OwnsEvolutionOf(shark);

    m_buttonEquipAnchor->SetActive(owned && !SharkStats::IsNoveltyShark(CurrentShark));
    m_buttonsCostBox->SetActive(!owned && !stillSecret);
    m_buttonLockedAnchor->SetActive(stillSecret);
    m_buttonPlayAnchor->SetActive(owned);
    m_buttonEvolveAnchor->SetActive(shouldBuyEvolution);
    // This is the starting value for the new shark; the later steps of OnSharkChanged can only
    // turn it off.
    mMustShowDAzPlayButton = owned;
    if (!owned && !stillSecret) ShowCostBoxAlone();
    if (shouldBuyEvolution) ShowEvolvePrice();

    // Focus is not taken from a popup, the equip panel or the selected dot of the carousel.
    const bool hasFocus = !PopupManager::Instance()->IsPopupShowing() && mCurrentSubPanel != ESubPanel::SharkEquip;
    if (owned && hasFocus && ButtonSelectedForJoystick() != m_btnSharkSelectedDot) {
        SetButtonSelectedForJoystick(m_buttonPlay);
    }
}

// Leaves the play and evolve groups as they are, so a caller that wants those gone has to hide
// them itself. The coins button looks disabled while the shark is locked for buying.
void UIMenu_Main::ShowCostBoxAlone() {
    m_buttonLockedAnchor->SetActive(false);
    m_buttonsCostBox->SetActive(true);
    m_buttonEquipAnchor->SetActive(false);
    m_currentSharkStats->m_progress.buyLocked ? m_coinsAddOns->RenderAs_Disabled() : m_coinsAddOns->RenderAs_Normal();
}

void UIMenu_Main::OnLocalise(Localization& /*localization*/) {
    // The language can change before a shark has been taken from the carousel, and then there is
    // no text to redo.
    if (!m_currentSharkStats) return;
    ShowPrices();
    if (m_currentSharkStats->evolvedSharkType() != SharkType::none) ShowEvolvePrice();
    if (GameEventsManagersController::Instance()->IsActive()) ShowGameEventTitles();
}
