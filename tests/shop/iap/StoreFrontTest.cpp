/*
 * Drives a separate store front over ScriptedStore through registration, price loading, the busy
 * flag, price repair, price parsing and the saved history. EnsureReady first checks that the
 * provider is available and then queries prices for products that lack them. The scripted store
 * answers within the call, so a test can read the result, the front's current process and the list
 * of store calls straight away. Errors that the front logs on purpose are announced before the
 * step that causes them.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "app/catalog/SharkStats.h"
#include "engine/core/Culture.h"
#include "engine/core/Errors.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/platform/Files.h"
#include "foundation/build/BuildPlatform.h"
#include "regional/shell/save/QRVTool.h"
#include "shop/iap/CurrencyLocalStoreProduct.h"
#include "shop/iap/IAPTransaction.h"
#include "shop/iap/IIAPProvider.h"
#include "shop/iap/InAppPurchase.h"
#include "shop/iap/RemoteStoreProductInfo.h"
#include "shop/iap/ScriptedStore.h"
#include "support/Game.h"

namespace {

using Tarvo::IAPResult;
using Tarvo::InAppPurchase;
using Tarvo::IAP::GemsLocalStoreProduct;
using Tarvo::IAP::IAPTransaction;
using Tarvo::IAP::IIAPTransaction;
using Tarvo::IAP::ILocalStoreProduct;
using Tarvo::IAP::IRemoteStoreProductInfo;
using Code = IAPResult::Code;
using Process = InAppPurchase::Process;
using Origin = TarvoAnalytics::EIAPOrigin;

using Front = ScriptedFront;

Ref<GemsLocalStoreProduct> Gems(std::string id, int gems) { return GemsPack(std::move(id), gems); }

// The callback writes to a local variable by reference, which works because the scripted store
// answers before EnsureReady returns. A provider that answered later would write to a variable
// that is gone. Without an answer the returned reference is null.
Ref<IAPResult> EnsureReady(InAppPurchase& front) {
    Ref<IAPResult> answer;
    front.EnsureReady({kNoOwner, [&answer](Ref<IAPResult> result) { answer = result; }});
    return answer;
}

}  // namespace

TEST(InAppPurchase, RegistersEachIdOnceInTheProvidersFormAndFindsItInAnyForm) {
    Front f;
    const auto first = Gems("Gems_6", 60);
    const auto twin = Gems("GEMS_6", 600);
    // "Gems_6" and "GEMS_6" both become "gems_6". The first one keeps the entry, so three products
    // leave two registered.
    f.front->AddProducts(InAppPurchase::Products{first, twin, Gems("gems_30", 300)});
    EXPECT_EQ(f.front->RegisteredProducts().size(), 2u);
    EXPECT_EQ(twin->ProductIdentifier(), "gems_6");  // rewritten, though not registered
    // The lookup converts its argument to the same form, so upper case finds the entry as well.
    EXPECT_EQ(f.front->GetByProductId("GEMS_6"), Ref<ILocalStoreProduct>(first));
    EXPECT_EQ(f.front->GetByProductId("gems_98"), nullptr);
    EXPECT_EQ(f.front->getByAnalyticsName("gems300")->ProductIdentifier(), "gems_30");
    // An empty id is an error of the caller and throws, while an unknown id merely gives null.
    EXPECT_THROW(f.front->GetByProductId(""), ArgumentError);

    ExpectError("InAppPurchase AddProducts");
    // A missing list is logged and leaves the earlier registrations untouched.
    f.front->AddProducts(std::nullopt);
    EXPECT_EQ(f.front->RegisteredProducts().size(), 2u);
}

TEST(InAppPurchase, LoadsMissingPricesAndAsksAgainOnlyForThoseStillMissing) {
    Front f;
    f.front->AddProducts(InAppPurchase::Products{Gems("gems_6", 60), Gems("gems_30", 300)});
    f.store->unpriced = {"gems_30"};
    const auto missing = EnsureReady(*f.front);
    EXPECT_EQ(missing->MyCode, Code::MissingRemoteStoreProductInfos);
    EXPECT_EQ(missing->Process, Process::None);
    EXPECT_EQ(missing->InternalErrorMessage,
              "IRemoteStoreProductInfos missing for the following product identifiers: gems_30");
    // A partial answer counts as loaded, although the result reports the product that is still
    // missing.
    EXPECT_TRUE(f.front->IsRemoteInfoLoaded());
    EXPECT_EQ(f.front->CurrentProcess(), Process::None);

    f.store->unpriced.clear();
    f.store->calls.clear();
    EXPECT_TRUE(EnsureReady(*f.front)->IsSuccess());
    EXPECT_TRUE(EnsureReady(*f.front)->IsSuccess());
    // The first call finds gems_30 without a price and queries again. The second finds all prices
    // present and stops after the availability check, so QueryInventory appears once.
    EXPECT_EQ(f.store->calls, (std::vector<std::string>{"EnsureAvailable", "QueryInventory", "EnsureAvailable"}));
}

TEST(InAppPurchase, ReadinessPassesOnTheStoresFailuresStamped) {
    Front f;
    f.front->AddProducts(InAppPurchase::Products{Gems("gems_6", 60)});

    f.store->available = Code::InitializationFailed;
    AllowError("Provider is not available");
    const auto unavailable = EnsureReady(*f.front);
    EXPECT_EQ(unavailable->MyCode, Code::InitializationFailed);
    // The result carries the step that failed: EnsureReady when the provider is unavailable,
    // QueryInventory when the price query fails.
    EXPECT_EQ(unavailable->Process, Process::EnsureReady);

    f.store->available = Code::Success;
    f.store->inventory = Code::InternetNotReachable;
    AllowError("Could not query inventory");
    const auto offline = EnsureReady(*f.front);
    EXPECT_EQ(offline->Process, Process::QueryInventory);
    // The prefix is the process number and the code number: 2 for QueryInventory and 9 for
    // InternetNotReachable. Comparing six characters leaves the translated text out.
    EXPECT_EQ(offline->GetLocalizedErrorMessage()->substr(0, 6), "[2-9] ");
    EXPECT_FALSE(f.front->IsRemoteInfoLoaded());

    f.store->inventory = Code::Success;
    f.store->nullPrices = true;
    EXPECT_EQ(EnsureReady(*f.front)->InternalErrorMessage, "Null RemoteStoreProductInfos returned :(");
    // The flag has to be released on failure too, or each later request would be answered as busy.
    EXPECT_EQ(f.front->CurrentProcess(), Process::None);
}

TEST(InAppPurchase, AnswersABusyStoreWithoutDisturbingTheProcessThatRuns) {
    Front f;
    // Takes the flag directly, as if a purchase were under way, so the next request is refused.
    ASSERT_TRUE(f.front->TrySetBusy(Process::MakePurchase));
    AllowError("it is already BUSY by: MakePurchase");
    const auto busy = EnsureReady(*f.front);
    EXPECT_EQ(busy->MyCode, Code::IapActionInProgress);
    EXPECT_EQ(busy->InternalErrorMessage, "Already have a process running: MakePurchase");
    // The process number is 0 because the refused request did not become the running process. The
    // 8 is IapActionInProgress.
    EXPECT_EQ(busy->GetLocalizedErrorMessage()->substr(0, 6), "[0-8] ");
    EXPECT_EQ(f.front->CurrentProcess(), Process::MakePurchase);
    EXPECT_TRUE(f.store->calls.empty());

    ExpectError("EnsureReady is clearing busy flag but MakePurchase is currently busy!");
    // Clearing the flag in the name of another process logs an error, but the flag is cleared all
    // the same.
    f.front->ClearBusyFlag(Process::EnsureReady);
    EXPECT_EQ(f.front->CurrentProcess(), Process::None);
}

TEST(InAppPurchase, MendsAStorePriceOfZeroFromItsTextsOrTheEstimateOffTheAndroidStore) {
    struct Case {
        Tarvo::BuildPlatform::Target target;
        const char* plain;
        const char* formatted;
        const char* price;
    };
    using enum Tarvo::BuildPlatform::Target;
    // The store reports a price of 0 in all four cases. On Ios the plain text is used first, then
    // the formatted text, then the product's estimate, which GemsPack sets to 6. On Android the
    // zero stays, even though the plain text reads 12.50.
    for (const auto& [target, plain, formatted, price] : {Case{Ios, "12.50", "¥99", "12.50"},
                                                          {Ios, "", "¥ 30.00", "30.00"},
                                                          {Ios, "", "price?", "6"},
                                                          {Android, "12.50", "¥99", "0"}}) {
        SCOPED_TRACE(formatted);
        // The build target is shared by the whole program, so each case sets it before it creates
        // its front.
        Tarvo::BuildPlatform::selected.target = target;
        Front f;
        const auto product = Gems("gems_6", 60);
        f.front->AddProducts(InAppPurchase::Products{product});
        f.store->prices["gems_6"] =
            New<Tarvo::IAP::RemoteStoreProductInfo>("gems_6", formatted, plain, Decimal(0), "CNY");
        EnsureReady(*f.front);
        EXPECT_EQ(product->RemoteProductInfo()->Price().ToString(), price);
    }
}

TEST(InAppPurchase, ReadsPriceTextsAsAStoreWritesThem) {
    struct Case {
        const char* text;
        bool parsed;
        const char* price;
    };
    // Group commas are dropped and the decimals are kept, so " 1,298.50 " gives 1298.50. Brackets
    // mean a negative number, so "(3)" gives -3. Text around the digits is ignored, but text
    // without digits fails.
    for (const auto& [text, parsed, price] : {Case{"¥6.00", true, "6.00"},
                                              {" 1,298.50 ", true, "1298.50"},
                                              {"(3)", true, "-3"},
                                              {"$4.99", true, "4.99"},
                                              {"US$ 4.99 only", true, "4.99"},
                                              {"six", false, "0"},
                                              {"", false, "0"}}) {
        SCOPED_TRACE(text);
        // Starts at 7 so that a failed parse can be seen to write 0 instead of leaving the old
        // value.
        Decimal value(7);
        EXPECT_EQ(InAppPurchase::TryParsePrice(text, Culture::Chinese(), value), parsed);
        EXPECT_EQ(value.ToString(), price);
    }
}

TEST(InAppPurchase, TheSaveEntryHoldsTheHistoryAndAnEntryWithoutOneEmptiesIt) {
    Front f;
    f.front->Load(Json::Parse(R"({"TransactionHistory": {"transactionHistory": []}})"));
    // Written to text and parsed again, so the check covers what a save would really contain.
    const Value history = Json::Parse(Json::Write(f.front->Save()));
    ASSERT_TRUE(history.Find("TransactionHistory"));

    f.front->TransactionHistory()->AddTransaction(New<IAPTransaction>("gems_6", "A1", "t"));
    EXPECT_TRUE(f.front->isPurchased("gems_6"));
    // An empty id counts as not purchased here, whereas GetByProductId throws on one.
    EXPECT_FALSE(f.front->isPurchased(""));
    // Loading replaces the history rather than merging into it: an entry without the history key
    // removes the transaction added above.
    f.front->Load(Json::Parse(R"({"Other": 1})"));
    EXPECT_TRUE(f.front->isNeverPurchased());
}
