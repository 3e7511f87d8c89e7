/*
 * Fits the regional widgets into the main menu and adjusts its buttons to the regional rules.
 * AddRegionalWidgets has to run before the other methods use m_regional; it moves parts of an
 * overlay into the existing button groups and subscribes to the managers, and
 * RemoveRegionalListeners ends those subscriptions. On each shark change ApplyRegionalRules runs
 * after the general pass, so its choices are the ones that stay. It settles the button groups
 * first, then the ways to buy, then where the shark is, because the later steps read which groups
 * are active.
 */
#include "app/catalog/SharkStats.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LineLayout.h"
#include "foundation/events/ListEventListener.h"
#include "foundation/utilities/UtilScene.h"
#include "frontend/mainmenu/MainMenuHelpers.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "frontend/sharkinfo/SharkPrices.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "liveops/rewards/DailyRewardManager.h"
#include "offers/discounts/SharkDiscount.h"
#include "regional/duel/QRVModeButton.h"
#include "regional/duel/QRVPVPButton.h"
#include "regional/duel/QRVPointShopManager.h"
#include "regional/identity/AutonymRewardBtn.h"
#include "regional/sharkhome/PubTaskTip.h"
#include "regional/sharkhome/QRVHomeButton.h"
#include "regional/sharkhome/QRVSharkHomeManager.h"
#include "regional/sharkhome/SharkPubEnter.h"
#include "regional/sharkhome/SharkPubStop.h"
#include "regional/shell/QRVManager.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/celebrations/SummerCelebrationUIManager.h"
#include "regional/shell/celebrations/ZhongqiuCelebrationUIManager.h"
#include "regional/shell/exploration/ZQEMissionDiscovery.h"
#include "regional/shell/keys/TemplatePath.h"
#include "regional/shell/menus/DailySharkMissionButton.h"
#include "regional/shell/menus/DiscoveringTip.h"
#include "regional/shell/menus/MissionDiscoveryEnter.h"
#include "regional/shell/menus/QRVMenu_MainPopup.h"
#include "regional/shell/menus/SharkEvoEnter.h"
#include "regional/shell/menus/ZQECrossPromotionButton.h"
#include "regional/shell/sharing/WXShare.h"
#include "regional/store/IAPRechargeRewards_CN.h"
#include "regional/store/QRVApp.h"
#include "ui/framework/UILocalizePro.h"
#include "ui/widgets/ButtonAddOns.h"
#include "ui/widgets/UIColorFX.h"

using namespace MainMenuHelpers;
using namespace QRV;

// Defined in this source file, so the rest of the menu reaches these widgets only through methods
// such as ShowOverlay.
struct UIMenu_Main::RegionalWidgets {
    /// The manager keeps its listeners alive, so it is given this in place of the menu.
    struct ResolutionListener : Object, Tarvo::IEventListener<std::string> {
        void EventFired(const std::string& message) override {
            // Messages are dropped while no menu is set, which is the case until
            // AddRegionalWidgets fills it in.
            if (menu) menu->EventFired(message);
        }

        Handle<UIMenu_Main> menu;
    };

    Ref<ResolutionListener> resolutionListener = New<ResolutionListener>();
    Handle<QRVMenu_MainPopup> qrvMenu;
    Handle<DiscoveringTip> discoveringTip;  // only while exploration is enabled
    Handle<PubTaskTip> m_PubTaskTip;
    Handle<SharkPubStop> m_SharkPubStop;
    Handle<GameObject> m_btnSharkPubEnter;
    Handle<QRVHomeButton> m_SharkHomeButton;
    // When true, the mode button is placed on the event play button; when false, it is hidden.
    bool button_Mode_Open = true;
};

