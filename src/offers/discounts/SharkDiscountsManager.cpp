#include "offers/discounts/SharkDiscountsManager.h"

#include <algorithm>

#include "app/catalog/SharkStats.h"
#include "app/config/ABTestEntry.h"
#include "app/config/NestedDictionary.h"
#include "app/config/RemoteConfigManager.h"
#include "app/progress/BizLogic.h"
#include "app/progress/GameProgress.h"
#include "app/utilities/MyUtils.h"
#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "foundation/logging/ZQ.h"

int SharkDiscount::GetSecondsLeft() const { return static_cast<int>((localEndDate - DateTime::Now()).TotalSeconds()); }

namespace {

/// The catalogue price less the fraction, in single precision and cut toward zero, unless a fixed price is given.
int PriceAfterDiscount(int fixedPrice, int catalogPrice, float fraction) {
    if (fixedPrice >= 1) return fixedPrice;
    const float price = static_cast<float>(catalogPrice);
    return static_cast<int>(price - price * fraction);
}

/// Seconds since 1970 as the local clock counts them.
int64_t LocalSecondsSince1970(DateTime localTime) {
    return static_cast<int64_t>((localTime - DateTime::FromTicks(DateTime::kUnixEpochTicks)).TotalSeconds());
}

}  // namespace

void SharkDiscountsManager::ApplyDiscountsFromRemoteConfig() {
    const Value records = RemoteConfigManager::Instance().GetVariableObject("SharkDiscounts.Discounts");
    if (!records.IsMap()) return;
    for (const auto& [key, record] : records.AsMap()) {
        if (record.IsMap()) ParseSharkDiscount(record, key, DateTime::Now() + TimeSpan::FromDays(5));
    }
}

bool SharkDiscountsManager::ParseSharkDiscount(const Value& data, const std::string& eventId, DateTime localEndDate) {
    const NestedDictionary record(data.Clone());
    if (GameProgress::BizLogic::m_userInCleanGroup || record.GetInt("JSONVersion", 1) > JSONVersion) return false;
    if (record.ContainsKey("AB-Test")) ABTestEntry::ApplyABTest(record, "", "AB-Test", std::nullopt, "SharkDiscount");
    if (record.GetBool("Disabled")) return false;
    if (const Value* criteria = record.Find("Criteria");
        criteria && !GameProgress::MeetsCriteria(*criteria, ZQ::SharkDiscount)) {
        return false;
    }
    const SharkType shark = SharkStats::ParseSharkType(record.GetString("Shark"));
    if (shark == SharkType::none) return false;
    const auto gemsDiscount = static_cast<float>(record.GetDouble("HardCurrencyDiscount"));
    const auto coinsDiscount = static_cast<float>(record.GetDouble("SoftCurrencyDiscount"));
    if (!(gemsDiscount > 0) && !(coinsDiscount > 0)) return false;
    const int gemsPrice = record.GetInt("HardCurrencyPriceAfterDiscount", -1);
    const int coinsPrice = record.GetInt("SoftCurrencyPriceAfterDiscount", -1);
    const bool newUserOnly = record.GetBool("NewUserOnly");
    const bool disableLiveEvents = record.GetBool("DisableLiveEvents");
    const int priority = record.GetInt("Priority");

    if (const std::string start = record.GetString("StartDate"); !start.empty()) {
        try {
            if (DateTime::Now() < MyUtils::ParseDateTime(start)) return false;
        } catch (const FormatError&) {
            // an unreadable start does not hold the discount back
        }
    }
    if (const std::string end = record.GetString("EndDate"); !end.empty()) {
        try {
            const DateTime parsed = MyUtils::ParseDateTime(end);
            localEndDate = end.size() == 10 ? parsed + TimeSpan::FromMinutes(23 * 60 + 59) : parsed;
        } catch (const FormatError&) {
            // the feeder's end stands
        }
    }
    if (const std::string duration = record.GetString("Duration"); !duration.empty()) {
        int seconds = 0;
        try {
            seconds = MyUtils::TimeToSeconds(duration);
        } catch (const std::exception& error) {
            ZQ::SharkDiscount.Error(Concat("Duration '", duration, "' of ", eventId, " is unreadable: ", error.what()));
            return false;
        }
        const std::string startedKey = Concat("SharkDiscountStartedAt", eventId);
        int64_t started = engine::Preferences::GetInt(startedKey);
        if (started == 0) {
            started = LocalSecondsSince1970(DateTime::Now());
            engine::Preferences::SetInt(startedKey, static_cast<int>(started));
        }
        const DateTime durationEnd = DateTime::FromTicks(DateTime::kUnixEpochTicks) +
                                     TimeSpan::FromSeconds(static_cast<double>(started + seconds));
        if (durationEnd < localEndDate) localEndDate = durationEnd;
    }
    return AddSharkDiscount(shark, localEndDate, eventId, gemsPrice, coinsPrice, priority, newUserOnly, gemsDiscount,
                            coinsDiscount, disableLiveEvents, false);
}

