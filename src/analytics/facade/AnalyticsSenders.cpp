/*
 * Chooses the analytics providers by build and platform and starts them. AddProviders fills
 * m_analyticsSenders, the list that Send walks, and InitAndRunProviders then starts each entry
 * with the shared user id. The second step can run again after a provider was added later, since
 * those already started are skipped.
 */
#include "analytics/facade/AnalyticsSenders.h"

#include "analytics/providers/TarvoAnalyticsAppsFlyer.h"
#include "analytics/providers/TarvoAnalyticsDummy.h"
#include "analytics/providers/TarvoAnalyticsOvrix.h"
#include "analytics/tracking/QRVTrackerBrisak.h"
#include "analytics/tracking/QRVTrackerUmeng.h"
#include "engine/core/Random.h"
#include "foundation/build/BuildPlatform.h"
#include "services/platform/FirebaseManager.h"

namespace TarvoAnalytics {
namespace {

bool mOvrixAlreadyAdded = false;
bool mAlreadyInitialized = false;

}  // namespace

void AddOvrixProvider() {
    if (std::exchange(mOvrixAlreadyAdded, true)) return;
    if (TarvoAnalyticsOvrix::IsPlatformSupported()) m_analyticsSenders.push_back(New<TarvoAnalyticsOvrix>());
}

void AddProvidersTarvo() {
    using namespace Tarvo::BuildPlatform;
    // A marketing build gets none of the providers below, but AddProviders still adds its own two.
    if (IsMarketingBuild()) return;
    if (IsDevelopment()) m_analyticsSenders.push_back(New<TarvoAnalyticsDummy>());
    AddOvrixProvider();
    if ((IsAndroid() && !IsAmazon()) || IsIos()) m_analyticsSenders.push_back(New<TarvoAnalyticsAppsFlyer>());
}

void AddProviders() {
    AddProvidersTarvo();
    m_analyticsSenders.push_back(New<QRV::QRVTrackerUmeng::QRVTarvoAnalyticsUmeng>());
    m_analyticsSenders.push_back(New<QRV::QRVTrackerBrisak::QRVTarvoAnalyticsBrisak>());
}

void InitAndRunProviders() {
    if (!std::exchange(mAlreadyInitialized, true)) ComputeDayCounters();
    // The id must exist before the loop, which hands it to each provider as it starts.
    if (!m_UserGUID || m_UserGUID->empty()) {
        m_UserGUID = Random::NewGuid();
        FirebaseManager::SetUserId(*m_UserGUID);
    }
    for (const Ref<Sender>& sender : m_analyticsSenders) {
        if (!std::exchange(sender->mAlreadyInitialized, true)) sender->InitAnalytics(*m_UserGUID);
    }
}

}  // namespace TarvoAnalytics
