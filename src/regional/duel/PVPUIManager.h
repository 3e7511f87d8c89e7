#pragma once

#include "engine/core/Value.h"
#include "foundation/Prelude.h"
#include "regional/shell/QRVMonoSingleton.h"
#include "sharks/SharkType.h"

namespace QRV {

class QRVMatchVO;

/// Leads into and out of the duel screens: whether this run is a duel, the matches whose claim went out and has not
/// been paid yet (kept in the save), and what each side of a match receives.
class PVPUIManager : public QRVMonoSingleton<PVPUIManager> {
public:
    static constexpr char comma = ',';

    /// Uploads the run's score, and calls back when the results popup may close: after the match has been
    /// refreshed, or once the player gives up or the failure message's countdown runs out.
    void checkResultPopup(Action<> callback);
    /// Back from a duel run: the result screen of the match, or else the lobby.
    void gotoPVPFromGame();

    /// Mako: the shark that must be playable for duels.
    static SharkType minSharkType() { return SharkType::mako; }
    /// Some basic shark other than reef may be played.
    static bool isEnablePVPMode();
    /// One element for each ','; an empty text gives one empty element.
    static std::vector<std::string> parseEquipments(const std::string& text);
    /// The catalogue's ids of what the shark wears, and the flak jacket that it may wear, joined by ','.
    static std::string serializeEquipmentsOn(SharkType sharkType);

    /// An ended match whose reward this player has not withdrawn, or whose claim is pending.
    bool hasAwaitReward(const QRVMatchVO& record) const;
    bool hasAwaitReward() const;
    bool isPendingMatch(const QRVMatchVO& record) const;
    void addPendingMatch(const QRVMatchVO& record);
    void removePendingMatch(const QRVMatchVO& record);
    /// An older version's mark that this match was paid already.
    static bool hasClaimedGemAndCoinOnVersion660(int64_t matchId);

    static int rewardCoins(SharkType shark);
    static int rewardGems(SharkType shark);
    static int priceCoins(SharkType shark);
    static int priceGems(SharkType shark);
    /// The coins or gems that each side receives: a win's reward, a draw's wager back, or nothing.
    static void rewardQuantities(const QRVMatchVO& record, int& player, int& opponent);
    /// The points that each side earns: both sides of a decided match, nobody in a draw.
    static void rewardPoint(const QRVMatchVO& record, int& player, int& opponent);

    /// {"Count", "0", "1", ...}, each id in decimal.
    Value save() const;
    void load(const Value& saved);

    static inline bool isPVP = false;  // the run being played, or last played, is a duel
    bool showResultUI = false;         // the way back from the run opens the result screen
    std::vector<int64_t> pending2ClaimMatchs;

private:
    void OnScoreUploaded(const Value& reply, Action<> callback);
    Routine RefreshMatchThenClose(Action<> callback);
    void OnMatchRefreshed(const Value& reply);
    void ShowUploadFailure(Action<> callback);

    bool m_refreshAnswered = false;

    REGISTERED(PVPUIManager, QRVMonoSingleton);
};

}  // namespace QRV
