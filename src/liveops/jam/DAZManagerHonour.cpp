/*
 * Reads and moves the level of the honour road and works out which tiers a given honour reaches.
 * Three places hold the level: a field, a stored key and a table keyed by the season's end date;
 * the field is asked first and the table last. Tier lookups go through the level key built from
 * that answer, so they follow the cached level. Raising the level changes the table alone, and the
 * road shows it once a new season has cleared the field and the stored key.
 */
#include <charconv>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/data/TypedReads.h"
#include "engine/core/Format.h"
#include "foundation/logging/Debug.h"
#include "liveops/invaders/ReduvIvudirodManager.h"
#include "liveops/jam/DAZManager.h"
#include "regional/shell/save/QRVTool.h"
#include "regional/store/PackLocalStoreProduct.h"
#include "shop/iap/InAppPurchase.h"
#include "shop/inventory/InventoryManager.h"

namespace {

namespace Tool = QRV::QRVTool;

/// A date key of the level table as a number; none for a key that is no number.
std::optional<int64_t> HonourDateNumber(std::string_view key) {
    // The whole key must be digits: "20240307" gives a number, while "20240307x" stops before the
    // end and an empty key fails to parse, so both give none.
    int64_t number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    return error == std::errc() && end == key.data() + key.size() ? std::optional(number) : std::nullopt;
}

}  // namespace

// Year, month and day are weighted so that number order is date order: 7 March 2024 becomes
// 20240307, below 20240401. GetCurrentLevel relies on this to tell earlier seasons from later
// ones.
std::string DAZManager::SeasonDateKey() {
    const DateTime end = ReduvIvudirodManager::Instance()->mSeassonEndsAt;
    return ToText(end.Year() * 10000 + end.Month() * 100 + end.Day());
}

int DAZManager::CurrentRewadIndex() {
    if (mCurrentRewadIndex != 0) return mCurrentRewadIndex;
    // In the field and in the stored key alike, 0 means that no level is set yet.
    if (const int stored = Tool::getUserDataByKey(INVCURRENTREWARDINDEXKEY, 0); stored != 0)
        return mCurrentRewadIndex = stored;
    mCurrentRewadIndex = GetCurrentLevel();
    Tool::setUserDataByKey(INVCURRENTREWARDINDEXKEY, mCurrentRewadIndex);
    Rozu::SaveGame();
    return mCurrentRewadIndex;
}

int DAZManager::GetCurrentLevel() {
    const std::string dateKey = SeasonDateKey();
    const int64_t dateNumber = *HonourDateNumber(dateKey);
    const Value stored = Tool::getUserDataDictionaryByKey(CURRENT_ZBZL_LEVEL_KEY);
    const Value table = Value::NewMap();
    // Builds a fresh table instead of erasing from the stored one while walking it. Keys that are
    // no number are kept, as their age can't be told; with no stored map the table starts empty.
    if (stored.IsMap())
        for (const auto& [day, level] : stored.AsMap())
            if (const std::optional<int64_t> number = HonourDateNumber(day); !number || *number >= dateNumber)
                table.Set(day, level);
    if (!table.Find(dateKey)) table.Set(dateKey, 1);
    Tool::setUserDataDictionaryByKey(CURRENT_ZBZL_LEVEL_KEY, table);
    return GameDataUtils::GetValue(table, dateKey, 1);
}

bool DAZManager::ToNextLevel() {
    const std::string dateKey = SeasonDateKey();
    const Value table = Tool::getUserDataDictionaryByKey(CURRENT_ZBZL_LEVEL_KEY);
    if (!table.IsMap()) return false;
    const auto storeBack = [&table] { Tool::setUserDataDictionaryByKey(CURRENT_ZBZL_LEVEL_KEY, table); };
    if (!table.Find(dateKey)) {
        storeBack();
        return false;
    }
    // The default of 0 marks an entry without a usable level; it is logged and left as it is, not
    // raised to 1.
    const int level = GameDataUtils::GetValue(table, dateKey, 0);
    if (level == 0) {
        Debug::LogError(Concat("出错 没找到key?? ", dateKey));
    } else if (level < kMaxInvaderLevel) {
        table.Set(dateKey, level + 1);
        storeBack();
        return true;
    } else {
        Debug::LogError(Concat("已经是最后一档 ", dateKey));
    }
    storeBack();
    return false;
}

