#pragma once

#include "regional/identity/SocailPlatformQRV.h"

namespace QRV {

/// The edition's account platform: an automatic account on the developer's users server, whose id and password the
/// server hands out at the first sign-in. The id is a preference; the password is in protected storage.
class SocialPlatformTarvo : public SocailPlatformQRV {
public:
    SocialPlatformTarvo();

    void Login(Action<bool> callback, bool silent) override;
    void onLoginFinished(bool success) override;
};

/// The same account, attached to a Weibo account where the player has one.
class SocialPlatformWeibo : public SocailPlatformQRV {
public:
    SocialPlatformWeibo();

    void Login(Action<bool> callback, bool silent) override;
    bool IsLogged() override;
    void AuthUpgrade(const std::string& socialID, const std::string& accessToken, const std::string& alias) override;
};

/// Keeps the answer's automatic account: the id in "SocialID", the password protected as "SocialToken".
void StoreAutomaticAccount(const std::string& id, const std::string& password);

}  // namespace QRV
