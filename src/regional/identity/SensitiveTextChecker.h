#pragma once

#include "foundation/Prelude.h"
#include "regional/shell/events/QRVEventManager.h"

namespace Tarvo::Server {
class Error;
}

namespace QRV {

/// Asks the operator whether a name the player chose holds a barred word, and turns its answer into an error or none.
class SensitiveTextChecker : public Object {
public:
    using Done = Action<Ref<Tarvo::Server::Error>>;

    SensitiveTextChecker();
    ~SensitiveTextChecker() override;

    /// Replaces a check still waiting for its answer.
    void check(const std::string& text, Done callback);
    void OnUpdatePlayerUserName(QRVEvents eventType, QRVEventArguments mParams);

private:
    Done checkCallback;
};

}  // namespace QRV
