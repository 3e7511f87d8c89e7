/*
 * Runs one celebration, made of a week task and a month task, from the server's definitions to the
 * claimed reward. `init` asks for the definitions; if a week and a month record are at hand, the
 * celebration opens and, if its switch is on, the progress is requested, whose arrival allows the
 * popup. Meanwhile game events pass through `reportedData`, which turns them into increments for
 * the next upload. Rewards are tracked as time-stamped claims in the save, pruned whenever new
 * definitions arrive. Methods called before the replies find no records and give empty, zero or
 * negative answers.
 */
#include "regional/shell/celebrations/CelebrationUIManager.h"

#include "app/boot/Rozu.h"
#include "app/catalog/SharkRecord.h"
#include "engine/core/Culture.h"
#include "engine/core/Json.h"
#include "engine/platform/Preferences.h"
#include "foundation/logging/Debug.h"
#include "frontend/equip/UIMenu_Main_SharkEquip.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "regional/shell/QRVCheckHaveItemManager.h"
#include "regional/shell/celebrations/SummerCelebrationRequest.h"
#include "regional/shell/celebrations/SummerCelebrationSeverData.h"
#include "regional/shell/celebrations/SummerCelebrationUIManager.h"
#include "regional/shell/save/QRVTool.h"
#include "regional/shell/time/ServerTimeManager.h"
#include "regional/store/AppConfig.h"
#include "regional/store/HttpUtils.h"
#include "regional/store/PackLocalStoreProduct.h"
#include "regional/store/StelwinIAPManager.h"
#include "regional/store/tables/ActivityBase.h"
#include "shop/buying/BuyingProgress.h"
#include "shop/catalog/ShopItem.h"
#include "shop/inventory/InventoryManager.h"
#include "ui/framework/PopupManager.h"

namespace {

using ClientExcelData::ActivityBase;

constexpr uint8_t kDefinitionsOrder = 1;
constexpr uint8_t kProgressOrder = 2;
// The highest code still accepted: 299 passes and 300 is refused.
constexpr int kLastGoodCode = 299;
constexpr int kCelebrationTimeoutSeconds = 50;
constexpr const char* kTaskDatePattern = "yyyy-MM-dd HH:mm:ss";
constexpr const char* kCounted = "isStatistics";
constexpr const char* kItemMarker = "item_";
constexpr int kOneOffItemType = 7;

/// The information line of a counted kind; kinds without one log nothing.
const char* CountedLabel(ReportedSummerCelebrationType kind) {
    switch (kind) {
        case ReportedSummerCelebrationType::PVP: return "PVP 匹配成功 ";
        case ReportedSummerCelebrationType::ExpendGold: return "消耗金币 ";
        case ReportedSummerCelebrationType::ExpendGames: return "消耗钻石 ";
        case ReportedSummerCelebrationType::ExpendMatchScore: return "消耗对战积分 ";
        case ReportedSummerCelebrationType::SurvivalTime: return "累计存活时间 ";
        default: return nullptr;
    }
}

DateTime TaskTime(const std::string& text) {
    // The invariant culture keeps the device's language and region from changing how the date is
    // read.
    return DateTime::ParseExact(text, kTaskDatePattern, DateStyle::Local, Culture::Invariant());
}

template <class Item>
Item Entry(const std::vector<Item>& list, int index) {
    // An index outside the list gives an empty string or 0, so a view may ask for more stages than
    // the record defines.
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : Item{};
}

/// Owned as the month task counts it.
bool OwnsForTheCelebration(const ShopItem& item) {
    // All the conditions must hold together: an item owned once but with a non-empty `m_updateTo`
    // does not count, nor does an editable skin.
    return Rozu::_Instance->_InventoryManager->GetItemQuantity(item.id) >= 1 &&
           item.IsLocked() != ShopItem::LockState::lockedVisible &&
           (item.IsEquipable() || static_cast<int>(item.itemtype) == kOneOffItemType) && item.m_updateTo.empty() &&
           !item.m_isEditableSkin;
}

bool PlayLocked(SharkType shark) { return QRV::QRVTool::sharkStats(shark)->m_progress.playLocked; }

}  // namespace

void CelebrationUIManager::init() {
    // Lowered before the request, so the celebration stays closed until `OnDefinitions` raises the
    // flag again, also when the request fails.
    OpenFlag() = false;
    SendOrder(kDefinitionsOrder, &CelebrationUIManager::OnDefinitions);
}

