/*
 * Times guest play by saving the device's play time at the first guest click and subtracting it
 * later. The class has no fields: its state lives in the save, so every instance gives the same
 * answers.
 */
#include "regional/identity/BrisakGuest.h"

#include "analytics/tracking/QRVTracking.h"
#include "regional/identity/ChannelFeatureManager.h"
#include "regional/identity/QRVGameTime.h"
#include "regional/shell/QRVGame.h"
#include "regional/shell/save/QRVTool.h"
#include "regional/shell/save/UserDataKey.h"

namespace QRV {
namespace {

float DevicePlayTime() { return QRVGame::Instance()->GameTime->PlayedTime(); }

}  // namespace

bool BrisakGuest::DisableGuest() { return ChannelFeatureManager::isActive(ChannelFeature::noGuest); }

bool BrisakGuest::IsStart() const { return QRVTool::getUserDataByKey(UserDataKey::guestStart, false); }

float BrisakGuest::playedTime() const {
    // Started at 500 and now at 4100 gives 3600, the limit. Before a start the mark reads 0, so
    // test IsStart first, as IsTimeOver does.
    return DevicePlayTime() - QRVTool::getUserDataByKey(UserDataKey::guestTime, 0.0f);
}

void BrisakGuest::onButtonClick() {
    // Only the first click sets the mark; a later one must not restart the hour.
    if (!IsStart()) {
        QRVTool::setUserDataByKey(UserDataKey::guestStart, true);
        QRVTool::setUserDataByKey(UserDataKey::guestTime, DevicePlayTime());
        QRVTracking::Instance()->guestStart(static_cast<int>(playedTime()));
    }
    QRVTracking::Instance()->guestClick();
}

void BrisakGuest::onAutonym() {
    // The saved guestEnd flag lets the end be tracked once, and only for a player who had started.
    if (!IsStart() || QRVTool::getUserDataByKey(UserDataKey::guestEnd, false)) return;
    QRVTool::setUserDataByKey(UserDataKey::guestEnd, true);
    QRVTracking::Instance()->guestEnd(static_cast<int>(playedTime()));
}

}  // namespace QRV
