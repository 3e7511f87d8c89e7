/*
 * Checks which errors leave the app, in what form and how often. The fixture listens on a local
 * port and points the reporting settings at it. A test then sends something through LogEntries,
 * the ReportExceptions component or the log, and either takes the report from the socket as JSON
 * or waits to see that nobody connects. Preferences, settings and remote values act as the
 * switches between the two outcomes.
 */
#include "app/logging/LogEntries.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include "app/logging/ReportExceptions.h"
#include "engine/core/Json.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Setting.h"
#include "foundation/logging/ZQ.h"
#include "support/RemoteValues.h"
#include "support/Testing.h"

namespace {

constexpr std::string_view kToken = "0f8fad5b-d9cb-469f-a165-70867728950e";

/// Plays the log service on a free port of this machine.
class ErrorReports : public testing::Test {
protected:
    void SetUp() override {
        AllowError("");
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        ASSERT_EQ(bind(m_socket, reinterpret_cast<sockaddr*>(&address), size), 0);
        ASSERT_EQ(listen(m_socket, SOMAXCONN), 0);
        // The socket was bound to port zero, so the system picked the port and it has to be read
        // back before the settings can name it.
        getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size);
        Setting::Override("errorReports.host", "127.0.0.1");
        Setting::Override("errorReports.port", std::to_string(ntohs(address.sin_port)));
        Setting::Override("errorReports.token", std::string(kToken));
    }
    void TearDown() override { close(m_socket); }

    // A pending connection makes the listening socket readable, so this notices a caller without
    // accepting it. The caller stays queued for the next Receive.
    bool HasCaller(int milliseconds) const {
        pollfd waiting{.fd = m_socket, .events = POLLIN};
        return poll(&waiting, 1, milliseconds) > 0;
    }
    // Takes the full 200 milliseconds whenever it succeeds.
    bool StaysQuiet() const { return !HasCaller(200); }

