/*
 * Pairs one outgoing type, AuthRequest, which GetAsDictionary turns into a Value, with reply types
 * that static FromJson functions build. Replies derive from TarvoResponse, where a failure is
 * marked by the presence of the error's name and not by its code. AuthResponse adds a second error
 * that also carries a failure reason, so the two have to be kept in step. A caller asks HasError()
 * first, since the fields of `response` hold plain defaults when the sign-in failed.
 */
#pragma once

#include "engine/core/Value.h"
#include "foundation/Prelude.h"

/// The records of a sign-in exchange with the developer's users server, as they travel in JSON.
namespace TarvoUsersLib {

// The numbers are not in order: SaveLockedError is -25 but stands between -10 and -11. 0 to -26
// and -200 to -202 are all taken, so check a new code against the whole list and not against its
// neighbours.
ENUM(ErrorCodes, Unset = 0, UnknownError = -1, ParamError = -2, ValidationError = -3, SDKError = -4, UserError = -5,
     ConfigError = -6, AuthError = -7, CompatibilityError = -8, UploadDisallowedError = -9, MaintanenceError = -10,
     SaveLockedError = -25, ClientConnectionTimeout = -11, ClientConnectionError = -12, ServerConnectionTimeout = -13,
     ServerConnectionError = -14, InvalidResponseError = -15, LoginError = -16, PermissionError = -17,
     FileNotFoundError = -18, FilePermissionError = -19, CorruptedFileError = -20, SaveError = -21,
     S3TokenInvalid = -22, UserAuthError = -23, DnsHostResolveError = -24, S3InvalidUploadIntegrity = -26,
     NotInitializedError = -200, MaxConnectionsError = -201, SeasonEnded = -202);

// Numbered apart from ErrorCodes, with overlapping values: -3 is FailedToSaveData here and
// ValidationError there. Compare a failureReason with this list only, and a TarvoError's code with
// the other.
ENUM(AuthErrorCodes, None = 0, Unknown = -1, FailedToSave = -2, FailedToSaveData = -3, DataNotFound = -4,
     UnknownAuthMethod = -5, AuthFailed = -6, InvalidRequest = -7, SocialUserAlreadyExists = -8,
     LookupUpdateFailed = -9, UpgradeToSocialFailed = -10, DBError = -11, AlreadyUpgradedToSocial = -12);

class AuthRequest {
public:
    // An absent text and an empty one are different states here; a default-constructed object has
    // all four texts absent.
    struct AuthCredentials {
        std::optional<std::string> socialID;
        std::optional<std::string> accessToken;
        int expiry = 0;  // seconds
        std::optional<std::string> upgradeToSocialID;
        std::optional<std::string> upgradeToSocialPW;

        void SetUpgradeAccountDetails(std::string id, std::string password);
        Value ToJson() const;
    };

    // The order is platform, version, authMethod, while the fields below begin with authMethod.
    // All three are strings, so swapped arguments compile without a warning. `game` and `metaData`
    // have no parameter and are reached through the public fields.
    AuthRequest(std::string platform, std::string version, std::string authMethod, std::optional<std::string> socialID,
                std::optional<std::string> accessToken, int expiry, std::optional<std::string> apiVersion = {},
                std::optional<std::string> originalTarvoID = {}, std::optional<std::string> lastKnownTarvoID = {},
                std::optional<std::string> deviceName = {});

    // The first three parameters are all strings, so their order is checked by nobody but the
    // caller: network, then id, then password.
    void SetUpgradeToSocial(std::string socialNetwork, std::string upgradeToSocialID, std::string upgradeToSocialPW,
                            bool discardAutomaticUser);
    /// Keeps the upgrade id and password in the credentials.
    void ClearUpgradeToSocial() { upgradeToSocialNetwork = ""; }
    /// Each field by its name, absent ones as null; then "credentials" and, when there is any, "metaData" as JSON.
    Value GetAsDictionary() const;

