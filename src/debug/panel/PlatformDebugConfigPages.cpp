// The remote configuration page, a tree with its A/B-test overrides, and the local notifications page, every
// reminder's definition and schedule.

#include <algorithm>

#include "app/boot/Rozu.h"
#include "app/config/ABTestEntry.h"
#include "app/config/RemoteConfigManager.h"
#include "app/flow/FlowManager.h"
#include "app/localization/Localization.h"
#include "app/progress/BizLogic.h"
#include "app/utilities/MyUtils.h"
#include "debug/devpanel/CustomGUI.h"
#include "debug/panel/PlatformDebug.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "foundation/tasks/TaskExtensions.h"
#include "liveops/liveevents/LiveEvent.h"
#include "liveops/liveevents/LiveEventsManager.h"
#include "offers/discounts/SharkDiscount.h"
#include "offers/discounts/SharkDiscountsManager.h"
#include "offers/news/NewsOffer.h"
#include "offers/news/NewsOfferManager.h"
#include "services/notifications/LocalNotificationsManager.h"

namespace Gui = engine::ImmediateGui;
using engine::Value;

namespace {

// Draws two debug pages that are rebuilt on each pass, where the call that draws a button also
// reports its press. The configuration page picks the cached or the downloaded tree, shows its
// top-level maps as buttons and walks the open ones recursively, marking values that an A/B test
// replaced. The notifications page shows the times that reminders depend on, then one row per
// definition. What is open or selected lives in members of the class, so a press often shows its
// effect only on the next pass.
constexpr engine::Color kConfigSplitter{1, 235.0f / 255, 4.0f / 255, 1};
constexpr float kConfigSplitterThickness = 5;
constexpr std::string_view kNotifTimePattern = "yyyy-MM-dd HH:mm";

std::string ConfigValueText(const Value& value) { return value.IsNull() ? std::string("<null>") : value.ToString(); }

// False for a null value, for anything that is not a map and for an empty map, so the callers need
// no separate test for a configuration that has not arrived.
bool ConfigHasData(const Value& data) { return data.IsMap() && !data.AsMap().empty(); }

/// "time / time left" for a moment of the local clock.
std::string NotifWhenAndLeft(DateTime when) {
    // The moment must already be in local time, because it is compared with the local clock. A
    // moment in the past gives a negative number of seconds.
    return Concat(when.ToString(kNotifTimePattern), " / ",
                  MyUtils::secondsToReadable(static_cast<int>((when - DateTime::Now()).TotalSeconds())));
}

}  // namespace

void PlatformDebug::DrawRemoteConfig() {
    RemoteConfigManager& manager = RemoteConfigManager::Instance();
    // With no cached configuration in use, the page goes back to the downloaded one on each pass,
    // so a switch to CACHED lasts no longer than the pass in which it was pressed.
    if (!manager.IsUsingCachedRemoteConfig) mRenderCachedConfig = false;
    const Value& data = mRenderCachedConfig ? manager.DEV_GetRemoteConfig() : manager.DEV_GetDownloadedRemoteConfig();
    // The buttons come before the test for data, so the source can still be switched while the
    // chosen tree is empty. The tree was picked above, so a switch shows from the next pass.
    DrawRemoteConfigButtons(data);
    CustomGUI::Splitter(kConfigSplitter, kConfigSplitterThickness);
    if (!ConfigHasData(data)) return;

    const auto& previous = ABTestEntry::DEV_OverridenKeysByABtestPreviousValue;
    for (const auto& [key, value] : data.AsMap()) {
        if (!value.IsMap()) continue;
        // The lookup comes first because the index operator would insert an entry for each key
        // that is merely drawn.
        const bool visible = mRemoteConfigVisibleKey.contains(key) && mRemoteConfigVisibleKey[key];
        // Overrides are recorded under dotted paths from the root, so comparing the start of the
        // path finds one at any depth below this key.
        const bool tested =
            std::ranges::any_of(previous, [&key](const auto& entry) { return entry.first.starts_with(key); });
        const std::string text = Concat(visible ? Concat(colorGreen, key, colorEnd) : key,
                                        tested ? "<color=#ffff00>  (ABTested)</color>" : "");
        // Only the stored flag changes here; the local copy keeps its old value, so the block
        // opens or closes on the next pass.
        if (Gui::Button(text, mButtonStyle)) mRemoteConfigVisibleKey[key] = !visible;
        if (visible) DrawRemoteConfigKey("", key, value, mShowAbTestBlocks, "");
    }
}

