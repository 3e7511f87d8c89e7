#pragma once

#include "regional/shell/QRVMonoSingleton.h"

namespace QRV {
class QRVGameTime;
class ZQECrossPromotion;
}  // namespace QRV

/// Starts the regional layer, before anything else of the game runs, and keeps the play time in step with pauses.
class QRVGame : public QRV::QRVMonoSingleton<QRVGame> {
public:
    void gameLaunch();
    void gamePause();
    void gameResume();
    void gameQuit();

    Ref<QRV::QRVGameTime> GameTime;
    Ref<QRV::ZQECrossPromotion> cross;

private:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    REGISTERED(QRVGame, QRVMonoSingleton);
};
