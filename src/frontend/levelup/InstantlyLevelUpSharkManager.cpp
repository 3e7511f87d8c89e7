/*
 * Offers through a popup to raise a shark to kTargetLevel at once, and carries out the raise.
 * TryDisplayPopupForFtue checks the remote switch, the seen flag and the predicates added by
 * Initialize before it opens the popup. DisplayPopup hands the popup a callback that starts
 * LevelUpSharkAsync, which gives the reward first and then plays it out in the menu.
 */
#include "frontend/levelup/InstantlyLevelUpSharkManager.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/config/RemoteConfigManager.h"
#include "app/flow/FlowManager.h"
#include "foundation/logging/ZQ.h"
#include "foundation/predicates/PredicateExtensions.h"
#include "foundation/tasks/TaskExtensions.h"
#include "frontend/carousel/UIMenu_Main_SharkProgress.h"
#include "frontend/levelup/SharkPredicates.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "frontend/popups/Popup_InstantlyLevelUpShark.h"
#include "shop/currency/CurrencyManager.h"
#include "ui/framework/PopupManager.h"

namespace MENUS::LevelUpSharkWithAds {
namespace {

constexpr std::string_view kAdLocation = "LevelUpSharkWithAds";
constexpr std::string_view kZone = "start_session";
constexpr std::string_view kRemoteArea = "AdsFeatures";

}  // namespace

// Call it once: it appends, so a second call would have each condition tested twice.
void InstantlyLevelUpSharkManager::Initialize() {
    const Ref<SharkStats> sharks = Rozu::_Instance->_SharkStats;
    _showForFtuePredicates.push_back(New<Tarvo::OnlyReefSharkOwnedPredicate>(sharks));
    _showForFtuePredicates.push_back(New<Tarvo::SharkIsUnderLevelPredicate>(sharks, SharkType::reef, kTargetLevel));
}

bool InstantlyLevelUpSharkManager::TryDisplayPopupForFtue() {
    if (!ShowForFtueEnabled || FtuePopupSeen) return false;
    if (!Tarvo::PredicateExtensions::AreAllPredicatesSatisfied(_showForFtuePredicates)) return false;
    // The flag is set when the popup closes, whichever way the player closes it, and not when it
    // opens.
    DisplayPopup(SharkType::reef, {this, [this] { FtuePopupSeen = true; }});
    return true;
}

void InstantlyLevelUpSharkManager::DisplayPopup(SharkType shark) {
    DisplayPopup(shark, {kNoOwner, [] {}});
}

void InstantlyLevelUpSharkManager::DisplayPopup(SharkType shark, Action<> closed) {
    using TarvoAnalytics::NewPopupAction;
    TarvoAnalytics::ReportNewsPopupAction(kAdLocation, kZone, NewPopupAction::Shown);
    // Paired with EnableUICurrency in the closing callback below, which runs for every close
    // action.
    CurrencyManager::Instance()->HideUICurrency();
    const Handle<Popup_InstantlyLevelUpShark> popup =
        PopupManager::Instance()->GetPopup<Popup_InstantlyLevelUpShark>(EPopupType::InstantlyLevelUpShark);
    // Can be none, as LevelUpSharkAsync allows for, and is passed on to the popup as it is.
    const SharkType next = Rozu::_Instance->_SharkStats->GetNextSharkType(shark);
    popup->Setup(shark, next, UseAlternativeVisuals,
                 {this, [this, shark] { FireAndForget(LevelUpSharkAsync(shark)); }});
    // The caller's `closed` runs before the report. AcceptButton is reported as Clicked and any
    // other action as Closed.
    popup->ShowPopup({this, [closed](ECloseAction action) {
                          CurrencyManager::Instance()->EnableUICurrency();
                          closed();
                          TarvoAnalytics::ReportNewsPopupAction(
                              kAdLocation, kZone,
                              action == ECloseAction::AcceptButton ? NewPopupAction::Clicked : NewPopupAction::Closed);
                      }});
}

void InstantlyLevelUpSharkManager::ApplyRemoteConfiguration(RemoteConfigManager& provider) {
    // Both names are looked up under kRemoteArea, and a missing value turns its switch off.
    const auto key = [](std::string name) { return RemoteConfigManager::Compose({std::string(kRemoteArea), name}); };
    ShowForFtueEnabled = provider.GetVariableBoolean(key("InstantlyLevelUpSharkWithAdsShowForFtueEnabled"), false);
    UseAlternativeVisuals = provider.GetVariableBoolean(key("InstantlyLevelUpSharkUseAlternativeVisuals"), false);
}

Task<> InstantlyLevelUpSharkManager::LevelUpSharkAsync(SharkType shark) {
    ZQ::LevelUpSharkWithAds.Log("Giving rewards for shark {0}", shark);
    const Ref<SharkStats> sharks = Rozu::_Instance->_SharkStats;
    // Read before SetGrowthLevel overwrites it, because PlayLevelUp needs the old growth to start
    // from.
    const float previousGrowth = sharks->GetStats(shark)->m_progress.growth();
    sharks->GetStats(shark)->SetGrowthLevel(kTargetLevel, false);
    sharks->SetBuyLockedOnNextShark(shark, false);

    const Handle<UIMenu_Main> menu = UIMenu_Main::Current();
    // The reward is already given by now, so without a menu only the show is skipped.
    if (!menu) co_return;
    co_await Rozu::_Instance->_FlowManager->AttemptToFocusOnSharkAsync(shark);
    // The menu can be destroyed during the wait, so it is tested again before use.
    if (!menu) co_return;
    menu->PlayLevelUp(previousGrowth);
    const SharkType next = sharks->GetNextSharkType(shark);
    if (next == SharkType::none) co_return;
    // Moving the focus earlier would leave this shark while its level-up is still playing.
    co_await AwaitUntil({menu.Get(), [menu] { return !menu->SharkProgress()->PlayingLevelUp; }});
    co_await Rozu::_Instance->_FlowManager->AttemptToFocusOnSharkAsync(next);
}

}  // namespace MENUS::LevelUpSharkWithAds
