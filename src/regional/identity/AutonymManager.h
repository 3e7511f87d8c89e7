#pragma once

#include "regional/shell/QRVMonoSingleton.h"

namespace QRV {

/// Reaches the regional identity service, and would report the player's sessions to it; this edition reports none.
class AutonymManager : public QRVMonoSingleton<AutonymManager> {
public:
    void reportBehaviourOn(const std::string& /*tarvoID*/, const std::string& session) { sessionID = session; }
    void reportBehaviour(const std::string& /*tarvoID*/, int /*type*/) {}
    void reportBehaviourOff(const std::string& /*tarvoID*/) {}

    std::string piValue;
    std::string sessionID;

    REGISTERED(AutonymManager, QRVMonoSingleton);
};

}  // namespace QRV
