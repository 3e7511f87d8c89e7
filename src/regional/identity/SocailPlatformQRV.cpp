/*
 * Runs the sign-in and the profile update that the account platforms share. A subclass queues its
 * caller in pendingLoginCallbacks and then calls doLogin, which asks TarvoServer and ends in
 * onLoginFinished, where the queued callers get their answer. loginInProcess guards this path, so
 * every way out of a started sign-in has to reach onLoginFinished.
 */
#include "regional/identity/SocailPlatformQRV.h"

#include "engine/platform/Preferences.h"
#include "foundation/utilities/TarvoUtilitiesValues.h"
#include "regional/identity/SensitiveTextChecker.h"
#include "regional/store/StelwinIAPManager.h"
#include "services/server/ServerError.h"
#include "services/server/TarvoServer.h"
#include "services/server/TarvoUsersLib.h"

namespace QRV {

SocailPlatformQRV::SocailPlatformQRV()
    : socialTokenExpireTime(Preferences::GetInt("SocialTokenExpireTime")), checker(New<SensitiveTextChecker>()) {}

SocailPlatformQRV::~SocailPlatformQRV() = default;

void SocailPlatformQRV::GetCredentials(CredentialsCallback callback, bool /*silent*/) {
    // Answers at once with what is held in memory; no sign-in is started.
    callback(true, SocialPlatformCredentials(mSocialUserID, socialToken, socialTokenExpireTime));
}

void SocailPlatformQRV::doLogin(const std::string& authMethod, const std::string& id, const std::string& password,
                                bool silent, LoginSucceeded onSuccess, LoginFailed onFailure,
                                const std::string& socialNetwork, const std::string& upgradeID,
                                const std::string& upgradePassword) {
    // The arguments of a second call, its handlers included, are not used; its queued caller is
    // answered when the running sign-in ends.
    if (loginInProcess) return;
    loginInProcess = true;
    if (!Tarvo::TarvoUtilities::InternetReachable()) return onLoginFinished(false);

    const auto succeeded = [this, onSuccess](TarvoUsersLib::AuthResponseInternal answer) {
        socialTokenExpireTime = answer.socialExpiry;
        mSocialUserName = answer.alias;
        mSocialUserImage = answer.profileImage;
        Preferences::SetInt("SocialTokenExpireTime", socialTokenExpireTime);
        // Runs before onLoginFinished, so the account a subclass stores here is in place when the
        // waiting callers run.
        if (onSuccess) onSuccess(answer);
        onLoginFinished(true);
        StelwinIAPManager::Instance()->SendPostToLoginServer();
    };
    const auto failed = [this, onFailure](TarvoUsersLib::AuthError error) {
        // A failure handler replaces the default ending, so it must call onLoginFinished itself.
        // Otherwise loginInProcess would stay true and later sign-ins would return at the guard.
        if (onFailure) return onFailure(error);
        onLoginFinished(false);
    };
    TarvoServer::Instance()->auth(authMethod, id, password, socialTokenExpireTime, {this, succeeded}, {this, failed},
                                  silent, socialNetwork, upgradeID, upgradePassword);
}

void SocailPlatformQRV::onLoginFinished(bool success) {
    loginInProcess = false;
    // The flag and the list are reset before the callers run, so one of them can start a new
    // sign-in and queue itself for that one.
    Event<bool> waiting = std::exchange(pendingLoginCallbacks, {});
    waiting(success);
}

void SocailPlatformQRV::UpdatePlayerProfile(const std::string& username, const std::string& profileImage,
                                            Action<Ref<Tarvo::Server::Error>, std::string> callback) {
    const auto checked = [=, this](Ref<Tarvo::Server::Error> refused) {
        // A refused name ends the update here, and nothing goes to the game server.
        if (refused) return callback(refused, "");
        TarvoServer::Instance()->UpdatePlayerProfile(username, profileImage,
                                                     {this, [callback](Ref<Tarvo::Server::Error> error, Value reply) {
                                                          if (error) return callback(error, "");
                                                          // The caller gets the alias from the server's reply,
                                                          // not the name it asked for.
                                                          callback(nullptr, reply["alias"].ToString());
                                                      }});
    };
    checker->check(username, {this, checked});
}

}  // namespace QRV
