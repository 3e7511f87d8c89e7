/*
 * Reports consent, tracking permission, notifications, cloud saves, logins and the player's
 * country. Enums and platform values become text here and then go to the providers through Send.
 * Three reports remember what went before and stay silent on a repeat: the showing of the age gate
 * by a flag, logins by a list of provider names, and localization by the last language. The
 * country is sent from a callback, once its lookup has answered.
 */
#include <algorithm>

#include "analytics/consent/AgeGateManager.h"
#include "analytics/facade/AnalyticsSenders.h"
#include "app/localization/Localization.h"
#include "frontend/popups/Popup_AgeGate.h"
#include "offers/ads/AdLocation.h"
#include "services/notifications/NotificationDefinition.h"
#include "services/platform/CountryLocator.h"
#include "shop/storesdk/AppTrackingTransparency.h"

namespace TarvoAnalytics {
namespace {

using AttStatus = Morvane::AppTrackingTransparencyStatus;

// The defaults are what is sent when the popup has no ad location.
struct AttPlacement {
    std::string videoType = "noVideoAd";
    std::string placement = "afterAgeGate";
};

AttPlacement PlacementOf(const AdLocation* adLocation) {
    if (!adLocation) return {};
    // V4VC is sent as "Rewarded"; other ad types go out under their enum names.
    return {adLocation->Type == AdType::V4VC ? "Rewarded" : EnumName(adLocation->Type), EnumName(adLocation->Name)};
}

}  // namespace

void ReportAgeGatePopupAction(EAgeGateAction action, EAgeGateSource source) {
    if (action == EAgeGateAction::answered) {
        const AgeGateManager& ageGate = *AgeGateManager::Instance();
        Send(&Sender::ReportAgeGatePopupCompleted, ageGate.GetAge(),
             static_cast<int>(Popup_AgeGate::m_timeSpentInPopup), ageGate.IsAdultWithAnalyticsAllowed(),
             ageGate.IsAdultWithMarketingAllowed());
    } else if (action == EAgeGateAction::shown && !std::exchange(mConsentPopupAlreadyShown, true)) {
        // The exchange runs only for shown, so an answer never uses up the one report that the
        // flag allows.
        Send(&Sender::ReportAgeGatePopupShown, EnumName(source));
    }
}

void ReportConsentFlowLegalTermsPopUp(EConsentFlowCompleted optionSelected) {
    Send(&Sender::ReportConsentFlowLegalTermsPopUp, EnumName(optionSelected));
}

void ReportConsentPopupCMP(std::string_view response, std::string_view cmpString, EConsentUMPSource source) {
    Send(&Sender::ReportConsentPopupCMP, response, cmpString, EnumName(source));
}

void ReportATTPopup(EATTPopupSource source, Morvane::AppTrackingTransparencyStatus status,
                    const AdLocation* adLocation) {
    // Unless the source is result, the status passed in is ignored: shown with Authorized still
    // goes out as notDetermined.
    const std::string statusText =
        AttPopupGetFullStatusString(source == EATTPopupSource::result ? status : AttStatus::NotDetermined);
    const AttPlacement where = PlacementOf(adLocation);
    Send(&Sender::ReportATTPopup, EnumName(source), statusText, where.videoType, where.placement);
}

std::string AttPopupGetFullStatusString(Morvane::AppTrackingTransparencyStatus status) {
    switch (status) {
        case AttStatus::NotDetermined: return "ATTrackingManager.AuthorizationStatus.notDetermined";
        case AttStatus::Restricted: return "ATTrackingManager.AuthorizationStatus.restricted";
        case AttStatus::Denied: return "ATTrackingManager.AuthorizationStatus.denied";
        case AttStatus::Authorized: return "ATTrackingManager.AuthorizationStatus.authorized";
        case AttStatus::Empty: return {};
    }
    // Reached by a number that no case names, which goes out as digits. With no default label,
    // compilers can warn when a new status has no case.
    return std::to_string(static_cast<int>(status));
}

void ReportMarketingID() { Send(&Sender::ReportMarketingID); }

void ReportLocalNotificationShown(const Tarvo::NotificationDefinition& localNotif, std::string_view appState) {
    Send(&Sender::ReportLocalNotificationShown, EnumName(localNotif.Category), localNotif.Sku, localNotif.Tid,
         appState);
}

void ReportLocalNotificationReturn(const Tarvo::NotificationDefinition& localNotif, std::string_view appState) {
    Send(&Sender::ReportLocalNotificationReturn, EnumName(localNotif.Category), localNotif.Sku, localNotif.Tid,
         appState);
}

void ReportLocalNotificationPermissionState(bool enabled, ELocalNotifPermissionZone zone) {
    Send(&Sender::ReportLocalNotificationPermissionState, enabled, EnumName(zone));
}

void ReportLocalNotificationOSPermissionQuery(bool enabled, ELocalNotifPermissionZone zone) {
    Send(&Sender::ReportLocalNotificationOSPermissionQuery, enabled, EnumName(zone));
}

void ReportCloudSavePopupAction(ECloudSavePopupName popupName, ECloudSavePopupAction popupAction) {
    Send(&Sender::ReportCloudSavePopupAction, EnumName(popupName), EnumName(popupAction));
}

void ReportMiscInfo(EMiscInfoKey key, std::optional<std::string_view> value) {
    // An exception from a provider ends the round, so the providers after it in the list miss this
    // report, but the caller goes on.
    try {
        Send(&Sender::ReportMiscInfo, EnumName(key), value.value_or("isNull"));
    } catch (...) {  // a report of facts that nothing relies on
    }
}

void ReportSocialPlatformLoggin(std::string_view provider, int yearOfBirth, std::string_view gender) {
    // Compared by exact text. A later login with the same provider is skipped even if the year of
    // birth or the gender differs.
    if (std::ranges::find(socialPlatformLoginsAreadyNotified, provider) != socialPlatformLoginsAreadyNotified.end())
        return;
    socialPlatformLoginsAreadyNotified.emplace_back(provider);
    Send(&Sender::ReportSocialPlatformLoggin, provider, yearOfBirth, gender);
}

void ReportGameLocalization() {
    const std::string language = Localization::instance()->CurrentLanguage();
    if (previousLocalizationReported == language) return;
    // Remembered before the lookup is started, so a second call in the same language starts no
    // second lookup. A failed lookup is sent as "unknown" and not tried again until the language
    // changes.
    previousLocalizationReported = language;
    // The callback captures nothing, so it can run after this function has returned.
    CountryLocator::Instance()->FindCountry(false, {kNoOwner, [](bool success, const std::string& country) {
                                                        Send(&Sender::ReportGameLocalization,
                                                             success ? country : std::string("unknown"));
                                                    }});
}

void ReportMorvCareDeskLaunch() { Send(&Sender::ReportMorvCareDeskLaunch); }

void ReportOvrixLoading(std::string_view action) { Send(&Sender::ReportOvrixLoading, action); }

}  // namespace TarvoAnalytics