namespace {

constexpr Vector2 kEquipGlobeShift{130, 0};
constexpr Vector2 kEquipPicturePlace{-4, -4};
constexpr Vector2 kEquipButtonShift{580, 368};
constexpr float kEquipButtonTilt = 15;
constexpr float kEquipFontSize = 42;
constexpr float kPlayFontSize = 45;
constexpr Vector2 kModeButtonSize{360, 205};
constexpr Vector2 kSharkHomePlace{-270, 10};  // left of the event play button, clear of the offers above it
constexpr Vector2 kGemsButtonAlone{315, -102.9f};
// A visible coins button pushes the gems button 180 units to the right, from 315 to 495.
constexpr Vector2 kGemsButtonBesideCoins{495, -102.9f};
constexpr float kTipBesideEquip = -150;

// Adds to the present position, so a second call with the same offset moves the widget again. The
// restyling that uses it must run once per menu.
void Shift(const SceneThing& widget, Vector2 offset) {
    const Handle<RectTransform> rect = RectTransform::Require(widget);
    rect->SetAnchoredPosition(rect->AnchoredPosition() + offset);
}

// The parent is set before the place, because an anchored position is measured within the parent.
void MoveInto(const Handle<SceneThing>& widget, const Handle<SceneThing>& parent, Vector2 place = kZero2) {
    const Handle<RectTransform> rect = RectTransform::Require(*widget);
    rect->SetParent(parent->GetTransform(), false);
    rect->SetAnchoredPosition(place);
}

void SetLabelSize(const GameObject& button, float size) {
    ZQEAPI::modifyFontSize(Util::FindSubObject<Label>(button.GetGameObject(), "Text"), size);
}

}  // namespace

// The order matters: the overlay must exist before RestyleEquipButton and AdoptOverlayButtons take
// parts from it, and both tips before HideWhileSharkIsAway registers buttons with them.
void UIMenu_Main::AddRegionalWidgets() {
    m_regional = std::make_shared<RegionalWidgets>();
    const auto dailyRewards = DailyRewardManager::Instance();
    if (!HasDailyRewardsLeft()) m_dailyRewardButton->SetActive(false);
    dailyRewards->OnDailyRewardCom += {this, &UIMenu_Main::OnDailyRewardCom};
    dailyRewards->OnDailyRewardOpenTime += {this, &UIMenu_Main::OnOpenTimeChange};
    const Handle<RectTransform> column = RectTransform::Require(*m_dailyRewardButton->GetTransform()->Parent());
    column->SetAnchoredPosition({column->AnchoredPosition().x, 0});
    DailySharkMissionButton::createOn(column, this);
    ZQECrossPromotionButton::createOn(column, this);
    AutonymRewardBtn::createOn(GetTransform(), this);

    m_regional->qrvMenu = QRVMenu::createOnMenu(TemplatePath::mainMenu, this)->GetComponent<QRVMenu_MainPopup>();
    Show(m_regional->qrvMenu->photoShareIcon, false);
    // This part of the overlay is optional, so it is hidden only if found.
    if (const auto weibo = m_regional->qrvMenu->GetComponentInChildren<QRVWeibo>(Inactive::Include)) Show(weibo, false);
    RestyleEquipButton();
    m_regional->discoveringTip = DiscoveringTip::createOn(m_buttonPlayAnchor->GetTransform(), this);
    m_regional->m_PubTaskTip = PubTaskTip::createOn(m_buttonPlayAnchor->GetTransform(), this);
    HideWhileSharkIsAway(m_buttonPlay);
    AdoptOverlayButtons();

    const Handle<Transform> equipAnchor = m_buttonEquipAnchor->GetTransform();
    MissionDiscoveryEnter::createOn(equipAnchor, this);
    // Scales the progress panel for the present window at once, instead of waiting for the first
    // resolution change.
    EventFired({});
    // Set before registering, so that no message reaches a listener without a menu.
    m_regional->resolutionListener->menu = this;
    QRVManager::Instance()->registerResolutionChanged(m_regional->resolutionListener);

    const Handle<RectTransform> evolveAnchor = RectTransform::Require(*m_buttonEvolveAnchor);
    // The old children are hidden before SharkEvoEnter is created on the same anchor, otherwise
    // the loop would hide the new widget too. The anchor itself stays in use, since its active
    // state still tells other methods whether an evolution is on offer.
    for (const Handle<Transform>& child : evolveAnchor->Children()) Show(child, false);
    evolveAnchor->SetSizeDelta(kZero2);
    SharkEvoEnter::createOn(evolveAnchor, this);

    const Handle<SharkPubEnter> pubEnter = SharkPubEnter::createOn(equipAnchor, this);
    // AdoptOverlayButtons has filled in the home button by now if the overlay has one.
    pubEnter->m_QRVHomeButton = m_regional->m_SharkHomeButton;
    m_regional->m_btnSharkPubEnter = pubEnter->GetGameObject();
    m_regional->m_SharkPubStop = SharkPubStop::createOn(equipAnchor, this);
}

