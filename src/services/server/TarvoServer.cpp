/*
 * Signs the player in to the game servers and runs live-event, profile, ping and account-deletion
 * requests. The constructor creates the commands, and Init must install the hooks before the first
 * authenticated one runs, since BeforeCommand adds the device and session parameters. AuthTarvo
 * fills the session state that BeforeCommand and ObtainCloudSaveCredentials later read: the user
 * id, session token, cached credentials and mIsLogged. Replies are checked for the members they
 * need, and failures reach the caller as an error, a false flag or an empty result.
 */
#include "services/server/TarvoServer.h"

#include "analytics/providers/TarvoAnalyticsOvrix.h"
#include "app/boot/Rozu.h"
#include "app/utilities/MyUtils.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Encoding.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Setting.h"
#include "engine/resources/Resources.h"
#include "foundation/logging/Debug.h"
#include "foundation/logging/ZQ.h"
#include "foundation/tasks/TaskExtensions.h"
#include "liveops/liveevents/LiveEvent.h"
#include "liveops/liveevents/PrizeTier.h"
#include "regional/duel/QRVPVPManager.h"
#include "save/PersistenceManager.h"
#include "services/native/TarvoNativeBinding.h"
#include "services/server/Commander.h"
#include "services/server/ServerError.h"
#include "services/server/TarvoUsersLib.h"
#include "services/social/SocialPlatform.h"
#include "ui/framework/EPopupType.h"
#include "ui/framework/PopupManager.h"

using Tarvo::Server::Command;
using Tarvo::Server::Commander;
using Type = Command::Type;
namespace Server = Tarvo::Server;

