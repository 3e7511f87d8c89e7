#pragma once

#include "foundation/Prelude.h"
#include "foundation/utilities/UtilScene.h"

namespace QRV::QRVPlatform {

inline constexpr float photoWidth = 640;
inline constexpr float photoHeight = 480;

inline void hidePrivacySettingsButton(const Handle<GameObject>& parent) {
    if (const auto button = Util::FindSubObject(parent, "PrivacySettingsButton")) button->SetActive(false);
}

}  // namespace QRV::QRVPlatform