void PlatformDebug::DrawRemoteConfigButtons(const Value& data) {
    RemoteConfigManager& manager = RemoteConfigManager::Instance();
    if (Gui::Button(Concat("Remote-Config:\n", mRenderCachedConfig ? "CACHED" : "DOWNLOADED"), mButtonStyle)) {
        mRenderCachedConfig = !mRenderCachedConfig;
    }
    for (const auto& [label, visible] : {std::pair{"Expand\nALL", true}, std::pair{"Contract\nALL", false}}) {
        Gui::SameLine();
        // The button is drawn before the map test, so the row keeps its layout when there is
        // nothing to expand.
        if (!Gui::Button(label, mButtonStyle) || !data.IsMap()) continue;
        for (const auto& [key, value] : data.AsMap()) mRemoteConfigVisibleKey[key] = visible;
    }
    Gui::SameLine();
    // The label names the current state, not what a press will do.
    if (Gui::Button(Concat(mShowAbTestBlocks ? "SHOWING" : "HIDDING", "\nAB-Test Blocks"), mButtonStyle)) {
        mShowAbTestBlocks = !mShowAbTestBlocks;
    }
    // Applying a download is offered only while the game runs on the cached configuration.
    if (!manager.IsUsingCachedRemoteConfig) return;
    const bool downloaded = ConfigHasData(manager.DEV_GetDownloadedRemoteConfig());
    Gui::SameLine();
    // Without downloaded data the button is still drawn, in red, but a press does nothing.
    if (Gui::Button(Concat(downloaded ? colorGreen : colorRed, "Apply DOWNLOADED\nRemote-Config</color>"),
                    mButtonStyle) &&
        downloaded) {
        // The manager is filled first, and only then is the flow manager told to apply the
        // configuration. That task is not awaited, so drawing goes on while it runs.
        manager.PopulateWithCachedOrDownloadedConfig();
        Tarvo::TaskExtensions::FireAndForget(Rozu::_FlowManager->ApplyRemoteConfigAsync());
    }
}

