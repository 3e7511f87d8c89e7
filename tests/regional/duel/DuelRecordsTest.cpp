/*
 * Builds duel records from hand-written JSON and checks the fields they end up with. MatchOf fills
 * a fresh match through SetMatchInfo, and the numbered sides 1 and 2 are then read as player and
 * opponent according to user_index. Some tests go on to change the same record through
 * SetMatchResult or SetHasClaimedReward. The last test treats a shark configuration in a similar
 * way, feeding it separate arrays of figures.
 */
#include "engine/core/Json.h"
#include "regional/duel/QRVMatchVO.h"
#include "regional/duel/QRVPlayerVO.h"
#include "regional/duel/QRVPvpSharkConfig.h"
#include "support/Testing.h"

namespace {

using QRV::MatchStatus;
using QRV::QRVMatchVO;

Ref<QRVMatchVO> MatchOf(const std::string& json) {
    Ref<QRVMatchVO> match = New<QRVMatchVO>();
    match->SetMatchInfo(Json::Parse(json));
    return match;
}

}  // namespace

TEST(DuelRecords, AMatchIsReadFromThePlayersSide) {
    // user_index 2 makes side 2 the player and side 1 the opponent. Figures come both bare and
    // quoted (timestamp and icon2 are text, icon1 is a number), and both forms have to be read.
    const Ref<QRVMatchVO> match = MatchOf(R"({
        "match_id": 5000000000123, "class": 2, "mode": 1, "timestamp": "1767096000123", "user_index": 2,
        "withdraw": 0, "status": "END", "winner": 2,
        "name1": "Bot", "icon1": 7, "shark1": "greatWhite", "score1": 900, "currency1": 1, "equipment1": "",
        "name2": "Me", "icon2": "3", "shark2": "Megalodon", "score2": 1200, "currency2": 1, "equipment2": "Hat A,Hat B",
        "extra_props1": {"avatarLevel": 2, "propertyIndex": 0, "propertyLevel": -1},
        "extra_props2": {"avatarLevel": 1, "propertyIndex": 4, "propertyLevel": 3}})");
    EXPECT_EQ(match->matchId, 5000000000123) << "ids go beyond 32 bits";
    EXPECT_EQ(match->timeStamp, 1767096000123);
    EXPECT_EQ(match->classId, 2);
    EXPECT_EQ(match->status, MatchStatus::end);
    EXPECT_EQ(match->opponentIndex, 1);
    EXPECT_EQ(match->player()->UserName, "Me");
    EXPECT_EQ(match->player()->m_UserIconIndex, 3);
    EXPECT_EQ(match->player()->sharkType, SharkType::megalodon);
    EXPECT_EQ(match->player()->equipments, "Hat A,Hat B");
    EXPECT_EQ(match->player()->m_UserPropertyIndex, 4);
    EXPECT_EQ(match->player()->UserPropertyLevel, 3);
    EXPECT_EQ(match->player()->playerVo, QRV::QRVPlayerVO::kMatchPlayer);
    EXPECT_EQ(match->opponent()->UserName, "Bot");
    EXPECT_EQ(match->opponent()->score, 900);
    EXPECT_EQ(match->opponent()->UserIconLevel, 2);
    EXPECT_EQ(match->opponent()->playerVo, QRV::QRVPlayerVO::kMatchOpponent);
    EXPECT_TRUE(match->isPlayerCostGem());
    // The winner field holds a side number, so winner 2 with user_index 2 is a win for the player.
    EXPECT_EQ(match->isWinner(), 1);

    // A result also names its scores by side number, so the mapping by user_index has to hold here
    // too: score2, 60, goes to the player.
    match->SetMatchResult(Json::Parse(R"({"score1": 50, "score2": 60})"));
    EXPECT_EQ(match->player()->score, 60);
    EXPECT_EQ(match->opponent()->score, 50);
}

