/*
 * Decides which day of the reward calendar is due, gives it and keeps the streak. The progress
 * itself (counter, streak and day of the last claim) lives in BizLogic, while the reward table and
 * the cycle mode live here. CalculateDayToReward should run before GiveRewardAndIncreaseCycle,
 * because it resets a broken streak and prepares the table for a new cycle. A remote table
 * normally waits beside the live one until a cycle starts, so that the days of a running cycle do
 * not change under the player.
 */
#include "liveops/rewards/DailyRewardManager.h"

#include <charconv>

#include "analytics/facade/AnalyticsContext.h"
#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/config/RemoteConfigManager.h"
#include "app/content/Content_DailyReward.h"
#include "app/progress/BizLogic.h"
#include "app/progress/GameProgress.h"
#include "engine/core/Enum.h"
#include "engine/core/Format.h"
#include "foundation/logging/ZQ.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "liveops/battlepass/BattlePassEvent.h"
#include "liveops/battlepass/BattlePassManager.h"
#include "liveops/rewards/Popup_DailyReward_Screen.h"
#include "liveops/rewards/SavedValues.h"
#include "regional/shell/time/ServerTimeManager.h"
#include "shop/catalog/ShopItem.h"
#include "shop/catalog/ShopManager.h"
#include "shop/inventory/InventoryManager.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"

namespace BizLogic = GameProgress::BizLogic;

namespace {

constexpr std::string_view kRemotePrefix = "DailyRewards_v2.";

/// A mode by its name or its number; nothing for anything else.
std::optional<ERewardsCycle> ParseCycleMode(const std::string& text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number to count as one. The range is checked before the cast, so
    // "2" gives nothing instead of a value outside the two modes.
    if (error == std::errc{} && end == text.data() + text.size()) {
        if (number == 0 || number == 1) return static_cast<ERewardsCycle>(number);
        return std::nullopt;
    }
    return TryParseEnum<ERewardsCycle>(text);
}

std::string RemoteKey(std::string_view name) { return Concat(kRemotePrefix, name); }

}  // namespace

// An item is useful while the player can carry one more, and anything else while it is not owned.
// An item the shop does not know is not useful, which makes the giver fall back to currency.
bool IsRewardSkuStillUseful(const std::string& sku) {
    if (GameProgress::IsRewardSkuAnItem(sku)) {
        const Ref<ShopItem> item = Rozu::_Instance->_ShopManager->GetItemFromName(sku);
        return item && Rozu::_Instance->_InventoryManager->GetItemQuantity(sku) < item->MaxCarryable();
    }
    return !GameProgress::OwnsReward(sku);
}

// Has to run before Load, which only fills in days that are already in the table.
void DailyRewardManager::Init() {
    if (Rozu::_Instance && Rozu::_Instance->m_settingsDailyReward)
        mRewards = Rozu::_Instance->m_settingsDailyReward->mRewards;
}

Value DailyRewardManager::Save() const {
    const Value saved = Value::NewMap();
    saved.Set("Counter", BizLogic::DailyRewardCounter);
    saved.Set("ConsecutiveDays", BizLogic::DailyRewardTotalConsecutiveDays);
    // Ticks are stored as text, not as a number like the counters around them.
    saved.Set("LastCollect", std::to_string(BizLogic::m_dailyRewardLastCollected.Ticks()));
    saved.Set("UseSevenDays", mUseSevenDays);
    saved.Set("CycleMode", EnumName(mRewardsCycle));
    for (size_t index = 0; index < mRewards.size(); ++index) {
        const Reward& reward = *mRewards[index];
        const Value day = Value::NewMap();
        day.Set("Sku", reward.sku);
        day.Set("Type", reward.type);
        day.Set("Amount", reward.amount);
        day.Set("IconName", reward.currencyIconName);
        day.Set("SkuRewarded", reward.skuRewarded);
        // Keys are day numbers counted from 1, so index 0 is saved as "1"; Load builds the same
        // keys.
        saved.Set(std::to_string(index + 1), day);
    }
    return saved;
}

