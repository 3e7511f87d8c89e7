/*
 * Turns a match's server data into a player and an opponent, seen from this user's side. The data
 * numbers the sides 1 and 2, and user_index tells which one is the user, so SetMatchInfo has to
 * run before the methods that rely on the indexes. SetMatchResult can later replace the scores
 * alone.
 */
#include "regional/duel/QRVMatchVO.h"

#include "engine/core/Format.h"
#include "regional/duel/QRVPlayerVO.h"

namespace QRV {
namespace {

constexpr int kFirstSide = 1;
constexpr int kSecondSide = 2;
constexpr int kMatchDraw = -1;

/// A number, or its decimal text; anything else is 0.
int64_t MatchInteger(const Value& member) {
    if (member.IsNumber()) return member.ToInt64();
    if (member.IsString()) return TryParseInt64(member.AsString()).value_or(0);
    return 0;
}

int MatchInt(const Value& member) { return static_cast<int>(MatchInteger(member)); }

std::string MatchText(const Value& member) { return member.IsNull() ? std::string() : member.ToString(); }

// Builds a side's member name: "score" and 2 give "score2".
std::string Sided(std::string_view member, int side) { return std::string(member) + std::to_string(side); }

// Whatever is not clearly the end status, including unknown text or a value outside the enum,
// reads as waiting.
MatchStatus ReadStatus(const Value& member) {
    if (member.IsNumber())
        return member.ToInt() == static_cast<int>(MatchStatus::end) ? MatchStatus::end : MatchStatus::waiting;
    const std::optional<MatchStatus> status = TryParseEnum<MatchStatus>(MatchText(member), Casing::Ignore);
    return status && IsDefined(*status) ? *status : MatchStatus::waiting;
}

void ReadExtraProps(const Value& props, QRVPlayerVO& into) {
    into.UserIconLevel = MatchInt(props["avatarLevel"]);
    into.m_UserPropertyIndex = MatchInt(props["propertyIndex"]);
    into.UserPropertyLevel = MatchInt(props["propertyLevel"]);
}

}  // namespace

void QRVMatchVO::SetMatchInfo(const Value& match) {
    matchId = MatchInteger(match["match_id"]);
    classId = MatchInt(match["class"]);
    modeId = MatchInt(match["mode"]);
    timeStamp = MatchInteger(match["timestamp"]);
    userIndex = MatchInt(match["user_index"]);
    withDraw = MatchInt(match["withdraw"]);
    status = ReadStatus(match["status"]);

    _player = New<QRVPlayerVO>();
    _player->playerVo = QRVPlayerVO::kMatchPlayer;
    // An index other than 1 makes the opponent side 1.
    opponentIndex = userIndex == kFirstSide ? kSecondSide : kFirstSide;
    ReadSide(match, userIndex, *_player);
    _opponent = New<QRVPlayerVO>();
    _opponent->playerVo = QRVPlayerVO::kMatchOpponent;
    ReadSide(match, opponentIndex, *_opponent);

    winner = MatchInt(match["winner"]);
    ReadExtraProps(match[Sided("extra_props", userIndex)], *_player);
    ReadExtraProps(match[Sided("extra_props", opponentIndex)], *_opponent);
}

void QRVMatchVO::ReadSide(const Value& match, int side, QRVPlayerVO& into) const {
    into.m_UserIconIndex = MatchInt(match[Sided("icon", side)]);
    into.UserName = MatchText(match[Sided("name", side)]);
    const std::optional<SharkType> shark =
        TryParseEnum<SharkType>(MatchText(match[Sided("shark", side)]), Casing::Ignore);
    if (shark && IsDefined(*shark) && *shark != SharkType::none) {
        into.sharkType = *shark;
    } else {
        // An unreadable shark still gets a valid type, and the flag tells that it should not be
        // displayed.
        into.sharkType = SharkType::reef;
        into.canDisplayShark = false;
    }
    into.score = MatchInt(match[Sided("score", side)]);
    into.currencyType = MatchInt(match[Sided("currency", side)]);
    into.equipments = MatchText(match[Sided("equipment", side)]);
}

void QRVMatchVO::SetMatchResult(const Value& result) {
    // A score missing from the result reads as 0 and overwrites the earlier one.
    if (_player) _player->score = MatchInt(result[Sided("score", userIndex)]);
    if (_opponent) _opponent->score = MatchInt(result[Sided("score", opponentIndex)]);
}

void QRVMatchVO::SetHasClaimedReward(bool claimed) {
    // The side numbers 1 and 2 serve as bits: when side 1 has claimed and side 2 follows, 1 | 2
    // gives 3. Passing false clears nothing.
    if (claimed) withDraw |= userIndex;
}

// Gives 1 for a win, 0 for a draw and -1 otherwise. For user 2, winner 2 gives 1 and winner -1
// gives 0. A winner of 0 also gives -1, so the result means a loss only once the match has ended.
int QRVMatchVO::isWinner() const {
    if (winner == userIndex) return 1;
    return winner == kMatchDraw ? 0 : -1;
}

bool QRVMatchVO::isPlayerCostGem() const { return _player && _player->currencyType == 1; }

bool QRVMatchVO::isOpponentCostGem() const { return _opponent && _opponent->currencyType == 1; }

}  // namespace QRV
