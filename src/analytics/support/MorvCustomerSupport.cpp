/*
 * Opens the support desk for the current player. It finds or creates the lasting object that holds
 * the desk component, fills in the player's profile, country, language, payment and cloud save
 * details, then shows the desk and reports the launch. The interface's spinner doubles as a guard
 * against repeated taps.
 */
#include "analytics/support/MorvCustomerSupport.h"

#include "analytics/facade/AnalyticsContext.h"
#include "analytics/facade/TarvoAnalytics.h"
#include "analytics/telemetry/OvrixManager.h"
#include "app/boot/Rozu.h"
#include "app/localization/Localization.h"
#include "engine/core/Text.h"
#include "engine/ui/RectTransform.h"
#include "save/PersistenceManager.h"
#include "services/platform/CareDeskManager.h"
#include "services/platform/CountryLocator.h"
#include "ui/framework/GUIRoot.h"

namespace {

constexpr float kSpinnerSeconds = 0.5f;

// Reuses the object and its component if they exist, so repeated openings do not pile up desks.
Handle<CareDeskManager> FindOrMakeDesk() {
    Handle<GameObject> object = GameObject::Find(MorvCustomerSupport::kObjectName);
    if (!object) {
        // With the rectangle that a component of the interface needs; an object's transform is made with it.
        object = GameObject::Create(MorvCustomerSupport::kObjectName, nullptr, RectTransform::StaticType());
        // Only a newly made object needs this; it must outlive a scene change to be found again.
        KeepAcrossScenes(object);
    }
    if (const Handle<CareDeskManager> desk = object->GetComponent<CareDeskManager>()) return desk;
    return object->AddComponent<CareDeskManager>();
}

// Without an active cloud save, a fixed text is sent in place of the id.
std::string CloudSaveId() {
    const Ref<PersistenceManager>& persistence = Rozu::PersistenceManager();
    return persistence && persistence->IsCloudSaveActive() ? persistence->GetCloudUserId() : "CloudSaveNotEnabled";
}

}  // namespace

void MorvCustomerSupport::ShowDialogTarvo() {
    const Handle<GUIRoot> root = GUIRoot::Instance();
    // A spinner already turning, whoever started it, makes this request do nothing.
    if (root->IsSpinnerEnabled()) return;
    root->SetSpinner(true);
    // The spinner is cleared by time, not by the desk appearing. The root is fetched again because
    // it may be gone by then.
    Rozu::Wait(kSpinnerSeconds, {kNoOwner, [] {
                                     if (const Handle<GUIRoot> later = GUIRoot::Instance()) later->SetSpinner(false);
                                 }});

    mCareDeskManager = FindOrMakeDesk();
    CareDeskManager& desk = *mCareDeskManager;
    const std::string profileId = OvrixManager::OvrixProfileID();
    // All fields are set before showCaredesk, since the component is reused and would otherwise
    // keep values from an earlier opening.
    desk.environment = "PROD";
    desk.caredeskUID = CareDeskManager::ProductionAppKey();
    desk.country = Text::ToLower(CountryLocator::Instance()->GetCountry());
    desk.language = Text::ToLower(Localization::instance()->GetLanguageCode());
    desk.payer = TarvoAnalytics::m_TotalDollarsPurchased > 0;
    desk.inGamePlayerID = "OvrixProfileID(" + profileId + ")";
    desk.ovrixID = profileId;
    desk.misc = "CloudSaveID(" + CloudSaveId() + "),store(GooglePlay)";
    desk.showCaredesk();
    TarvoAnalytics::ReportMorvCareDeskLaunch();
}