// Each missing value keeps what the table already holds, so a partial save overrides only what it
// names. Saved days beyond the length of the table are ignored.
void DailyRewardManager::Load(const Value& saved) {
    if (!saved.IsMap()) return;
    mUseSevenDays = SavedValueOr(saved, "UseSevenDays", mUseSevenDays);
    if (const std::optional<ERewardsCycle> mode = ParseCycleMode(SavedValueOr(saved, "CycleMode", std::string()))) {
        mRewardsCycle = *mode;
    }
    for (size_t index = 0; index < mRewards.size(); ++index) {
        const Value& day = saved[std::to_string(index + 1)];
        if (!day.IsMap()) continue;
        Reward& reward = *mRewards[index];
        reward.sku = SavedValueOr(day, "Sku", reward.sku);
        reward.type = SavedValueOr(day, "Type", reward.type);
        reward.amount = SavedValueOr(day, "Amount", reward.amount);
        reward.currencyIconName = SavedValueOr(day, "IconName", reward.currencyIconName);
        reward.skuRewarded = SavedValueOr(day, "SkuRewarded", reward.skuRewarded);
    }
}

// Reads the remote settings into the mRemoteConfig fields, with the current values as defaults.
// The live table changes here only when ApplyNewRewardsNow is set; otherwise StartCycle takes the
// new one over later.
void DailyRewardManager::ApplyRemoteConfiguration(RemoteConfigManager& provider) {
    if (const auto mode =
            ParseCycleMode(provider.GetVariableString(RemoteKey("RewardsCycle"), EnumName(mRewardsCycle)))) {
        mRemoteConfigRewardCycle = *mode;
    } else {
        mRemoteConfigRewardCycle = mRewardsCycle;
    }
    mRemoteConfigUseSevenDays = provider.GetVariableBoolean(RemoteKey("UseSevenDays"), mUseSevenDays);
    mRemoteConfigRewardsPackName = provider.GetVariableString(RemoteKey("RewardsPackName"), mRewardsPackName);
    m_showAtAppStart = provider.GetVariableBoolean("AdsFeatures.DailyRewardsShowAtAppStart", false);

    std::vector<Ref<Reward>> rewards;
    std::string errors;
    for (int day = 1; day <= kMostDays; ++day) {
        // Day 3, for instance, reads its type from "DailyRewards_v2.Day3.Type".
        const std::string block = RemoteKey(Concat("Day", day));
        // A day that is not configured leaves no gap: without Day3, the reward of Day4 becomes the
        // third entry.
        if (!provider.HasVariable(block)) continue;
        const Ref<Reward> reward = New<Reward>();
        const std::string type = provider.GetVariableString(Concat(block, ".Type"), "");
        if (type == "Coins" || type == "Gems") {
            reward->type = type;
            reward->amount = provider.GetVariableInt(Concat(block, ".Amount"), 1);
            reward->sku = provider.GetVariableString(Concat(block, ".Sku"), "");
            if (!reward->sku.empty() && !GameProgress::IsRewardSkuValid(reward->sku)) {
                errors += Concat("Day", day, ": Sku '", reward->sku, "' is not valid!");
                reward->sku.clear();
            }
            reward->currencyIconName = provider.GetVariableString(Concat(block, ".IconName"), "");
        } else {
            errors += Concat("Day", day, ": Type is '", type, "' mustBe(Coins/Gems)");
        }
        rewards.push_back(reward);
    }
    // One bad day rejects the whole table, so a half-valid calendar is never stored; the rewards
    // kept from an earlier call stay in place.
    if (!errors.empty()) {
        ZQ::DailyReward.Error(Concat("DailyReward: ", errors));
        return;
    }
    mRemoteConfigRewards = rewards;
    if (provider.GetVariableBoolean(RemoteKey("ApplyNewRewardsNow"), false)) {
        mRewards = rewards;
        mUseSevenDays = mRemoteConfigUseSevenDays;
        mRewardsCycle = mRemoteConfigRewardCycle;
        mRewardsPackName = mRemoteConfigRewardsPackName;
    }
}

int DailyRewardManager::CalculateDailyRewardDaysPassed() {
    // A claim stamped after the regional today (the clock was set back since) counts as today's, so nothing is due
    // until the clock passes it again. The stored day is kept: once the clock is set right the streak goes on.
    const DateTime counted = std::min(BizLogic::m_dailyRewardLastCollected, CalculateDailyRewardDateTimeBase());
    return TarvoAnalytics::GetDaysSince(counted);
}

