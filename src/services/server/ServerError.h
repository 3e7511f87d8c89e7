#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Value.h"
#include "foundation/Prelude.h"

/// The failures of the developer's game servers. Each kind has a fixed negative code and a message of its own that an
/// empty message falls back to. Failures travel in callbacks and task results, never as exceptions.
namespace Tarvo::Server {

class Error : public Object {
public:
    explicit Error(std::string message = {}) : m_message(std::move(message)) {}

    const std::string& Message() const { return m_message; }
    int ErrorCode() const { return m_errorCode; }
    /// "UnknownError": the short name, as the error line gives it.
    virtual const char* ClassName() const { return "Error"; }

    /// "-12:Tarvo.Server.CooldownError, MSG:..."
    std::string ToString() const;

    /// A failure of the connection or the server's availability, which callers leave out of their error logs.
    static bool IsInnocuousError(const Error* error);

protected:
    Error(std::string message, const char* defaultMessage, int code);

    std::string m_message;
    int m_errorCode = 0;
};

#define TARVO_SERVER_ERROR(Name, code, defaultMessage)                                               \
    class Name : public Error {                                                                      \
    public:                                                                                          \
        static constexpr int ERROR_CODE = code;                                                      \
        explicit Name(std::string message = {}) : Error(std::move(message), defaultMessage, code) {} \
        const char* ClassName() const override { return #Name; }                                     \
    }

TARVO_SERVER_ERROR(UnknownError, -1, "Unknown error");
TARVO_SERVER_ERROR(ServerConnectionError, -2, "Connection to server failed");
TARVO_SERVER_ERROR(ClientConnectionError, -4, "No connection to internet");
TARVO_SERVER_ERROR(InvalidServerResponseError, -5, "Invalid response from server");
TARVO_SERVER_ERROR(InvalidArgumentsError, -6, "Invalid arguments");
TARVO_SERVER_ERROR(MaintenanceError, -7, "Server maintenance in progress");
TARVO_SERVER_ERROR(TimeoutError, -8, "Timeout when connecting to server");
TARVO_SERVER_ERROR(AuthenticationError, -9, "Authentication error");
TARVO_SERVER_ERROR(FileNotFoundError, -10, "File not found");
TARVO_SERVER_ERROR(FilePermissionError, -11, "File permissions invalid");

#undef TARVO_SERVER_ERROR

/// The reply's own "error" member.
class ServerInternalError : public Error {
public:
    static constexpr int ERROR_CODE = -3;

    ServerInternalError(std::string message, std::optional<std::string> errorName, std::optional<std::string> status);

    const char* ClassName() const override { return "ServerInternalError"; }
    const std::optional<std::string>& InternalName() const { return m_errorName; }
    const std::optional<std::string>& Status() const { return m_status; }

private:
    std::optional<std::string> m_errorName;
    std::optional<std::string> m_status;
};

/// The command was sent too recently; the message says how long it still waits.
class CooldownError : public Error {
public:
    static constexpr int ERROR_CODE = -12;

    explicit CooldownError(DateTime cooldownTime);

    const char* ClassName() const override { return "CooldownError"; }
};

/// A reply lacks members that the caller needs.
class MissingParameterError : public Error {
public:
    static constexpr int ERROR_CODE = -13;

    explicit MissingParameterError(std::vector<std::string> missing);

    const char* ClassName() const override { return "MissingParameterError"; }
    const std::vector<std::string>& Missing() const { return m_missing; }

    /// Nothing when `dict` holds every required key; else the error naming those it lacks, in the order given.
    static Ref<MissingParameterError> Construct(const Value& dict, const std::vector<std::string>& requiredParameters);

private:
    std::vector<std::string> m_missing;
};

}  // namespace Tarvo::Server