// Both orders share the address, the token and the failure handler. They differ in the order
// number and in the method that reads the reply.
void CelebrationUIManager::SendOrder(uint8_t orderType, void (CelebrationUIManager::*onReply)(const std::string&)) {
    const AppConfig& config = AppConfig::Instance();
    const SummerCelebrationSeverData order{.OrderType = orderType, .Token = config.qrvPvPUserID() + "_zqe"};
    HttpUtils::Post(config.summerCelebrationDataReq(), order.ToJson(), {this, onReply},
                    {this, &CelebrationUIManager::OnRequestFailed}, kCelebrationTimeoutSeconds);
}

void CelebrationUIManager::OnRequestFailed(const std::string& error) {
    Debug::LogError(Concat(m_traits.notSent, error));
}

// Returns a pointer into the reply, so the reply must outlive its use. The code is tested before
// the member, so a refusal is logged as such and not as missing data; null means that the reason
// is already logged.
template <class Records>
const Records* CelebrationUIManager::ReadReply(const SummerCelebrationRequest& reply,
                                               const std::optional<Records>& member) const {
    if (reply.recode > kLastGoodCode) {
        Debug::LogError(Concat(reply.recode, m_traits.refused, reply.request));
        return nullptr;
    }
    if (!member) {
        Debug::LogError(Concat(m_traits.missing, reply.request));
        return nullptr;
    }
    return &*member;
}

void CelebrationUIManager::OnDefinitions(const std::string& text) {
    // Gathered in locals first: if a later record has an unreadable date, the exception leaves the
    // current records and claims untouched.
    Ref<ActivityBase> week, month;
    try {
        const SummerCelebrationRequest reply = SummerCelebrationRequest::Parse(text);
        const auto* activities = ReadReply(reply, reply.Activitys);
        if (!activities) return;
        const int64_t now = Stamp(QRV::ServerTimeManager::Now());
        for (const auto& [key, info] : *activities) {
            const Ref<ActivityBase>& record = info.baseData;
            const int64_t start = Stamp(TaskTime(record->startTime));
            const int64_t end = Stamp(TaskTime(record->endTime));
            // Both ends are included: with a start of 100 and an end of 200, a record is current
            // at 200 and skipped at 201. If several current records share a class, the last one
            // read wins.
            if (start > now || now > end) continue;
            if (record->activityClass == m_traits.weekClass) week = record;
            if (record->activityClass == m_traits.monthClass) month = record;
        }
    } catch (const Error& error) {
        return Debug::LogError(Concat(m_traits.unreadable, error.what()));
    }
    // Claims are pruned only against the records that this reply makes current: last week's record in the same reply
    // would otherwise erase this week's claims, and let their packs be taken again.
    PruneClaims(week, "Week");
    PruneClaims(month, "Month");
    TakeCurrentRecords(week, month);
    if (!nowWeekData || !nowMonthData) return Debug::Log("其中一个任务不在活动时间 整个活动就不显示");
    OpenFlag() = true;
    // The switch is called through the pointer in the traits. It governs only the progress
    // request; the flag above is already raised.
    if ((AppConfig::Instance().*m_traits.progressSwitch)()) {
        SendOrder(kProgressOrder, &CelebrationUIManager::OnProgress);
    }
}

void CelebrationUIManager::PruneClaims(const Ref<ActivityBase>& current, const char* taskMark) {
    // Without a current record there is no period to measure against, so the claims of this task
    // are kept.
    if (!current) return;
    const int64_t start = Stamp(TaskTime(current->startTime));
    const int64_t end = Stamp(TaskTime(current->endTime));
    std::vector<std::string> outdated;
    for (const auto& [key, stamp] : Claims().AsMap()) {
        // A stamp that is not a number counts as 0, which drops the claim as long as the period
        // starts later than that.
        const int64_t claimedAt = stamp.IsNumber() ? stamp.ToInt64() : 0;
        // Only keys of this task are judged. For a period of 100 to 200, a claim stamped 99 goes
        // and one stamped 200 stays.
        if (key.find(taskMark) != std::string::npos && (claimedAt < start || claimedAt > end)) outdated.push_back(key);
    }
    // Removed in a second pass, as removing entries while walking the same map could break the
    // iteration.
    for (const std::string& key : outdated) Claims().Remove(key);
}

