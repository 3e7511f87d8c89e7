/*
 * Runs a set of items that are collected one after another, in list order, with a reward for the
 * last. LoadRemoteConfig has to come first, because CheckAndActivateCollectable accepts only the
 * set whose m_name matches the remote name; Activate then settles the dates, the interval and the
 * saved progress. After that mCurrentItemsCollected drives the rest, being both the number
 * collected and the index of the next item. OnCollectableCollected advances it, and Save stores it
 * under m_name.
 */
#include "liveops/collectables/Collectable.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/config/RemoteConfigManager.h"
#include "app/localization/Localization.h"
#include "engine/core/Register.h"
#include "engine/platform/Preferences.h"
#include "foundation/logging/ZQ.h"
#include "services/device/DevicePerformanceManager.h"
#include "services/device/DeviceQuality.h"
#include "shop/catalog/ShopItem.h"
#include "shop/catalog/ShopManager.h"
#include "shop/inventory/InventoryManager.h"
#include "ui/hud/ScreenMessage.h"
#include "ui/hud/UIHudManager.h"

REGISTER(Collectable::Item) {
    FIELD(sku);
    FIELD(type);
    FIELD(tid);
}

REGISTER(Collectable) {
    FIELD(m_name);
    FIELD(m_minDeviceType);
    FIELD(m_rewardId);
    FIELD(m_startDate);
    FIELD(m_expireDate);
    FIELD(m_IntervalInHours);
    FIELD(m_tipToShow);
    FIELD(m_tidRewardGot);
    FIELD(m_itemsList);
}

namespace {

constexpr double kSecondsPerHour = 3600;
constexpr const char* kCollectableDateFormat = "yyyy-MM-dd";

/// Truncated toward zero, and held within an int.
int SaturatedSeconds(double seconds) {
    constexpr double kMost = std::numeric_limits<int>::max();
    constexpr double kLeast = std::numeric_limits<int>::min();
    // The clamp comes before the cast, since casting a double outside the range of int is
    // undefined. 1e12 seconds become 2147483647.
    return static_cast<int>(std::clamp(seconds, kLeast, kMost));
}

int WholeSeconds(TimeSpan span) { return SaturatedSeconds(span.TotalSeconds()); }

DateTime ParseCollectableDay(const std::string& remote, const std::string& editor) {
    return DateTime::ParseExact(remote.empty() ? editor : remote, kCollectableDateFormat);
}

}  // namespace

void Collectable::LoadRemoteConfig(RemoteConfigManager& remoteConfig, const std::string& name) {
    m_remoteCollectableName = name;
    // An empty name also keeps every set from activating, since CheckAndActivateCollectable
    // refuses it.
    if (name.empty()) return;
    const std::string prefix = "Collectables." + name;
    m_remoteStartDate = remoteConfig.GetVariableString(prefix + ".startDate", m_remoteStartDate);
    m_remoteExpireDate = remoteConfig.GetVariableString(prefix + ".expireDate", m_remoteExpireDate);
    m_remoteInterval = remoteConfig.GetVariableFloat(prefix + ".timeInterval", m_remoteInterval);
}

void Collectable::CheckAndActivateCollectable(const Value& persistence) {
    // A set that is already active is left alone, so repeated calls do not reset its progress.
    if (m_isActive || m_remoteCollectableName.empty() || m_name != m_remoteCollectableName) return;
    if (Tarvo::DevicePerformanceManager::Instance().DeviceQuality() < Tarvo::ToDeviceQuality(m_minDeviceType)) return;
    try {
        Activate(persistence);
    } catch (const std::exception&) {
        // Activate sets the flag before it reads the saved progress, so a failure after that point
        // has to take it back. A date that cannot be parsed ends here too.
        m_isActive = false;
        ZQ::Collectables.Error("Error parsing SKU '" + m_remoteCollectableName + "'");
    }
}