std::string DAZManager::CurrentLevelKey() { return Concat("Level", CurrentRewadIndex()); }

std::array<int, 5> DAZManager::GetInvaderHonors() {
    const auto found = InvaderHonors.find(CurrentLevelKey());
    return found != InvaderHonors.end() ? found->second : std::array<int, 5>{};
}

// The reference leads into the stored tiers, so a caller that sets mGiven changes the road itself.
// The fallback list is shared and can be written to by callers, hence the clearing on each use.
std::vector<DAZManager::Reward>& DAZManager::TiersOfCurrentLevel(std::map<std::string, std::vector<Reward>>& levels) {
    const auto found = levels.find(CurrentLevelKey());
    if (found != levels.end()) return found->second;
    m_noTiers.clear();  // a level that the configuration lacks has none
    return m_noTiers;
}

std::vector<DAZManager::Reward>& DAZManager::GetInvaderRewards() { return TiersOfCurrentLevel(mInvaderRewards); }

std::vector<DAZManager::Reward>& DAZManager::GetInvaderIapRewards() { return TiersOfCurrentLevel(mInvaderIapRewards); }

// A tier outside the five thresholds needs 0 honour, so the counting loops take it as reached by
// any honour that isn't negative.
int DAZManager::GetCurrentNeedHonor(int tierIndex) {
    const std::array<int, 5> honours = GetInvaderHonors();
    return tierIndex >= 0 && tierIndex < static_cast<int>(honours.size()) ? honours[tierIndex] : 0;
}

// The result is a count of reached tiers, not an index from 0. With thresholds 10, 20 and 30 and
// an honour of 25 it is 2 while either of the first two tiers isn't given, and 0 once both are.
// Thresholds must ascend, because the count is then used as the length of the leading run of
// tiers.
int DAZManager::GetInvaderRewardIndex(int allHonour, Action<> onComplete) {
    const std::vector<Reward>& tiers = GetInvaderRewards();
    int reached = 0;
    int highest = 0;
    for (int tier = 0; tier < static_cast<int>(tiers.size()); ++tier) {
        const int need = GetCurrentNeedHonor(tier);
        if (need <= allHonour) ++reached;
        highest = std::max(highest, need);
    }
    for (int tier = 0; tier < reached; ++tier)
        if (!tiers[tier].mGiven) return reached;
    // Without tiers the highest threshold stays 0, which any honour from 0 up would pass, so the
    // level must be found in the map before completion is reported.
    const bool configured = mInvaderRewards.contains(CurrentLevelKey());  // a level not configured never rises
    if (onComplete && configured && allHonour >= highest) onComplete();
    return 0;
}

// Paid tiers share the honour thresholds of the free ones, but finishing them reports no
// completion.
int DAZManager::GetInvaderIAPRewardIndex(int allHonour) {
    const std::vector<Reward>& tiers = GetInvaderIapRewards();
    int reached = 0;
    for (int tier = 0; tier < static_cast<int>(tiers.size()); ++tier)
        if (GetCurrentNeedHonor(tier) <= allHonour) ++reached;
    for (int tier = 0; tier < reached; ++tier)
        if (!tiers[tier].mGiven) return reached;
    return 0;
}

// Finds the first tier not yet reached and interpolates between its two bar positions. With five
// tiers, thresholds starting 10 and 30, no configured positions and an honour of 20, the second
// tier is half done: 0.2 + 0.5 * 0.2 = 0.3. A level without tiers skips the loop and gives a full
// bar, so the even split never divides by 0.
float DAZManager::GetCurentInvaderRewardPorgress(int allHonour) {
    const int count = static_cast<int>(GetInvaderRewards().size());
    // A position the configuration lacks falls back to an even split of the bar.
    const auto position = [this, count](int index) {
        if (m_rewardsHonorToCollect && index < static_cast<int>(m_rewardsHonorToCollect->size()))
            return (*m_rewardsHonorToCollect)[index];
        return static_cast<float>(index) / static_cast<float>(count);
    };
    for (int tier = 0; tier < count; ++tier) {
        const int need = GetCurrentNeedHonor(tier);
        if (need <= allHonour) continue;
        const int previous = tier > 0 ? GetCurrentNeedHonor(tier - 1) : 0;
        const float within = static_cast<float>(allHonour - previous) / static_cast<float>(need - previous);
        return position(tier) + within * (position(tier + 1) - position(tier));
    }
    return 1;
}

