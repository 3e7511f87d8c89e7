/*
 * Opens the player's battle records, fetching them first if the last fetch is long enough ago.
 * Neither a missing connection nor a failed fetch stops it: the list the duel manager already
 * holds is shown, or a message if that list is empty.
 */
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "foundation/utilities/TarvoUtilitiesValues.h"
#include "regional/duel/Menu_PVP.h"
#include "regional/duel/NetProtocol.h"
#include "regional/duel/QRVPVPManager.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/keys/TemplatePath.h"
#include "regional/shell/popups/QRVPopupMessage.h"

namespace {

// Counted from the last request: 10 seconds after it the held list is shown, at 11 a new fetch
// starts.
constexpr int64_t kRecordsFetchInterval = 11;  // seconds
constexpr const char* kRecordsTitle = "QRV_PVP_RECORD";

}  // namespace

Routine Menu_PVP::getBattleRecord() {
    using QRV::QRVPopupMessage;
    QRV::QRVPVPManager& duels = *QRV::QRVPVPManager::Instance();
    if (!Tarvo::TarvoUtilities::InternetReachable()) {
        QRVPopupMessage::show(kRecordsTitle, "QRV_PVP_RECORD_FAIL", QRVPopupMessage::ContentIconType::Insular,
                              "WX_CONFIRM", QRVPopupMessage::TitleIconType::Warning, true);
        // Gives the warning a frame of its own before the code below opens another popup.
        co_await NextFrame();
    } else if (const int64_t now = DateTime::UtcNow().ToUnixSeconds(); now - reqTime >= kRecordsFetchInterval) {
        // Noted before the request, so a second tap during the fetch does not send another, and a
        // failed fetch also has to wait out the interval.
        reqTime = now;
        Log::Info("Fetching the battle records");
        const Ref<QRV::PVPFetchRecordsTask> records = duels.recordsTask();
        co_await records->running();
        // A failure only skips the reward check; the older list is still shown below.
        if (records->State == QRV::NetProtocol::EState::Success) checkHasUnClaimedReward();
    }
    if (!duels.historyMatchList().empty()) {
        QRV::ZQEAPI::showOnPopup(QRV::TemplatePath::pvpRecords, kRecordsTitle, nullptr, true);
    } else {
        QRVPopupMessage::show(kRecordsTitle, "QRV_PVP_RECORD_EMPTY", QRVPopupMessage::ContentIconType::Blank,
                              QRVPopupMessage::TitleIconType::None, true);
    }
}
