/*
 * Starts the regional services in a fixed order and passes the application's pause and quit events
 * on to the play time. The time object exists only after gameLaunch, so pausing and resuming test
 * for it, and quitting is handled as one more pause.
 */
#include "regional/shell/QRVGame.h"

#include "regional/duel/QRVPVPManager.h"
#include "regional/identity/AutonymManager.h"
#include "regional/identity/QRVGameTime.h"
#include "regional/shell/crosspromo/Native.h"
#include "regional/shell/crosspromo/ZQECrossPromotion.h"
#include "regional/shell/time/ServerTimeManager.h"

using namespace QRV;

REGISTER(QRVGame) {}

void QRVGame::gameLaunch() {
    GameTime = New<QRVGameTime>();
    ServerTimeManager::Instance()->init();
    Native::init();
    cross = New<ZQECrossPromotion>();
    cross->init();
}

void QRVGame::gamePause() {
    if (GameTime) GameTime->saveTime();
    // Needs no GameTime, so the report is made even for a pause that comes before the launch.
    AutonymManager::Instance()->reportBehaviourOff(QRVPVPManager::Instance()->UserID());
}

void QRVGame::gameResume() {
    if (GameTime) GameTime->gameResume();
}

void QRVGame::gameQuit() { gamePause(); }

void QRVGame::OnApplicationPause(bool paused) { paused ? gamePause() : gameResume(); }

void QRVGame::OnApplicationQuit() { gameQuit(); }
