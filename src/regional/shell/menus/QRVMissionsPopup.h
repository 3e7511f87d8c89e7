#pragma once

#include "foundation/Prelude.h"

/// Where the missions popup lets the edition change it. This one changes nothing.
namespace QRV::QRVMissionsPopup {

inline void sharkInfoM(const Handle<Transform>& /*parent*/) {}
inline void replaceM(const Handle<Transform>& /*parent*/, std::string_view /*objectName*/) {}

}  // namespace QRV::QRVMissionsPopup