// A null record leaves that task's former record and times in place. The end is kept both as a
// date and as a stamp in seconds.
void CelebrationUIManager::TakeCurrentRecords(const Ref<ActivityBase>& week, const Ref<ActivityBase>& month) {
    if (week) {
        nowWeekData = week;
        weekEndTimeData = TaskTime(week->endTime);
        weekTaskStartTime = Stamp(TaskTime(week->startTime));
        weekTaskEndTime = Stamp(weekEndTimeData);
    }
    if (month) {
        nowMonthData = month;
        monthEndTimeData = TaskTime(month->endTime);
        monthTaskStartTime = Stamp(TaskTime(month->startTime));
        monthTaskEndTime = Stamp(monthEndTimeData);
    }
    // The stage lists are filled only once both records exist; until then the getters below return
    // their defaults.
    if (!nowWeekData || !nowMonthData) return;
    weekRewardArr = nowWeekData->finishReward;
    weekFinItemArr = nowWeekData->finishName;
    weekFinIconArr = nowWeekData->finishIcon;
    weekCatalogueArr = nowWeekData->finishNum;
    weekNeedDesArr = nowWeekData->finishDesc;
    monthRewardArr = nowMonthData->finishReward;
    monthFinItemArr = nowMonthData->finishName;
    monthFinIconArr = nowMonthData->finishIcon;
    monthCatalogueArr = nowMonthData->finishNum;
    monthNeedDesArr = nowMonthData->finishDesc;
}

void CelebrationUIManager::OnProgress(const std::string& text) {
    OrderedMap<std::string, int64_t> progress;
    try {
        const SummerCelebrationRequest reply = SummerCelebrationRequest::Parse(text);
        const auto* data = ReadReply(reply, reply.ActivityDatas);
        if (!data) return;
        // Filed under the id inside the entry, not under the key of the reply's map, because
        // `getActivityPro` looks the count up by activity id.
        for (const auto& [key, entry] : *data) progress[entry.id] = entry.totleCount;
    } catch (const Error& error) {
        return Debug::LogError(Concat(m_traits.unreadable, error.what()));
    }
    // Replaced as a whole after the reply has been read, so a broken reply keeps the former
    // progress. Only from here on does `tryOpenView` open the popup.
    progressDic = std::move(progress);
    _canTip = true;
}

int64_t CelebrationUIManager::Stamp(DateTime time) const {
    // Whole seconds since `utcTime`; the integer division drops the fraction, so 2.9 seconds
    // become 2. Periods and claims both use this scale, which makes them comparable.
    return (time - utcTime).Ticks() / TimeSpan::kTicksPerSecond;
}

// Buying a shark or owning something counts for the month task, other kinds for the week task if
// its record asks for that very kind. What `num` means depends on the kind: a shark's number for
// `HaveShark`, an amount for the week task.
void CelebrationUIManager::reportedData(ReportedSummerCelebrationType value, int num, std::string_view id) {
    using Kind = ReportedSummerCelebrationType;
    if (value == Kind::BuyShark) {
        if (nowMonthData) CelebrationDataReportManager::addPendingIncrement(nowMonthData->id, 1);
    } else if (value == Kind::HaveItem) {
        if (nowMonthData) CountMarkerOnce(Concat(kItemMarker, id));
    } else if (value == Kind::HaveShark) {
        const auto shark = static_cast<SharkType>(num);
        // The number is checked against the enum before its name is compared, so an unknown value
        // is ignored.
        if (nowMonthData && nowMonthData->activityType == static_cast<int>(Kind::HaveShark) && IsDefined(shark) &&
            nowMonthData->finishTarget == EnumName(shark)) {
            CountMarkerOnce(nowMonthData->finishTarget);
        }
    } else if (nowWeekData && nowWeekData->activityType == static_cast<int>(value)) {
        // Spending may be reported as a negative number, and -500 counts as 500. Widening before
        // `abs` matters because the lowest int has no positive counterpart in an int.
        const uint64_t amount = static_cast<uint64_t>(std::abs(static_cast<int64_t>(num)));
        CelebrationDataReportManager::addPendingIncrement(nowWeekData->id, amount);
        if (const char* label = CountedLabel(value)) Debug::Log(Concat(label, amount));
    }
}

