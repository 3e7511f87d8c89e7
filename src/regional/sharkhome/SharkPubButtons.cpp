/*
 * Lets the player enter the pub and stop what the shown shark is doing. The entry stays locked
 * until the home is open and its configuration is read, then opens the shark home on the pub page.
 * The stop button is first set by InitStopType to a pub task or an exploration. A click then opens
 * a popup that is given the button and a slot, and ConfirmStopTask or ConfirmStopDiscovery does
 * the stopping, saves and returns to the main menu. A finished task leads to the pub instead,
 * through the entry's OpenPubOrTellWhy.
 */
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/core/Register.h"
#include "engine/ui/Label.h"
#include "foundation/utilities/TarvoUtilitiesValues.h"
#include "regional/sharkhome/Popup_Additive_SharkPub.h"
#include "regional/sharkhome/PubTaskTip.h"
#include "regional/sharkhome/QRVHomeButton.h"
#include "regional/sharkhome/QRVMenu_SharkHome.h"
#include "regional/sharkhome/QRVSharkHomeManager.h"
#include "regional/sharkhome/SharkPubEnter.h"
#include "regional/sharkhome/SharkPubStop.h"
#include "regional/shell/QRVManager.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/exploration/ZQEMissionDiscovery.h"
#include "regional/shell/popups/QRVPopupMessage.h"
#include "regional/shell/time/ServerTimeManager.h"
#include "ui/framework/MenuManager.h"
#include "ui/widgets/UIColorFX.h"

