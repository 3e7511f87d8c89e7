/*
 * Runs the pub board, whose slots each hold a timed task done by a shark. Empty slots are filled
 * by weighted draws, first for a tier and then for a task in it, along with its shark, pets and
 * equipment. A task counts as busy from its start until its reward is collected, and busy tasks
 * are left out of refreshes. Completion is worked out from start time and duration against server
 * time whenever it is asked for. Paying a reward and replacing its slot are separate calls, and
 * the changes here to slots and the refresh level are mostly followed by a game save.
 */
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "regional/sharkhome/QRVSharkHomeManager.h"
#include "regional/shell/time/ServerTimeManager.h"

namespace {

constexpr const char* kPubSource = "Home_Bar";

int PubDraw() { return Random::Range(0, 100); }

// A finished task still occupies its slot and its shark until the reward is collected.
bool RunsOrFinished(const SharkPubTaskReward& task) { return task.mInProgress || task.mComplete; }

}  // namespace

DateTime QRVSharkHomeManager::TaskEnd(const SharkPubTaskReward& task) {
    return task.mStartTime.AddSeconds(task.mUseSeconds);
}

// Leaves the slot untouched when the draw finds no task, so callers that must not keep the old one
// empty it first. The current upgrade configuration has to be set before this runs.
void QRVSharkHomeManager::PubRandomNewItem(SharkPubTaskReward& slot) {
    const SharkPubUpgradeConfig& config = *m_currentPubUpgradeConfig;
    const int weights[] = {config.m_onePro,  config.m_twoPro, config.m_threePro, config.m_fourPro,
                           config.m_fivePro, config.m_sixPro, config.m_sevenPro};
    int a = PubDraw();
    int tier = 0;
    // Each weight is taken off the draw until it falls below zero: weights 50, 30 and 20 with a
    // draw of 65 leave 15, then -15, which gives tier 1. If the weights add up to less than the
    // draw needs, tier 0 stands. kPubTierCount must not exceed the number of weights listed.
    for (int candidate = 0; candidate < kPubTierCount; ++candidate) {
        a -= weights[candidate];
        if (a < 0) {
            tier = candidate;
            break;
        }
    }
    int b = PubDraw();
    if (tier >= static_cast<int>(m_pubTaskRewardConfig.size())) return;
    Ref<SharkPubTaskConf> chosen;
    // The same subtraction over the tier's tasks, but with no fallback: probabilities adding up to
    // 80 leave draws of 80 to 99 without a task.
    for (const auto& [name, task] : m_pubTaskRewardConfig[tier]) {
        b -= task->mProbability;
        if (b < 0) {
            chosen = task;
            break;
        }
    }
    if (!chosen) return;
    slot.mName = chosen->mName;
    slot.mLock = false;
    slot.mInProgress = false;
    slot.mComplete = false;
    slot.mSelfLevel = chosen->mSelfLevel;
    slot.mUseShark = chosen->mUseShark.empty() ? PubGetRanUseShark(tier) : chosen->mUseShark;
    // Needs the shark chosen just before, because pets are listed per shark. The shark takes one
    // of the maxMul places, so a maxMul of 3 asks for two pets.
    slot.mPets = PubGetRanPets(tier, chosen->maxMul - 1, slot.mUseShark);
    slot.mEquipments = PubGetRanEquipments(tier);
    slot.mUseSeconds = m_pubTaskTime.at(tier);
}

// Picks evenly among the sharks that have a pet entry in this tier; a tier without any gives an
// empty name.
std::string QRVSharkHomeManager::PubGetRanUseShark(int tier) const {
    if (tier >= static_cast<int>(m_pubPetConfig.size()) || m_pubPetConfig[tier].empty()) return {};
    const auto& sharks = m_pubPetConfig[tier];
    const int count = static_cast<int>(sharks.size());
    const int n = count > 1 ? Random::Range(0, count) : 0;
    return std::next(sharks.begin(), n)->first;
}