// Ends each subscription made in AddRegionalWidgets. The resolution listener is removed by passing
// the same object that was registered, so it has to be kept until then.
void UIMenu_Main::RemoveRegionalListeners() {
    if (!m_regional) return;  // its waking failed before the widgets came, so nothing listens
    QRVManager::Instance()->removeResolutionChanged(m_regional->resolutionListener);
    DailyRewardManager::Instance()->OnDailyRewardCom.RemoveAll(this);
    DailyRewardManager::Instance()->OnDailyRewardOpenTime.RemoveAll(this);
}

void UIMenu_Main::RestyleEquipButton() {
    const QRVMenu_MainPopup& overlay = *m_regional->qrvMenu;
    Shift(*Util::FindSubObject(m_buttonEquip, "AnchorNotification"), kEquipGlobeShift);
    // The button is given the overlay's picture as its target before its own image is destroyed,
    // so it is not left pointing at a dead graphic.
    m_buttonEquip->GetComponent<Button>()->SetTargetGraphic(overlay.equipGraphic->GetComponent<Graphic>());
    Destroy(m_buttonEquip->GetComponent<UIColorFX>());
    Destroy(m_buttonEquip->GetComponent<Image>());
    SetLabelSize(*m_buttonEquip, kEquipFontSize);
    MoveInto(overlay.equip, m_buttonEquip, kEquipPicturePlace);
    // The first sibling is drawn first, which puts the picture behind the button's text.
    overlay.equip->GetTransform()->SetAsFirstSibling();
    Shift(*m_buttonEquip, kEquipButtonShift);
    m_buttonEquip->GetTransform()->Rotate(Vector3(0, 0, kEquipButtonTilt));
    SetLabelSize(*m_buttonPlay, kPlayFontSize);
}

// Registers the button with both tips, because a shark can be away for either reason. The
// exploration tip can be missing, the pub tip cannot.
void UIMenu_Main::HideWhileSharkIsAway(const Handle<GameObject>& button) {
    if (m_regional->discoveringTip) m_regional->discoveringTip->addHidden(button);
    m_regional->m_PubTaskTip->addHidden(button);
}

// The duel, mode and home buttons are each optional in the overlay. Inactive children are searched
// too, so a button that starts hidden is still found.
void UIMenu_Main::AdoptOverlayButtons() {
    const QRVMenu_MainPopup& overlay = *m_regional->qrvMenu;
    if (const auto duel = overlay.GetComponentInChildren<QRVPVPButton>(Inactive::Include)) {
        MoveInto(duel, m_buttonEquipAnchor);
        HideWhileSharkIsAway(duel->GetGameObject());
        duel->PutPropertyUIToManager();
    }
    overlay.pvpPoint->GetTransform()->SetParent(m_buttonsCostBox->GetTransform());
    overlay.giftShark->GetTransform()->SetParent(m_buttonsCostBox->GetTransform());
    Show(overlay.m_rightGrid, false);
    m_buttonPhoto->GetComponentInChildren<RowLayout>(Inactive::Include)->SetSpacing(0);

    if (const auto mode = overlay.GetComponentInChildren<QRVModeButton>(Inactive::Include)) {
        if (m_regional->button_Mode_Open) {
            // The event button's own picture and texts make way for the mode button. As a child of
            // the event button, the mode button then appears and disappears with it.
            for (const char* name : {"BtnPlayDAZ", "TxtInfo", "bg"})
                Show(m_dazPlayButton->GetTransform()->Find(name), false);
            RectTransform::Require(*m_dazPlayButton)->SetSizeDelta(kModeButtonSize);
            MoveInto(mode, m_dazPlayButton);
            HideWhileSharkIsAway(mode->GetGameObject());
        } else {
            Show(mode, false);
        }
    }
    if (const auto home = overlay.GetComponentInChildren<QRVHomeButton>(Inactive::Include)) {
        // The home button is placed beside the event button, not inside it, so it needs its own
        // visibility step in UpdateRegionalWidgets.
        MoveInto(home, m_dazPlayButton->GetTransform()->Parent(), kSharkHomePlace);
        home->GetTransform()->SetAsFirstSibling();
        HideWhileSharkIsAway(home->GetGameObject());
        m_regional->m_SharkHomeButton = home;
    }
}

