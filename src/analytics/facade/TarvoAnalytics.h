#pragma once

#include <optional>
#include <string>

/// The facade that every feature reports through, with the context that its reports carry.
namespace TarvoAnalytics {

inline std::optional<std::string> m_UserGUID;
inline std::string m_InstallerPackageName;

}  // namespace TarvoAnalytics
