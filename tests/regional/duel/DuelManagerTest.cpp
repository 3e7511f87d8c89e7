#include "engine/core/Json.h"
#include "engine/platform/Preferences.h"
#include "regional/duel/PVPUIManager.h"
#include "regional/duel/QRVMatchVO.h"
#include "regional/duel/QRVPVPGetUserDataTask.h"
#include "regional/duel/QRVPVPManager.h"
#include "regional/duel/QRVPlayerVO.h"
#include "regional/duel/QRVPvpSharkConfig.h"
#include "services/server/TarvoServer.h"
#include "standins/servers/Servers.h"
#include "support/Catalogue.h"

namespace {

namespace Servers = standins::Servers;
using QRV::PVPUIManager;
using QRV::QRVPVPManager;

/// A new player's catalogue, the stand-in servers and the shipped duel configuration.
class DuelManagerTest : public CatalogueTest {
protected:
    DuelManagerTest() { standins::StartServers(); }

    // Stores an id before Init, since Init is what reads it, then runs the preparation until
    // neither the configuration task nor the user data task is processing. The final check on the
    // mako proves that the configuration really arrived, as a failed task would also end the wait.
    void Configure() {
        Preferences::SetString("TarvoID", "d1");
        duel.Init();
        duel.StartRoutine(duel.PrepareDataThenOpenPVPMenu());
        ASSERT_TRUE(RunUntil([this] {
            return !QRV::QRVPVPAPITaskBase::IsTaskProcessing(duel.currentGetConfigureTask()) &&
                   !QRV::QRVPVPAPITaskBase::IsTaskProcessing(duel.currentGetUserDataTask());
        }));
        ASSERT_TRUE(duel.GetSharkConfig(mako));
    }

    // Builds an ended match seen from side 1, so `myShark` and `myCurrency` are the player's. The
    // opponent's currency is fixed at 0, which is why the opponent's amounts below are in coins
    // even when the player wagers gems.
    static Ref<QRV::QRVMatchVO> Decided(int winner, int myCurrency, const char* myShark, const char* theirShark) {
        Ref<QRV::QRVMatchVO> match = New<QRV::QRVMatchVO>();
        match->SetMatchInfo(Json::Parse(fmt::format(
            R"({{"user_index": 1, "status": "end", "winner": {}, "shark1": "{}", "currency1": {}, "shark2": "{}",
                 "currency2": 0}})",
            winner, myShark, myCurrency, theirShark)));
        return match;
    }

    QRVPVPManager& duel = *QRVPVPManager::Instance();
};

}  // namespace

// Covers both halves of the rule: a stored id isn't replaced by a later one, and with nothing
// stored the id handed in waits for the save before it is adopted.
TEST_F(DuelManagerTest, TheFirstIdEverObtainedSticks) {
    Preferences::SetString("TarvoID", "A");
    duel.Init();
    duel.getPlayerData("B");
    EXPECT_EQ(duel.UserID(), "A");
    // Gives requests from the first half time to go out before `asked` is counted below.
    RunSeconds(1);

    Preferences::DeleteKey("TarvoID");
    duel.Init();
    // A saved id would win over B, as the next test shows, so it's emptied to make B the first id
    // obtained.
    duel.cloudSavedID.clear();
    const int asked = Servers::CountOf("register");
    duel.getPlayerData("B");
    RunFrames(3);
    EXPECT_EQ(Servers::CountOf("register"), asked) << "nothing is asked before the save has loaded";
    EXPECT_EQ(Preferences::GetString("TarvoID"), "");

    // Stands for the save having loaded. The id held back until now is adopted, copied into both
    // the save and the preferences, and then used for a request.
    duel.refreshData();
    EXPECT_EQ(duel.UserID(), "B");
    EXPECT_EQ(duel.cloudSavedID, "B");
    EXPECT_EQ(Preferences::GetString("TarvoID"), "B");
    ASSERT_TRUE(RunUntil([] { return Servers::CountOf("register") > 0; }));
}

// Here the save holds an id before the server offers one, so S is kept, written back to the
// preferences, and B is ignored.
TEST_F(DuelManagerTest, ASavedIdComesBackBeforeTheServersOne) {
    Preferences::DeleteKey("TarvoID");
    duel.Init();
    duel.cloudSavedID = "S";
    duel.refreshData();
    duel.getPlayerData("B");
    EXPECT_EQ(duel.UserID(), "S");
    EXPECT_EQ(Preferences::GetString("TarvoID"), "S");
}

