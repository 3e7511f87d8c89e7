/*
 * Turns one record of the live-event list into a LiveEvent, or into nothing. LiveEvent::Parse
 * restores the player's saved state and then hands the event to Parser, which reads the dates, the
 * JSON text in rawData, the gates and hiding rules, and last the definition and prize tiers. A
 * fault throws Rejected, which Parse logs, while an event that is disabled or not meant for this
 * player is dropped without a log line. ReadAhead may fill a shared map with parsed rawData
 * beforehand; each parse takes its entry out of it.
 */
#include <algorithm>
#include <map>

#include "analytics/consent/AgeGateManager.h"
#include "app/boot/Rozu.h"
#include "app/config/ABTestEntry.h"
#include "app/progress/BizLogic.h"
#include "app/progress/GameProgress.h"
#include "engine/core/Json.h"
#include "foundation/logging/ZQ.h"
#include "foundation/utilities/TarvoUtilitiesValues.h"
#include "liveops/liveevents/LiveEvent.h"
#include "liveops/liveevents/PrizeTier.h"
#include "services/platform/CountryLocator.h"
#include "shop/catalog/ShopManager.h"

namespace Tarvo {
namespace {

// Accepted as a required accessory without being looked up in the shop's items.
constexpr const char* kBabyAccessory = "baby";

/// Why a record was turned down; the message is logged with the event's id.
struct Rejected {
    std::string message;
};

/// Rejects the record with the message of a name that is no member of its enumeration.
template <NamedEnum E>
E ParseNamed(const Value& value, std::string_view failure) {
    // Parse catches Rejected and nothing else, and Rejected is no std::exception, so an
    // enumeration error has to be converted here or it would escape to the caller of Parse.
    try {
        return ParseEnum<E>(value.ToString());
    } catch (const std::exception& error) {
        throw Rejected{Concat(failure, value.ToString(), ", with exception: ", error.what())};
    }
}

/// The lower-camel form first, the other only when the first is absent.
const Value* EitherForm(const Value& data, std::string_view lower, std::string_view upper) {
    // Presence alone decides: a lower-camel key with a value of the wrong type still hides the
    // other form.
    if (const Value* found = data.Find(lower)) return found;
    return data.Find(upper);
}

/// The raw data of records read ahead, by its text; each is taken by the parse that needs it.
std::map<std::string, Value, std::less<>>& RawDataReadAhead() {
    // Allocated once and never deleted, so it stays usable during shutdown. Access is not locked:
    // ReadAhead, Parse and ForgetWhatWasReadAhead must not overlap on different threads.
    static auto* ahead = new std::map<std::string, Value, std::less<>>;
    return *ahead;
}

// A plain substring search, so the list needs no particular separator: "CA" is found in "US,CA".
// An unknown country is in no list, which callers have to allow for.
bool CountryIn(std::string_view list) {
    const std::string& country = CountryLocator::Instance()->GetCountry();
    return !country.empty() && list.find(country) != std::string_view::npos;
}

}  // namespace

/// Reads one record step by step; a step that finds the record unreadable throws `Rejected`, one that finds the event
/// not for this player gives up quietly.
class LiveEvent::Parser {
public:
    explicit Parser(LiveEvent& event) : m_event(event) {}

