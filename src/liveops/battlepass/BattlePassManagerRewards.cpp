// The battle pass's run hooks, its rewards and its popup.

#include "analytics/facade/AnalyticsContext.h"
#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/progress/GameProgress.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "liveops/battlepass/BattlePassManager.h"
#include "liveops/battlepass/Popup_BattlePassRewards.h"
#include "shop/catalog/ShopManager.h"
#include "shop/inventory/AccessoriesSetManager.h"
#include "shop/inventory/InventoryManager.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"

namespace {

using Reward = BattlePassEvent::Reward;
using EState = Reward::EState;

bool AnyReady(const std::vector<Ref<Reward>>& track) {
    return std::ranges::any_of(track, [](const Ref<Reward>& reward) { return reward->mState == EState::Ready; });
}

// Counts from 1 for the analytics: the third reward gives 3, and 0 means the reward is not in the
// track.
int PlaceInTrack(const std::vector<Ref<Reward>>& track, const Ref<Reward>& reward) {
    const auto place = std::ranges::find(track, reward);
    return place == track.end() ? 0 : static_cast<int>(place - track.begin()) + 1;
}

// Hides or restores the menu and the shark carousel's camera together. Each call with false needs
// a later one with true, which OnPopupClosed makes.
void ShowMainMenu(bool show) {
    MenuManager& menus = *MenuManager::Instance();
    if (const Handle<UIMenu> menu = menus.GetCurrentMenu()) menu->GetGameObject()->SetActive(show);
    menus.m_qrvMenuMainState(show);
    if (const Handle<SharksCarouselManager> carousel = SharksCarouselManager::Instance())
        carousel->SetCameraActive(show);
}

}  // namespace

void BattlePassManager::IncreaseBattlePassGameLoop() {
    if (CurrentEvent && CurrentEvent->IsActive()) ++CurrentEvent->m_battlePassGameLoop;
}

void BattlePassManager::OnGamePlay_GameRunStarted() {
    if (!CurrentEvent) return;
    CurrentEvent->m_tokensCollectedInCurrentGameRun = 0;
    // Zero means not yet set, so only the first run of the season starts the clock for the time to
    // the first unlock.
    if (CurrentEvent->m_lastUnlockPlayTime == 0) CurrentEvent->m_lastUnlockPlayTime = TarvoAnalytics::m_TimeSpentInGame;
}

void BattlePassManager::OnGamePlay_GameRunOver() {
    if (!CurrentEvent) return;
    BattlePassEvent& event = *CurrentEvent;
    if (event.m_tokensCollectedInCurrentGameRun > 0) {
        TarvoAnalytics::ReportBattlePassTokensCollected(event.m_tokensCollectedInCurrentGameRun,
                                                        event.CumulativeTokens(), event.m_battlePassGameLoop);
    }
    // Reports each unlocked tier once, in order. With tier index 1 reported last and indices 2 and
    // 3 now unlocked, it sends tiers 3 and 4. The first carries the time since the previous unlock
    // and the second about zero, because the reference time moves on after each report.
    for (int tier = 0; tier < static_cast<int>(event.m_rewards.size()); ++tier) {
        if (event.m_rewards[tier]->mState == EState::Locked || tier <= event.m_lastUnlockInMetrics) continue;
        event.m_lastUnlockInMetrics = tier;
        TarvoAnalytics::ReportBattlePassTierUnlocked(event.m_sku, tier + 1, event.m_premiumBattlePassBought,
                                                     TarvoAnalytics::m_TimeSpentInGame - event.m_lastUnlockPlayTime,
                                                     event.m_battlePassGameLoop);
        event.m_lastUnlockPlayTime = TarvoAnalytics::m_TimeSpentInGame;
    }
    // Forces a fresh count of pending rewards after the run.
    event.UpdatePendantRewardsCount();
}

void BattlePassManager::UpdateHud() {
    if (CurrentEvent) CurrentEvent->UpdateHud();
}

// Items are limited by how many can be carried: 2 held with a maximum of 3 is receivable, 3 held
// is not. Anything else is receivable only while not owned. An item the shop does not know is
// refused, so GiveReward falls back to the ordinary reward.
bool BattlePassManager::IsMainSkuReceivable(const Reward& reward) {
    if (reward.mMainRewardSku.empty()) return false;
    const std::string& sku = reward.mMainRewardSku;
    if (GameProgress::IsRewardSkuAnItem(sku)) {
        const Ref<ShopItem> item = Rozu::_Instance->_ShopManager->GetItemFromName(sku);
        return item && Rozu::_Instance->_InventoryManager->GetItemQuantity(sku) < item->MaxCarryable();
    }
    return !GameProgress::OwnsReward(sku);
}

