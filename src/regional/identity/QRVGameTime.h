#pragma once

#include "engine/platform/Preferences.h"
#include "foundation/Prelude.h"

namespace QRV {

/// The seconds for which the game has been played on this device, over all launches. Time in the background is left
/// out.
class QRVGameTime : public Object {
public:
    float PlayedTime() const { return savedTime + (Time::RealSinceStartup() - timeBeginPoint); }

    void saveTime() {
        savedTime = PlayedTime();
        timeBeginPoint = Time::RealSinceStartup();
        Preferences::SetFloat(kKey, savedTime);
    }
    void gamePause() { saveTime(); }
    void gameQuit() { saveTime(); }
    void gameResume() { timeBeginPoint = Time::RealSinceStartup(); }

private:
    static constexpr const char* kKey = "QRVGameTime";

    float timeBeginPoint = Time::RealSinceStartup();
    float savedTime = Preferences::GetFloat(kKey);
};

}  // namespace QRV
