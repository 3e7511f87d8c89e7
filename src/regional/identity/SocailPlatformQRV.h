#pragma once

#include "services/social/SocialPlatform.h"

namespace TarvoUsersLib {
class AuthError;
struct AuthResponseInternal;
}  // namespace TarvoUsersLib

namespace QRV {

class SensitiveTextChecker;

/// What the edition's own account platforms share: one sign-in at a time with the callers that wait for it, the
/// account's password and its expiry, and the profile update that first asks the operator about the name.
class SocailPlatformQRV : public SocialPlatform {
public:
    using LoginSucceeded = Action<TarvoUsersLib::AuthResponseInternal>;
    using LoginFailed = Action<TarvoUsersLib::AuthError>;

    SocailPlatformQRV();
    ~SocailPlatformQRV() override;

    std::string Ovrix_PROVIDER_AUTH_NAME() const override { return "Tarvo"; }
    void GetCredentials(CredentialsCallback callback, bool silent) override;
    void UpdatePlayerProfile(const std::string& username, const std::string& profileImage,
                             Action<Ref<Tarvo::Server::Error>, std::string> callback) override;
    bool isAuthenticating() const override { return loginInProcess; }
    virtual void onLoginFinished(bool success);

protected:
    /// A sign-in already under way answers the callers queued meanwhile.
    void doLogin(const std::string& authMethod, const std::string& id, const std::string& password, bool silent,
                 LoginSucceeded onSuccess, LoginFailed onFailure, const std::string& socialNetwork = {},
                 const std::string& upgradeID = {}, const std::string& upgradePassword = {});

    bool loginInProcess = false;
    Event<bool> pendingLoginCallbacks;
    std::string socialToken;  // the account's password
    int socialTokenExpireTime = 0;
    Ref<SensitiveTextChecker> checker;
};

}  // namespace QRV
