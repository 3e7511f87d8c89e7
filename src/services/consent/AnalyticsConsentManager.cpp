/*
 * Turns Firebase analytics on once Firebase, the age query and the consent request are all done.
 */
#include "services/consent/AnalyticsConsentManager.h"

#include "analytics/consent/AgeGateManager.h"
#include "services/consent/UserMessagingPlatformManager.h"
#include "services/platform/FirebaseManager.h"

namespace Tarvo::AnalyticsConsent {

void AnalyticsConsentManager::Init() {
    // Three separate sources report in no fixed order, so each of them triggers a refresh.
    FirebaseManager::OnInitialised += {this, &AnalyticsConsentManager::Refresh};
    AgeGateManager::Instance()->OnAgeReported += {this, &AnalyticsConsentManager::Refresh};
    UserMessagingPlatformManager::Instance()->OnConsentRequestFinished += {this, &AnalyticsConsentManager::Refresh};
}

void AnalyticsConsentManager::RefreshFirebase() {
    const AgeGateManager& ageGate = *AgeGateManager::Instance();
    // If a condition is still open, nothing happens; this method never switches analytics off.
    if (FirebaseManager::IsReady && ageGate.IsUserAgeQueryCompleted() &&
        UserMessagingPlatformManager::Instance()->IsConsentCompleted() && ageGate.IsAdultWithAnalyticsAllowed()) {
        FirebaseManager::SetAnalyticsEnabled(true);
    }
}

}  // namespace Tarvo::AnalyticsConsent
