/*
 * Runs the store facade `MonetisationCore` over its backends: the two dummies, the popup
 * simulation and the Google store with its Java side. In the facade tests an `Answers` object
 * subscribes to the core's events before `Initialise`, then requests are made and the states it
 * noted are compared. Dummy answers arrive inside the request and popup answers inside `Pick`, so
 * those tests check at once. Google answers need `StoreSdk::VantorDispatcher` initialised and
 * frames to run, so those tests wait with `RunUntil` until the number of noted states has grown.
 * Apart from the facade, the conversion of store codes is checked on its own.
 */
#include <gtest/gtest.h>

#include "shop/storesdk/MonetisationCore.h"
#include "shop/storesdk/MonetisationDummy.h"
#include "shop/storesdk/MonetisationGoogle.h"
#include "shop/storesdk/MonetisationSimulation.h"
#include "shop/storesdk/VantorDispatcher.h"
#include "standins/device/StoreSdk.h"
#include "support/Testing.h"

namespace Morvane::Nerith::MonetisationCore {

namespace {

using Monetisation::MonetisationDummyError;
using Monetisation::MonetisationDummySuccess;

/// Notes the answers that a facade relays.
class Answers : public Object {
public:
    // Must be built before `core.Initialise()`: a dummy raises its answer inside that call, and a
    // later subscriber would miss it.
    explicit Answers(MonetisationCore& core) {
        core.OnInitialised += {this, &Answers::Initialised};
        core.OnInventoryReceived += {this, &Answers::Inventory};
        core.OnProductPurchased += {this, &Answers::Purchased};
        core.OnProductConsumed += {this, &Answers::Consumed};
        core.OnProductsRestored += {this, &Answers::Restored};
        core.OnPurchasesReceived += {this, &Answers::Owned};
    }

    // Kept apart from `states`, so that the number of states counts answers to requests and leaves
    // the start out.
    void Initialised(InitialisationState state) { initialised.push_back(state); }
    void Inventory(ResultState state, Products received) {
        states.push_back(state);
        products = std::move(received);
    }
    void Purchased(ResultState state, Transaction transaction) {
        states.push_back(state);
        purchased = std::move(transaction);
    }
    void Consumed(ResultState state, Transaction transaction) {
        states.push_back(state);
        consumed = std::move(transaction);
    }
    // Only the state is noted; the restored transactions are dropped.
    void Restored(ResultState state, Transactions) { states.push_back(state); }
    void Owned(ResultState state, Transactions transactions) {
        states.push_back(state);
        owned = std::move(transactions);
    }

