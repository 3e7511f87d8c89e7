/*
 * Opens the play-time prefab on a message popup and, as the content wakes, fills in the reward and
 * hours of the daily task when exactly one is found; otherwise the prefab's texts stay as they
 * are.
 */
#include "regional/identity/minors/QRVPopupKidTime.h"

#include "engine/core/Register.h"
#include "engine/ui/Label.h"
#include "regional/shell/QRVManager.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/dailyshark/DailySharkController.h"
#include "regional/shell/dailyshark/TaskTime.h"
#include "ui/framework/Popup_Message.h"
#include "ui/framework/UILocalizePro.h"

namespace QRV {

REGISTER(QRVPopupKidTime) {
    FIELD(coins);
    FIELD(time);
}

Handle<Popup_Message> QRVPopupKidTime::show(std::string_view title, std::string_view acceptButton,
                                            UIPopup::CloseCallback onCloseCallback) {
    // The content sits inside the message popup, so the search goes up to the host, whose handle
    // lets a caller such as Watch wait until it is closed.
    return ZQEAPI::showOnPopup("prefabs/QRVPopupKidTime", title, std::move(onCloseCallback),
                               /*alwaysShowCloseButton=*/false, acceptButton)
        ->GetComponentInParent<Popup_Message>();
}

void QRVPopupKidTime::Awake() {
    const Handle<DailySharkController> controller = QRVManager::Instance()->dailySharkController;
    if (!controller) return;
    const auto tasks = controller->GetComponentsInChildren<TaskTime>();
    // None or several tasks leave no single reward and time span to name.
    if (tasks.size() != 1) return;

    coins->SetText(tasks[0]->RewardDescription());
    coins->GetTransform()->Parent()->GetGameObject()->SetActive(true);
    time->SetKey("QRV_ANTIADD_POPUP_MSG3", {tasks[0]->TimeStart(), tasks[0]->TimeEnd()});
}

}  // namespace QRV