namespace {

const Setting kUsersUrl{"gameServer.usersUrl", "https://127.0.0.1:3000"};
const Setting kLiveEventsUrl{"gameServer.liveEventsUrl", "https://127.0.0.1:3000/ZQX"};
const Setting kDataDeletionUrl{"gameServer.dataDeletionUrl", "https://127.0.0.1/ZQE/DataDeletionRequest"};

constexpr const char* kDeviceTokenFile = "device.dt";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Compared with the failureReason inside a reply's error, not with the ErrorCode of a
// Server::Error, where -8 belongs to TimeoutError.
constexpr int kSocialUserAlreadyExists = -8;
constexpr double kExpiryShare = 0.9;  // of the lifetime that the server gives, so that renewal comes first

// Both sign-in paths refuse a reply that lacks one of these, even the ones they do not read
// themselves, such as "socialExpiry".
const std::vector<std::string> kAuthReplyMembers = {
    "cloudCredentials", "cloudCredentialsExpiry", "tarvoID",      "savePath", "bucket",
    "sessionToken",     "sessionExpiry",          "socialExpiry", "authState"};

std::optional<std::string> TextOf(const Value& value) {
    if (!value.IsString()) return std::nullopt;
    return value.AsString();
}

/// Parameters are texts: absent ones empty, truth values as "True" or "False".
std::string ParameterText(const Value& value) {
    // Null turns into an empty text because Commander::Send refuses a command with a null
    // parameter.
    if (value.IsNull()) return "";
    if (value.IsBool()) return value.AsBool() ? "True" : "False";
    return value.ToString();
}

std::filesystem::path DeviceTokenPath() {
    return std::filesystem::path(TarvoNativeBinding::PersistentDataPath()) / kDeviceTokenFile;
}

/// The reply's storage credentials, each as text, with "Expiration" from the reply's own expiry.
Ref<TarvoServer::CloudSaveCredentials> CredentialsOf(const Value& reply) {
    const Value& storage = reply["cloudCredentials"];
    // Null tells both sign-in paths to report the reply as lacking its members, even when
    // "cloudCredentials" is there but is not a map.
    if (!storage.IsMap()) return nullptr;
    const auto credentials = New<TarvoServer::CloudSaveCredentials>();
    credentials->mPath = reply["bucket"].ToString() + "/" + reply["savePath"].ToString();
    for (const auto& [key, value] : storage.AsMap()) credentials->mCredentials[key] = value.ToString();
    // Set after the loop, so it replaces an "Expiration" that came with the storage members. It is
    // a text for the credentials map; mExpiresAt is worked out separately by SetExpiry.
    credentials->mCredentials["Expiration"] = reply["cloudCredentialsExpiry"].ToString();
    return credentials;
}

/// Each running event of a reply, in order.
std::vector<Value> RunningEventsOf(const Value& result) {
    std::vector<Value> events;
    if (!result["runningEvents"].IsList()) return events;
    for (const Value& event : result["runningEvents"].AsList()) {
        if (event.IsMap()) events.push_back(event);
    }
    return events;
}

// A number is true unless it converts to 0, and a text only when it spells "true" in any casing,
// so the text "1" is false.
bool ReadsAsTrue(const Value& value) {
    if (value.IsBool()) return value.AsBool();
    if (value.IsNumber()) return value.ToInt() != 0;
    return Text::ToLower(value.ToString()) == "true";
}

const std::vector<int64_t> kNoCount = {0};
// The order matters: RequestLiveEventsOutstandingRewardAsync picks the numbers out of IntegersOf
// by index, from 0 for the score to 3 for the tier.
const std::vector<std::string> kRewardMembers = {"score", "position", "totalEntries", "rewardTierIndex"};

// Lets callers loop without testing the type. The result refers into `value` or to a shared empty
// map, so `value` must outlive the loop.
const ValueMap& MembersOf(const Value& value) {
    static const ValueMap none;
    return value.IsMap() ? value.AsMap() : none;
}

const ValueList& ElementsOf(const Value& value) {
    static const ValueList none;
    return value.IsList() ? value.AsList() : none;
}

/// Each of the members as a whole number, or nothing when one is not one.
std::optional<std::vector<int64_t>> IntegersOf(const Value& record, const std::vector<std::string>& members) {
    // Accepts integers and texts that parse as integers, in the order of `members`. With score 120
    // and position "3" the result is {120, 3}; with position "abc" the whole list is refused, not
    // just that number.
    std::vector<int64_t> numbers;
    for (const std::string& name : members) {
        const Value& member = record[name];
        const std::optional<int64_t> number = member.IsInteger()  ? std::optional(member.ToInt64())
                                              : member.IsString() ? TryParseInt64(member.AsString())
                                                                  : std::nullopt;
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

/// The callback form of a task that may find nothing: (false, an empty list) then.
template <class List>
Task<> DeliverList(Task<Tarvo::Optional<List>> task, Action<bool, List> callback) {
    const Tarvo::Optional<List> result = co_await task;
    callback(result.HasValue(), result.GetOrDefault());
}

// Lists every expected member, not just those the reply lacks.
Ref<Server::Error> MissingAuthMembers() {
    return New<Server::InvalidServerResponseError>("Missing response params: " + Text::Join(",", kAuthReplyMembers));
}

Task<> DeliverCredentials(Task<TarvoServer::CredentialsResult> task,
                          Action<TarvoServer::ServerError, Ref<TarvoServer::CloudSaveCredentials>> callback) {
    const TarvoServer::CredentialsResult result = co_await task;
    if (result.HasSecond()) co_return callback(result.UnsafeGetSecond(), nullptr);
    callback(nullptr, result.UnsafeGetFirst());
}

}  // namespace

// The moment stored is early: a lifetime of 3600 seconds counts as 3240. Zero or a negative value
// leaves the earlier moment as it is.
void TarvoServer::CloudSaveCredentials::SetExpiry(int expiry) {
    if (expiry > 0) mExpiresAt = DateTime::Now().AddSeconds(kExpiryShare * expiry);
}

// Negative once the moment has passed. The cast drops the fraction, so 59.9 seconds give 59.
int TarvoServer::CloudSaveCredentials::GetSecondsLeftToExpire() const {
    return static_cast<int>((mExpiresAt - DateTime::Now()).TotalSeconds());
}

std::string TarvoServer::AUTHENTICATOR_URL() { return kUsersUrl.Text(); }

std::string TarvoServer::LIVE_EVENTS_URL() { return kLiveEventsUrl.Text(); }

TarvoServer::TarvoServer() {
    // The addresses are read from the settings once, here; a later change of a setting does not
    // reach the commands.
    const std::string users = AUTHENTICATOR_URL();
    const std::string liveEvents = LIVE_EVENTS_URL();
    mPingCommand = New<Command>("Ping", "/Ping", users, Type::Normal, 15, 0);
    mAuthCommand = New<Command>("Auth", "/Auth", users, Type::Normal, 15, 0);
    // The last two numbers are the timeout and the cooldown in seconds: this command may take 30
    // and rests for 300.
    mRunningEventsCommand = New<Command>("GetRunningEvents", "/GetRunningEvents", liveEvents, Type::Normal, 30, 300);
    // Authenticated makes BeforeCommand add the session to the parameters; Normal commands go out
    // with what their caller supplied.
    mSubmitScore = New<Command>("Submit", "/Submit", liveEvents, Type::Authenticated, 30, 300);
    mGetLiveEventsServerTime =
        New<Command>("GetLiveEventsServerTime", "/GetServerTime", liveEvents, Type::Normal, 30, 0);
    mClaimEventRewards =
        New<Command>("ClaimEventRewards", "/ClaimEventRewards", liveEvents, Type::Authenticated, 30, 300);
    mGetLeaderboard = New<Command>("GetLeaderboard", "/GetLeaderboard", liveEvents, Type::Authenticated, 30, 10);
    m_updatePlayerInGameProfile = New<Command>("UpdatePlayerInGameProfile",
                                               Format("/MetaData/{0}/UpdatePlayerInGameProfile", Text::ToUpper(GameID)),
                                               users, Type::Authenticated, 30, 0);
}

void TarvoServer::Init() {
    // A second run would clear mIsLogged and so drop the session of a player who has signed in.
    if (mAlreadyInitialized) return;
    mAlreadyInitialized = true;
    mIsLogged = false;
    Commander::GlobalHeaders()["X-Tarvo-game"] = GameID;
    // No command is registered by name, because this class passes its Command objects straight to
    // RunCommand. The after hook forwards the outcome unchanged and ignores the retry count, so a
    // failed command is not sent again from here.
    Commander::Instance()->Init({}, {Keep(this), &TarvoServer::BeforeCommand},
                                {Keep(this), [](Ref<Command>, Value, ServerError error, Value result,
                                                Commander::OnCompleteDG callback, int) { callback(error, result); }});
}

// Runs before each command and must call `next`, or the command is never sent and its caller never
// answered.
void TarvoServer::BeforeCommand(Ref<Command> command, Value parameters, Action<ServerError> next) {
    if (command->CommandType() == Type::Authenticated) {
        parameters.Set("deviceToken", GetDeviceToken());
        if (mIsLogged) {
            parameters.Set("tarvoID", mGameServerUserId);
            // With no token kept, the null value makes Commander::Send refuse the command before
            // it is sent.
            parameters.Set("sessionToken", mGameServerSessionToken ? Value(*mGameServerSessionToken) : Value());
            parameters.Set("socialID", SocialPlatform::InstanceForCloudSave()->mSocialUserID);
        } else {
            // A player who is not signed in is still let through, as "local" and without a session
            // token.
            parameters.Set("tarvoID", "local");
        }
    }
    next(nullptr);
}

// Looks in memory, then in the file, and makes a new token when neither has one, so callers need
// not handle an empty result.
const std::string& TarvoServer::GetDeviceToken() {
    if (!mDeviceToken.empty()) return mDeviceToken;
    const std::filesystem::path file = DeviceTokenPath();
    try {
        if (Files::Exists(file)) {
            std::string text = Files::Read(file);
            if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
            // Invalid text, like an empty file or a failed read, leaves mDeviceToken empty, and
            // the branch below then makes a new token and writes it to the file.
            if (Text::IsValid(text)) mDeviceToken = std::move(text);
        }
    } catch (const std::exception& error) {
        Debug::LogError(std::string("Exception while reading device.dt file: ") + error.what());
    }
    if (mDeviceToken.empty()) {
        // Set before the write, so a failed write still leaves one token for the whole run, though
        // the next run may then start with another.
        mDeviceToken = Random::NewGuid();
        try {
            // The mark is written here and stripped again on reading, so that it does not become
            // part of the token that is sent.
            Files::Write(file, std::string(kByteOrderMark) + mDeviceToken);
        } catch (const std::exception& error) {
            Debug::LogError(std::string("Exception while writing device.dt file: ") + error.what());
        }
    }
    return mDeviceToken;
}

// The user id and session token stay in their fields, but BeforeCommand stops sending them once
// mIsLogged is false.
void TarvoServer::Logout() {
    mCachedCloudSaveCredentials = nullptr;
    mIsLogged = false;
}

Value TarvoServer::GetCommonRequestParameters(bool useCloudOfAndroidGO) const {
    return ValueMap{{"platform", useCloudOfAndroidGO ? "AndroidGO" : "Android"},
                    {"version", TarvoNativeBinding::GetBundleVersion()}};
}

// Signs in through doAuth. The upgrade is part of the request only when network, id and password
// are all given; one empty text among them makes it a plain sign-in.
void TarvoServer::auth(std::string authMethod, std::string socialID, std::string accessToken, int expiry,
                       AuthOK callbackOK, AuthFail callbackFail, bool silent, std::string socialNetwork,
                       std::string upgradeToSocialID, std::string upgradeToSocialPW) {
    TarvoUsersLib::AuthRequest request(PLATFORM, TarvoNativeBinding::GetBundleVersion(), authMethod, socialID,
                                       accessToken, expiry);
    const bool isUpgrade = !socialNetwork.empty() && !upgradeToSocialID.empty() && !upgradeToSocialPW.empty();
    if (isUpgrade) request.SetUpgradeToSocial(socialNetwork, upgradeToSocialID, upgradeToSocialPW, false);
    request.game = GameID;

    // An account of that network exists already: the player may discard the automatic one for it, once a call.
    const auto onFail = [=, this](TarvoUsersLib::AuthError error) mutable {
        if (error.data.failureReason != kSocialUserAlreadyExists) return callbackFail(error);
        const auto onClose = [=, this](ECloseAction action) mutable {
            if (action == ECloseAction::AcceptButton) {
                // The final argument changes from false to true here: accepting the popup repeats
                // the upgrade with that flag set, and any other way of closing it signs in without
                // the upgrade.
                request.SetUpgradeToSocial(socialNetwork, upgradeToSocialID, upgradeToSocialPW, true);
            } else {
                request.ClearUpgradeToSocial();
            }
            // This attempt gets callbackFail itself and not onFail, which is what limits the popup
            // to one per call.
            doAuth(request, callbackOK, callbackFail, silent);
        };
        PopupManager::Instance()->showMessage("GMTOOL_LIVE_EVENT", "WB_ACCOUNT_EXIST", "IG_POPUP_QUIT_YES",
                                              "IG_POPUP_QUIT_NO", {Keep(this), onClose}, false);
    };
    doAuth(request, callbackOK, {Keep(this), onFail}, silent);
}

// Sends the request through AuthTarvo with its values turned to texts, then converts the outcome
// to the types of TarvoUsersLib.
void TarvoServer::doAuth(TarvoUsersLib::AuthRequest authReq, AuthOK callbackOK, AuthFail callbackFail, bool silent) {
    const Value parameters = Value::NewMap();
    const Value dictionary = authReq.GetAsDictionary();
    for (const auto& [key, value] : dictionary.AsMap()) parameters.Set(key, ParameterText(value));

    const auto onAuthed = [=, this](ServerError error, Ref<CloudSaveCredentials>, Value reply) {
        if (error) {
            const std::string& message = error->Message();
            // An error message may hold a JSON body after some leading text. Parsing starts at the
            // first "{", so 'x: {"a":1}' yields the map with "a".
            const size_t start = message.find('{');
            std::optional<Value> body;
            if (start != std::string::npos) body = Json::TryParse(std::string_view(message).substr(start));
            // A body cut off behind one of the command layer's prefixes is no reply: it fails plainly.
            if (!body || !body->IsMap()) {
                return callbackFail(TarvoUsersLib::AuthError("", message, error->ErrorCode(), 0, ""));
            }
            return callbackFail(TarvoUsersLib::AuthResponse::FromJson(Json::Write(*body)).authError);
        }
        // AuthTarvo has stored the user id before it calls back, so the field is already that of
        // this reply.
        OnSignedIn(mGameServerUserId);
        callbackOK(TarvoUsersLib::AuthResponseInternal::FromJson(Json::Parse(Json::Write(reply))));
    };
    AuthTarvo(parameters, {Keep(this), onAuthed}, silent);
}

void TarvoServer::OnSignedIn(const std::string& userId) {
    // Only the first real id is stored here: later sign-ins with another account do not replace
    // it, and "local" is passed over.
    if (Preferences::GetString("TarvoID").empty() && userId != "local") Preferences::SetString("TarvoID", userId);
    TarvoAnalyticsOvrix::SetSocialPlatformPlayerID(userId);
    QRV::QRVPVPManager::Instance()->getPlayerData(userId);
}

// Works in two steps: the social platform supplies credentials, of which only the expiry is used
// here, and then the Auth command is sent.
void TarvoServer::AuthTarvo(Value parameters, Action<ServerError, Ref<CloudSaveCredentials>, Value> callback,
                            bool silent) {
    const auto onCredentials = [=, this](bool success,
                                         std::optional<SocialPlatform::SocialPlatformCredentials> social) {
        // The plain Error has code 0 and an empty message, so doAuth passes both on in its
        // AuthError.
        if (!success || !social) return callback(New<Server::Error>(), nullptr, Value());
        // The Auth command is of type Normal, so BeforeCommand adds nothing and these two must be
        // set here.
        parameters.Set("deviceToken", GetDeviceToken());
        parameters.Set("tarvoID", Rozu::PersistenceManager() ? Rozu::PersistenceManager()->GetCloudUserId()
                                                             : PersistenceManager::LOCAL_USER_ID);
        const int expiry = social->expiry;
        const auto onReply = [=, this](ServerError error, Value reply) {
            if (error) return callback(error, nullptr, Value());
            const Ref<CloudSaveCredentials> credentials =
                Commander::IsValidResponse(reply, kAuthReplyMembers) ? CredentialsOf(reply) : nullptr;
            // Every check comes before the session fields are touched, so a refused reply leaves
            // an earlier sign-in as it was.
            if (!credentials) return callback(MissingAuthMembers(), nullptr, Value());

            mGameServerUserId = TextOf(reply["tarvoID"]).value_or("");
            mGameServerSessionToken = TextOf(reply["sessionToken"]);
            credentials->mUserID = mGameServerUserId;
            // The expiry is that of the social credentials, not a member of the reply.
            credentials->SetExpiry(expiry);
            mCachedCloudSaveCredentials = credentials;
            const std::optional<AuthState> state = TryParseEnum<AuthState>(TextOf(reply["authState"]).value_or(""));
            // A state outside these three, or one that cannot be read, leaves the player signed
            // out for BeforeCommand, although the credentials are cached and the callback reports
            // success.
            mIsLogged =
                state == AuthState::NewUser || state == AuthState::NewSocialLogin || state == AuthState::Authenticated;
            callback(nullptr, credentials, reply);
        };
        Commander::Instance()->RunCommand(mAuthCommand, parameters, {Keep(this), onReply});
    };
    SocialPlatform::InstanceForCloudSave()->GetCredentials({Keep(this), onCredentials}, silent);
}

// Throws whatever it is given. ObtainCloudSaveCredentials ends here when its cache cannot answer,
// so a caller needs a valid session first.
void TarvoServer::Auth(Action<ServerError, Ref<CloudSaveCredentials>> /*callback*/, bool /*silent*/) {
    throw StateError("QRV use AuthTarvo.");
}

// Contacts no server: the finished task holds the cached credentials, which are null after Logout,
// so a result without an error may still be empty.
Task<TarvoServer::CredentialsResult> TarvoServer::AuthAsGuestAsync(bool /*silent*/, bool /*useCloudOfAndroidGo*/) {
    return CompletedTask(CredentialsResult(mCachedCloudSaveCredentials));
}

void TarvoServer::AuthAsGuest(Action<ServerError, Ref<CloudSaveCredentials>> callback, bool silent,
                              bool useCloudOfAndroidGo) {
    DeliverCredentials(AuthAsGuestAsync(silent, useCloudOfAndroidGo), std::move(callback));
}

Task<TarvoServer::CredentialsResult> TarvoServer::ObtainCloudSaveCredentialsAsync(bool /*silentAuth*/,
                                                                                  bool /*forceReload*/) {
    return CompletedTask(CredentialsResult(mCachedCloudSaveCredentials));
}

void TarvoServer::ObtainCloudSaveCredentials(Action<bool, Ref<CloudSaveCredentials>> callback, bool silent,
                                             bool forceReload) {
    const Ref<CloudSaveCredentials>& cached = mCachedCloudSaveCredentials;
    if (mIsLogged && !forceReload && cached && !cached->hasCredentialsExpired()) return callback(true, cached);
    Auth({Keep(this),
          [this, callback](ServerError error, Ref<CloudSaveCredentials> credentials) {
              if (!error && credentials && !credentials->mUserID.empty()) {
                  mCachedCloudSaveCredentials = credentials;
                  return callback(true, credentials);
              }
              mCachedCloudSaveCredentials = nullptr;
              callback(false, nullptr);
          }},
         silent);
}

// Unlike AuthTarvo it leaves mIsLogged, the cached credentials and the session fields alone. The
// outcome goes to the callback, with the session token and state inside the credentials; only the
// account-deletion fields change here.
void TarvoServer::AuthAsGuess(Action<ServerError, Ref<CloudSaveCredentials>> callback, bool silent,
                              bool useCloudOfAndroidGO) {
    const auto onCredentials = [=, this](bool success,
                                         std::optional<SocialPlatform::SocialPlatformCredentials> social) {
        if (!success || !social) return callback(New<Server::Error>(), nullptr);
        const Value parameters = GetCommonRequestParameters(useCloudOfAndroidGO);
        parameters.Set("authMethod", EnumName(LOGIN_TYPE));
        parameters.Set("deviceToken", GetDeviceToken());
        const Value socialCredentials = Value::NewMap();
        for (const auto& [key, value] : social->ToDictionary()) {
            // An absent value is written as null inside the JSON text below, where the null check
            // of Commander::Send does not see it.
            socialCredentials.Set(key, value ? Value(*value) : Value());
        }
        parameters.Set("credentials", Json::Write(socialCredentials));
        parameters.Set("tarvoID", Rozu::PersistenceManager() ? Rozu::PersistenceManager()->GetCloudUserId()
                                                             : PersistenceManager::LOCAL_USER_ID);
        const int expiry = social->expiry;
        const auto onReply = [=, this](ServerError error, Value reply) {
            if (error) return callback(error, nullptr);
            const Ref<CloudSaveCredentials> credentials =
                Commander::IsValidResponse(reply, kAuthReplyMembers) ? CredentialsOf(reply) : nullptr;
            if (!credentials) return callback(MissingAuthMembers(), nullptr);
            credentials->mUserID = reply["tarvoID"].ToString();
            credentials->mSessionToken = TextOf(reply["sessionToken"]);
            credentials->SetExpiry(expiry);
            credentials->mAuthState = TryParseEnum<AuthState>(TextOf(reply["authState"]).value_or(""), Casing::Ignore)
                                          .value_or(AuthState::Unknown);
            // Cleared first, so a reply without the number ends a deletion noted earlier. The
            // number counts seconds from the Unix epoch: 86400 means one day after it.
            mDeleteAccountActive = false;
            if (reply["dataDeletionRequest"].IsNumber()) {
                mDeleteAccountStartedAt = DateTime::UnixEpoch().AddSeconds(reply["dataDeletionRequest"].ToDouble());
                mDeleteAccountActive = true;
            }
            callback(nullptr, credentials);
        };
        Commander::Instance()->RunCommand(mAuthCommand, parameters, {Keep(this), onReply});
    };
    SocialPlatform::InstanceForCloudSave()->GetCredentials({Keep(this), onCredentials}, silent);
}

// The command is authenticated, so BeforeCommand adds who the player is. Success needs "alias" in
// the reply, and the whole reply is then passed on.
void TarvoServer::UpdatePlayerProfile(std::string username, std::string profileImage,
                                      Action<ServerError, Value> callback) {
    const Value parameters = ValueMap{{"alias", username}, {"profileImage", profileImage}};
    Commander::Instance()->RunCommand(
        m_updatePlayerInGameProfile, parameters,
        {Keep(this), [callback](ServerError error, Value reply) {
             if (error) return callback(error, Value());
             if (!reply.Contains("alias")) {
                 return callback(New<Server::InvalidServerResponseError>("Missing response params: alias"), Value());
             }
             callback(nullptr, reply);
         }});
}

void TarvoServer::DeleteAccount(Action<bool> callback) {
    if (MyUtils::internetReachability() == NetworkReachability::NotReachable) return callback(false);
    // Without a valid session there is nothing to delete with: the sign-in of this edition cannot make one here.
    const Ref<CloudSaveCredentials>& cached = mCachedCloudSaveCredentials;
    if (!mIsLogged || !cached || cached->hasCredentialsExpired()) return callback(false);
    // After the checks above this is answered from the cache, because they cover the conditions of
    // its cache branch and no reload is forced.
    ObtainCloudSaveCredentials(
        {Keep(this),
         [this, callback](bool success, Ref<CloudSaveCredentials> credentials) {
             if (success && credentials) {
                 mDeleteAccountActive = true;
                 mDeleteAccountStartedAt = DateTime::UtcNow();
                 Rozu::SaveGame(false);
                 // This only asks the browser for the deletion page; `true` below does not mean
                 // that the account is gone. Id and token are escaped since they stand in the
                 // query.
                 Browser::Open(kDataDeletionUrl.Text() + "?id=" + Encoding::EscapeUrl(credentials->mUserID) +
                               "&lang=zh-cn" +
                               "&token=" + Encoding::EscapeUrl(credentials->mSessionToken.value_or("")));
             }
             callback(success);
         }},
        false, false);
}

void TarvoServer::Ping(Action<bool> callback) {
    Commander::Instance()->RunCommand(
        mPingCommand, Value::NewMap(),
        {Keep(this), [callback](ServerError error, Value reply) { callback(!error && reply.Contains("Pong")); }});
}

/// The running events come from the packaged list, read like a server's reply.
void TarvoServer::LiveEvents_DownloadLiveEvents(Action<std::vector<Value>> callback) {
    const Value parameters = GetCommonRequestParameters(false);
    parameters.Set("gameDataID", "-1");
    const Ref<TextAsset> resource = Resources::Load<TextAsset>("JsonConfig/GetRunningEvents");
    // A missing or malformed asset becomes a null value, so it ends as an empty list with no error
    // recorded.
    const Value envelope = resource ? Json::TryParse(resource->text).value_or(Value()) : Value();
    Value result;
    mErrorGetRunningEventsCommand = nullptr;
    // The reply may come as a map or as a text that holds JSON, and both end in the same variable.
    // An "error" is looked at only when "response" is neither a map nor a text.
    if (envelope["response"].IsMap()) {
        result = envelope["response"];
    } else if (envelope["response"].IsString()) {
        result = Json::TryParse(envelope["response"].AsString()).value_or(Value());
    } else if (envelope["error"].IsMap()) {
        const Value& error = envelope["error"];
        mErrorGetRunningEventsCommand = New<Server::ServerInternalError>(
            TextOf(error["message"]).value_or(""), TextOf(error["name"]),
            error.Contains("status") ? TextOf(error["status"]) : std::optional<std::string>(""));
    }
    callback(mErrorGetRunningEventsCommand ? std::vector<Value>() : RunningEventsOf(result));
}

// On failure both callbacks run, errorCallback first and then `callback` with an empty list, so a
// call of `callback` alone does not prove success. mErrorGetRunningEventsCommand holds the latest
// outcome and becomes null on success.
void TarvoServer::LiveEvents_DownloadLiveEventsTarvo(Action<std::vector<Value>> callback,
                                                     Action<ServerError> errorCallback) {
    const Value parameters = GetCommonRequestParameters(false);
    parameters.Set("gameDataID", "-1");
    Commander::Instance()->RunCommand(mRunningEventsCommand, parameters,
                                      {Keep(this), [this, callback, errorCallback](ServerError error, Value reply) {
                                           mErrorGetRunningEventsCommand = error;
                                           if (error) errorCallback(error);
                                           callback(error ? std::vector<Value>() : RunningEventsOf(reply));
                                       }});
}

// Gives the device's local time minus the server's UTC time, so server time is Now minus the
// offset. On a correct clock in UTC+2 the offset is two hours.
void TarvoServer::LiveEvents_GetServerTimeOffset(Action<bool, TimeSpan> callback) {
    const auto onReply = [callback](ServerError error, Value reply) {
        if (error) {
            // Lost connections, timeouts, maintenance and cooldowns fail without a log line.
            if (!Server::Error::IsInnocuousError(error.Get())) {
                Debug::LogError("[GameServer] RefreshServerTime Error: " + error->ToString());
            }
            return callback(false, TimeSpan());
        }
        if (!reply.Contains("dateTime") || !reply.Contains("unixTimestamp")) {
            Debug::LogError("[GameServer] RefreshServerTime Error: No date time or utcTime");
            return callback(false, TimeSpan());
        }
        const Value& dateTime = reply["dateTime"];
        const std::string unixTimestamp = reply["unixTimestamp"].ToString();
        const std::optional<int64_t> seconds = TryParseInt64(unixTimestamp);
        // "dateTime" must be a text with content, although the offset is computed from
        // "unixTimestamp" alone.
        if (!dateTime.IsString() || dateTime.AsString().empty() || unixTimestamp.empty()) {
            Debug::LogError("[GameServer] RefreshServerTime Error: Got empty or null dateTime or unixTimestamp");
            return callback(false, TimeSpan());
        }
        if (!seconds) return callback(false, TimeSpan());
        const DateTime serverUtc = DateTime::UnixEpoch().AddSeconds(static_cast<double>(*seconds));
        callback(true, DateTime::Now() - DateTime::FromTicks(serverUtc.Ticks()));
    };
    Commander::Instance()->RunCommand(mGetLiveEventsServerTime, GetCommonRequestParameters(false),
                                      {Keep(this), onReply});
}

void TarvoServer::LiveEvents_SubmitScore(std::string scoreData, std::string displayName, Action<bool> callback) {
    const Value parameters = GetCommonRequestParameters(false);
    parameters.Set("network", "ZQE");
    parameters.Set("eventScoreData", scoreData);
    parameters.Set("name", displayName);
    Commander::Instance()->RunCommand(
        mSubmitScore, parameters, {Keep(this), [callback](ServerError error, Value reply) {
                                       if (error) {
                                           Debug::LogError("[GameServer] Submit Scores ERROR: " + error->ToString());
                                           return callback(false);
                                       }
                                       callback(reply.Contains("success") && ReadsAsTrue(reply["success"]));
                                   }});
}

// A failed request or a reply without "rewardData" gives an empty Optional, while a damaged reward
// is skipped and the others kept. An empty list therefore means that the request worked but held
// no usable reward.
Task<Tarvo::Optional<TarvoServer::OutstandingRewards>> TarvoServer::RequestLiveEventsOutstandingRewardAsync(
    std::string scoreData) {
    const Value parameters = GetCommonRequestParameters(false);
    parameters.Set("userScoreData", scoreData);
    // The same Command object serves LiveEvents_RequestOutstandingRewardTarvo, so the two share
    // one cooldown.
    const Commander::Result result = co_await Commander::Instance()->RunCommandAsync(mClaimEventRewards, parameters);
    if (result.HasSecond()) {
        ZQ::GameServer.Warn("Request Live Events Outstanding Reward failed: {0}", result.UnsafeGetSecond()->ToString());
        co_return {};
    }
    const Value reply = result.UnsafeGetFirst();
    if (const auto missing = Server::MissingParameterError::Construct(reply, {"rewardData"})) {
        ZQ::GameServer.Warn("Request Live Events Outstanding Reward failed: Missing parameters: {0}",
                            missing->ToString());
        co_return {};
    }
    OutstandingRewards rewards;
    for (const auto& [liveEventID, reward] : MembersOf(reply["rewardData"])) {
        if (const auto missing = Server::MissingParameterError::Construct(reward, {"DailyEventRewardData"})) {
            ZQ::GameServer.Warn("Reward has missing parameters: {0}. Ignoring", missing->ToString());
            continue;
        }
        const Ref<Tarvo::PrizeTier> prize = Tarvo::PrizeTier::Parse(reward["DailyEventRewardData"]);
        if (!prize) continue;
        // `missing` names absent members for the log, and `numbers` also catches members that are
        // present but are not whole numbers.
        const auto missing = Server::MissingParameterError::Construct(reward, kRewardMembers);
        const std::optional<std::vector<int64_t>> numbers = IntegersOf(reward, kRewardMembers);
        if (missing || !numbers) {
            ZQ::GameServer.Warn("Reward has missing parameters: {0}. Ignoring",
                                missing ? missing->ToString() : std::string("unreadable numbers"));
            continue;
        }
        // The indexes follow kRewardMembers. The score is passed on as 64 bits; position, entries
        // and tier are narrowed to int.
        rewards.emplace_back(liveEventID, prize, numbers->at(0), static_cast<int>(numbers->at(1)),
                             static_cast<int>(numbers->at(2)), static_cast<int>(numbers->at(3)));
    }
    co_return rewards;
}

void TarvoServer::RequestLiveEventsOutstandingReward(std::string scoreData, Action<bool, OutstandingRewards> callback) {
    FireAndForget(DeliverList(RequestLiveEventsOutstandingRewardAsync(std::move(scoreData)), std::move(callback)));
}

// `onTierIndexKey` names the reply member that is read as the tier index, and it is required in
// each reward along with "score" and "position".
void TarvoServer::LiveEvents_RequestOutstandingRewardTarvo(std::string scoreData,
                                                           Action<bool, std::optional<OutstandingRewards>> callback,
                                                           std::string onTierIndexKey, int /*fakeTierIndex*/) {
    const Value parameters = GetCommonRequestParameters(false);
    parameters.Set("userScoreData", scoreData);
    const auto onReply = [callback, onTierIndexKey](ServerError error, Value reply) {
        if (!error) error = Server::MissingParameterError::Construct(reply, {"rewardData"});
        if (error) {
            Debug::LogError("[GameServer] claimEventRewards ERROR: " + error->ToString());
            return callback(false, std::nullopt);
        }
        const std::vector<std::string> required = {"score", "position", onTierIndexKey};
        OutstandingRewards rewards;
        for (const auto& [liveEventID, reward] : MembersOf(reply["rewardData"])) {
            const auto missing = Server::MissingParameterError::Construct(reward, required);
            const std::optional<std::vector<int64_t>> numbers = IntegersOf(reward, required);
            if (missing || !numbers) {
                Debug::LogError("[GameServer] claimEventRewards ERROR: " +
                                (missing ? missing->ToString() : std::string("unreadable numbers")));
                continue;
            }
            const Ref<Tarvo::PrizeTier> prize = Tarvo::PrizeTier::Parse(reward["DailyEventRewardData"]);
            if (!prize) continue;
            // The entry count is not among the required members: absent or unreadable, it becomes
            // 0 through kNoCount and the reward is kept.
            const int totalEntries = static_cast<int>(IntegersOf(reward, {"totalEntries"}).value_or(kNoCount).at(0));
            rewards.emplace_back(liveEventID, prize, static_cast<int>(numbers->at(0)), static_cast<int>(numbers->at(1)),
                                 totalEntries, static_cast<int>(numbers->at(2)));
        }
        callback(true, std::move(rewards));
    };
    Commander::Instance()->RunCommand(mClaimEventRewards, parameters, {Keep(this), onReply});
}

void TarvoServer::LiveEvents_RequestOutstandingReward(std::string scoreData,
                                                      Action<bool, std::optional<OutstandingRewards>> callback) {
    LiveEvents_RequestOutstandingRewardTarvo(std::move(scoreData), std::move(callback), "totalEntries", 0);
}

Task<Tarvo::Optional<TarvoServer::LeaderboardEntries>> TarvoServer::RequestLiveEventsLeaderboardEntriesAsync(
    Ref<Tarvo::LiveEvent> liveEvent) {
    const Value parameters = GetCommonRequestParameters(false);
    parameters.Set("eventID", liveEvent->m_eventId);
    // A score below 1 is sent as "-1": 0 gives "-1" and 250 gives "250".
    parameters.Set("score", liveEvent->ScoreToPost() >= 1 ? ToText(liveEvent->ScoreToPost()) : std::string("-1"));
    const Commander::Result result = co_await Commander::Instance()->RunCommandAsync(mGetLeaderboard, parameters);
    if (result.HasSecond()) {
        ZQ::GameServer.Warn("Request Live Events Leaderboard Entries failed: {0}",
                            result.UnsafeGetSecond()->ToString());
        co_return {};
    }
    const Value reply = result.UnsafeGetFirst();
    if (const auto missing = Server::MissingParameterError::Construct(reply, {"leaderboard"})) {
        ZQ::GameServer.Warn("Request Live Events Leaderboard Entries failed: Missing parameters: {0}",
                            missing->ToString());
        co_return {};
    }
    LeaderboardEntries entries;
    for (const Value& element : ElementsOf(reply["leaderboard"])) {
        if (Ref<Tarvo::Leaderboard::Entry> entry = Tarvo::Leaderboard::Entry::Parse(liveEvent, element))
            entries.push_back(std::move(entry));
    }
    // The event hears of the entries before the task completes, so code that awaits it finds the
    // event already informed. A failed request does not reach this call.
    liveEvent->OnLeaderboardRetrieved(entries);
    co_return entries;
}

void TarvoServer::LiveEvents_RequestLeaderboardEntries(Ref<Tarvo::LiveEvent> liveEvent,
                                                       Action<bool, LeaderboardEntries> callback) {
    FireAndForget(DeliverList(RequestLiveEventsLeaderboardEntriesAsync(std::move(liveEvent)), std::move(callback)));
}
