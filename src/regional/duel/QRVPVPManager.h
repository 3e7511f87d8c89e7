#pragma once

#include "engine/core/Value.h"
#include "foundation/Prelude.h"
#include "regional/shell/QRVMonoSingleton.h"
#include "sharks/SharkType.h"

enum class EMenuType : int;
class SharkPositionLookup;

namespace QRV {

class PVPFetchRecordsTask;
class QRVMatchVO;
class QRVPlayerVO;
class QRVPVPGetConfigureTask;
class QRVPVPGetUserDataTask;
class QRVPvpSharkConfig;

/// The player's identity in duels, which every regional request carries as its user id; the own duel profile, the
/// duel configuration by shark, the queue and match under way, the match history, and the ways into the duel lobby
/// and the point shop.
class QRVPVPManager : public QRVMonoSingleton<QRVPVPManager> {
public:
    static constexpr const char* pvpLocalSavedIDStr = "pvpLocalSavedIDKey";
    static constexpr int secondsInGame = 180;
    static constexpr int secondsToUploadScore = 120;

    /// The stored duel id, or else the one that the developer's game server signed in with.
    std::string UserID() const;
    /// The stored duel id, or else the game server's signed-in one, which is no id while it is "local".
    bool HasUserID() const;
    void Init();
    /// Adopts the game server's id unless one is kept already, then asks for the own profile.
    void getPlayerData(const std::string& tarvoID);
    /// Restores the id once the save has loaded, then asks for the own profile.
    void refreshData();
    bool hasSendGetPlayerRequest() const;

    /// Creates the own duel profile when there is none and fills it from {"name", "icon", "platform"}.
    void SetPlayerInfo(const Value& info);
    /// The first basic shark after reef that may be played; mako when none.
    static SharkType GetFirstPlayablePVPShark();
    void ChangeSelectPVPShark(SharkType sharkType);
    void UpdatePlayerName(const std::string& name, int headIndex);
    void UpdatePlayerIcon(int headIndex);
    void UpdatePlayerOnlyName(const std::string& name);

    /// Absent or undecimal text gives -1.
    void SetQueueId(const std::optional<std::string>& text);
    void SetMatchId(const std::optional<std::string>& text);
    void ClearCuurentMatchInfo();
    void SetMatchInfo(const Value& matchInfo);
    void SetMatchList(const Value& matchList);
    Ref<QRVPvpSharkConfig> GetSharkConfig(SharkType sharkType) const;
    Ref<QRVMatchVO> GetMatchVO(int64_t matchId) const;

    /// Fetches the own profile and the configuration unless they are in hand or on their way.
    Routine PrepareDataThenOpenPVPMenu();
    bool IsAllPrepareTaskSuccessed() const;
    void TryOpenPVPMenu();
    void TryOpenPVPShop(EMenuType from);

    const Ref<QRVPlayerVO>& playerVo() const { return _playerVo; }
    bool hasQRVProfile() const { return static_cast<bool>(_playerVo); }
    const Ref<SharkPositionLookup>& sharkPositionLookUp() const { return m_sharkPosition; }
    const Ref<SharkPositionLookup>& cameraPositionLookUp() const { return cameraPosition; }
    const Ref<SharkPositionLookup>& offsetLeft() const { return sharkOffsetLeft; }
    const Ref<SharkPositionLookup>& offsetRight() const { return sharkOffsetRight; }
    const Ref<QRVMatchVO>& currentMatchVo() const { return _currentMatchVo; }
    int64_t currentQueueId() const { return _queueId; }
    int64_t currentMatchId() const { return _matchId; }
    const std::vector<Ref<QRVMatchVO>>& historyMatchList() const { return _historyMatchList; }
    const Ref<QRVPVPGetUserDataTask>& currentGetUserDataTask() const { return m_currentGetUserDataTask; }
    const Ref<QRVPVPGetConfigureTask>& currentGetConfigureTask() const { return m_currentGetConfigureTask; }
    const Ref<PVPFetchRecordsTask>& recordsTask() const { return m_recordsTask; }
    int enterPVPType() const { return _enterPVPType; }
    void SetEnterPVPType(int type) { _enterPVPType = type; }

    std::string cloudSavedID;  // the duel id as the save keeps it

private:
    void RequestOwnProfile(int marker);
    bool ShowOfflineOrNoIdPopup();

    Ref<SharkPositionLookup> m_sharkPosition;
    Ref<SharkPositionLookup> cameraPosition;
    Ref<SharkPositionLookup> sharkOffsetLeft;
    Ref<SharkPositionLookup> sharkOffsetRight;
    Ref<QRVPlayerVO> _playerVo;
    Ref<QRVMatchVO> _currentMatchVo;
    std::vector<Ref<QRVPvpSharkConfig>> _sharkConfigList;
    int64_t _queueId = -1;
    int64_t _matchId = -1;
    int _enterPVPType = 0;  // 0 coins, 1 gems
    std::vector<Ref<QRVMatchVO>> _historyMatchList;
    std::string _pvpLocalSavedID;
    std::optional<std::string> servertarvoID;
    bool saveFileCom = false;
    Ref<QRVPVPGetUserDataTask> m_currentGetUserDataTask;
    Ref<QRVPVPGetConfigureTask> m_currentGetConfigureTask;
    bool isProssesingPrepareData = false;
    Ref<PVPFetchRecordsTask> m_recordsTask;

    REGISTERED(QRVPVPManager, QRVMonoSingleton);
};

}  // namespace QRV
