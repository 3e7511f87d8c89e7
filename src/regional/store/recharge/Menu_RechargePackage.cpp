/*
 * Runs the recharge event's screen. RefreshItemInfo hands each row its reward and the total paid,
 * both when the menu is enabled and when the RefreshRechargeUI event arrives. Update then drives
 * what changes with time: the countdown on the refresh button, the visibility of the 3D models and
 * the badge. The rows do the claiming themselves and reach back through GetItem and
 * needReloadShark.
 */
#include "regional/store/recharge/Menu_RechargePackage.h"

#include <fmt/format.h>

#include "analytics/facade/AnalyticsEnums.h"
#include "app/localization/Localization.h"
#include "app/utilities/MyUtils.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "foundation/logging/ZQ.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "regional/shell/QRVManager.h"
#include "regional/shell/QRVOnMainMenuOpenManager.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/time/ServerTimeManager.h"
#include "regional/store/IAPRechargeRewards_CN.h"
#include "regional/store/QRVApp.h"
#include "regional/store/recharge/Popup_QRVGetRechargeReward.h"
#include "regional/store/recharge/QRVRechargePackageItem.h"
#include "sharks/SharkType.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/Popup_Message.h"

namespace QRV {
namespace {

constexpr Color kCoolingButton{0.13f, 0.13f, 0.13f, 1};
constexpr int kSecondsPerMinute = 60;

Ref<Localization> Texts() { return Localization::instance(); }

std::string TwoDigits(int value) { return fmt::format("{:02d}", value); }

/// From the left edge to the right, in the world.
std::pair<float, float> HorizontalExtent(const RectTransform& rect) {
    const std::array<Vector3, 4> corners = rect.WorldCorners();
    // The smallest and largest x are taken over all four corners, so the result does not depend on
    // their order or on a mirrored rectangle. The braced list makes minmax return values, not
    // references into a temporary.
    const auto [low, high] = std::ranges::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    return {low, high};
}

}  // namespace

REGISTER(Menu_RechargePackage) {
    FIELD(m_CoolDown);
    FIELD(txtCoolDown);
    FIELD(m_totalText);
    FIELD(m_contentItem);
    FIELD(m_rechargeItemList);
    FIELD(m_btnGrid);
    FIELD(btnRefresh);
    FIELD(m_imageRecharge);
    MESSAGE(OnRechargeInfoButtonClick);
    MESSAGE(OnTotalButtonClick);
    MESSAGE(OnRechargeButtonClick);
    MESSAGE(OnBackButtonClick);
}

void Menu_RechargePackage::Awake() {
    Menu::Awake();
    m_CoolDown->SetActive(false);
    m_rechargeConfig = QRVApp::Instance()->qrvIAPRechargeReward();
    // The flag is static and outlives the menu, so one left over from an earlier visit is cleared
    // here.
    needReloadShark = false;
    QRVEventBus::Instance()->RegisterEvent(QRVEvents::RefreshRechargeUI,
                                           {this, &Menu_RechargePackage::OnRefreshRechargeUI});
}

void Menu_RechargePackage::OnEnable() {
    Menu::OnEnable();
    RefreshItemInfo();
}

void Menu_RechargePackage::OnDestroy() {
    // The target and method must be the same pair that Awake registered, or the bus would keep
    // calling a destroyed menu.
    QRVEventBus::Instance()->DeregisterEvent(QRVEvents::RefreshRechargeUI,
                                             {this, &Menu_RechargePackage::OnRefreshRechargeUI});
    QRVOnMainMenuOpenManager::Instance()->OnSWPopupPanelClose();
    Menu::OnDestroy();
}

void Menu_RechargePackage::OnRefreshRechargeUI(QRVEvents, QRVEventArguments) { RefreshItemInfo(); }

void Menu_RechargePackage::RefreshItemInfo() {
    m_currentRechargeCount = QRVManager::Instance()->totalRechargeCount();
    ZQ::External.Log(Concat(" leichong  ", m_currentRechargeCount));
    if (m_rechargeConfig) {
        const std::vector<RechargeRewardInfo>& rows = m_rechargeConfig->iapRechargeRewardsList();
        for (size_t i = 0; i < m_rechargeItemList.size(); ++i) {
            // Rows and rewards are matched by index. With three rewards and five rows, rows 3 and
            // 4 get null and hide themselves; rewards beyond the last row are not shown. The
            // pointer into the list is needed only during the call, since Init copies the reward.
            m_rechargeItemList[i]->Init(i < rows.size() ? &rows[i] : nullptr, m_rechargeConfig, m_currentRechargeCount);
        }
    } else {
        m_contentItem->SetActive(false);
    }
    m_totalText->SetText(Texts()->Get("FE_RECHARGE_PACKAGE_BTN_REFRESH_RECHARGE", m_currentRechargeCount));
}

Handle<QRVRechargePackageItem> Menu_RechargePackage::GetItem(SharkType sharkType) const {
    const std::string name = EnumName(sharkType);
    for (const Handle<QRVRechargePackageItem>& row : m_rechargeItemList) {
        // A row that was given no reward has no rewardInfo and is passed over.
        // QRVRechargePackageItem::Claim relies on the null result for a shark without a row: it
        // then unlocks that shark directly.
        if (row->rewardInfo() && row->rewardInfo()->m_itemKey == name) return row;
    }
    return nullptr;
}

void Menu_RechargePackage::Update() {
    Menu::Update();
    StepCoolDown();
    ShowModelsWhenUncovered();
    ShowCountingBadge();
}

void Menu_RechargePackage::StepCoolDown() {
    // Zero stands for no countdown, so the idle case costs one comparison a frame.
    if (_startCoolDownTime <= 0) return;
    // Unscaled time keeps the wait at its real length when the game is slowed or paused.
    const float remaining = _startCoolDownTime + _coolDownTime - Time::UnscaledNow();
    if (remaining > 0) {
        const int minutes = static_cast<int>(remaining / kSecondsPerMinute);
        // Both parts are cut down, not rounded: with a start at 100 and the clock at 155.5, 124.5
        // seconds remain, which gives 2 minutes and 4 seconds, written as 02:04.
        const int seconds = static_cast<int>(std::fmod(remaining, static_cast<float>(kSecondsPerMinute)));
        txtCoolDown->SetText(TwoDigits(minutes) + ":" + TwoDigits(seconds));
        return;
    }
    // Back at zero, the next frame leaves at the first test, and OnTotalButtonClick accepts a
    // press again.
    _startCoolDownTime = 0;
    m_CoolDown->SetActive(false);
    txtCoolDown->SetText("");
    SetRefreshUsable(true);
}

void Menu_RechargePackage::SetRefreshUsable(bool usable) {
    btnRefresh->SetInteractable(usable);
    if (const Handle<Image> image = btnRefresh->GetImage()) image->SetColor(usable ? Color::kWhite : kCoolingButton);
}

/// The models stand in front of the screens, so they go while anything covers the menu; and since no mask cuts them,
/// also while their row lies beyond the edge of the list, in a window too narrow for all the rows.
void Menu_RechargePackage::ShowModelsWhenUncovered() {
    // Claim popups are children of the loading screen layer, so an open one hides the models as
    // well.
    const bool uncovered = !ZQEAPI::isSpinnerRunning() && !ZQEAPI::isPopupShowing() &&
                           GUIRoot::Instance()->GetLoadingScreenLayerTransform()->ChildCount() == 0;
    isShow3DItems = uncovered;
    for (const Handle<QRVRechargePackageItem>& row : m_rechargeItemList) {
        const bool shown = uncovered && RowInView(row);
        // The state is compared first so that a model is switched only on a change. A row without
        // a model always reads as inactive, and setting it does nothing.
        if (shown != row->Is3DProjectActive()) row->Set3DProjectActive(shown);
    }
}

bool Menu_RechargePackage::RowInView(const Handle<QRVRechargePackageItem>& row) const {
    const auto [rowLeft, rowRight] = HorizontalExtent(*RectTransform::Of(*row));
    const auto [viewLeft, viewRight] = HorizontalExtent(*RectTransform::Of(*m_contentItem));
    // Both edges must lie inside. With a view from 0 to 10, a row from 8 to 11 counts as out,
    // because its model would stick out past the list.
    return rowLeft >= viewLeft && rowRight <= viewRight;
}

void Menu_RechargePackage::ShowCountingBadge() {
    if (!ServerTimeManager::Instance()->isReady) {
        // Until the server time is known nobody can say whether purchases count, so the badge
        // stays off and no notice is shown.
        m_imageRecharge->SetActive(false);
        return;
    }
    const bool counts = IAPRechargeRewards_CN::canCumulate(ServerTimeManager::Now().ToUniversalTime().ToUnixSeconds());
    if (m_imageRecharge->ActiveSelf() == counts) return;
    m_imageRecharge->SetActive(counts);
    // Reached only when a badge that was on goes off. After the wait for the server time the badge
    // is already off, so an event that is over by then returns above without a notice.
    if (!counts) PopupManager::Instance()->ShowNotification(Texts()->Get("FE_RECHARGE_BTN_TIP03"));
}

void Menu_RechargePackage::OnTotalButtonClick() {
    if (IsMenuTouchBlocked()) return;
    // The connection is tested before the countdown starts, so a press while offline does not use
    // up the three minutes.
    if (MyUtils::internetReachability() == NetworkReachability::NotReachable) {
        PopupManager::Instance()->showMessage("FE_RECHARGE_PACKAGE_NONETWORK_TITLE",
                                              "FE_RECHARGE_PACKAGE_NONETWORK_CONTENT", nullptr, true);
        return;
    }
    if (_startCoolDownTime > 0) return;
    m_CoolDown->SetActive(true);
    _startCoolDownTime = Time::UnscaledNow();
    SetRefreshUsable(false);
    // The total is not redrawn here; the label changes when RefreshItemInfo next runs.
    QRVManager::Instance()->RefreshTotalRechargeCount();
}

void Menu_RechargePackage::OnRechargeInfoButtonClick() {
    if (IsMenuTouchBlocked()) return;
    const std::string tips =
        Format(Texts()->Get("FE_RECHARGE_PACKAGE_TIPS"), IAPRechargeRewards_CN::localDateTimeEndUI(),
               IAPRechargeRewards_CN::localDateTimeCloseUI());
    PopupManager::Instance()
        ->OpenShowMessage(Texts()->Get("FE_RECHARGE_PACKAGE_TITLE"), tips)
        ->SetShowClosePopupButton(true);
}

void Menu_RechargePackage::OnRechargeButtonClick() {
    if (IsMenuTouchBlocked()) return;
    PopupManager::Instance()->OpenOfferOrIAP(EIAPTab::Gems, TarvoAnalytics::EIAPStoreOrigin::MenuButton);
}

void Menu_RechargePackage::OnBackButtonClicked() {
    if (IsMenuTouchBlocked()) return;
    // The back key closes a claim popup first, as a tap does.
    if (const auto claimed = GUIRoot::Instance()
                                 ->GetLoadingScreenLayerTransform()
                                 ->GetComponentInChildren<Popup_QRVGetRechargeReward>()) {
        // The popup ignores this until its icon has grown. The return keeps the menu open in
        // either case, so one press never both closes the popup and leaves the menu.
        claimed->OnImageClosedClick();
        return;
    }
    // A row's claimShark sets the flag when it unlocks a shark; without such a claim the reload is
    // skipped.
    if (needReloadShark) SharksCarouselManager::Instance()->reloadSharks(nullptr);
    MenuManager::Instance()->backMain(SharkType::none, false);
}

void Menu_RechargePackage::OnBackButtonClick() {
    // The tap is handed to the MenuBase found here, and without one nothing happens.
    if (const Handle<MenuBase> header = GetComponentInChildren<MenuBase>()) header->OnBack();
}

}  // namespace QRV
