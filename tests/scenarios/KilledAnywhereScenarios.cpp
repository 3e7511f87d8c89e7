#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <random>
#include <thread>
#include <vector>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/async/Task.h"
#include "engine/core/Callback.h"
#include "engine/platform/Paths.h"
#include "save/PersistenceManager.h"
#include "shop/buying/BuyingProgress.h"
#include "shop/iap/InAppPurchase.h"
#include "standins/operator/Payments.h"
#include "support/Game.h"
#include "support/Testing.h"

namespace {

namespace Payments = standins::Payments;
using standins::Payment;

/// What the killed games leave for the next start to hold against, in memory shared across the processes.
struct KillLedger {
    std::atomic<int> gemsBeforeOrders;  // the balance once the setting-up purchases were granted
    std::atomic<int> gemsPerOrder;
    std::atomic<int> ordersBefore;    // orders of the setting up
    std::atomic<int> confirmedCoins;  // the last balance whose save was reported written
    std::atomic<int> starts;          // starts that got as far as checking what the last one left
    std::atomic<int> faults;
    std::atomic<int> grantsSeen;  // orders granted by the killed games, as the starts count them
};

SharkStats& KilledSharks() { return *Rozu::_Instance->_SharkStats; }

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

/// Saves a balance and says whether the save was reported written.
bool SaveKilledCoins(int coins) {
    KilledSharks().Currency = coins;
    bool written = false;
    const Task<> saving = Rozu::PersistenceManager()->SaveNow(false, {kNoOwner, [&](bool ok) { written = ok; }});
    while (!saving.IsFinished()) Dispatcher::Run();
    return written;
}

/// A start after a kill: once the menus settle, every paid order is granted once and the save holds the last
/// reported balance, or the one whose save was under way.
void CheckWhatTheKillLeft(KillLedger& ledger) {
    RunSeconds(2);
    bool anyOpen = false;
    const int complete = CompleteOrders(anyOpen) - ledger.ordersBefore;
    const int gems = KilledSharks().PremiumCurrency;
    const int coins = KilledSharks().Currency;
    const int confirmed = ledger.confirmedCoins;
    const bool whole = !anyOpen && gems == ledger.gemsBeforeOrders + complete * ledger.gemsPerOrder &&
                       (coins == confirmed || coins == confirmed + 1);
    if (!whole) {
        ADD_FAILURE() << "open orders " << anyOpen << ", gems " << gems << " for " << complete << " orders, coins "
                      << coins << " after " << confirmed;
        ++ledger.faults;
    }
    ledger.grantsSeen = complete;
    ledger.confirmedCoins = coins;
    ++ledger.starts;
}

/// Plays on from a start: a purchase approved unseen, then a save of one more coin, over and over.
[[noreturn]] void BuyAndSaveUntilKilled(KillLedger& ledger) {
    for (;;) {
        BuyGemsUnseen();
        RunSeconds(1);
        if (SaveKilledCoins(ledger.confirmedCoins + 1)) ++ledger.confirmedCoins;
    }
}

/// One lane of kills, in a data folder of its own: a purchase and a save set up, then `moments` starts, each killed
/// at a moment drawn from `seed` while it buys and saves, and one last start that checks the last kill.
void KillALane(int lane, int moments, uint32_t seed) {
    Paths::SetRoot(TestFolder() / ("lane-" + std::to_string(lane)));
    auto* ledger = static_cast<KillLedger*>(
        mmap(nullptr, sizeof(KillLedger), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(ledger, MAP_FAILED);
    new (ledger) KillLedger{};

    // Setting up, not killed: a first purchase, which may pay more than the next, and the price of a second.
    Game::Session([ledger] {
        Game game;
        game.GoToMainMenu();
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
        EXPECT_TRUE(SaveKilledCoins(0));
    });
    ASSERT_GT(ledger->gemsPerOrder, 0);
    ASSERT_EQ(ledger->ordersBefore, 2);

    // A start and a few rounds of buying and saving, to spread the moments over.
    const auto started = std::chrono::steady_clock::now();
    const auto startAndCheck = [ledger] {
        const pid_t child = fork();
        if (child == 0) {
            Game game;
            game.GoToMainMenu();
            CheckWhatTheKillLeft(*ledger);
            std::_Exit(EXIT_SUCCESS);
        }
        waitpid(child, nullptr, 0);
    };
    startAndCheck();
    const auto span = std::chrono::steady_clock::now() - started + std::chrono::seconds(3);

    std::mt19937 draw(seed);
    std::uniform_int_distribution<int64_t> within(0,
                                                  std::chrono::duration_cast<std::chrono::milliseconds>(span).count());
    for (int moment = 0; moment < moments; ++moment) {
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            Game game;
            game.GoToMainMenu();
            CheckWhatTheKillLeft(*ledger);
            BuyAndSaveUntilKilled(*ledger);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(within(draw)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        ASSERT_EQ(ledger->faults, 0) << "in lane " << lane << " at moment " << moment;
    }

    const int startsBefore = ledger->starts;
    startAndCheck();
    EXPECT_EQ(ledger->starts, startsBefore + 1) << "the last start never checked";
    EXPECT_EQ(ledger->faults, 0);
    EXPECT_GT(ledger->grantsSeen, 0) << "no kill came after a payment";
    EXPECT_GT(ledger->confirmedCoins, 0) << "no save got through";
}

}  // namespace

// The lanes run side by side, each in its own process and data folder.
TEST(KilledAtAnyMoment, APaymentIsGrantedOnceAndTheSaveIsWholeAtTheNextStart) {
    constexpr int kMoments = 200;
    constexpr int kLanes = 5;
    std::vector<pid_t> lanes;
    for (int lane = 0; lane < kLanes; ++lane) {
        std::fflush(nullptr);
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
