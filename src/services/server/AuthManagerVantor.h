#pragma once

#include "foundation/Prelude.h"
#include "services/server/TarvoUsersLib.h"

class HTTPResponse;

namespace TarvoUsersLib {

/// A client of the users server of its own, which posts sign-ins and profile updates itself and looks every frame
/// for those that have ended. Only the account demo screen uses it.
class AuthManagerVantor : public Component {
public:
    struct RequestHandle {
        Ref<HTTPResponse> response;                 // set once the request has ended
        Action<std::string, std::string> onFinish;  // (error text, body)
    };

    static constexpr int DefaultMaxConnections = 5;
    static constexpr int TimeOut = 10;  // seconds
    static constexpr const char* Api = "1.0.0";

    static Handle<AuthManagerVantor> Instance();

    void Initialize(std::string url, std::string game, int maxConnections = DefaultMaxConnections);
    bool Initialized() const { return m_initialized; }
    int MaxConnections() const { return m_maxConnections; }

    void Authenticate(AuthRequest authRequest, Action<AuthResponse> onAuth);
    void UptadePlayerInGameProfile(std::string tarvoID, std::string sessionToken,
                                   Action<UpdateInGameProfileResponse> onPlayerInGameProfileUpdated,
                                   std::optional<std::string> alias, std::optional<std::string> profileImage);

private:
    void Update() override;
    void CreateRequest(const std::string& endPointUrl, const Value& parameters,
                       Action<std::string, std::string> onFinish);
    std::optional<TarvoError> IsReadyToSendRequests() const;
    static TarvoError GetErrorFromVantorResponseCode(const std::string& errorStr);

    static inline Handle<AuthManagerVantor> m_instance;
    bool m_initialized = false;
    std::string m_serverUrl;
    std::string m_game;
    int m_maxConnections = DefaultMaxConnections;
    std::vector<std::shared_ptr<RequestHandle>> m_activeRequests;

    REGISTERED(AuthManagerVantor, Component);
};

}  // namespace TarvoUsersLib