// The server's placeholder id "local" is a non-empty string, yet it must not count as a duel id.
TEST_F(DuelManagerTest, WithoutAnIdTheServersLocalSignInIsNone) {
    Preferences::DeleteKey("TarvoID");
    duel.Init();
    EXPECT_EQ(TarvoServer::Instance()->GetUserID(), "local");
    EXPECT_FALSE(duel.HasUserID());
}

TEST_F(DuelManagerTest, ThePendingClaimsSurviveTheSaveInDecimalText) {
    PVPUIManager& ui = *PVPUIManager::Instance();
    // Ids are stored as text under their index. Entry 1 isn't a number and is dropped, leaving 12
    // and 40, so the saved count may exceed what is loaded.
    ui.load(Json::Parse(R"({"Count": 3, "0": "12", "1": "x", "2": "40"})"));
    EXPECT_EQ(ui.pending2ClaimMatchs, (std::vector<int64_t>{12, 40}));
    ui.load(Value::NewMap());
    EXPECT_EQ(ui.pending2ClaimMatchs, (std::vector<int64_t>{12, 40})) << "an empty dictionary changes nothing";

    Ref<QRV::QRVMatchVO> match = New<QRV::QRVMatchVO>();
    // Too large for 32 bits. Adding it twice leaves one entry, and the next save numbers the list
    // afresh from 0, closing the gap the bad entry left.
    match->matchId = 1767096000123;
    ui.addPendingMatch(*match);
    ui.addPendingMatch(*match);
    EXPECT_EQ(Json::Write(ui.save()), R"({"Count":3,"0":"12","1":"40","2":"1767096000123"})");
    ui.load(ui.save());
    EXPECT_TRUE(ui.isPendingMatch(*match)) << "a 64-bit id keeps its mark";
    // Keeps only the low 32 bits, 1864441467. Were ids cut to that width anywhere on the way
    // through save and load, this other match would look pending too.
    match->matchId = 1767096000123 & 0xffffffff;
    EXPECT_FALSE(ui.isPendingMatch(*match)) << "and marks no other match";
    // The count claims a million entries but one exists: the absent ones add nothing, and the
    // loaded list replaces the old one.
    ui.load(Json::Parse(R"({"Count": 1000000, "0": "7"})"));
    EXPECT_EQ(ui.pending2ClaimMatchs, (std::vector<int64_t>{7}));
}

TEST_F(DuelManagerTest, AWinPaysTheRewardADrawTheWagersAndBothDecidedSidesEarnPoints) {
    Configure();
    // The shipped configuration: mako 300 coins or 5 gems, winning 540 or 9, for 10 or 20 points; great white 900
    // or 10, winning 1620 or 18, for 15 or 30.
    struct Case {
        int winner, currency;
        int player, opponent, playerPoints, opponentPoints;
    };
    // Winner 1 is the player, 2 the opponent and -1 a draw. A gem win gives the player 9 and 20
    // points, while the losing coin side still earns its 15. A draw returns each side's own wager,
    // 5 gems and 900 coins, without points. Winner 0 pays the same as a win for the opponent.
    for (const auto& [winner, currency, player, opponent, playerPoints, opponentPoints] : {Case{1, 0, 540, 0, 10, 15},
                                                                                           {1, 1, 9, 0, 20, 15},
                                                                                           {2, 0, 0, 1620, 10, 15},
                                                                                           {-1, 0, 300, 900, 0, 0},
                                                                                           {-1, 1, 5, 900, 0, 0},
                                                                                           {0, 0, 0, 1620, 10, 15}}) {
        SCOPED_TRACE(testing::Message() << winner << " " << currency);
        const Ref<QRV::QRVMatchVO> match = Decided(winner, currency, "mako", "greatWhite");
        // Starting at -1 shows up an output that is left unwritten, since 0 is a valid result. The
        // points call reuses both variables, so the amounts must be checked before it.
        int mine = -1, theirs = -1;
        PVPUIManager::rewardQuantities(*match, mine, theirs);
        EXPECT_EQ(mine, player);
        EXPECT_EQ(theirs, opponent);
        PVPUIManager::rewardPoint(*match, mine, theirs);
        EXPECT_EQ(mine, playerPoints);
        EXPECT_EQ(theirs, opponentPoints);
    }
    int mine = -1, theirs = -1;
    PVPUIManager::rewardQuantities(*Decided(1, 0, "vodorivovu", "mako"), mine, theirs);
    EXPECT_EQ(mine, 0) << "a shark without configuration";
    EXPECT_EQ(PVPUIManager::priceCoins(mako), 300);
    EXPECT_EQ(PVPUIManager::priceGems(mako), 5);
    EXPECT_EQ(PVPUIManager::rewardGems(mako), 9);
}