/// Markers are shared by both celebrations, and outlast a reinstall in the save.
void CelebrationUIManager::CountMarkerOnce(const std::string& marker) {
    // The increment is added only if neither the preference nor the save has the marker. If just
    // one has it, the other is brought into line without counting again. Callers must have checked
    // `nowMonthData`, which is used at the end.
    Value& markers = SummerCelebrationUIManager::Instance()->activityHaveSharkDic;
    const std::string preference = SummerCelebrationUIManager::summerCelebrationActivityHaveSharkKey + marker;
    if (Preferences::GetString(preference) == kCounted) {
        if (!markers.Contains(marker)) markers.Set(marker, kCounted);
        return;
    }
    Preferences::SetString(preference, kCounted);
    if (markers.Contains(marker)) return;
    markers.Set(marker, kCounted);
    CelebrationDataReportManager::addPendingIncrement(nowMonthData->id, 1);
}

bool CelebrationUIManager::tryOpenView() {
    // False until a progress reply has been read, so the popup does not open with counts that
    // never arrived.
    if (!_canTip) return false;
    PopupManager::Instance()->StelwinOpenPopup(m_traits.popup);
    return true;
}

Ref<QRV::PackLocalStoreProduct> CelebrationUIManager::TargetPack() const {
    if (!nowMonthData) return nullptr;
    const StelwinIAPManager::Product product = StelwinIAPManager::Instance()->getIAPData(nowMonthData->finishTarget);
    return product ? product.As<QRV::PackLocalStoreProduct>() : nullptr;
}

// Returns the number of the pack's first shark while it is still locked, otherwise -1. Callers
// must test for a negative value, as 0 could be a shark.
int CelebrationUIManager::showBuyBtn() const {
    const Ref<QRV::PackLocalStoreProduct> pack = TargetPack();
    if (!pack || pack->Goods().Sharks().empty()) return -1;
    const SharkType shark = pack->Goods().Sharks().front();
    return PlayLocked(shark) ? static_cast<int>(shark) : -1;
}

// Passes true if the target is still to be had, false if it is owned. The callback is not called
// when there is no pack, when the pack's first shark is already unlocked, or when the month task
// does not ask for an item.
void CelebrationUIManager::checkHaveItem(Action<bool> callBack) {
    const Ref<QRV::PackLocalStoreProduct> pack = TargetPack();
    if (!pack) return;
    const QRV::Goods& goods = pack->Goods();
    if (!goods.Sharks().empty()) {
        if (PlayLocked(goods.Sharks().front())) callBack(true);
        return;
    }
    if (goods.ShopItems().empty() ||
        nowMonthData->activityType != static_cast<int>(ReportedSummerCelebrationType::HaveItem))
        return;
    const std::string target = goods.ShopItems().front().ID();
    const Handle<UIMenu_Main_SharkEquip> panel = SummerCelebrationUIManager::Instance()->sharkEquipObj;
    // Refilled by the packs' own helper, which leaves the badges' new counts as they were.
    if (!panel || !QRVCheckHaveItemManager::Instance()->RefreshItems() || panel->getAllItems().empty())
        return callBack(true);
    bool ownsTarget = false;
    // Walks a copy, so a change to the panel's list while an item is being reported cannot
    // invalidate the loop.
    for (const Ref<ShopItem>& item : std::vector(panel->getAllItems().begin(), panel->getAllItems().end())) {
        if (item->id != target || !OwnsForTheCelebration(*item)) continue;
        // Repeated checks may report the same item again; `CountMarkerOnce` keeps it from being
        // counted twice.
        reportedData(ReportedSummerCelebrationType::HaveItem, 1, item->id);
        ownsTarget = true;
    }
    callBack(!ownsTarget);
}

void CelebrationUIManager::BuyItemFun() {
    // A result of 0 or more also proves that the pack has at least one shark, which the callback
    // relies on when it takes the first. The callback holds its own reference to the pack, as the
    // month record may have changed by the time the purchase ends.
    if (showBuyBtn() < 0) return;
    const Ref<QRV::PackLocalStoreProduct> pack = TargetPack();
    BuyingProgress::Instance()->BuyIAP(pack, TarvoAnalytics::EIAPOrigin::QRV,
                                       {this, [this, pack](BuyingProgress::Result result) {
                                            if (result != BuyingProgress::Result::Purchased)
                                                return Debug::Log(m_traits.notBought);
                                            Debug::LogError(m_traits.bought);
                                            const SharkType shark = pack->Goods().Sharks().front();
                                            reportedData(ReportedSummerCelebrationType::BuyShark, 1, EnumName(shark));
                                            PopupManager::Instance()->OpenRewardInterstitial(EnumName(shark), 1);
                                            const std::span<const SharkType> sharks = pack->Goods().Sharks();
                                            UIMenu_Main::onSharksBought({sharks.begin(), sharks.end()});
                                        }});
}