void Collectable::Activate(const Value& persistence) {
    const DateTime now = DateTime::Now();
    mCurrentStartDate = ParseCollectableDay(m_remoteStartDate, m_startDate);
    // Fractions are cut off toward zero, so a set that starts in half a second already counts as
    // started.
    if (WholeSeconds(now - mCurrentStartDate) < 0) return;
    mCurrentExpireDate = ParseCollectableDay(m_remoteExpireDate, m_expireDate);
    // A negative remote interval means that none is set. Zero is a real value, and makes the items
    // available without any wait between them.
    const double hours = m_remoteInterval >= 0 ? m_remoteInterval : m_IntervalInHours;
    mCurrentIntervalSeconds = SaturatedSeconds(hours * kSecondsPerHour);
    // At least one whole second must remain: 0.9 seconds are cut to 0 and the set stays inactive.
    if (WholeSeconds(mCurrentExpireDate - now) < 1) return;

    mCurrentItemsCollected = 0;
    m_isActive = true;
    const Value& saved = persistence[m_name];
    // A damaged count must not point outside the list.
    if (saved.IsMap()) mCurrentItemsCollected = std::clamp(saved.GetOr("itemsCollected", 0), 0, ItemCount());
    // Owning the reward overrides the saved count, so a set whose reward is already held counts as
    // complete.
    if (Rozu::_Instance->_InventoryManager->GetItemQuantity(m_rewardId) >= 1) mCurrentItemsCollected = ItemCount();
}

void Collectable::SetTipShownState(int state) const { Preferences::SetInt(TipKey(), state); }

// A set without a tip reports it as shown, so there is nothing left to show.
bool Collectable::TipHaveBeenShown() const { return m_tipToShow.empty() || Preferences::GetInt(TipKey(), 0) == 1; }

bool Collectable::IsCollectableItemReadyToBeSpawned(std::string_view sku) const {
    if (!m_isActive || mCurrentItemsCollected >= ItemCount()) return false;
    if (m_itemsList[static_cast<size_t>(mCurrentItemsCollected)].sku != sku) return false;
    // The wait runs from the start date, not from the last pickup. With an interval of 86400
    // seconds, the first item is ready right after the start and the third 172800 seconds after
    // it, so a player who joins late finds the earlier waits already over. Multiplying as doubles
    // keeps long waits from overflowing an int.
    const double wait = static_cast<double>(mCurrentIntervalSeconds) * mCurrentItemsCollected;
    return (DateTime::Now() - mCurrentStartDate).TotalSeconds() > wait;
}

bool Collectable::IsCollectableItemCollected(std::string_view sku) const {
    if (!m_isActive) return false;
    const auto item = std::ranges::find(m_itemsList, sku, &Item::sku);
    // Items are collected in list order, so an item's position tells whether it has been
    // collected: a count of 2 covers indices 0 and 1.
    return item != m_itemsList.end() && item - m_itemsList.begin() < mCurrentItemsCollected;
}

bool Collectable::IsCollectableCompleted() const { return m_isActive && mCurrentItemsCollected >= ItemCount(); }

void Collectable::OnCollectableCollected(std::string_view typeId) {
    // An inactive set is never complete, so the count itself must stop at the end of the list.
    if (IsCollectableCompleted() || mCurrentItemsCollected >= ItemCount()) return;
    const Item& item = m_itemsList[static_cast<size_t>(mCurrentItemsCollected)];
    // Only the type of the next item counts; a pickup of another type changes nothing.
    if (item.type != typeId) return;
    Localization& texts = *Localization::instance();
    std::string message = item.tid.empty() ? "" : texts.Get(item.tid);
    TarvoAnalytics::ReportXmasTreePartCollected(item.sku);
    ++mCurrentItemsCollected;
    const Ref<ShopItem> reward = Rozu::_Instance->_ShopManager->GetItemFromName(m_rewardId);
    // The count has already gone up, so this holds on the last item. A reward that the shop does
    // not know, or that has been purchased, is neither given nor announced.
    if (mCurrentItemsCollected == ItemCount() && reward && !reward->IsPurchased()) {
        const std::string got = texts.Get(m_tidRewardGot);
        // Both texts go into one message, because only one is shown for each pickup.
        message = message.empty() ? got : message + "\n\n" + got;
        GiveReward();
    }
    if (message.empty()) return;
    if (const Handle<ScreenMessage> messages = UIHudManager::ScreenMessage()) {
        messages->ShowMessage(ScreenMessage::EPresetStyle::InfoMiddle, message, messages->m_defaultColor,
                              messages->m_defaultMaterial);
    }
}

void Collectable::GiveReward() const {
    Rozu::_Instance->_InventoryManager->GiftItem(m_rewardId, 1, TarvoAnalytics::FreeItemSource::Other, true);
}

void Collectable::Save(const Value& persistence) const {
    // An inactive set writes nothing, which leaves the progress stored under its name as it was.
    if (m_isActive) persistence.Set(m_name, ValueMap{{"itemsCollected", mCurrentItemsCollected}});
}

Collectable::DebugStruct Collectable::GetDebugData() const {
    if (!m_isActive) return {};
    return {m_name, mCurrentStartDate, mCurrentExpireDate, mCurrentIntervalSeconds, mCurrentItemsCollected};
}
