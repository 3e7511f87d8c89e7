#include "analytics/facade/TarvoAnalytics.h"
#include "engine/core/Pending.h"

namespace TarvoAnalytics {

void ReportAgeGatePopupAction(EAgeGateAction action, EAgeGateSource source) { PENDING(); }

void ReportConsentFlowLegalTermsPopUp(EConsentFlowCompleted optionSelected) { PENDING(); }

void ReportConsentPopupCMP(std::string_view response, std::string_view cmpString, EConsentUMPSource source) {
    PENDING();
}

void ReportATTPopup(EATTPopupSource source, Morvane::AppTrackingTransparencyStatus status,
                    const AdLocation* adLocation) {
    PENDING();
}

std::string AttPopupGetFullStatusString(Morvane::AppTrackingTransparencyStatus status) {
    PENDING();
    return {};
}

void ReportMarketingID() { PENDING(); }

void ReportLocalNotificationShown(const Tarvo::NotificationDefinition& localNotif, std::string_view appState) {
    PENDING();
}

void ReportLocalNotificationReturn(const Tarvo::NotificationDefinition& localNotif, std::string_view appState) {
    PENDING();
}

void ReportLocalNotificationPermissionState(bool enabled, ELocalNotifPermissionZone zone) { PENDING(); }

void ReportLocalNotificationOSPermissionQuery(bool enabled, ELocalNotifPermissionZone zone) { PENDING(); }

void ReportCloudSavePopupAction(ECloudSavePopupName popupName, ECloudSavePopupAction popupAction) { PENDING(); }

void ReportMiscInfo(EMiscInfoKey key, std::optional<std::string_view> value) { PENDING(); }

void ReportSocialPlatformLoggin(std::string_view provider, int yearOfBirth, std::string_view gender) { PENDING(); }

void ReportGameLocalization() { PENDING(); }

void ReportMorvCareDeskLaunch() { PENDING(); }

void ReportOvrixLoading(std::string_view action) { PENDING(); }

}  // namespace TarvoAnalytics