    /// False when the event is dropped.
    bool Read() {
        const Value& record = m_event.m_jsonData;
        // The dates come first, so a record with a bad date is rejected before its rawData is
        // touched.
        ReadDates(record);
        m_event.m_isDBUpdate = record["isDBUpdate"].IsBool() && record["isDBUpdate"].AsBool();
        m_raw = RawData(record);
        // Has to run before the gates below, because a test group may override the very keys they
        // read, such as Disabled.
        ApplyABTest();
        if (m_raw["Disabled"].IsBool() && m_raw["Disabled"].AsBool()) return false;
        if (m_raw.Contains("Criteria") && !GameProgress::MeetsCriteria(m_raw["Criteria"], ZQ::LiveEvents)) return false;
        const bool androidPC = PlatformUtils::Instance().IsAndroidPC;
        // An event must opt in for this platform: a missing AndroidPCReady drops it just as false
        // does.
        if (androidPC && !(m_raw["AndroidPCReady"].IsBool() && m_raw["AndroidPCReady"].AsBool())) return false;
        ReadVersionAndDevice();
        ReadHiding(androidPC);
        // An event that needs a newer bundle is kept but left unfinished: it has dates, version,
        // hiding and the update-button flag, but no configuration, name or tiers, and FullyParsed
        // stays false. Stopping here also keeps definitions this client may not understand from
        // rejecting the record.
        if (!m_event.MeetsMinimumBundleVersionRequirement()) return true;
        const Value& remoteConfig = m_raw["remoteConfig"];
        if (!remoteConfig.IsMap()) throw Rejected{"Could not parse 'remoteConfig'"};
        m_event.m_remoteConfig = NestedDictionary(remoteConfig);
        // A configuration package has no competition to read, so it too is returned with
        // FullyParsed still false.
        if (m_event.m_isDBUpdate) return true;
        ReadDefinition();
        ReadTiers(record);
        // Set last, so that true means the definition and every tier were read without a fault.
        m_event.FullyParsed = true;
        return true;
    }

private:
    void ReadDates(const Value& record) {
        if (!record["start"].IsInteger()) throw Rejected{"Failed to parse 'start'"};
        if (!record["end"].IsInteger()) throw Rejected{"Failed to parse 'end'"};
        m_event.m_startDate = TarvoUtilities::UnixTimeStampToDateTime(record["start"].ToInt());
        m_event.m_endDate = TarvoUtilities::UnixTimeStampToDateTime(record["end"].ToInt());
        const DateTime now = DateTime::UtcNow();
        // The record is not rejected and keeps its own end date, so a later parse tests it against
        // the clock again. If the limit were 60 days, an end 61 days ahead would become yesterday.
        // The start date is left alone, even if it now lies after the end.
        if (m_event.m_endDate > now.AddDays(GameProgress::BizLogic::m_maxDaysAllowedForLiveEvent))
            m_event.m_endDate = now.AddDays(-1);  // too long to be meant: over at once
    }

    static Value RawData(const Value& record) {
        if (!record["rawData"].IsString()) throw Rejected{"Failed to parse 'rawData' as string"};
        const std::string& text = record["rawData"].AsString();
        // The entry is moved out and erased, so it serves one parse. Of two records with identical
        // text, the first takes the entry and the second parses the text itself. No map check is
        // needed here, since ReadAhead stores only maps.
        if (const auto ahead = RawDataReadAhead().find(text); ahead != RawDataReadAhead().end()) {
            Value raw = std::move(ahead->second);
            RawDataReadAhead().erase(ahead);
            return raw;
        }
        std::optional<Value> raw = Json::TryParse(text);
        if (!raw || !raw->IsMap()) throw Rejected{"Failed to parse 'rawData' JSON!"};
        return *raw;
    }

    void ApplyABTest() {
        // The test is optional: without a map under this key the values stay as they came.
        if (!m_raw["AB-Test"].IsMap()) return;
        const NestedDictionary raw(m_raw);
        const ABTestEntry entry(raw, std::nullopt, "AB-Test");
        // The overrides are written through `raw`, while Read goes on with m_raw; they take effect
        // only as far as the two share their data.
        if (entry.Enabled) ABTestEntry::OverrideValues(entry.GetGroupParams(), raw, "", DEBUG_TAG);
    }

    // These keys are mandatory and are read before the version gate in Read, which needs the
    // minimum version; an event too new for this client thus still carries its update-button
    // setting.
    void ReadVersionAndDevice() {
        if (!m_raw["minDeviceType"].IsString()) throw Rejected{"Failed to parse 'minDeviceType'"};
        m_event.m_minDeviceType =
            ParseNamed<PlatformUtils::DeviceType>(m_raw["minDeviceType"], "Failed to parse 'minDeviceType': ");
        if (!m_raw["minBundleVersion"].IsString()) throw Rejected{"Failed to parse 'minBundleVersion'"};
        m_event.m_minimumBundleVersion = m_raw["minBundleVersion"].AsString();
        if (!m_raw["disableClientUpdateButton"].IsBool())
            throw Rejected{"Could not parse 'disableClientUpdateButton'."};
        m_event.m_disableClientUpdateButton = m_raw["disableClientUpdateButton"].AsBool();
    }