    std::optional<std::string> authMethod;
    std::optional<std::string> platform;
    std::optional<std::string> version;
    std::optional<std::string> game;
    std::optional<std::string> apiVersion;
    AuthCredentials credentials;
    std::optional<Value> metaData;  // a map of the player's profile
    // ClearUpgradeToSocial leaves an empty text here, not an absent value, so has_value() alone
    // does not tell whether an upgrade is still wanted.
    std::optional<std::string> upgradeToSocialNetwork;
    // Not reset by ClearUpgradeToSocial.
    bool discardAutomaticUser = false;
    std::optional<std::string> originalTarvoID;
    std::optional<std::string> lastKnownTarvoID;
    std::optional<std::string> deviceName;
};

struct CloudCredentials {
    std::string AccessKeyId;
    std::string SecretAccessKey;
    std::string BaseURL;
    std::string S3Region;
    std::string SessionToken;
    int Expiration = 0;  // Unix seconds

    static CloudCredentials FromJson(const Value& json);
    Value ToJson() const;
};

/// What a successful sign-in answers.
struct AuthResponseInternal {
    std::string tarvoID;
    std::string savePath;
    std::string bucket;
    std::string sessionToken;
    int sessionExpiry = 0;
    int cloudCredentialsExpiry = 0;
    int socialExpiry = 0;
    std::string authState;
    bool upgradeAvailable = false;
    bool cloudSaveAvailable = false;
    std::string automaticID;
    std::string automaticPW;
    std::string authType;
    std::string alias;
    std::string profileImage;
    CloudCredentials cloudCredentials;

    static AuthResponseInternal FromJson(const Value& json);
    Value ToJson() const;
};

class TarvoError {
public:
    // The state of "no error": name and message absent, code 0.
    TarvoError() = default;
    TarvoError(ErrorCodes errorCode, std::optional<std::string> message);
    TarvoError(std::optional<std::string> name, int code, std::optional<std::string> message);

    std::optional<std::string> name;  // of the code; absent when there was no error
    std::optional<std::string> message;
    int code = 0;
};

// Describes a failure on two levels: the inherited code says what kind of error it was, and `data`
// says why the sign-in itself was refused.
class AuthError : public TarvoError {
public:
    struct AuthErrorInternal {
        int failureReason = 0;  // an AuthErrorCodes
        std::string failureMessage;
    };

    AuthError() = default;
    AuthError(std::optional<std::string> name, std::optional<std::string> message, int code, int failureReason,
              std::string failureMessage);
    AuthError(const TarvoError& error, int failureReason, std::string failureMessage);

    static AuthError FromJson(const Value& json);
    Value ToJson() const;

    AuthErrorInternal data;
};

class TarvoResponse {
public:
    // Looks at the name alone, so an error whose code is set but whose name is absent counts as
    // none.
    bool HasError() const { return error.name.has_value(); }

    TarvoError error;
};

/// A users-server reply: the sign-in's answer, or its error.
class AuthResponse : public TarvoResponse {
public:
    AuthResponse() = default;
    // The failure is stored twice. authError keeps all of it, while assigning it to `error` keeps
    // just the TarvoError part: name, message and code. Without that assignment the HasError() of
    // the base class would report success.
    explicit AuthResponse(const AuthError& failure) : authError(failure) { error = failure; }

    /// Members that are missing keep their defaults; text that is no JSON object is an error reply.
    static AuthResponse FromJson(std::string_view text);
    // Hides the base version and does not override it, as neither is virtual. A call through a
    // TarvoResponse reference reads `error`, a call on an AuthResponse reads `authError`.
    bool HasError() const { return authError.name.has_value(); }
    std::string ToJson() const;

    AuthResponseInternal response;
    AuthError authError;  // the reply's "error", with its failure reason
};

struct UpdateInGameProfileResponseInternal {
    std::string alias;
};

class UpdateInGameProfileResponse : public TarvoResponse {
public:
    UpdateInGameProfileResponse() = default;
    UpdateInGameProfileResponse(const TarvoError& failure, std::string alias);

    static UpdateInGameProfileResponse FromJson(std::string_view text);

    UpdateInGameProfileResponseInternal response;
};

}  // namespace TarvoUsersLib
