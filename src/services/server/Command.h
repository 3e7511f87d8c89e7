#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Value.h"
#include "engine/net/WebRequest.h"
#include "foundation/Prelude.h"

namespace Tarvo::Server {

class Error;

/// One operation of the developer's game servers: where it is posted, whether it carries the player's session, and how
/// long it waits before it may be sent again. It reads the servers' JSON reply envelope.
class Command : public Object {
public:
    CLASS_ENUM(Type, Authenticated, Normal);

    /// (error, result): exactly one is present. The result is a map of the reply's members.
    using OnCommandCompleteDG = Action<Ref<Error>, Value>;

    /// `cooldown` is in whole seconds, `timeout` too.
    Command(std::string name, std::string url, std::string server, Type type, int timeout, int cooldown);

    const std::string& Name() const { return m_name; }
    Type CommandType() const { return m_type; }

    /// Posts `parameters` (a map of texts) as a form, with "_" set to the Unix time.
    void Run(Value parameters, WebFields headers, OnCommandCompleteDG callback);
    void FinishCooldown() { m_cooldownTime = DateTime::Now(); }

private:
    std::string SanitizeURL(const std::string& url) const;
    static void LogError(const std::string& url, const Error& error, const std::exception* exception = nullptr);

    std::string m_name;
    std::string m_url;
    std::string m_serverUrl;
    Type m_type;
    TimeSpan m_cooldownPeriod;
    DateTime m_cooldownTime = DateTime::MinValue();
    int m_timeout;
};

}  // namespace Tarvo::Server
