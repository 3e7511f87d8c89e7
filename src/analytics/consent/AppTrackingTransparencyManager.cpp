/*
 * Decides whether the system tracking prompt is due in a zone, shows it, optionally behind a popup
 * of the game's own, and then resumes the caller through a callback. CheckForAdsTracking parks the
 * callback and ad location in members, which the later steps read once a popup closes or the
 * system answers. The members hold one pending request, so one has to finish before the next
 * begins.
 */
#include "analytics/consent/AppTrackingTransparencyManager.h"

#include "analytics/consent/AgeGateManager.h"
#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/App.h"
#include "app/config/RemoteConfigManager.h"
#include "engine/core/Text.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/UIPopup.h"
#include "ui/hud/Popup_ResultsScreen.h"

using Status = Morvane::AppTrackingTransparencyStatus;

bool AppTrackingTransparencyManager::IsDue(EZone zone) const {
    if (!mEnabled) return false;
    const bool zoneMatches = zone == EZone::AfterAgeGate
                                 ? mFlow == EFlow::AfterAgeGate
                                 : mFlow == EFlow::AfterVideoAd || mFlow == EFlow::AfterVideoAdWithPrePopup;
    if (!zoneMatches) return false;
    const AgeGateManager& ageGate = *AgeGateManager::Instance();
    // AgeGateManager turns the marketing tick off when it chooses a European layout, so demanding
    // it there would hold the prompt back; being an adult is enough.
    return ageGate.Layout() == AgeGateManager::ELayout::NonEurope ? ageGate.IsAdultWithMarketingAllowed()
                                                                  : ageGate.IsUserAnAdult();
}

void AppTrackingTransparencyManager::CheckForAdsTracking(EZone zone, std::optional<AdLocation> adLocation,
                                                         Action<> callback) {
    if (!IsDue(zone)) return callback();
    const Status status = att->GetStatus();
    if (status == Status::Denied || status == Status::Authorized) return callback();
    if (status != Status::NotDetermined) return;  // the caller's own time limit covers this

    mCallback = std::move(callback);
    mAdLocation = std::move(adLocation);
    if (mFlow != EFlow::AfterVideoAdWithPrePopup) return Ask();

    // The pre-popup is shown once; while the flag stays set, later calls in this flow go straight
    // to the callback without asking.
    if (std::exchange(mPrePopupShown, true)) return mCallback();
    if (const Handle<Popup_ResultsScreen> results = PopupManager::Instance()->GetCurrentPopup<Popup_ResultsScreen>()) {
        results->ShowProgressShark(false);
        mResultsUnderPrePopup = results;
    }
    const Handle<UIPopup> popup = PopupManager::Instance()->OpenPopup<UIPopup>(
        EPopupType::AdsTargeted, {this, &AppTrackingTransparencyManager::OnPrePopupClosed});
    App::AddToPauseStack(popup);
}

void AppTrackingTransparencyManager::OnPrePopupClosed(ECloseAction closeAction) {
    if (const Handle<Popup_ResultsScreen> results = std::exchange(mResultsUnderPrePopup, nullptr))
        results->ShowProgressShark(true);
    // Declining here never reaches the system prompt, so the tracking status stays undetermined.
    if (closeAction != ECloseAction::AcceptButton) return mCallback();
    Ask();
}

void AppTrackingTransparencyManager::Ask() {
    TarvoAnalytics::ReportATTPopup(TarvoAnalytics::EATTPopupSource::shown, Status::Empty,
                                   mAdLocation ? &*mAdLocation : nullptr);
    // Subscribing comes before the request so that an immediate answer is not missed.
    att->RequestFinished() += {this, &AppTrackingTransparencyManager::RequestFinishedHandler};
    att->RequestAuthorization();
}

void AppTrackingTransparencyManager::RequestFinishedHandler(Status status) {
    // Unsubscribing keeps a later request from running this handler twice.
    att->RequestFinished() -= {this, &AppTrackingTransparencyManager::RequestFinishedHandler};
    TarvoAnalytics::ReportATTPopup(TarvoAnalytics::EATTPopupSource::result, status,
                                   mAdLocation ? &*mAdLocation : nullptr);
    if (mCallback) mCallback();
    if (status == Status::Authorized) TarvoAnalytics::ReportMarketingID();
}

void AppTrackingTransparencyManager::ApplyRemoteConfig(RemoteConfigManager& provider) {
    mEnabled = provider.GetVariableBoolean("AppTrackingTransparency.Enabled", mEnabled);
    const std::string flow = Text::ToLower(provider.GetVariableString("AppTrackingTransparency.Flow", ""));
    for (const EFlow candidate :
         {EFlow::Disabled, EFlow::AfterAgeGate, EFlow::AfterVideoAd, EFlow::AfterVideoAdWithPrePopup}) {
        // Whole names are compared without regard to case, so "aftervideoad" does not pick
        // AfterVideoAdWithPrePopup. An empty or unknown text leaves mFlow as it was.
        if (!flow.empty() && Text::ToLower(EnumName(candidate)) == flow) mFlow = candidate;
    }
}
