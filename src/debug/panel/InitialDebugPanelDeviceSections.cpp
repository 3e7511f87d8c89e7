// The initial installer's sections about the device: its reminders and what it says about itself.

#include "app/utilities/MyUtils.h"
#include "debug/panel/DebugPanelInstaller.h"
#include "debug/panel/InitialDebugPanelInstaller.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Screen.h"
#include "foundation/extensions/RichTextExtensions.h"
#include "foundation/extensions/TimeSpanExtensions.h"
#include "services/device/DeviceInfo.h"
#include "services/notifications/LocalNotificationsManager.h"

namespace MorvaneDebugPanel {

namespace Build = DebugActionsSectionExtensions;

namespace {

constexpr int kDeviceSectionsPriority = 0;

// Looks the manager up on every call, so the stored callbacks below hold no pointer to it. The
// instance is dereferenced untested and must exist whenever a row is read.
Tarvo::LocalNotificationsManager& Notifications() { return *Tarvo::LocalNotificationsManager::Instance(); }

// Lists each definition with its delay, which is stored in seconds: 3600 becomes a span of one
// hour.
std::string NotificationDefinitionsText() {
    std::string text;
    for (const Ref<Tarvo::NotificationDefinition>& definition : Notifications().DEV_GetAllNotifDefs()) {
        text += Concat(
            definition->Sku, " [",
            Tarvo::TimeSpanExtensions::ToStringRelevantDHMS(TimeSpan::FromSeconds(definition->DelayedSeconds)), "]\n");
    }
    return text;
}

// The set of rows is fixed when this runs, but the time left is worked out again each time a row's
// callback is called. A notification activated later gets a row only when the container is filled
// again.
void FillActiveNotifications(IDebugActionsContainer& container) {
    for (const Ref<Tarvo::NotificationEntry>& entry : Notifications().ActiveNotifications()) {
        // The entry is captured by value because the callback outlives the loop; the copied Ref
        // also keeps the entry alive for as long as the row needs it.
        Build::AddInfoDynamic(container, {kNoOwner, [entry] {
                                              return Concat(entry->Definition()->Sku, " [",
                                                            Tarvo::TimeSpanExtensions::ToStringWithMostRelevantPairDHMS(
                                                                entry->GetTimeLeftToNotify()),
                                                            " left]");
                                          }});
    }
}

// The position in this list is what FireNotificationNow receives, so both must walk the
// definitions in the same order. Sorting or filtering here alone would make a label fire a
// different notification.
std::vector<std::string> NotificationSkus() {
    std::vector<std::string> skus;
    for (const Ref<Tarvo::NotificationDefinition>& definition : Notifications().DEV_GetAllNotifDefs()) {
        skus.push_back(definition->Sku);
    }
    return skus;
}

// Fetches the definitions again and treats the index as a position in them. With three
// definitions, 0 to 2 are accepted, while -1 or 3 is logged as an error and nothing is fired.
void FireNotificationNow(int index) {
    const std::vector<Ref<Tarvo::NotificationDefinition>> definitions = Notifications().DEV_GetAllNotifDefs();
    if (index < 0 || index >= static_cast<int>(definitions.size())) {
        Log::Error("Error firing notification now");
        return;
    }
    // The cast depends on the range test above, as a negative index would turn into a huge
    // unsigned one.
    Notifications().DEV_FireNotificationNow(definitions[static_cast<size_t>(index)]->CategoryAndSku());
}

// Put together on each call, so the screen size and DPI are those at the moment of asking, not
// those at install time.
std::string DeviceSpecsText() {
    const SystemInfo& system = SystemInfo::Current();
    return Concat(Format("Processor Count: {0}", system.processorCount), "\n",
                  Format("Processor Frequency: {0} MHz", system.processorFrequency), "\n",
                  Format("RAM: {0} MB", system.systemMemorySize), "\n",
                  Format("VRAM: {0} MB", system.graphicsMemorySize), "\n",
                  Format("Shader Level: {0}", system.graphicsShaderLevel), "\n",
                  Format("Screen: {0}x{1}", Screen::Width(), Screen::Height()), "\n", Format("DPI: {0}", Screen::Dpi()),
                  "\n", "OS: ", system.operatingSystem, "\n", Format("Type: {0}", system.deviceType));
}

// Only NotReachable is shown in red; every other kind of connection counts as green.
std::string InternetText() {
    const NetworkReachability reachability = MyUtils::internetReachability();
    const Color color = reachability == NetworkReachability::NotReachable ? DebugPanelColorConstants::Red
                                                                          : DebugPanelColorConstants::Green;
    return "Internet: " + RichTextExtensions::FormatColor(EnumName(reachability), color);
}

}  // namespace

// Every callback here goes through Notifications() and touches nothing of the installer, which is
// why they all pass kNoOwner. The values therefore follow the manager's current state instead of a
// copy taken at install time.
void InitialDebugPanelInstaller::AddLocalNotificationsSection() {
    const Ref<IDebugActionsSection> section = AddSection("Local Notifications", false, kDeviceSectionsPriority);
    Build::AddInfoDynamic(*section, {kNoOwner, [] { return Format("Enabled: {0}", Notifications().IsEnabled()); }});
    Build::AddInfoDynamic(
        *section,
        {kNoOwner, [] { return Format("Enabled By The User: {0}", Notifications().NotificationEnabledByTheUser()); }});
    Build::AddInfoDynamic(*section, {kNoOwner, [] {
                                         return Format("Notifications Permission Granted: {0}",
                                                       Notifications().HasAppNotificationsPermissionGranted());
                                     }});
    Build::AddInfoDynamic(*section, {kNoOwner, [] {
                                         return Format("Ask For Permission At Boot: {0}",
                                                       Notifications().AskForUserPermissionAtBoot());
                                     }});
    // The toggle reads its state back from the manager, so a change made elsewhere is reflected
    // and there is no second flag to keep in step.
    Build::AddToggle(
        *section, "Update On Pause And Resume Enabled",
        {kNoOwner, [](bool enabled) { Notifications().SetNotificationUpdateOnPauseAndResumeEnabled(enabled); }},
        {kNoOwner, [] { return Notifications().NotificationUpdateOnPauseAndResumeEnabled(); }});
    Build::AddButtonLargeInfo(*section, "Show All Definitions", {kNoOwner, NotificationDefinitionsText});
    // The filler is passed as a function, so the rows are made when the panel calls it and not
    // during installation.
    Build::AddButtonActionsContainer(*section, "Show Active Notifications", {kNoOwner, FillActiveNotifications});
    Build::AddButtonLargeInfo(*section, "Active Notifications Breakdown",
                              {kNoOwner, [] { return Notifications().GetNotificationsStatusLogPretty(); }});
    // The two functions form a pair: the first supplies the labels, the second gets the index of
    // the chosen one.
    Build::AddButtonListSelector(*section, "Fire Notification Now", {kNoOwner, NotificationSkus},
                                 {kNoOwner, FireNotificationNow});
    // The predicate is asked again by callback, and it keeps the button disabled where the manager
    // can't list scheduled notifications.
    Build::AddButtonLargeInfo(
        *section, "Show All Scheduled Notifications",
        {kNoOwner, [] { return engine::Text::Join("\n", Notifications().GetScheduledNotifications()); }})
        ->SetEnabledPredicate({kNoOwner, [] { return Notifications().IsGetScheduledNotificationsSupported(); }});
}

// Model, name and the Android details are read once and stored as fixed text. The specs and the
// internet row are passed as functions because their values can change while the game runs.
void InitialDebugPanelInstaller::AddDeviceInfoSection() {
    const Ref<IDebugActionsSection> section = AddSection("Device Info", false, kDeviceSectionsPriority);
    const SystemInfo& system = SystemInfo::Current();
    Build::AddInfo(*section, "Model: " + system.deviceModel);
    Build::AddInfo(*section, "Name: " + system.deviceName);
    // The platform is tested at run time, so the Android queries are skipped elsewhere and those
    // four rows are simply absent.
    if (system.platform == RuntimePlatform::Android) {
        Build::AddInfo(*section, "Manufacturer: " + Tarvo::AndroidDeviceInfo::GetManufacturer());
        Build::AddInfo(*section, "Marketing Name: " + Tarvo::AndroidDeviceInfo::GetMarketingName());
        Build::AddInfo(*section, "Product: " + Tarvo::AndroidDeviceInfo::GetProduct());
        Build::AddInfo(*section, "Codename: " + Tarvo::AndroidDeviceInfo::GetCodename());
    }
    Build::AddButtonLargeInfo(*section, "Show Device Specs", {kNoOwner, DeviceSpecsText});
    Build::AddInfoDynamic(*section, {kNoOwner, InternetText});
}

}  // namespace MorvaneDebugPanel
