/*
 * Decides whether the present player, device and moment fit a block of named conditions.
 * MeetsCriteria walks kRules in order, wraps each key it finds in a Condition and hands that to
 * the rule's test. The test reads its bound through Condition and compares it with live state such
 * as play counters, owned sharks, shop items, consent or country. An absent key sets no limit,
 * while a reader that throws an Error turns the whole answer to false. Nothing is remembered
 * between calls, so the same block may give another answer later.
 */
#include <algorithm>

#include "analytics/consent/AgeGateManager.h"
#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/data/TypedReads.h"
#include "app/progress/GameProgress.h"
#include "app/utilities/MyUtils.h"
#include "engine/core/Version.h"
#include "engine/platform/BuildInfo.h"
#include "foundation/logging/GulpySharkLogger.h"
#include "services/device/DevicePerformanceManager.h"
#include "services/platform/CountryLocator.h"
#include "shop/catalog/ShopManager.h"
#include "shop/inventory/InventoryManager.h"

namespace GameProgress {

namespace {

// 23 * 60 + 59. HasNotEnded adds it to the end date, which has no time of day, so that the named
// day itself still counts.
constexpr int kLastMinuteOfDay = 1439;

/// One key of a criteria block that is present. A reader that gives nothing leaves the condition out, and one that
/// throws fails the whole block.
struct Condition {
    std::optional<int> Int() const {
        int number = 0;
        return MyExtensions::TryGetValue(block, key, number) ? std::optional(number) : std::nullopt;
    }
    bool Flag() const { return GameDataUtils::GetValue(block, key, false); }
    std::string Words() const { return value.ToString(); }
    // Null leaves the bound out, but zero stays a real bound: a MaxPlayedTime of zero holds only
    // while no time has been played.
    std::optional<int> Seconds() const {
        return value.IsNull() ? std::nullopt : std::optional(MyUtils::TimeToSeconds(Words()));
    }
    // Zero and negative times count as no bound, unlike in Seconds. An empty optional compares as
    // less than 0, so it also ends up as nullopt.
    std::optional<int> PositiveSeconds() const {
        const std::optional<int> seconds = Seconds();
        return seconds > 0 ? seconds : std::nullopt;
    }
    std::optional<Version> AppVersion() const {
        return Words().empty() ? std::nullopt : std::optional(Version::Parse(Words()));
    }
    Tarvo::DeviceQuality Tier() const {
        return Tarvo::ToDeviceQuality(ParseEnum<PlatformUtils::DeviceType>(Words(), Casing::Ignore));
    }
    // An empty result does not leave the condition out here: HasStarted and HasNotEnded both fail
    // without a day, after the error has been logged.
    std::optional<DateTime> Day() const {
        const std::optional<DateTime> day = DateTime::TryParseExact(Words(), DATE_FORMAT);
        if (!day) ReportForm(DATE_FORMAT);
        return day;
    }
    /// From a list of texts, or from one text with commas.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        // The loop's init statement owns the list, so a list built from split text lives until the
        // last entry has been read. "A, B" gives the names "A" and "B", as each entry is trimmed.
        for (const Value entries = value.IsList() ? value : Value::ListOf(Text::Split(Words(), ','));
             const Value& entry : entries.AsList()) {
            names.push_back(Text::Trim(entry.AsString()));
        }
        return names;
    }
    // Only logs. The caller still has to decide what the bad value means for its condition.
    void ReportForm(const char* form) const {
        channel.Error(Concat(key, ": '", Words(), "' is not correctly formated [", form, "]"));
    }

