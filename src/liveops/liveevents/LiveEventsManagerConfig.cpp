/*
 * Turns the remote configuration carried by live events into shark discounts, battle passes, game
 * events and two regional features, and finds the event that sells a pack. RefreshConfigEvents
 * filters and sorts the live events into m_configEvents, and the other methods read that list.
 * ApplySharkDiscounts refreshes it first, while ApplyBattlePass, ApplyGameEvents and Apply4Roviz
 * dereference it as it stands, so a refresh has to come before them. Dates handed to the discount
 * and battle pass managers are converted from server time to client time on the way.
 */
#include <algorithm>

#include "analytics/facade/TarvoAnalytics.h"
#include "app/catalog/SharkStats.h"
#include "app/config/RemoteConfigManager.h"
#include "app/progress/BizLogic.h"
#include "liveops/battlepass/BattlePassManager.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "liveops/jam/QRVGGJManager.h"
#include "liveops/liveevents/LiveEvent.h"
#include "liveops/liveevents/LiveEventsManager.h"
#include "offers/discounts/SharkDiscountsManager.h"
#include "regional/sharkhome/QRVSharkHomeManager.h"
#include "regional/store/PackLocalStoreProduct.h"
#include "shop/iap/InAppPurchase.h"

namespace Tarvo {
namespace {

constexpr int kDefaultDiscountPriority = 5;
constexpr const char* kEventPackKey = "QRV.iap";

/// The configuration events that hold an object under `key`, newest first.
template <class Use>
void ForEachConfigObject(const std::vector<Ref<LiveEvent>>& events, std::string_view key, Use use) {
    for (const Ref<LiveEvent>& event : events) {
        if (!event->RemoteConfig()) continue;
        const Value* object = event->RemoteConfig()->Data().Find(key);
        // A missing key and a value of another type are both skipped, so `use` can call AsMap or
        // Find without checking.
        if (object && object->IsMap()) use(event, *object);
    }
}

void AddSharkDiscounts(const Ref<LiveEvent>& event, const Value& discounts, DateTime clientEnd) {
    SharkDiscountsManager& manager = *SharkDiscountsManager::Instance();
    for (const auto& [sharkName, discount] : discounts.AsMap()) {
        if (!discount.IsMap()) continue;
        const float gems = discount.GetOr("HardCurrencyDiscount", 0.0f);
        const float coins = discount.GetOr("SoftCurrencyDiscount", 0.0f);
        // One positive discount is enough: 0 gems with 20 coins goes on, while 0 with 0 is dropped
        // before it reaches the manager.
        if (gems <= 0 && coins <= 0) continue;
        const bool added = manager.AddSharkDiscount(
            SharkStats::ParseSharkType(sharkName), clientEnd, event->EventId(),
            discount.GetOr("HardCurrencyPriceAfterDiscount", 0), discount.GetOr("SoftCurrencyPriceAfterDiscount", 0),
            discount.GetOr("Priority", kDefaultDiscountPriority), /*newUserOnly=*/false, gems, coins,
            /*disableLiveEvents=*/false, /*isSimulated=*/false);
        // Analytics hears of a discount only when the manager accepted it.
        if (added)
            TarvoAnalytics::ReportLiveOpsCalendar(TarvoAnalytics::ELiveOpsEventType::SharkDiscount, event->EventId());
    }
}

}  // namespace

void LiveEventsManager::RefreshConfigEvents() {
    std::vector<Ref<LiveEvent>> events;
    for (const Ref<LiveEvent>& event : m_liveEvents) {
        if (event && !event->Ended() && event->MeetsParticipationRequirements()) events.push_back(event);
    }
    // Newest start first. The sort is stable, so events that start together keep their order from
    // m_liveEvents: starts on days 1, 3 and 3 become 3, 3, 1, with the two 3s not swapped.
    std::ranges::stable_sort(events, std::ranges::greater{}, &LiveEvent::StartDate);
    std::vector<NestedDictionary> configs;
    for (const Ref<LiveEvent>& event : events) {
        if (event->RemoteConfig()) configs.push_back(*event->RemoteConfig());
    }
    // The move has to wait until the loop above has read `events`. The configurations keep the
    // same newest-first order, and the override is made even when the list is empty.
    m_configEvents = std::move(events);
    RemoteConfigManager::Instance().OverrideWithLiveEventsRemoteConfigs(std::move(configs));
}

void LiveEventsManager::ApplySharkDiscounts() {
    // With the flag off even the refresh is skipped, so m_configEvents keeps what it held before.
    if (!SharkDiscountsManager::mSharkDiscountsViaTarvoServer) return;
    RefreshConfigEvents();
    for (const Ref<LiveEvent>& event : *m_configEvents) {
        if (!event->RemoteConfig()) continue;
        const DateTime clientEnd = ServerTimeToClientTime(event->EndDate());
        const Value& config = event->RemoteConfig()->Data();
        if (const Value* discounts = config.Find("SharkDiscount"); discounts && discounts->IsMap())
            AddSharkDiscounts(event, *discounts, clientEnd);
        // The two formats are independent, and an event that holds both has both read. The older
        // one is walked here shark by shark; this one goes to the manager whole.
        if (const Value* discount = config.Find("SharkDiscountV2"); discount && discount->IsMap()) {
            if (SharkDiscountsManager::Instance()->ParseSharkDiscount(*discount, event->EventId(), clientEnd))
                TarvoAnalytics::ReportLiveOpsCalendar(TarvoAnalytics::ELiveOpsEventType::SharkDiscount,
                                                      event->EventId());
        }
    }
    // Runs once, after the discounts of all the events have been handed over.
    SharkDiscountsManager::Instance()->ApplyDiscountsFromRemoteConfig();
}

void LiveEventsManager::ApplyBattlePass() {
    if (GameProgress::BizLogic::m_userInCleanGroup) return;
    BattlePassManager& battlePass = *BattlePassManager::Instance();
    // Passes from the general remote configuration go in first, then those of the live events;
    // enabling comes last so that it can choose with both sources present.
    battlePass.AddBattlePassEventsFromRemoteConfig();
    ForEachConfigObject(
        *m_configEvents, "BattlePass_v2", [this, &battlePass](const Ref<LiveEvent>& event, const Value& pass) {
            battlePass.AddBattlePassEvent(pass, event->EventId(), ServerTimeToClientTime(event->StartDate()),
                                          ServerTimeToClientTime(event->EndDate()));
        });
    battlePass.TryEnableBattlePass();
}

void LiveEventsManager::ApplyGameEvents() {
    ForEachConfigObject(*m_configEvents, "GameEvents", [](const Ref<LiveEvent>& event, const Value& config) {
        GameEventsManagersController::Instance()->InitGameEventManager(config, event);
    });
}

void LiveEventsManager::Apply4Roviz() {
    for (const Ref<LiveEvent>& event : *m_configEvents) {
        if (!event->RemoteConfig()) continue;
        const Value& config = event->RemoteConfig()->Data();
        if (const Value* jam = config.Find("LocalDAZ"); jam && jam->IsMap()) {
            // One event sets up at most one of the two: with both objects present the first wins,
            // and the second is tried only when the first is missing or is not a map.
            QRVGGJManager::Instance()->DAZMgr->InitDAZ(*jam, event);
        } else if (const Value* home = config.Find(localSharkName); home && home->IsMap()) {
            QRVSharkHomeManager::Instance()->InitSharkHome(*home, event);
        }
    }
}

// The active current event wins even when it doesn't hold the pack key. Without one, the first
// configuration event with the key is taken, which is the newest, since the list is sorted that
// way.
Ref<LiveEvent> LiveEventsManager::liveEventModelWithIAP() const {
    if (const Ref<LiveEvent> event = getActiveCurrentEvent()) return event;
    if (!m_configEvents) return nullptr;
    const auto found = std::ranges::find_if(
        *m_configEvents, [](const Ref<LiveEvent>& event) { return event->HasVariable(kEventPackKey); });
    return found == m_configEvents->end() ? nullptr : *found;
}

Ref<QRV::PackLocalStoreProduct> LiveEventsManager::needPurchasePackViaLiveEventConfig() const {
    const Ref<LiveEvent> event = liveEventModelWithIAP();
    const std::string name = event ? event->GetVariableString(kEventPackKey, "") : std::string();
    // No event, no variable and an empty variable all end up as an empty name, so one check covers
    // the three.
    if (name.empty()) return nullptr;
    const auto product = InAppPurchase::Instance()->getByAnalyticsName(name);
    return product ? product.As<QRV::PackLocalStoreProduct>() : nullptr;
}

DateTime LiveEventsManager::clientTimeEndDateTime(std::string_view productAnalyticsName) const {
    const Ref<LiveEvent> event = liveEventModelWithIAP();
    // MinValue means that no event sells this product. The empty name needs its own test, because
    // it would equal the "" that an event without the key gives back.
    if (!event || productAnalyticsName.empty() || event->GetVariableString(kEventPackKey, "") != productAnalyticsName)
        return DateTime::MinValue();
    return ServerTimeToClientTime(event->EndDate());
}

}  // namespace Tarvo
