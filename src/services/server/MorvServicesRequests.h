#pragma once

#include "engine/net/WebRequest.h"
#include "foundation/Prelude.h"

/// The addresses and headers of the publisher's online services, tied to the game's space and application there and,
/// while the telemetry service runs, to its session. It sends nothing itself.
namespace Tarvo::MorvServices::MorvServicesRequests {

/// In the player's own profile section while the telemetry client exists, else in the space's.
std::string BuildUrl(std::string_view service);
std::string BuildUrl(std::string_view profileId, std::string_view service, std::string_view projectId);
/// Nothing in it is escaped.
std::string BuildUrlRaw(std::string_view profileSection, std::string_view service, std::string_view spaceId,
                        std::string_view projectId);

WebFields GenerateHeaders();
/// With "Morv-Market" when the country is known.
WebFields GenerateHeaders(std::string_view country);

}  // namespace Tarvo::MorvServices::MorvServicesRequests
