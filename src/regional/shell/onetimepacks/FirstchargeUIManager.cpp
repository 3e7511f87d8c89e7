/*
 * Opens the one-time pack popups by themselves on the main menu, one at a time, and keeps which
 * packs were bought. A first return from a run arms the queue, ejectUIFun fills it from the config
 * switches and the bought flags, and open starts a short wait before the front entry is shown. A
 * second, separate queue holds the items of a bought pack and shows them one after another.
 */
#include "regional/shell/onetimepacks/FirstchargeUIManager.h"

#include "app/boot/Rozu.h"
#include "engine/core/Format.h"
#include "foundation/logging/Debug.h"
#include "regional/shell/QRVOnMainMenuOpenManager.h"
#include "regional/store/AppConfig.h"
#include "regional/store/PackLocalStoreProduct.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"

namespace {

/// The analytics names of the first-charge packs that have a flag of their own.
constexpr std::pair<std::string_view, bool FirstchargeUIManager::*> kFlaggedPacks[] = {
    {"firstcharge", &FirstchargeUIManager::elevenFirstchargeResult},
    {"newfirstcharge", &FirstchargeUIManager::firstchargeResult},
    {"AssistanceGift", &FirstchargeUIManager::assistancePackageResult},
};

}  // namespace

// Having the key is the answer: the value stored under it is not read.
bool FirstchargeUIManager::getNewBuyPackageState(std::string_view packName) const {
    return newBuyItemPackageStateDic.Contains(packName);
}

// Names outside the flag table and the two dictionary packs leave everything unchanged.
void FirstchargeUIManager::recordBought(std::string_view analyticsName) {
    for (const auto& [name, flag] : kFlaggedPacks) {
        if (name == analyticsName) this->*flag = true;
    }
    if (analyticsName == longyuGift || analyticsName == pirate) {
        newBuyItemPackageStateDic.Set(std::string(analyticsName), true);
    }
}

// Needs isInGameOut and clears it, so the queue is filled once for each time that is set. The
// order of the pushes is the order in which the popups open.
void FirstchargeUIManager::ejectUIFun() {
    if (QRVOnMainMenuOpenManager::Instance()->init || !isInGameOut) return;
    isInGameOut = false;
    QRVOnMainMenuOpenManager::Instance()->OnSWPopupCloseFun += {this, &FirstchargeUIManager::OnSWPopupCloseTO};

    const AppConfig& config = AppConfig::Instance();
    if (config.newFirstchargeActivitySwitch() && !firstchargeResult) ejectLista.push_back(EPopupType::FirstRecharge);
    if (config.firstchargeActivitySwitch() && !elevenFirstchargeResult) ejectLista.push_back(EPopupType::DoubleEleven);
    if (config.assistanceGiftActivitySwitch() && !assistancePackageResult)
        ejectLista.push_back(EPopupType::AssistancePackage);
    if (config.dragonFishGiftActivitySwitch() && !dragonFishPackageResult())
        ejectLista.push_back(EPopupType::DragonFishPackage);
    Debug::LogError(Concat("首充弹窗队列 ", ejectLista.size()));
    open();
}

void FirstchargeUIManager::open() {
    if (!ejectLista.empty()) {
        Rozu::_Instance->StartRoutine(WaitTimeFun(0.2f));
    } else {
        // The queue has run out, so later closes no longer need to reach this manager.
        QRVOnMainMenuOpenManager::Instance()->OnSWPopupCloseFun -= {this, &FirstchargeUIManager::OnSWPopupCloseTO};
    }
}

Routine FirstchargeUIManager::WaitTimeFun(float seconds) {
    co_await Seconds(seconds);
    PopupManager* popups = PopupManager::Instance();
    if (popups->getOpenedPopupsCount() >= 1 || ejectLista.empty()) co_return;
    // Nor over a studio popup, such as the pack before it or a promotion: the next close there opens it.
    if (std::ranges::any_of(popups->StelwinOpenedPopups(), [](const auto& popup) { return static_cast<bool>(popup); }))
        co_return;
    // The player may have left the main menu in the meantime, for a run: the pack waits for the next close there.
    if (MenuManager::Instance()->CurrentMenuType != EMenuType::Main) co_return;
    // The entry leaves the queue after the checks above, so an early return keeps it for a later
    // try.
    const EPopupType kind = ejectLista.front();
    ejectLista.erase(ejectLista.begin());
    // The dragon-fish gift may have been bought since it was queued; its entry is then dropped
    // without a popup.
    const bool show = kind != EPopupType::DragonFishPackage || !dragonFishPackageResult();
    Debug::LogError(Concat("首充弹窗 ", EnumName(kind), " 是否弹出 ", show ? "True" : "False"));
    if (show) popups->StelwinOpenPopup(kind);
}

// The exchange yields false on the first call alone, so later returns do not arm the queue again.
void FirstchargeUIManager::onRunReturned() {
    if (!std::exchange(m_runReturned, true)) isInGameOut = true;
}

// The pack must not be null. Rewards left from an earlier pack are discarded.
void FirstchargeUIManager::showPackRewards(const Ref<QRV::PackLocalStoreProduct>& pack) {
    m_rewardsToShow.clear();
    for (const QRV::ShopItemIAP& item : pack->Goods().ShopItems()) {
        if (m_rewardsToShow.size() == kMostRewardsShown) break;
        m_rewardsToShow.push_back(item.ID());
    }
    Rozu::_Instance->StartRoutine(ShowRewardsOnceThePurchaseHasClosed());
}

Routine FirstchargeUIManager::ShowRewardsOnceThePurchaseHasClosed() {
    // The purchase's own popup is still up, and the popup layer is cleared when it closes.
    while (PopupManager::Instance()->getOpenedPopupsCount() > 0) co_await NextFrame();
    ShowNextReward();
}

void FirstchargeUIManager::ShowNextReward() {
    if (m_rewardsToShow.empty()) return;
    // A copy, because the erase below destroys the front element.
    const std::string sku = m_rewardsToShow.front();
    m_rewardsToShow.erase(m_rewardsToShow.begin());
    // Passing itself as the callback makes the chain: with items A and B, the first call shows A,
    // the callback shows B, and the next finds the list empty and stops.
    PopupManager::Instance()->OpenRewardInterstitial(sku, 1, {this, &FirstchargeUIManager::ShowNextReward});
}
