#pragma once

#include "engine/core/Version.h"
#include "engine/platform/BuildInfo.h"
#include "foundation/logging/ZQ.h"

/// Versions that come from outside, and this program's own.
namespace AppVersion {

/// Logs an error and gives nothing for a text that is no version.
inline std::optional<engine::Version> Read(std::string_view text) {
    const std::optional<engine::Version> version = engine::Version::TryParse(text);
    if (!version) ZQ::Flow.Error(engine::Concat("\"", text, "\" is not a version"));
    return version;
}

inline std::optional<engine::Version> Current() { return Read(engine::BuildInfo::Version()); }

}  // namespace AppVersion
