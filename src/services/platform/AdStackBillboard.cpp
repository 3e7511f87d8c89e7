/*
 * Keeps an advert billboard inactive from Awake on. AwakeTarvo and FixedUpdateTarvo hold the
 * behaviour of a visible one: the first settles visibility and whether an impression may be
 * reported, the second reports it and hides the object on the results screen. They share
 * m_metricSent.
 */
#include "services/platform/AdStackBillboard.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/flow/FlowManager.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"
#include "services/platform/BidStackNativeAdsManager.h"

REGISTER(AdStackBillboard) {
    FIELD(m_location);
    OPTIONAL_FIELD(m_adTransform);
    FIELD(m_metricSent);
}

void AdStackBillboard::Awake() { GetGameObject()->SetActive(false); }

void AdStackBillboard::AwakeTarvo() {
    const auto ads = BidStackNativeAdsManager::Instance();
    // With the metric marked as sent, the camera test in FixedUpdateTarvo can never report from an
    // unsupported platform.
    if (!ads->IsAvailableForThisPlatform()) m_metricSent = true;
    GetGameObject()->SetActive(ads->IsEnabled());
}

void AdStackBillboard::FixedUpdateTarvo() {
    const auto camera = GameLogic::gameCamera();
    if (m_adTransform && camera && !m_metricSent && camera->IsOnScreen2D(m_adTransform->Position())) {
        // Set before reporting, so the next fixed step fails the test above and the impression
        // counts once.
        m_metricSent = true;
        TarvoAnalytics::ReportInGameAds("Bidstack", ToText(m_location));
    }
    if (Rozu::_FlowManager && Rozu::_FlowManager->State == FlowManager::EState::ResultsScreen) {
        GetGameObject()->SetActive(false);
    }
}
