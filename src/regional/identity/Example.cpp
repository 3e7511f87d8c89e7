/*
 * Drives the account library by hand and shows what comes back. The sign-in methods build a
 * request with NewRequest and pass it to Send, which notes the time and shows the loading
 * indicator; OnAuth then prints the answer, hides the indicator and keeps the account id and
 * session token. UpdatePlayerProfile needs those two, so it works only after a sign-in that
 * succeeded. The upgrade runs two requests in a row and may end in a choice between two accounts.
 */
#include "regional/identity/Example.h"

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/platform/Setting.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "services/server/AuthManagerVantor.h"
#include "services/server/TarvoUsersLib.h"

REGISTER(Example) {
    MESSAGE(Init);
    MESSAGE(AutoAuthNew);
    MESSAGE(AutoAuthExisting);
    MESSAGE(SocialAuth);
    MESSAGE(SocialAuthNew);
    MESSAGE(UpgradeAutoToNewSocialAccount);
    MESSAGE(UpgradeAutoToExistingSocialAccount);
    MESSAGE(UpdatePlayerProfile);
}

namespace {

using namespace TarvoUsersLib;

const Setting kDemoUrl{"gameServer.demoUrl", "http://127.0.0.1"};
const Setting kDemoUserId{"gameServer.demoUserId", "A0000000000000001"};
const Setting kDemoAccessToken{"gameServer.demoAccessToken", "debug-weibo-token"};

constexpr const char* kGame = "CHINA_ZQE";
// The largest signed 32-bit value.
constexpr int kNeverExpires = 2147483647;
constexpr int kMostNicknameNumber = 9998;
constexpr const char* kMask = "***";

AuthRequest NewRequest(const std::string& method, std::optional<std::string> id, std::optional<std::string> token) {
    return AuthRequest("Android", "2.0.0", method, std::move(id), std::move(token), kNeverExpires);
}

/// The answer as JSON, with the account's password and the session's secrets left out.
std::string Masked(const AuthResponse& response) {
    // Masking works on a copy, since OnAuth still needs the real session token after printing.
    AuthResponse shown = response;
    for (std::string* secret :
         {&shown.response.automaticPW, &shown.response.sessionToken, &shown.response.cloudCredentials.SecretAccessKey,
          &shown.response.cloudCredentials.SessionToken}) {
        // An empty secret stays empty, so the printout still tells whether one was sent: "abc"
        // shows as "***", "" as "".
        if (!secret->empty()) *secret = kMask;
    }
    return shown.ToJson();
}

}  // namespace

// Each object is found by its name and used at once, so the scene must hold all six under exactly
// these names.
void Example::Awake() {
    const auto find = [](const char* name) { return GameObject::Find(name); };
    m_messageView = find("TextMessage")->GetComponent<Label>();
    m_tarvoIDView = find("TextTarvoID")->GetComponent<Label>();
    m_loadingIndicator = find("LoadingIndicator");
    m_upgradeToSocialPopup = find("PickAccountPopup");
    m_selectAutoButton = find("ButtonPickAuto")->GetComponent<Button>();
    m_selectSocialButton = find("ButtonPickSocial")->GetComponent<Button>();
    m_upgradeToSocialPopup->SetActive(false);
    m_loadingIndicator->SetActive(false);
    m_messageView->SetText("");
    m_tarvoIDView->SetText("TarvoID = ");
}

void Example::Init() { AuthManagerVantor::Instance()->Initialize(kDemoUrl.Text(), kGame, 5); }

void Example::Send(AuthRequest request, Action<AuthResponse> onAnswer) {
    // OnAuth measures from the latest Send, so the printed duration is meant for one request at a
    // time.
    m_requestStartTime = DateTime::UtcNow();
    m_loadingIndicator->SetActive(true);
    AuthManagerVantor::Instance()->Authenticate(std::move(request), std::move(onAnswer));
}

void Example::AutoAuthNew() {
    AuthRequest request = NewRequest("Automatic", "", "");
    request.metaData = Value(ValueMap{{"profileImage", ""}, {"alias", ""}});
    Send(request, {this, &Example::OnAuth});
}

// Differs from AutoAuthNew by its id: a filled one asks for that account, an empty one for a new
// account.
void Example::AutoAuthExisting() { Send(NewRequest("Automatic", kDemoUserId.Text(), ""), {this, &Example::OnAuth}); }

void Example::SocialAuth() { Send(NewRequest("Weibo", "test", kDemoAccessToken.Text()), {this, &Example::OnAuth}); }

void Example::SocialAuthNew() {
    // A fresh GUID on each press stands for a social user the server has not met, while SocialAuth
    // keeps to the fixed id "test".
    Send(NewRequest("Weibo", Random::NewGuid(), kDemoAccessToken.Text()), {this, &Example::OnAuth});
}

void Example::UpgradeAutoToNewSocialAccount() { UpgradeAutoToSocial(Random::NewGuid()); }

void Example::UpgradeAutoToExistingSocialAccount() { UpgradeAutoToSocial("test"); }