TEST_F(DuelManagerTest, AnAwaitedRewardIsAnEndedMatchNotClaimedOrStillPending) {
    PVPUIManager& ui = *PVPUIManager::Instance();
    // A pending mark alone makes a reward count as awaited, so the list must start empty.
    ui.pending2ClaimMatchs.clear();
    const auto record = [](const char* json) {
        Ref<QRV::QRVMatchVO> match = New<QRV::QRVMatchVO>();
        match->SetMatchInfo(Json::Parse(json));
        return match;
    };
    // `withdraw` is compared with the side's own index: side 1 still awaits its reward when the
    // value is 2, but not when it is 1.
    EXPECT_TRUE(ui.hasAwaitReward(*record(R"({"match_id": 1, "user_index": 1, "status": "end", "withdraw": 2})")));
    EXPECT_FALSE(ui.hasAwaitReward(*record(R"({"match_id": 1, "user_index": 1, "status": "end", "withdraw": 1})")));
    EXPECT_FALSE(ui.hasAwaitReward(*record(R"({"match_id": 1, "user_index": 1, "status": "waiting"})")));
    // Side 2 with `withdraw` 2 counts as claimed, so only the pending mark makes the reward
    // awaited, and removing the mark ends that.
    const Ref<QRV::QRVMatchVO> claimed = record(R"({"match_id": 9, "user_index": 2, "status": "end", "withdraw": 2})");
    ui.addPendingMatch(*claimed);
    EXPECT_TRUE(ui.hasAwaitReward(*claimed));
    ui.removePendingMatch(*claimed);
    EXPECT_FALSE(ui.hasAwaitReward(*claimed));
}

TEST_F(DuelManagerTest, DuelsNeedASharkBeyondReefAndEquipmentIsCommaJoined) {
    EXPECT_FALSE(PVPUIManager::isEnablePVPMode());
    // The mako comes back even while duels are locked, so a result here doesn't mean that duels
    // are open.
    EXPECT_EQ(QRVPVPManager::GetFirstPlayablePVPShark(), mako);
    Own(tiger);
    EXPECT_TRUE(PVPUIManager::isEnablePVPMode());
    EXPECT_EQ(QRVPVPManager::GetFirstPlayablePVPShark(), tiger);

    EXPECT_EQ(PVPUIManager::serializeEquipmentsOn(tiger), "");
    // Empty text parses to one empty name, not to an empty list, so a shark with nothing equipped
    // doesn't come back as zero entries.
    EXPECT_EQ(PVPUIManager::parseEquipments(""), (std::vector<std::string>{""}));
    EXPECT_EQ(PVPUIManager::parseEquipments("a,b"), (std::vector<std::string>{"a", "b"}));
}

TEST_F(DuelManagerTest, TheProfileTakesTheCurrentSharkOrTheFirstPlayable) {
    Configure();
    ASSERT_TRUE(duel.hasQRVProfile()) << "registered at the first preparation";
    // The icon "x" isn't a number and falls back to 0. The record carries no user id, so the
    // profile keeps the one set by Configure.
    duel.SetPlayerInfo(Json::Parse(R"({"name": "Fin", "icon": "x", "platform": 2})"));
    EXPECT_EQ(duel.playerVo()->UserName, "Fin");
    EXPECT_EQ(duel.playerVo()->m_UserIconIndex, 0);
    EXPECT_EQ(duel.playerVo()->Platform, 2);
    EXPECT_EQ(duel.playerVo()->UserId, "d1");
    EXPECT_EQ(duel.playerVo()->sharkType, mako);
    // The reef shark can't duel, so the profile falls back to the first playable one, the mako.
    // The tiger shark is taken as chosen.
    duel.ChangeSelectPVPShark(reef);
    EXPECT_EQ(duel.playerVo()->sharkType, mako);
    duel.ChangeSelectPVPShark(tiger);
    EXPECT_EQ(duel.playerVo()->sharkType, tiger);
    duel.UpdatePlayerName("Gill", 5);
    EXPECT_EQ(duel.playerVo()->UserName, "Gill");
    EXPECT_EQ(duel.playerVo()->m_UserIconIndex, 5);
}
