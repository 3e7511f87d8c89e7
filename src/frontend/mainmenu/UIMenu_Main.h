#pragma once

#include <string>
#include <vector>

#include "foundation/Prelude.h"
#include "sharks/SharkType.h"
#include "ui/framework/UIMenu.h"

namespace engine {
class Image;
class Label;
class RectTransform;
class TweenAnimation;
}  // namespace engine
class ButtonAddOns;
class UIPopup;
class Localization;
class Menu_Shark;
class NewPromoButtonView;
class SharkDiscount;
class SharkDiscountView;
class SharkDiscountsCarouselView;
class SharkRecord;
class ShopItem;
class TweenAnimationSequence;
class UIMenu_Main_PanelLeft;
class UIMenu_Main_SharkEquip;
class UIMenu_Main_SharkNavigator;
class UIMenu_Main_SharkProgress;

/// The home screen, in front of the shark carousel. It offers what fits the shown shark (play, buy, equip, evolve), and
/// switches between the navigator and the equipment panel. The bodies are split by topic: opening and refreshing,
/// buttons, evolution, indicators, and the regional edition's additions.
class UIMenu_Main : public UIMenu {
public:
    CLASS_ENUM(ESubPanel, None, SharkNavigator, SharkEquip);
    CLASS_ENUM(ScrollAnimState, Init, Go, Wait, Return);

    /// The current menu, when it is this one.
    static Handle<UIMenu_Main> Current();

    /// `none` stands for the player's current shark.
    void Setup(SharkType shark, bool isSharkDiscount);
    void OnSharkChanged();
    void SetSubMenuPanel(ESubPanel panel);
    ESubPanel GetSubPanel() const { return mCurrentSubPanel; }
    bool SkipPopups() const { return mDontShowPopupsWhenOpened; }
    /// While the carousel is turned to a secret shark to show it, from the menu's opening until the turn is done.
    bool IsRevealingSecretShark() const { return m_playUnlockSecretShark; }
    const Handle<UIMenu_Main_SharkProgress>& SharkProgress() const { return m_sharkProgress; }
    void OnMenuClosed() override;
    void OnPopupsClosed() override;
    /// The resolution has changed.
    virtual void EventFired(const std::string& message);

    Task<> TryScrollToSharkAsync(SharkType shark);
    void OnTryScrollToShark(SharkType shark);
    void UpdateSharkProgress();
    void PlayLevelUp(float previousTotalGrowth);

    void OnTryCloseEquipPanel();
    // These three do nothing unless the equipment panel is open.
    void OnTryRebuildShopItems();
    void OnTryRefreshRemoveAllButton();
    void AutoScrollTo(const Ref<ShopItem>& item);
    void UpdateItemsNewCount(bool rebuildShop);
    /// This edition has no photo button, whatever is asked.
    void ButtonPhotoActive(bool value);

    void EnableDAZ(bool enable, bool is4Roviz = false);
    void CheckLiveEventBubble();
    void HideLiveEventBubble();
    Ref<SharkDiscount> GetSharkDiscountOrDefaultForShark(SharkType shark) const;

    /// `shark` is the basic form.
    void EvolveShark(SharkType shark, bool isBuying);
    void UnevolveShark();
    void OnSharkBought();
    static void onSharksBought(const std::vector<SharkType>& sharks);
    void freshAppleSignButton();
    /// For an edition whose operator does not do the quitting.
    static void ShowQuitDialog();

    void OnButton_Play(bool isGreenGameJam);
    /// A game event's Play: closes its popup and, once it is gone, plays an event run from the main menu.
    static void CloseThenPlayEventRun(UIPopup& popup);
    static constexpr float kEventPlayDelaySeconds = 0.5f;  // after the popup has closed
    void OnButton_Buy(bool useGems);
    void OnButton_BuyWithAds();
    void OnButton_Evolve();
    void OnEvolvedLook_Switch();
    void OnButton_Upgrade();
    void OnButton_SharkInfo();
    void OnButton_Missions();
    void OnButton_Edit();
    void OnButton_Options();
    void OnButton_AddCurrency();
    void OnButton_LeftArrow();
    void OnButton_RightArrow();
    void OnButton_CloudSave();
    void OnButton_Photo();
    void OnButton_DailyReward();
    void OnButton_LiveEvents();
    void OnButton_BattlePass();
    void OnButton_DAZPopup();
    void OnButton_FakePVPLeaderboards();
    void OnButton_AFKExpeditions();
    void OnButton_Unlock();
    void OnButton_Cheats() {}

