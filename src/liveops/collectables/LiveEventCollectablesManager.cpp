/*
 * Runs a single live event whose collected items count towards reward tiers, and pays out such
 * tiers, also for the invaders and the jam, as well as gems from the honor panel.
 * AddLiveEventCollectables builds the event from its data; Load may come before or after it, as a
 * save that arrives first waits in m_presistenceData. Collected items raise a total that stops at
 * the event's maximum, and the number still to be found today is worked out from that total.
 * Paying a tier marks it as given and notes which of its two rewards was paid, and Save keeps
 * both.
 */
#include "liveops/collectables/LiveEventCollectablesManager.h"

#include <algorithm>
#include <cmath>

#include "analytics/facade/AnalyticsContext.h"
#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/config/ABTestEntry.h"
#include "app/config/NestedDictionary.h"
#include "app/localization/Localization.h"
#include "app/progress/GameProgress.h"
#include "engine/core/Format.h"
#include "foundation/utilities/UtilValues.h"
#include "liveops/invaders/ReduvIvudirodManager.h"
#include "liveops/jam/DAZManager.h"
#include "liveops/jam/QRVGGJManager.h"
#include "liveops/liveevents/LiveEvent.h"
#include "liveops/liveevents/LiveEventsManager.h"
#include "shop/currency/CurrencyManager.h"
#include "shop/currency/ECurrencyType.h"
#include "shop/inventory/InventoryManager.h"

namespace {

constexpr const char* kCoins = "Coins";
constexpr const char* kGems = "Gems";

int WholeSecondsBetween(DateTime from, DateTime to) {
    // Clamped before the cast, because converting a double outside the range of int is undefined.
    // The cast cuts towards zero, so 0.9 and -0.9 seconds both give 0.
    return static_cast<int>(std::clamp((to - from).TotalSeconds(), -2147483648.0, 2147483647.0));
}

SharkStats& Balances() { return *Rozu::_Instance->_SharkStats; }

void FlyIn(Vector3 position, int amount, ECurrencyType currency) {
    // Callers change the balance before they come here, so without a CurrencyManager only the
    // animation is lost.
    if (const Handle<CurrencyManager> bar = CurrencyManager::Instance())
        bar->PlayCurrencies(position, amount, currency);
}

/// How the invader and jam tiers differ: their report sources, and whether the alternative's currency flies in.
struct TierGrant {
    const char* normalSource;
    const char* extraSource;
    bool animateAlternative;
    bool reportItems;
};

// What was really paid: the alternative's sku and amount when the player owned the first reward
// already, so that reports name the right one.
struct Granted {
    std::string sku;
    int amount = 0;
    bool alternative = false;
};

// Pays one tier and returns what was paid, for the caller's report. mGiven is set but not tested,
// so the caller must pass only tiers not yet given. `coins` and `gems` are running totals that are
// added to. For example, a player who owns "hat" gets a tier of "hat" with the alternative
// "Coins", 500, while `coins` is 200: the balance grows by 500, `coins` becomes 700 and the result
// is {"Coins", 500, true}.
Granted GrantTier(LiveEventCollectablesManager::Reward& reward, Vector3 position, bool normal, int& coins, int& gems,
                  const TierGrant& kind) {
    reward.mGiven = true;
    const std::string source = normal ? kind.normalSource : kind.extraSource;
    if (GameProgress::OwnsReward(reward.mSku)) {
        reward.mGivenType = LiveEventCollectablesManager::ALT_REWARD;
        // Any alternative sku other than "Coins" is paid as gems.
        if (reward.mAltSku == kCoins) {
            coins += reward.mAltAmount;
            Balances().AddCurrency(reward.mAltAmount, SharkStats::EAddCurrencyMode::None);
            TarvoAnalytics::ReportCoinsCollectedWithStrSource(reward.mAltAmount, source);
            if (kind.animateAlternative) FlyIn(position, reward.mAltAmount, ECurrencyType::Coins);
        } else {
            gems += reward.mAltAmount;
            Balances().AddPremiumCurrency(reward.mAltAmount, SharkStats::EAddCurrencyMode::None);
            TarvoAnalytics::ReportGemsCollectedWithStrSource(reward.mAltAmount, source);
            if (kind.animateAlternative) FlyIn(position, reward.mAltAmount, ECurrencyType::Gems);
        }
        return {reward.mAltSku, reward.mAltAmount, true};
    }
    // A first reward in currency does not fly in from here; animateAlternative concerns the
    // alternative alone.
    if (reward.mSku == kCoins) {
        coins += reward.mAmount;
        Balances().AddCurrency(reward.mAmount, SharkStats::EAddCurrencyMode::None);
        TarvoAnalytics::ReportCoinsCollectedWithStrSource(reward.mAmount, source);
    } else if (reward.mSku == kGems) {
        gems += reward.mAmount;
        Balances().AddPremiumCurrency(reward.mAmount, SharkStats::EAddCurrencyMode::None);
        TarvoAnalytics::ReportGemsCollectedWithStrSource(reward.mAmount, source);
    } else {
        Rozu::_Instance->_InventoryManager->AddItemToInventory(reward.mSku, 1, true);
        if (kind.reportItems) TarvoAnalytics::ReportOtherCollectedWithStrSource(1, reward.mSku, source);
    }
    reward.mGivenType = LiveEventCollectablesManager::FIRST_REWARD;
    return {reward.mSku, reward.mAmount, false};
}

}  // namespace