    // Hiding is a flag on the event, not a reason to drop it, and reading goes on afterwards. The
    // rules run in order until one hides the event; later keys are then not looked at, so a
    // malformed one among them goes unreported.
    void ReadHiding(bool androidPC) {
        bool& hidden = m_event.m_hiddenForX;
        if (const Value* groups = EitherForm(m_raw, "hiddenFor", "HiddenFor"); groups && groups->IsString())
            hidden = GameProgress::MustBeHiddenFor(groups->AsString());
        if (!androidPC && !hidden) hidden = Flag("hiddenForMainPlatform", "Could not parse 'hiddenForMainPlatform'");
        // The flag is read before the age is asked for, so a malformed flag rejects the record for
        // adults as well.
        if (!hidden)
            hidden = Flag("hiddenForChildren", "Could not parse 'hiddenForChildren'") &&
                     AgeGateManager::Instance()->IsUserAChild();
        if (!hidden) {
            // With no list, all countries are allowed. With "US,CA", a player in "US" sees the
            // event, while one in "FR" or with an unknown country does not.
            if (const Value* allowed =
                    CountryList("countriesAllowed", "CountriesAllowed", "'countriesAllowed' could NOT be empty!"))
                hidden = !CountryIn(allowed->AsString());
        }
        if (!hidden) {
            if (const Value* excluded =
                    CountryList("countriesExcluded", "CountriesExcluded", "'countriesExcluded' could NOT be empty!")) {
                const std::string& country = CountryLocator::Instance()->GetCountry();
                // CountryIn answers false for an unknown country, which would let the event
                // through here, so the empty case is tested separately and hides it.
                hidden = country.empty() || CountryIn(excluded->AsString());
            }
        }
    }

    // An absent key means false; only a key that is present but not a boolean is a fault.
    bool Flag(std::string_view key, const char* failure) const {
        const Value* flag = m_raw.Find(key);
        if (!flag) return false;
        if (!flag->IsBool()) throw Rejected{failure};
        return flag->AsBool();
    }

    // Returns null when neither form is present, meaning no restriction. An empty list is refused
    // rather than taken to mean all countries or none.
    const Value* CountryList(std::string_view lower, std::string_view upper, const char* failure) const {
        const Value* list = EitherForm(m_raw, lower, upper);
        if (list && (!list->IsString() || list->AsString().empty())) throw Rejected{failure};
        return list;
    }

    void ReadDefinition() {
        m_event.m_nameKey = Required("nameKey", "Failed to parse 'nameKey'");
        // The key must be present, but an empty string means no requirement and leaves the default
        // of none. The area below works the same way.
        const std::string shark = Required("requiredShark", "Failed to parse 'requiredShark'");
        if (!shark.empty())
            m_event.m_requiredShark =
                ParseNamed<SharkType>(m_raw["requiredShark"], "Failed to parse 'requiredShark': ");
        m_event.m_requiredAccessory = Required("requiredAccessory", "Failed to parse 'requiredAccessory'");
        const std::string& accessory = m_event.m_requiredAccessory;
        // Looks the item up in the live shop catalogue, so Rozu's instance and its shop manager
        // must exist before an event with such an accessory is parsed.
        if (!accessory.empty() && accessory != kBabyAccessory &&
            !Rozu::_Instance->_ShopManager->GetItemFromName(accessory))
            throw Rejected{"Failed to validate 'requiredAccessory': " + accessory};
        const std::string area = Required("requiredArea", "Failed to parse 'requiredArea'");
        if (!area.empty())
            m_event.m_requiredArea = ParseNamed<Area>(m_raw["requiredArea"], "Failed to parse 'requiredArea': ");
        if (m_event.HasSharkRequirement() && m_event.HasAccessoryRequirement())
            throw Rejected{"Not allowed to have a requiredSharkType and a requiredAccessory at the same time!"};
        // Called only for its check, so that a missing type gets its own message. Unlike the shark
        // and the area, an empty type has no default.
        Required("type", "Failed to parse 'type'");
        m_event.m_eventType = ParseNamed<Type>(m_raw["type"], "Failed to parse 'type': ");
        // IsGenericEvent and IsEnemyTypeEvent look at m_eventType, so the type has to be stored
        // before these two steps. Other types need neither key.
        if (m_event.IsGenericEvent())
            m_event.m_genericEventKey = Required("genericEventKey", "Failed to parse 'genericEventKey'");
        if (m_event.IsEnemyTypeEvent()) ReadTarget(Required("targetEnemy", "Failed to parse 'targetEnemy'"));
    }

    // Required means present as a string; an empty string passes, and its meaning is left to the
    // caller.
    std::string Required(std::string_view key, const char* failure) const {
        if (!m_raw[key].IsString()) throw Rejected{failure};
        return m_raw[key].AsString();
    }

