#pragma once

#include "regional/shell/QRVMonoSingleton.h"

namespace QRV {

/// Reaches the regional identity service, and would report the player's sessions to it; this edition reports none.
class AutonymManager : public QRVMonoSingleton<AutonymManager> {
public:
    /// The service's codes: a known record, none, and "ask again later". A missing reply counts as `kNoReply`.
    static constexpr int kAutonymKnown = -1;
    static constexpr int kNoReply = 0;
    static constexpr int kNoRecord = 8;
    static constexpr int kRetryLater = 92;

    /// (code, age): the record of the player with this developer account id; the age comes with `kAutonymKnown`.
    void getAutonym(const std::string& tarvoID, Action<int, int> callback);
    /// (code, age): has the service check a name and identity number, which the player has given for this account.
    void checkAutonym(const std::string& tarvoID, const std::string& name, const std::string& idCard,
                      Action<int, int> callback);

    void reportBehaviourOn(const std::string& /*tarvoID*/, const std::string& session) { sessionID = session; }
    void reportBehaviour(const std::string& /*tarvoID*/, int /*type*/) {}
    void reportBehaviourOff(const std::string& /*tarvoID*/) {}

    std::string piValue;
    std::string sessionID;

private:
    void OnIdentityReply(const Value& reply, const Action<int, int>& callback);

    REGISTERED(AutonymManager, QRVMonoSingleton);
};

}  // namespace QRV