// Midnight of the server day. Claims are stamped with it too, so a claim at 23:50 and a visit at
// 00:10 lie one day apart, not twenty minutes.
DateTime DailyRewardManager::CalculateDailyRewardDateTimeBase() const { return QRV::ServerTimeManager::Now().Date(); }

// The extra second puts the end of the countdown safely inside the new day: at 23:59:30 there are
// 31 seconds left.
DateTime DailyRewardManager::CalculateDailyRewardDateTimeBaseTomorrow() const {
    return CalculateDailyRewardDateTimeBase().AddDays(1).AddSeconds(1);
}

int DailyRewardManager::GetSecondsLeftToTomorrow() const {
    const double seconds = (CalculateDailyRewardDateTimeBaseTomorrow() - QRV::ServerTimeManager::Now()).TotalSeconds();
    return static_cast<int>(std::trunc(seconds));
}

int DailyRewardManager::GetTotalDays() {
    mUseSevenDays = true;
    return std::min(kMostDays, static_cast<int>(mRewards.size()));
}

// Days count from 1. A day out of range is logged and answered with the first day's reward, so
// null comes back only for an empty table.
Ref<DailyRewardManager::Reward> DailyRewardManager::GetReward(int day) const {
    const int length = static_cast<int>(mRewards.size());
    if (day >= 1 && day <= length) return mRewards[day - 1];
    ZQ::DailyReward.Error(
        Concat("GetReward(int DayToReward) given 'Day' is ", day, ", BUT it must be betwwen 1 and ", length));
    return mRewards.empty() ? nullptr : mRewards.front();
}

// Besides working out the day, this call changes state: it may reset the streak, and whenever the
// answer is day 1 it starts a new cycle.
int DailyRewardManager::CalculateDayToReward() {
    const int counter = BizLogic::DailyRewardCounter;
    const int daysPassed = CalculateDailyRewardDaysPassed();
    const int length = GetTotalDays();
    if (counter > 0) {
        int day = 1;
        // The position in the calendar survives a gap only in NonConsecutiveDays mode. In the
        // other mode, two or more days since the last claim lead back to day 1.
        if (mRewardsCycle == ERewardsCycle::NonConsecutiveDays || daysPassed < 2) {
            // Wraps the counter into the table: with 7 days, counter 7 stays 7 and counter 9
            // becomes ((9 - 1) % 7) + 1 = 2.
            day = length == 0 ? counter : ((counter - 1) % length) + 1;
        }
        // A missed day ends the streak in both modes, even where the calendar position is kept.
        if (daysPassed > 1) BizLogic::DailyRewardTotalConsecutiveDays = 1;
        if (day != 1) return day;
    }
    StartCycle();
    return 1;
}

void DailyRewardManager::StartCycle() {
    // Only a table with all kMostDays days is taken over at the start of a cycle; a shorter one is
    // passed over.
    if (mRemoteConfigRewards && mRemoteConfigRewards->size() >= kMostDays) AdoptRemoteTable(*mRemoteConfigRewards);
    // Clears the marks of the last cycle, so that each tile again shows its sku or its currency by
    // what the player owns now.
    for (const Ref<Reward>& reward : mRewards) reward->skuRewarded = false;
}

void DailyRewardManager::AdoptRemoteTable(const std::vector<Ref<Reward>>& rewards) {
    mRewardsPackName = mRemoteConfigRewardsPackName;
    mRewardsCycle = mRemoteConfigRewardCycle;
    mUseSevenDays = mRemoteConfigUseSevenDays;
    mRewards.clear();
    for (const Ref<Reward>& remote : rewards) {
        // Fresh objects keep the marks made during this cycle off the downloaded rewards, which
        // are copied again for the next one.
        const Ref<Reward> copy = New<Reward>();
        copy->sku = remote->sku;
        copy->type = remote->type;
        copy->amount = remote->amount;
        mRewards.push_back(copy);
    }
}