    std::vector<InitialisationState> initialised;
    // One entry per answer in order of arrival, whichever request it belongs to, and failures too.
    // Tests use the size to tell that the next answer has come.
    std::vector<ResultState> states;
    Products products;
    // Each holds the latest answer only, and a failed answer overwrites it as well. An empty
    // `ProductId` after a refused purchase therefore shows that the refusal carried no
    // transaction.
    Transaction purchased, consumed;
    Transactions owned;
};

}  // namespace

TEST(StoreSdkStates, ConvertTheGoogleStoresCodesByPosition) {
    using enum GoogleResultState;
    struct Case {
        int code;
        ResultState result;
        InitialisationState initialisation;
    };
    // One code converts in two ways: 3 is `BillingUnavailable` as a request's result but
    // `ErrorStoreNotAvailable` as the start's. 9 and -4 lie outside the range of the others and
    // check the fallback to `Error` and `ErrorUnknown`.
    for (const auto& [code, result, initialisation] :
         {Case{0, ResultState::Success, InitialisationState::Success},
          {-3, ResultState::ServiceTimeout, InitialisationState::ErrorTimeOut},
          {-1, ResultState::ServiceDisconnected, InitialisationState::ErrorStoreNotAvailable},
          {1, ResultState::UserCanceled, InitialisationState::ErrorUnknown},
          {3, ResultState::BillingUnavailable, InitialisationState::ErrorStoreNotAvailable},
          {7, ResultState::ItemAlreadyOwned, InitialisationState::ErrorUnknown},
          {8, ResultState::ItemNotOwned, InitialisationState::ErrorUnknown},
          {9, ResultState::Error, InitialisationState::ErrorUnknown},
          {-4, ResultState::Error, InitialisationState::ErrorUnknown}}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(StateExtensions::ToResultState(static_cast<GoogleResultState>(code)), result);
        EXPECT_EQ(StateExtensions::ToInitialisationState(static_cast<GoogleResultState>(code)), initialisation);
    }
    // Success is 0 among the Google codes and 3 here, so a plain cast from one enum to the other
    // would give a wrong state; the conversion has to go through `ToResultState`.
    EXPECT_EQ(static_cast<int>(ResultState::Success), 3);
}

TEST(MonetisationCore, DropsRequestsUntilTheStoreHasStartedAndRelaysEveryAnswerAfter) {
    const auto backend = New<MonetisationDummySuccess>();
    MonetisationCore core(backend);
    const auto answers = New<Answers>(core);
    // Dropped means that no event is raised at all, not even one with an error state, so `states`
    // stays empty.
    core.QueryInventory({"gems_6"});
    core.QueryPurchases();
    EXPECT_FALSE(core.IsStoreAvailable());
    EXPECT_TRUE(answers->states.empty());

    core.Initialise();
    EXPECT_EQ(answers->initialised, std::vector<InitialisationState>{InitialisationState::Success});
    EXPECT_TRUE(core.IsStoreAvailable());
    core.QueryPurchases();
    EXPECT_TRUE(answers->owned.empty());  // nothing bought yet
    // The dummy lists purchases by their number and not by the ids given: three purchases become
    // products 0 to 2, so "c" comes back as "dummy-product-2".
    for (const char* id : {"a", "b", "c"}) core.PurchaseProduct(id);
    EXPECT_EQ(answers->purchased.TransactionId, "dummy-transaction-id");
    core.QueryPurchases();
    ASSERT_EQ(answers->owned.size(), 3u);
    EXPECT_EQ(answers->owned[2].ProductId, "dummy-product-2");
    EXPECT_EQ(answers->owned[2].TransactionId, "dummy-transaction-2");

    // A handler is removed by a new one for the same method of the same object.
    core.OnPurchasesReceived -= {answers.Get(), &Answers::Owned};
    // Emptied by hand, so that anything found in it afterwards could only come from a handler that
    // still ran.
    answers->owned.clear();
    core.QueryPurchases();
    EXPECT_TRUE(answers->owned.empty());

    core.Dispose();
    EXPECT_FALSE(core.IsInitialized());
    // Calls the backend's handler directly, as a store would that answers after the core is gone.
    // The test's own reference to the backend makes this possible.
    backend->OnProductPurchasedHandler(ResultState::Success, {});
    // The empty query, three purchases and the full query make 5. The query after the handler's
    // removal and the late answer add nothing.
    EXPECT_EQ(answers->states.size(), 5u);  // the late answer reached no one
}

TEST(MonetisationCore, AnErrorStoreStartsAndThenRefusesEveryRequest) {
    MonetisationCore core(New<MonetisationDummyError>());
    const auto answers = New<Answers>(core);
    core.Initialise();
    EXPECT_TRUE(core.IsInitialized());
    // The two flags part here: the start has been answered, but the store cannot be used. Requests
    // are then answered with an error, whereas before the start they are dropped in silence.
    EXPECT_FALSE(core.IsStoreAvailable());
    core.PurchaseProduct("gems_6");
    core.QueryInventory({"gems_6"});
    // The parentheses make two copies of the state, one for the purchase and one for the inventory
    // query.
    EXPECT_EQ(answers->states, std::vector<ResultState>(2, ResultState::ServiceUnavailable));
    EXPECT_TRUE(answers->purchased.ProductId.empty());
}

TEST(MonetisationCore, TalksToTheGoogleStoresJavaSideAndHearsItOnTheMainThread) {
    StoreSdk::VantorDispatcher::Initialize();
    // Given a mode and not a backend, the core chooses its store itself.
    MonetisationCore core(SimulationMode::AlwaysSuccessOnEditor);
    const auto answers = New<Answers>(core);
    core.EnableDebug(false);
    core.Initialise();
    // An assertion, because the next line reads element 0, which does not exist if the answer
    // never came.
    ASSERT_TRUE(RunUntil([&] { return !answers->initialised.empty(); }));
    EXPECT_EQ(answers->initialised[0], InitialisationState::Success);

    core.QueryInventory({"gems_6", "coins_30"});
    ASSERT_TRUE(RunUntil([&] { return !answers->states.empty(); }));
    ASSERT_EQ(answers->products.size(), 2u);
    EXPECT_EQ(answers->products[1].ProductId, "coins_30");
    // Micros are millionths of the currency unit, so this is a price of 6.
    EXPECT_EQ(answers->products[1].Google.PriceAmountMicros, 6'000'000);

    core.PurchaseProduct("gems_6");
    // Earlier states stay in the list, so each wait names the next total: 1 for the inventory, 2
    // for the purchase, then 3, 4 and 5.
    ASSERT_TRUE(RunUntil([&] { return answers->states.size() == 2; }));
    EXPECT_EQ(answers->states[1], ResultState::Success);
    EXPECT_EQ(answers->purchased.ProductId, "gems_6");
    EXPECT_EQ(answers->purchased.Google.PurchaseState, 1);
    EXPECT_FALSE(answers->purchased.TransactionId.empty());  // the purchase token

    core.QueryPurchases();
    ASSERT_TRUE(RunUntil([&] { return answers->states.size() == 3; }));
    ASSERT_EQ(answers->owned.size(), 1u);
    // Consuming takes the purchase token, not the product id; the answer names the product again.
    core.ConsumeProduct(answers->purchased.TransactionId);
    ASSERT_TRUE(RunUntil([&] { return answers->states.size() == 4; }));
    EXPECT_EQ(answers->consumed.ProductId, "gems_6");
    core.QueryPurchases();
    // `owned` still holds the item of the earlier query, so only the fifth state shows that the
    // list below is a fresh one.
    ASSERT_TRUE(RunUntil([&] { return answers->states.size() == 5; }));
    EXPECT_TRUE(answers->owned.empty());

    // The Google store restores nothing, and says so inside the call.
    core.RestoreProducts();
    EXPECT_EQ(answers->states.back(), ResultState::DeveloperError);
}

TEST(MonetisationCore, AJavaSideErrorOrCutOffAnswerStillAnswersTheRequest) {
    StoreSdk::VantorDispatcher::Initialize();
    MonetisationCore core(SimulationMode::AlwaysSuccessOnEditor);
    const auto answers = New<Answers>(core);
    core.Initialise();
    ASSERT_TRUE(RunUntil([&] { return !answers->initialised.empty(); }));

    struct Case {
        standins::StoreSdkAnswer answer;
        ResultState state;
    };
    // An owned product keeps its own state, while an error from the Java side and an unreadable
    // answer both become the plain `Error`.
    for (const auto& [answer, state] : {Case{standins::StoreSdkAnswer::GoogleCode, ResultState::Error},
                                        {standins::StoreSdkAnswer::AlreadyOwned, ResultState::ItemAlreadyOwned},
                                        {standins::StoreSdkAnswer::CutOff, ResultState::Error}}) {
        SCOPED_TRACE(static_cast<int>(answer));
        // The cut-off answer is also logged as an error, which has to be announced before the
        // purchase that causes it.
        if (answer == standins::StoreSdkAnswer::CutOff) ExpectError("The store's answer cannot be read");
        // The states of the earlier rounds remain, so each round waits for exactly one more than
        // it found.
        const size_t before = answers->states.size();
        // Holds for the next answer, so it is set anew in each round, after the start has already
        // been answered.
        standins::SetNextStoreSdkAnswer(answer);
        core.PurchaseProduct("gems_6");
        ASSERT_TRUE(RunUntil([&] { return answers->states.size() == before + 1; }));
        EXPECT_EQ(answers->states.back(), state);
        EXPECT_TRUE(answers->purchased.ProductId.empty());
    }
}

}  // namespace Morvane::Nerith::MonetisationCore

