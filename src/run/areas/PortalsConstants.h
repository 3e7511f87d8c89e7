#pragma once

#include <array>

/// The names of the time-locked portals' objects, under which their locks are kept and saved.
namespace Tarvo::Portals::PortalsConstants {

inline constexpr const char* ArticPortalName = "PF_ArcticPortal";
inline constexpr const char* VolcanoIslandPortalName = "PF_VolcanoIslandPortalEntry";
inline constexpr const char* TitanicPortalName = "PF_TitanicPortalEntry";
inline constexpr std::array AllPortalsNames{ArticPortalName, VolcanoIslandPortalName, TitanicPortalName};

}  // namespace Tarvo::Portals::PortalsConstants
