#pragma once

#include "engine/core/Value.h"
#include "foundation/Prelude.h"

namespace QRV {

class QRVPlayerVO;

/// Whether both sides of a match have played.
ENUM(MatchStatus, waiting = 0, end = 1);

/// One match as the server tells it, seen from this player's side. Refilled in place by each reply; never saved.
class QRVMatchVO : public Object {
public:
    /// Fills every field from one record of "matchinfo" or "matchlist".
    void SetMatchInfo(const Value& match);
    /// Takes the two sides' scores from the upload's reply: "score1" and "score2".
    void SetMatchResult(const Value& result);

    const Ref<QRVPlayerVO>& player() const { return _player; }
    const Ref<QRVPlayerVO>& opponent() const { return _opponent; }
    /// This player's bit of the withdraw mask. Setting false changes nothing.
    bool hasClaimedReward() const { return (withDraw & userIndex) != 0; }
    void SetHasClaimedReward(bool claimed);
    /// 1 a win, 0 a draw, -1 a loss or no verdict.
    int isWinner() const;
    bool isPlayerCostGem() const;
    bool isOpponentCostGem() const;

    int64_t matchId = 0;  // beyond 32 bits on the wire
    int classId = 0;
    int modeId = 0;
    MatchStatus status = MatchStatus::waiting;
    int64_t timeStamp = 0;
    int userIndex = 0;      // 1 or 2
    int opponentIndex = 0;  // the other of the two
    int withDraw = 0;       // bit 1 for side 1, bit 2 for side 2
    int winner = 0;         // the winning side; -1 a draw; 0 when the server sent none

private:
    void ReadSide(const Value& match, int side, QRVPlayerVO& into) const;

    Ref<QRVPlayerVO> _player;
    Ref<QRVPlayerVO> _opponent;
};

}  // namespace QRV
