/*
 * Checks the addresses and headers that MorvServicesRequests builds from settings, the build stage
 * and the telemetry session. The inputs are global: Setting overrides, the static m_ovrixManager
 * and BuildPlatform::selected. A test therefore sets them before it calls BuildUrl or
 * GenerateHeaders, and puts the manager and the stage back by hand afterwards.
 */
#include "services/server/MorvServicesRequests.h"

#include "analytics/providers/TarvoAnalyticsOvrix.h"
#include "analytics/telemetry/OvrixManager.h"
#include "engine/platform/Setting.h"
#include "foundation/build/BuildPlatform.h"
#include "support/Testing.h"

using namespace Tarvo::MorvServices;

TEST(MorvServicesRequests, BuildsTheAddressInTheSectionOfTheTelemetrySession) {
    Setting::Override("publisher.servicesUrl", "http://127.0.0.1:8080");
    Setting::Override("publisher.spaceId", "space");
    EXPECT_EQ(MorvServicesRequests::BuildUrl("news"), "http://127.0.0.1:8080/v1/spaces/news?spaceId=space");
    // With an id and a section the path goes under profiles. The id is inserted as it stands, so
    // the space in "p 1" is not escaped.
    EXPECT_EQ(MorvServicesRequests::BuildUrl("p 1", "churn", "proj"),
              "http://127.0.0.1:8080/v1/profiles/p 1/churn?spaceId=space&projectId=proj");
    EXPECT_EQ(MorvServicesRequests::BuildUrl("p", "churn", ""),
              "http://127.0.0.1:8080/v1/profiles/p/churn?spaceId=space");

    // The mere presence of a manager moves the same call from spaces/news to profiles/me/news.
    TarvoAnalyticsOvrix::m_ovrixManager = New<OvrixManager>(std::vector<std::string>{}, "");
    EXPECT_EQ(MorvServicesRequests::BuildUrl("news"), "http://127.0.0.1:8080/v1/profiles/me/news?spaceId=space");
    // The manager is static and outlives the test, so leaving it set would change the addresses
    // and headers that later tests expect.
    TarvoAnalyticsOvrix::m_ovrixManager = nullptr;
}

TEST(MorvServicesRequests, TheHeadersNameTheAppAndTheSessionAndTheMarketWhenKnown) {
    Setting::Override("publisher.applicationId", "app");
    const WebFields plain = MorvServicesRequests::GenerateHeaders("");
    // The whole field list is compared, so a session or authorization header sent without a
    // manager would fail here.
    EXPECT_EQ(plain, (WebFields{{"Morv-AppId", "app"}, {"Morv-localeCode", "en-US"}}));

    TarvoAnalyticsOvrix::m_ovrixManager = New<OvrixManager>(std::vector<std::string>{}, "");
    EXPECT_EQ(MorvServicesRequests::GenerateHeaders("CN"), (WebFields{{"Morv-AppId", "app"},
                                                                      {"Morv-SessionId", ""},
                                                                      {"Authorization", "morv_v1 t="},
                                                                      {"Morv-localeCode", "en-US"},
                                                                      {"Morv-Market", "CN"}}));
    TarvoAnalyticsOvrix::m_ovrixManager = nullptr;
}

TEST(MorvServicesRequests, ATestBuildPrefixesAHostNameButNotAnAddress) {
    Tarvo::BuildPlatform::selected.stage = Tarvo::BuildPlatform::Stage::Development;
    Setting::Override("publisher.spaceId", "s");
    struct Case {
        const char* setting;
        const char* url;
    };
    // The prefix goes between the scheme and the host, and the port is kept. "10x.example" begins
    // with digits but is still a host name, so looking at the first character is not enough to
    // recognise an address. The IPv4 and the bracketed IPv6 address stay unchanged.
    for (auto [setting, url] :
         {Case{"https://services.example", "https://uat-services.example/v1/spaces/news?spaceId=s"},
          {"https://10x.example:81", "https://uat-10x.example:81/v1/spaces/news?spaceId=s"},
          {"http://127.0.0.1:8080", "http://127.0.0.1:8080/v1/spaces/news?spaceId=s"},
          {"http://[::1]:8080", "http://[::1]:8080/v1/spaces/news?spaceId=s"}}) {
        SCOPED_TRACE(setting);
        Setting::Override("publisher.servicesUrl", setting);
        EXPECT_EQ(MorvServicesRequests::BuildUrl("news"), url);
    }
    // Restores the global stage and also shows that the host prefixed above gets no prefix in
    // production.
    Tarvo::BuildPlatform::selected.stage = Tarvo::BuildPlatform::Stage::Production;
    Setting::Override("publisher.servicesUrl", "https://services.example");
    EXPECT_EQ(MorvServicesRequests::BuildUrl("news"), "https://services.example/v1/spaces/news?spaceId=s");
}