void LiveEventCollectablesManager::LiveEventCollectables::Load(const Value& saved) {
    if (!saved.IsMap()) return;
    const NestedDictionary data(saved);
    for (size_t index = 0; index < m_rewards.size(); ++index) {
        // Tiers are keyed by their place in m_rewards: for the id "E1" the third tier reads
        // "E1.RewardGiven2" and "E1.RewardGivenType2". Reordering the tiers of a running event
        // would hand one tier's state to another.
        const std::string tier = std::to_string(index);
        m_rewards[index].mGiven = data.GetBool(m_id + ".RewardGiven" + tier, false);
        m_rewards[index].mGivenType = data.GetString(m_id + ".RewardGivenType" + tier, "");
    }
    // A saved total outside the event's range is pulled into it: 12 with a maximum of 10 becomes
    // 10. The inner max keeps the upper bound from going below 0, since std::clamp requires low
    // not to exceed high.
    m_totalItemsCollected =
        std::clamp(data.GetInt(m_id + ".TotalItemsCollected", 0), 0, std::max(m_maxCollectablesToCollect, 0));
    m_startedAtRun = data.GetInt(m_id + ".StartedAtRun", 0);
}

Value LiveEventCollectablesManager::LiveEventCollectables::Save() const {
    ValueMap block;
    for (size_t index = 0; index < m_rewards.size(); ++index) {
        const std::string tier = std::to_string(index);
        block["RewardGiven" + tier] = m_rewards[index].mGiven;
        block["RewardGivenType" + tier] = m_rewards[index].mGivenType;
    }
    block["TotalItemsCollected"] = m_totalItemsCollected;
    block["StartedAtRun"] = m_startedAtRun;
    // The event's id is the outer key, matching the prefix of the paths that Load reads.
    return ValueMap{{m_id, Value(std::move(block))}};
}

void LiveEventCollectablesManager::LiveEventCollectables::CollectableCollected(const std::string& /*position*/) {
    // Only the event's maximum is checked here, not the day's allowance.
    if (m_totalItemsCollected < m_maxCollectablesToCollect) ++m_totalItemsCollected;
}

int LiveEventCollectablesManager::LiveEventCollectables::GetAmountOfCollectablesToday() const {
    if (m_totalItemsCollected >= m_maxCollectablesToCollect) return 0;
    // Days run from the event's start and a day begun counts in full. At 1.25 days with 5 per
    // interval the allowance is 5 * 2 = 10; with 7 collected and a maximum of 30, 3 are left.
    const float days = static_cast<float>((DateTime::Now() - m_startDate).TotalDays());
    const double allowed = static_cast<double>(m_collectablesToCollectPerInterval) * std::ceil(days);
    // The day's allowance never takes the total past the event's items.
    const double total = std::min(static_cast<double>(m_maxCollectablesToCollect), allowed);
    // Can be negative when more was collected than the days so far allow: 7 collected against an
    // allowance of 5 gives -2. Callers should test for greater than zero.
    return static_cast<int>(std::clamp(total - m_totalItemsCollected, -2147483648.0, 2147483647.0));
}

bool LiveEventCollectablesManager::LiveEventCollectables::IsActive() const {
    const DateTime now = DateTime::Now();
    // Both ends are included, and since fractions of a second are cut off, the event also counts
    // as active for just under a second before its start and after its end.
    return WholeSecondsBetween(m_startDate, now) >= 0 && WholeSecondsBetween(now, m_endDate) >= 0;
}

