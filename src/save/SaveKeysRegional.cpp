/*
 * Builds the save steps for the regional features: mini games, duels, cards, celebrations, first
 * purchase packs, the save time and the login id. Many key names are held by the managers
 * themselves and not spelled out here. The save time and the login id are only written, so
 * applying a save does not change them through these steps.
 */
#include "app/boot/Rozu.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "liveops/jam/QRVGGJManager.h"
#include "regional/duel/PVPUIManager.h"
#include "regional/duel/QRVPVPManager.h"
#include "regional/identity/BrisakLogin.h"
#include "regional/identity/QRVCloudSaveCompareManager.h"
#include "regional/sharkhome/QRVSharkHomeManager.h"
#include "regional/shell/QRVManager.h"
#include "regional/shell/celebrations/SummerCelebrationUIManager.h"
#include "regional/shell/celebrations/ZhongqiuCelebrationUIManager.h"
#include "regional/shell/exploration/ZQEMissionDiscovery.h"
#include "regional/shell/onetimepacks/FirstchargeUIManager.h"
#include "regional/shell/sharkevo/DataSharkEvo.h"
#include "regional/shell/time/ServerTimeManager.h"
#include "regional/store/CardManager.h"
#include "run/areas/AreaTransitionPortal.h"
#include "save/PersistenceData.h"
#include "save/PersistenceManager.h"
#include "save/SaveKeys.h"

using namespace QRV;

namespace SaveKeys {
namespace {

template <class Feature>
Step RegionalDictionary(std::string key, Feature feature) {
    return Dictionary(
        std::move(key), [feature] { return feature->save(); }, [feature](const Value& saved) { feature->load(saved); });
}

Step PortalCooldown() {
    constexpr const char* kKey = "AreaTransitionPortal.PortalReactivationTime";
    return {[] { Put(kKey, AreaTransitionPortal::PortalReactivationTime()); },
            [] { AreaTransitionPortal::SetPortalReactivationTime(Save::GetDateTime(kKey, DateTime::MinValue())); }};
}

/// The comparison with the server's copy goes by this. It never runs backwards, or after the clock was set back an
/// older copy on the server would replace every save that had not been uploaded.
void WriteSaveTime() {
    constexpr const char* kKey = PersistenceManager::serverCloudSaveTotalSeconds;
    // Upper limit for the previous value, so that adding 1 to a huge stored number cannot
    // overflow.
    constexpr int64_t kLastSecond = DateTime::kMaxTicks / TimeSpan::kTicksPerSecond;
    const int64_t now = ServerTimeManager::Now().Ticks() / TimeSpan::kTicksPerSecond;
    // Taken from the persistence data that holds the last value, before the Put below replaces it.
    const Value before = Rozu::PersistenceManager()->qrvPersistenceData()->Item(kKey);
    // A missing or unreadable number counts as 0, so the present time wins.
    const int64_t previous = std::min(TryParseInt64(before.ToString()).value_or(0), kLastSecond);
    // With 1000 stored, a clock at 1005 gives 1005, one at 1000 gives 1000, and one set back to
    // 990 gives 1001.
    Put(kKey, now >= previous ? now : previous + 1);
}

Step NewUserTimes() {
    QRVCloudSaveCompareManager& comparison = *QRVCloudSaveCompareManager::Instance();
    const auto read = [&comparison] {
        const std::string text = Save::GetString(comparison.theNewUserTimeRecord);
        // Without stored text the present list stays.
        if (text.empty()) return;
        const Value list = Json::Parse(text);
        std::vector<std::string> times;
        for (const Value& time : list.AsList()) times.push_back(time.AsString());
        // The live list is replaced only after the whole text has been converted.
        comparison.newUserTimeList = std::move(times);
    };
    return {
        [&comparison] { Put(comparison.theNewUserTimeRecord, Json::Write(Value::ListOf(comparison.newUserTimeList))); },
        read};
}

}  // namespace

Steps Regional() {
    // These references are bound when the list is built, so the three managers must exist by then.
    FirstchargeUIManager& packs = *FirstchargeUIManager::Instance();
    SummerCelebrationUIManager& summer = *SummerCelebrationUIManager::Instance();
    ZhongqiuCelebrationUIManager& autumn = *ZhongqiuCelebrationUIManager::Instance();
    return {Dictionary("GreenGameJam", QRVGGJManager::Instance()),
            PortalCooldown(),
            RegionalDictionary("qrv.pvp.pMIDs", PVPUIManager::Instance()),
            RegionalDictionary("qrv.card.pending", CardManager::Instance()),
            RegionalDictionary("qrv.mDiscovery", QRVManager::Instance()->missionDiscovery),
            RegionalDictionary("qrv.evo", DataSharkEvo::Instance()),
            Dictionary("qrv.sharkHome", QRVSharkHomeManager::Instance()),
            Key(packs.elevenFirstchargeState, packs.elevenFirstchargeResult),
            Key(packs.firstchargeState, packs.firstchargeResult),
            Key(packs.assistancePackageState, packs.assistancePackageResult),
            Key(packs.newBuyItemPackageState, packs.newBuyItemPackageStateDic),
            Key(summer.summerCelebrationActivityHaveSharkKey, summer.activityHaveSharkDic),
            Key(summer.summerCelebrationActivityRewardsState, summer.rewardsIsGetDic),
            Key(autumn.zhongqiuCelebrationActivityRewardsState, autumn.rewardsIsGetDic),
            {WriteSaveTime},
            NewUserTimes(),
            {[] { Put(PersistenceManager::cloudSaveTheOpenID, BrisakLogin::openidStr); }},
            Key(QRVPVPManager::pvpLocalSavedIDStr, QRVPVPManager::Instance()->cloudSavedID)};
}

}  // namespace SaveKeys
