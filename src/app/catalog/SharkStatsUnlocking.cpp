/*
 * Decides which shark follows another and when it may be bought. SharksAfter yields the rest of
 * the roster's order, and most of the lookups pick the first entry there that passes their own
 * test. Requests to lift a lock end in SetBuyLockedOnNextShark, which updates the progress and
 * reports the unlock. RefreshLocks instead works out the locks again from stored progress, and
 * GetSharkVisibility chooses between the shark and its silhouette.
 */
#include <algorithm>

#include "analytics/facade/TarvoAnalytics.h"
#include "app/catalog/SharkStats.h"
#include "regional/duel/PVPUIManager.h"
#include "regional/duel/QRVPointShopManager.h"
#include "regional/store/IAPRechargeRewards_CN.h"
#include "regional/store/QRVApp.h"

namespace {

constexpr int kSizeLevelToUnlockNext = 10;
constexpr int kUpgradeLevelToUnlockNext = 5;

/// The top prize of the recharge event can be had in no other way.
bool IsHeldBackAsReward(SharkType shark) {
    const Handle<QRVApp> regional = QRVApp::Instance();
    return regional && regional->qrvIAPRechargeReward()->isLocked(shark);
}

SharkType FirstOf(const std::vector<SharkType>& sharks, bool (*wanted)(SharkType)) {
    const auto found = std::ranges::find_if(sharks, wanted);
    return found == sharks.end() ? SharkType::none : *found;
}

}  // namespace

// The weakest upgrade decides: size level 10 with upgrades 7, 7 and 4 is not enough, with 7, 7 and
// 5 it is.
bool SharkStats::canUnlockBuyNextShark(const SharkProgress& progress) {
    return progress.sizeLevel >= kSizeLevelToUnlockNext &&
           std::min({progress.biteLevel, progress.speedLevel, progress.boostLevel}) >= kUpgradeLevelToUnlockNext;
}

bool SharkStats::isSelectable(SharkType sharkType) { return isSelectable(OfRoot()->GetStats(sharkType)); }

bool SharkStats::isSelectable(const Ref<Stats>& stats) {
    // An evolved shark gives way to its evolution, and the next check admits that evolution just
    // when its base has evolved. At most one of the two is therefore selectable.
    if (stats->IsEvolved) return false;
    if (stats->isEvolution() && !OfRoot()->GetStats(stats->baseSharkType())->IsEvolved) return false;
    if (!stats->m_progress.playLocked) return true;
    // Reached just by sharks that are locked for play. A point shop item then depends on the PVP
    // mode; otherwise a basic shark stays selectable and an evolution does not.
    if (QRV::QRVPointShopManager::Instance()->isItem(EnumName(stats->sharkType())))
        return QRV::PVPUIManager::isEnablePVPMode();
    return !stats->isEvolution();
}

/// Empty for a novelty shark and for one that is not in the roster's order.
std::vector<SharkType> SharkStats::SharksAfter(SharkType current) const {
    const std::vector<SharkType>& order = m_basicSharksOrder();
    const auto position = std::ranges::find(order, current);
    if (IsNoveltyShark(current) || position == order.end()) return {};
    // The last shark in the order gives an empty list too.
    return {position + 1, order.end()};
}

SharkType SharkStats::GetNextSharkType(SharkType current, SharkProvider provider) const {
    for (const SharkType next : SharksAfter(current)) {
        // The provider is asked once a later shark that is no evolution is found, and its answer
        // replaces that shark. If just evolutions follow, it is not asked and the result is none.
        if (!GetStats(next)->isEvolution()) return provider ? provider() : next;
    }
    return SharkType::none;
}

SharkType SharkStats::GetNextBasicSharkType(SharkType current) const {
    return FirstOf(SharksAfter(current), &isSelectable);
}

// Follows basicTypes instead of the roster's order, and does not test whether the shark is
// selectable.
SharkType SharkStats::GetNextBasicSharkTypeTarvo(SharkType current) const {
    const int index = GetBasicIndex(current);
    return index >= 0 && index + 1 < numBasicSharkTypes ? basicTypes()[index + 1] : SharkType::none;
}

// A shark held back as a reward is passed over, so the one after it can be unlocked instead.
SharkType SharkStats::nextSharkToUnlockBuy(SharkType current) const {
    return FirstOf(SharksAfter(current),
                   [](SharkType next) { return isSelectable(next) && !IsHeldBackAsReward(next); });
}

SharkType SharkStats::maxSelectableBasicShark() const {
    // Reading the order backwards makes the first match the furthest selectable shark.
    return FirstOf({m_basicSharksOrder().rbegin(), m_basicSharksOrder().rend()}, &isSelectable);
}

void SharkStats::SetBuyLockedOnNextShark(SharkType current, bool locked, SharkProvider provider) {
    const SharkType next = GetNextSharkType(current, std::move(provider));
    if (next == SharkType::none) return;
    SharkProgress& progress = GetStats(next)->m_progress;
    // Stops when the lock is already as wanted, so repeated calls do not report the same unlock
    // again.
    if (progress.buyLocked == locked) return;
    progress.buyLocked = locked;
    progress.hasBeenUnlocked = !locked;
    if (!locked) TarvoAnalytics::ReportSharkUnlocked(next);
}

void SharkStats::RemoveBuyLockFromNextShark(SharkType current) {
    // Replaces the plain next shark with the choice of nextSharkToUnlockBuy, which leaves out
    // reward sharks and those that cannot be selected.
    SetBuyLockedOnNextShark(current, false, {this, [this, current] { return nextSharkToUnlockBuy(current); }});
}

void SharkStats::RemoveBuyLockFromNextSharkTarvo(SharkType current, SharkProvider qrv) {
    SetBuyLockedOnNextShark(current, false, std::move(qrv));
}

void SharkStats::checkUnlockBuyNextShark(const Ref<Stats>& stats) {
    if (canUnlockBuyNextShark(stats->m_progress)) RemoveBuyLockFromNextShark(stats->sharkType());
}

// Starts at 1 because the first shark has no predecessor. Locks are lifted here but not set, and
// nothing is reported.
void SharkStats::RefreshLocks() {
    for (int index = 1; index < numBasicSharkTypes; ++index) {
        const SharkType shark = basicTypes()[index];
        const SharkProgress& previous = GetStats(basicTypes()[index - 1])->m_progress;
        // Stricter than the check after a run: the previous shark must also be playable and fully
        // grown.
        const bool earned = !previous.playLocked && previous.growth() >= 1 && canUnlockBuyNextShark(previous);
        if (earned && !IsHeldBackAsReward(shark)) GetStats(shark)->m_progress.buyLocked = false;
    }
}

SecretSharkVisibility SharkStats::GetSharkVisibility(SharkType shark, bool) const {
    // Comes first, so a shark held back as a reward stays a silhouette whatever the checks below
    // would say.
    if (IsHeldBackAsReward(shark)) return SecretSharkVisibility::siluette;
    if (IsSharkUnlocked(shark) || !GetStats(shark)->isSecretShark()) return SecretSharkVisibility::shark;
    // Goes back over evolutions up to and including the nearest shark that is none. In the order
    // A, B, evolution of B, S, owning B or its evolution reveals S, but owning A does not.
    for (int index = indexOfBasicSharksOrder(shark) - 1; index >= 0; --index) {
        const SharkType previous = m_basicSharksOrder()[index];
        if (IsSharkOwned(previous)) return SecretSharkVisibility::shark;
        if (!GetStats(previous)->isEvolution()) break;
    }
    return SecretSharkVisibility::siluette;
}
