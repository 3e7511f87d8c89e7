/*
 * Builds the error messages and sorts errors by kind. Each specific error hands its text, fallback
 * and code to the protected Error constructor, and ToString joins code, class name and message
 * into one log line.
 */
#include "services/server/ServerError.h"

#include "engine/core/Format.h"
#include "engine/core/Text.h"

namespace Tarvo::Server {

Error::Error(std::string message, const char* defaultMessage, int code)
    : m_message(message.empty() ? defaultMessage : std::move(message)), m_errorCode(code) {}

std::string Error::ToString() const {
    return Format("{0}:{1}, MSG:{2}", m_errorCode, std::string("Tarvo.Server.") + ClassName(), m_message);
}

// A null error gives false, because dynamic_cast of a null pointer is null.
bool Error::IsInnocuousError(const Error* error) {
    return dynamic_cast<const ServerConnectionError*>(error) || dynamic_cast<const ClientConnectionError*>(error) ||
           dynamic_cast<const TimeoutError*>(error) || dynamic_cast<const MaintenanceError*>(error) ||
           dynamic_cast<const CooldownError*>(error);
}

ServerInternalError::ServerInternalError(std::string message, std::optional<std::string> errorName,
                                         std::optional<std::string> status)
    : Error(std::move(message), "Error occured on server", ERROR_CODE),
      m_errorName(std::move(errorName)),
      m_status(std::move(status)) {}

// The wait is worked out when the error is made, so the message does not count down afterwards.
CooldownError::CooldownError(DateTime cooldownTime)
    : Error((cooldownTime - DateTime::Now()).ToString() + " until next request can be made!", "", ERROR_CODE) {}

// The base is initialised first, so the names are joined before the list is moved away.
MissingParameterError::MissingParameterError(std::vector<std::string> missing)
    : Error("Missing parameters: " + Text::Join(", ", missing), "", ERROR_CODE), m_missing(std::move(missing)) {}

Ref<MissingParameterError> MissingParameterError::Construct(const Value& dict,
                                                            const std::vector<std::string>& requiredParameters) {
    std::vector<std::string> missing;
    for (const std::string& name : requiredParameters) {
        // A value that is no map lacks every name asked for.
        if (!dict.IsMap() || !dict.Contains(name)) missing.push_back(name);
    }
    if (missing.empty()) return nullptr;
    return New<MissingParameterError>(std::move(missing));
}

}  // namespace Tarvo::Server
