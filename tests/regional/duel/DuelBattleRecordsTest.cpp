#include "app/localization/Localization.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SystemInfo.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/tasks/CoroutineUtils.h"
#include "regional/duel/Menu_PVP.h"
#include "regional/duel/PVPUIManager.h"
#include "regional/duel/Popup_PVPBattleRecord.h"
#include "regional/duel/QRVMatchVO.h"
#include "regional/duel/QRVPVPManager.h"
#include "regional/shell/popups/QRVPopupMessage.h"
#include "run/input/InputManager.h"
#include "standins/servers/Servers.h"
#include "support/Catalogue.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/UILocalizePro.h"

namespace {

namespace Servers = standins::Servers;
using QRV::QRVPVPBattleRecordView;
using QRV::QRVPVPManager;

// One side of a match record; the player is side 1, "Bot" side 2 with head 5.
std::string Match(int64_t id, const char* status, int winner, int withdraw, int currency) {
    // Doubled braces are literal ones for the formatter. In the cases below, winner 1 is the
    // player, 2 the opponent and -1 a draw; withdraw 1 marks a claimed result; currency 0 is coins
    // and 1 gems. The ID is 64 bits wide because values such as 5000000000001 do not fit in 32,
    // and it is repeated in the opponent's name to tie a row to its match.
    return fmt::format(R"({{"match_id": {}, "user_index": 1, "status": "{}", "winner": {}, "withdraw": {},
        "shark1": "mako", "currency1": {}, "name1": "Me", "icon1": 1,
        "shark2": "mako", "currency2": 0, "name2": "Bot{}", "icon2": 5}})",
                       id, status, winner, withdraw, currency, id);
}

/// The lobby's record button over the stand-in servers, with the shipped configuration: mako wagers 300 coins or 5
/// gems, wins 540 or 9, and earns 10 or 20 points.
class DuelBattleRecordsTest : public CatalogueTest {
protected:
    DuelBattleRecordsTest() {
        // The servers, input and GUI root are set up before the duel manager starts, since its
        // opening routine is run straight away.
        standins::StartServers();
        GameObject::Create("Input")->AddComponent<InputManager>();
        Instantiate(Resources::Load<GUIRoot>("GUIPrefabs/GUIRoot"));
        Preferences::SetString("TarvoID", "rec1");
        duel.Init();
        duel.StartRoutine(duel.PrepareDataThenOpenPVPMenu());
        // Waits until mako's configuration has arrived, because the amounts on the rows depend on
        // it. A constructor cannot use the fatal ASSERT macros, so this is an EXPECT.
        EXPECT_TRUE(RunUntil([this] { return static_cast<bool>(duel.GetSharkConfig(mako)); }));
        // The lobby stays switched off, so that its own opening (the carousel's, which is not here) never runs.
        lobby = Instantiate(Resources::Load<GameObject>("UIPrefabs/Menus/Menu_PVP"))->GetComponent<Menu_PVP>();
        lobby->GetGameObject()->SetActive(false);
    }

    void AnswerList(const std::vector<std::string>& matches) {
        std::string list;
        // The comma goes before every match but the first, so an empty vector gives a valid empty
        // array.
        for (const std::string& match : matches) list += (list.empty() ? "" : ",") + match;
        Servers::Answer("matchlist", R"({"data": [)" + list + "]}", 1);
    }
    void OpenRecords() {
        // Run through the shared coroutine helper rather than by the lobby object, which is
        // switched off. The frames after it let the request finish and the popup build its rows.
        CoroutineUtils::StartCoroutine("Records", lobby->getBattleRecord());
        RunFrames(30);
    }
    static std::vector<Handle<QRVPVPBattleRecordView>> Rows() { return FindComponents<QRVPVPBattleRecordView>(); }
    static bool ShowsMessage(const char* key) {
        // Compares with the localized text, not the key, and includes inactive objects in the
        // search.
        return std::ranges::any_of(FindComponents<QRV::QRVPopupMessage>(Inactive::Include), [key](const auto& message) {
            return message->text->GetText() == Localization::instance()->Get(key);
        });
    }

    QRVPVPManager& duel = *QRVPVPManager::Instance();
    Handle<Menu_PVP> lobby;
};

}  // namespace

