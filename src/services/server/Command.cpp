/*
 * Sends a server command as a form POST and turns the reply into an error and a value. Run applies
 * the cooldown, adds a timestamp and posts; ReadReply then sorts the response by transport and
 * status, and ReadBody unwraps the JSON envelope. A null error means success and comes with a map,
 * while a failure comes with an empty Value.
 */
#include "services/server/Command.h"

#include "engine/core/Json.h"
#include "foundation/logging/Debug.h"
#include "services/server/HTTPRequest.h"
#include "services/server/ServerError.h"

namespace Tarvo::Server {
namespace {

constexpr int kSuccessClass = 2;
constexpr int kClientErrorClass = 4;
constexpr int kServerErrorClass = 5;

using ReplyResult = std::pair<Ref<Error>, Value>;

// A member that is missing or of another type, such as a number, gives nullopt rather than
// converted text.
std::optional<std::string> TextMember(const Value& object, std::string_view key) {
    const Value& member = object[key];
    if (!member.IsString()) return std::nullopt;
    return member.AsString();
}

ReplyResult Fail(Ref<Error> error) { return {std::move(error), Value()}; }

// The members are tried in a fixed order, "response", "error", "maintenance", so a reply that
// holds both a response and an error is judged by its response alone.
ReplyResult ReadBody(const std::optional<std::string>& body) {
    if (!body || body->empty()) return Fail(New<InvalidServerResponseError>("(EMPTY RESPONSE)"));
    const std::optional<Value> envelope = Json::TryParse(*body);
    if (!envelope || !envelope->IsMap()) return Fail(New<InvalidServerResponseError>("(NOT JSON) " + *body));

    if (envelope->Contains("response")) {
        const Value& response = (*envelope)["response"];
        if (response.IsMap()) return {nullptr, response};
        // The response may also be JSON held in a string; it is parsed a second time and must
        // again yield a map.
        if (response.IsString()) {
            const std::optional<Value> inner = Json::TryParse(response.AsString());
            if (inner && inner->IsMap()) return {nullptr, *inner};
        }
        return Fail(New<InvalidServerResponseError>("(WRONG RESPONSE FORMAT) " + *body));
    }
    // An error that is not a map is passed over, and the reply is then judged by the checks below.
    if (envelope->Contains("error") && (*envelope)["error"].IsMap()) {
        const Value& error = (*envelope)["error"];
        // An absent status becomes empty text, and one that is not a string becomes nullopt, so
        // the error can tell the two apart.
        const std::optional<std::string> status =
            error.Contains("status") ? TextMember(error, "status") : std::optional<std::string>("");
        return Fail(
            New<ServerInternalError>(TextMember(error, "message").value_or(""), TextMember(error, "name"), status));
    }
    if (envelope->Contains("maintenance")) return Fail(New<MaintenanceError>());
    return Fail(New<InvalidServerResponseError>("(WRONG FORMAT) " + *body));
}

ReplyResult ReadReply(const Ref<HTTPResponse>& response) {
    if (!response) return Fail(New<UnknownError>("Null response object received"));
    // Tested before the status code, which means something only once the server has replied.
    if (response->IsNetworkError()) return Fail(New<ServerConnectionError>(response->GetErrorDescription()));
    const int status = response->GetResponseCode();
    const std::string statusText = "Status code: " + std::to_string(status);
    // Integer division leaves the class: 204 gives 2, 404 gives 4 and 503 gives 5. Redirects such
    // as 302 give 3 and end as unknown errors.
    switch (status / 100) {
        case kSuccessClass: return ReadBody(response->GetDataAsText());
        case kClientErrorClass: return Fail(New<ClientConnectionError>(statusText));
        case kServerErrorClass: return Fail(New<ServerConnectionError>(statusText));
        default: return Fail(New<UnknownError>(statusText));
    }
}

}  // namespace

Command::Command(std::string name, std::string url, std::string server, Type type, int timeout, int cooldown)
    : m_name(std::move(name)),
      m_url(std::move(url)),
      m_serverUrl(std::move(server)),
      m_type(type),
      m_cooldownPeriod(TimeSpan::FromSeconds(cooldown)),
      m_timeout(timeout) {}

void Command::Run(Value parameters, WebFields headers, OnCommandCompleteDG callback) {
    const DateTime now = DateTime::Now();
    // With a cooldown of 5 seconds, a run at 10:00:00 blocks others until 10:00:05, at which
    // moment a run is accepted again. A refused run does not extend the wait.
    if (now < m_cooldownTime) {
        if (callback) callback(New<CooldownError>(m_cooldownTime), Value());
        return;
    }
    // Counted from the sending, not from the reply, so a request that fails uses up its cooldown
    // as well.
    m_cooldownTime = now + m_cooldownPeriod;

    // Set before the form is built, so that the time in Unix seconds is sent along with the
    // caller's parameters.
    parameters.Set("_", std::to_string(DateTime::UtcNow().ToUnixSeconds()));
    WebFields form;
    for (const auto& [key, value] : parameters.AsMap()) form[key] = value.ToString();
    const std::string url = SanitizeURL(m_url);
    HTTPRequest::POST(url, form, std::move(headers), m_timeout,
                      {Keep(this), [url, callback](Ref<HTTPResponse> response) {
                           // Without a callback the reply is not read at all, so its errors are
                           // not logged either.
                           if (!callback) return;
                           const auto [error, result] = ReadReply(response);
                           if (error) LogError(url, *error);
                           callback(error, result);
                       }});
}

// A leading slash marks a path on the command's server: "/user/get" gets m_serverUrl in front, and
// other text is used as it stands.
std::string Command::SanitizeURL(const std::string& url) const {
    return url.starts_with("/") ? m_serverUrl + url : url;
}

void Command::LogError(const std::string& url, const Error& error, const std::exception* exception) {
    Debug::LogError(Format("[Tarvo.Server] {0}: URL: {1} MSG: {2}", error.ClassName(), url, error.Message()));
    if (exception) Debug::LogException(*exception);
}

}  // namespace Tarvo::Server
