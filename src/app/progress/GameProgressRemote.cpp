/*
 * Lays remotely configured values over the game's own business settings, which are variables
 * shared with the rest of the program. LoadRemoteConfiguration passes one Reader to a function for
 * each larger group and reads the remaining keys itself. Each Reader call offers the present value
 * as the fallback, so a missing key changes nothing, and a second load starts from what the first
 * one left. The frame rate and the news server go further than copying, as they call into other
 * classes at once.
 */
#include "app/boot/Rozu.h"
#include "app/config/RemoteConfigManager.h"
#include "app/data/TypedReads.h"
#include "app/progress/GameProgress.h"
#include "engine/core/Format.h"
#include "offers/discounts/SharkDiscountsManager.h"
#include "offers/news/MorvaneNewsManager.h"
#include "offers/prompts/GameInterstitialManager.h"

namespace GameProgress {

using namespace BizLogic;

namespace {

// Slots are numbered from 1 in the keys, so Slot1 to Slot9 are asked for.
constexpr int kGemSlots = 9;

/// Overwrites a value when the configuration has its key.
struct Reader {
    // The type of the setting picks the overload, and with it the provider's getter. Changing a
    // setting's type therefore also changes how its key is read.
    void operator()(const char* key, int& value) const { value = provider.GetVariableInt(key, value); }
    void operator()(const char* key, bool& value) const { value = provider.GetVariableBoolean(key, value); }
    void operator()(const char* key, double& value) const { value = provider.GetVariableDouble(key, value); }
    void operator()(const char* key, std::string& value) const { value = provider.GetVariableString(key, value); }
    template <NamedEnum E>
    void operator()(const char* key, E& value) const {
        // Enums travel as text. A name that ParseEnum can't match gives back the present value.
        value = MyUtils::ParseEnum(provider.GetVariableString(key, ""), value);
    }

