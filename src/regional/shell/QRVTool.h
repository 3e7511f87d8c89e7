#pragma once

#include "foundation/Prelude.h"

/// The regional features' own values in the save.
namespace QRV::QRVTool {

inline int getUserDataByKey(std::string_view /*key*/, int defaultValue) {
    PENDING();
    return defaultValue;
}
inline void setUserDataByKey(std::string_view /*key*/, int /*value*/) { PENDING(); }
inline void resetUserDataDictionaryByKey(std::string_view /*key*/) { PENDING(); }

inline std::string VersionSuffix() {
    PENDING();
    return {};
}

}  // namespace QRV::QRVTool