void LiveEventCollectablesManager::AddLiveEventCollectables(const Value& eventData,
                                                            const Ref<Tarvo::LiveEvent>& liveEvent) {
    // The first event accepted stays: later ones are ignored while it is held. A disabled one is
    // never stored, so it does not block the next.
    if (m_currentLiveEvent || !eventData.IsMap()) return;
    const NestedDictionary data(eventData);
    if (data.ContainsKey("AB-Test")) {
        const ABTestEntry entry(data, std::nullopt, "AB-Test");
        // The test group's values are applied before the fields below are read, so a group can
        // also change "Disabled".
        if (entry.Enabled) ABTestEntry::OverrideValues(entry.GetGroupParams(), data, "", DEBUG_TAG);
    }
    if (data.GetBool("Disabled", false)) return;

    const auto block = New<LiveEventCollectables>();
    block->m_sku = data.GetString("Sku");
    block->m_tidTitle = data.GetString("TidTitle");
    block->m_tidDesc = data.GetString("TidDescription");
    const Tarvo::LiveEventsManager& events = *Tarvo::LiveEventsManager::Instance();
    // Server times are moved to the device's clock and then to local time, because they are
    // compared with DateTime::Now.
    block->m_startDate = events.ServerTimeToClientTime(liveEvent->StartDate()).ToLocalTime();
    block->m_endDate = events.ServerTimeToClientTime(liveEvent->EndDate()).ToLocalTime();
    block->m_maxCollectablesToCollect = data.GetInt("CollectablesCount", 0);
    block->m_collectablesToCollectPerInterval = data.GetInt("CollectablesPerInterval", 0);
    block->m_timeInterval = data.GetFloat("TimeInteval", 0);
    block->m_collectablePrefabName = data.GetString("PrefabName");
    block->m_iconName = data.GetString("IconName");
    if (const Value rewards = data.GetDictionary("Rewards"); rewards.IsMap()) {
        // The map's order of keys gives each tier the index under which its state is saved. An
        // entry that is not a map still takes a place, with amounts of 0, so the tiers after it
        // keep their numbers.
        for (const auto& [key, entry] : rewards.AsMap()) {
            const NestedDictionary tier(entry.IsMap() ? entry : Value::NewMap());
            block->m_rewards.push_back({.mSku = tier.GetString("Sku"),
                                        .mAmount = tier.GetInt("Amount", 0),
                                        .mAltSku = tier.GetString("AltSku"),
                                        .mAltAmount = tier.GetInt("AltAmount", 0)});
        }
    }
    block->m_startedAtRun = TarvoAnalytics::m_GameLoopCount;
    block->m_id = liveEvent->EventId();
    m_currentLiveEvent = block;
    // Load looks up by m_id, fills only tiers already in m_rewards and clamps to
    // m_maxCollectablesToCollect, so the waiting save is applied after all three are set.
    if (!m_presistenceData.IsNull()) m_currentLiveEvent->Load(m_presistenceData);
}

void LiveEventCollectablesManager::CollectableCollected(const std::string& position) {
    if (m_currentLiveEvent) m_currentLiveEvent->CollectableCollected(position);
}

int LiveEventCollectablesManager::CollectablesToCollect() const {
    return m_currentLiveEvent ? m_currentLiveEvent->GetAmountOfCollectablesToday() : 0;
}

int LiveEventCollectablesManager::CollectablesToCollectPerInterval() const {
    return m_currentLiveEvent ? m_currentLiveEvent->m_collectablesToCollectPerInterval : 0;
}

std::vector<LiveEventCollectablesManager::Reward>& LiveEventCollectablesManager::GetRewards() {
    static std::vector<Reward> none;
    // The list is returned by reference so that tiers can be marked in place. The shared empty one
    // is cleared at each call, so nothing a caller adds to it lasts.
    none.clear();
    return m_currentLiveEvent ? m_currentLiveEvent->m_rewards : none;
}

TimeSpan LiveEventCollectablesManager::GetTimeLeft() const {
    // Negative once the end has passed, and zero without an event.
    return m_currentLiveEvent ? m_currentLiveEvent->m_endDate - DateTime::Now() : TimeSpan();
}

std::string LiveEventCollectablesManager::GetLocalizedName() const {
    return m_currentLiveEvent ? Localization::instance()->Get(m_currentLiveEvent->m_id) : "";
}

std::string LiveEventCollectablesManager::GetPrefabPath() const {
    return m_currentLiveEvent ? "Prefabs/LiveEventsCollectables/" + m_currentLiveEvent->m_collectablePrefabName : "";
}

std::string LiveEventCollectablesManager::GetIconPath() const {
    return m_currentLiveEvent ? "Textures/ShopIcons/" + m_currentLiveEvent->m_iconName : "";
}