namespace QRV {

namespace {

SharkType ShownShark() { return SharkAwayTip::shownShark(); }

std::string UnlockingSharkName(bool full) {
    const Ref<SharkRecord> shark = Rozu::_Instance->_SharkStats->GetStats(QRVHomeButton::minRadioUnlockSharkType);
    return full ? shark->LocalisedName() : shark->LocalisedShortName();
}

// Saves before leaving, so a caller must have made its changes by then.
void GoBackToMainMenu() {
    ZQEAPI::savePlayerData();
    MenuManager::Instance()->backMain(static_cast<SharkType>(-1), false);
}

}  // namespace

REGISTER_AS(PubTaskTip, "PubTaskTip") {}

bool PubTaskTip::isAway(SharkType shark) const { return QRVSharkHomeManager::Instance()->SharkIsInPub(shark); }

REGISTER_AS(SharkPubEnter, "SharkPubEnter") {
    FIELD(locked);
    OPTIONAL_FIELD(colorFX);
    FIELD(tip);
    MESSAGE(onClick);
}

void SharkPubEnter::Start() {
    tip->SetText(Localization::instance()->Get("QRV_MOD_SEASAVIOR_CONDITION_TIP", UnlockingSharkName(false)));
}

// The state is read anew on each update, so the lock lifts without the screen being reopened.
// Without a home button the entry counts as locked.
void SharkPubEnter::Update() {
    // The pub cannot show before the home has read its configuration, which comes with the live events.
    const bool open = m_QRVHomeButton && m_QRVHomeButton->m_IsModeEnabled && QRVSharkHomeManager::Instance()->Enabled();
    locked->SetActive(!open);
    if (colorFX) ZQEAPI::setColorFXRamp(colorFX, open);
}

void SharkPubEnter::OpenPubOrTellWhy() {
    if (QRVHomeButton::IsModeEnabled()) {
        if (!QRVSharkHomeManager::Instance()->Enabled()) return;  // not read yet: the entry stays locked meanwhile
        // The page is chosen before the menu opens, so that it comes up on the pub.
        QRVSharkHomeManager::Instance()->m_SharkHomeType = SharkHomeType::sharkPub;
        MenuManager::Instance()->OpenMenuSharkRadio();
        return;
    }
    ZQEAPI::showNotification(
        Localization::instance()->Get("QRV_MOD_SEASAVIOR_CONDITION_TIPDES", UnlockingSharkName(true)));
}

void SharkPubEnter::onClick() {
    if (!Tarvo::TarvoUtilities::InternetReachable())
        return ZQEAPI::showNotification(Localization::instance()->Get("QRV_ACCOUNTBAND_DESC03"));
    if (isMenuTouchBlocked()) return;
    OpenPubOrTellWhy();
}

REGISTER_AS(SharkPubStop, "SharkPubStop") {
    FIELD(m_labStop);
    MESSAGE(onClick);
}

// For an exploration m_pubTaskComplete keeps its earlier value; onClick tests m_stopPubTask first
// and does not read it then.
void SharkPubStop::InitStopType(bool pubTask) {
    m_stopPubTask = pubTask;
    if (!pubTask) return m_labStop->SetText(Localization::instance()->Get("QRV_HOME_BAR_BTN13"));
    QRVSharkHomeManager& home = *QRVSharkHomeManager::Instance();
    // A task whose time ran out away from the pub has not been marked yet: it is finished, not running.
    home.CalPubTaskIsComplete();
    m_pubTaskComplete = home.SharkInPubIsComplete(ShownShark());
    m_labStop->SetText(
        Localization::instance()->Get(m_pubTaskComplete ? "QRV_HOME_RADIO_BTN02" : "QRV_HOME_BAR_BTN02"));
}

void SharkPubStop::onClick() {
    if (isMenuTouchBlocked()) return;
    using Kind = QRVMI_SH_SharkPub::PubPopupType;
    const std::string title = Localization::instance()->Get("QRV_ACCOUNTBAND_TITLE01");
    if (!m_stopPubTask) {
        QRVMenu_SharkHome::ShowPopWnd<Popup_Additive_SharkPubWnds>(title)->InitWnds(Kind::StopDiscovery,
                                                                                    Handle<SharkPubStop>(this), 0);
        return;
    }
    // This is the state as of the last InitStopType. A task that runs out afterwards still gets
    // the stop popup, and ConfirmStopTask looks again.
    if (m_pubTaskComplete) return SharkPubEnter::OpenPubOrTellWhy();
    const int slot = QRVSharkHomeManager::Instance()->FindInProgressSharkIndexBySharkType(ShownShark());
    QRVMenu_SharkHome::ShowPopWnd<Popup_Additive_SharkPubWnds>(title)->InitWnds(Kind::StopTask,
                                                                                Handle<SharkPubStop>(this), slot);
}

void SharkPubStop::ConfirmStopTask(int index) {
    QRVSharkHomeManager& home = *QRVSharkHomeManager::Instance();
    const std::vector<Ref<SharkPubTaskReward>>& tasks = home.GetSharkPubReward(true);
    // The index comes back by way of the popup, so it is held against the list before use; outside
    // the list nothing happens.
    if (index < 0 || index >= static_cast<int>(tasks.size())) return;
    const Ref<SharkPubTaskReward>& task = tasks[index];
    // A task that has finished meanwhile is collected in the pub, never stopped: stopping would lose its reward.
    home.CalPubTaskIsComplete();
    if (task->mComplete) return SharkPubEnter::OpenPubOrTellWhy();
    home.PubStopTask(task);
    // Has to be cleared before GoBackToMainMenu, which saves the player's data.
    task->mInProgress = false;
    GoBackToMainMenu();
}

void SharkPubStop::ConfirmStopDiscovery() {
    // Until the server's time is ready the player only gets a message, and the exploration goes
    // on.
    if (!ServerTimeManager::Instance()->isReady) {
        QRVPopupMessage::show("QRV_MSG_NONET_TITLE", "QRV_MSG_NONET_DES", QRVPopupMessage::ContentIconType::Insular,
                              QRVPopupMessage::TitleIconType::Warning, true);
        return;
    }
    const SharkType shark = ShownShark();
    // Explorations go by the basic shark's name, so an evolved shark is traced back to it first.
    // When no mission has that name nothing is stopped, but the game is still saved and the main
    // menu opens.
    const SharkType explorer = SharkStats::IsEvolvedShark(shark) ? SharkStats::GetBasicSharkFromEvolved(shark) : shark;
    const std::string name = EnumName(explorer);
    if (const Handle<ZQEMissionDiscovery> explorations = QRVManager::Instance()->missionDiscovery) {
        const auto mission = std::ranges::find_if(
            explorations->missions(), [&](const Ref<MissionData>& candidate) { return candidate->explorer() == name; });
        if (mission != explorations->missions().end()) (*mission)->stopDiscover();
    }
    GoBackToMainMenu();
}

}  // namespace QRV
