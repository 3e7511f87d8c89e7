#include "services/server/TarvoUsersLib.h"

#include "engine/core/Json.h"

namespace TarvoUsersLib {
namespace {

Value Text(const std::optional<std::string>& text) { return text ? Value(*text) : Value(); }

/// Absent texts are written as empty ones.
std::string Written(const std::optional<std::string>& text) { return text.value_or(""); }

std::string TextOf(const Value& json, std::string_view key) {
    const Value& member = json[key];
    return member.IsNull() ? std::string() : member.ToString();
}

int IntOf(const Value& json, std::string_view key) {
    const Value& member = json[key];
    return member.IsNumber() ? member.ToInt() : 0;
}

bool BoolOf(const Value& json, std::string_view key) {
    const Value& member = json[key];
    return member.IsBool() && member.AsBool();
}

std::optional<std::string> OptionalTextOf(const Value& json, std::string_view key) {
    const Value& member = json[key];
    if (!member.IsString()) return std::nullopt;
    return member.AsString();
}

}  // namespace

void AuthRequest::AuthCredentials::SetUpgradeAccountDetails(std::string id, std::string password) {
    upgradeToSocialID = std::move(id);
    upgradeToSocialPW = std::move(password);
}

Value AuthRequest::AuthCredentials::ToJson() const {
    return ValueMap{{"socialID", Written(socialID)},
                    {"accessToken", Written(accessToken)},
                    {"expiry", expiry},
                    {"upgradeToSocialID", Written(upgradeToSocialID)},
                    {"upgradeToSocialPW", Written(upgradeToSocialPW)}};
}

AuthRequest::AuthRequest(std::string platform, std::string version, std::string authMethod,
                         std::optional<std::string> socialID, std::optional<std::string> accessToken, int expiry,
                         std::optional<std::string> apiVersion, std::optional<std::string> originalTarvoID,
                         std::optional<std::string> lastKnownTarvoID, std::optional<std::string> deviceName)
    : authMethod(std::move(authMethod)),
      platform(std::move(platform)),
      version(std::move(version)),
      apiVersion(std::move(apiVersion)),
      credentials{.socialID = std::move(socialID), .accessToken = std::move(accessToken), .expiry = expiry},
      originalTarvoID(std::move(originalTarvoID)),
      lastKnownTarvoID(std::move(lastKnownTarvoID)),
      deviceName(std::move(deviceName)) {}

void AuthRequest::SetUpgradeToSocial(std::string socialNetwork, std::string upgradeToSocialID,
                                     std::string upgradeToSocialPW, bool discard) {
    upgradeToSocialNetwork = std::move(socialNetwork);
    credentials.SetUpgradeAccountDetails(std::move(upgradeToSocialID), std::move(upgradeToSocialPW));
    discardAutomaticUser = discard;
}

Value AuthRequest::GetAsDictionary() const {
    const Value dictionary = ValueMap{{"authMethod", Text(authMethod)},
                                      {"platform", Text(platform)},
                                      {"version", Text(version)},
                                      {"game", Text(game)},
                                      {"apiVersion", Text(apiVersion)},
                                      {"upgradeToSocialNetwork", Text(upgradeToSocialNetwork)},
                                      {"discardAutomaticUser", discardAutomaticUser},
                                      {"originalTarvoID", Text(originalTarvoID)},
                                      {"lastKnownTarvoID", Text(lastKnownTarvoID)},
                                      {"deviceName", Text(deviceName)}};
    dictionary.Set("credentials", Json::Write(credentials.ToJson()));
    if (metaData) dictionary.Set("metaData", Json::Write(*metaData));
    return dictionary;
}

CloudCredentials CloudCredentials::FromJson(const Value& json) {
    return {TextOf(json, "AccessKeyId"), TextOf(json, "SecretAccessKey"), TextOf(json, "BaseURL"),
            TextOf(json, "S3Region"),    TextOf(json, "SessionToken"),    IntOf(json, "Expiration")};
}

Value CloudCredentials::ToJson() const {
    return ValueMap{{"AccessKeyId", AccessKeyId}, {"SecretAccessKey", SecretAccessKey}, {"BaseURL", BaseURL},
                    {"S3Region", S3Region},       {"SessionToken", SessionToken},       {"Expiration", Expiration}};
}

AuthResponseInternal AuthResponseInternal::FromJson(const Value& json) {
    return {.tarvoID = TextOf(json, "tarvoID"),
            .savePath = TextOf(json, "savePath"),
            .bucket = TextOf(json, "bucket"),
            .sessionToken = TextOf(json, "sessionToken"),
            .sessionExpiry = IntOf(json, "sessionExpiry"),
            .cloudCredentialsExpiry = IntOf(json, "cloudCredentialsExpiry"),
            .socialExpiry = IntOf(json, "socialExpiry"),
            .authState = TextOf(json, "authState"),
            .upgradeAvailable = BoolOf(json, "upgradeAvailable"),
            .cloudSaveAvailable = BoolOf(json, "cloudSaveAvailable"),
            .automaticID = TextOf(json, "automaticID"),
            .automaticPW = TextOf(json, "automaticPW"),
            .authType = TextOf(json, "authType"),
            .alias = TextOf(json, "alias"),
            .profileImage = TextOf(json, "profileImage"),
            .cloudCredentials = CloudCredentials::FromJson(json["cloudCredentials"])};
}

Value AuthResponseInternal::ToJson() const {
    return ValueMap{{"tarvoID", tarvoID},
                    {"savePath", savePath},
                    {"bucket", bucket},
                    {"sessionToken", sessionToken},
                    {"sessionExpiry", sessionExpiry},
                    {"cloudCredentialsExpiry", cloudCredentialsExpiry},
                    {"socialExpiry", socialExpiry},
                    {"authState", authState},
                    {"upgradeAvailable", upgradeAvailable},
                    {"cloudSaveAvailable", cloudSaveAvailable},
                    {"automaticID", automaticID},
                    {"automaticPW", automaticPW},
                    {"authType", authType},
                    {"alias", alias},
                    {"profileImage", profileImage},
                    {"cloudCredentials", cloudCredentials.ToJson()}};
}

TarvoError::TarvoError(ErrorCodes errorCode, std::optional<std::string> message)
    : message(std::move(message)), code(static_cast<int>(errorCode)) {
    if (DescribeEnum(errorCode).IsDefined(code)) name = EnumName(errorCode);
}

TarvoError::TarvoError(std::optional<std::string> name, int code, std::optional<std::string> message)
    : name(std::move(name)), message(std::move(message)), code(code) {}

AuthError::AuthError(std::optional<std::string> name, std::optional<std::string> message, int code, int failureReason,
                     std::string failureMessage)
    : TarvoError(std::move(name), code, std::move(message)), data{failureReason, std::move(failureMessage)} {}

AuthError::AuthError(const TarvoError& error, int failureReason, std::string failureMessage)
    : TarvoError(error), data{failureReason, std::move(failureMessage)} {}

AuthError AuthError::FromJson(const Value& json) {
    if (!json.IsMap()) return {};
    return {OptionalTextOf(json, "name"), OptionalTextOf(json, "message"), IntOf(json, "code"),
            IntOf(json["data"], "failureReason"), TextOf(json["data"], "failureMessage")};
}

Value AuthError::ToJson() const {
    return ValueMap{{"name", Written(name)},
                    {"message", Written(message)},
                    {"code", code},
                    {"data", ValueMap{{"failureReason", data.failureReason}, {"failureMessage", data.failureMessage}}}};
}

AuthResponse AuthResponse::FromJson(std::string_view text) {
    const std::optional<Value> json = Json::TryParse(text);
    if (!json || !json->IsMap()) {
        return AuthResponse(AuthError(TarvoError(ErrorCodes::InvalidResponseError, std::string(text)),
                                      static_cast<int>(AuthErrorCodes::Unknown), ""));
    }
    AuthResponse reply;
    reply.response = AuthResponseInternal::FromJson((*json)["response"]);
    reply.authError = AuthError::FromJson((*json)["error"]);
    reply.error = reply.authError;
    return reply;
}

std::string AuthResponse::ToJson() const {
    return Json::Write(ValueMap{{"response", response.ToJson()}, {"error", authError.ToJson()}});
}

UpdateInGameProfileResponse::UpdateInGameProfileResponse(const TarvoError& failure, std::string alias) {
    error = failure;
    response.alias = std::move(alias);
}

UpdateInGameProfileResponse UpdateInGameProfileResponse::FromJson(std::string_view text) {
    const std::optional<Value> json = Json::TryParse(text);
    if (!json || !json->IsMap()) {
        return {TarvoError(ErrorCodes::InvalidResponseError, std::string(text)), ""};
    }
    const Value& error = (*json)["error"];
    TarvoError failure;
    if (error.IsMap())
        failure = {OptionalTextOf(error, "name"), IntOf(error, "code"), OptionalTextOf(error, "message")};
    return {failure, TextOf((*json)["response"], "alias")};
}

}  // namespace TarvoUsersLib