std::string QRVSharkHomeManager::PubGetRanPets(int tier, int count, const std::string& shark) const {
    if (count <= 0) return {};
    const auto pets = m_pubPetConfig.at(tier).find(shark);
    if (pets == m_pubPetConfig.at(tier).end()) return {};
    std::vector<std::string> pool = PetPool(*pets->second);
    std::string result;
    for (int i = 0; i < count && !pool.empty(); ++i) {
        const int index = Random::Range(0, static_cast<int>(pool.size()));
        result += pool[index];
        if (i == count - 1) break;
        // Removing the picked pet prevents duplicates. For two out of a, b, c, index 1 gives b,
        // and index 0 of the remaining a, c gives a, so the result is "b,a".
        pool.erase(pool.begin() + index);
        result += ",";
    }
    return result;
}

// Takes one random name for each equipment part of the tier. Every part needs at least one name,
// as there is nothing to pick from an empty list.
std::string QRVSharkHomeManager::PubGetRanEquipments(int tier) const {
    std::vector<std::string> chosen;
    for (const auto& [part, slot] : m_pubEquipmentConfig.at(tier)) {
        const auto& names = slot->m_equipmentNames;
        chosen.push_back(names.at(Random::Range(0, static_cast<int>(names.size()))));
    }
    return Text::Join(",", chosen);
}

// Recounts the busy tasks from the slots, which corrects the count that other methods only lower
// by one. Fills each slot with an empty name; willSave is false during loading, when state is only
// half restored.
const std::vector<Ref<SharkPubTaskReward>>& QRVSharkHomeManager::GetSharkPubReward(bool willSave) {
    m_pubInPorgressTaskNum = static_cast<int>(
        std::ranges::count_if(m_pubReward, [](const Ref<SharkPubTaskReward>& task) { return RunsOrFinished(*task); }));
    bool rolled = false;
    for (const Ref<SharkPubTaskReward>& task : m_pubReward) {
        if (!task->mName.empty()) continue;
        PubRandomNewItem(*task);
        rolled = true;
    }
    if (rolled && willSave) Rozu::SaveGame();
    return m_pubReward;
}

// Marks running tasks whose end has been reached, the exact end second included, and saves only if
// one changed. mInProgress stays set on them.
const std::vector<Ref<SharkPubTaskReward>>& QRVSharkHomeManager::CalPubTaskIsComplete() {
    const DateTime now = QRV::ServerTimeManager::Now();
    bool marked = false;
    for (const Ref<SharkPubTaskReward>& task : m_pubReward) {
        if (task->mName.empty() || !task->mInProgress || task->mComplete || TaskEnd(*task) > now) continue;
        task->mComplete = true;
        marked = true;
    }
    if (marked) Rozu::SaveGame();
    return m_pubReward;
}

// Uses the same conditions as RefreshPubRewardConfigs, so the number matches what a refresh would
// redraw; change both together.
int QRVSharkHomeManager::CalPubCanRefreshNum() const {
    return static_cast<int>(std::ranges::count_if(m_pubReward, [this](const Ref<SharkPubTaskReward>& task) {
        return !RunsOrFinished(*task) && !task->mLock && task->mSelfLevel < m_pubMaxRefreshLevel;
    }));
}

bool QRVSharkHomeManager::RefreshPubRewardConfigs() {
    bool rolled = false;
    for (const Ref<SharkPubTaskReward>& task : m_pubReward) {
        // Levels of tasks count from 0 and the limit from 1: a limit of 3 redraws levels 0, 1 and
        // 2 and keeps 3 and above.
        if (RunsOrFinished(*task) || task->mLock || task->mSelfLevel >= m_pubMaxRefreshLevel) continue;
        PubRandomNewItem(*task);
        rolled = true;
    }
    if (rolled) Rozu::SaveGame();
    return rolled;
}

void QRVSharkHomeManager::RefreshNewPubRewardByIndex(int itemindex) {
    m_pubInPorgressTaskNum = std::max(m_pubInPorgressTaskNum - 1, 0);
    if (itemindex >= 0 && itemindex < static_cast<int>(m_pubReward.size())) {
        // Emptied first, and no longer running or finished: a draw that picks nothing must not pay the task again.
        SharkPubTaskReward& task = *m_pubReward[itemindex];
        task = SharkPubTaskReward();
        PubRandomNewItem(task);
    }
    Rozu::SaveGame();
}