    RemoteConfigManager& provider;
};

void ReadSaveMe(const Reader& read) {
    read("Biz.SaveMe.SecondsToWait", mSaveMe_SecondsToWait);
    read("Biz.SaveMe.MaxTotalSaves", mSaveMe_MaxTotalSaves);
    read("Biz.SaveMe.MaxVideoAdsAllowed", mSaveMe_MaxVideoAdsAllowed);
    read("Biz.SaveMe.LastSaveAtLastGemsSlot", mSaveMe_LastSaveAtLastGemsSlot);
    read("Biz.SaveMe.AdsSavesAdvanceGemsSlots", mSaveMe_AdsSavesAdvanceGemsSlots);
    read("Biz.SaveMe.FreeSavesAdvanceGemsSlots", mSaveMe_FreeSavesAdvanceGemsSlots);
    std::vector<int> costs;
    for (int slot = 1; slot <= kGemSlots; ++slot) {
        // Zero stands for a missing slot, and slots without a positive cost are skipped, which
        // closes the gap: Slot1 = 2 and Slot3 = 6 give the list {2, 6}, where 6 is the second
        // cost.
        const int cost = read.provider.GetVariableInt(Concat("Biz.SaveMe.GemsSlotsCost.Slot", slot), 0);
        if (cost > 0) costs.push_back(cost);
    }
    // The list is replaced as a whole, not slot by slot, and only when at least one cost was
    // found. One configured slot is thus enough to drop all the earlier costs.
    if (!costs.empty()) mSaveMe_GemsSlotsCost = costs;
}

// Keys and variables don't always share a name: MinGamesPlayed fills m_rateMinGameLoops. The key
// text is what ties a setting to the configuration, so a variable can be renamed but a key can't.
void ReadRateMe(const Reader& read) {
    using Prompts = GameInterstitialManager;
    read("Biz.RateMe.MinDaysPlayed", Prompts::m_rateMinDaysPlayed);
    read("Biz.RateMe.MinGamesPlayed", Prompts::m_rateMinGameLoops);
    read("Biz.RateMe.MinSharkLevel", Prompts::m_rateMinSharkProgression);
    read("Biz.RateMe.MinSurvivalTimeOfLastGame", Prompts::m_rateMinSurvivalTimeOfLastGame);
    read("Biz.RateMe.MinGamesPlayedAfterReask", Prompts::m_rateMinGameLoopsToReask);
    read("Biz.RateMe.OnlyAfterHighScore", Prompts::m_rateOnlyAfterHighScore);
    read("Biz.RateMe.NotAtGrinding", Prompts::m_rateNotAtGrinding);
    read("Biz.RateMe.DaysSinceLastUpdate", Prompts::m_daysSinceLastUpdateThreshold);
    read("Biz.RateMe.GameLoopsSinceLastUpdate", Prompts::m_gameLoopsSinceLastUpdateThreshold);
}

void ReadContactUs(const Reader& read) {
    read("Biz.ContactUs.EnabledSince610", m_enabledContactButton);
    read("Biz.ContactUs.ForceWebsite", m_forceContactUsWebsite);
    read("Biz.ContactUs.ForceWebsiteUntilVersion", m_forceContactUsWebsiteUntilVersion);
    read("Biz.ContactUs.URL", m_contactUsURL);
}

void ReadFrameRateOption(const Reader& read) {
    read("Biz.FrameRateOption.Enabled", m_frameRateEnabled);
    read("Biz.FrameRateOption.MinDeviceType", m_frameRateMinDeviceType);
    read("Biz.FrameRateOption.Set30fpsByDefault", m_frameRateSet30fpsByDefault);
    read("Biz.FrameRateOption.Set60fpsByDefault", m_frameRateSet60fpsByDefault);
    // Must stay after the reads above, so that the new settings are in place when the rate is set.
    // It runs even if none of the keys was present.
    Rozu::SetFrameRate();
}

void ChooseNewsServer(RemoteConfigManager& provider) {
    const std::string server = provider.GetVariableString("Biz.MorvaneNewsServer", "none");
    // The argument is true for "old" and false for "new". Any other text, including the "none"
    // fallback, leaves the news manager untouched.
    if (server == "new" || server == "old") MorvaneNewsManager::Instance()->EnableNews(server == "old");
}

}  // namespace

void LoadRemoteConfiguration(RemoteConfigManager& provider) {
    const Reader read{provider};
    ReadSaveMe(read);
    ReadRateMe(read);
    ReadContactUs(read);
    read("Biz.GameMapFlow", mGameMapFlow);
    read("Biz.GameMapAvailableInGameSinceGameRun", mGameMapAvailableInGameSinceGameRun);
    read("Biz.Results.VideoAdMultiplier", mResultsVideoAdMultiplier);
    read("Biz.Results.AdsFreeMultiplier", mResultsAdsFreeMultiplier);
    read("Biz.Results.VideoAdMultiplierTID", mResultsVideoAdMultiplierTID);
    read("Biz.ovrixLoginRetriesInterval", m_ovrixLoginRetriesInterval);
    read("Biz.maxDaysAllowedForLiveEvent", m_maxDaysAllowedForLiveEvent);
    read("Biz.getTimeFromServerInLiveEvents", m_getTimeFromServerInLiveEvents);
    ReadFrameRateOption(read);
    read("Biz.SharkUpgradesUsingADS", m_sharkUpgradesUsingADS);
    read("Biz.PromoOffersIcon", m_offersIcon);
    ChooseNewsServer(provider);
    read("Biz.SharkDiscountsViaNewsServer", SharkDiscountsManager::mSharkDiscountsViaNewsServer);
    read("Biz.SharkDiscountsViaTarvoServer", SharkDiscountsManager::mSharkDiscountsViaTarvoServer);
    read("Biz.FBCloudGamingTournamentsEnabled", m_FBCloudGamingTournamentsEnabled);
}

}  // namespace GameProgress