/// A new automatic account, then the same account asking to be attached to the social one.
void Example::UpgradeAutoToSocial(std::string socialID) {
    // The answers arrive after this method has returned, so the nested lambdas hold socialID and
    // the upgrade request as copies.
    Send(NewRequest("Automatic", "", ""),
         {this, [this, socialID](AuthResponse created) {
              OnAuth(created);
              // Without a created account there is no id or password to build the upgrade from.
              if (created.HasError()) return;
              // The new account proves itself with the id and password it was just given; the
              // social account goes in as an addition to that request.
              AuthRequest upgrade = NewRequest("Automatic", created.response.automaticID, created.response.automaticPW);
              upgrade.SetUpgradeToSocial("Weibo", socialID, kDemoAccessToken.Text(), false);
              Send(upgrade, {this, [this, upgrade](AuthResponse upgraded) {
                                 Log::Info(Concat("Upgraded to new social user has error = ", upgraded.HasError()));
                                 OnAuth(upgraded);
                                 // Only code -8 opens the choice; a success or any other error
                                 // ends here, already printed by OnAuth.
                                 if (upgraded.authError.code != -8) return;
                                 m_upgradeToSocialPopup->SetActive(true);
                                 // Only this answer's choice: one press sends one request, however often it was asked.
                                 m_selectAutoButton->onClick.RemoveAll(this);
                                 m_selectSocialButton->onClick.RemoveAll(this);
                                 m_selectAutoButton->onClick += {this, [this, upgrade] {
                                                                     AuthRequest automatic = upgrade;
                                                                     // Choosing the automatic account sends the same
                                                                     // request without its social part, which leaves a
                                                                     // plain sign-in.
                                                                     automatic.ClearUpgradeToSocial();
                                                                     m_upgradeToSocialPopup->SetActive(false);
                                                                     Send(automatic, {this, &Example::OnAuth});
                                                                 }};
                                 m_selectSocialButton->onClick += {this, [this, upgrade] {
                                                                       AuthRequest social = upgrade;
                                                                       // Choosing the social account repeats the upgrade,
                                                                       // this time agreeing to give up the automatic user.
                                                                       // The change is made on a copy because the captured
                                                                       // request is const inside the lambda.
                                                                       social.discardAutomaticUser = true;
                                                                       m_upgradeToSocialPopup->SetActive(false);
                                                                       Send(social, {this, &Example::OnAuth});
                                                                   }};
                             }});
          }});
}

void Example::UpdatePlayerProfile() {
    // Both are filled by OnAuth and emptied by OnLogout; if either is empty, no request goes out.
    if (m_tarvoID.empty() || m_sessionToken.empty()) {
        return Print("Cannot send update alias request as user is not authenticated");
    }
    // Range leaves out its upper bound, hence the + 1: the names run from nickname_1 to
    // nickname_9998.
    const std::string alias = "nickname_" + std::to_string(Random::Range(1, kMostNicknameNumber + 1));
    // This goes past Send, so neither the loading indicator nor the start time changes.
    AuthManagerVantor::Instance()->UptadePlayerInGameProfile(m_tarvoID, m_sessionToken, {this, &Example::OnUpdateAlias},
                                                             alias, "");
}

void Example::OnAuth(const AuthResponse& response) {
    // Taken before the answer is formatted and logged, so that work is not counted.
    const auto milliseconds = static_cast<int64_t>((DateTime::UtcNow() - m_requestStartTime).TotalMilliseconds());
    Print(Format("Ping response :: Error = {0} :: Response = {1} :: duration = {2}",
                 Json::Write(response.authError.ToJson()), Masked(response), milliseconds));
    m_loadingIndicator->SetActive(false);
    // A failed sign-in is printed but changes nothing else: the account and session of an earlier
    // one stay in use.
    if (response.HasError()) return;
    m_tarvoID = response.response.tarvoID;
    m_sessionToken = response.response.sessionToken;
    m_tarvoIDView->SetText(Format("UserType = {0} TarvoID = {1}", response.response.authType, m_tarvoID));
}

void Example::OnLogout(const std::optional<std::string>& error) {
    Print(Format("Logout response :: Error = {0}", error.value_or("")));
    // An empty optional means the logout worked. On an error the session is kept; otherwise
    // UpdatePlayerProfile refuses until the next sign-in.
    if (error) return;
    m_tarvoID.clear();
    m_sessionToken.clear();
    m_tarvoIDView->SetText("TarvoID = ");
}

void Example::OnUpdateAlias(const UpdateInGameProfileResponse& response) {
    // The error's message is preferred, with its name as the fallback.
    const std::string error = response.HasError() ? response.error.message.value_or(*response.error.name) : "none";
    Print(Format("Update alias response :: Error = {0} :: Nickname = {1}", error, response.response.alias));
}

void Example::Print(const std::string& text) {
    // The label holds only the latest text; the log keeps the earlier ones.
    Log::Info(text);
    m_messageView->SetText(text);
}