TEST_F(DuelBattleRecordsTest, EachRowTellsTheOutcomeAndWhatTheMatchGivesInTheServersOrder) {
    QRV::PVPUIManager::Instance()->pending2ClaimMatchs.clear();
    AnswerList({Match(5000000000001, "waiting", 0, 0, 0), Match(5000000000002, "end", 1, 0, 0),
                Match(5000000000003, "end", -1, 1, 1), Match(5000000000004, "end", 2, 1, 0),
                Match(5000000000005, "end", 1, 1, 1)});
    OpenRecords();
    const std::vector<Handle<QRVPVPBattleRecordView>> rows = Rows();
    ASSERT_EQ(rows.size(), 5u);
    struct Case {
        Color background;
        bool waiting, claimed;
        const char* shownIcon;
        std::string amount;
        const char* label;
    };
    // Row by row: a waiting match, an unclaimed coin win, a claimed gem draw that returns the
    // wager of 5, a claimed coin defeat that earns 10 points, and a claimed gem win of 9. Fields
    // that the loop skips are left blank; the waiting row's claimed value is not read.
    const Case cases[] = {{QRVPVPBattleRecordView::colorWait, true, true, "", "", ""},
                          {QRVPVPBattleRecordView::colorVictory, false, false, "topCoins", "", ""},
                          {QRVPVPBattleRecordView::colorDraw, false, true, "gems", "5", "QRV_GAIN_BACK"},
                          {QRVPVPBattleRecordView::colorDefeat, false, true, "point", "10", "QRV_GAIN_REWARD"},
                          {QRVPVPBattleRecordView::colorVictory, false, true, "gems", "9", "QRV_GAIN_REWARD"}};
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const QRVPVPBattleRecordView& row = *rows[i];
        const Case& expected = cases[i];
        EXPECT_EQ(row.matchInfo->matchId, 5000000000001 + static_cast<int64_t>(i)) << "in the server's order";
        EXPECT_EQ(row.m_textProfileName->GetText(), fmt::format("Bot{}", row.matchInfo->matchId));
        EXPECT_EQ(row.m_imageProfileIcon->GetSprite()->Name(), "head5");
        EXPECT_EQ(row.bgRight->GetColor(), expected.background);
        EXPECT_EQ(row.m_textWaitResult->ActiveSelf(), expected.waiting);
        EXPECT_EQ(row.m_result->ActiveSelf(), !expected.waiting);
        // A waiting match has no result, so the checks on marks and rewards do not apply.
        if (expected.waiting) continue;
        // Adding the three flags proves that exactly one mark is shown; which outcome it should be
        // is covered by the background colour.
        const int marks =
            row.m_resultVictory->ActiveSelf() + row.m_resultDraw->ActiveSelf() + row.m_resultDefeat->ActiveSelf();
        EXPECT_EQ(marks, 1);
        EXPECT_EQ(row.m_resultTip->ActiveSelf(), !expected.claimed);
        EXPECT_EQ(row.imageTopLight->ActiveSelf(), !expected.claimed);
        EXPECT_EQ(row.m_textUnclaimedLabel->ActiveSelf(), !expected.claimed);
        EXPECT_EQ(row.m_textRewardAmount->GetGameObject()->ActiveSelf(), expected.claimed);
        const std::pair<const char*, Handle<GameObject>> icons[] = {
            {"topCoins", row.m_imageTopCoins}, {"topGems", row.m_imageTopGems}, {"topPoint", row.m_imageTopPoint},
            {"coins", row.m_imageRewardCoins}, {"gems", row.m_imageRewardGems}, {"point", row.m_imageRewardPoint}};
        // Every icon but the expected one must be off. An unclaimed win uses the top set and a
        // claimed result the reward set, so showing both would fail.
        for (const auto& [name, icon] : icons)
            EXPECT_EQ(icon->ActiveSelf(), std::string_view(name) == expected.shownIcon) << name;
        if (!expected.claimed) continue;
        EXPECT_EQ(row.m_textRewardAmount->GetText(), expected.amount);
        EXPECT_EQ(row.m_textLabelReward->key, expected.label);
    }
}

TEST_F(DuelBattleRecordsTest, ASecondTapWithinElevenSecondsShowsTheListHeldWithoutAFetch) {
    AnswerList({Match(7, "end", 1, 1, 0)});
    OpenRecords();
    ASSERT_EQ(Rows().size(), 1u);
    GUIRoot::Instance()->CleanPopupLayer();
    // Gives the cleared popup time to go, or its rows would be found along with the new ones.
    RunFrames(2);

    RunSeconds(5);
    OpenRecords();
    EXPECT_EQ(Servers::CountOf("matchlist"), 1);
    EXPECT_EQ(Rows().size(), 1u) << "the list held";
    GUIRoot::Instance()->CleanPopupLayer();
    RunFrames(2);

    AnswerList({Match(8, "end", 1, 1, 0), Match(7, "end", 1, 1, 0)});
    // 5 and 6 seconds, plus the frames run in between, take the time since the first fetch past
    // eleven. The tap at 5 seconds did not restart the wait; otherwise about 6 seconds would have
    // passed and no second request would be made.
    RunSeconds(6);
    OpenRecords();
    EXPECT_EQ(Servers::CountOf("matchlist"), 2);
    EXPECT_EQ(Rows().size(), 2u);
}

TEST_F(DuelBattleRecordsTest, AnEmptyHistoryShowsTheEmptyListMessage) {
    AnswerList({});
    OpenRecords();
    // No row popup is built for an empty list; the message takes its place.
    EXPECT_TRUE(ShowsMessage("QRV_PVP_RECORD_EMPTY"));
    EXPECT_TRUE(Rows().empty());
}

TEST_F(DuelBattleRecordsTest, OfflineOrAFailedFetchShowsTheListHeld) {
    AnswerList({Match(7, "end", 1, 1, 0)});
    OpenRecords();
    ASSERT_EQ(Rows().size(), 1u);
    GUIRoot::Instance()->CleanPopupLayer();
    RunFrames(2);

    // Offline, the request is not even tried, so the count stays at 1. The player gets the failure
    // message and the old row together.
    SystemInfo::Current().internetReachability = NetworkReachability::NotReachable;
    OpenRecords();
    EXPECT_EQ(Servers::CountOf("matchlist"), 1) << "nothing fetched offline";
    EXPECT_EQ(Rows().size(), 1u);
    EXPECT_TRUE(ShowsMessage("QRV_PVP_RECORD_FAIL"));
    GUIRoot::Instance()->CleanPopupLayer();
    RunFrames(2);

    SystemInfo::Current().internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    Servers::Fail("matchlist", standins::Failure::ServerError, 1);
    // Twelve seconds get past the eleven second wait, so the tap really sends a request. The count
    // of 2 shows that it was sent, and the single row that its failure did not wipe the list.
    RunSeconds(12);
    OpenRecords();
    EXPECT_EQ(Servers::CountOf("matchlist"), 2);
    EXPECT_EQ(Rows().size(), 1u) << "the list held";
}