    // An enemy name wins over a species of the same name. Only one of the two target fields is
    // set; the other keeps its default of "unassigned" or noSpecies. Case is ignored for species.
    void ReadTarget(const std::string& target) {
        if (Rozu::CheckEnemiExist(target)) {
            m_event.m_targetEnemyType = target;
        } else if (const auto species = TryParseEnum<TypeAttributes::Species>(target, Casing::Ignore)) {
            m_event.m_targetEnemySpecies = *species;
        } else {
            throw Rejected{"Failed to parse 'targetEnemy': " + target};
        }
    }

    // The tiers stand in the record itself, outside rawData, each as a string of JSON, so they are
    // not among the values ApplyABTest works on. One unreadable tier rejects the whole event.
    void ReadTiers(const Value& record) {
        const Value& tiers = record["prizeTiers"];
        if (!tiers.IsList()) throw Rejected{"Failed to parse 'prizeTiers'"};
        for (const Value& text : tiers.AsList()) {
            const std::optional<Value> tier = text.IsString() ? Json::TryParse(text.AsString()) : std::nullopt;
            if (!tier || !tier->IsMap()) throw Rejected{"Could not parse prize tier JSON: " + text.ToString()};
            const Ref<PrizeTier> prize = PrizeTier::Parse(*tier);
            if (!prize) throw Rejected{"Could not parse a prize."};
            m_event.m_prizeTiers.push_back(prize);
        }
        // Ascending, whatever order the record had: percentiles 50, 1, 10 become 1, 10, 50. Tiers
        // with equal percentiles may end up in either order.
        std::ranges::sort(m_event.m_prizeTiers, {}, &PrizeTier::Percentile);
    }

    LiveEvent& m_event;
    // Empty until Read assigns it; ApplyABTest and the readers that use its keys must run after
    // that.
    Value m_raw;
};

// Only what parses as a map is kept: the record's own parse meets any fault again.
void LiveEvent::ReadAhead(const std::vector<Value>& records) {
    for (const Value& record : records) {
        if (!record.IsMap() || !record["rawData"].IsString()) continue;
        const std::string& text = record["rawData"].AsString();
        // Checked before parsing, so a text that occurs twice, or is still held from an earlier
        // call, costs no second parse.
        if (RawDataReadAhead().contains(text)) continue;
        if (std::optional<Value> raw = Json::TryParse(text); raw && raw->IsMap()) {
            RawDataReadAhead().emplace(text, std::move(*raw));
        }
    }
}

// Entries can be left over because a record without a valid eventID or dates fails before it
// reaches its rawData.
void LiveEvent::ForgetWhatWasReadAhead() { RawDataReadAhead().clear(); }

Ref<LiveEvent> LiveEvent::Parse(Value record) {
    if (!record.IsMap() || record.AsMap().empty()) {
        ZQ::LiveEvents.Log("Parse :: No data");
        return nullptr;
    }
    const auto event = New<LiveEvent>();
    // Must be set before Parser runs, since Read takes the record from the event.
    event->m_jsonData = record;
    // The saved state is lenient: a missing or mistyped key gives 0 or false rather than a
    // rejection. A score of 0 is never reported as waiting to be posted, because DirtyScore asks
    // for more than 0.
    event->m_scoreToPost = record["ScoreToPost"].IsInteger() ? record["ScoreToPost"].ToInt64() : 0;
    event->m_dirtyScore = record["DirtyScore"].IsBool() && record["DirtyScore"].AsBool();
    event->m_claimedReward = record["ClaimedReward"].IsBool() && record["ClaimedReward"].AsBool();
    event->m_viewedPrizes = record["ViewedPrizes"].IsBool() && record["ViewedPrizes"].AsBool();
    // Read before the try block because the handler below names the event by this id.
    if (!record["eventID"].IsString()) {
        ZQ::LiveEvents.Log("Failed to parse 'eventID'");
        return nullptr;
    }
    event->m_eventId = record["eventID"].AsString();
    try {
        // A half-filled event never reaches the caller: both a quiet false and a Rejected end in
        // null.
        return Parser(*event).Read() ? event : nullptr;
    } catch (const Rejected& rejected) {
        ZQ::LiveEvents.Error(Concat("-> '", event->m_eventId, "': ", rejected.message));
        return nullptr;
    }
}

}  // namespace Tarvo
