#pragma once

#include "engine/core/Value.h"
#include "foundation/Prelude.h"
#include "regional/shell/QRVMonoSingleton.h"
#include "sharks/SharkType.h"

enum class EMenuType : int;
class SharkPositionLookup;

namespace QRV {

class QRVPlayerVO;

/// The player's identity in duels.
class QRVPVPManager : public QRVMonoSingleton<QRVPVPManager> {
public:
    void TryOpenPVPShop(EMenuType /*from*/) { PENDING(); }
    void TryOpenPVPMenu() { PENDING(); }
    /// The stored duel id, or else the game server's signed-in one, which is no id while it is "local".
    bool HasUserID() const;
    void refreshData() { PENDING(); }
    /// The stored duel id, or else the one that the developer's game server signed in with.
    std::string UserID() const;
    /// Whether the duel profile has come.
    bool hasQRVProfile() const { return playerVo != nullptr; }
    /// Reads the stored duel id; the rest of the duel state comes with the duel mode.
    void Init();
    /// Loads the duel profile of the account that the developer's game server has just signed in.
    void getPlayerData(const std::string& /*tarvoID*/) { PENDING(); }

    /// Creates the local duel profile when there is none and fills it from {"name", "icon", "platform"}.
    void SetPlayerInfo(const Value& /*info*/) { PENDING(); }
    void UpdatePlayerIcon(int /*icon*/) { PENDING(); }
    /// Renames the local duel profile when there is one.
    void UpdatePlayerOnlyName(const std::string& /*name*/) { PENDING(); }

    static constexpr const char* pvpLocalSavedIDStr = "pvpLocalSavedIDKey";

    /// The local duel profile; nothing until it is fetched or registered.
    Ref<QRVPlayerVO> playerVo;
    bool hasSendGetPlayerRequest = false;  // while the player's duel data is asked for

    std::string cloudSavedID;

    Ref<Object> GetSharkConfig(SharkType /*shark*/) const {
        PENDING();
        return nullptr;
    }

    /// Where the menus that show one shark place it, and their camera, by shark.
    Ref<SharkPositionLookup> sharkPositionLookUp;
    Ref<SharkPositionLookup> cameraPositionLookUp;

private:
    std::string _pvpLocalSavedID;

    REGISTERED(QRVPVPManager, QRVMonoSingleton);
};

}  // namespace QRV
