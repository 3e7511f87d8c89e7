#include "standins/device/StoreSdk.h"

#include <fmt/format.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/Bridge.h"
#include "engine/platform/Paths.h"
#include "standins/servers/Database.h"

namespace standins {
namespace {

using namespace engine;

constexpr std::string_view kClass = "com.morvane.nerith.monetisationcore.Monetisation";
constexpr std::string_view kPackage = "com.tarvo.gulpy";
constexpr int kOk = 0;
constexpr int kItemAlreadyOwned = 7;
constexpr int64_t kPriceMicros = 6'000'000;  // every product costs 6 yuan here
constexpr int kPurchased = 1;
constexpr int kPendingPayment = 2;

constexpr const char* kSchema = R"(
    PRAGMA journal_mode = WAL;
    CREATE TABLE IF NOT EXISTS purchases (
        token TEXT PRIMARY KEY,
        sku TEXT NOT NULL,
        orderId TEXT NOT NULL,
        time INTEGER NOT NULL,
        state INTEGER NOT NULL,
        consumed INTEGER NOT NULL DEFAULT 0
    );
)";

std::mutex g_mutex;  // the book and the next answer, which several answering threads share
StoreSdkAnswer g_answer = StoreSdkAnswer::Normal;
int g_googleCode = 6;

Database& Purchases() {
    static std::unique_ptr<Database> book;
    static std::filesystem::path folder;
    if (!book || folder != Paths::Data()) {
        folder = Paths::Data();
        book = std::make_unique<Database>(folder / "standins" / "storesdk.db", kSchema);
    }
    return *book;
}

std::pair<StoreSdkAnswer, int> TakeAnswer() { return {std::exchange(g_answer, StoreSdkAnswer::Normal), g_googleCode}; }

int64_t NowMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

Value TransactionJson(const Database::Row& row) {
    const Value purchase = Value::NewMap();
    purchase.Set("sku", row[1]);
    purchase.Set("orderId", row[2]);
    purchase.Set("purchaseTime", row[3]);
    purchase.Set("purchaseState", row[4]);
    purchase.Set("purchaseToken", row[0]);
    purchase.Set("packageName", std::string(kPackage));
    purchase.Set("acknowledged", false);
    purchase.Set("price", "¥6.00");
    purchase.Set("originalJson", fmt::format(R"({{"orderId":"{}","productId":"{}","purchaseState":{}}})",
                                             row[2].ToString(), row[1].ToString(), row[4].ToInt()));
    return purchase;
}

std::string OwnedJson() {
    const Value list = Value::NewList();
    for (const auto& row : Purchases().Run("SELECT token, sku, orderId, time, state FROM purchases WHERE consumed = 0 "
                                           "ORDER BY time"))
        list.AsList().push_back(TransactionJson(row));
    return Json::Write(list);
}

std::string Buy(const std::string& sku, int state) {
    const int64_t time = NowMilliseconds();
    const std::string serial =
        std::to_string(time) + std::to_string(Purchases().Run("SELECT COUNT(*) FROM purchases")[0][0].ToInt64());
    const std::string token = "token-" + serial;
    Purchases().Run("INSERT INTO purchases (token, sku, orderId, time, state) VALUES (?, ?, ?, ?, ?)",
                    {token, sku, "GPA." + serial, time, state});
    const auto rows =
        Purchases().Run("SELECT token, sku, orderId, time, state FROM purchases WHERE token = ?", {token});
    return Json::Write(ValueList{TransactionJson(rows.at(0))});
}

std::string InventoryJson(const Value& ids) {
    const Value list = Value::NewList();
    if (ids.IsList()) {
        for (const Value& id : ids.AsList()) {
            const Value product = Value::NewMap();
            product.Set("sku", id);
            product.Set("title", id);
            product.Set("price", "¥6.00");
            product.Set("priceCurrencyCode", "CNY");
            product.Set("priceAmountMicros", kPriceMicros);
            product.Set("type", "inapp");
            list.AsList().push_back(product);
        }
    }
    return Json::Write(list);
}

/// The code and payload of an answer, as the next answer set for tests changes them.
struct Reply {
    int code = kOk;
    std::string json;
};

Reply Shaped(Reply reply, StoreSdkAnswer answer, int googleCode) {
    switch (answer) {
        case StoreSdkAnswer::GoogleCode: return {googleCode, ""};
        case StoreSdkAnswer::CutOff: reply.json = reply.json.substr(0, reply.json.size() / 2); return reply;
        case StoreSdkAnswer::AlreadyOwned: return {kItemAlreadyOwned, ""};
        default: return reply;
    }
}

/// Answers from a thread of its own, as the Java side does. The request waits for that thread to hand its answer over,
/// so the game hears it at the same frame in every run.
void AnswerLater(const JavaObject& proxy, std::string listener, std::function<JavaArguments(Reply)> arguments,
                 std::function<Reply(StoreSdkAnswer)> reply, bool isPurchase = false) {
    JavaArguments answer;
    {
        const std::lock_guard lock(g_mutex);
        const auto [shape, googleCode] = isPurchase ? TakeAnswer() : std::pair{StoreSdkAnswer::Normal, 0};
        answer = arguments(Shaped(reply(shape), shape, googleCode));
    }
    std::thread([&] {
        try {
            proxy.Invoke(listener, answer);
        } catch (const std::exception& error) {
            Log::Error(fmt::format("The store SDK's answer {} failed: {}", listener, error.what()));
        }
    }).join();
}

JavaArguments Standard(const Reply& reply) { return {reply.code, "stand-in store", reply.json}; }

JavaObject MakeStore(const JavaObject& proxy) {
    const JavaObject store = JavaObject::Make(std::string(kClass));
    const auto owned = [](StoreSdkAnswer) { return Reply{kOk, OwnedJson()}; };
    store.Define("NativeInitialise", [proxy](const JavaArguments&) -> JavaValue {
        AnswerLater(
            proxy, "OnInitialisedListener", [](Reply reply) { return JavaArguments{reply.code, "ready"}; },
            [](StoreSdkAnswer) { return Reply{}; });
        return {};
    });
    store.DefineAnswer("NativeFinalise", {});
    store.DefineAnswer("NativeIsStoreAvailable", true);
    store.DefineAnswer("NativeIsSubscriptionSupported", false);
    store.DefineAnswer("NativeEnableDebug", {});
    store.DefineAnswer("NativeSetApplicationUsername", {});
    store.Define("NativeQueryInventory", [proxy](const JavaArguments& arguments) -> JavaValue {
        const Value ids = arguments.at(0);
        AnswerLater(proxy, "OnInventoryReceivedListener", Standard,
                    [ids](StoreSdkAnswer) { return Reply{kOk, InventoryJson(ids)}; });
        return {};
    });
    store.Define("NativePurchaseProduct", [proxy](const JavaArguments& arguments) -> JavaValue {
        const std::string sku = arguments.at(0).ToString();
        AnswerLater(
            proxy, "OnProductPurchasedListener", Standard,
            [sku](StoreSdkAnswer answer) {
                if (answer == StoreSdkAnswer::GoogleCode || answer == StoreSdkAnswer::AlreadyOwned) return Reply{};
                return Reply{kOk, Buy(sku, answer == StoreSdkAnswer::Pending ? kPendingPayment : kPurchased)};
            },
            /*isPurchase=*/true);
        return {};
    });
    const auto settle = [proxy](std::string listener, bool consume) {
        return [proxy, listener, consume](const JavaArguments& arguments) -> JavaValue {
            const std::string token = arguments.at(0).ToString();
            AnswerLater(
                proxy, listener,
                [token, consume](Reply reply) {
                    return consume ? JavaArguments{reply.code, "stand-in store", token, reply.json}
                                   : JavaArguments{reply.code, "stand-in store", reply.json};
                },
                [token, consume](StoreSdkAnswer) {
                    const auto rows = Purchases().Run(
                        "SELECT token, sku, orderId, time, state FROM purchases WHERE token = ?", {token});
                    if (rows.empty()) return Reply{8, ""};  // ITEM_NOT_OWNED
                    if (consume) Purchases().Run("UPDATE purchases SET consumed = 1 WHERE token = ?", {token});
                    return Reply{kOk, Json::Write(TransactionJson(rows[0]))};
                });
            return {};
        };
    };
    store.Define("NativeConsumePurchase", settle("OnProductConsumedListener", true));
    store.Define("NativeAcknowledgePurchase", settle("OnTransactionFinishedListener", false));
    store.Define("NativeQueryPurchases", [proxy, owned](const JavaArguments&) -> JavaValue {
        AnswerLater(proxy, "OnPurchasesListener", Standard, owned);
        return {};
    });
    store.Define("NativeQueryPendingPurchases", [proxy, owned](const JavaArguments&) -> JavaValue {
        AnswerLater(proxy, "OnPendingPurchasesListener", Standard, owned);
        return {};
    });
    store.Define("NativeQueryPurchaseHistory", [proxy, owned](const JavaArguments&) -> JavaValue {
        AnswerLater(proxy, "OnPurchaseHistoryListener", Standard, owned);
        return {};
    });
    return store;
}

}  // namespace

void InstallStoreSdk() {
    Bridge::DefineClass(kClass).Define(Bridge::kConstructor, [](const JavaArguments& arguments) -> JavaValue {
        return MakeStore(arguments.at(0).AsObject());
    });
    Bridge::DefineClass("java.lang.String");
    Bridge::DefineClass("java.lang.reflect.Array")
        .Define("newInstance",
                [](const JavaArguments& arguments) -> JavaValue {
                    const Value array = Value::NewList();
                    array.AsList().resize(static_cast<size_t>(arguments.at(1).ToInt()));
                    return array;
                })
        .Define("set", [](const JavaArguments& arguments) -> JavaValue {
            arguments.at(0).AsList().at(static_cast<size_t>(arguments.at(1).ToInt())) = arguments.at(2);
            return {};
        });
}

void SetNextStoreSdkAnswer(StoreSdkAnswer answer, int googleCode) {
    const std::lock_guard lock(g_mutex);
    g_answer = answer;
    g_googleCode = googleCode;
}

}  // namespace standins
