/*
 * Runs the main menu around the shark carousel: it decides which shark is shown, switches between
 * the browsing and equipment panels, and handles keys and focus. Awake connects the carousel's
 * events to this menu, and Setup then resolves CurrentShark and brings the carousel, navigator and
 * panels into line with it. CurrentShark and mCurrentSubPanel are the state most methods depend
 * on. Update refreshes the timed widgets and reads shortcuts, but a running reveal of a secret
 * shark takes over most of that work. The try methods forward requests to the equipment panel or
 * the carousel.
 */
#include "frontend/mainmenu/UIMenu_Main.h"

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Register.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/loading/DirectoryExtensions.h"
#include "foundation/logging/ZQ.h"
#include "foundation/tasks/TaskExtensions.h"
#include "frontend/carousel/SharkDiscountsCarouselView.h"
#include "frontend/carousel/UIMenu_Main_SharkNavigator.h"
#include "frontend/carousel/UIMenu_Main_SharkProgress.h"
#include "frontend/equip/UIMenu_Main_SharkEquip.h"
#include "frontend/mainmenu/MainMenuHelpers.h"
#include "frontend/mainmenu/UIMenu_Main_PanelLeft.h"
#include "frontend/sharks/Menu_Shark.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "liveops/invaders/ReduvIvudirodManager.h"
#include "liveops/rewards/DailyRewardManager.h"
#include "offers/discounts/SharkDiscountView.h"
#include "offers/news/NewPromoButtonView.h"
#include "regional/identity/IAPCNManager.h"
#include "regional/identity/INativeImplementation.h"
#include "regional/shell/QRVManager.h"
#include "regional/shell/celebrations/SummerCelebrationUIManager.h"
#include "regional/shell/celebrations/ZhongqiuCelebrationUIManager.h"
#include "shop/currency/CurrencyManager.h"
#include "shop/iap/InAppPurchase.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"
#include "ui/tweening/TweenAnimationSequence.h"
#include "ui/widgets/ButtonAddOns.h"
#include "ui/widgets/UICurrency.h"

using namespace MainMenuHelpers;

namespace {

constexpr float kEquipCameraDrop = 1;
constexpr float kCarouselStepSeconds = 0.2f;

}  // namespace

REGISTER(UIMenu_Main) {
    FIELD(m_sharkProgress);
    FIELD(m_sharkEquip);
    FIELD(m_sharkNavigator);
    FIELD(m_contentBase);
    FIELD(m_contentSharkSelect);
    FIELD(m_contentSharkEquip);
    FIELD(m_panelButtonsLeft);
    FIELD(m_panelButtonsRight);
    FIELD(m_buttonPlayAnchor);
    FIELD(m_buttonEquipAnchor);
    FIELD(m_buttonLockedAnchor);
    FIELD(m_buttonEvolveAnchor);
    FIELD(m_buttonsCostBox);
    FIELD(m_buttonPlay);
    FIELD(m_buttonEquip);
    FIELD(m_buttonSharkInfo);
    FIELD(m_buttonEvolve);
    FIELD(m_buttonPhoto);
    FIELD(m_buttonBuyWithCoins);
    FIELD(m_buttonBuyWithGems);
    FIELD(m_buttonBuyWithAd);
    FIELD(m_btnSharkArrowLeft);
    FIELD(m_btnSharkArrowRight);
    FIELD(m_btnSharkSelectedDot);
    FIELD(m_dailyRewardButton);
    FIELD(m_superSharksButton);
    FIELD(m_evolvedLook);
    FIELD(m_buttonCoinsAmount);
    FIELD(m_buttonGemsAmount);
    FIELD(m_oldPriceCoins);
    FIELD(m_oldPriceGems);
    FIELD(m_buttonGemsTween);
    FIELD(m_buttonCoinsTween);
    FIELD(m_evolvePrice);
    FIELD(m_oldEvolvePriceLabel);
    FIELD(m_evolveCurrencyIcon);
    FIELD(m_sharkDiscountsCarouselView);
    FIELD(m_sharkDiscountViewForGems);
    FIELD(m_sharkDiscountViewForCoins);
    FIELD(m_sharkDiscountViewEvolved);
    FIELD(m_newpromoView);
    FIELD(m_dailyTimerLabel);
    FIELD(m_dailyRewardTween);
    FIELD(m_superSharksTimeLeft);
    FIELD(m_superSharksNotificationAnchor);
    FIELD(m_liveEventButton);
    FIELD(m_liveEventButtonUnevolveSwitch);
    FIELD(m_battlePassBubble);
    FIELD(m_dazPlayButton);
    FIELD(m_dazEventButton);
    FIELD(m_dazTitle);
    FIELD(m_dazPlayButtonTitle);
    FIELD(m_dazPlayButtonIcon);
    FIELD(m_4RovizPanel);
    FIELD(m_4RovizTitle);
    MESSAGE(OnButton_Play);
    MESSAGE(OnButton_Buy);
    MESSAGE(OnButton_BuyWithAds);
    MESSAGE(OnButton_Evolve);
    MESSAGE(OnEvolvedLook_Switch);
    MESSAGE(OnButton_Upgrade);
    MESSAGE(OnButton_SharkInfo);
    MESSAGE(OnButton_Missions);
    MESSAGE(OnButton_Edit);
    MESSAGE(OnButton_Options);
    MESSAGE(OnButton_AddCurrency);
    MESSAGE(OnButton_LeftArrow);
    MESSAGE(OnButton_RightArrow);
    MESSAGE(OnButton_CloudSave);
    MESSAGE(OnButton_Photo);
    MESSAGE(OnButton_DailyReward);
    MESSAGE(OnButton_LiveEvents);
    MESSAGE(OnButton_BattlePass);
    MESSAGE(OnButton_DAZPopup);
    MESSAGE(OnButton_FakePVPLeaderboards);
    MESSAGE(OnButton_AFKExpeditions);
    MESSAGE(OnButton_Unlock);
    MESSAGE(OnButton_Cheats);
}

