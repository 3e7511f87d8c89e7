#pragma once

#include "foundation/Prelude.h"
#include "foundation/logging/LogHook.h"

class RemoteConfigManager;

/// Outlives scene loads and forwards to LogEntries the kinds of log line that its preferences switch on.
class ReportExceptions : public Component {
public:
    static void LoadRemoteConfiguration(RemoteConfigManager& provider);

private:
    void Awake() override;
    void OnDestroy() override;

    std::optional<LogHook> m_hook;

    REGISTERED(ReportExceptions, Component);
};
