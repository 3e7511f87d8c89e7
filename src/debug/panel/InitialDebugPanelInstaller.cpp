/*
 * Fills the debug panel with the game's general sections and opens or closes it on input.
 * Install() is the entry point: it sets up the toggle input, tells the panel which prefab draws
 * which kind of action, then adds the sections one by one. Afterwards the work happens in
 * callbacks handed to the panel, most of which look up a singleton on each call instead of keeping
 * a pointer. Values passed as plain text are fixed at install time, while those passed as
 * callbacks stay current. Update() watches for the touch gesture, and both it and the input action
 * end in TogglePanel().
 */
#include "debug/panel/InitialDebugPanelInstaller.h"

#include "analytics/consent/AgeGateManager.h"
#include "analytics/providers/TarvoAnalyticsOvrix.h"
#include "analytics/telemetry/OvrixManager.h"
#include "app/boot/Rozu.h"
#include "debug/panel/DebugActionWidgets.h"
#include "debug/panel/DebugPanelDocumentation.h"
#include "debug/panel/DebugPanelPopups.h"
#include "debug/panel/MDebugPanel.h"
#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Register.h"
#include "engine/input/Input.h"
#include "engine/input/InputAction.h"
#include "engine/platform/BuildInfo.h"
#include "engine/ui/RectTransform.h"
#include "foundation/extensions/RichTextExtensions.h"
#include "foundation/extensions/TimeSpanExtensions.h"
#include "foundation/frames/FpsCounter.h"
#include "foundation/logging/GulpySharkLogger.h"
#include "foundation/logging/ZQ.h"
#include "liveops/liveevents/Leaderboard.h"
#include "liveops/liveevents/LiveEvent.h"
#include "liveops/liveevents/LiveEventsManager.h"
#include "liveops/missions/MissionAchievementsManager.h"
#include "liveops/missions/NewMission.h"
#include "save/PersistenceManager.h"
#include "services/consent/UserMessagingPlatformManager.h"
#include "services/device/DevicePerformanceManager.h"
#include "services/device/DynamicDevicePerformanceTunner.h"
#include "services/platform/FirebaseManager.h"
#include "services/server/TarvoServer.h"
#include "ui/framework/PopupManager.h"

