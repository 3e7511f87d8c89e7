// What the root does when the app or the player comes and goes.

#include <cmath>

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/flow/FlowManager.h"
#include "app/progress/BizLogic.h"
#include "app/sound/SoundPlayer.h"
#include "engine/core/Format.h"
#include "engine/platform/Bridge.h"
#include "engine/render/Screen.h"
#include "foundation/build/BuildPlatform.h"
#include "foundation/logging/ZQ.h"
#include "liveops/liveevents/LiveEventsManager.h"
#include "services/device/DevicePerformanceManager.h"
#include "services/device/PlatformUtils.h"
#include "services/notifications/LocalNotificationsManager.h"
#include "ui/hud/UIHudManager.h"

namespace {

constexpr float kInactivitySeconds = 300;
constexpr float kNoticeablePauseSeconds = 1;
constexpr float kFreshStartPauseSeconds = 90 * 60;

bool DeviceRotatesByItself() {
    const JavaObject resolver = Bridge::CurrentActivity().Call("getContentResolver").AsObject();
    const JavaObject settings = Bridge::FindClass("android.provider.Settings$System");
    // The 0 is what Android returns when the setting is missing, so an absent setting counts as
    // rotation being off.
    return settings.Call("getInt", resolver, "accelerometer_rotation", 0).ToInt() == 1;
}

bool CanScheduleNotifications() {
    // The editor skips the device checks below.
    if (Tarvo::BuildPlatform::IsEditor()) return true;
    const PlatformUtils& platform = PlatformUtils::Instance();
    return !platform.IsAndroidPC && !platform.IsConsole &&
           !Tarvo::DevicePerformanceManager::Instance().IsPerformanceCritical();
}

}  // namespace

void Rozu::CheckUserInactivity() {
    // The second flag lets the session stop be reported once per idle spell; UserInactivityReset
    // clears it.
    if (!m_userInactivityChecksEnabled || m_userInactivityFiveMinutesReached) return;
    // Exactly 300 seconds is not yet idle; the limit has to be passed.
    if (GetUserInactivityInSeconds() <= kInactivitySeconds) return;
    m_userInactivityFiveMinutesReached = true;
    TarvoAnalytics::ReportAppSessionStop("no_activity");
}

void Rozu::UserInactivityReset() {
    // Must be tested before the flags below are reset. After an app pause the checks are off, so
    // the return from one does not report a resumed gameplay session here.
    if (m_userInactivityChecksEnabled && m_userInactivityFiveMinutesReached &&
        TarvoAnalytics::m_GamePlaySessionRunning) {
        TarvoAnalytics::ReportGamePlaySessionResumed();
    }
    m_userInactivityResetAt = DateTime::Now();
    m_userInactivityChecksEnabled = true;
    m_userInactivityFiveMinutesReached = false;
}

float Rozu::GetUserInactivityInSeconds() {
    if (!m_userInactivityResetAt) return 0;
    return static_cast<float>((DateTime::Now() - *m_userInactivityResetAt).TotalSeconds());
}

void Rozu::OnApplicationFocus(bool focused) {
    if (!focused) return;
    // Read again at each gain of focus, since the player may have changed the system's rotation
    // setting while away.
    Screen::Rotation() = {
        .orientation = Screen::Orientation::AutoRotation, .toPortrait = false, .toLandscape = DeviceRotatesByItself()};
}

void Rozu::OnApplicationPause(bool paused) {
    // Repeated events with the same state are dropped, so each pause is paired with one resume,
    // and nothing is handled before StartGame.
    if (!_Instance || !mInitCompleted || paused == mAppWasPausedPreviously) return;
    mAppWasPausedPreviously = paused;

    ZQ::Rozu.Log("ROZU: OnApplicationPause({0}) starts", paused);
    Stopwatch handling;
    // The stopwatch runs only in development builds, so the time logged at the end means something
    // only there.
    if (Tarvo::BuildPlatform::IsDevelopment()) handling.Start();

    float secondsAway = 0;
    if (paused) {
        NotePause();
    } else {
        secondsAway = NoteResume();
    }
    if (Tarvo::LiveEventsManager::IsIntanced()) {
        Tarvo::LiveEventsManager::Instance()->OnApplicationPause(paused, secondsAway);
    }
    if (paused) {
        TarvoAnalytics::ReportAppMinimizedOrQuit();
        // Time in the background must not count as inactivity. The reset on return starts the
        // clock afresh and turns the checks back on.
        UserInactivityChecksDisabled();
    } else {
        TarvoAnalytics::ReportAppStartedOrMaximized();
        UserInactivityReset();
        // Two thresholds on the time away: 0.5 seconds does neither, 600 seconds only marks the
        // pause for the HUD, and 5400 seconds or more also counts as a fresh start.
        if (secondsAway >= kNoticeablePauseSeconds) UIHudManager::AppWasPaused = true;
        if (secondsAway >= kFreshStartPauseSeconds) GameProgress::BizLogic::m_AppStartedOrResumedAt = DateTime::Now();
    }
    if (CanScheduleNotifications()) Tarvo::LocalNotificationsManager::Instance()->OnAppPausedOrResumed(paused);
    ZQ::Rozu.Log("ROZU: OnApplicationPause({0}) took {1} ms", paused, handling.ElapsedMilliseconds());
}

void Rozu::NotePause() {
    m_lastAppPausedAt = DateTime::Now();
    if (!Tarvo::BuildPlatform::IsAmazon()) return;
    // On Amazon a pause during a run marks the HUD at once, however short it is, and leaves the
    // sound alone.
    if (_FlowManager->State == FlowManager::EState::InGame) {
        UIHudManager::AppWasPaused = true;
        return;
    }
    // Remembers whether the sound was on, so that the resume does not unmute a player who had it
    // muted.
    mResumeSoundAfterAppPause = !_SoundPlayer->IsSoundMuted();
    if (mResumeSoundAfterAppPause) _SoundPlayer->SetIsSoundMuted(true);
}

float Rozu::NoteResume() {
    // The wall clock can be set back during the pause, so a difference of -40 is taken as 40
    // seconds.
    const auto secondsAway = static_cast<float>(std::abs((DateTime::Now() - m_lastAppPausedAt).TotalSeconds()));
    ZQ::Rozu.Log("ROZU: APP has been paused {0} seconds", secondsAway);
    // The exchange clears the flag as it reads it, so one mute is undone only once.
    if (Tarvo::BuildPlatform::IsAmazon() && std::exchange(mResumeSoundAfterAppPause, false)) {
        _SoundPlayer->SetIsSoundMuted(false);
    }
    return secondsAway;
}

void Rozu::OnApplicationQuit() {
    // Quitting before the game has started is not reported, in line with the pause handling.
    if (mInitCompleted) TarvoAnalytics::ReportAppMinimizedOrQuit();
}