// Gives null when no menu is current, so callers have to check the result.
Handle<UIMenu_Main> UIMenu_Main::Current() {
    const Handle<UIMenu> menu = MenuManager::Instance()->GetCurrentMenu();
    return menu ? menu->GetComponent<UIMenu_Main>() : nullptr;
}

void UIMenu_Main::Awake() {
    AwakeTarvo();
    AddRegionalWidgets();
}

void UIMenu_Main::AwakeTarvo() {
    m_coinsAddOns = m_buttonBuyWithCoins->GetComponent<ButtonAddOns>();
    m_gemsAddOns = m_buttonBuyWithGems->GetComponent<ButtonAddOns>();
    // The currency display may not exist yet at this point, in which case the two balances are not
    // pushed to it.
    if (const auto currency = CurrencyManager::Instance(); currency && currency->m_uICurrencyScript) {
        currency->m_uICurrencyScript->SetGems(SharkStats::OfRoot()->PremiumCurrency);
        currency->m_uICurrencyScript->SetGold(SharkStats::OfRoot()->Currency);
    }
    SharkDiscountSetup(false);
    UpdateDailyRewardTimer();
    UpdateSuperSharksTimer();

    const Handle<SharksCarouselManager> carousel = SharksCarouselManager::Instance();
    carousel->OnScrollFinished += {this, &UIMenu_Main::OnSharkChanged};
    carousel->OnStartScroll += {m_sharkNavigator, &UIMenu_Main_SharkNavigator::SetShark};
    carousel->OnHideMenuButtons += {this, &UIMenu_Main::OnHideMenuButtons};
    Localization::instance()->LocalizationChanged += {this, &UIMenu_Main::OnLocalise};
    carousel->SetShark(CurrentShark);

    CreateGlobes();
    CurrencyManager::Instance()->InitializeUICurrency();
    m_sharksCameraTransform = carousel->m_sharksCamTransform;
    SummerCelebrationUIManager::Instance()->init();
    ZhongqiuCelebrationUIManager::Instance()->init();
    m_panelLeftController = m_panelButtonsLeft->GetComponent<UIMenu_Main_PanelLeft>();
    EnableDAZ(false);
}

