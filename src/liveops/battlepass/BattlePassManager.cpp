/*
 * Collects candidate seasons, makes at most one of them current, and carries that one through
 * purchases, saves and loads. Definitions become candidates when added, and enabling picks the
 * eligible one with the highest priority and records its id as started. From then on a definition
 * with that id can only revise the current season, not start it again. A purchase that finds no
 * running season waits in the preferences until the next one is enabled.
 */
#include "liveops/battlepass/BattlePassManager.h"

#include "analytics/facade/AnalyticsContext.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/config/ABTestEntry.h"
#include "app/config/RemoteConfigManager.h"
#include "app/localization/Localization.h"
#include "app/progress/GameProgress.h"
#include "engine/core/Json.h"
#include "engine/platform/Preferences.h"
#include "foundation/logging/ZQ.h"
#include "foundation/utilities/UtilValues.h"
#include "liveops/battlepass/BattlePassLocalStoreProduct.h"
#include "services/device/PlatformUtils.h"
#include "shop/iap/Content_IAP.h"
#include "shop/iap/InAppPurchase.h"
#include "shop/iap/ReconcilableIAP.h"

namespace {

constexpr std::string_view kPrefabFolder = "Prefabs/LiveEventsCollectables/";
constexpr std::string_view kIconFolder = "Textures/CollectablesIcons/";

std::vector<Ref<Tarvo::IAP::BattlePassLocalStoreProduct>> BattlePassProducts() {
    return Rozu::_Instance->m_settingsIAP->m_battlePassIAP();
}

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

// On consoles the pass is switched off before any product is registered, and IsActive then stays
// false whatever season is current.
void BattlePassManager::Initialize() {
    if (PlatformUtils::Instance().IsConsole) {
        mEnabled = false;
        return;
    }
    Tarvo::InAppPurchase::Products products;
    for (const auto& product : BattlePassProducts()) products.push_back(product);
    Tarvo::InAppPurchase::Instance()->AddProducts(products);
}

void BattlePassManager::AddBattlePassEvent(const Value& eventDict, const std::string& eventId, DateTime startDate,
                                           DateTime endDate) {
    const NestedDictionary view(eventDict);
    // A definition without a version counts as version 1; one newer than this code understands is
    // skipped.
    if (view.GetInt("JSONVersion", 1) > JSONVersion) return;
    // Started ids outlive their season in the save, so a finished season that is still configured
    // ends up here instead of becoming a candidate again.
    if (Contains(mAllStartedEvents, eventId)) return ReviseCurrentEvent(eventDict, eventId, endDate);

    // The test is applied before the checks below read the definition, so they see its outcome.
    if (view.ContainsKey("AB-Test")) {
        ABTestEntry::ApplyABTest(view, "", "AB-Test", std::nullopt, "BattlePass");
        eventDict.Remove("AB-Test");
    }
    if (view.GetBool("Disabled")) return;
    if (const Value* criteria = view.Find("Criteria")) {
        if (!GameProgress::MeetsCriteria(*criteria, ZQ::BattlePass)) return;
        eventDict.Remove("Criteria");
    }
    Ref<BattlePassEvent> event;
    try {
        event = BattlePassEvent::PopulateEvent(eventDict, eventId, startDate, endDate);
    } catch (const std::exception& error) {
        return ZQ::BattlePass.Error(Concat("The battle pass '", eventId, "' cannot be read: ", error));
    }
    if (!event) return;
    const SharkStats& sharks = *SharkStats::OfRoot();
    const int highestOwned = static_cast<int>(sharks.GetHighestOwnedShark());
    // Decided once, on adding: a season whose trigger has already passed is never offered. With a
    // trigger at run 3, a player with 5 runs done discards it, while one with 2 keeps it as a
    // candidate until run 3. A minimum shark below the highest owned one discards it too, but an
    // equal one does not. Run counts below 1 and negative shark values set no condition.
    event->mDiscarted =
        (event->mActivateAtGameRunDone > 0 && event->mActivateAtGameRunDone < TarvoAnalytics::m_GameLoopDone) ||
        (static_cast<int>(event->mActivateAtMinSharkAcquired) >= 0 &&
         static_cast<int>(event->mActivateAtMinSharkAcquired) < highestOwned) ||
        (static_cast<int>(event->mActivateAtSharkAcquired) >= 0 &&
         sharks.IsSharkOwned(event->mActivateAtSharkAcquired));
    m_allEvents.push_back(event);
}

// Replaces the current season with a newer definition while keeping the player's progress. A
// missing revision number in the current definition counts as 0, so with revision 2 running,
// another 2 is ignored and a 3 is taken. Every early return leaves the current season untouched.
void BattlePassManager::ReviseCurrentEvent(const Value& eventDict, const std::string& eventId, DateTime endDate) {
    const NestedDictionary view(eventDict);
    if (!view.ContainsKey("Revision") || !CurrentEvent) return;
    const int current = NestedDictionary(CurrentEvent->mEventData).GetInt("Revision", 0);
    if (view.GetInt("Revision", 0) <= current) return;
    Ref<BattlePassEvent> revised;
    try {
        revised =
            BattlePassEvent::PopulateEvent(eventDict, eventId, CurrentEvent->m_startDate, CurrentEvent->m_endDate);
    } catch (const std::exception& error) {
        return ZQ::BattlePass.Error(Concat("The revision of the battle pass '", eventId, "' cannot be read: ", error));
    }
    // The id may belong to any season started before, and only the current one can be revised.
    if (!revised || revised->m_id != CurrentEvent->m_id) return;
    // Progress passes through JSON text, so it is read back just as it would be from a saved game.
    // The assignments below must follow, so that the new definition and the dates have the last
    // word over what was loaded.
    revised->Load(NestedDictionary(Json::Parse(Json::Write(CurrentEvent->Save()))));
    revised->mEventData = eventDict;
    revised->m_startDate = CurrentEvent->m_startDate;
    if (CurrentEvent->mDuration != 0) {
        // The new length counts from the original start, not from now: a season begun at noon on
        // the 1st and revised from 86400 to 172800 seconds ends at noon on the 3rd.
        if (CurrentEvent->mDuration > 0 && revised->mDuration > 0)
            revised->m_endDate = CurrentEvent->m_startDate.AddSeconds(revised->mDuration);
    } else if (revised->mDuration == 0) {
        revised->m_endDate = endDate;
    }
    CurrentEvent = revised;
    Rozu::SaveGame();
}

void BattlePassManager::AddBattlePassEventsFromRemoteConfig() {
    const Value skus = RemoteConfigManager::Instance().GetVariableObject("BattlePass_v2.Skus");
    if (!skus.IsMap()) return;
    // These entries bring no dates. A start of now with the minimum date as end puts the start
    // after the end, which PopulateEvent reads as a season running from now for its duration.
    for (const auto& [key, definition] : skus.AsMap()) {
        if (!definition.IsMap()) continue;
        // Each pass gets a copy, as adding one takes its A/B test and criteria out of the definition.
        AddBattlePassEvent(definition.Clone(), key, DateTime::Now(), DateTime::MinValue());
    }
}

bool BattlePassManager::IsEligible(const BattlePassEvent& event) const {
    if (event.mDiscarted) return false;
    const SharkStats& sharks = *SharkStats::OfRoot();
    const int highestOwned = static_cast<int>(sharks.GetHighestOwnedShark());
    const int minShark = static_cast<int>(event.mActivateAtMinSharkAcquired);
    // The run count must match exactly, so a season tied to run 3 can be chosen only while the
    // count is 3. The shark conditions stay met once reached, and all the conditions set must hold
    // together.
    return (event.mActivateAtGameRunDone < 1 || event.mActivateAtGameRunDone == TarvoAnalytics::m_GameLoopDone) &&
           (minShark < 0 || minShark <= highestOwned) &&
           (static_cast<int>(event.mActivateAtSharkAcquired) < 0 ||
            sharks.IsSharkOwned(event.mActivateAtSharkAcquired));
}

// Returns true only when this call made a season current; false also when one already was.
bool BattlePassManager::TryEnableBattlePass() {
    if (CurrentEvent || m_allEvents.empty()) return false;
    Ref<BattlePassEvent> winner;
    for (const Ref<BattlePassEvent>& event : m_allEvents) {
        // The comparison is strict, so among equal priorities the one added first wins: with 5, 7
        // and 7 the second is chosen.
        if (IsEligible(*event) && (!winner || event->mPriority > winner->mPriority)) winner = event;
    }
    if (winner) {
        CurrentEvent = winner;
        if (!Contains(mAllStartedEvents, winner->m_id)) mAllStartedEvents.push_back(winner->m_id);
        ApplyPendingPurchase();
        Rozu::SaveGame();
    }
    return static_cast<bool>(CurrentEvent);
}

// The order of the configured products carries meaning: index 0 is the premium pass, index 1 the
// one with the fast pass's tokens. Later products are not looked at, and -1 means no match.
int BattlePassManager::ProductIndexOf(const std::string& localId) {
    const auto products = BattlePassProducts();
    for (size_t index = 0; index < products.size() && index < 2; ++index) {
        if (products[index]->m_localId == localId) return static_cast<int>(index);
    }
    return -1;
}

// Needs a current season, which the caller sets just before.
void BattlePassManager::ApplyPendingPurchase() {
    const std::string pending = Preferences::GetString(kPendingPurchaseKey);
    if (pending.empty()) return;
    const int product = ProductIndexOf(pending);
    if (product < 0) return;  // kept for a product that may come back
    CurrentEvent->ApplyPremium(product == 1);
    // Removed once applied, or the same purchase would be granted again to the next season.
    Preferences::DeleteKey(kPendingPurchaseKey);
    Preferences::Save();
}

// A season can be current without being active, before its start or after its end.
bool BattlePassManager::IsActive() const { return mEnabled && CurrentEvent && CurrentEvent->IsActive(); }

std::vector<Ref<BattlePassEvent::Reward>> BattlePassManager::GetRewards() const {
    return CurrentEvent ? CurrentEvent->m_rewards : std::vector<Ref<BattlePassEvent::Reward>>{};
}

std::vector<Ref<BattlePassEvent::Reward>> BattlePassManager::GetPremiumRewards() const {
    return CurrentEvent ? CurrentEvent->m_premiumRewards : std::vector<Ref<BattlePassEvent::Reward>>{};
}

TimeSpan BattlePassManager::GetTimeLeft() const { return CurrentEvent ? CurrentEvent->TimeLeft() : TimeSpan(); }

std::string BattlePassManager::GetLocalizedTitle() const {
    return CurrentEvent ? Localization::instance()->Get(CurrentEvent->m_tidTitle) : std::string();
}

std::string BattlePassManager::GetLocalizeTokenName() const {
    return CurrentEvent ? Localization::instance()->Get(CurrentEvent->m_tidToken) : std::string();
}

std::string BattlePassManager::GetPrefabPath() const {
    return Concat(kPrefabFolder, CurrentEvent ? CurrentEvent->m_collectablePrefabName : "");
}

std::string BattlePassManager::GetIconPath() const {
    return Concat(kIconFolder, CurrentEvent ? CurrentEvent->m_iconName : "");
}

void BattlePassManager::CollectableCollected() {
    if (CurrentEvent) CurrentEvent->CollectableCollected(false);
}

// Adds the tokens alone; the premium track is opened through ApplyPremium.
void BattlePassManager::FastPassBought() {
    if (CurrentEvent) CurrentEvent->GiveFastPassTokens();
}

void BattlePassManager::ConsumePurchase(const Ref<Tarvo::IAP::ReconcilableIAP>& record) {
    if (!record || record->BattlePassId.empty()) return;
    // A pass paid for once its season is over belongs to the next season: the next load drops this one.
    if (!CurrentEvent || DateTime::Now() > CurrentEvent->m_endDate) {
        // Stored apart from the game save and written at once, since there is no running season to
        // hold the purchase. TryEnableBattlePass picks it up through ApplyPendingPurchase.
        Preferences::SetString(kPendingPurchaseKey, record->BattlePassId);
        Preferences::Save();
        return;
    }
    CurrentEvent->ApplyPremium(ProductIndexOf(record->BattlePassId) == 1);
    Rozu::SaveGame();
}

void BattlePassManager::CheatBuyBattlePass(bool fastPremium) {
    if (!CurrentEvent) return;
    CurrentEvent->ApplyPremium(fastPremium);
    Rozu::SaveGame();
}

// Candidates are not saved, only the started ids and the current season; the rest must be added
// again from their definitions.
Value BattlePassManager::Save() const {
    Value saved = Value::NewMap();
    saved.Set("startedEvents", Value::ListOf(mAllStartedEvents));
    if (CurrentEvent) saved.Set("activeEvent", CurrentEvent->Save());
    return saved;
}

void BattlePassManager::Load(const Value& saved) {
    // Cleared first, so each early return below leaves no current season.
    CurrentEvent = nullptr;
    const NestedDictionary view(saved.IsMap() ? saved : Value());
    if (const Value* started = view.Find("startedEvents")) {
        mAllStartedEvents.clear();
        if (started->IsList()) {
            for (const Value& id : started->AsList())
                if (id.IsString()) mAllStartedEvents.push_back(id.AsString());
        }
        // This id is taken out of the started list, so a season under it can be added as a
        // candidate again.
        std::erase(mAllStartedEvents, std::string(battlePassKey));
    }
    const std::optional<NestedDictionary> active = view.GetNestedDictionary("activeEvent");
    if (!active) return;
    Ref<BattlePassEvent> event;
    try {
        const auto date = [&active](std::string_view key) {
            return active->ContainsKey(key) ? Util::GetDateTimeFromUnixTimestamp(active->GetInt(key)) : DateTime();
        };
        // The season is rebuilt from the definition stored with it, so it loads without the remote
        // configuration. Progress goes on top afterwards, as it needs the tiers to exist.
        event = BattlePassEvent::PopulateEvent(active->GetDictionary("EventData"), active->GetString("EventId"),
                                               date("StartDate"), date("EndDate"));
        if (!event) return;
        event->Load(*active);
    } catch (const std::exception& error) {
        return ZQ::BattlePass.Error(Concat("The saved battle pass cannot be read: ", error));
    }
    // Only a season that has ended is dropped: one whose start lies ahead (a clock set back, or a season made
    // current early) keeps its tiers and its purchase.
    if (DateTime::Now() > event->m_endDate) return;
    CurrentEvent = event;
}