// Stores the value as given; the range from 1 to kPubTierCount is enforced only when a record is
// read, so the caller has to keep to it.
void QRVSharkHomeManager::SetPubNewRefreshMaxLevel(int index) {
    m_pubMaxRefreshLevel = index;
    Rozu::SaveGame();
}

Ref<SharkPubUpgradeConfig> QRVSharkHomeManager::GetSharkPubConfigByLevel(int level) const {
    return LevelOf(m_pubTaskUpgradeConifg, level, SharkPubMaxLevel);
}

void QRVSharkHomeManager::SharkPubUpgrade() {
    LevelUp(m_sharkPubLevel, m_pubUpdatedNum, m_currentPubUpgradeConfig, m_pubTaskUpgradeConifg, SharkPubMaxLevel);
}

Ref<SharkPubTaskConf> QRVSharkHomeManager::GetPubRedwardConfig(const std::string& name) const {
    return FindInTiers(m_pubTaskRewardConfig, name);
}

// Gives the task its tier's full duration again, undoing any change to mUseSeconds. The other
// fields, mInProgress among them, are left alone, and a level outside the time table keeps the
// present duration.
void QRVSharkHomeManager::PubStopTask(const Ref<SharkPubTaskReward>& task) {
    m_pubInPorgressTaskNum = std::max(m_pubInPorgressTaskNum - 1, 0);
    if (!task) return;
    const int tier = task->mSelfLevel;
    if (tier >= 0 && tier < static_cast<int>(m_pubTaskTime.size())) task->mUseSeconds = m_pubTaskTime[tier];
}

void QRVSharkHomeManager::AddPubRewardComplete(const SharkPubTaskReward& task) {
    ++m_currentPubCompleteNum;
    const int needed = m_currentPubUpgradeConfig->m_updateNeedLevel;
    // A task counts towards the upgrade from the needed level up: with 3 needed, level 2 counts
    // because 2 + 1 reaches 3, and level 1 does not. A need of zero or less counts nothing.
    if (needed > 0 && task.mSelfLevel + 1 >= needed) ++m_pubUpdatedNum;
}

void QRVSharkHomeManager::GiveRewardBYPub(const SharkPubTaskReward& task, const SharkPubTaskConf& taskConfig,
                                          Vector3 position) {
    AddPubRewardComplete(task);
    const std::string& sku = taskConfig.mSku;
    // The multiplier scales the payout, so an amount of 5 with mMulNum 3 grants 15.
    GrantSharkHomeReward(sku, taskConfig.mAmount * task.mMulNum, position, kPubSource, [&sku] {
        constexpr const char* kMaterial = "nHead_";
        // For analytics, "nHead_X" is reported as "MaterialHeadX" and a plain "X" as
        // "SharkHead_X".
        return Text::Contains(sku, kMaterial) ? "MaterialHead" + Text::Replace(sku, kMaterial, "") : "SharkHead_" + sku;
    });
}

bool QRVSharkHomeManager::SharkIsInPub(SharkType sharkType) const {
    return std::ranges::any_of(m_pubReward, [sharkType](const Ref<SharkPubTaskReward>& task) {
        return !task->mName.empty() && !task->mUseShark.empty() && RunsOrFinished(*task) &&
               SharkStats::ParseSharkType(task->mUseShark) == sharkType;
    });
}

bool QRVSharkHomeManager::SharkInPubIsComplete(SharkType sharkType) const {
    return std::ranges::any_of(m_pubReward, [sharkType](const Ref<SharkPubTaskReward>& task) {
        return !task->mName.empty() && !task->mUseShark.empty() && task->mComplete &&
               SharkStats::ParseSharkType(task->mUseShark) == sharkType;
    });
}

// Returns 0 both for a match in the first slot and for no match, so SharkIsInPub is what tells the
// two apart.
int QRVSharkHomeManager::FindInProgressSharkIndexBySharkType(SharkType sharkType) const {
    const std::string name = EnumName(sharkType);
    for (int slot = 0; slot < static_cast<int>(m_pubReward.size()); ++slot) {
        const SharkPubTaskReward& task = *m_pubReward[slot];
        if (task.mUseShark == name && RunsOrFinished(task)) return slot;
    }
    return 0;
}