void UIMenu_Main::ShowOverlay(bool shown) { Show(m_regional->qrvMenu, shown); }

void UIMenu_Main::freshAppleSignButton() { m_regional->qrvMenu->freshAppleSignButton(); }

void UIMenu_Main::UpdateRegionalWidgets() {
    // Follows the same flag as the event play button, so the two neighbours come and go together
    // unless the shark home is disabled.
    Show(m_regional->m_SharkHomeButton, mMustShowDAzPlayButton && QRVSharkHomeManager::Instance()->Enabled());
}

// Nothing here brings the groups back; the next OnSharkChanged works them out again from the
// shark.
void UIMenu_Main::OnHideMenuButtons() {
    for (const Handle<GameObject>& group : {m_buttonPlayAnchor, m_buttonEquipAnchor, m_buttonsCostBox,
                                            m_buttonLockedAnchor, m_buttonEvolveAnchor, m_dazPlayButton}) {
        group->SetActive(false);
    }
    Show(m_regional->qrvMenu->btnGetSharkViaRecharge, false);
    // Cleared along with the buttons, or UpdateRegionalWidgets could still show the home button.
    mMustShowDAzPlayButton = false;
}

void UIMenu_Main::ApplyRegionalRules() {
    // A shark locked for buying shows the cost box even when the general pass chose the locked
    // group for a secret one.
    if (m_currentSharkStats->m_progress.buyLocked) {
        ShowCostBoxAlone();
        m_buttonPlayAnchor->SetActive(false);
        m_buttonEvolveAnchor->SetActive(false);
        mMustShowDAzPlayButton = false;
    }
    ShowRegionalWaysToBuy();
    ShowSharkWhereabouts();
    // Stricter than EnableDAZ, which can let a novelty shark play. This runs later in a shark
    // change, so the stricter rule stands.
    if (SharkStats::IsNoveltyShark(CurrentShark)) mMustShowDAzPlayButton = false;
    m_dazPlayButton->SetActive(mMustShowDAzPlayButton);
}

