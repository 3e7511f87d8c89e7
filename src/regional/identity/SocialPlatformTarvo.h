#pragma once

#include "services/social/SocialPlatform.h"

namespace QRV {

/// The edition's account platform: signs the player in to the developer's user service with an automatic account
/// that the server hands out on the first sign-in.
class SocialPlatformTarvo : public SocialPlatform {
public:
    SocialPlatformTarvo() { mSocialPlatform = ESocialPlatform::Tarvo; }

    /// Until the account sign-in exists, nobody answers: the callers wait rather than retry.
    void Login(Action<bool> /*callback*/, bool /*silent*/) override { PENDING(); }
};

}  // namespace QRV