std::string LiveEventCollectablesManager::GetTimeLeftToNextCollectables() const {
    const DateTime now = DateTime::Now();
    // Counts to the coming midnight: at 22:30 that is 5400 seconds.
    return Util::TimeLeftToString2Units(WholeSecondsBetween(now, now.Date().AddDays(1)));
}

void LiveEventCollectablesManager::Load(const Value& saved) {
    if (m_currentLiveEvent) {
        m_currentLiveEvent->Load(saved);
    } else {
        // Without an event there are no tiers to fill, so the save is held until
        // AddLiveEventCollectables builds one.
        m_presistenceData = saved;
    }
}

Value LiveEventCollectablesManager::Save() const { return m_currentLiveEvent ? m_currentLiveEvent->Save() : Value(); }

// Pays a tier without any analytics report or running totals. Unlike GrantTier it flies in
// currency for the first reward as well as for the alternative. It does not test mGiven either, so
// a second call pays again.
void LiveEventCollectablesManager::GiveReward(Reward& reward, Vector3 position, bool /*jam*/) {
    reward.mGiven = true;
    if (GameProgress::OwnsReward(reward.mSku)) {
        reward.mGivenType = ALT_REWARD;
        const bool coins = reward.mAltSku == kCoins;
        if (coins) {
            Balances().AddCurrency(reward.mAltAmount, SharkStats::EAddCurrencyMode::None);
        } else {
            Balances().AddPremiumCurrency(reward.mAltAmount, SharkStats::EAddCurrencyMode::None);
        }
        FlyIn(position, reward.mAltAmount, coins ? ECurrencyType::Coins : ECurrencyType::Gems);
        return;
    }
    if (reward.mSku == kCoins) {
        Balances().AddCurrency(reward.mAmount, SharkStats::EAddCurrencyMode::None);
        FlyIn(position, reward.mAmount, ECurrencyType::Coins);
    } else if (reward.mSku == kGems) {
        Balances().AddPremiumCurrency(reward.mAmount, SharkStats::EAddCurrencyMode::None);
        FlyIn(position, reward.mAmount, ECurrencyType::Gems);
    } else {
        Rozu::_Instance->_InventoryManager->AddItemToInventory(reward.mSku, 1, true, SharkType::none);
    }
    reward.mGivenType = FIRST_REWARD;
}

void LiveEventCollectablesManager::GiveRewardBYInvader(Reward& reward, Vector3 position, bool normal, int& coins,
                                                       int& gems) {
    // The grant runs first because the report names what was paid: an extra tier that gave 300
    // gems is reported as "Extra-Gems" with 300.
    const Granted granted =
        GrantTier(reward, position, normal, coins, gems, {"invader_normal", "invader_extra", false, false});
    TarvoAnalytics::ReportInvadersRewards(EInvadersChallenge::Season, (normal ? "" : "Extra-") + granted.sku,
                                          granted.amount);
}

void LiveEventCollectablesManager::GiveRewardDAZ(Reward& reward, Vector3 position, bool normal, int& coins, int& gems) {
    const Granted granted =
        GrantTier(reward, position, normal, coins, gems, {"DAZ7Days_normal", "DAZ7Days_extra", true, true});
    const DAZManager& jam = *QRVGGJManager::Instance()->DAZMgr;
    // The loops outside the jam's own runs and those runs are reported apart: 20 loops done, a
    // start at 12 and 5 jam runs give 3 and 5.
    TarvoAnalytics::ReportDAZRewardsCollected(
        jam.TotalGarbageCollected, (normal ? "" : "Extra-") + granted.sku, granted.amount,
        TarvoAnalytics::m_GameLoopDone - jam.StartedAtRun - jam.GameRunsDone, jam.GameRunsDone, granted.alternative);
}

void LiveEventCollectablesManager::GiveGemsBYGetHonorPanel(int gems, Vector3 position, GetHonorPanelType panel,
                                                           int honors) {
    Balances().AddPremiumCurrency(gems, SharkStats::EAddCurrencyMode::None);
    FlyIn(position, gems, ECurrencyType::Gems);
    // The panel only picks the source name; any value but domiRoad_1 reports as "Points_extra". No
    // record of the payment is kept here, so the caller must see to it that it happens once.
    const char* source = panel == GetHonorPanelType::domiRoad_1 ? "Points_normal" : "Points_extra";
    TarvoAnalytics::ReportHonorsCollected(honors, source);
    TarvoAnalytics::ReportGemsCollectedWithStrSource(gems, source);
}