std::optional<std::string> CelebrationUIManager::ClaimKey(SummerCelebrationTaskType taskType,
                                                          SummerCelebrationStageReward key) const {
    const Ref<ActivityBase>& record = taskType == SummerCelebrationTaskType::Week ? nowWeekData : nowMonthData;
    if (taskType == SummerCelebrationTaskType::None || !record) return std::nullopt;
    // The record's id comes first, so a new activity starts with no claims. For an id of "7", a
    // week stage gives "7WeekKey" followed by the stage's name; `PruneClaims` finds the task by
    // the word in the middle.
    return Concat(record->id, taskType == SummerCelebrationTaskType::Week ? "WeekKey" : "MonthKey", EnumName(key));
}

bool CelebrationUIManager::rewardsIsGet(SummerCelebrationTaskType taskType, SummerCelebrationStageReward key) const {
    const std::optional<std::string> claim = ClaimKey(taskType, key);
    // Without a key, for `None` or a missing record, the reward reads as already taken, so it is
    // not offered.
    return !claim || Claims().Contains(*claim);
}

void CelebrationUIManager::upDateRewardsState(SummerCelebrationTaskType taskType, SummerCelebrationStageReward key,
                                              const std::string& giftName) {
    // The pack is given first and the claim recorded only on success, so a failed gift can be
    // tried again.
    if (!StelwinIAPManager::Instance()->giveGiftPack(giftName)) return;
    const std::optional<std::string> claim = ClaimKey(taskType, key);
    if (!claim) return;
    if (Claims().Contains(*claim)) {
        Debug::LogError(Concat("更新领取的奖励状态 一般情况不会走到这里 ",
                               taskType == SummerCelebrationTaskType::Week ? "WeekKey" : "MonthKey"));
        Claims().Remove(*claim);
    }
    // The stamp is the server's time, the clock by which `OnDefinitions` also judges the periods,
    // and decides later whether the claim is pruned. Saving at once keeps the claim together with
    // the gift.
    Claims().Set(*claim, Stamp(QRV::ServerTimeManager::Now()));
    Rozu::SaveGame();
}

int64_t CelebrationUIManager::getActivityPro(const std::string& key) const {
    const auto found = progressDic.find(key);
    // An activity without reported progress counts as 0, and the lookup adds no entry to the map.
    return found == progressDic.end() ? 0 : found->second;
}

std::string CelebrationUIManager::weekFinishIconArr(int index) const { return Entry(weekFinIconArr, index); }
std::string CelebrationUIManager::monthFinishIconArr(int index) const { return Entry(monthFinIconArr, index); }
std::string CelebrationUIManager::weekFinishItemArr(int index) const { return Entry(weekFinItemArr, index); }
std::string CelebrationUIManager::monthFinishItemArr(int index) const { return Entry(monthFinItemArr, index); }
std::string CelebrationUIManager::weekRewardItemArr(int index) const { return Entry(weekRewardArr, index); }
std::string CelebrationUIManager::monthRewardItemArr(int index) const { return Entry(monthRewardArr, index); }
std::string CelebrationUIManager::weekNeedNumDesArr(int index) const { return Entry(weekNeedDesArr, index); }
std::string CelebrationUIManager::monthNeedNumDesArr(int index) const { return Entry(monthNeedDesArr, index); }
uint64_t CelebrationUIManager::getWeekCatalogueArr(int index) const { return Entry(weekCatalogueArr, index); }
uint64_t CelebrationUIManager::getMonthCatalogueArr(int index) const { return Entry(monthCatalogueArr, index); }

// Minutes and seconds appear only if they are not zero: 8 May at 20:00:00 gives "(5月8日20时结束)", and
// at 20:30:05 "(5月8日20时30分5秒结束)".
std::string CelebrationUIManager::outTime(DateTime time) {
    std::string text = Concat("(", time.Month(), "月", time.Day(), "日", time.Hour(), "时");
    if (time.Minute() >= 1) text += Concat(time.Minute(), "分");
    if (time.Second() >= 1) text += Concat(time.Second(), "秒");
    return text + "结束)";
}