namespace Morvane::Nerith::MonetisationCore {

TEST(MonetisationSimulation, LetsATesterPickEachAnswerOnAPopupThatGoesOnceAnswered) {
    const auto backend = New<Monetisation::MonetisationSimulation>();
    MonetisationCore core(backend);
    const auto answers = New<Answers>(core);

    core.Initialise();
    // The handle turns false once the popup is destroyed, which the test uses below to see it go.
    Handle<Simulation::SimulationComponent> popup = backend->simulationController->simulationComponent;
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->boxTitle, "Initialise - InitialisationState");
    ASSERT_EQ(popup->enums.size(), 4u);  // in two rows
    EXPECT_EQ(popup->ButtonRect(1).y, popup->ButtonRect(0).y);
    // Buttons stand two to a row: 0 and 1 share the first, and 3 lies in the second, one row
    // height of 56.25 below 1.
    EXPECT_FLOAT_EQ(popup->ButtonRect(3).y - popup->ButtonRect(1).y, 56.25f);
    EXPECT_FLOAT_EQ(popup->ButtonRect(1).x - popup->ButtonRect(0).x, 364);
    ASSERT_TRUE(popup->GetTransform()->Find("CanvasBlocker"));
    // Its first pass makes the styles: a box of large text over an opaque black picture, and smaller buttons.
    EXPECT_FALSE(popup->boxStyle);
    RunFrames(1);
    ASSERT_TRUE(popup->boxStyle && popup->buttonStyle);
    EXPECT_EQ(popup->boxStyle->fontSize, 42);
    EXPECT_EQ(popup->buttonStyle->fontSize, 21);
    const Bitmap& black = popup->boxStyle->background->Pixels();
    ASSERT_EQ(std::pair(black.width, black.height), std::pair(2, 2));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) EXPECT_EQ(black.Pixel(x, y), Color(0, 0, 0, 1));
    popup->Pick(static_cast<int>(InitialisationState::Success));
    EXPECT_TRUE(core.IsInitialized());
    // The popup does not vanish inside `Pick`; it is given a few frames to go.
    RunFrames(3);
    EXPECT_FALSE(popup);

    core.PurchaseProduct("gems_6");
    // Fetched again, since each request puts up a popup of its own and the old handle is empty.
    popup = backend->simulationController->simulationComponent;
    ASSERT_EQ(popup->enums.size(), 14u);
    // Button 13 is in row 13 / 2 = 6. The first row already starts one height down, which gives 6
    // + 1 = 7 heights.
    EXPECT_FLOAT_EQ(popup->ButtonRect(13).y, 56.25f * 7);
    popup->Pick(static_cast<int>(ResultState::UserCanceled));
    EXPECT_EQ(answers->states.back(), ResultState::UserCanceled);
    EXPECT_EQ(backend->counter, 1);  // a cancelled purchase still counts

    core.QueryPurchases();
    backend->simulationController->simulationComponent->Pick(static_cast<int>(ResultState::Success));
    // The list is made from the counter: 1 gives a single product numbered 0, although that
    // purchase was cancelled.
    ASSERT_EQ(answers->owned.size(), 1u);
    EXPECT_EQ(answers->owned[0].ProductId, "dummy-product-0");
}

}  // namespace Morvane::Nerith::MonetisationCore