void UIMenu_Main::OnDestroy() {
    // A run started as a secret shark's reveal began (the event modes press Play as they open the menu) takes the
    // menu away before the reveal ends: the screens must not stay held. The shark is still unseen, so the next opening
    // plays its reveal.
    if (std::exchange(m_playUnlockSecretShark, false) && GUIRoot::Instance())
        GUIRoot::Instance()->SetInteractableUI(true);
    // The carousel may be destroyed before this menu, so it is looked up again rather than
    // assumed.
    if (const auto carousel = SharksCarouselManager::Instance()) {
        carousel->OnScrollFinished.RemoveAll(this);
        carousel->OnHideMenuButtons.RemoveAll(this);
    }
    Localization::instance()->LocalizationChanged.RemoveAll(this);
    RemoveRegionalListeners();
}

// The changes of form are handled last, once CurrentShark is resolved and the carousel stands on
// it.
void UIMenu_Main::Setup(SharkType shark, bool isSharkDiscount) {
    SetupTarvo(shark, isSharkDiscount);
    EndChangesOfFormCutShort();
    CheckAutomaticEvolution();
}

// Settles on a shark in three steps: the requested one, or the saved one if none was requested;
// then its evolved form if it has evolved; then the reef shark if the carousel lacks the result.
// Passing none while an evolved shark is saved first yields its basic form, whose record then
// leads back to the evolved one.
void UIMenu_Main::SetupTarvo(SharkType shark, bool isSharkDiscount) {
    const Ref<SharkStats> catalogue = SharkStats::OfRoot();
    const Handle<SharksCarouselManager> carousel = SharksCarouselManager::Instance();
    CurrentShark = shark == SharkType::none ? SharkStats::GetBasicSharkFromEvolved(catalogue->currentShark) : shark;
    if (CurrentShark == SharkType::none) {
        ZQ::MainMenu.Error(Concat("Current Shark Type has failed with value ", static_cast<int>(CurrentShark),
                                  ". Reef shark is set as default."));
        CurrentShark = SharkType::reef;
    } else if (const Ref<SharkRecord> stats = catalogue->GetStats(CurrentShark); stats->IsEvolved) {
        CurrentShark = stats->evolvedSharkType();
    }
    // A shark that was played may since have been taken out of the carousel.
    if (!carousel->GetMenuShark(CurrentShark)) CurrentShark = SharkType::reef;
    // A reveal is not even started when the menu opens for a discount, because the second operand
    // is then skipped. Either case holds back the popups.
    mDontShowPopupsWhenOpened = isSharkDiscount || StartPendingReveal();

    carousel->SetShark(CurrentShark);
    m_sharkNavigator->SetInitShark(CurrentShark);
    OnSharkChanged();
    carousel->SharkDragEnabled = true;
    SetSubMenuPanel(ESubPanel::SharkNavigator);

    const SharkType next = catalogue->GetNextBasicSharkType(CurrentShark);
    // The last shark in the catalogue has no successor to swipe to.
    if (next == SharkType::none) return;
    const auto& progress = m_currentSharkStats->m_progress;
    const Ref<SharkRecord> nextStats = catalogue->GetStats(next);
    // The swipe needs a fully grown shark that permits the next purchase, and a next shark that
    // has been unlocked but still cannot be played. A growth of 0.99 is not enough.
    if (progress.growth() >= 1 && SharkStats::canUnlockBuyNextShark(progress) && nextStats->m_progress.playLocked &&
        nextStats->m_progress.hasBeenUnlocked) {
        StartRoutine(PlayMaxLevelReachedAndSwipeToNextShark(nextStats, next));
    }
}

// Switches panels and undoes or applies what the equipment panel changes around it. Asking for the
// current panel does nothing, which matters because the camera is moved by an offset: a repeated
// opening would lower it twice.
void UIMenu_Main::SetSubMenuPanel(ESubPanel panel) {
    if (panel == mCurrentSubPanel) return;
    // The new panel is recorded before the old one closes, so a call back into this method for the
    // same panel returns at once.
    const bool wasEquipping = std::exchange(mCurrentSubPanel, panel) == ESubPanel::SharkEquip;
    const bool equipping = panel == ESubPanel::SharkEquip;
    if (wasEquipping) m_sharkEquip->CloseEquipPanel();
    m_contentSharkSelect->SetActive(panel == ESubPanel::SharkNavigator);
    // A change between two other panels ends here, as the side panels, the progress and the camera
    // are altered for equipment alone.
    if (!wasEquipping && !equipping) return;

    if (equipping) m_sharkEquip->OpenEquipPanel(CurrentShark);
    m_panelButtonsLeft->SetActive(!equipping);
    m_panelButtonsRight->SetActive(!equipping);
    Show(m_sharkProgress, !equipping);
    // Opening lowers the camera by 1 and leaving raises it by 1, so a round trip ends at the
    // starting height.
    m_sharksCameraTransform->Translate({0, equipping ? -kEquipCameraDrop : kEquipCameraDrop, 0}, Space::World);
}

