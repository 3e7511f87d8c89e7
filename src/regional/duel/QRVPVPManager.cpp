/*
 * Holds the player's duel identity and the data that duels run on, and guards the ways into the
 * lobby and the point shop. The id is taken from the preferences, the save or the game server, in
 * that order; sign-in and save loading may come either way round, and each then asks for the own
 * profile. Server replies reach the profile and match objects through the Set methods.
 * GetSharkConfig finds nothing until PrepareDataThenOpenPVPMenu has brought in the configuration.
 */
#include "regional/duel/QRVPVPManager.h"

#include "app/catalog/SharkStats.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Register.h"
#include "engine/platform/Preferences.h"
#include "foundation/utilities/TarvoUtilitiesValues.h"
#include "frontend/sharks/SharkPositionLookup.h"
#include "regional/duel/NetProtocol.h"
#include "regional/duel/QRVMatchVO.h"
#include "regional/duel/QRVPVPGetUserDataTask.h"
#include "regional/duel/QRVPlayerVO.h"
#include "regional/duel/QRVPointShopManager.h"
#include "regional/duel/QRVPvpSharkConfig.h"
#include "regional/identity/QRVZqeToviSend.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/popups/QRVPopupMessage.h"
#include "regional/shell/time/ServerTimeManager.h"
#include "services/server/TarvoServer.h"
#include "ui/framework/MenuManager.h"