void PlatformDebug::DrawRemoteConfigKey(const std::string& path, const std::string& mainKey, const Value& dictionary,
                                        bool showAbTestBlocks, const std::string& prefix) {
    // The path grows by one key and a dot per level: "Shop" gives "Shop.", its child "Prices"
    // gives "Shop.Prices.", and a value "gold" in there is looked up as "Shop.Prices.gold". It has
    // to match the form in which the overrides are recorded.
    const std::string fullPath = path + mainKey + ".";
    const bool abTestBlock = mainKey == "AB-Test" || mainKey == "AB-Tests";
    Gui::Label(Concat(prefix, abTestBlock ? colorGreen : colorCyan, "> ", mainKey, colorEnd), mLabelStyle);
    if (abTestBlock && !showAbTestBlocks) {
        // One switch serves all the A/B blocks, so touching any placeholder opens them all. The
        // flag was passed by value, so the rest of this top-level tree stays folded until the next
        // pass.
        if (Gui::Button(prefix + "   <touch to EXPAND>", mLabelStyle)) mShowAbTestBlocks = true;
        return;
    }
    if (!dictionary.IsMap()) return;
    const std::string childPrefix = prefix + "      ";
    const auto& previous = ABTestEntry::DEV_OverridenKeysByABtestPreviousValue;
    // Plain values are drawn in a first loop and nested maps in a second, so a value stays
    // directly under its own heading instead of following a child's whole subtree.
    for (const auto& [key, value] : dictionary.AsMap()) {
        if (value.IsMap()) continue;
        std::string text = ConfigValueText(value);
        // An overridden value shows the old one in red and the current one in green: 5 replaced by
        // 8 reads "5 >>ABTest>> 8", followed by the test's tag, or by empty brackets if no tag was
        // recorded.
        if (const auto found = previous.find(fullPath + key); found != previous.end()) {
            const auto tag = ABTestEntry::DEV_OverridenKeysByABtestDebugTag.find(fullPath + key);
            text =
                Concat(colorRed, ConfigValueText(found->second), colorEnd, " >>ABTest>> ", colorGreen, text, colorEnd,
                       "  ( ", tag != ABTestEntry::DEV_OverridenKeysByABtestDebugTag.end() ? tag->second : "", " )");
        }
        Gui::Label(Concat(childPrefix, colorYellow, "- ", key, colorEnd, ": ", text), mLabelStyle);
    }
    for (const auto& [key, value] : dictionary.AsMap()) {
        if (value.IsMap()) DrawRemoteConfigKey(fullPath, key, value, showAbTestBlocks, childPrefix);
    }
}

void PlatformDebug::DrawLocalNotifications() {
    Tarvo::LocalNotificationsManager* manager = Tarvo::LocalNotificationsManager::Instance();
    // While a text id is selected, its id and localized text take the place of the times; pressing
    // that text brings the times back.
    if (mLocalNotifBodyTid) {
        if (Gui::Button(Concat(*mLocalNotifBodyTid, "\n\n", colorYellow,
                               Localization::instance()->Get(*mLocalNotifBodyTid), colorEnd, "\n"),
                        mButtonStyle)) {
            mLocalNotifBodyTid.reset();
        }
    } else {
        DrawLocalNotificationTimes();
    }
    if (Gui::Button("Clean\nNotifications", mButtonStyle)) manager->RemoveAllScheduledNotifications();
    Gui::SameLine();
    if (Gui::Button("Fire\nNotifications", mButtonStyle)) {
        Tarvo::TaskExtensions::FireAndForget(manager->RefreshActiveNotificationsAsync());
    }
    for (const Ref<Tarvo::NotificationDefinition>& definition : manager->DEV_GetAllNotifDefs()) {
        DrawLocalNotificationDefinition(*definition);
    }
}

void PlatformDebug::DrawLocalNotificationTimes() {
    Tarvo::LocalNotificationsManager* manager = Tarvo::LocalNotificationsManager::Instance();
    const DateTime started = GameProgress::BizLogic::m_AppStartedOrResumedAt;
    Gui::Label(Concat("<color=#ffff00>APP Started at: </color>", started.ToString(kNotifTimePattern), " / ",
                      MyUtils::secondsToReadable(static_cast<int>((DateTime::Now() - started).TotalSeconds())),
                      "<color=#ffff00> Arrival: </color>", manager->DEV_GetArrivalTimeRange(),
                      "<color=#ffff00>  /  Max Daily Notif: </color>", manager->DEV_GetMaxDailyNotifications()),
               mLabelStyle);

    Tarvo::LiveEventsManager* liveEvents = Tarvo::LiveEventsManager::Instance();
    const Ref<Tarvo::LiveEvent> event = liveEvents->CurrentLiveEvent();
    // The event's end is in server time, so it is moved to the client's clock and then to local
    // time before the time left is worked out.
    Gui::Label(Concat("<color=#ffff00>Live-Event Ends at: </color>",
                      event ? NotifWhenAndLeft(liveEvents->ServerTimeToClientTime(event->EndDate()).ToLocalTime())
                            : std::string("no live event running")),
               mLabelStyle);

    const Ref<NewsOffer> offer = NewsOfferManager::Instance()->GetOfferToShow(true);
    Gui::Label(Concat("<color=#ffff00>NewsOfferIAP Ends at: </color>",
                      offer ? NotifWhenAndLeft(offer->endDateTime) : std::string("no newsOfferIAP running")),
               mLabelStyle);

    const Ref<SharkDiscount> discount = SharkDiscountsManager::Instance()->FindSharkWithDiscount(false);
    Gui::Label(Concat("<color=#ffff00>SharkDiscount Ends at: </color>",
                      discount ? NotifWhenAndLeft(discount->localEndDate) : std::string("no sharkDiscount running")),
               mLabelStyle);
}

