/*
 * Posts sign-ins and profile updates to the users server and hands typed responses to the callers.
 * Initialize has to come first. Each public call checks readiness, then CreateRequest queues a
 * RequestHandle and posts; the HTTP callback only stores the response in that handle, and Update
 * later takes it off the queue and runs onFinish. Answers to sent requests therefore arrive from
 * Update, while a refusal is answered inside the call itself.
 */
#include "services/server/AuthManagerVantor.h"

#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/core/Text.h"
#include "services/server/HTTPRequest.h"

REGISTER_AS(TarvoUsersLib::AuthManagerVantor, "AuthManagerVantor") {}

namespace TarvoUsersLib {
namespace {

// Given as the failure code when a sent request fails; a request refused before sending carries 0
// instead.
constexpr int kAuthFailureUnknown = -1;

/// Present values as text, truth values as "True" or "False".
WebFields FormOf(const Value& parameters) {
    WebFields form;
    for (const auto& [key, value] : parameters.AsMap()) {
        // Dropping nulls is how an absent alias or profile image stays out of the form.
        if (value.IsNull()) continue;
        form[key] = value.IsBool() ? (value.AsBool() ? "True" : "False") : value.ToString();
    }
    return form;
}

}  // namespace

Handle<AuthManagerVantor> AuthManagerVantor::Instance() {
    // Created on first use and kept across scenes, so queued requests are not lost when the scene
    // changes.
    if (!m_instance) {
        const Handle<GameObject> object = GameObject::Create("AuthManager");
        KeepAcrossScenes(object);
        m_instance = object->AddComponent<AuthManagerVantor>();
    }
    return m_instance;
}

void AuthManagerVantor::Initialize(std::string url, std::string game, int maxConnections) {
    m_serverUrl = std::move(url);
    m_game = std::move(game);
    m_maxConnections = maxConnections;
    m_initialized = true;
}

// An empty result means ready. The count includes requests that have ended but that Update has not
// yet taken off the queue.
std::optional<TarvoError> AuthManagerVantor::IsReadyToSendRequests() const {
    if (!m_initialized) return TarvoError(ErrorCodes::NotInitializedError, std::nullopt);
    if (std::ssize(m_activeRequests) > m_maxConnections)
        return TarvoError(ErrorCodes::MaxConnectionsError, std::nullopt);
    return std::nullopt;
}

TarvoError AuthManagerVantor::GetErrorFromVantorResponseCode(const std::string& errorStr) {
    // The word is sought in any letter case, so "Connection Timeout" gives
    // ClientConnectionTimeout, while the "Network error" text from Update gives
    // ClientConnectionError.
    const bool timedOut = Text::ToLower(errorStr).find("timeout") != std::string::npos;
    return TarvoError(timedOut ? ErrorCodes::ClientConnectionTimeout : ErrorCodes::ClientConnectionError, std::nullopt);
}

void AuthManagerVantor::CreateRequest(const std::string& endPointUrl, const Value& parameters,
                                      Action<std::string, std::string> onFinish) {
    // The queue and the HTTP callback share ownership, so the handle lives until both have let go
    // of it.
    const auto handle = std::make_shared<RequestHandle>(RequestHandle{nullptr, std::move(onFinish)});
    m_activeRequests.push_back(handle);
    HTTPRequest::POST(m_serverUrl + "/" + endPointUrl, FormOf(parameters),
                      {{"x-tarvo-game", m_game}, {"x-tarvo-api", Api}}, TimeOut,
                      {this, [handle](Ref<HTTPResponse> response) { handle->response = response; }});
}

void AuthManagerVantor::Authenticate(AuthRequest authRequest, Action<AuthResponse> onAuth) {
    // Replaces whatever game the caller filled in with the one given to Initialize.
    authRequest.game = m_game;
    if (const std::optional<TarvoError> refused = IsReadyToSendRequests()) {
        return onAuth(AuthResponse(AuthError(*refused, 0, "")));
    }
    // The path takes the game in upper case while the header keeps it as given: "abc" posts to
    // "ABC/Auth" with x-tarvo-game "abc".
    CreateRequest(
        Format("{0}/Auth", Text::ToUpper(m_game)), authRequest.GetAsDictionary(),
        {this, [onAuth](std::string error, std::string body) {
             // Update passes either an error text or a body, never both, so an empty error means
             // that the body is the thing to parse.
             if (!error.empty()) {
                 return onAuth(AuthResponse(AuthError(GetErrorFromVantorResponseCode(error), kAuthFailureUnknown, "")));
             }
             onAuth(AuthResponse::FromJson(body));
         }});
}

void AuthManagerVantor::UptadePlayerInGameProfile(std::string tarvoID, std::string sessionToken,
                                                  Action<UpdateInGameProfileResponse> onPlayerInGameProfileUpdated,
                                                  std::optional<std::string> alias,
                                                  std::optional<std::string> profileImage) {
    if (const std::optional<TarvoError> refused = IsReadyToSendRequests()) {
        return onPlayerInGameProfileUpdated(UpdateInGameProfileResponse(*refused, ""));
    }
    // An absent value becomes a null, which FormOf leaves out; an empty string is still sent.
    const auto text = [](const std::optional<std::string>& value) { return value ? Value(*value) : Value(); };
    const Value parameters = ValueMap{{"tarvoID", tarvoID},
                                      {"sessionToken", sessionToken},
                                      {"alias", text(alias)},
                                      {"profileImage", text(profileImage)}};
    CreateRequest(Format("MetaData/{0}/UpdatePlayerInGameProfile", Text::ToUpper(m_game)), parameters,
                  {this, [onPlayerInGameProfileUpdated](std::string error, std::string body) {
                       if (!error.empty()) {
                           return onPlayerInGameProfileUpdated(
                               UpdateInGameProfileResponse(GetErrorFromVantorResponseCode(error), ""));
                       }
                       onPlayerInGameProfileUpdated(UpdateInGameProfileResponse::FromJson(body));
                   }});
}

/// From the last to the first, so that an answer may send a new request.
void AuthManagerVantor::Update() {
    for (size_t i = m_activeRequests.size(); i-- > 0;) {
        // This copy keeps the handle alive past the erase below, as its response and onFinish are
        // used afterwards.
        const std::shared_ptr<RequestHandle> handle = m_activeRequests[i];
        if (!handle->response) continue;
        // Erased before onFinish runs, so the finished request no longer counts against the limit
        // if the answer sends another. With three handles and the last one done, a new request
        // lands at index 2 and the loop goes on at 1.
        m_activeRequests.erase(m_activeRequests.begin() + static_cast<ptrdiff_t>(i));
        const Ref<HTTPResponse>& response = handle->response;
        std::string error = response->GetErrorDescription();
        // An empty error text marks success, so a network error without a description must be
        // given one.
        if (error.empty() && response->IsNetworkError()) error = "Network error";
        handle->onFinish(error, error.empty() ? response->GetDataAsText().value_or("") : "");
    }
}

}  // namespace TarvoUsersLib