    // What the shark and the battle pass had when the run began, for the results screen's animations.
    static inline float m_previousSharkLevelGrowth = 0;
    static inline float m_previousSharkTotalGrowth = 0;
    static inline int m_previosLevel = 1;
    static inline int PreviousBPTokensAmount = 0;
    static inline int PreviousBPLevel = 0;

    SharkType CurrentShark = SharkType::reef;
    Ref<SharkRecord> m_currentSharkStats;
    Handle<Menu_Shark> m_currentMenuShark;
    ESubPanel mCurrentSubPanel = ESubPanel::None;
    bool mDontShowPopupsWhenOpened = false;
    Handle<UIMenu_Main_SharkProgress> m_sharkProgress;
    Handle<UIMenu_Main_SharkEquip> m_sharkEquip;
    Handle<UIMenu_Main_SharkNavigator> m_sharkNavigator;
    Handle<GameObject> m_buttonEquip;
    Handle<GameObject> m_buttonPlay;

private:
    struct RegionalWidgets;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    // Opening and refreshing
    void AwakeTarvo();
    void SetupTarvo(SharkType shark, bool isSharkDiscount);
    /// `quitHook` answers true when it has dealt with the back key itself.
    void UpdateTarvo(const Callback<bool()>& quitHook);
    void HandleShortcuts(const Callback<bool()>& quitHook);
    void StepCarouselByFocus();
    void CloseEquipPanel();
    void OnSharkChangedTarvo();
    void TakeSharkFromCarousel();
    void ShowLookSwitch(bool evolved);
    void ShowPrices();
    void ShowEvolvePrice();
    void ShowActionsForState();
    void ShowCostBoxAlone();
    void KeepFocusReachable();
    void OnHideMenuButtons();
    void OnLocalise(Localization& localization);

    // Buttons
    void OnButton_PlayTarvo(bool isGreenGameJam);
    void FinishGoToPlayeableShark();
    void CheckEquipmentAndLaunch(bool isGreenGameJam);
    void GoToEquip(std::string itemName);
    void LaunchRun(bool isGreenGameJam);
    void OnButton_BuyQRV(bool useGems);
    void OnButton_BuyTarvo(bool useGems);
    void ConfirmPurchase(bool useGems);
    void ShowUnlockTip();
    Task<> BuySharkWithAdsAsync();
    Task<> BuySharkWithCurrencyAsync(bool /*useGems*/) { return CompletedTask(); }

    // Evolution and reveals
    struct ChangeOfForm {
        SharkType from, to;
        bool evolving;
        bool operator==(const ChangeOfForm&) const = default;
    };
    void CheckAutomaticEvolution();
    Routine doEvolveShark(SharkType sharkType);
    Routine EvolveSharkWithDelay(SharkType shark, bool isBuying);
    Routine UnevolveSharkWithDelay(SharkType shark);
    void EndChangeOfForm(const ChangeOfForm& change);
    /// A menu that closes, or is rebuilt, while a change of form plays leaves the new form in the carousel, and the
    /// next menu to open ends the change there, showing the shark in its new form.
    void LeaveChangesOfFormInTheCarousel();
    void EndChangesOfFormCutShort();
    void SwapFormInTheCarousel(const ChangeOfForm& change);
    void FinishChangeOfForm(SharkType shark);
    Routine PlayMaxLevelReachedAndSwipeToNextShark(Ref<SharkRecord> stats, SharkType nextSharkType);
    bool IsRevealPending(SharkType shark) const;
    bool StartPendingReveal();
    void StepReveal();
    void OnFinishScrollSecretShark();
    void OnFinishScrollUnlockNextShark();

    // Indicators
    void CreateGlobes();
    void UpdateDailyRewardTimer();
    static bool HasDailyRewardsLeft();
    void OnDailyRewardCom();
    void OnOpenTimeChange();
    void UpdateSuperSharksTimer();
    void UpdateBattlePassBubble();
    void PlaceLiveEventBubble(const Handle<GameObject>& group, std::string_view anchorName,
                              const Handle<GameObject>& discounted);
    void ShowGameEventTitles();
    void SharkDiscountSetup(bool enable);
    void TickSharkDiscounts();
    void RefreshSharkDiscounts();

