#pragma once

#include "services/social/SocialPlatform.h"

/// Google Play Games: sign-in, one leaderboard, the achievements, and credentials made of the player's id and a fresh
/// server code. Only the stores' factory makes one.
class SocialPlatform_Google : public SocialPlatform {
public:
    static constexpr int32_t TOKEN_EXPIRATION = 900;  // seconds

    SocialPlatform_Google() {
        PENDING();
        mSocialPlatform = ESocialPlatform::GooglePlay;
    }

    std::string Ovrix_PROVIDER_AUTH_NAME() const override { return "GooglePlay"; }
};
