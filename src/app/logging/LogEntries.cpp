/*
 * Turns an error into a report and sends it to the log service. The engine's log hook calls
 * OnLogCallback, which leads through SendLog to Report; there the switches and the repeat check
 * decide whether it goes on to the sinks. The switches, the session id and the memory of recent
 * reports live in one State, made at its first use. Remote configuration changes the switches and
 * stores them for the next launch.
 */
#include "app/logging/LogEntries.h"

#include <fmt/core.h>

#include <cstring>
#include <map>

#include "analytics/facade/TarvoAnalytics.h"
#include "analytics/telemetry/OvrixManager.h"
#include "app/boot/Rozu.h"
#include "app/config/RemoteConfigManager.h"
#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/net/Tcp.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Setting.h"
#include "engine/platform/SystemInfo.h"
#include "foundation/Prelude.h"
#include "save/PersistenceManager.h"
#include "services/device/PlatformUtils.h"
#include "services/native/TarvoNativeBinding.h"

namespace LogEntries {
namespace {

const Setting kHost{"errorReports.host", ""};
const Setting kPort{"errorReports.port", "80"};
const Setting kToken{"errorReports.token", ""};

constexpr std::chrono::milliseconds kSendTimeout{5000};
constexpr double kRepeatWindowMinutes = 2;
constexpr std::string_view kEnabledKey = "LogEntries.Enabled";
constexpr std::string_view kKibanaEnabledKey = "TarvoKibana.Enabled";
constexpr std::string_view kNoStackTrace = "<noStackTrace>";
// Cut out of stack traces, since it names the logging call and not the place of the error.
constexpr std::string_view kLoggingFrame = "engine::Log::Error(std::string_view) ";

constexpr std::size_t kChannelSearchStart = 2;  // past the bracket of the level tag
// Counted in letters from the start of the text; a bracket that opens later is taken as part of
// the message.
constexpr std::size_t kLastChannelStart = 10;
constexpr std::size_t kLongestChannel = 22;

/// Not from the seeded generator: an error must not change the course of a run.
int NewSessionId() {
    std::uint32_t bits = 0;
    std::memcpy(&bits, Crypto::RandomBytes(sizeof bits).data(), sizeof bits);
    // The shift leaves 31 bits, so the id is never negative.
    return static_cast<int>(bits >> 1);
}

struct State {
    bool mUseLogEntries = Preferences::GetInt(kEnabledKey, 1) != 0;
    bool mUseTarvoKibana = Preferences::GetInt(kKibanaEnabledKey, 0) != 0;
    ValueMap extraLoggerCoreParams;  // for the second sink
    int m_sessionID = NewSessionId();
    std::map<std::string, DateTime> m_cache;  // until when each report is not sent again
};

State& GetState() {
    static State state;
    return state;
}

bool HasService() { return !kHost.Text().empty() && !kToken.Text().empty(); }

/// Notes the report as sent, unless it is a repeat.
bool IsRepeat(std::string_view message, std::string_view extraData) {
    // The key leaves out the type and the stack trace, so the same message reported under another
    // type counts as a repeat too.
    std::string key(message);
    if (!extraData.empty()) key += std::to_string(static_cast<int>(std::hash<std::string_view>{}(extraData)));
    const DateTime now = DateTime::Now();
    DateTime& quietUntil = GetState().m_cache[key];
    // A repeat does not extend the window. Sent at 12:00, a message is quiet through 12:02,
    // however often it comes; at 12:03 it is sent again and quiet until 12:05.
    if (quietUntil >= now) return true;
    quietUntil = now.AddMinutes(kRepeatWindowMinutes);
    return false;
}

std::string ChannelOf(std::string_view text) {
    // Decoded first, so that positions count letters and not bytes. In "[E][Shop] no price" the
    // search starts at 2 and finds the brackets at 3 and 8, which gives "Shop". Without a second
    // "[" the first search yields npos, which is also greater than the last allowed start, and the
    // answer is "none".
    const std::u32string letters = Text::Decode(text);
    const std::size_t open = letters.find('[', kChannelSearchStart);
    const std::size_t close = letters.find(']', open);
    if (open > kLastChannelStart || close == std::u32string::npos) return "none";
    const std::size_t length = close - open - 1;
    return length >= 1 && length <= kLongestChannel ? Text::Encode(letters.substr(open + 1, length)) : "none";
}

const char* DeviceClass(const PlatformUtils& platform) {
    if (platform.IsConsole) return "TV";
    return platform.IsAndroidGO ? "GO" : "MB";
}

std::string BuildReport(std::string_view type, std::string_view text, std::string_view extraData) {
    const PlatformUtils& platform = PlatformUtils::Instance();
    // May be null, and an error can be reported even then; the user id is left empty in that case.
    const Ref<PersistenceManager> persistence = Rozu::PersistenceManager();
    const Value report = ValueMap{
        {"e", "PRODUCTION"},
        {"t", type},
        {"c", ChannelOf(text)},
        {"m", text},
        {"s", GetState().m_sessionID},
        {"o", SystemInfo::Current().operatingSystem},
        {"d", SystemInfo::Current().deviceModel},
        {"u", TarvoAnalytics::m_UserGUID},
        {"v", TarvoNativeBinding::GetBundleVersion()},
        {"p", platform.IsAndroidPC ? "AndroidPC" : "Android"},
        {"l", persistence ? persistence->mCloudUserID : ""},
        {"i", OvrixManager::OvrixProfileID()},
        {"dt", DeviceClass(platform)},
    };
    if (!extraData.empty()) report.Set("x", extraData);
    return Json::Write(report);
}

std::string ToAscii(std::string_view text) {
    constexpr char32_t kLastAscii = 0x7F;
    std::string ascii;
    // Each letter outside ASCII becomes a single "?", however many bytes it had: "Café" gives
    // "Caf?".
    for (const char32_t letter : Text::Decode(text)) ascii += letter <= kLastAscii ? static_cast<char>(letter) : '?';
    return ascii;
}

void Report(std::string_view type, std::string_view message, std::string_view stackTrace, std::string_view extraData) {
    const State& state = GetState();
    if (!state.mUseLogEntries && !state.mUseTarvoKibana) return;
    // Comes after the switches and is asked just once, because asking also notes the report as
    // sent. A report whose sending then fails stays quiet for the window all the same.
    if (IsRepeat(message, extraData)) return;

    // The trace goes into the text only for an exception, as "message{trace}"; other types give
    // "message|".
    const std::string trace = Text::Replace(stackTrace, kLoggingFrame, "");
    const std::string text =
        type == "Exception" ? fmt::format("{}{{{}}}", message, trace) : fmt::format("{}|", message);
    // The service is checked here so that no JSON is built in vain, and again in SendToLogEntries,
    // which others can call directly.
    if (state.mUseLogEntries && HasService()) SendToLogEntries(BuildReport(type, text, extraData));
    if (state.mUseTarvoKibana) SendToLogger(text, ChannelOf(text), extraData, trace, type);
}

}  // namespace

void ListenToLog() {
    GetState();  // now, since reading the preferences may itself log an error
    // Being static, the hook is made once, however often this is called.
    static const LogHook hook(&OnLogCallback);
}

void OnLogCallback(const std::string& message, const std::string& stackTrace, EngineLogType type) {
    // ReportExceptions may forward the same line as well; the repeat check in Report then drops
    // the second one.
    if (type == EngineLogType::Error || type == EngineLogType::Exception)
        SendLog(EnumName(type), message, stackTrace, {});
}

void SendLog(std::string_view type, std::string_view message, std::string_view stackTrace, std::string_view extraData) {
    try {
        Report(type, message, stackTrace, extraData);
    } catch (const std::exception&) {
        // The report is lost. Logging that would only ask for another.
    }
}

// Takes the message first, whereas the overload with four arguments takes the type first. All of
// them are string views, so the compiler does not notice a swap.
void SendLog(std::string_view message, std::string_view type) { SendLog2(message, {}, type); }

void SendLog2(std::string_view message, std::string_view extraData, std::string_view type) {
    SendLog(type, message, kNoStackTrace, extraData);
}

void SendToLogEntries(std::string_view json) {
    if (!HasService()) return;
    // The token comes first on the line, and the newline ends the report.
    Tcp::Send(kHost.Text(), kPort.Int(), ToAscii(fmt::format("{} {}\n", kToken.Text(), json)), kSendTimeout);
}

void SendToLogger(std::string_view, std::string_view, std::string_view, std::string_view, std::string_view) {}

void ApplyRemoteConfig(RemoteConfigManager& provider) {
    State& state = GetState();
    // The remote variable says "disabled", so both the fallback and the result are negated. With
    // the switch on, the fallback is false and its negation is true again: a variable that is not
    // set leaves the switch as it was.
    state.mUseLogEntries = !provider.GetVariableBoolean("LogEntries.Disabled", !state.mUseLogEntries);
    state.mUseTarvoKibana = !provider.GetVariableBoolean("TarvoKibana.Disabled", !state.mUseTarvoKibana);
    Preferences::SetInt(kEnabledKey, state.mUseLogEntries);
    Preferences::SetInt(kKibanaEnabledKey, state.mUseTarvoKibana);
}

}  // namespace LogEntries
