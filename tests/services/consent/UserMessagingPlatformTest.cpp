/*
 * Sends both kinds of consent request and both popup calls through the shared manager and checks
 * that none reports back, then writes the stored flag directly to see which values count as an
 * earlier consent.
 */
#include "analytics/facade/AnalyticsEnums.h"
#include "engine/platform/Preferences.h"
#include "services/consent/UserMessagingPlatformManager.h"
#include "support/Testing.h"

TEST(ConsentForm, NeverCompletesAndRemembersOnlyAnEarlierConsent) {
    UserMessagingPlatformManager& consent = *UserMessagingPlatformManager::Instance();
    int finished = 0;
    consent.OnConsentRequestFinished += {kNoOwner, [&finished] { ++finished; }};
    bool calledBack = false;
    for (const bool child : {true, false}) EXPECT_TRUE(consent.RequestConsentUmpAsync(child).IsCompleted());
    consent.TryShowConsentForm(TarvoAnalytics::EConsentUMPSource::FirstLoadingBar,
                               {kNoOwner, [&](bool) { calledBack = true; }});
    consent.TryShowPrivacyPolicyPopup({kNoOwner, [&](bool) { calledBack = true; }});
    // Two frames let deferred callbacks run, so the checks below also catch late calls.
    RunFrames(2);
    EXPECT_FALSE(calledBack);
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(consent.IsConsentCompleted());
    EXPECT_FALSE(consent.CanShowPrivacyPolicyOptionsButton());

    // Only 1 counts: 2 is non-zero yet gives false, so a plain truth test would fail here.
    for (const auto [stored, obtained] : {std::pair{1, true}, {2, false}, {0, false}}) {
        Preferences::SetInt("ConsentUMP.done", stored);
        EXPECT_EQ(consent.WasConsentObtainedPreviously(), obtained) << stored;
    }
}