    // Takes one report from the queue. A connection carries a single line of token, space and JSON
    // object, and reading goes on until the sender closes it, so the line end must be the very
    // last byte. Throws when nobody calls within thirty seconds.
    Value Receive() const {
        if (!HasCaller(30'000)) throw Error("No report came.");
        const int connection = accept(m_socket, nullptr, nullptr);
        std::string line;
        for (char letter; read(connection, &letter, 1) == 1;) line += letter;
        close(connection);
        EXPECT_TRUE(line.starts_with(std::string(kToken) + " {")) << line;
        EXPECT_EQ(line.find('\n'), line.size() - 1);
        // The space after the token stays in front of the object, where JSON allows white space.
        return Json::Parse(line.substr(kToken.size()));
    }

private:
    int m_socket = socket(AF_INET, SOCK_STREAM, 0);
};

}  // namespace

TEST_F(ErrorReports, ALoggedErrorReachesTheServiceWithItsContext) {
    LogEntries::ListenToLog();
    ZQ::Shop.Warn("not reported");
    ZQ::Shop.Error("no 鲨 left");
    const Value report = Receive();

    // ElementsAre also fixes the order of the keys, not just their presence.
    EXPECT_THAT(report.AsMap().Keys(),
                testing::ElementsAre("e", "t", "c", "m", "s", "o", "d", "u", "v", "p", "l", "i", "dt"));
    // The character outside ASCII arrives as a single question mark.
    for (auto [key, text] : {std::pair{"e", "PRODUCTION"},
                             {"t", "Error"},
                             {"c", "Shop"},
                             {"m", "[E] [Shop] no ? left|"},
                             {"v", "9.13.10"},
                             {"p", "AndroidPC"},
                             {"dt", "MB"}}) {
        EXPECT_EQ(report[key].AsString(), text);
    }
    EXPECT_GE(report["s"].AsInt64(), 0);
    EXPECT_TRUE(StaysQuiet());
}

TEST_F(ErrorReports, NameAChannelOnlyWhenOneStandsNearTheStart) {
    // The opening bracket may stand at index 10 but not at 11, and a name may have 22 letters but
    // not 23. The level tag [E] is not taken for a channel, and the "IAP" given to SendLog does
    // not fill in for a missing one.
    for (auto [message, channel] : {std::pair{"plain", "none"},
                                    {"[E] [] empty", "none"},
                                    {"[E] [open", "none"},
                                    {"0123456789[Ten]", "Ten"},
                                    {"0123456789a[Eleven]", "none"},
                                    {"[E] [abcdefghijklmnopqrstuv]", "abcdefghijklmnopqrstuv"},
                                    {"[E] [abcdefghijklmnopqrstuvw]", "none"}}) {
        LogEntries::SendLog(message, "IAP");
        EXPECT_EQ(Receive()["c"].AsString(), channel) << message;
    }
    LogEntries::OnLogCallback("bang", "here", EngineLogType::Exception);
    EXPECT_EQ(Receive()["m"].AsString(), "bang{here}");
}

TEST_F(ErrorReports, AreNotRepeatedWithinTwoMinutes) {
    LogEntries::SendLog2("declined", "order 1", "IAP");
    EXPECT_EQ(Receive()["x"].AsString(), "order 1");
    // At 119 seconds the repeat is held back, and two seconds more bring the first report to an
    // age of 121, so it goes out again. The held-back attempt therefore does not restart the wait.
    // A different second text makes a separate report.
    Clock::Advance(119);
    LogEntries::SendLog2("declined", "order 1", "IAP");
    EXPECT_TRUE(StaysQuiet());
    LogEntries::SendLog2("declined", "order 2", "IAP");
    EXPECT_EQ(Receive()["x"].AsString(), "order 2");
    Clock::Advance(2);
    LogEntries::SendLog2("declined", "order 1", "IAP");
    EXPECT_EQ(Receive()["x"].AsString(), "order 1");
}

TEST_F(ErrorReports, StayHomeWithoutAToken) {
    Setting::Override("errorReports.token", "");
    LogEntries::SendLog("declined", "IAP");
    EXPECT_TRUE(StaysQuiet());
}

TEST_F(ErrorReports, StayHomeWhenSwitchedOff) {
    Preferences::SetInt("LogEntries.Enabled", 0);
    // Having this switch on does not make up for the other one being off.
    Preferences::SetInt("TarvoKibana.Enabled", 1);
    LogEntries::SendLog("declined", "IAP");
    EXPECT_TRUE(StaysQuiet());
}

TEST_F(ErrorReports, TheComponentForwardsWhatItsPreferencesAllow) {
    Preferences::SetInt("ReportExceptions.LogWarnings", 1);
    Preferences::SetInt("ReportExceptions.LogErrors", 0);
    GameObject::Create("Reports")->AddComponent<ReportExceptions>();
    // The warning is logged last, so a report of either earlier line would be received in its
    // place or break the silence after it.
    Log::Info("information");
    Log::Error("error");
    Log::Warning("warning");
    EXPECT_EQ(Receive()["t"].AsString(), "Warning");
    EXPECT_TRUE(StaysQuiet());
}

TEST_F(ErrorReports, CanBeSwitchedOffRemotelyForThisStartAndTheNext) {
    LogEntries::ApplyRemoteConfig(RemoteValues(R"({"LogEntries": {"Disabled": true}})"));
    LogEntries::SendLog("declined", "IAP");
    EXPECT_TRUE(StaysQuiet());
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Preferences::GetInt("LogEntries.Enabled", -1), 0);
    EXPECT_EQ(Preferences::GetInt("TarvoKibana.Enabled", -1), 0);  // an absent key does not turn it on
}

TEST_F(ErrorReports, TheComponentTakesOverOnlyTheRemoteSwitchesThatAreGiven) {
    GameObject::Create("Reports")->AddComponent<ReportExceptions>();
    ReportExceptions::LoadRemoteConfiguration(RemoteValues(R"({"Dev": {"LogErrors": false, "LogWarnings": true}})"));
    Log::Error("error");
    Log::Warning("warning");
    EXPECT_EQ(Receive()["t"].AsString(), "Warning");
    EXPECT_TRUE(StaysQuiet());
    EXPECT_EQ(Preferences::GetInt("ReportExceptions.LogErrors", -1), 0);
    // The remote values do not mention exceptions, so this switch is stored as on while the other
    // two follow the configuration.
    EXPECT_EQ(Preferences::GetInt("ReportExceptions.LogExceptions", -1), 1);
}