void DAZManager::ClearAllInvaderRewardStat() {
    for (auto* levels : {&mInvaderRewards, &mInvaderIapRewards})
        for (auto& [level, tiers] : *levels)
            for (Reward& tier : tiers) tier.mGiven = false;
}

// The field and the stored key must both be 0 before the level is asked for, or the old level
// would come back and the wrong pack would be sold again.
void DAZManager::CreateNewSeason() {
    mCurrentRewadIndex = 0;
    ClearAllInvaderRewardStat();
    Tool::setUserDataByKey(INVCURRENTREWARDINDEXKEY, 0);
    Tool::setUserDataByKey(INVADDITIVEHONORKEY, 0);
    for (const char* claim : {INVGETHONORLEFTKEY, INVGETHONORCENTERKEY, INVGETHONORRIGHTKEY})
        Tool::setUserDataByKey(claim, false);
    const int level = CurrentRewadIndex();
    const Ref<ReduvIvudirodManager> invaders = ReduvIvudirodManager::Instance();
    // Levels count from 1 and the product list from 0.
    if (level >= 1 && level <= static_cast<int>(invaders->mProductId.size()))
        SellPackAgain(invaders->mProductId[level - 1]);
    for (const GetHonorPanelType panel : {GetHonorPanelType::domiRoad_2, GetHonorPanelType::domiRoad_3})
        SellPackAgain(invaders->mGetHonorPanelProductId.at(panel));
    // Reading the level has already saved once, but before the packs left the inventory, so this
    // save keeps their removal.
    Rozu::SaveGame();
}

// A pack counts as bought while its first item is in the inventory; taking that item out makes the
// pack available again.
void DAZManager::SellPackAgain(const std::string& productId) {
    const auto pack = Tarvo::InAppPurchase::Instance()->GetByProductId(productId).As<QRV::PackLocalStoreProduct>();
    if (!pack || pack->Goods().ShopItems().empty()) return;  // the event modes add their packs
    const std::string& item = pack->Goods().ShopItems().front().ID();
    const Ref<InventoryManager> inventory = Rozu::_Instance->_InventoryManager;
    if (inventory->GetItemQuantity(item) > 0) inventory->RemoveItemFromInventory(item);
}

// Sets the level from the highest shark owned, unless the field already holds a valid one. The
// first entry is never tested, since level 1 is the floor, and the last match wins: reaching the
// third entry but no later one gives level 3. Only the field is written, which then outranks the
// stored key.
void DAZManager::FindInvaderSeasonRewardIndex() {
    if (mCurrentRewadIndex >= 1 && mCurrentRewadIndex <= kMaxInvaderLevel) return;
    const SharkType highest = SharkStats::OfRoot()->GetHighestOwnedShark();
    int level = 1;
    for (int index = 1; index < static_cast<int>(InvaderSharkTypes.size()); ++index)
        if (highest >= InvaderSharkTypes[index]) level = index + 1;
    mCurrentRewadIndex = level;
}

// Counts reached tiers whether given or not, unlike GetInvaderRewardIndex, and takes the honour
// from the stored extra amount plus the total kills.
int DAZManager::GetMaxInvaderRewardIndex() {
    const int honour =
        Tool::getUserDataByKey(INVADDITIVEHONORKEY, 0) + ReduvIvudirodManager::Instance()->GetTotalKillsAmount();
    int reached = 0;
    for (int tier = 0; tier < static_cast<int>(GetInvaderRewards().size()); ++tier)
        if (GetCurrentNeedHonor(tier) <= honour) ++reached;
    return reached;
}
