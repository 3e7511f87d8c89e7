/*
 * Composes addresses and headers for the services from settings and the telemetry client's state.
 * The BuildUrl overloads choose a profile section and end in BuildUrlRaw, which takes its scheme
 * and host from SchemeAndHost. BuildUrl(service) and GenerateHeaders look the telemetry client up
 * on each call, so their results can change when it appears or goes.
 */
#include "services/server/MorvServicesRequests.h"

#include "analytics/providers/TarvoAnalyticsOvrix.h"
#include "analytics/telemetry/OvrixManager.h"
#include "engine/platform/Setting.h"
#include "foundation/build/BuildPlatform.h"
#include "foundation/build/CustomDefines.h"

namespace Tarvo::MorvServices::MorvServicesRequests {
namespace {

/// Scheme and host in one, so that a stand-in may speak plain HTTP.
const Setting kServicesUrl{"publisher.servicesUrl", "https://127.0.0.1"};
const Setting mSpaceId{"publisher.spaceId", "6f1c2a4e-8b3d-4c5a-9e7f-0a1b2c3d4e5f"};
const Setting mApplicationId{"publisher.applicationId", "3d9e8f7a-1b2c-4d5e-8f6a-7b8c9d0e1f2a"};

constexpr const char* kTestPrefix = "uat-";

/// An address such as 127.0.0.1 or [::1] names no host that a test stage could sit beside.
bool IsAddressLiteral(std::string_view host) {
    // A bracket opens an IPv6 literal.
    if (host.starts_with('[')) return true;
    // The port or path is cut off first, since its colon or slash would make a numeric address
    // look like a name.
    const std::string_view name = host.substr(0, host.find_first_of(":/"));
    return !name.empty() && name.find_first_not_of("0123456789.") == std::string_view::npos;
}

/// A test build reaches the services' test stage, which sits beside the host under the same name with a prefix.
std::string SchemeAndHost() {
    std::string url = kServicesUrl.Text();
    const bool testStage = !BuildPlatform::IsProduction() && !CustomDefines::UseProductionLinks();
    // Without "://" there is no known place for the prefix and the text is used unchanged. For the
    // test stage a host "a.b" becomes "uat-a.b".
    const size_t host = url.find("://");
    if (testStage && host != std::string::npos && !IsAddressLiteral(std::string_view(url).substr(host + 3)))
        url.insert(host + 3, kTestPrefix);
    return url;
}

}  // namespace

std::string BuildUrl(std::string_view service) {
    const char* section = TarvoAnalyticsOvrix::m_ovrixManager ? "profiles/me" : "spaces";
    return BuildUrlRaw(section, service, mSpaceId.Text(), "");
}

std::string BuildUrl(std::string_view profileId, std::string_view service, std::string_view projectId) {
    return BuildUrlRaw("profiles/" + std::string(profileId), service, mSpaceId.Text(), projectId);
}

std::string BuildUrlRaw(std::string_view profileSection, std::string_view service, std::string_view spaceId,
                        std::string_view projectId) {
    std::string url = SchemeAndHost() + "/v1/";
    // The space identifier opens the query, so the optional project can follow with "&".
    url.append(profileSection).append("/").append(service).append("?spaceId=").append(spaceId);
    if (!projectId.empty()) url.append("&projectId=").append(projectId);
    return url;
}

WebFields GenerateHeaders() {
    WebFields headers;
    headers["Morv-AppId"] = mApplicationId.Text();
    // Without the telemetry client the request carries no session and no authorization.
    if (const OvrixManager* telemetry = TarvoAnalyticsOvrix::m_ovrixManager.Get()) {
        headers["Morv-SessionId"] = telemetry->GetSessionID();
        headers["Authorization"] = "morv_v1 t=" + telemetry->GetAuthorizationTicket();
    }
    headers["Morv-localeCode"] = "en-US";
    return headers;
}

WebFields GenerateHeaders(std::string_view country) {
    WebFields headers = GenerateHeaders();
    if (!country.empty()) headers["Morv-Market"] = std::string(country);
    return headers;
}

}  // namespace Tarvo::MorvServices::MorvServicesRequests