// Draws one row whose last part is the first that applies: disabled, scheduled time, logged
// status, or the criteria. The early returns keep that order.
void PlatformDebug::DrawLocalNotificationDefinition(const Tarvo::NotificationDefinition& definition) {
    Tarvo::LocalNotificationsManager* manager = Tarvo::LocalNotificationsManager::Instance();
    if (Gui::Button(Concat(EnumName(definition.Category), " / ", definition.Sku), mButtonStyle)) {
        mLocalNotifBodyTid = definition.Tid;
    }
    Gui::SameLine();
    // Buttons serve as plain boxes here, and the press is ignored. Priority appears only when it
    // differs from 1, so 3 adds " (P:3)".
    Gui::Button(Concat(EnumName(definition.TimeStart), " + ", MyUtils::secondsToReadableMini(definition.DelayedSeconds),
                       definition.Priority != 1 ? Concat(" (P:", definition.Priority, ")") : std::string()),
                mButtonStyle);
    Gui::SameLine();
    if (!definition.Enabled) {
        Gui::Button("<color=#ff0000>DISABLED</color>", mButtonStyle);
        return;
    }
    const auto& entries = manager->DEV_GetAllNotifications();
    const auto entry = std::ranges::find_if(entries, [&definition](const Ref<Tarvo::NotificationEntry>& each) {
        // Category and Sku together identify a notification; if several entries match, the first
        // is shown.
        return each->Definition()->Category == definition.Category && each->Definition()->Sku == definition.Sku;
    });
    if (entry != entries.end()) {
        const int seconds = static_cast<int>(((*entry)->NotifyAt - DateTime::Now()).TotalSeconds());
        // Green while the moment lies ahead, red once it is reached or past.
        Gui::Button(Concat(seconds > 0 ? colorGreen : colorRed, MyUtils::secondsToReadableMini(seconds), colorEnd),
                    mButtonStyle);
        Gui::SameLine();
        // The date is rebuilt from the whole seconds left, so it can differ from the entry's own
        // time by a fraction of a second. A press fires this notification at once.
        if (Gui::Button(Concat("Day ", DateTime::Now().AddSeconds(seconds).ToString("d HH:mm")), mButtonStyle)) {
            manager->DEV_FireNotificationNow((*entry)->Definition()->CategoryAndSku());
        }
        return;
    }
    // The log is keyed by category and Sku joined with an underscore, so this text must keep the
    // same form or the status is not found.
    const std::string categoryAndSku = Concat(EnumName(definition.Category), "_", definition.Sku);
    if (const auto status = manager->DEV_NotifStatusLog.find(categoryAndSku);
        status != manager->DEV_NotifStatusLog.end()) {
        Gui::Button(status->second, mButtonStyle);
        return;
    }
    // With neither an entry nor a logged status, the row lists the definition's conditions, one
    // "key:value" per line, or "---" when there are none.
    std::vector<std::string> criteria;
    if (definition.Criteria.IsMap()) {
        for (const auto& [key, value] : definition.Criteria.AsMap())
            criteria.push_back(Concat(key, ":", ConfigValueText(value)));
    }
    Gui::Button(Concat(colorCyan, criteria.empty() ? std::string("---") : engine::Text::Join("\n", criteria), colorEnd),
                mButtonStyle);
}
