/*
 * Checks the reports on the age gate, the tracking prompt, sign-ins and single facts. The notebook
 * joins m_analyticsSenders and keeps a line for each report that gets through, so a suppressed
 * repeat shows as a missing line. Consent values are not passed in with the answer: they are read
 * from the shared AgeGateManager, which must be set before the report is made.
 */
#include "analytics/consent/AgeGateManager.h"
#include "analytics/facade/AnalyticsSenders.h"
#include "engine/core/Format.h"
#include "offers/ads/AdLocation.h"
#include "shop/storesdk/AppTrackingTransparency.h"
#include "support/Testing.h"

using namespace TarvoAnalytics;

namespace {

using Word = std::string_view;

/// Writes down the consent and platform reports that reach it.
struct Notebook : TarvoAnalyticsEventSender {
    void ReportAgeGatePopupShown(Word source) override { lines.push_back(Concat("shown ", source)); }
    // The unnamed number is not written down, so the expected lines hold the age and the two
    // consents alone.
    void ReportAgeGatePopupCompleted(int age, int, bool analytics, bool marketing) override {
        lines.push_back(Concat("answered ", age, " ", analytics, " ", marketing));
    }
    void ReportATTPopup(Word source, Word value, Word videoType, Word placement) override {
        lines.push_back(Concat("att ", source, " ", value, " ", videoType, " ", placement));
    }
    void ReportSocialPlatformLoggin(Word provider, int year, Word) override {
        lines.push_back(Concat("login ", provider, " ", year));
    }
    void ReportMiscInfo(Word key, Word value) override { lines.push_back(Concat("misc ", key, " ", value)); }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
};

using Lines = std::vector<std::string>;

}  // namespace

TEST(ConsentReports, AChildAnswersWithoutConsentAndTheGateIsShownOnce) {
    const Ref<Notebook> notebook = New<Notebook>();
    m_analyticsSenders.push_back(notebook);
    AgeGateManager::Instance()->OnAgeSet(12);
    ReportAgeGatePopupAction(EAgeGateAction::shown, EAgeGateSource::Homepage);
    // The gate has already been reported as shown, so this second showing leaves no line, although
    // its source differs.
    ReportAgeGatePopupAction(EAgeGateAction::shown, EAgeGateSource::Settings_Page);
    ReportAgeGatePopupAction(EAgeGateAction::answered, EAgeGateSource::Homepage);
    AgeGateManager::Instance()->OnAgeSet(30);
    // The child's answer cleared both ticks and the new age does not bring them back. With the
    // analytics tick alone set again, the adult's line reads True for analytics and False for
    // marketing.
    AgeGateManager::Instance()->AnalyticsTickState = true;
    ReportAgeGatePopupAction(EAgeGateAction::answered, EAgeGateSource::Homepage);
    EXPECT_EQ(notebook->Take(), (Lines{"shown Homepage", "answered 12 False False", "answered 30 True False"}));
}

TEST(ConsentReports, TrackingPromptsSignInsAndFactsAreReportedAsTheyAre) {
    const Ref<Notebook> notebook = New<Notebook>();
    m_analyticsSenders.push_back(notebook);
    using Morvane::AppTrackingTransparencyStatus;
    AdLocation video;
    video.Name = AdLocationName::SaveMe;
    video.Type = AdType::V4VC;
    // A prompt that is shown is reported as notDetermined whatever status is passed, here Denied.
    // With no video the last two words become noVideoAd and afterAgeGate.
    ReportATTPopup(EATTPopupSource::shown, AppTrackingTransparencyStatus::Denied, nullptr);
    // A result keeps its own status, and the video supplies the rest: the type V4VC is written as
    // Rewarded, followed by the location's name.
    ReportATTPopup(EATTPopupSource::result, AppTrackingTransparencyStatus::Authorized, &video);
    EXPECT_EQ(AttPopupGetFullStatusString(AppTrackingTransparencyStatus::Empty), "");
    ReportSocialPlatformLoggin("GooglePlay", 1990, "m");
    // A further sign-in with the same provider is not reported, so the year 1991 is missing from
    // the lines.
    ReportSocialPlatformLoggin("GooglePlay", 1991, "m");
    // A missing value is still sent, as the text isNull.
    ReportMiscInfo(EMiscInfoKey::OvrixProfileIdHistory, std::nullopt);
    EXPECT_EQ(notebook->Take(),
              (Lines{"att shown ATTrackingManager.AuthorizationStatus.notDetermined noVideoAd afterAgeGate",
                     "att result ATTrackingManager.AuthorizationStatus.authorized Rewarded SaveMe",
                     "login GooglePlay 1990", "misc OvrixProfileIdHistory isNull"}));
}