void UIMenu_Main::OnTryCloseEquipPanel() {
    ShowOverlay(true);
    SetSubMenuPanel(ESubPanel::SharkNavigator);
    // Checked after the switch, when the control that had the focus may have been hidden with its
    // panel.
    KeepFocusReachable();
}

void UIMenu_Main::CloseEquipPanel() {
    m_sharkEquip->OnButton_CloseEquipPanel();
    // The equipment panel may stay open after the request, so the focus moves to the equip button
    // only if the panel has really changed.
    if (mCurrentSubPanel != ESubPanel::SharkEquip) SetButtonSelectedForJoystick(m_buttonEquip);
}

void UIMenu_Main::OnTryRebuildShopItems() {
    if (mCurrentSubPanel == ESubPanel::SharkEquip) m_sharkEquip->RebuildShopItems();
}

void UIMenu_Main::OnTryRefreshRemoveAllButton() {
    if (mCurrentSubPanel == ESubPanel::SharkEquip) m_sharkEquip->RefreshRemoveAllButton();
}

// A missing item, or a request arriving while another panel is shown, is ignored.
void UIMenu_Main::AutoScrollTo(const Ref<ShopItem>& item) {
    if (item && mCurrentSubPanel == ESubPanel::SharkEquip) m_sharkEquip->AutoScrollTo(item);
}

// The button stays hidden whichever value is passed.
void UIMenu_Main::ButtonPhotoActive(bool /*value*/) { m_buttonPhoto->SetActive(false); }

// This is not a coroutine: the panel and navigator change during the call, and the returned task
// covers just the carousel's scroll.
Task<> UIMenu_Main::TryScrollToSharkAsync(SharkType shark) {
    ShowOverlay(true);
    SetSubMenuPanel(ESubPanel::SharkNavigator);
    m_sharkNavigator->SetShark(shark);
    m_sharkNavigator->RepaintSharks();
    return SharksCarouselManager::Instance()->ScrollToSharkAsync(shark);
}

void UIMenu_Main::OnTryScrollToShark(SharkType shark) { FireAndForget(TryScrollToSharkAsync(shark)); }

void UIMenu_Main::UpdateSharkProgress() { m_sharkProgress->Setup(CurrentShark); }

void UIMenu_Main::PlayLevelUp(float previousTotalGrowth) { m_sharkProgress->PlayLevelUp(previousTotalGrowth); }

void UIMenu_Main::Update() {
    UpdateTarvo([] {
        // Returning true marks the quit request as handled, so ShowQuitDialog is not opened on
        // this path.
        IAPCNManager::Instance().QuitGame();
        return true;
    });
    UpdateRegionalWidgets();
}

void UIMenu_Main::UpdateTarvo(const Callback<bool()>& quitHook) {
    UIMenu::Update();
    UpdateBattlePassBubble();
    // The store's product information arrives at some later time. The flag makes the counts
    // refresh once when it does, not on each frame afterwards.
    if (m_checkRemoteStoreProductsLoaded && Tarvo::InAppPurchase::Instance()->IsRemoteInfoLoaded()) {
        m_checkRemoteStoreProductsLoaded = false;
        UpdateItemsNewCount(true);
    }
    m_newpromoView->UpdateTimeLeft();
    // During a reveal the shortcuts, discounts and countdowns below stand still, while the battle
    // pass bubble and the promotion above keep updating.
    if (m_playUnlockSecretShark) return StepReveal();

    // The regional popups take the back key themselves.
    const PopupManager& popups = *PopupManager::Instance();
    if (!popups.IsPopupShowing() && !popups.IsStelwinPopupShowing()) HandleShortcuts(quitHook);
    TickSharkDiscounts();
    UpdateDailyRewardTimer();
    UpdateSuperSharksTimer();
}

