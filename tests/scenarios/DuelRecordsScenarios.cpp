#include <gtest/gtest.h>

#include "app/catalog/SharkStats.h"
#include "engine/ui/Label.h"
#include "regional/duel/Menu_PVP.h"
#include "regional/duel/Menu_PVPResult.h"
#include "regional/duel/Popup_PVPBattleRecord.h"
#include "regional/duel/ProfileInfo.h"
#include "regional/duel/QRVMatchVO.h"
#include "standins/servers/Servers.h"
#include "support/Game.h"
#include "support/Hands.h"
#include "support/Testing.h"
#include "support/UiInput.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"

namespace {

using enum Hands::Device;

Handle<Menu_PVP> RecordsLobby() { return FindComponent<Menu_PVP>(); }

/// A new player who owns the mako, in the duel lobby, with two duels behind them.
class DuelRecords : public testing::TestWithParam<Hands::Device> {
protected:
    void OpenTheRecords() {
        game.GoToMainMenu();
        SharkProgress& mako = SharkStats::OfRoot()->GetStats(SharkType::mako)->m_progress;
        // Clearing both locks in the progress data replaces a purchase, and has to happen before
        // the duel button is pressed.
        mako.buyLocked = mako.playLocked = false;
        RunSeconds(1);
        hands.Press("BtnDuel");
        game.WaitUntil("the lobby", [] { return static_cast<bool>(RecordsLobby()); });
        RunSeconds(1);
        // The answer must be ready before the records open. `user_index` tells which side is the
        // player: in the first match he is 1, so the opponent is `name2`, Bo; in the second he is
        // 2, so it is `name1`, Kai.
        standins::Servers::Answer("matchlist", R"({"data": [
            {"match_id": 5000000000002, "user_index": 1, "status": "end", "winner": 1, "withdraw": 1, "shark1": "mako",
             "currency1": 0, "name2": "Bo", "icon2": 4},
            {"match_id": 5000000000001, "user_index": 2, "status": "waiting", "shark2": "mako", "name1": "Kai",
             "icon1": 2}]})",
                                  1);
        hands.Press("BtnBattleRecord");
        game.WaitUntil("the records", [] { return FindComponents<QRV::QRVPVPBattleRecordView>().size() == 2; });
        RunSeconds(1);
    }

    // Declared before `game`, because members are built in this order and the game takes its
    // device from the hands.
    const Hands hands{GetParam()};
    Game game{{.device = hands.Hardware()}};
};

INSTANTIATE_TEST_SUITE_P(Scenario, DuelRecords, testing::Values(Mouse, Keyboard, Gamepad),
                         [](const auto& test) { return EnumName(test.param); });

}  // namespace

TEST_P(DuelRecords, OpenFromTheLobbyAndCloseBackToIt) {
    OpenTheRecords();
    game.Screenshot("duel-records");
    EXPECT_EQ(standins::Servers::CountOf("matchlist"), 1);
    const std::vector<Handle<QRV::QRVPVPBattleRecordView>> rows = FindComponents<QRV::QRVPVPBattleRecordView>();
    // The id exceeds 4,294,967,295, so it would not survive being cut to 32 bits.
    EXPECT_EQ(rows[0]->matchInfo->matchId, 5000000000002);
    EXPECT_EQ(rows[1]->m_textProfileName->GetText(), "Kai");
    EXPECT_TRUE(rows[1]->m_textWaitResult->ActiveSelf());

    hands.ClosePopup();
    game.WaitUntil("the lobby again", [] { return PopupManager::Instance()->GetPopupsCount() == 0; });
    EXPECT_TRUE(RecordsLobby());
}

TEST_P(DuelRecords, ARowOpensItsMatchsResultScreenOverAClearedPopupLayer) {
    OpenTheRecords();
    // The object's name does not tell the matches apart; the checks below expect the unfinished
    // one, Kai's.
    hands.Press("Row(Clone)");
    game.WaitUntil("the result screen", [] {
        return MenuManager::Instance()->CurrentMenuType == EMenuType::Menu_PVPResult && FindComponent<Menu_PVPResult>();
    });
    RunSeconds(1);
    game.Screenshot("duel-records-opened");
    EXPECT_EQ(PopupManager::Instance()->GetPopupsCount(), 0);
    const Handle<Menu_PVPResult> result = FindComponent<Menu_PVPResult>();
    EXPECT_TRUE(result->m_WaitingOp->ActiveInHierarchy()) << "Kai's match is still being played";
    EXPECT_EQ(result->m_ProfileOp->userName->GetText(), "Kai");
}
