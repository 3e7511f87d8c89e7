/*
 * Holds the rules of one live event: how a score is kept, whether the player may take part, and
 * when the event is over. BeginSession judges the worn shark and accessories and stores the
 * verdict that MeetsParticipationRequirements later reads. UpdateScore folds a new result into the
 * score to post and marks both the score and the cached leaderboard as out of date. Save and
 * UpdatePersistentData carry the player's own progress, the first into JSON and the second from
 * another event object.
 */
#include "liveops/liveevents/LiveEvent.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "foundation/logging/ZQ.h"
#include "foundation/utilities/TarvoUtilitiesValues.h"
#include "liveops/liveevents/LiveEventsManager.h"
#include "liveops/liveevents/PrizeTier.h"
#include "services/device/DevicePerformanceManager.h"
#include "services/native/TarvoNativeBinding.h"
#include "shop/catalog/ShopManager.h"
#include "shop/inventory/AccessoriesSetManager.h"

namespace Tarvo {
namespace {

constexpr const char* kBabyRequirement = "baby";
constexpr int kSetItemsForRequirement = 3;  // a set counts only with more than this many of its items worn

// End dates are kept in server time, so they are converted before being compared with the device's
// clock.
DateTime ClientEnd(const LiveEvent& event) {
    return LiveEventsManager::Instance()->ServerTimeToClientTime(event.m_endDate);
}

bool IsBabyItemEquipped() {
    for (const Ref<ShopItem>& item : Rozu::_Instance->_ShopManager->m_shopItems) {
        const bool baby =
            item->itemtype == ShopItem::ItemType::BabyShark || item->itemtype == ShopItem::ItemType::SecondaryBabyShark;
        if (baby && item->IsEquipped()) return true;
    }
    return false;
}

// The baby keyword isn't looked up as an item: any equipped baby of either kind meets it. An
// unknown item name fails. A set must itself be equipped with at least 4 of its items worn, as the
// limit of 3 is exclusive; if the set has no data, being equipped is enough.
bool MeetsAccessoryRequirement(const std::string& accessory) {
    if (accessory == kBabyRequirement) return IsBabyItemEquipped();
    const Ref<ShopItem> item = Rozu::_Instance->_ShopManager->GetItemFromName(accessory);
    if (!item) return false;
    if (item->itemtype != ShopItem::ItemType::ItemsSet) return item->IsEquipped();
    const Ref<AccessoriesSetData> set = Rozu::_Instance->_AccessoriesSetManager->GetDataById(item->id);
    return item->IsEquipped() && (!set || set->GetItemsEquippedCount() > kSetItemsForRequirement);
}

}  // namespace

Value LiveEvent::Save() {
    m_jsonData.Set("ScoreToPost", m_scoreToPost);
    m_jsonData.Set("DirtyScore", DirtyScore());
    m_jsonData.Set("ClaimedReward", m_claimedReward);
    m_jsonData.Set("ViewedPrizes", m_viewedPrizes);
    return m_jsonData;
}

// Only the player's progress is taken over. Dates, requirements and prizes stay those of this
// object.
void LiveEvent::UpdatePersistentData(const LiveEvent& other) {
    m_scoreToPost = other.m_scoreToPost;
    m_dirtyScore = other.DirtyScore();
    m_claimedReward = other.m_claimedReward;
    m_viewedPrizes = other.m_viewedPrizes;
}

// Results below 1 are ignored. With 50 stored, a result of 30 gives 80 in a cumulative event,
// leaves 50 where the highest counts, and gives 30 in ENEMY_TIME_MIN, where the lowest counts and
// a stored 0 means no time yet.
void LiveEvent::UpdateScore(int64_t score) {
    if (score < 1) return;
    const int64_t before = m_scoreToPost;
    if (IsCumulativeScoreEvent()) {
        m_scoreToPost += score;
    } else if (m_eventType != Type::ENEMY_TIME_MIN) {
        m_scoreToPost = std::max(m_scoreToPost, score);
    } else if (score < m_scoreToPost || m_scoreToPost == 0) {
        m_scoreToPost = score;
    }
    if (m_scoreToPost != before) {
        m_dirtyScore = true;
        m_dirtyLeaderboardTime = DateTime::Now();
    }
    // The flag may still be set from an earlier result, so a result that changes nothing is
    // reported too while it is.
    if (m_dirtyScore) TarvoAnalytics::ReportLiveEventScoreUpdated(m_eventId, EnumName(m_eventType), m_scoreToPost);
}

void LiveEvent::OnLeaderboardRetrieved(std::vector<Ref<Leaderboard::Entry>> entries) {
    m_cachedLeaderboardEntries = std::move(entries);
    m_dirtyLeaderboardTime = DateTime::Now().AddMinutes(CleanLeaderboardMinutes);
}

void LiveEvent::updateScoreToPost() {
    if (m_cachedLeaderboardEntries.empty() || m_scoreToPost >= 0) return;
    m_scoreToPost = 0;
    m_dirtyScore = false;
}

// The accessory is looked at only once the shark fits, and an event with neither requirement
// passes. A novelty shark fails any accessory requirement, whatever it wears.
void LiveEvent::BeginSession() {
    const SharkStats& sharks = *Rozu::_Instance->_SharkStats;
    PlayerMeetsRequirements = true;
    if (HasSharkRequirement() && m_requiredShark != sharks.currentShark) {
        PlayerMeetsRequirements = false;
    } else if (HasAccessoryRequirement()) {
        PlayerMeetsRequirements = !sharks.IsCurrentNoveltyShark() && MeetsAccessoryRequirement(m_requiredAccessory);
    }
}

bool LiveEvent::HasVariable(std::string_view name) const { return m_remoteConfig && m_remoteConfig->ContainsKey(name); }

std::string LiveEvent::GetVariableString(std::string_view name, std::string defaultValue) const {
    const Value* value = m_remoteConfig ? m_remoteConfig->Find(name) : nullptr;
    return value ? value->ToString() : defaultValue;
}

bool LiveEvent::IsEventPrize(std::string_view shopItemId) const {
    return std::ranges::any_of(m_prizeTiers,
                               [shopItemId](const Ref<PrizeTier>& tier) { return tier->ItemRewardId() == shopItemId; });
}

float LiveEvent::GetPercentageTierForShopItemPrize(std::string_view shopItemId) const {
    for (const Ref<PrizeTier>& tier : m_prizeTiers) {
        if (tier->ItemRewardId() == shopItemId) return tier->Percentile();
    }
    ZQ::LiveEvents.Error(Concat("GetPercentageTierForShopItemPrize - didn't find prize: ", shopItemId));
    return 0;
}

bool LiveEvent::Ended() const { return DateTime::Now() > ClientEnd(*this); }

TimeSpan LiveEvent::TimeLeft() const { return ClientEnd(*this) - DateTime::Now(); }

// An event flagged m_isDBUpdate expires the moment it ends; the others stay until more than
// EventExpiryDays have passed since their end.
bool LiveEvent::Expired() const {
    return (m_isDBUpdate && Ended()) || (DateTime::Now() - ClientEnd(*this)).TotalDays() > EventExpiryDays;
}

bool LiveEvent::MeetsMinimumBundleVersionRequirement() const {
    return TarvoUtilities::CompareBundleVersions(TarvoNativeBinding::GetBundleVersion(), m_minimumBundleVersion) >= 0;
}

bool LiveEvent::MeetsMinimumDeviceTypeRequirement() const {
    return static_cast<int>(DevicePerformanceManager::Instance().DeviceQuality()) >= static_cast<int>(m_minDeviceType);
}

bool LiveEvent::MeetsDisplayRequirements() const {
    return MeetsMinimumBundleVersionRequirement() && MeetsMinimumDeviceTypeRequirement() && !m_hiddenForX;
}

// PlayerMeetsRequirements is the verdict of the last BeginSession, so a change of shark or
// accessory shows here only after the next one.
bool LiveEvent::MeetsParticipationRequirements() const {
    return MeetsDisplayRequirements() && (!HasRequirements() || PlayerMeetsRequirements);
}

bool LiveEvent::LeaderboardIsDirty() const { return DateTime::Now() > m_dirtyLeaderboardTime; }

bool LiveEvent::IsTimeEvent() const {
    return m_eventType == Type::TIME_MAX || m_eventType == Type::TIME_SUM || m_eventType == Type::ENEMY_TIME_MIN;
}

bool LiveEvent::IsEnemyTypeEvent() const {
    return m_eventType == Type::ENEMY_MAX || m_eventType == Type::ENEMY_SUM || m_eventType == Type::ENEMY_TIME_MIN;
}

bool LiveEvent::IsCumulativeScoreEvent() const {
    return m_eventType == Type::COINS_SUM || m_eventType == Type::TIME_SUM || m_eventType == Type::ENEMY_SUM ||
           m_eventType == Type::GENERIC_SUM;
}

// The present is converted to server time because ClientEnd converts m_endDate back. Ended
// compares strictly, so it turns true once the clock has moved past this moment.
void LiveEvent::EndLocally() { m_endDate = LiveEventsManager::Instance()->ClientTimeToServerTime(DateTime::Now()); }

}  // namespace Tarvo
