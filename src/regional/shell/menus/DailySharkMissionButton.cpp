/*
 * Drives the daily task button on the menu. Start decides once whether the button is shown at all,
 * while Update polls the task controller and switches between the active and the offline face. A
 * click on the active face opens the tasks; the offline one shows an explanation instead. Both
 * report to tracking.
 */
#include "regional/shell/menus/DailySharkMissionButton.h"

#include "analytics/facade/AnalyticsContext.h"
#include "analytics/tracking/QRVTracking.h"
#include "regional/shell/QRVManager.h"
#include "regional/shell/dailyshark/DailySharkController.h"
#include "regional/shell/keys/TextKey.h"
#include "regional/shell/popups/QRVPopupMessage.h"
#include "ui/framework/MenuManager.h"

namespace QRV {

Handle<DailySharkMissionButton> DailySharkMissionButton::createOn(const Handle<Transform>& parent,
                                                                  const Handle<UIMenu>& menu) {
    const Handle<DailySharkMissionButton> button =
        doCreateOn<DailySharkMissionButton>(parent, menu, "prefabs/dailySharkMission");
    button->GetTransform()->SetSiblingIndex(0);
    return button;
}

void DailySharkMissionButton::Start() { GetGameObject()->SetActive(TarvoAnalytics::m_GameLoopCount > 0); }

void DailySharkMissionButton::Update() {
    // The controller may be absent; the button then shows its offline face and no badge.
    const Handle<DailySharkController> tasks = QRVManager::Instance()->dailySharkController;
    const bool active = tasks && tasks->isActive();
    enableGO->SetActive(active);
    netGO->SetActive(!active);
    // The badge does not depend on isActive, so it can also appear with the offline face.
    tipGO->SetActive(tasks && tasks->hasRewardClaim());
}

void DailySharkMissionButton::clicked() {
    // A blocked tap is dropped before tracking, so only taps that open the tasks are counted.
    if (isMenuTouchBlocked()) return;
    QRVTracking::Instance()->dailyMissionClick();
    MenuManager::Instance()->openDailyShark();
}

void DailySharkMissionButton::clickedNetUnreachable() {
    QRVPopupMessage::show(TextKey::dailyShark, TextKey::dailySharkNeedNet, QRVPopupMessage::ContentIconType::Insular,
                          QRVPopupMessage::TitleIconType::Warning, /*alwaysShowCloseButton=*/true);
    QRVTracking::Instance()->dailyMissionOffline();
}

}  // namespace QRV