void BattlePassManager::GiveReward(const Ref<Reward>& reward, Handle<Transform> from) {
    std::string sku = reward->mRewardSku;
    int amount = reward->mRewardAmount;
    // Must be asked before the grant below, which can change what the player owns.
    if (IsMainSkuReceivable(*reward)) {
        sku = reward->mMainRewardSku;
        amount = 1;
        reward->mMainRewardSkuUsed = true;
    }
    GameProgress::ApplyReward(sku, amount, from, true);
    // Remembered so that the main menu can scroll to the shark once the popup closes; with several
    // sharks in one visit the last one wins.
    if (GameProgress::IsRewardSkuAShark(sku)) mRewardedShark = GameProgress::GetRewardSkuShark(sku);
    // Looked up after the grant, so the reported quantity is what the inventory holds by then.
    const Ref<Inventory::Item> item = Rozu::_Instance->_InventoryManager->TheInventory()->FindItemByName(sku);
    if (GameProgress::IsRewardSkuAnItem(sku) && item) {
        const std::string setId = Rozu::_Instance->_AccessoriesSetManager->Find_SkuSet(sku);
        TarvoAnalytics::ReportVirtualGoodEarned(amount, sku,
                                                reward->mIsPremium ? "BattlePass_Premium" : "BattlePass_Free",
                                                EnumName(item->m_ItemType), item->m_quantity, "battlePass", setId);
    }
    // The reward itself needs no current season; only this report does.
    if (!CurrentEvent) return;
    const BattlePassEvent& event = *CurrentEvent;
    // True when the tier has a main reward but the player got the ordinary one instead.
    const bool alternative = !reward->mMainRewardSku.empty() && !reward->mMainRewardSkuUsed;
    TarvoAnalytics::ReportBattlePassRewardCollected(
        event.m_sku, event.m_level, event.m_premiumBattlePassBought, reward->mIsPremium, sku, reward->mRewardAmount,
        PlaceInTrack(reward->mIsPremium ? event.m_premiumRewards : event.m_rewards, reward), alternative,
        event.m_battlePassGameLoop);
}

bool BattlePassManager::TryDisplayBattlePassPopup() {
    if (!IsActive()) return false;
    // Ready premium rewards count only once the premium pass is bought, so they do not open the
    // popup for a player who cannot collect them.
    const bool premiumReady = CurrentEvent->m_premiumBattlePassBought && AnyReady(CurrentEvent->m_premiumRewards);
    if (!premiumReady && !AnyReady(CurrentEvent->m_rewards)) return false;
    OpenPopupBattlePass(TarvoAnalytics::EBattlePassPopupSource::endRun);
    return true;
}

void BattlePassManager::OpenPopupBattlePass(TarvoAnalytics::EBattlePassPopupSource origin) {
    if (!CurrentEvent) return;
    const Handle<Popup_BattlePassRewards> popup =
        PopupManager::Instance()->GetPopup<Popup_BattlePassRewards>(EPopupType::BattlePassRewards);
    // Leaves before the menu is hidden, as without a popup no close callback would bring it back.
    if (!popup) return;
    popup->Setup(CurrentEvent);
    ShowMainMenu(false);
    // Reset before the popup shows, so a shark from an earlier visit does not trigger a scroll
    // when this one closes.
    mRewardedShark = SharkType::none;
    popup->ShowPopup({this, [this](ECloseAction) { OnPopupClosed(); }});
    TarvoAnalytics::ReportBattlePassPopup(CurrentEvent->m_sku, origin);
}

// Undoes what OpenPopupBattlePass hid, then scrolls to a newly won shark if the main menu is the
// current one. The menu is restored before the early returns, so it comes back whether or not a
// shark was won.
void BattlePassManager::OnPopupClosed() {
    if (CurrentEvent) CurrentEvent->UpdatePendantRewardsCount();
    ShowMainMenu(true);
    if (mRewardedShark == SharkType::none) return;
    MenuManager& menus = *MenuManager::Instance();
    if (menus.CurrentMenuType != EMenuType::Main) return;
    if (const Handle<UIMenu_Main> main = menus.GetCurrentMenu()->GetGameObject()->GetComponent<UIMenu_Main>())
        main->OnTryScrollToShark(SharkStats::GetBasicSharkFromEvolved(mRewardedShark));
}
