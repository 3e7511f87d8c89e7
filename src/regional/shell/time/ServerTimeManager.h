#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Value.h"
#include "regional/shell/QRVMonoSingleton.h"

namespace QRV {

/// The regional server's clock. It learns how far that is from the device's at launch, and again after every longer
/// absence. Its dates are local wall-clock times.
class ServerTimeManager : public QRVMonoSingleton<ServerTimeManager> {
public:
    void init();

    /// The device's time until the server has first answered.
    static DateTime Now();
    /// `Now` less the eight hours of the servers' zone, whatever the device's.
    static DateTime serverUTCNow();
    DateTime utcTime() const { return _utcTime; }

    bool isReady = false;           // the offset is current
    bool serverTimeInited = false;  // the server has answered at least once
    DateTime serverTimeData;        // its last answer

private:
    void OnApplicationPause(bool paused) override;

    Routine Synchronise();
    void RequestTime();
    void OnTimeAnswered(const Value& request, const Value& response);

    DateTime _utcTime;  // stays at year 1: saves count their seconds from it
    DateTime lastAppPausedAt = DateTime::Now();
    bool isDoing = false;
    TimeSpan serverTimeOffset;

    REGISTERED(ServerTimeManager, QRVMonoSingleton);
};

}  // namespace QRV