int DailyRewardManager::GiveRewardAndIncreaseCycle(int day, EDailyRewardOrigin origin, Handle<Transform> anchor,
                                                   bool doubled) {
    const Ref<Reward> reward = GetReward(day);
    if (!reward) return day;
    int amount = doubled ? reward->amount * 2 : reward->amount;
    std::string sku = reward->type;
    // Must be asked before ApplyReward, since afterwards the player may already own the sku. A sku
    // is given once even when doubled; only currency is multiplied, so 500 coins become 1000.
    if (!reward->sku.empty() && IsRewardSkuStillUseful(reward->sku)) {
        sku = reward->sku;
        amount = 1;
    }
    // Remembers that the sku itself was given. Without this mark the tile would turn to currency
    // as soon as the player owns the sku.
    reward->skuRewarded = sku == reward->sku;
    GameProgress::ApplyReward(sku, amount, anchor, /*autoEquip=*/true);
    // Kept for OnPopupClosed, which scrolls the menu to the shark; -1 stands for a reward that is
    // no shark.
    mRewardedShark = TryParseEnum<SharkType>(sku, Casing::Ignore).value_or(SharkType{-1});
    if (sku == "Coins") TarvoAnalytics::ReportCoinsCollected(amount, TarvoAnalytics::CURRENCY_SOURCES::DailyReward);
    if (sku == "Gems") TarvoAnalytics::ReportGemsCollected(amount, TarvoAnalytics::CURRENCY_SOURCES::DailyReward);
    // The stored streak is the number of the coming claim: a first claim on day 1 sets it to 1,
    // reports 1 and leaves 2. The report therefore has to come before the counters move on.
    if (BizLogic::DailyRewardTotalConsecutiveDays < 1) BizLogic::DailyRewardTotalConsecutiveDays = day;
    const int length = GetTotalDays();
    TarvoAnalytics::ReportDailyRewardCollected(mRewardsCycle, day, BizLogic::DailyRewardTotalConsecutiveDays, length,
                                               sku, amount, doubled, BizLogic::IsAdsFree() ? "AdsFreePack" : "VideoAd",
                                               origin);
    // Points to the next day and wraps after the last: with 7 days, day 3 leads to 4 and day 7 to
    // 1.
    BizLogic::DailyRewardCounter = length == 0 ? day + 1 : (day % length) + 1;
    ++BizLogic::DailyRewardTotalConsecutiveDays;
    BizLogic::m_dailyRewardLastCollected = CalculateDailyRewardDateTimeBase();
    return amount;
}

bool DailyRewardManager::TryDisplayPopupAutomatically() {
    if (!m_showAtAppStart || CalculateDailyRewardDaysPassed() < 1) return false;
    DisplayPoupup();
    return true;
}

void DailyRewardManager::DisplayPoupup() {
    MenuManager& menus = *MenuManager::Instance();
    // Paired with the call in OnPopupClosed that passes true, so the popup has to be shown with
    // that callback.
    menus.m_qrvMenuMainState(false);
    const auto popup = PopupManager::Instance()->GetPopup<Popup_DailyReward_Screen>(EPopupType::DailyReward_Screen);
    popup->Setup();
    popup->ShowPopup({this, [this](ECloseAction) { OnPopupClosed(); }});
}

void DailyRewardManager::OnPopupClosed() {
    MenuManager::Instance()->m_qrvMenuMainState(true);
    if (mRewardedShark == SharkType{-1}) return;
    // The player may be in another menu by now, in which case there is nothing to scroll.
    if (const auto menu = MenuManager::Instance()->GetCurrentMenu().As<UIMenu_Main>()) {
        menu->OnTryScrollToShark(SharkStats::GetBasicSharkFromEvolved(mRewardedShark));
    }
}

// The earliest date also counts as a long gap, so the next CalculateDayToReward restarts the
// streak, and outside NonConsecutiveDays mode the calendar as well.
void DailyRewardManager::SetDailyRewardReadyToCollect() { BizLogic::m_dailyRewardLastCollected = DateTime::MinValue(); }

void DailyRewardManager::SetDailyRewardConsecutiveDays(int days) {
    const int length = GetTotalDays();
    // With 7 days, 9 gives counter 2, and 7 gives 0, which CalculateDayToReward takes as the start
    // of a new cycle.
    BizLogic::DailyRewardCounter = length == 0 ? days : days % length;
    BizLogic::DailyRewardTotalConsecutiveDays = days;
}

int DailyRewardManager::GetBattlePassCollectedTokens() const {
    const Ref<BattlePassEvent> event = BattlePassManager::Instance()->GetCurrentEvent();
    return event ? event->m_totalTokensCollected : 0;
}