// Works through the ways to get the shark: points, coins and gems, gift, recharge and celebration.
// Later steps override earlier ones, so their order decides which buttons remain.
void UIMenu_Main::ShowRegionalWaysToBuy() {
    const QRVMenu_MainPopup& overlay = *m_regional->qrvMenu;
    const auto& progress = m_currentSharkStats->m_progress;
    if (m_buttonsCostBox->ActiveSelf()) {
        // A shark sold for points loses both currency buttons. Otherwise gems are offered, and
        // coins only at a price above zero.
        const bool forPoints = QRVPointShopManager::Instance()->isItem(EnumName(CurrentShark));
        const int coins = SharkPrices(*m_currentSharkStats, mCurrentSharkDiscount).coins;
        Show(overlay.pvpPoint, forPoints);
        m_buttonBuyWithGems->SetActive(!forPoints);
        m_buttonBuyWithCoins->SetActive(!forPoints && coins > 0);
        RectTransform::Require(*m_buttonBuyWithGems)
            ->SetAnchoredPosition(coins > 0 ? kGemsButtonBesideCoins : kGemsButtonAlone);
    }
    // Offered only while the shark has both locks and is in the list; losing either lock ends the
    // offer.
    Show(overlay.giftShark,
         progress.playLocked && progress.buyLocked && QRVMenu_MainPopup::sharkPIDs.contains(CurrentShark));

    const auto rechargeRewards = QRVApp::Instance()->m_qrvIAPRechargeReward;
    // The reward object can be missing, which counts as no recharge offer.
    const bool forRecharge = rechargeRewards && rechargeRewards->isLocked(CurrentShark);
    // Reads the gems button after the block above has set it, so a shark just offered for points
    // does not also get the celebration button.
    const bool inCelebration =
        m_buttonBuyWithGems->ActiveSelf() &&
        (ZhongqiuCelebrationUIManager::Instance()->showBuyBtn() == static_cast<int>(CurrentShark) ||
         SummerCelebrationUIManager::Instance()->showBuyBtn() == static_cast<int>(CurrentShark));
    Show(overlay.btnGetSharkViaRecharge, forRecharge || inCelebration);
    const auto localizer = overlay.btnGetSharkViaRecharge->GetComponentInChildren<UILocalizePro>(Inactive::Include);
    if (forRecharge) {
        m_buttonLockedAnchor->SetActive(false);
        m_buttonsCostBox->SetActive(false);
        // Setting the key again and enabling the localizer restores the normal text, which an
        // earlier celebration shark may have replaced on this same button.
        localizer->SetKey(localizer->key);
        localizer->SetEnabled(true);
    }
    if (inCelebration) {
        m_buttonBuyWithCoins->SetActive(false);
        m_buttonBuyWithGems->SetActive(false);
        // The localizer is switched off first so that it does not write its own text over the
        // label. This block comes after the recharge one, so if both apply the celebration text
        // remains.
        localizer->SetEnabled(false);
        localizer->GetComponent<Label>()->SetText(Localization::instance()->Get("QRV_TO_BUY_SHARK"));
    }
}

/// A shark that is away, exploring or in the pub, can be called back but neither played nor equipped.
void UIMenu_Main::ShowSharkWhereabouts() {
    const RegionalWidgets& widgets = *m_regional;
    // The tips move 150 units to the left to leave room for the equip group, and stay centred
    // without it.
    const float tipX = m_buttonEquipAnchor->ActiveSelf() ? kTipBesideEquip : 0;
    bool atHome = true;
    // Exploration is asked first, and the pub tip is checked only if the shark is not out
    // exploring. The stop button is thus set up for one reason at most: false for exploration,
    // true for the pub.
    if (widgets.discoveringTip) {
        widgets.discoveringTip->setOffset(tipX, std::nullopt);
        atHome = widgets.discoveringTip->check();
        if (!atHome) widgets.m_SharkPubStop->InitStopType(false);
    }
    if (atHome) {
        widgets.m_PubTaskTip->setOffset(tipX, std::nullopt);
        atHome = widgets.m_PubTaskTip->check();
        if (!atHome) widgets.m_SharkPubStop->InitStopType(true);
    }
    // Only the button is hidden, not its anchor, because the stop button that takes its place was
    // created on that same anchor.
    m_buttonEquip->SetActive(atHome);
    Show(widgets.m_SharkPubStop, !atHome);

    // Explorations are looked up by the name of the basic shark, so an evolved form counts as away
    // with it. The pub is asked about the current shark itself.
    const std::string baseName = EnumName(SharkStats::GetBasicSharkFromEvolved(CurrentShark));
    const Handle<ZQEMissionDiscovery> explorations = QRVManager::Instance()->missionDiscovery;
    const bool away = (explorations && explorations->isExploring(baseName)) ||
                      QRVSharkHomeManager::Instance()->SharkIsInPub(CurrentShark);
    // The pub entrance gives way to an evolution on offer, and is pointless for a shark that is
    // already away.
    widgets.m_btnSharkPubEnter->SetActive(!m_buttonEvolveAnchor->ActiveSelf() && !away);
}
