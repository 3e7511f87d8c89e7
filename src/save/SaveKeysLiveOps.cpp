/*
 * Builds the save steps for timed and promotional features: portal locks, passes and events,
 * purchased offers, counters, rating prompts and rewards. Plain values are tied to one key each,
 * managers that produce their own data are stored as a dictionary under one key, and lists get a
 * handwritten write and read pair. Several builders dereference a manager's instance while the
 * list is being built, so those managers must exist before the builder is called, while a few
 * steps look theirs up only when they run.
 */
#include "app/progress/BizLogic.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "liveops/battlepass/BattlePassManager.h"
#include "liveops/bosses/GiantCrabSpawnerData.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "liveops/invaders/ReduvIvudirodManager.h"
#include "liveops/rewards/AFKManager.h"
#include "liveops/rewards/DailyRewardManager.h"
#include "offers/ads/OfferWallManager.h"
#include "offers/crosspromo/GameCrossPromoManager.h"
#include "offers/news/NewsOfferManager.h"
#include "offers/prompts/GameInterstitialManager.h"
#include "offers/rewards/IncomingRewardsManager.h"
#include "run/areas/AreaTransitionManager.h"
#include "run/areas/TimeLock.h"
#include "run/spawning/SpawnerManager.h"
#include "save/SaveKeys.h"
#include "shop/buying/BuyingProgress.h"
#include "shop/packs/AdsFreeOfferPackManager.h"
#include "ui/framework/GUIRoot.h"

namespace SaveKeys {
namespace {

using namespace GameProgress::BizLogic;

constexpr const char* kLockedPortals = "AreaTransitionManager.LockedPortals";
// Completed by the portal's name, giving one time key per locked portal.
constexpr const char* kUnlockTime = "AreaTransitionManager.UnlockTime.";

// Saves only the portals that are locked at this moment. With "reef" and "cave" locked the list is
// "reef|cave|" and each has its own time key; with none locked the list is empty.
void WriteLockedPortals() {
    std::string names;
    for (const auto& [name, lock] : AreaTransitionManager::TimeLockedPortals()) {
        if (!lock->IsLocked()) continue;
        // The separator follows the last name too, and a portal name must not contain it, or the
        // reader would split that name in two.
        names += name + "|";
        Put(kUnlockTime + name, lock->NextUnlockTime);
    }
    Put(kLockedPortals, names);
}

void ReadLockedPortals() {
    const std::string list = Save::GetString(kLockedPortals);
    // With no portal listed, the live locks are left as they are.
    if (list.empty()) return;
    const std::vector<std::string> names = Text::Split(list, '|');
    std::vector<DateTime> times;
    // Keeps times[i] matched to names[i]. A name without a stored time falls back to the present
    // moment, so the two lists stay equally long.
    for (const std::string& name : names) times.push_back(Save::GetDateTime(kUnlockTime + name, DateTime::Now()));
    AreaTransitionManager::LoadUnlockTimeForPortals(names, times);
}

void WritePromotions() {
    const std::vector<std::string>& purchased = NewsOfferManager::Instance()->offersAlreadyPurchased;
    Put("PromoOffers_Purchased_amount", static_cast<int>(purchased.size()));
    for (size_t index = 0; index < purchased.size(); ++index)
        Put(Format("PromoOffers_Purchased[{0}]", index), purchased[index]);
}

void ReadPromotions() {
    std::vector<std::string>& purchased = NewsOfferManager::Instance()->offersAlreadyPurchased;
    // Replaces the purchases held in memory instead of merging with them, and sizes the list so
    // that the loop can fill it by index.
    purchased.assign(Save::GetCount("PromoOffers_Purchased_amount"), {});
    for (size_t index = 0; index < purchased.size(); ++index)
        purchased[index] = Save::GetString(Format("PromoOffers_Purchased[{0}]", index));
}

}  // namespace

Steps WorldState() {
    // The deleted spawners travel as one string, which SpawnerManager both produces and takes
    // back.
    return {{[] { Put("PermanentDeletedSpawners", SpawnerManager::GetPermanentDeletedSpawners()); },
             [] { SpawnerManager::LoadPermanentDeletedSpawners(Save::GetString("PermanentDeletedSpawners")); }},
            Key("GiantCrabLastKilledType", GiantCrabSpawnerData::ms_lastKilledType)};
}

Steps LockedPortals() { return {{WriteLockedPortals, ReadLockedPortals}}; }

Steps SeasonsAndExpeditions() {
    return {Dictionary("BattlePass_v2", BattlePassManager::Instance()),
            Dictionary("GameEvents", GameEventsManagersController::Instance()),
            Dictionary(
                "AFKExpeditions",
                [] {
                    // The instance is looked up when the step runs and may be absent. An empty
                    // value is saved then, and on the read side the saved data is passed over.
                    const auto& expeditions = AFKManager::Instance();
                    return expeditions ? expeditions->Save() : Value();
                },
                [](const Value& saved) {
                    if (const auto& expeditions = AFKManager::Instance()) expeditions->Load(saved);
                })};
}

Steps AdsFreeAndConfirmation() {
    AdsFreeOfferPackManager& pack = *AdsFreeOfferPackManager::Instance();
    return {Key("IsAdsFree", mIsAdsFree),
            Key("AdsFree_TimeLastRewardClaimed_rev2", pack.m_timeLastRewardClaimed, DateTime::Now()),
            Key("AdsFree_TimeLastRewardClaimed_rev2cnt", pack.mRewardsClaimAchieved),
            Key("DontAskConfirmBuy", BuyingProgress::m_dontAskConfirmBuy)};
}

Steps PromotionsAndCounters() {
    return {{WritePromotions, ReadPromotions},
            Key("storeVisits", m_storeVisits),
            Key("adsStartedCount", m_adsStartedCount),
            Key("adsSessionsWithAnyAdShownCount", m_adsSessionsWithAnyAdShownCount)};
}

Steps RateMe() {
    GameInterstitialManager& prompts = *GameInterstitialManager::Instance();
    return {Key("RatedThisApp", prompts.m_alreadyRated),
            Key("RatedThisAppShown", prompts.m_alreadyRateMeShown),
            Key("RateAppAfterShownGameLoops", prompts.m_gameLoopsAfterRateMeShown),
            Key("LatestRatedVersion", prompts.m_latestRatedVersion),
            Key("LastUpdatedApp", prompts.m_appRatedLastUpdate, DateTime::Today()),
            KeyOrCurrent("GameLoopsSinceLastUpdate", prompts.m_gameLoopsSinceLastUpdate)};
}

Steps PromptQueues() {
    // Result for a save that has no group stored, so that group 0 remains distinguishable from
    // none.
    constexpr int kNoTestGroup = -1;
    return {Dictionary("ZQECrossPromotion", GameCrossPromoManager::Instance()),
            Dictionary("InterstitialQueue", GameInterstitialManager::Instance()->GetQueue()),
            {[] { Put("ABTestEquipButton", GUIRoot::Instance()->m_abTestEquiButton); },
             [] { GUIRoot::Instance()->m_abTestEquiButton = Save::GetInt32("ABTestEquipButton", kNoTestGroup); }}};
}

Steps OffersAndRewards() {
    // Passed as a pair of functions, without an instance.
    return {Dictionary("OfferWall", OfferWallManager::Save, OfferWallManager::Load),
            Dictionary("ReduvIvudirod", ReduvIvudirodManager::Instance()),
            Dictionary("IncomingRewards", IncomingRewardsManager::Instance()),
            Dictionary("DailyRewards", DailyRewardManager::Instance())};
}

}  // namespace SaveKeys
