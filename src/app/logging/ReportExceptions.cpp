/*
 * Keeps one switch for each of four kinds of log line, and forwards a line to LogEntries when its
 * switch is on. Awake reads the switches from the preferences and then starts listening; remote
 * configuration can change them later and saves them for the next launch. The switches are shared
 * by the process and not held by the component, since a plain function and a static method use
 * them.
 */
#include "app/logging/ReportExceptions.h"

#include "app/config/RemoteConfigManager.h"
#include "app/logging/LogEntries.h"
#include "engine/core/Register.h"
#include "engine/platform/Preferences.h"

namespace {

bool m_logExceptions = true;
bool m_logErrors = true;
bool m_logWarnings = false;
bool m_logAsserts = true;

struct Switch {
    EngineLogType type;
    // A reference to one of the flags above, which is why the const table can still be used to
    // change them.
    bool& isOn;
    const char* preference;
    int preferenceDefault;
    const char* remoteKey;
};

const Switch kSwitches[] = {
    {EngineLogType::Exception, m_logExceptions, "ReportExceptions.LogExceptions", 1, "Dev.LogExceptions"},
    {EngineLogType::Error, m_logErrors, "ReportExceptions.LogErrors", 1, "Dev.LogErrors"},
    {EngineLogType::Warning, m_logWarnings, "ReportExceptions.LogWarnings", 0, "Dev.LogWarnings"},
    {EngineLogType::Assert, m_logAsserts, "ReportExceptions.LogAsserts", 1, "Dev.LogAsserts"},
};

void Forward(const std::string& message, const std::string& stackTrace, EngineLogType type) {
    for (const Switch& entry : kSwitches) {
        // A kind without a row in the table, such as plain information, is never forwarded.
        if (entry.type == type && entry.isOn) LogEntries::SendLog(EnumName(type), message, stackTrace, {});
    }
}

}  // namespace

REGISTER(ReportExceptions) {}

void ReportExceptions::Awake() {
    KeepAcrossScenes(this);
    for (const Switch& entry : kSwitches)
        entry.isOn = Preferences::GetInt(entry.preference, entry.preferenceDefault) > 0;
    // Comes last, so that no line is judged by switches that have not been read yet.
    m_hook.emplace(&Forward);
}

void ReportExceptions::OnDestroy() { m_hook.reset(); }

void ReportExceptions::LoadRemoteConfiguration(RemoteConfigManager& provider) {
    // The present value is the fallback, so a variable that is not set changes nothing.
    for (const Switch& entry : kSwitches) entry.isOn = provider.GetVariableBoolean(entry.remoteKey, entry.isOn);
    for (const Switch& entry : kSwitches) Preferences::SetInt(entry.preference, entry.isOn);
}
