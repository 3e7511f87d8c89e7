/*
 * Handles the promotion of another game: whether to remind the player of it, the one-off reward
 * and the way to the other game from the shop. The award flag ties them together, since
 * AwardPromotion sets it and CanDisplayReminder then stays false.
 */
#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "offers/crosspromo/GameCrossPromoManager.h"
#include "shop/inventory/InventoryManager.h"

namespace {

const TimeSpan kInstallCheckInterval = TimeSpan::FromSeconds(10);

}  // namespace

// Nothing on this machine tells that the other game is there, so it never counts as installed.
bool CrossPromo::IsTargetGameInstalled() {
    if (!mTargetAppInstalled && DateTime::UtcNow() - mTargetAppInstalledCalldownUtc > kInstallCheckInterval) {
        mTargetAppInstalledCalldownUtc = DateTime::UtcNow();
    }
    return mTargetAppInstalled;
}

void CrossPromo::AwardPromotion() {
    // The flag is not tested here, so the caller must make sure that the reward is still due. The
    // save at the end stores flag and gift together.
    mUserHasBeenAwarded = true;
    Rozu::_Instance->_InventoryManager->GiftItem(shopItemToReward, 1, TarvoAnalytics::FreeItemSource::CrossPromotion,
                                                 false);
    TarvoAnalytics::ReportGameCrossPromoAction(name, TarvoAnalytics::EGamePromoAction::LocalRewardReceived);
    Rozu::SaveGame();
}

bool CrossPromo::CanDisplayReminder() {
    // With a maximum of 3, reminders stop once three have been shown.
    return enabled && !mUserHasBeenAwarded && mNumPopupRemindersShown < mMaxPopupReminders &&
           mPopupAvailableDateTimeUtc < DateTime::UtcNow() && !IsTargetGameInstalled();
}

void CrossPromo::FollowFromShop() {
    const bool installed = IsTargetGameInstalled();
    TarvoAnalytics::ReportGameCrossPromoAction(name, TarvoAnalytics::EGamePromoAction::ClickedThrough, {},
                                               installed ? "Awarded" : "Shop", installed ? "False" : "True");
    LaunchOrInstallTargetGame();
}
