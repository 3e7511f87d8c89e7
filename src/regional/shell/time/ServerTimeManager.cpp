/*
 * Keeps the difference between the server's clock and the device's, and adds it to the device's
 * time on request. Synchronise waits for the network, RequestTime asks, and OnTimeAnswered stores
 * the offset or starts over.
 */
#include "regional/shell/time/ServerTimeManager.h"

#include "foundation/utilities/TarvoUtilitiesValues.h"
#include "regional/identity/QRVConnectionManager.h"
#include "regional/identity/QRVProtocol.h"
#include "regional/shell/time/DateTimeUlti.h"

namespace QRV {
namespace {

constexpr double kServerZoneSeconds = 28800;
constexpr double kLongestAbsenceSeconds = 10;  // for which the offset is still trusted

}  // namespace

REGISTER(ServerTimeManager) {}

void ServerTimeManager::init() { StartRoutine(Synchronise()); }

DateTime ServerTimeManager::Now() { return DateTime::Now() + Instance()->serverTimeOffset; }

DateTime ServerTimeManager::serverUTCNow() { return Now().AddSeconds(-kServerZoneSeconds); }

// Waits at least one frame, then for as long as the network is away. Now goes on using the
// previous offset meanwhile; only isReady shows that it is due for renewal.
Routine ServerTimeManager::Synchronise() {
    do {
        co_await EndOfFrame();
        isReady = false;
    } while (!Tarvo::TarvoUtilities::InternetReachable());
    RequestTime();
}

void ServerTimeManager::RequestTime() {
    // Lets one request run at a time; isDoing is cleared when its answer arrives.
    if (std::exchange(isDoing, true)) return;
    QRVConnectionManager::Instance()->SendHttpRequest(QRVProtocol::SERVER_TIME,
                                                      {this, &ServerTimeManager::OnTimeAnswered}, QRVHttpMethod::GET);
}

void ServerTimeManager::OnTimeAnswered(const Value& /*request*/, const Value& response) {
    if (const Value& time = response["data"]["time"]; !time.IsNull()) {
        try {
            serverTimeData = DateTimeUlti::GetDateTime(time.ToString());
            serverTimeOffset = serverTimeData - DateTime::Now();
            isReady = serverTimeInited = true;
        } catch (const Error&) {
            // An unreadable time counts as no answer.
        }
    }
    // Has to be cleared before the retry, whose RequestTime would otherwise return at once.
    isDoing = false;
    if (!isReady) StartRoutine(Synchronise());
}

void ServerTimeManager::OnApplicationPause(bool paused) {
    if (paused) {
        lastAppPausedAt = DateTime::Now();
    } else if ((DateTime::Now() - lastAppPausedAt).Duration().TotalSeconds() > kLongestAbsenceSeconds) {
        // The absence is measured as an absolute value, so a device clock set back by more than
        // ten seconds also leads here.
        StartRoutine(Synchronise());
    }
}

}  // namespace QRV