void UIMenu_Main::ShowQuitDialog() {
    const auto onClose = [](ECloseAction action) {
        // Closing the dialog in any way other than the accept button leaves the game running.
        if (action != ECloseAction::AcceptButton) return;
        GUIRoot::Instance()->SetSpinner(true);
        Tarvo::ApplicationExtensions::Quit();
    };
    PopupManager::Instance()->showMessage("IG_POPUP_QUIT_TITLE", "IG_POPUP_QUIT", "IG_POPUP_QUIT_YES",
                                          "IG_POPUP_QUIT_NO", onClose, false);
}

// In the equipment panel the back key is first offered to the panel itself, and closes it if
// unused there. Elsewhere it goes to the quit hook, with the dialog as fallback when the hook
// returns false.
void UIMenu_Main::HandleShortcuts(const Callback<bool()>& quitHook) {
    if (Rozu::IsBackButtonPressed()) {
        if (mCurrentSubPanel != ESubPanel::SharkEquip) {
            if (!quitHook()) ShowQuitDialog();
        } else if (!m_sharkEquip->OnBackBucttonPressed()) {
            CloseEquipPanel();
        }
    }
    if (InputManager::Instance()->IsMapButtonPressed()) OnButton_AddCurrency();
    StepCarouselByFocus();
}

// Lets a gamepad or keyboard step through the sharks while the focus rests on the selection dot. A
// held direction repeats with a pause between steps.
void UIMenu_Main::StepCarouselByFocus() {
    if (ButtonSelectedForJoystick() != m_btnSharkSelectedDot) {
        mJoystickPressTimer = kCarouselStepSeconds;  // the key that brings the focus here does not also step
        return;
    }
    // The frame that takes the timer below zero still returns. With frames of 0.03 seconds, seven
    // of them bring 0.2 down to -0.01, and the eighth can step.
    if (mJoystickPressTimer >= 0) {
        mJoystickPressTimer -= Time::Delta();
        return;
    }
    const Handle<SharksCarouselManager> carousel = SharksCarouselManager::Instance();
    const int index = carousel->GetSharkIndex(CurrentShark);
    // The bounds stop the stepping at both ends: index 0 ignores left, and the last index ignores
    // right.
    if (InputManager::Instance()->IsUINavigateLeft() && index > 0) {
        OnButton_LeftArrow();
    } else if (InputManager::Instance()->IsUINavigateRight() && index < carousel->GetSharksCount() - 1) {
        OnButton_RightArrow();
    } else {
        // With no step taken the timer stays below zero, so the next press acts without a wait.
        return;
    }
    mJoystickPressTimer = kCarouselStepSeconds;
}

/// A focus whose control has just been hidden would leave a gamepad with nothing to move.
void UIMenu_Main::KeepFocusReachable() {
    const Handle<GameObject> selected = ButtonSelectedForJoystick();
    // An open popup has its own focus to look after, and a control that is still visible keeps it.
    if (PopupManager::Instance()->IsPopupShowing() || (selected && selected->ActiveInHierarchy())) return;
    // The play button can be hidden for the current shark, and the dot then takes the focus.
    SetButtonSelectedForJoystick(m_buttonPlay->ActiveInHierarchy() ? m_buttonPlay : m_btnSharkSelectedDot);
}

void UIMenu_Main::OnMenuClosed() {
    LeaveChangesOfFormInTheCarousel();
    UIMenu::OnMenuClosed();
    m_sharkEquip->OnMenuClosed();
}

void UIMenu_Main::OnPopupsClosed() {
    if (HasGamepad()) {
        const Handle<GameObject> focus = ButtonSelectedForJoystick();
        // The focus returns to its former control if that is still visible, and otherwise goes to
        // the shark information button.
        SetButtonSelectedForJoystick(focus && focus->ActiveInHierarchy() ? focus : m_buttonSharkInfo);
    }
    // Once the button has been switched on, later popup closings leave it alone.
    if (m_superSharksButton->ActiveSelf()) return;
    ReduvIvudirodManager& invaders = *ReduvIvudirodManager::Instance();
    // The attempt comes first, so that the availability and the setting are read after it.
    invaders.TryEnableIt();
    m_superSharksButton->SetActive(invaders.IsAvailable() && invaders.mEnabledInSettings);
}
