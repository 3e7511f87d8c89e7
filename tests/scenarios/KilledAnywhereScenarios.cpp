#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <random>
#include <thread>
#include <utility>
#include <vector>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/async/Task.h"
#include "engine/core/Callback.h"
#include "engine/core/Time.h"
#include "engine/core/Workers.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/ui/controls/Button.h"
#include "regional/duel/Menu_PVPProcess.h"
#include "regional/duel/Menu_PVPResult.h"
#include "regional/duel/Popup_PVPBattleRecord.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/widgets/QRVTipReward.h"
#include "regional/store/CardManager.h"
#include "regional/store/QRVMenu_MonthlyCard.h"
#include "save/PersistenceManager.h"
#include "shop/buying/BuyingProgress.h"
#include "shop/iap/InAppPurchase.h"
#include "standins/operator/OrderBook.h"
#include "standins/operator/Payments.h"
#include "standins/servers/Database.h"
#include "support/Duel.h"
#include "support/Game.h"
#include "support/Testing.h"
#include "support/UiInput.h"
#include "ui/framework/MenuManager.h"

namespace {

namespace Payments = standins::Payments;
using QRV::PVPUIManager;
using QRV::QRVPVPManager;
using standins::Payment;

constexpr int kDuelScore = 500;
constexpr int kBotScore = 1;                 // each duel whose score is in is won
constexpr double kUnscoredSeconds = 3700;    // beyond the hour after which the server scores a missing run 0
constexpr int kKilledLaneCoins = 1'000'000;  // enough for every wager
constexpr int kCardCoins = QRV::QRVMenu_MonthlyCard::weeklyCoinsDailyAmout;
constexpr int kCardGems = QRV::QRVMenu_MonthlyCard::weeklyGemsDailyAmout;

/// What the killed games leave for the next start to hold against, in memory shared across the processes.
struct KillLedger {
    std::atomic<int> gemsBeforeOrders;  // the balance once the setting-up purchases were granted
    std::atomic<int> gemsPerOrder;
    std::atomic<int> ordersBefore;   // orders of the setting up
    std::atomic<int> wager;          // a coin duel's, taken when it is paired
    std::atomic<int> duelReward;     // paid by the claim of a duel won
    std::atomic<int> confirmedSave;  // the last count whose save was reported written
    std::atomic<int> starts;         // starts that got as far as checking what the last one left
    std::atomic<int> pairings;       // duels that the starts' match screens paired, each as it took the wager
    std::atomic<int> faults;
    std::atomic<int> grantsSeen;      // orders granted by the killed games, as the starts count them
    std::atomic<int> duelsSeen;       // duels paired, as the starts count them
    std::atomic<int> claimsSeen;      // claims the duel server recorded
    std::atomic<int> cardFirstDay;    // the weekly card's first day at the server, before any claim of the lane
    std::atomic<int> cardClaims;      // claims of the card that its server recorded, as the starts counted them
    std::atomic<int> cardClaimsSent;  // claims of the card that were begun
    std::atomic<int> cardClaimsPaid;  // of those, the ones paid in their own round, before any kill
};

/// The duel server's own record of the lane's matches.
struct ServerDuels {
    int paired = 0;
    int claimed = 0;         // withdrawn by the player
    int claimedWins = 0;     // of those, the ones won
    int claimedPending = 0;  // won, withdrawn at the server and still marked for claiming on the device
    int unscored = 0;        // never played, or killed before the run's score was in
};

ServerDuels ReadServerDuels() {
    standins::Database servers{Paths::Data() / "standins" / "servers.db"};
    ServerDuels duels;
    const PVPUIManager& device = *PVPUIManager::Instance();
    for (const standins::Database::Row& row :
         servers.Run("SELECT match_id, user_side, withdraw, player_score, bot_score FROM duel_matches")) {
        const int64_t id = row[0].AsInt64();
        const bool claimed = (row[2].AsInt64() & row[1].AsInt64()) != 0;
        const bool scored = !row[3].IsNull();
        const bool won = scored && row[3].AsInt64() > row[4].AsInt64();
        ++duels.paired;
        duels.claimed += claimed;
        duels.claimedWins += claimed && won;
        duels.claimedPending += claimed && won && std::ranges::count(device.pending2ClaimMatchs, id) > 0;
        duels.unscored += !scored;
    }
    return duels;
}

SharkStats& KilledSharks() { return *Rozu::_Instance->_SharkStats; }

/// The card server's record of the weekly card: its first day, and the day last claimed, -1 for none.
struct ServerCard {
    int firstDay = 0;
    int claimedDay = -1;
};

ServerCard ReadServerCard() {
    standins::Database servers{Paths::Data() / "standins" / "servers.db"};
    const auto rows = servers.Run("SELECT first_day, claimed_day FROM cards WHERE card = 'w'");
    if (rows.empty()) return {};
    return {static_cast<int>(rows[0][0].ToInt64()), static_cast<int>(rows[0][1].ToInt64())};
}

/// The claims of the weekly card that its server recorded. Every start of a lane comes on the same day, and the card
/// pays once a day: each claim recorded is moved into the card's first day, a day earlier for each, which leaves
/// today unclaimed for the next round's claim. One statement does it, so that a kill leaves the count whole.
int CountServerCardClaims(const KillLedger& ledger) {
    standins::Database servers{Paths::Data() / "standins" / "servers.db"};
    servers.Run("UPDATE cards SET first_day = first_day - 1, claimed_day = -1 WHERE card = 'w' AND claimed_day >= 0");
    return ledger.cardFirstDay - ReadServerCard().firstDay;
}

Handle<QRV::QRVMenu_MonthlyCard> KilledCardMenu() { return FindComponent<QRV::QRVMenu_MonthlyCard>(); }

void OpenTheKilledCards(Game& game) {
    game.TapOffer("BtnCard");
    game.WaitUntil("the cards", [] { return KilledCardMenu() && KilledCardMenu()->contentObj->ActiveSelf(); });
}

/// Closes the reward tip, once it takes clicks, when one comes.
void CloseTheKilledTip(Game& game) {
    const auto tip = [] { return static_cast<bool>(FindComponent<QRV::QRVTipReward>()); };
    if (!RunUntil(tip, 3)) return;
    RunSeconds(1);
    UiInput::Press(Key::Enter);
    game.WaitUntil("the tip closed", [&tip] { return !tip(); });
}

/// The weekly card bought on the payment sheet's approval, and registered with the card server.
void BuyTheWeeklyCard(Game& game) {
    ExpectError("Unknown ILocalStoreProduct purchased, not reporting analytics events: com.tarvo.Gulpy.weekcard");
    OpenTheKilledCards(game);
    Payments::Next(Payment::Approve);
    UiInput::Tap("Weekly/BtnBuy");
    game.WaitUntil("the registration",
                   [] { return KilledCardMenu()->weekly->btnClaim->GetGameObject()->ActiveSelf(); });
    CloseTheKilledTip(game);
    UiInput::Tap("ButtonBack");
    game.WaitUntil("the main menu", [] { return MenuManager::Instance()->CurrentMenuType == EMenuType::Main; });
    game.GoToMainMenu();
}

/// The day's reward of the weekly card claimed from the cards.
void ClaimTheCardsDay(Game& game, KillLedger& ledger) {
    OpenTheKilledCards(game);
    if (KilledCardMenu()->weekly->btnClaim->Interactable()) {
        ++ledger.cardClaimsSent;
        UiInput::Tap("Weekly/BtnClaim");
        game.WaitUntil("the card's reward", [] { return !QRV::CardManager::Instance()->hasPendingClaim(); });
        ++ledger.cardClaimsPaid;
        CloseTheKilledTip(game);
    }
    UiInput::Tap("ButtonBack");
    game.WaitUntil("the main menu", [] { return MenuManager::Instance()->CurrentMenuType == EMenuType::Main; });
}

void BuyGemsUnseen() {
    Payments::Next(Payment::Approve);
    BuyingProgress::Instance()->BuyIAP(Tarvo::InAppPurchase::Instance()->GetByProductId("com.tarvo.Gulpy.gems6"),
                                       nullptr);
}

int CompleteOrders(bool& anyOpen) {
    int complete = 0;
    anyOpen = false;
    for (const standins::Order& order : Payments::Orders()) {
        complete += order.state == "complete";
        anyOpen |= order.state == "paid";
    }
    return complete;
}

/// Saves a count in a field of the save that nothing else writes, and says whether the save was reported written.
bool SaveKilledCount(int count) {
    KilledSharks().SharkOfLibertyPieces = count;
    bool written = false;
    const Task<> saving = Rozu::PersistenceManager()->SaveNow(false, {kNoOwner, [&](bool ok) { written = ok; }});
    while (!saving.IsFinished()) Dispatcher::Run();
    return written;
}

/// Whether the lane holds the coins due for the duels the server has paired: every win whose claim the server
/// recorded paid, unless the device still has it marked for claiming (the payout comes when the match is opened
/// again), and the wager of every match that was played taken. A match whose run never got its score in may have
/// been paired as the game was killed, before it learnt of the pairing or saved the wager; such a match can only be
/// lost.
bool HoldsTheDuelsCoins(int coins, const KillLedger& ledger, const ServerDuels& duels) {
    const int owed =
        kKilledLaneCoins - duels.paired * ledger.wager + (duels.claimedWins - duels.claimedPending) * ledger.duelReward;
    const int wagersNotTaken = (coins - owed) / ledger.wager;
    return (coins - owed) % ledger.wager == 0 && wagersNotTaken >= 0 && wagersNotTaken <= duels.unscored;
}

/// A start after a kill: once the menus settle, every paid order is granted once, every wager taken, every claim
/// the server recorded paid once or still marked to be, and the save holds the last reported count, or the one whose
/// save was under way.
void CheckWhatTheKillLeft(KillLedger& ledger) {
    RunSeconds(2);
    // A card claim that the kill cut short is settled by the card server's state, which the main menu asks for.
    const bool cardSettled = RunUntil([] { return !QRV::CardManager::Instance()->hasPendingClaim(); }, 10);
    const int cardClaims = CountServerCardClaims(ledger);
    bool anyOpen = false;
    const int complete = CompleteOrders(anyOpen) - ledger.ordersBefore;
    const int gems = KilledSharks().PremiumCurrency;
    const int coins = KilledSharks().Currency;
    const int count = KilledSharks().SharkOfLibertyPieces;
    const int confirmed = ledger.confirmedSave;
    const ServerDuels duels = ReadServerDuels();
    const bool whole = !anyOpen && cardSettled &&
                       gems == ledger.gemsBeforeOrders + complete * ledger.gemsPerOrder + cardClaims * kCardGems &&
                       HoldsTheDuelsCoins(coins - cardClaims * kCardCoins, ledger, duels) &&
                       (count == confirmed || count == confirmed + 1);
    if (!whole) {
        ADD_FAILURE() << "open orders " << anyOpen << ", card claim settled " << cardSettled << ", recorded "
                      << cardClaims << "; gems " << gems << " for " << complete << " orders; coins " << coins << " for "
                      << duels.paired << " duels (" << duels.unscored << " unscored), " << duels.claimedWins
                      << " wins claimed, " << duels.claimedPending << " of them pending, wager " << ledger.wager
                      << ", reward " << ledger.duelReward << "; saved " << count << " after " << confirmed;
        ++ledger.faults;
    }
    ledger.grantsSeen = complete;
    ledger.duelsSeen = duels.paired;
    ledger.claimsSeen = duels.claimed;
    ledger.cardClaims = cardClaims;
    ledger.confirmedSave = count;
    ++ledger.starts;
}

Handle<Menu_PVPProcess> KilledMatchScreen() {
    const Handle<UIMenu> menu = MenuManager::Instance()->GetCurrentMenu();
    return menu ? menu->GetComponent<Menu_PVPProcess>() : nullptr;
}

Handle<Menu_PVPResult> KilledResultScreen() {
    const Handle<UIMenu> menu = MenuManager::Instance()->GetCurrentMenu();
    return menu ? menu->GetComponent<Menu_PVPResult>() : nullptr;
}

/// A coin duel won: searched for on the match screen, which takes the wager; the run's score uploaded as the way
/// back from a duel run does; the result opened, which claims the reward.
void PlayAndClaimADuel(Game& game, KillLedger& ledger) {
    standins::DuelServer::SetBotRun(standins::DuelServer::BotRun::AtSetScore, kBotScore);
    MenuManager::Instance()->OpenPVPProcess(false, QRVPVPManager::Instance()->GetSharkConfig(SharkType::mako));
    game.WaitUntil("the wager", [] {
        return KilledMatchScreen() && KilledMatchScreen()->m_matchComplete->ActiveSelf() && PVPUIManager::isPVP;
    });
    ++ledger.pairings;
    game.WaitUntil("the wager saved", [] { return !Rozu::PersistenceManager()->IsSaving(); });
    RunSeconds(1);  // the run
    GameLogic::SetPlayerScore(kDuelScore);
    bool uploaded = false;
    PVPUIManager::Instance()->checkResultPopup({PVPUIManager::Instance(), [&uploaded] { uploaded = true; }});
    game.WaitUntil("the upload", [&uploaded] { return uploaded; });
    PVPUIManager::isPVP = false;
    MenuManager::Instance()->OpenPVPResult(QRVPVPManager::Instance()->currentMatchVo());
    game.WaitUntil("the claim", [] {
        return KilledResultScreen() && !QRV::ZQEAPI::isSpinnerRunning() &&
               !PVPUIManager::Instance()->isPendingMatch(*QRVPVPManager::Instance()->currentMatchVo());
    });
}

/// Plays on from a start: the card's day claimed, a purchase approved unseen, a duel played and claimed, then a save
/// of one more in the count; then waits to be killed. One round a start keeps every match in the records' reach. The
/// round that is not killed, whose length the moments are drawn over, leaves the card to those that are.
void PlayARound(Game& game, KillLedger& ledger, bool claimTheCard = true) {
    if (claimTheCard) ClaimTheCardsDay(game, ledger);
    BuyGemsUnseen();
    RunSeconds(1);
    PrepareDuel(game);
    PlayAndClaimADuel(game, ledger);
    if (SaveKilledCount(ledger.confirmedSave + 1)) ++ledger.confirmedSave;
}

/// As a player would after the last kill: every match settled, each one the records mark unclaimed opened from them.
void ClaimEveryDuelOwed(Game& game) {
    Clock::Advance(kUnscoredSeconds);
    game.ChooseShark(SharkType::mako);
    RunSeconds(1);
    game.Tap("BtnDuel");
    const auto inTheLobby = [] {
        return MenuManager::Instance()->CurrentMenuType == EMenuType::Menu_PVP && !QRV::ZQEAPI::isSpinnerRunning();
    };
    game.WaitUntil("the lobby", inTheLobby);
    for (int opened = 0;; ++opened) {
        RunSeconds(1);
        game.Tap("BtnBattleRecord");
        game.WaitUntil("the records", [] { return !FindComponents<QRV::QRVPVPBattleRecordView>().empty(); });
        RunSeconds(1);
        Handle<QRV::QRVPVPBattleRecordView> owed;
        for (const Handle<QRV::QRVPVPBattleRecordView>& row : FindComponents<QRV::QRVPVPBattleRecordView>()) {
            if (row->m_textUnclaimedLabel->ActiveInHierarchy()) owed = row;
        }
        if (!owed) return;
        ASSERT_LT(opened, 30) << "a record stays unclaimed";
        UiInput::Tap(owed->GetGameObject());
        game.WaitUntil("the result screen", [] { return KilledResultScreen() && !QRV::ZQEAPI::isSpinnerRunning(); });
        RunSeconds(1);
        UiInput::Press(Key::Escape);
        game.WaitUntil("the lobby", inTheLobby);
    }
}

/// Runs a start in a forked child and ends the child with it: a failure or an exception there fails the lane, and
/// never goes on into the lane's own code.
[[noreturn]] void GuardedKillChild(const std::function<void()>& start) {
    try {
        start();
    } catch (const std::exception& error) {
        ADD_FAILURE() << "A start threw: " << error.what();
    }
    std::fflush(nullptr);
    std::_Exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

/// A start that is not killed: it checks what the last one left, then either plays a round, or, after the last
/// kill, claims what the records show owed and checks that every match was paid for and each win paid once.
void StartCheckAnd(KillLedger& ledger, bool claimAfter) {
    Game game;
    game.GoToMainMenu();
    CheckWhatTheKillLeft(ledger);
    if (!claimAfter) return PlayARound(game, ledger, false);
    ClaimEveryDuelOwed(game);
    const ServerDuels duels = ReadServerDuels();
    EXPECT_EQ(duels.claimed, duels.paired) << "a match was left unclaimed";
    EXPECT_TRUE(PVPUIManager::Instance()->pending2ClaimMatchs.empty());
    EXPECT_EQ(duels.claimedPending, 0);
    const int cardClaims = CountServerCardClaims(ledger);
    ledger.cardClaims = cardClaims;
    EXPECT_FALSE(QRV::CardManager::Instance()->hasPendingClaim());
    bool anyOpen = false;
    EXPECT_EQ(KilledSharks().PremiumCurrency,
              ledger.gemsBeforeOrders + (CompleteOrders(anyOpen) - ledger.ordersBefore) * ledger.gemsPerOrder +
                  cardClaims * kCardGems)
        << "each order and the card's day paid once";
    EXPECT_TRUE(HoldsTheDuelsCoins(KilledSharks().Currency - cardClaims * kCardCoins, ledger, duels))
        << "each win paid once: " << KilledSharks().Currency << " coins for " << duels.paired << " duels, "
        << duels.claimedWins << " won";
    ledger.claimsSeen = duels.claimed;
}

/// One lane of kills, in a data folder of its own: a purchase, a duel and a save set up, then `moments` starts, each
/// killed at a moment drawn from `seed` while it buys, duels, claims and saves, and one last start that checks the
/// last kill, then claims what the records show owed and checks that every match was paid for and paid once.
void KillALane(int lane, int moments, uint32_t seed) {
    Paths::SetRoot(TestFolder() / ("lane-" + std::to_string(lane)));
    auto* ledger = static_cast<KillLedger*>(
        mmap(nullptr, sizeof(KillLedger), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(ledger, MAP_FAILED);
    new (ledger) KillLedger{};

    // Setting up, not killed: a first purchase, which may pay more than the next, and the price of a second; the
    // duel's profile, wager and reward.
    Game::Session([ledger] {
        Game game;
        PrepareDuel(game);
        ledger->wager = PVPUIManager::priceCoins(SharkType::mako);
        ledger->duelReward = PVPUIManager::rewardCoins(SharkType::mako);
        game.GoToMainMenu();
        BuyTheWeeklyCard(game);
        KilledSharks().Currency = kKilledLaneCoins;
        ledger->cardFirstDay = ReadServerCard().firstDay;
        EXPECT_EQ(ReadServerCard().claimedDay, -1);
        BuyGemsUnseen();
        RunSeconds(2);
        const int afterFirst = KilledSharks().PremiumCurrency;
        BuyGemsUnseen();
        RunSeconds(2);
        ledger->gemsPerOrder = KilledSharks().PremiumCurrency - afterFirst;
        ledger->gemsBeforeOrders = KilledSharks().PremiumCurrency;
        bool anyOpen = false;
        ledger->ordersBefore = CompleteOrders(anyOpen);
        EXPECT_FALSE(anyOpen);
        EXPECT_TRUE(SaveKilledCount(0));
    });
    ASSERT_GT(ledger->gemsPerOrder, 0);
    ASSERT_EQ(ledger->ordersBefore, 3) << "the card's and two of gems";
    ASSERT_GT(ledger->wager, 0);
    ASSERT_GT(ledger->duelReward, 0);

    // A start and a round of buying, duelling, claiming and saving, to spread the moments over: half the moments are
    // drawn from the start on, a quarter from the end of the start's checks and a quarter from the pairing of its
    // duel, so that some land in the round, and some after a duel was paired, however long a start takes on a busy
    // machine.
    using Clock = std::chrono::steady_clock;
    // Waits, no longer than `until`, for a start to count past `before`.
    const auto reached = [](const std::atomic<int>& count, int before, Clock::time_point until) {
        while (count == before && Clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    };
    struct Marks {
        Clock::time_point checked, paired, ended;
    };
    const auto startAndCheck = [ledger, &reached](bool claimAfter) {
        const int startsBefore = ledger->starts;
        const int pairingsBefore = ledger->pairings;
        Workers::FinishBackground();  // no thread may run at a fork
        const pid_t child = fork();
        if (child == 0) {
            GuardedKillChild([ledger, claimAfter] { StartCheckAnd(*ledger, claimAfter); });
        }
        Marks marks;
        reached(ledger->starts, startsBefore, Clock::now() + std::chrono::minutes(2));
        marks.checked = Clock::now();
        if (!claimAfter) reached(ledger->pairings, pairingsBefore, Clock::now() + std::chrono::minutes(1));
        marks.paired = Clock::now();
        int status = -1;
        waitpid(child, &status, 0);
        EXPECT_EQ(status, 0) << "a start that was not killed failed";
        marks.ended = Clock::now();
        return marks;
    };
    const Clock::time_point started = Clock::now();
    const Marks measured = startAndCheck(false);
    // A little past the span measured, since a start that is killed may take longer; a kill after the round has ended
    // finds what a kill after its last save finds.
    const auto milliseconds = [](Clock::duration span) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(span + span / 4 + std::chrono::milliseconds(500))
            .count();
    };
    std::mt19937 draw(seed);
    std::uniform_int_distribution<int64_t> fromTheStart(0, milliseconds(measured.ended - started));
    std::uniform_int_distribution<int64_t> inTheRound(0, milliseconds(measured.ended - measured.checked));
    std::uniform_int_distribution<int64_t> afterTheDuel(0, milliseconds(measured.ended - measured.paired));
    for (int moment = 0; moment < moments; ++moment) {
        const int startsBefore = ledger->starts;
        const int pairingsBefore = ledger->pairings;
        Workers::FinishBackground();  // no thread may run at a fork
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            GuardedKillChild([ledger] {
                Game game;
                game.GoToMainMenu();
                CheckWhatTheKillLeft(*ledger);
                PlayARound(game, *ledger);
                for (;;) RunSeconds(1);
            });
        }
        int64_t wait = 0;
        if (moment % 4 == 1) {
            reached(ledger->starts, startsBefore, Clock::now() + std::chrono::minutes(1));
            wait = inTheRound(draw);
        } else if (moment % 4 == 3) {
            reached(ledger->pairings, pairingsBefore, Clock::now() + std::chrono::minutes(2));
            wait = afterTheDuel(draw);
        } else {
            wait = fromTheStart(draw);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(wait));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        ASSERT_EQ(ledger->faults, 0) << "in lane " << lane << " at moment " << moment;
    }

    const int startsBefore = ledger->starts;
    startAndCheck(true);
    EXPECT_EQ(ledger->starts, startsBefore + 1) << "the last start never checked";
    EXPECT_EQ(ledger->faults, 0);
    EXPECT_GT(ledger->grantsSeen, 0) << "no kill came after a payment";
    EXPECT_GT(ledger->duelsSeen, 1) << "no kill came after a duel";
    EXPECT_GT(ledger->claimsSeen, 1) << "no claim got through";
    EXPECT_GT(ledger->confirmedSave, 0) << "no save got through";
    EXPECT_GT(ledger->cardClaims, 0) << "no card claim got through";
    std::printf(
        "Lane %d: %d starts checked, %d orders granted, %d duels paired, %d claimed, %d card claims begun, %d paid in "
        "their round, %d recorded, %d saves\n",
        lane, ledger->starts.load(), ledger->grantsSeen.load(), ledger->duelsSeen.load(), ledger->claimsSeen.load(),
        ledger->cardClaimsSent.load(), ledger->cardClaimsPaid.load(), ledger->cardClaims.load(),
        ledger->confirmedSave.load());
}

}  // namespace

// The lanes run side by side, each in its own process and data folder.
TEST(KilledAtAnyMoment, APaymentIsGrantedOnceADuelsWagerAndClaimArePaidOnceAndTheSaveIsWholeAtTheNextStart) {
    constexpr int kMoments = 200;
    constexpr int kLanes = 8;
    // Every start shapes the same models from the same files: shaped once here, before any lane is forked, each start
    // takes them as they are.
    Game::ShapeModelsForForks();
    std::vector<pid_t> lanes;
    for (int lane = 0; lane < kLanes; ++lane) {
        std::fflush(nullptr);
        Workers::FinishBackground();  // no thread may run at a fork
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            KillALane(lane, kMoments / kLanes, 37 + lane);
            std::fflush(nullptr);
            std::_Exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
        }
        lanes.push_back(child);
    }
    for (const pid_t lane : lanes) {
        int status = -1;
        waitpid(lane, &status, 0);
        EXPECT_EQ(status, 0) << "A lane of kills found a fault";
    }
}

TEST(KilledAtAnyMoment, AStartKilledAsItReplacesThePreferencesLeavesNoDraftAfterTheNextStart) {
    const Files::Path preferences = Paths::Data() / "preferences.json";
    // Drafts as earlier versions named them, beside the files that they were to replace.
    const std::vector<Files::Path> drafts = {Paths::Settings() / "settings.yaml.part-Ab12Cd",
                                             Paths::Cache() / "remote.json.part-000000"};
    const std::vector<Files::Path> lookalikes = {Paths::Data() / "preferences.json.part-12345",
                                                 Paths::Data() / "preferences.json.part-123456.old",
                                                 Paths::Settings() / "notes.part-1", Paths::Cache() / ".part-abcdef"};
    for (const Files::Path& file : drafts) {
        Files::Write(file.parent_path() / file.stem(), "{}");  // as good as empty, as YAML and as JSON
        Files::Write(file, "draft");
    }
    for (const Files::Path& file : lookalikes) Files::Write(file, "kept");
    const Files::Path playersFile = Paths::Data() / "holiday.jpg.part-ABCDEF";  // another program's, as it made it
    std::ofstream(playersFile) << "kept";
    std::filesystem::permissions(playersFile, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                                  std::filesystem::perms::group_read |
                                                  std::filesystem::perms::others_read);
    const auto draftsOfThePreferences = [&preferences] {
        return std::ranges::count_if(Files::List(Paths::Data()), [&](const Files::Path& file) {
            return Files::IsDraftOf(file.filename().string(), preferences.filename().string());
        });
    };

    std::fflush(nullptr);
    Workers::FinishBackground();  // no thread may run at a fork
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        Files::InjectFailures([preferences](Files::Step step, const Files::Path& path) {
            if (step == Files::Step::Rename && path == preferences) raise(SIGKILL);
            return false;
        });
        GuardedKillChild([] { Game().GoToMainMenu(); });
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the start never replaced the preferences";
    ASSERT_EQ(draftsOfThePreferences(), 1);

    Game game;
    game.GoToMainMenu();
    EXPECT_EQ(draftsOfThePreferences(), 0);
    EXPECT_TRUE(Files::Exists(preferences));
    for (const Files::Path& file : drafts) EXPECT_FALSE(Files::Exists(file)) << file;
    for (const Files::Path& file : lookalikes) EXPECT_EQ(Files::Read(file), "kept") << file;
    EXPECT_EQ(Files::Read(playersFile), "kept");
}
