/*
 * Runs the radio board and pays out rewards for both boards. Empty slots are filled when the board
 * is asked for, by one weighted draw for the tier and a second for the reward within it. A refresh
 * redraws the unlocked slots below a level limit and starts a waiting time, while a collected slot
 * is emptied and drawn again on its own. Payouts go through one shared routine that splits coins
 * and gems from everything else and reports each to analytics.
 */
#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Random.h"
#include "regional/sharkhome/QRVSharkCameraManager.h"
#include "regional/sharkhome/QRVSharkHomeManager.h"
#include "regional/shell/time/ServerTimeManager.h"
#include "shop/currency/CurrencyManager.h"
#include "shop/currency/ECurrencyType.h"

namespace {

constexpr const char* kRadioSource = "Radio";

/// A whole number from 0 to 99, as the home's draws take them.
int RadioDraw() { return Random::Range(0, 100); }

/// The first position after whose weight the draw falls below zero; 0 when it never does.
template <class Weights>
int DrawTier(const Weights& weights) {
    // With weights 60, 30 and 10, a draw of 85 leaves 25, then -5, so position 1 is chosen.
    int draw = RadioDraw();
    for (int tier = 0; tier < static_cast<int>(std::size(weights)); ++tier) {
        draw -= weights[tier];
        if (draw < 0) return tier;
    }
    return 0;
}

}  // namespace

// Changes the slot only when a reward is found. An empty slot that gets none keeps its empty name,
// so the next GetSharkRadioReward tries again.
void QRVSharkHomeManager::RadioRandomNewItem(SharkRadioReward& slot) {
    const SharkRadioConfig& config = *m_currentRadioConfig;
    const int weights[] = {config.m_onePro,  config.m_twoPro,  config.m_threePro,
                           config.m_fourPro, config.m_fivePro, config.m_sixPro};
    const int tier = DrawTier(weights);
    // Drawn separately from the tier, so the probabilities in a tier are shares of 100 of their
    // own.
    int draw = RadioDraw();
    if (tier >= static_cast<int>(m_sharkRewardConfig.size())) return;
    for (const auto& [name, reward] : m_sharkRewardConfig[tier]) {
        draw -= reward->mProbability;
        if (draw >= 0) continue;
        slot.mName = reward->mName;
        slot.mComplete = false;
        slot.mLock = false;
        slot.mSelfLevel = reward->mSelfLevel;
        return;
    }
}

const std::vector<Ref<SharkRadioReward>>& QRVSharkHomeManager::GetSharkRadioReward() {
    bool rolled = false;
    for (const Ref<SharkRadioReward>& slot : m_sharkReward) {
        if (!slot->mName.empty()) continue;
        RadioRandomNewItem(*slot);
        rolled = true;
    }
    // Saving only after a draw keeps a plain look at the board from writing the game.
    if (rolled) Rozu::SaveGame();
    return m_sharkReward;
}

bool QRVSharkHomeManager::RefreshRadioReardConfigs() {
    bool rolled = false;
    for (const Ref<SharkRadioReward>& slot : m_sharkReward) {
        // Levels count from 0 and the limit from 1, so a limit of 2 redraws levels 0 and 1.
        if (slot->mLock || slot->mSelfLevel >= m_radioMaxRefreshLevel) continue;
        RadioRandomNewItem(*slot);
        rolled = true;
    }
    // When each slot is locked or at the limit, no waiting time starts and nothing is saved.
    if (!rolled) return false;
    // Holds the moment the wait ends, not the time remaining. This method does not check an
    // earlier end itself.
    m_radioBtnRefreshCountdown = QRV::ServerTimeManager::Now().AddSeconds(kRadioRefreshRestSeconds);
    Rozu::SaveGame();
    return true;
}

void QRVSharkHomeManager::RefreshNewRadioRewardByIndex(int itemindex) {
    if (const Ref<SharkRadioReward> slot = GetRadioRewardByIndex(itemindex)) {
        // Emptied first: a draw that picks nothing must not leave the collected reward to be paid again.
        *slot = SharkRadioReward();
        RadioRandomNewItem(*slot);
    }
    Rozu::SaveGame();
}

// Takes the value unchecked; it is clamped to 1 through kRadioTierCount only when a record is
// read.
void QRVSharkHomeManager::SetNewRefreshMaxLevel(int index) {
    m_radioMaxRefreshLevel = index;
    Rozu::SaveGame();
}

Ref<SharkRadioConfig> QRVSharkHomeManager::GetSharkRadioConfigByLevel(int level) const {
    return LevelOf(m_sharkConfig, level, SharkRadioMaxLevel);
}

void QRVSharkHomeManager::SharkRadioUpgrade() {
    LevelUp(m_sharkRadioLevel, m_radioUpdatedNum, m_currentRadioConfig, m_sharkConfig, SharkRadioMaxLevel);
}

Ref<SharkRadioRewardConfig> QRVSharkHomeManager::GetRadioRedwardConfig(const std::string& name) const {
    return FindInTiers(m_sharkRewardConfig, name);
}

// Gives null for an index outside the board, which callers have to test for.
Ref<SharkRadioReward> QRVSharkHomeManager::GetRadioRewardByIndex(int itemindex) const {
    if (itemindex < 0 || itemindex >= static_cast<int>(m_sharkReward.size())) return nullptr;
    return m_sharkReward[itemindex];
}

void QRVSharkHomeManager::AddRadioRewardComplete(const SharkRadioRewardConfig& reward) {
    ++m_currentRadioCompleteNum;
    const int needed = m_currentRadioConfig->m_updateNeedLevel;
    // With a needed level of 3, rewards of level 2 and up add to the upgrade count; zero or less
    // switches the counting off.
    if (needed > 0 && reward.mSelfLevel + 1 >= needed) ++m_radioUpdatedNum;
}

void QRVSharkHomeManager::GiveRewardBYRadio(const SharkRadioRewardConfig& reward, Vector3 position) {
    AddRadioRewardComplete(reward);
    GrantSharkHomeReward(reward.mSku, reward.mAmount, position, kRadioSource, [&reward] { return reward.mSku; });
}

// The sku must match "Coins" or "Gems" exactly, or it is handed to the camera manager as a head.
// reportedName is a function so that the name is built only in that last case.
void QRVSharkHomeManager::GrantSharkHomeReward(const std::string& sku, int amount, Vector3 position,
                                               std::string_view source,
                                               const std::function<std::string()>& reportedName) {
    SharkStats& balances = *Rozu::_Instance->_SharkStats;
    const Handle<CurrencyManager> counter = CurrencyManager::Instance();
    if (sku == "Coins") {
        balances.AddCurrency(amount, SharkStats::EAddCurrencyMode::None);
        // Without a counter only the animation is skipped; the balance has already been credited.
        if (counter) counter->PlayCurrencies(position, amount, ECurrencyType::Coins);
        TarvoAnalytics::ReportCoinsCollectedWithStrSource(amount, source);
    } else if (sku == "Gems") {
        balances.AddPremiumCurrency(amount, SharkStats::EAddCurrencyMode::None);
        if (counter) counter->PlayCurrencies(position, amount, ECurrencyType::Gems);
        TarvoAnalytics::ReportGemsCollectedWithStrSource(amount, source);
    } else {
        QRV::QRVSharkCameraManager::Instance()->GiveRewardHeadByPub(sku, amount, 1);
        TarvoAnalytics::ReportOtherCollectedWithStrSource(amount, reportedName(), source);
    }
}
