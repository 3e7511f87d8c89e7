/*
 * Reports the app's life around the runs: sessions, pauses, loading times, cloud saves and clicks.
 * Minimizing the app stores the time in m_pauseDateTime, and the next start or return uses it to
 * decide whether retention counters are due. Two flags follow the gameplay session, one for
 * whether it is running and one for whether its event has been sent. A loading time is measured
 * between a start call and a report call with the same action.
 */
#include "analytics/facade/AnalyticsSenders.h"
#include "engine/platform/SystemInfo.h"
#include "foundation/logging/ZQ.h"

namespace TarvoAnalytics {
namespace {

constexpr double kRetentionPause = 60;  // seconds away after which a return counts anew

void ReportRetentionCounters() {
    for (const Ref<Sender>& sender : m_analyticsSenders) {
        // The try block sits inside the loop, so a NullError from one sender is logged and the
        // others still get their counters. Exceptions of other types are passed on to the caller.
        try {
            sender->ReportRetentionCounters(GetSpenderType(), ToText(m_GameDay), ToText(m_RealDay),
                                            ToText(m_DaysInARow), ActiveSharkName(), GetSharkProgression(),
                                            /*FriendBonus=*/0, /*loggedInFacebook=*/false, /*facebookFriends=*/-1);
        } catch (const NullError& error) {
            ZQ::Analytics.Error(Concat("ReportRetentionCounters has a null argument exception: ", error));
        }
    }
}

/// Saving and loading must never fail because of a report.
template <class Report>
void IgnoringFailure(Report report) {
    try {
        // Only exceptions derived from std::exception are swallowed; anything else still reaches
        // the caller.
        report();
    } catch (const std::exception&) {
    }
}

}  // namespace

void ReportAppStartedOrMaximized() {
    Send(&Sender::StartSession);
    // MinValue stands for an app that has not been paused yet, so a fresh start counts at once. A
    // return after 59 seconds does not count, and one after 60 does.
    const bool neverPaused = m_pauseDateTime == DateTime::MinValue();
    if (neverPaused || (DateTime::Now() - m_pauseDateTime).TotalSeconds() >= kRetentionPause) ReportRetentionCounters();
    // A gameplay session that was running when the app went away is reported again on return.
    if (m_GamePlaySessionRunning) ReportGamePlaySessionResumed();
}

void ReportAppMinimizedOrQuit() {
    m_pauseDateTime = DateTime::Now();
    Send(&Sender::EndSession);
    ReportAppSessionStop("app_closed");
}

void ReportAppSessionStop(std::string_view stopCause) { Send(&Sender::ReportAppSessionStop, stopCause); }

// Sends the event only if none has gone out yet. ReportGamePlaySessionStop leaves
// m_GamePlaySessionWasStarted set, so a later start just marks the session as running.
void ReportGamePlaySessionStart() {
    if (!m_GamePlaySessionWasStarted) ReportGamePlaySessionResumed();
    m_GamePlaySessionRunning = true;
}

void ReportGamePlaySessionResumed() {
    Send(&Sender::ReportGamePlaySession);
    m_GamePlaySessionWasStarted = true;
}

void ReportGamePlaySessionStop() { m_GamePlaySessionRunning = false; }

// An existing start time is kept by try_emplace, so repeated starts of one action are measured
// from the first.
void ReportLoadingTimeStart(ELoadingTimesAction action) { mLoadingTimesStartedAt.try_emplace(action, DateTime::Now()); }

// Without a matching start this returns 0 and sends nothing. The entry is removed after the
// report, so the action can be timed afresh and a second call in a row gives 0.
float ReportLoadingTimeNow(ELoadingTimesAction action) {
    if (!mLoadingTimesStartedAt.contains(action)) return 0;
    const auto seconds = static_cast<float>((DateTime::Now() - mLoadingTimesStartedAt[action]).TotalSeconds());
    Send(&Sender::ReportLoadingTimes, EnumName(action), seconds);
    mLoadingTimesStartedAt.erase(action);
    return seconds;
}

void ReportCloudSaveError(std::string_view errorMessage) {
    IgnoringFailure([&] { Send(&Sender::ReportCloudSaveError, errorMessage); });
}

void ReportCloudSavePrompt(std::string_view context, std::string_view outcome) {
    // The device model is read inside the lambda, so a failure there is swallowed as well.
    IgnoringFailure([&] { Send(&Sender::ReportCloudSavePrompt, context, SystemInfo::Current().deviceModel, outcome); });
}

void ReportABTestExperiment(std::string_view experimentName, std::string_view experimentGroup, bool justStarted,
                            std::string_view mainExperimentName) {
    Send(&Sender::ReportABTestExperiment, experimentName, experimentGroup, justStarted,
         mainExperimentName.empty() ? "none" : mainExperimentName);
}

void ReportUIButtonClick(EUIButton uiButton, std::string_view origin) {
    ReportUIButtonClick(EnumName(uiButton), origin);
}

void ReportUIButtonClick(std::string_view uiButton, std::string_view origin) {
    Send(&Sender::ReportUIButtonClick, uiButton, origin);
}

void ReportLiveEventScoreUpdated(std::string_view eventID, std::string_view eventType, int64_t score) {
    Send(&Sender::ReportLiveEventScoreUpdated, eventID, eventType, score);
}

void ReportViewedLiveEventInfo(std::string_view eventId, std::string_view context) {
    Send(&Sender::ReportViewedLiveEventInfo, eventId, context);
}

void ReportViewedLiveEventLeaderboard(std::string_view eventId) {
    Send(&Sender::ReportViewedLiveEventLeaderboard, eventId);
}

void ReportRateThisApp(std::string_view result) { Send(&Sender::ReportRateThisApp, result); }

void ReportReengagementNotification(std::string_view notification_day) {
    Send(&Sender::ReportReengagementNotification, notification_day);
}

}  // namespace TarvoAnalytics