    // MeetsCriteria fills these members by position, so their order matters. The three references
    // are borrowed for one test, and a Condition must not be kept after it.
    const char* key;
    const Value& value;
    const Value& block;
    GulpySharkLogger& channel;
};

// The bound itself passes, and a missing bound always passes. The two types may differ, so 64-bit
// seconds are compared with an int bound without being narrowed.
template <class T, class Bound>
bool AtLeast(const T& actual, const std::optional<Bound>& bound) {
    return !bound || actual >= *bound;
}

template <class T, class Bound>
bool AtMost(const T& actual, const std::optional<Bound>& bound) {
    return !bound || actual <= *bound;
}

Version ThisVersion() { return Version::Parse(BuildInfo::Version()); }
Tarvo::DeviceQuality ThisTier() { return Tarvo::DevicePerformanceManager::Instance().DeviceQuality(); }
const PlatformUtils& Device() { return PlatformUtils::Instance(); }
// Whole seconds by the clock behind DateTime::Now, with the fraction cut off. The result is
// negative when the moment lies ahead of that clock.
int64_t SecondsSince(DateTime moment) { return (DateTime::Now() - moment).Ticks() / TimeSpan::kTicksPerSecond; }

// The order of the SharkType values serves as the ranking. A highest owned shark above the wanted
// one passes whatever its level, and one below it fails. Only on a tie does MinSharkOwnedLevel
// count: with 5 there, size level 4 fails and 5 passes. That key has no rule of its own, so it
// does nothing without MinSharkOwned.
bool OwnsSharkAtLevel(const Condition& condition) {
    const Ref<SharkStats> sharks = SharkStats::OfRoot();
    const SharkType wanted = SharkStats::ParseSharkType(condition.Words());
    const SharkType highest = sharks->GetHighestOwnedShark();
    if (highest != wanted) return highest > wanted;
    return sharks->GetStats(highest)->m_progress.sizeLevel >=
           GameDataUtils::GetValue(condition.block, "MinSharkOwnedLevel", 0);
}

/// What a player has paid may only be looked at with an adult's consent.
bool MatchesPayer(const Condition& condition) {
    const AgeGateManager& ageGate = *AgeGateManager::Instance();
    // This comes before IAP_IsPayer is asked. For these users the condition fails whether the
    // block wants payers or non-payers.
    if (ageGate.IsUserAChild() || ageGate.IsAdultWithAnalyticsOUT()) return false;
    bool wanted = false;
    if (MyExtensions::TryGetValue(condition.block, condition.key, wanted)) return IAP_IsPayer() == wanted;
    condition.ReportForm("true/false");
    return false;
}

bool HasStarted(const Condition& condition) {
    const std::optional<DateTime> day = condition.Day();
    return day && *day <= DateTime::Now();
}

// The end day is included. Without the added minutes the content would end as its last day begins.
bool HasNotEnded(const Condition& condition) {
    const std::optional<DateTime> day = condition.Day();
    return day && day->AddMinutes(kLastMinuteOfDay) >= DateTime::Now();
}

/// An unknown country passes neither list.
bool MatchesCountry(const Condition& condition, bool listed) {
    const std::string countries = condition.Words();
    // An empty list sets no limit. It is tested before the country, so it passes even while the
    // country is unknown.
    if (countries.empty()) return true;
    const std::string& country = CountryLocator::Instance()->mCountry;
    // For an allowed list `listed` is true and the country must be found. For an excluded list it
    // is false and the country must be missing.
    return !country.empty() && Text::Contains(countries, country) == listed;
}

// Names whose shark is not playable are passed over, so they can't fail the rule. A list with no
// names left to test therefore holds.
bool EveryShark(const Condition& condition, bool (*test)(const SharkProgress&)) {
    return std::ranges::all_of(condition.Names(), [test](const std::string& name) {
        const SharkType shark = MyUtils::ParseEnum(name, SharkType::none);
        return !SharkStats::IsPlayable(shark) || test(SharkStats::OfRoot()->GetStats(shark)->m_progress);
    });
}

// An item that the shop does not know is passed over, for ItemsOwned as well as ItemsNotOwned.
// With one known and one unknown name, the known item alone decides.
bool EveryItem(const Condition& condition, bool owned) {
    return std::ranges::all_of(condition.Names(), [owned](const std::string& name) {
        return !Rozu::_Instance->_ShopManager->GetItemFromNameWithoutSpaces(name) ||
               Rozu::_Instance->_InventoryManager->HasBoughtItem(name) == owned;
    });
}

using When = const Condition&;
using Progress = const SharkProgress&;
namespace Counters = TarvoAnalytics;

// `holds` is a plain function pointer, so the lambdas in the table must not capture anything; what
// they need comes in through the Condition. It is called only when the key is present.
struct Rule {
    const char* key;
    bool (*holds)(When);
};

// In the order of testing, which decides the error that a faulty block logs.
constexpr Rule kRules[] = {
    {"JSONVersion", [](When it) { return it.value.ToInt() <= JSONVersion; }},
    {"MinAppVersion", [](When it) { return AtLeast(ThisVersion(), it.AppVersion()); }},
    {"HiddenForChildren", [](When it) { return !(it.value.AsBool() && AgeGateManager::Instance()->IsUserAChild()); }},
    {"MinDeviceType", [](When it) { return ThisTier() >= it.Tier(); }},
    {"MaxDeviceType", [](When it) { return ThisTier() <= it.Tier(); }},
    {"MinSharkProgression", [](When it) { return AtLeast(Counters::GetMaxSharkProgression(), it.Int()); }},
    {"MaxSharkProgression", [](When it) { return AtMost(Counters::GetMaxSharkProgression(), it.Int()); }},
    {"MinGameRuns", [](When it) { return AtLeast(Counters::m_GameLoopDone, it.Int()); }},
    {"MaxGameRuns", [](When it) { return AtMost(Counters::m_GameLoopDone, it.Int()); }},
    {"MinPlayedTime", [](When it) { return AtLeast(Counters::m_TimeSpentInGame, it.Seconds()); }},
    {"MaxPlayedTime", [](When it) { return AtMost(Counters::m_TimeSpentInGame, it.Seconds()); }},
    {"MinSharkUnlocked",
     [](When it) { return SharkStats::OfRoot()->GetHighestUnlockedShark() >= SharkStats::ParseSharkType(it.Words()); }},
    {"MinSharkOwned", OwnsSharkAtLevel},
    {"PayingUser", MatchesPayer},
    {"StartDate", HasStarted},
    {"EndDate", HasNotEnded},
    {"MinInstalledTime", [](When it) { return AtLeast(SecondsSince(BizLogic::m_firstGame), it.PositiveSeconds()); }},
    {"MaxInstalledTime", [](When it) { return AtMost(SecondsSince(BizLogic::m_firstGame), it.PositiveSeconds()); }},
    {"HiddenFor", [](When it) { return !MustBeHiddenFor(it.Words()); }},
    {"IsNewUI", [](When it) { return it.value.AsBool(); }},
    // Only the bounds on sessions are exclusive.
    {"MinAppSessions", [](When it) { return AtLeast(Counters::m_SessionNum - 1, it.Int()); }},
    {"MaxAppSessions", [](When it) { return AtMost(int64_t{Counters::m_SessionNum} + 1, it.Int()); }},
    {"MinTimePassedBetweenAppSessions",
     [](When it) { return AtLeast(SecondsSince(BizLogic::m_lastSaved), it.PositiveSeconds()); }},
    {"CountriesAllowed", [](When it) { return MatchesCountry(it, true); }},
    {"CountriesExcluded", [](When it) { return MatchesCountry(it, false); }},
    {"SharksOwned",
     [](When it) { return EveryShark(it, [](Progress shark) { return !shark.buyLocked && !shark.playLocked; }); }},
    {"SharksNotOwned", [](When it) { return EveryShark(it, [](Progress shark) { return shark.playLocked; }); }},
    {"SharksLocked", [](When it) { return EveryShark(it, [](Progress shark) { return shark.buyLocked; }); }},
    {"SharksUnlocked", [](When it) { return EveryShark(it, [](Progress shark) { return !shark.buyLocked; }); }},
    {"ItemsOwned", [](When it) { return EveryItem(it, true); }},
    {"ItemsNotOwned", [](When it) { return EveryItem(it, false); }},
    {"DiscardAndroidPC", [](When it) { return !(it.Flag() && Device().IsAndroidPC); }},
    {"DiscardAndroidGO", [](When it) { return !(it.Flag() && Device().IsAndroidGO); }},
    {"DiscardAndroidTV", [](When it) { return !(it.Flag() && Device().IsConsole); }},
    {"DiscardAndroidMobile",
     [](When it) { return !it.Flag() || Device().IsAndroidPC || Device().IsAndroidGO || Device().IsConsole; }},
    {"MaxAppVersion", [](When it) { return AtMost(ThisVersion(), it.AppVersion()); }},
};

// Unknown falls to the default, so a group name that can't be parsed hides the content from
// nobody.
bool IsInGroup(EHiddenFor group) {
    const AgeGateManager& ageGate = *AgeGateManager::Instance();
    switch (group) {
        case EHiddenFor::Children: return ageGate.IsUserAChild();
        case EHiddenFor::Adults: return ageGate.IsUserAnAdult();
        case EHiddenFor::Adults_AnalyticsIN: return ageGate.IsAdultWithAnalyticsAllowed();
        case EHiddenFor::Adults_AnalyticsOUT: return ageGate.IsAdultWithAnalyticsOUT();
        case EHiddenFor::Adults_MarketingIN: return ageGate.IsAdultWithMarketingAllowed();
        case EHiddenFor::Adults_MarketingOUT: return ageGate.IsAdultWithMarketingOUT();
        default: return false;
    }
}

}  // namespace

bool MeetsCriteria(const Value& criteria, GulpySharkLogger& channel) {
    try {
        // Testing stops at the first rule that fails, and later values are not even read. As
        // JSONVersion stands first, a block marked 8 is turned down by a game at 7 before its
        // other values are parsed. Keys that no rule names are ignored, and a block without known
        // keys holds.
        return std::ranges::all_of(kRules, [&](const Rule& rule) {
            const Value* value = criteria.Find(rule.key);
            return !value || rule.holds({rule.key, *value, criteria, channel});
        });
    } catch (const Error& error) {
        // One unreadable value withholds the content, even if the conditions tested before it
        // held. Only Error is caught here.
        channel.Error(Concat("PARSING Criteria values FAILED: '", error.what()));
        return false;
    }
}

// Membership of a single listed group is enough, and a list without names hides from nobody.
bool MustBeHiddenFor(std::string_view groups) {
    return std::ranges::any_of(Text::SplitNonEmpty(groups, ","), [](const std::string& name) {
        return IsInGroup(MyUtils::ParseEnum(name, EHiddenFor::Unknown));
    });
}

}  // namespace GameProgress
