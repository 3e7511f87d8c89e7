/*
 * Tells whether the consent platform applies to this build and whether consent was recorded
 * before.
 */
#include "services/consent/UserMessagingPlatformManager.h"

#include "engine/platform/Preferences.h"
#include "foundation/build/BuildPlatform.h"

bool UserMessagingPlatformManager::IsPlatformSupported() {
    using namespace Tarvo::BuildPlatform;
    // Amazon and cloud gaming builds are excluded from Android.
    return (IsAndroid() && !IsAmazon() && !IsCloudGaming()) || IsIos();
}

bool UserMessagingPlatformManager::WasConsentObtainedPreviously() const {
    return Preferences::GetInt(kConsentDoneKey, 0) == 1;
}