namespace QRV {
namespace {

constexpr const char* kSavedIdKey = "TarvoID";
constexpr const char* kUnsignedUserId = "local";
// The two markers only tell, in the log line about a missing id, which caller asked.
constexpr int kSignInMarker = 2;
constexpr int kSaveLoadMarker = 1;

std::optional<int64_t> DecimalId(const std::optional<std::string>& text) {
    return text ? TryParseInt64(*text) : std::nullopt;
}

void ShowDuelPopup(const char* titleKey, const char* messageKey) {
    QRVPopupMessage::show(titleKey, messageKey, QRVPopupMessage::ContentIconType::Insular, "WX_CONFIRM",
                          QRVPopupMessage::TitleIconType::Warning, true);
}

// Ends the spinner that TryOpenPVPShop started, so each failing step of the shop's opening can
// finish here.
void ShowShopUnavailable() {
    ZQEAPI::SetIsSpinnerRunning(false);
    QRVPopupMessage::show("QRV_PVP_SHOP", "QRV_POINT_SHOP_TIP", QRVPopupMessage::ContentIconType::Insular,
                          QRVPopupMessage::TitleIconType::None, true);
}

}  // namespace

REGISTER(QRVPVPManager) {
    FIELD(m_sharkPosition);
    FIELD(cameraPosition);
    FIELD(sharkOffsetLeft);
    FIELD(sharkOffsetRight);
}

// The fallback may be empty or "local", so check HasUserID before relying on the result.
std::string QRVPVPManager::UserID() const {
    return _pvpLocalSavedID.empty() ? TarvoServer::Instance()->GetUserID() : _pvpLocalSavedID;
}

bool QRVPVPManager::HasUserID() const {
    if (!_pvpLocalSavedID.empty()) return true;
    const TarvoServer& server = *TarvoServer::Instance();
    return server.IsLogged() && !server.GetUserID().empty() && server.GetUserID() != kUnsignedUserId;
}

void QRVPVPManager::Init() {
    _sharkConfigList.clear();
    _historyMatchList.clear();
    _queueId = -1;
    _matchId = -1;
    m_recordsTask = New<PVPFetchRecordsTask>();
    _pvpLocalSavedID = Preferences::GetString(kSavedIdKey);
}

// The server's id is adopted only once the save has loaded, because the save may hold an older id
// that goes first. If sign-in brings "77" too early, it waits in servertarvoID; refreshData then
// takes the save's "42" if there is one, and "77" otherwise.
void QRVPVPManager::getPlayerData(const std::string& tarvoID) {
    servertarvoID = tarvoID;
    if (_pvpLocalSavedID.empty() && saveFileCom) {
        _pvpLocalSavedID = tarvoID;
        if (!_pvpLocalSavedID.empty()) {
            cloudSavedID = _pvpLocalSavedID;
            Preferences::SetString(kSavedIdKey, _pvpLocalSavedID);
        }
    }
    RequestOwnProfile(kSignInMarker);
}

void QRVPVPManager::refreshData() {
    saveFileCom = true;
    if (_pvpLocalSavedID.empty()) _pvpLocalSavedID = !cloudSavedID.empty() ? cloudSavedID : servertarvoID.value_or("");
    // Written to both places, so the save and the preferences agree on the id whichever of them
    // supplied it.
    if (!_pvpLocalSavedID.empty()) {
        cloudSavedID = _pvpLocalSavedID;
        Preferences::SetString(kSavedIdKey, _pvpLocalSavedID);
    }
    RequestOwnProfile(kSaveLoadMarker);
}

void QRVPVPManager::RequestOwnProfile(int marker) {
    if (_pvpLocalSavedID.empty()) {
        const std::string line = fmt::format("The duel id is missing ({})", marker);
        Log::Warning(line);
        QRVZqeToviSend::Instance()->SendToviLog(line);
        return;
    }
    // A request under way or already answered with success is enough, so sign-in and save loading
    // together send one request unless the first has failed.
    if (m_currentGetUserDataTask && m_currentGetUserDataTask->State != QRVPVPAPITaskBase::EState::Fail) return;
    m_currentGetUserDataTask = StartTask<QRVPVPGetUserDataTask>();
}

bool QRVPVPManager::hasSendGetPlayerRequest() const {
    return QRVPVPAPITaskBase::IsTaskProcessing(m_currentGetUserDataTask);
}

// Refills the same object, so those holding a reference to the profile see the new values. Icon
// and platform may come as numbers or text, 3 or "3"; anything else becomes 0.
void QRVPVPManager::SetPlayerInfo(const Value& info) {
    if (!_playerVo) _playerVo = New<QRVPlayerVO>();
    _playerVo->UserId = UserID();
    _playerVo->UserName = info["name"].IsNull() ? std::string() : info["name"].ToString();
    const Value& icon = info["icon"];
    _playerVo->m_UserIconIndex = icon.IsNumber()   ? icon.ToInt()
                                 : icon.IsString() ? TryParseInt(icon.AsString()).value_or(0)
                                                   : 0;
    const Value& platform = info["platform"];
    _playerVo->Platform = platform.IsNumber()   ? platform.ToInt()
                          : platform.IsString() ? TryParseInt(platform.AsString()).value_or(0)
                                                : 0;
    _playerVo->playerVo = QRVPlayerVO::kOwnProfile;
    // Reef stands for no choice made. A duel shark picked earlier survives a refill; otherwise the
    // current shark is taken, or the first playable one if that is reef too.
    if (_playerVo->sharkType == SharkType::reef) {
        const SharkType current = SharkStats::OfRoot()->currentShark;
        _playerVo->sharkType = current != SharkType::reef ? current : GetFirstPlayablePVPShark();
    }
}

SharkType QRVPVPManager::GetFirstPlayablePVPShark() {
    const Ref<SharkStats> sharks = SharkStats::OfRoot();
    for (const SharkType shark : SharkStats::basicTypes()) {
        if (shark != SharkType::reef && !sharks->GetStats(shark)->m_progress.playLocked) return shark;
    }
    // The fallback is returned without looking at its lock, so the result alone does not prove
    // that the shark may be played.
    return SharkType::mako;
}

void QRVPVPManager::ChangeSelectPVPShark(SharkType sharkType) {
    if (sharkType != SharkType::reef && _playerVo) _playerVo->sharkType = sharkType;
}

void QRVPVPManager::UpdatePlayerName(const std::string& name, int headIndex) {
    if (!_playerVo) return;
    _playerVo->UserName = name;
    _playerVo->m_UserIconIndex = headIndex;
}

void QRVPVPManager::UpdatePlayerIcon(int headIndex) {
    if (_playerVo) _playerVo->m_UserIconIndex = headIndex;
}

void QRVPVPManager::UpdatePlayerOnlyName(const std::string& name) {
    if (_playerVo) _playerVo->UserName = name;
}

// The -1 given for unreadable text is also the value Init sets, and QRVPVPMatching takes a ticket
// below 1 as none.
void QRVPVPManager::SetQueueId(const std::optional<std::string>& text) { _queueId = DecimalId(text).value_or(-1); }

void QRVPVPManager::SetMatchId(const std::optional<std::string>& text) { _matchId = DecimalId(text).value_or(-1); }

void QRVPVPManager::ClearCuurentMatchInfo() { _currentMatchVo = nullptr; }

// Only lets go of the match: those still holding it keep its values, and the next SetMatchInfo
// makes a new object instead of refilling that one.
void QRVPVPManager::SetMatchInfo(const Value& matchInfo) {
    if (!_currentMatchVo) _currentMatchVo = New<QRVMatchVO>();
    _currentMatchVo->SetMatchInfo(matchInfo);
}

// Replaces the whole history, and a value that is no list leaves it empty. Each record gets its
// own object, so matches held from the former list do not change.
void QRVPVPManager::SetMatchList(const Value& matchList) {
    _historyMatchList.clear();
    for (int i = 0; matchList.IsList() && i < matchList.Count(); ++i) {
        Ref<QRVMatchVO> match = New<QRVMatchVO>();
        match->SetMatchInfo(matchList[i]);
        _historyMatchList.push_back(std::move(match));
    }
}

Ref<QRVPvpSharkConfig> QRVPVPManager::GetSharkConfig(SharkType sharkType) const {
    const auto found = std::ranges::find_if(_sharkConfigList, [sharkType](const Ref<QRVPvpSharkConfig>& configure) {
        return configure->sharkType == sharkType;
    });
    return found == _sharkConfigList.end() ? nullptr : *found;
}

// Searches the history alone, so the current match is found only if the list contains it too; null
// when there is none.
Ref<QRVMatchVO> QRVPVPManager::GetMatchVO(int64_t matchId) const {
    const auto found = std::ranges::find_if(
        _historyMatchList, [matchId](const Ref<QRVMatchVO>& match) { return match->matchId == matchId; });
    return found == _historyMatchList.end() ? nullptr : *found;
}

// Opens no menu itself. A call made while another is preparing returns at once without waiting,
// and a failure is not reported here: IsAllPrepareTaskSuccessed tells the outcome.
Routine QRVPVPManager::PrepareDataThenOpenPVPMenu() {
    if (isProssesingPrepareData) co_return;
    isProssesingPrepareData = true;
    // A task not yet made counts as failed, so the first call starts both. They start before
    // either wait, so the requests overlap; a task running or done is used again.
    if (QRVPVPAPITaskBase::IsTaskFailed(m_currentGetUserDataTask))
        m_currentGetUserDataTask = StartTask<QRVPVPGetUserDataTask>();
    if (QRVPVPAPITaskBase::IsTaskFailed(m_currentGetConfigureTask))
        m_currentGetConfigureTask = StartTask<QRVPVPGetConfigureTask>();
    // Kept locally because RequestOwnProfile may put a new task in the member during the wait.
    const Ref<QRVPVPGetUserDataTask> userData = m_currentGetUserDataTask;
    const Ref<QRVPVPGetConfigureTask> configure = m_currentGetConfigureTask;
    co_await WaitOn(userData);
    co_await WaitOn(configure);
    // When the fetch fails, the list from before stays in use.
    if (QRVPVPAPITaskBase::IsTaskSuccess(configure)) _sharkConfigList = configure->PvpConfigures();
    isProssesingPrepareData = false;
}

// Asks for server time as well, which PrepareDataThenOpenPVPMenu does not wait for, so this can
// still be false after both fetches succeed.
bool QRVPVPManager::IsAllPrepareTaskSuccessed() const {
    return QRVPVPAPITaskBase::IsTaskSuccess(m_currentGetUserDataTask) && ServerTimeManager::Instance()->isReady &&
           QRVPVPAPITaskBase::IsTaskSuccess(m_currentGetConfigureTask);
}

// True means a popup was shown and the caller must stop. The network is checked first, so an
// offline player without an id is told about the connection.
bool QRVPVPManager::ShowOfflineOrNoIdPopup() {
    if (!Tarvo::TarvoUtilities::InternetReachable()) {
        ShowDuelPopup("QRV_PVP", "QRV_PVP_NEED_NET");
        return true;
    }
    if (!HasUserID()) {
        ShowDuelPopup("QRV_POPUP_TarvoIDFAIL_ERROR_TITLE", "QRV_POPUP_TarvoIDFAIL_ERROR_MSG");
        return true;
    }
    return false;
}

void QRVPVPManager::TryOpenPVPMenu() {
    if (ShowOfflineOrNoIdPopup()) return;
    MenuManager::Instance()->OpenPVP();
}

void QRVPVPManager::TryOpenPVPShop(EMenuType from) {
    if (ShowOfflineOrNoIdPopup()) return;
    ZQEAPI::SetIsSpinnerRunning(true);
    // Two requests in a row: the points first, then the shop's contents, and the menu opens only
    // if both succeed. The spinner runs throughout and is stopped on either failure or just before
    // the menu opens. The callbacks copy `from`, since they may run after this method has
    // returned.
    QRVPointShopManager::Instance()->checkPoint({this, [this, from](bool hasPoint) {
                                                     if (!hasPoint) return ShowShopUnavailable();
                                                     QRVPointShopManager::Instance()->requestShopInfo(
                                                         {this, [from](bool ready) {
                                                              if (!ready) return ShowShopUnavailable();
                                                              ZQEAPI::SetIsSpinnerRunning(false);
                                                              MenuManager::Instance()->OpenPVPPointShop(from);
                                                          }});
                                                 }});
}

}  // namespace QRV