TEST(DuelRecords, TheWithdrawMaskAndTheVerdictGoBySide) {
    struct Case {
        int userIndex, withdraw;
        bool claimed;
        const char* winner;
        int isWinner;
    };
    // withdraw is a bit mask in which side 1 has bit 1 and side 2 has bit 2: with mask 1, user 2
    // has not claimed (1 & 2 is 0), and with mask 3 he has. For the winner, the user's own side
    // gives 1 and -1 gives 0; the other side, 0 and null all give -1.
    for (const auto& [userIndex, withdraw, claimed, winner, isWinner] : {Case{2, 2, true, "2", 1},
                                                                         {2, 1, false, "1", -1},
                                                                         {1, 1, true, "-1", 0},
                                                                         {1, 2, false, "null", -1},
                                                                         {2, 3, true, "0", -1}}) {
        SCOPED_TRACE(testing::Message() << userIndex << " " << withdraw << " " << winner);
        const Ref<QRVMatchVO> match =
            MatchOf(fmt::format(R"({{"user_index": {}, "withdraw": {}, "winner": {}}})", userIndex, withdraw, winner));
        EXPECT_EQ(match->hasClaimedReward(), claimed);
        EXPECT_EQ(match->isWinner(), isWinner);
        match->SetHasClaimedReward(false);
        EXPECT_EQ(match->withDraw, withdraw) << "unclaiming changes nothing";
        match->SetHasClaimedReward(true);
        EXPECT_TRUE(match->hasClaimedReward());
        // Claiming sets the player's own bit and keeps the other side's: mask 1 with user 2
        // becomes 3.
        EXPECT_EQ(match->withDraw, withdraw | userIndex);
    }
    EXPECT_EQ(MatchOf(R"({"user_index": 1, "status": "end"})")->isWinner(), -1) << "no winner sent";
}

TEST(DuelRecords, StatusAndSharkTextsAreForgiving) {
    // The inner quotes belong to the JSON, so the last entry is the bare number 1 and the one
    // before it is text.
    for (const char* status : {R"("END")", R"("end")", R"("1")", "1"}) {
        SCOPED_TRACE(status);
        EXPECT_EQ(MatchOf(fmt::format(R"({{"status": {}}})", status))->status, MatchStatus::end);
    }
    // An unknown word, an unknown number and null fall back to waiting.
    for (const char* status : {R"("over")", "7", "null"}) {
        SCOPED_TRACE(status);
        EXPECT_EQ(MatchOf(fmt::format(R"({{"status": {}}})", status))->status, MatchStatus::waiting);
    }
    // An unknown shark falls back to reef with canDisplayShark off, while the rest of that side is
    // still read.
    const Ref<QRVMatchVO> match =
        MatchOf(R"({"user_index": 1, "shark2": "squid", "name2": "Far", "score2": 40, "shark1": "mako"})");
    EXPECT_FALSE(match->opponent()->canDisplayShark);
    EXPECT_EQ(match->opponent()->sharkType, SharkType::reef);
    EXPECT_EQ(match->opponent()->UserName, "Far");
    EXPECT_EQ(match->opponent()->score, 40);
    EXPECT_TRUE(match->player()->canDisplayShark);
    EXPECT_EQ(match->player()->UserIconLevel, 0) << "no extra properties";
    EXPECT_EQ(match->player()->m_UserPropertyIndex, 0);
    EXPECT_EQ(match->player()->UserPropertyLevel, 0);
}

TEST(DuelRecords, ASharkConfigurationTakesKnownSharksAndReadsMissingFiguresAsZero) {
    QRV::QRVPvpSharkConfig configure;
    // A refused name must leave the record untouched, so the class "c" is not stored.
    EXPECT_FALSE(configure.SetSharkConfig("unknown", Json::Parse("[1, 2, 3]"), Value(), Value(), "c"));
    EXPECT_EQ(configure.sharkClass(), "");
    // In each array the coin figure comes first and the gem figure second. The reward array stops
    // after 1620, so the gem reward reads as 0.
    ASSERT_TRUE(configure.SetSharkConfig("GreatWhite", Json::Parse("[900, 10, 12]"), Json::Parse("[1620]"),
                                         Json::Parse("[15, 30]"), "reef"));
    EXPECT_EQ(configure.sharkType, SharkType::greatWhite);
    EXPECT_EQ(configure.sharkClass(), "reef");
    EXPECT_EQ(configure.coinCost(), 900);
    EXPECT_EQ(configure.gemCost(), 10) << "the Android figure";
    EXPECT_EQ(configure.coinReward(), 1620);
    EXPECT_EQ(configure.gemReward(), 0);
    EXPECT_EQ(configure.pointCoin(), 15);
    EXPECT_EQ(configure.pointGem(), 30);
}
