/*
 * Implements sign-in for two platforms, one with an automatic account and one with Weibo. Both
 * share the automatic account stored under SocialID and SocialToken, and every successful sign-in
 * writes the server's answer back there. Ids live in the preferences and secrets in protected
 * storage. Each Login queues its caller first and leaves the rest to doLogin of the base class.
 */
#include "regional/identity/SocialPlatformTarvo.h"

#include "app/boot/SplashLoader.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/ProtectedStorage.h"
#include "services/server/TarvoServer.h"
#include "services/server/TarvoUsersLib.h"
#include "ui/framework/PopupManager.h"

namespace QRV {
namespace {

constexpr const char* kAutomatic = "AUTOMATIC";
constexpr const char* kWeibo = "WEIBO";

/// Secrets that older versions kept among the preferences.
std::string ProtectedSecret(std::string_view key) {
    // The move has to come before the read, or a secret still among the preferences would not be
    // found.
    ProtectedStorage::MoveFromPreferences(key);
    return ProtectedStorage::GetString(key);
}

}  // namespace

void StoreAutomaticAccount(const std::string& id, const std::string& password) {
    Preferences::SetString("SocialID", id);
    Preferences::Save();
    ProtectedStorage::SetString("SocialToken", password);
}

SocialPlatformTarvo::SocialPlatformTarvo() {
    mSocialPlatform = ESocialPlatform::Tarvo;
    mSocialUserID = Preferences::GetString("SocialID");
    socialToken = ProtectedSecret("SocialToken");
}

void SocialPlatformTarvo::Login(Action<bool> callback, bool silent) {
    // Queued before doLogin, which can finish within the call when there is no network, and which
    // returns at once when a sign-in is already running.
    pendingLoginCallbacks += std::move(callback);
    doLogin(kAutomatic, mSocialUserID, socialToken, silent,
            {this,
             [this](TarvoUsersLib::AuthResponseInternal answer) {
                 // The server's pair replaces the one sent, in memory and in storage, so the next
                 // sign-in uses the new one.
                 mSocialUserID = answer.automaticID;
                 socialToken = answer.automaticPW;
                 StoreAutomaticAccount(mSocialUserID, socialToken);
             }},
            nullptr);
}

void SocialPlatformTarvo::onLoginFinished(bool success) {
    // The waiting callers are answered first; the splash loader is then told, after a failure as
    // well as a success.
    SocailPlatformQRV::onLoginFinished(success);
    SplashLoader::onLoginDone();
}

SocialPlatformWeibo::SocialPlatformWeibo() {
    mSocialPlatform = ESocialPlatform::Weibo;
    // Weibo's id and token have keys of their own, apart from the automatic account's.
    mSocialUserID = Preferences::GetString("QRVWBUID");
    socialToken = ProtectedSecret("QRVWBAT");
}

void SocialPlatformWeibo::Login(Action<bool> callback, bool silent) {
    pendingLoginCallbacks += std::move(callback);
    const auto keepAccount = [](TarvoUsersLib::AuthResponseInternal answer) {
        StoreAutomaticAccount(answer.automaticID, answer.automaticPW);
    };
    const std::string automaticID = Preferences::GetString("SocialID");
    const std::string automaticPW = ProtectedSecret("SocialToken");
    // A complete automatic account takes precedence, even when a Weibo pair is held. With half of
    // it missing, the Weibo pair is tried next.
    if (!automaticID.empty() && !automaticPW.empty()) {
        return doLogin(kAutomatic, automaticID, automaticPW, silent, {this, keepAccount}, nullptr);
    }
    if (mSocialUserID.empty() || socialToken.empty()) {
        // With neither pair complete, empty credentials are sent, and the account in the server's
        // answer is stored.
        return doLogin(kAutomatic, "", "", silent, {this, keepAccount}, nullptr);
    }
    // Clears the Weibo pair in memory and in storage, so the next Login without an automatic
    // account takes the branch with empty credentials.
    const auto forgetWeibo = [this](TarvoUsersLib::AuthError) {
        mSocialUserID.clear();
        socialToken.clear();
        Preferences::DeleteKey("QRVWBUID");
        ProtectedStorage::DeleteKey("QRVWBAT");
        PopupManager::Instance()->showMessage("GMTOOL_LIVE_EVENT", "WB_EXPIRY", "FB_LOGIN_LOG_IN", nullptr, false);
        // Needed here because doLogin leaves the ending to a failure handler.
        onLoginFinished(false);
    };
    doLogin(kWeibo, mSocialUserID, socialToken, silent, {this, keepAccount}, {this, forgetWeibo});
}

bool SocialPlatformWeibo::IsLogged() { return TarvoServer::Instance()->IsLogged(); }

void SocialPlatformWeibo::AuthUpgrade(const std::string& socialID, const std::string& accessToken,
                                      const std::string& /*alias*/) {
    // The Weibo pair is kept only once the server has accepted the upgrade; a failure leaves the
    // stored accounts untouched.
    const auto upgraded = [this, socialID, accessToken](TarvoUsersLib::AuthResponseInternal answer) {
        StoreAutomaticAccount(answer.automaticID, answer.automaticPW);
        mSocialUserID = socialID;
        socialToken = accessToken;
        Preferences::SetString("QRVWBUID", socialID);
        ProtectedStorage::SetString("QRVWBAT", accessToken);
    };
    // Signs in with the automatic account and passes the Weibo pair along as the upgrade. No
    // caller is queued for this sign-in.
    doLogin(kAutomatic, Preferences::GetString("SocialID"), ProtectedSecret("SocialToken"), /*silent=*/true,
            {this, upgraded}, nullptr, kWeibo, socialID, accessToken);
}

}  // namespace QRV
