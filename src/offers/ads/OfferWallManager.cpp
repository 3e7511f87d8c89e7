/*
 * Keeps a list of gem payments from an offer wall and credits those still owed. OnRewardUser adds
 * a payment and saves the game. ShowAndGivePendingRewards first leaves time for a late payment if
 * none has come in, then GivePendingRewards credits the entries not yet marked as given and shows
 * one popup for them all. Paid entries stay in the list, and Save and Load carry it between
 * sessions with its marks.
 */
#include "offers/ads/OfferWallManager.h"

#include "analytics/consent/AgeGateManager.h"
#include "analytics/facade/AnalyticsContext.h"
#include "analytics/facade/AnalyticsEnums.h"
#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/config/RemoteConfigManager.h"
#include "app/localization/Localization.h"
#include "engine/core/Text.h"
#include "foundation/logging/ZQ.h"
#include "foundation/utilities/UtilValues.h"
#include "save/PersistenceUtils.h"
#include "services/device/DevicePerformanceManager.h"
#include "services/device/PlatformUtils.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/PopupManager.h"

namespace {

constexpr int kOfferWallSecondsPerMinute = 60;

Value SavedPayment(const OfferWallManager::OfferWallRewards& reward) {
    const Value saved = Value::NewMap();
    saved.Set("Date", reward.mDateInSeconds);
    saved.Set("Gems", reward.mGems);
    saved.Set("Total", reward.mTotal);
    saved.Set("Given", reward.mGiven);
    return saved;
}

// The keys must match those of SavedPayment. A missing one reads as 0 or false, so an entry
// without "Given" counts as still owed.
OfferWallManager::OfferWallRewards LoadedPayment(const Value& saved) {
    return {saved.GetOr<int64_t>("Date", 0), saved.GetOr("Gems", 0), saved.GetOr("Total", 0),
            saved.GetOr("Given", false)};
}

}  // namespace

bool OfferWallManager::IsEnabled() const {
    const PlatformUtils& platform = PlatformUtils::Instance();
    return mEnabledByRemoteConfig && !platform.IsConsole && !platform.IsAndroidPC &&
           !AgeGateManager::Instance()->IsUserAChild() &&
           Tarvo::DevicePerformanceManager::Instance().DeviceQuality() > Tarvo::DeviceQuality::Low;
}

// The minimum is held in seconds, although the remote value is in minutes.
bool OfferWallManager::CanShowButton() const { return IsEnabled() && TarvoAnalytics::m_TimeSpentInGame >= mMinAppTime; }

void OfferWallManager::Show(Action<bool> callback) {
    // The callback gets false on both paths; when the feature is on, it comes only after the
    // pending payments are dealt with.
    if (!IsEnabled()) return callback(false);
    // No wall opens in this game; what it paid before is handed out all the same.
    ShowAndGivePendingRewards({this, [callback] { callback(false); }});
}

void OfferWallManager::OnOfferWallClosed(bool success) {
    // The stored callback is emptied before it runs, so a second close does nothing.
    if (const Action<bool> callback = std::exchange(mShownCallback, {})) callback(success);
}

void OfferWallManager::OnRewardUser(const Value& payment) {
    // Set before parsing, so even a payment that is dropped below lets the next
    // UpdateRewardsObtained skip its wait.
    mMoreRewardsAdded = true;
    try {
        OfferWallRewards reward{Util::GetUnixTimestamp(DateTime::Now())};
        if (const Value* credits = payment.Find("credits")) reward.mGems = credits->ToInt();
        if (const Value* total = payment.Find("totalCredits")) reward.mTotal = total->ToInt();
        if (reward.mGems < 1) return;
        // Stored and saved while still not given, so the payment survives if the game quits before
        // GivePendingRewards runs.
        mAllRewards.push_back(reward);
        Rozu::SaveGame();
    } catch (const std::exception& error) {
        ZQ::OfferWall.Error(Concat("OnRewardUser parsing failed: ", error.what()));
    }
}

void OfferWallManager::UpdateRewardsObtained(Action<> callback) {
    // Reads and clears the flag in one step. A payment since the last call means there is nothing
    // to wait for; otherwise the spinner covers kUpdateSeconds, in which one may still arrive.
    if (std::exchange(mMoreRewardsAdded, false)) return callback();
    GUIRoot::Instance()->SetSpinner(true);
    Rozu::Wait(kUpdateSeconds, {this, [callback] {
                                    GUIRoot::Instance()->SetSpinner(false);
                                    callback();
                                }});
}

void OfferWallManager::ShowAndGivePendingRewards(Action<> callback) {
    UpdateRewardsObtained({this, [this, callback] { GivePendingRewards(callback); }});
}

void OfferWallManager::GivePendingRewards(Action<> callback) {
    std::vector<std::string> amounts;
    // Taken by reference so that the mark lands in the list itself; on a copy the same payment
    // would be credited again next time.
    for (OfferWallRewards& reward : mAllRewards) {
        if (reward.mGiven) continue;
        SharkStats::OfRoot()->AddPremiumCurrency(reward.mGems, SharkStats::EAddCurrencyMode::Set);
        reward.mGiven = true;
        amounts.push_back(std::to_string(reward.mGems));
        TarvoAnalytics::ReportGemsCollected(reward.mGems, TarvoAnalytics::CURRENCY_SOURCES::OfferWall);
    }
    // With nothing owed there is no popup and no save. Otherwise the callback waits for the popup
    // to close; payments of 5 and 10 are shown as "5 + 10".
    if (amounts.empty()) return callback();
    Localization& texts = *Localization::instance();
    PopupManager::Instance()->OpenShowMessage(texts.Get("FE_OFFERWALL_TITLE_REWARD"),
                                              texts.Get("FE_OFFERWALL_DESC_OFFERS_EARNED", Text::Join(" + ", amounts)),
                                              {kNoOwner, [callback](ECloseAction) { callback(); }});
    Rozu::SaveGame();
}

Value OfferWallManager::Save() {
    const Value saved = Value::NewMap();
    saved.Set("Rewards", PersistenceUtils::SerializeList(mAllRewards, &SavedPayment));
    return saved;
}

void OfferWallManager::Load(const Value& saved) {
    const Value* rewards = saved.Find("Rewards");
    if (!rewards) return;
    mAllRewards = PersistenceUtils::DeserializeList(*rewards, &LoadedPayment);
}

void OfferWallManager::LoadRemoteConfiguration(RemoteConfigManager& provider) {
    mEnabledByRemoteConfig = provider.GetVariableBoolean("OfferWall.Enabled", mEnabledByRemoteConfig);
    const Value minutes = provider.GetVariableObject("OfferWall.MinAppTime");
    // A remote 5 is stored as 300 seconds. Without a remote value the present minimum stays
    // untouched.
    if (!minutes.IsNull())
        mMinAppTime = provider.GetVariableInt("OfferWall.MinAppTime", mMinAppTime / kOfferWallSecondsPerMinute) *
                      kOfferWallSecondsPerMinute;
}