    // The regional edition
    void AddRegionalWidgets();
    void RestyleEquipButton();
    void AdoptOverlayButtons();
    void HideWhileSharkIsAway(const Handle<GameObject>& button);
    void ApplyRegionalRules();
    void ShowRegionalWaysToBuy();
    void ShowSharkWhereabouts();
    void ShowOverlay(bool shown);
    void UpdateRegionalWidgets();
    void RemoveRegionalListeners();

    Handle<GameObject> m_contentBase, m_contentSharkSelect, m_contentSharkEquip;
    Handle<GameObject> m_panelButtonsLeft, m_panelButtonsRight;
    Handle<GameObject> m_buttonPlayAnchor, m_buttonEquipAnchor, m_buttonLockedAnchor, m_buttonEvolveAnchor;
    Handle<GameObject> m_buttonsCostBox;
    Handle<GameObject> m_buttonSharkInfo, m_buttonEvolve, m_buttonPhoto;
    Handle<GameObject> m_buttonBuyWithCoins, m_buttonBuyWithGems, m_buttonBuyWithAd;
    Handle<GameObject> m_btnSharkArrowLeft, m_btnSharkArrowRight, m_btnSharkSelectedDot;
    Handle<GameObject> m_dailyRewardButton, m_superSharksButton, m_evolvedLook;
    Handle<Label> m_buttonCoinsAmount, m_buttonGemsAmount, m_oldPriceCoins, m_oldPriceGems;
    Handle<TweenAnimationSequence> m_buttonGemsTween, m_buttonCoinsTween;
    Handle<Label> m_evolvePrice, m_oldEvolvePriceLabel;
    Handle<Image> m_evolveCurrencyIcon;
    Handle<SharkDiscountsCarouselView> m_sharkDiscountsCarouselView;
    Handle<SharkDiscountView> m_sharkDiscountViewForGems, m_sharkDiscountViewForCoins, m_sharkDiscountViewEvolved;
    Handle<NewPromoButtonView> m_newpromoView;
    Handle<Label> m_dailyTimerLabel, m_superSharksTimeLeft;
    Handle<TweenAnimation> m_dailyRewardTween;
    Handle<Transform> m_superSharksNotificationAnchor;
    Handle<GameObject> m_liveEventButton, m_liveEventButtonUnevolveSwitch, m_battlePassBubble;
    Handle<GameObject> m_dazPlayButton, m_dazEventButton, m_4RovizPanel;
    Handle<Label> m_dazTitle, m_dazPlayButtonTitle, m_4RovizTitle;
    Handle<Image> m_dazPlayButtonIcon;

    Handle<ButtonAddOns> m_coinsAddOns, m_gemsAddOns;
    Ref<SharkDiscount> mCurrentSharkDiscount;
    std::vector<Ref<SharkDiscount>> m_activeSharkDiscounts;
    bool mMustShowDAzPlayButton = false;
    bool hasToSetIcon = true;
    SharkType m_secretShark = SharkType::none;
    float m_animTime = 0;
    bool m_playUnlockSecretShark = false;
    std::vector<ChangeOfForm> m_changesOfForm;                        // while their animations play
    static inline std::vector<ChangeOfForm> s_changesOfFormCutShort;  // by a menu that closed
    ScrollAnimState m_scrollState = ScrollAnimState::Init;
    float mJoystickPressTimer = 0;
    float mSharkDiscountIconCheckTimer = 0;
    Handle<GameObject> m_newItemsNotification;
    Handle<Label> m_newItemsNotificationLabel;
    Handle<GameObject> mSuperSharkNotifGlove;
    Handle<GameObject> m_dailyRewardNotification;
    bool m_checkRemoteStoreProductsLoaded = true;
    Handle<Transform> m_sharksCameraTransform;
    Handle<UIMenu_Main_PanelLeft> m_panelLeftController;
    std::shared_ptr<RegionalWidgets> m_regional;

    REGISTERED(UIMenu_Main, UIMenu);
};