bool SharkDiscountsManager::AddSharkDiscount(SharkType sharkType, DateTime localEndDate,
                                             const std::optional<std::string>& eventId, int fakeGemsPriceWithDiscount,
                                             int fakeCoinsPriceWithDiscount, int priority, bool newUserOnly,
                                             float gemsDiscount, float coinsDiscount, bool disableLiveEvents,
                                             bool isSimulated) {
    if (sharkType == SharkType::none || GameProgress::BizLogic::m_userInCleanGroup) return false;
    if (!(localEndDate > DateTime::Now())) return false;
    const Ref<SharkRecord> shark = SharkStats::OfRoot()->GetStats(sharkType);
    if (!shark->m_progress.buyLocked && !shark->m_progress.playLocked) return false;
    if (!(gemsDiscount > 0) && !(coinsDiscount > 0)) return false;

    auto discount = New<SharkDiscount>();
    discount->sharkType = sharkType;
    discount->eventID = eventId;
    discount->localEndDate = localEndDate;
    discount->priority = priority;
    discount->newUserOnly = newUserOnly;
    discount->disableLiveEvents = disableLiveEvents;
    discount->isSimulated = isSimulated;
    discount->gemsDiscount = gemsDiscount;
    discount->coinsDiscount = coinsDiscount;
    if (gemsDiscount > 0) {
        discount->gemsWithDiscount = PriceAfterDiscount(fakeGemsPriceWithDiscount, shark->PriceInGems(), gemsDiscount);
    }
    if (coinsDiscount > 0) {
        discount->coinsWithDiscount =
            PriceAfterDiscount(fakeCoinsPriceWithDiscount, shark->PriceInCoins(), coinsDiscount);
    }
    discount->notificationPopupShown = false;
    discount->notificationPopupAccepted =
        engine::Preferences::GetInt(Concat("SharkDiscountNotified", eventId.value_or(""))) != 0;

    Table& table = newUserOnly ? mAllNewUserDiscounts : mAllCommonDiscounts;
    const auto same = std::ranges::find_if(table, [&](const auto& entry) { return entry->sharkType == sharkType; });
    if (same != table.end()) {
        *same = discount;
    } else {
        table.push_back(discount);
    }
    return true;
}

bool SharkDiscountsManager::IsSharkDiscountValid(const SharkDiscount& discount,
                                                 bool excludeDiscountsAlreadyShownToUser) const {
    if (discount.GetSecondsLeft() <= 0) return false;
    const Ref<SharkStats> sharks = SharkStats::OfRoot();
    const Ref<SharkRecord> shark = sharks->GetStats(discount.sharkType);
    if (!shark->m_progress.playLocked) return false;
    if (shark->isEvolution() && shark->baseSharkType() != SharkType::none &&
        sharks->GetStats(shark->baseSharkType())->m_progress.playLocked) {
        return false;
    }
    return !excludeDiscountsAlreadyShownToUser ||
           (!discount.notificationPopupShown && !discount.notificationPopupAccepted);
}

void SharkDiscountsManager::RefreshSharkDiscountsNewUserMode() {
    PENDING();  // waits for the completed-run counter; the stored mode stands
}

std::vector<Ref<SharkDiscount>> SharkDiscountsManager::FindValidSharkDiscounts(
    bool excludeDiscountsAlreadyShownToUser) {
    if (GameProgress::BizLogic::m_userInCleanGroup) return {};
    RefreshSharkDiscountsNewUserMode();
    std::vector<Ref<SharkDiscount>> valid;
    for (const Ref<SharkDiscount>& discount : CurrentTable()) {
        if (IsSharkDiscountValid(*discount, excludeDiscountsAlreadyShownToUser)) valid.push_back(discount);
    }
    return valid;
}

bool SharkDiscountsManager::TryFindValidSharkDiscountOrderedByPriority(bool excludeDiscountsAlreadyShownToUser,
                                                                       Ref<SharkDiscount>& sharkDiscount) {
    std::vector<Ref<SharkDiscount>> valid = FindValidSharkDiscounts(excludeDiscountsAlreadyShownToUser);
    std::ranges::stable_sort(valid, std::greater{}, [](const auto& discount) { return discount->priority; });
    sharkDiscount = valid.empty() ? nullptr : valid.front();
    return sharkDiscount != nullptr;
}

bool SharkDiscountsManager::HasDiscountAlive(SharkType sharkType, bool ignoreTimeExpiration) const {
    const Table& table = CurrentTable();
    const auto entry =
        std::ranges::find_if(table, [&](const auto& discount) { return discount->sharkType == sharkType; });
    return entry != table.end() && (ignoreTimeExpiration || (*entry)->GetSecondsLeft() > 0);
}

Ref<SharkDiscount> SharkDiscountsManager::GetSharkDiscountIfExists(SharkType sharkType,
                                                                   bool ignoreTimeExpiration) const {
    if (!HasDiscountAlive(sharkType, ignoreTimeExpiration)) return nullptr;
    return *std::ranges::find_if(CurrentTable(),
                                 [&](const auto& discount) { return discount->sharkType == sharkType; });
}

void SharkDiscountsManager::OnNotificationPopupShown(const std::optional<std::string>& liveEventId) {
    for (Table* table : {&mAllCommonDiscounts, &mAllNewUserDiscounts}) {
        for (const Ref<SharkDiscount>& discount : *table) {
            if (discount->eventID == liveEventId) discount->notificationPopupShown = true;
        }
    }
}

void SharkDiscountsManager::OnNotificationPopupAccepted(const std::optional<std::string>& liveEventId) {
    for (Table* table : {&mAllCommonDiscounts, &mAllNewUserDiscounts}) {
        for (const Ref<SharkDiscount>& discount : *table) {
            if (discount->eventID == liveEventId) discount->notificationPopupAccepted = true;
        }
    }
    engine::Preferences::SetInt(Concat("SharkDiscountNotified", liveEventId.value_or("")), 1);
}