namespace MorvaneDebugPanel {

namespace Build = DebugActionsSectionExtensions;

namespace {
// The count must match exactly; see Update() for how a fourth finger is treated.
constexpr int kFingersThatToggle = 3;
// Shared by all sections added in this file, so priority alone doesn't order them among
// themselves.
constexpr int kInitialPriority = 0;
constexpr int kSmoothFrames = 29;    // and more: green
constexpr int kPlayableFrames = 20;  // to 28: orange; fewer: red

// The instance is dereferenced without a test, so the manager must exist before any live event row
// is read.
Tarvo::LiveEventsManager& LiveEvents() { return *Tarvo::LiveEventsManager::Instance(); }

// Guards each use of CurrentLiveEvent() in this file. It is asked anew every time because an event
// can end while the panel is open.
bool HasLiveEvent() { return LiveEvents().HasCurrentLiveEvent(); }

// Turns the callback-style leaderboard request into a task that can be awaited. The coroutine
// waits until the callback delivers the entries, then writes one line with name and score per
// entry. An empty list gives an empty text.
Task<std::string> LeaderboardText() {
    if (!HasLiveEvent()) co_return "No Live Event";
    const Ref<Tarvo::LiveEvent> event = LiveEvents().CurrentLiveEvent();
    // The callback works on a copy of this object, which relies on copies sharing one result;
    // otherwise the co_await below would never see the list.
    const CompletionSource<Tarvo::LiveEventsManager::LeaderboardEntries> entries;
    // The callback's success flag is ignored: whatever list arrives completes the task, so the
    // waiting coroutine resumes after a failed request as well, provided the callback is called.
    LiveEvents().RequestLeaderboardEntries(
        event,
        {kNoOwner,
         [entries](bool, const Tarvo::LiveEventsManager::LeaderboardEntries& list) { entries.TrySetResult(list); }},
        true);
    std::string text;
    for (const Ref<Tarvo::Leaderboard::Entry>& entry : co_await entries.GetTask()) {
        text += Format("{0} {1}", entry->Name(), entry->Score()) + "\n";
    }
    co_return text;
}
}  // namespace

// All fields but the last are widget prefabs that RegisterWidgetPrefabs() passes on;
// ActionsContainerPopup is instantiated by ShowLogsShortcut(). A new prefab member needs a line
// here as well as its registration.
REGISTER(InitialDebugPanelInstaller) {
    FIELD(ButtonDebugActionWidgetPrefab);
    FIELD(InfoDebugActionWidget);
    FIELD(DynamicInfoDebugActionWidget);
    FIELD(ToggleDebugActionWidget);
    FIELD(IntSelectorDebugActionWidget);
    FIELD(LongSelectorDebugActionWidget);
    FIELD(FloatSelectorDebugActionWidget);
    FIELD(ButtonListSelectorDebugActionWidget);
    FIELD(ElementListSelectorDebugActionWidget);
    FIELD(ButtonLargeInfoDebugActionWidget);
    FIELD(ButtonConsoleDebugActionWidget);
    FIELD(ButtonActionsContainerDebugActionWidget);
    FIELD(ActionsContainerPopup);
}

// Input and prefabs come first, so that the panel knows how to draw the actions before sections
// are added. Meant to run once: a second call would replace _toggleAction and subscribe to every
// logger again, so each new log line would be raised twice.
void InitialDebugPanelInstaller::Install() {
    SetupToggleInput();
    RegisterWidgetPrefabs();
    AddLoggingSection();
    AddLiveEventsSection();
    AddMissionsSection();
    AddLocalisationSection();
    AddCloudSaveSection();
    AddPerformanceSection();
    AddLocalNotificationsSection();
    AddOvrixSection();
    AddFirebaseSection();
    AddAgeGateSection();
    AddConsentSection();
    AddGameServerSection();
    AddDeviceInfoSection();
    AddMiscSection();
}

// Both bindings belong to one action, so the middle mouse button and F1 share a single handler.
// The action is kept in a member, which Update() also uses to tell whether setup has happened.
void InitialDebugPanelInstaller::SetupToggleInput() {
    _toggleAction = New<InputAction>("ToggleDebugPanel", InputActionType::Button);
    _toggleAction->AddBinding("Mouse/middleButton");
    _toggleAction->AddBinding("<Keyboard>/F1");
    _toggleAction->Enable();
    // The handler calls a member function, so it names this as its owner. Callbacks that touch
    // only singletons pass kNoOwner instead.
    _toggleAction->performed +=
        Action<const InputAction::Context&>(this, [this](const InputAction::Context&) { TogglePanel(); });
}

// Toggles in the frame in which a new finger brings the count to exactly three. With two fingers
// resting, a third one landing gives fingers = 3 and landed = true; in the next frame no touch is
// in its Began phase, so holding the fingers still doesn't toggle again. A fourth finger makes the
// count 4 and does nothing, and lifting it back to three doesn't toggle either, since nothing
// landed.
void InitialDebugPanelInstaller::Update() {
    // Touches are ignored until SetupToggleInput() has created the action.
    if (!_toggleAction) return;
    int fingers = 0;
    bool landed = false;
    for (const Touch& touch : Input::Touches()) {
        // Touches that stem from the mouse aren't fingers, and ended or cancelled ones have
        // already left the screen; counting them would spoil the exact match below.
        if (touch.isMouse || touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) continue;
        ++fingers;
        landed = landed || touch.phase == TouchPhase::Began;
    }
    if (landed && fingers == kFingersThatToggle) TogglePanel();
}

// Asks the panel for its state instead of keeping a flag, so it stays right when the panel is
// closed by other means. The panel is shown under this object's parent, not under the installer
// itself.
void InitialDebugPanelInstaller::TogglePanel() {
    if (MDebugPanel::IsVisible()) {
        MDebugPanel::Hide();
    } else {
        MDebugPanel::Show(GetTransform()->Parent(), false);
    }
}

// Ties each action type to the prefab that draws it. A section that uses a new action type needs
// an entry here.
void InitialDebugPanelInstaller::RegisterWidgetPrefabs() {
    MDebugPanel::RegisterWidgetPrefab<ButtonDebugAction>(ButtonDebugActionWidgetPrefab);
    MDebugPanel::RegisterWidgetPrefab<InfoDebugAction>(InfoDebugActionWidget);
    MDebugPanel::RegisterWidgetPrefab<DynamicInfoDebugAction>(DynamicInfoDebugActionWidget);
    MDebugPanel::RegisterWidgetPrefab<ToggleDebugAction>(ToggleDebugActionWidget);
    MDebugPanel::RegisterWidgetPrefab<IntSelectorDebugAction>(IntSelectorDebugActionWidget);
    MDebugPanel::RegisterWidgetPrefab<LongSelectorDebugAction>(LongSelectorDebugActionWidget);
    MDebugPanel::RegisterWidgetPrefab<FloatSelectorDebugAction>(FloatSelectorDebugActionWidget);
    MDebugPanel::RegisterWidgetPrefab<ButtonListSelectorDebugAction>(ButtonListSelectorDebugActionWidget);
    MDebugPanel::RegisterWidgetPrefab<ElementListSelectorDebugAction>(ElementListSelectorDebugActionWidget);
    MDebugPanel::RegisterWidgetPrefab<ButtonLargeInfoDebugAction>(ButtonLargeInfoDebugActionWidget);
    // The asynchronous variant shares the prefab of the plain large info button, so a change to
    // that prefab affects both.
    MDebugPanel::RegisterWidgetPrefab<ButtonLargeInfoAsyncDebugAction>(ButtonLargeInfoDebugActionWidget);
    MDebugPanel::RegisterWidgetPrefab<ButtonConsoleDebugAction>(ButtonConsoleDebugActionWidget);
    MDebugPanel::RegisterWidgetPrefab<ButtonActionsContainerDebugAction>(ButtonActionsContainerDebugActionWidget);
}

// Errors turn red and warnings yellow; other types come back unchanged. Both the stored history
// and new lines pass through here, so a message looks the same whichever way it reaches the
// console.
std::string InitialDebugPanelInstaller::GulpySharkLogToPrettyLog(const GulpySharkLog& log) {
    if (log.LogType == GulpySharkLogType::Error) {
        return RichTextExtensions::FormatColor(log.Message, DebugPanelColorConstants::Red);
    }
    if (log.LogType == GulpySharkLogType::Warn) {
        return RichTextExtensions::FormatColor(log.Message, DebugPanelColorConstants::Yellow);
    }
    return log.Message;
}

// Gives each logger a console button fed in two ways: a callback that returns the logger's stored
// lines, and a raiseable that passes on lines logged afterwards. The list of loggers is read once,
// so a logger created later gets no button.
void InitialDebugPanelInstaller::AddLoggingSection() {
    const Ref<IDebugActionsSection> section = AddSection("Logging", false, kInitialPriority);
    const Ref<ButtonActionsContainerDebugAction> logs = Build::AddButtonActionsContainer(*section, "Logs");
    for (GulpySharkLogger* channel : ZQ::GetAllLoggers()) {
        // One raiseable per logger, so a new line reaches only the console of the channel it was
        // logged to.
        const Ref<Raiseables::Raiseable<std::string>> lines = New<Raiseables::Raiseable<std::string>>();
        // The lambda holds just a raw pointer and depends on the raiseable staying alive, which is
        // why the raiseable is handed to the action through Keep as its owner.
        channel->OnLogAdded() += Action<const GulpySharkLog&>(
            Keep(lines.Get()),
            [raw = lines.Get()](const GulpySharkLog& log) { raw->Raise(GulpySharkLogToPrettyLog(log)); });
        // The history is formatted when the callback runs, so it includes lines logged before the
        // panel was installed. The captured logger pointer is not owning, so the logger must
        // outlive the button.
        Build::AddButtonConsole(*logs, std::string(channel->Prefix()),
                                {kNoOwner,
                                 [channel] {
                                     TextList pretty;
                                     for (const GulpySharkLog& log : channel->Logs()) {
                                         pretty.push_back(GulpySharkLogToPrettyLog(log));
                                     }
                                     return pretty;
                                 }},
                                lines);
    }
    // The shortcut captures the Ref to the container, so it stays alive along with the callback.
    MDebugPanel::SetShortcutAction("Logs", {this, [this, logs] { ShowLogsShortcut(logs); }});
}

// Opens the very container that the Logging section holds, so the popup and the section offer the
// same consoles. The popup is instantiated inside the callback because its parent is known only
// then.
void InitialDebugPanelInstaller::ShowLogsShortcut(const Ref<ButtonActionsContainerDebugAction>& logs) {
    MDebugPanel::AddPopup({this, [this, logs](const Handle<RectTransform>& parent) {
                               // The namespace is spelled out because the prefab member of the
                               // same name hides the popup type inside this class.
                               const Handle<MorvaneDebugPanel::ActionsContainerPopup> popup =
                                   Instantiate(ActionsContainerPopup, parent);
                               popup->Setup("Logs", parent, logs, *logs);
                               return popup->GetGameObject();
                           }});
}

// The controls that need an event are tied to one predicate, yet their callbacks test for the
// event again, because it can end between the enabling of a control and its use. The information
// rows stay visible and fall back to a placeholder text.
void InitialDebugPanelInstaller::AddLiveEventsSection() {
    const Ref<IDebugActionsSection> section = AddSection("Live Events", false, kInitialPriority);
    const Callback<bool()> liveEventOnly(HasLiveEvent);
    Build::AddInfoDynamic(*section, {kNoOwner, [] { return Format("State: {0}", LiveEvents().GetState()); }});
    Build::AddInfoDynamic(*section, {kNoOwner, [] {
                                         // The manager's flag says that leaderboard events are
                                         // disabled, so it is negated to match the label.
                                         return Format("Leaderboard Events Enabled: {0}",
                                                       !Tarvo::LiveEventsManager::DisableLeaderboardEvents());
                                     }});
    Build::AddInfoDynamic(*section, {kNoOwner, [] {
                                         return HasLiveEvent() ? "Id: " + LiveEvents().CurrentLiveEvent()->EventId()
                                                               : std::string("Id: None");
                                     }});
    Build::AddButtonLargeInfo(*section, "Event info",
                              {kNoOwner,
                               [] {
                                   return HasLiveEvent() ? LiveEvents().CurrentLiveEvent()->GetInfoPretty()
                                                         : std::string("No Live Event");
                               }})
        ->SetEnabledPredicate(liveEventOnly);
    // Writing goes through UpdateScore() while the displayed number is ScoreToPost(), so what is
    // shown is the event's own figure and not the number typed in. Without an event the selector
    // shows 0 and ignores input.
    Build::AddLongSelector(
        *section, "Score", 1,
        {kNoOwner,
         [](int64_t score) {
             if (HasLiveEvent()) LiveEvents().CurrentLiveEvent()->UpdateScore(score);
         }},
        {kNoOwner, [] { return HasLiveEvent() ? LiveEvents().CurrentLiveEvent()->ScoreToPost() : int64_t{0}; }})
        ->SetEnabledPredicate(liveEventOnly);
    // The text comes from a request, so this uses the asynchronous button, which takes a task
    // instead of a finished string.
    Build::AddButtonLargeInfoAsync(*section, "Show Leaderboard", LeaderboardText)->SetEnabledPredicate(liveEventOnly);
    Build::AddButton(*section, "Post Laderboard Score",
                     {kNoOwner,
                      [] {
                          if (!HasLiveEvent()) return;
                          // This asks for all dirty scores to be posted, not just the one shown in
                          // the selector. The outcome goes to the log alone, as the button has no
                          // place to display it.
                          LiveEvents().PostAllDirtyScores(
                              {kNoOwner, [](bool success) { Log::Info(Format("Score posted: {0}", success)); }}, true);
                      }})
        ->SetEnabledPredicate(liveEventOnly);
}

// Both buttons fetch the current shark's missions when pressed, so they follow a change of shark.
// Before Rozu::_Instance exists the text is empty and the second button does nothing.
void InitialDebugPanelInstaller::AddMissionsSection() {
    const Ref<IDebugActionsSection> section = AddSection("Missions", false, kInitialPriority);
    Build::AddButtonLargeInfo(*section, "Current Shark Missions",
                              {kNoOwner, [] {
                                   std::string text;
                                   if (!Rozu::_Instance) return text;
                                   for (const Handle<NewMission>& mission :
                                        Rozu::_Instance->_MissionAchievementsManager->GetCurrentSharkMissions()) {
                                       text += mission->PrintInfoPretty() + "\n";
                                   }
                                   return text;
                               }});
    Build::AddButton(*section, "Make All Current Shark Missions Available",
                     {kNoOwner, [] {
                          if (!Rozu::_Instance) return;
                          for (const Handle<NewMission>& mission :
                               Rozu::_Instance->_MissionAchievementsManager->GetCurrentSharkMissions()) {
                              mission->SetAvailable();
                          }
                      }});
}

// The choice is made in the game's own language popup; this section only opens it and attaches the
// documentation text.
void InitialDebugPanelInstaller::AddLocalisationSection() {
    const Ref<IDebugActionsSection> section = AddSection("Localisation", false, kInitialPriority);
    Build::AddButton(
        *section, "Select Language",
        {kNoOwner, [] { PopupManager::Instance()->OpenPopup<UIPopup>(EPopupType::LanguageSelection, nullptr); }}, true)
        ->SetDocumentation(InitialDebugPanelDocumentation::Localisation_SelectLanguage);
}

void InitialDebugPanelInstaller::AddCloudSaveSection() {
    const Ref<IDebugActionsSection> section = AddSection("Cloud Save", false, kInitialPriority);
    Build::AddInfoDynamic(*section, {kNoOwner, [] {
                                         // The persistence manager can be null, in which case the
                                         // row reads "State: " with nothing after it.
                                         const Ref<PersistenceManager>& persistence = Rozu::PersistenceManager();
                                         return "State: " +
                                                (persistence ? EnumName(persistence->GetCloudState()) : std::string());
                                     }});
}

// The limits are tested from the top down, so each colour needs only its lower bound: 29 gives
// green, 28 and 20 give orange, 19 gives red. Swapping the tests would paint every playable rate
// orange.
std::string InitialDebugPanelInstaller::FramesPerSecondText(int framesPerSecond) {
    const Color color = framesPerSecond >= kSmoothFrames     ? DebugPanelColorConstants::Green
                        : framesPerSecond >= kPlayableFrames ? DebugPanelColorConstants::Orange
                                                             : DebugPanelColorConstants::Red;
    return "FPS: " + RichTextExtensions::FormatColor(ToText(framesPerSecond), color);
}

// The local reference serves the one fixed row below; the callbacks ask for the instance
// themselves and so capture nothing from this function, whose locals are gone by the time they
// run.
void InitialDebugPanelInstaller::AddPerformanceSection() {
    using Tarvo::DevicePerformanceManager;
    DevicePerformanceManager& device = DevicePerformanceManager::Instance();
    const Ref<IDebugActionsSection> section = AddSection("Performance", false, kInitialPriority);
    Build::AddInfoDynamic(
        *section, {kNoOwner, [] {
                       // Without a game instance or a frame counter the rate is taken as 0, which
                       // shows as a red "FPS: 0".
                       const bool counting = Rozu::_Instance && Rozu::_Instance->FpsCounter;
                       return FramesPerSecondText(counting ? Rozu::_Instance->FpsCounter->FramesPerSecond() : 0);
                   }});
    // The engine's setter and getter are passed directly, so the selector works on the real target
    // frame rate in steps of 1.
    Build::AddIntSelector(*section, "Max FPS", 1, Application::SetTargetFrameRate, Application::TargetFrameRate);
    Build::AddInfoDynamic(*section, {kNoOwner, [] {
                                         return Format(
                                             "Use Legacy Performance Calculations: {0}",
                                             DevicePerformanceManager::Instance().UseLegacyPerformanceCalculation());
                                     }});
    Build::AddEnum<Tarvo::DeviceQuality>(
        *section, "Device Quality",
        {kNoOwner,
         [](Tarvo::DeviceQuality quality) { DevicePerformanceManager::Instance().SetDeviceQuality(quality); }},
        {kNoOwner, [] { return DevicePerformanceManager::Instance().DeviceQuality(); }}, true);
    Build::AddInfoDynamic(*section, {kNoOwner, [] {
                                         const DevicePerformanceManager& manager = DevicePerformanceManager::Instance();
                                         return Format("Device Score: {0}/{1}", manager.DeviceScore(),
                                                       manager.MaxDeviceScore());
                                     }});
    // Evaluated once at install time and stored as text, unlike the rows around it, so a later
    // change would not be shown.
    Build::AddInfo(*section, Format("Is Performance Critical: {0}", device.IsPerformanceCritical()));
    Build::AddInfoDynamic(*section, {kNoOwner, [] {
                                         return Format("Using High End Shaders: {0}",
                                                       DevicePerformanceManager::Instance().UsingHighEndShaders());
                                     }});
    Build::AddInfoDynamic(
        *section,
        {kNoOwner, [] { return "Graphics Quality: " + DevicePerformanceManager::Instance().GetGraphicsQuality(); }});
    // Moves in steps of 0.1, for example from 1.0 to 1.1. No limits are applied here before the
    // value goes to the manager.
    Build::AddFloatSelector(
        *section, "Resolution Multiplier", 0.1f,
        {kNoOwner, [](float factor) { DevicePerformanceManager::Instance().SetResolutionMultiplier(factor); }},
        {kNoOwner, [] { return DevicePerformanceManager::Instance().ResolutionMultiplier(); }});
    Build::AddButtonLargeInfo(
        *section, "Score Breakdown",
        {kNoOwner, [] { return DevicePerformanceManager::Instance().GetDeviceScoreBreakdownString(); }});
    // Without a game instance the setter does nothing and the getter reports false, so the toggle
    // reads as off.
    Build::AddToggle(*section, "Automatic Tunning Enabled",
                     {kNoOwner,
                      [](bool on) {
                          if (Rozu::_Instance) Rozu::_Instance->DynamicDevicePerformanceTunner->SetEnabled(on);
                      }},
                     {kNoOwner, [] {
                          // The instance test comes first, so the tuner is not touched when there
                          // is no instance.
                          return Rozu::_Instance && Rozu::_Instance->DynamicDevicePerformanceTunner->TunningEnabled();
                      }});
}

// Platform support is read once, but the state is looked up on every call because the manager can
// be created or change state after installation. A null manager is shown as "Missing".
void InitialDebugPanelInstaller::AddOvrixSection() {
    const Ref<IDebugActionsSection> section = AddSection("Ovrix", false, kInitialPriority);
    Build::AddInfo(*section, Format("Platform Supported: {0}", ::TarvoAnalyticsOvrix::IsPlatformSupported()));
    Build::AddInfoDynamic(*section, {kNoOwner, [] {
                                         const Ref<OvrixManager>& ovrix = ::TarvoAnalyticsOvrix::m_ovrixManager;
                                         return "State: " + (ovrix ? EnumName(ovrix->State()) : std::string("Missing"));
                                     }});
}

// Support for the platform is fixed text; the other rows read their flags through callbacks, so
// they show initialisation finishing after the panel was installed.
void InitialDebugPanelInstaller::AddFirebaseSection() {
    const Ref<IDebugActionsSection> section = AddSection("Firebase", false, kInitialPriority);
    Build::AddInfo(*section, Format("Platform Supported: {0}", FirebaseManager::IsPlatformSupported()));
    Build::AddInfoDynamic(*section, {kNoOwner, [] { return Format("Inited: {0}", FirebaseManager::IsInitied); }});
    Build::AddInfoDynamic(*section, {kNoOwner, [] { return Format("Ready: {0}", FirebaseManager::IsReady); }});
    Build::AddInfoDynamic(
        *section, {kNoOwner, [] { return Format("Analytics Enabled: {0}", FirebaseManager::AnalyticsEnabled); }});
    Build::AddInfoDynamic(
        *section,
        {kNoOwner, [] { return Format("Crashlytics Enabled: {0}", FirebaseManager::IsIsCrashlyticsEnabled()); }});
}

// Driven by a small table: each entry pairs a text pattern with a function that reads one value
// from the gate, and the loop turns it into a live row. To add a row, add an entry to the table.
void InitialDebugPanelInstaller::AddAgeGateSection() {
    const Ref<IDebugActionsSection> section = AddSection("AgeGate", false, kInitialPriority);
    struct Row {
        const char* format;
        // A plain function pointer, so the lambdas in the table must not capture anything; the
        // gate reaches them as an argument.
        bool (*read)(const AgeGateManager&);
    };
    for (const Row& row : {
             Row{"Is Query Completed: {0}", [](const AgeGateManager& gate) { return gate.IsUserAgeQueryCompleted(); }},
             Row{"Is Child: {0}", [](const AgeGateManager& gate) { return gate.IsUserAChild(); }},
             Row{"Analytics Allowed: {0}", [](const AgeGateManager& gate) { return gate.AnalyticsTickState; }},
             Row{"Marketing Allowed: {0}", [](const AgeGateManager& gate) { return gate.MarketingTickState; }},
             Row{"Is Adult With Analytics Allowed: {0}",
                 [](const AgeGateManager& gate) { return gate.IsAdultWithAnalyticsAllowed(); }},
             Row{"Is Adult With Marketing Allowed: {0}",
                 [](const AgeGateManager& gate) { return gate.IsAdultWithMarketingAllowed(); }},
         }) {
        // The row is captured by value because the table is a temporary that is gone once the loop
        // ends, while the callback lives on. The copied pattern pointer stays valid since it
        // points to a string literal. The gate instance is looked up on each call, so the answers
        // follow the player's choices.
        Build::AddInfoDynamic(*section,
                              {kNoOwner, [row] { return Format(row.format, row.read(*AgeGateManager::Instance())); }});
    }
}

// The single row is worked out at install time and has no callback, so it doesn't change
// afterwards.
void InitialDebugPanelInstaller::AddConsentSection() {
    const Ref<IDebugActionsSection> section = AddSection("Consent", false, kInitialPriority);
    Build::AddInfo(*section, Format("Platform Supported: {0}", UserMessagingPlatformManager::IsPlatformSupported()));
}

// The login state is read through the server instance on each call. That instance is dereferenced
// untested, so it has to exist by the time the row is first read.
void InitialDebugPanelInstaller::AddGameServerSection() {
    const Ref<IDebugActionsSection> section = AddSection("Game Server", false, kInitialPriority);
    Build::AddInfoDynamic(*section,
                          {kNoOwner, [] { return Format("Logged In: {0}", TarvoServer::Instance()->IsLogged()); }});
}

// The version is fixed text, while the time is read anew on each call. UnscaledNow() is taken as a
// number of seconds and turned into a span before formatting, so a value of 90 stands for one and
// a half minutes.
void InitialDebugPanelInstaller::AddMiscSection() {
    const Ref<IDebugActionsSection> section = AddSection("Misc", false, kInitialPriority);
    Build::AddInfo(*section, Concat("Version: ", BuildInfo::Version()));
    Build::AddInfoDynamic(*section, {kNoOwner, [] {
                                         return "Time: " + Tarvo::TimeSpanExtensions::ToStringRelevantDHMS(
                                                               TimeSpan::FromSeconds(Time::UnscaledNow()));
                                     }});
}

}  // namespace MorvaneDebugPanel
