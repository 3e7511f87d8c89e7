#pragma once

#include "foundation/Prelude.h"

ENUM(ESocialPlatform, None, Facebook, GooglePlay, AmazonCircle, AppleGameCenter, AppleSignIn, Debug, Tarvo, Weibo);

/// A social network that the player can be signed in to.
class SocialPlatform : public Object {
public:
    void Logout() { PENDING(); }
    bool IsLoggedIn() const {
        PENDING();
        return false;
    }
    static Ref<SocialPlatform> InstanceForCloudSave() {
        PENDING();
        return InstanceForFeatures();
    }
    static Ref<SocialPlatform> InstanceForFeatures() {
        PENDING();
        static const Ref<SocialPlatform> instance = New<SocialPlatform>();
        return instance;
    }

    ESocialPlatform mSocialPlatform = ESocialPlatform::None;
    std::string mSocialUserName;  // empty while nobody is signed in
};
