/*
 * Carries requests to the Java side of the store SDK and brings its answers back as typed events.
 * A request goes out as a call on the Java object; the answer comes in through a method of the
 * proxy, is logged, and is queued for the main thread, where `Deliver` parses the JSON and raises
 * an event on `MonetisationGoogleEvents`. `Subscribe` ties those events to the backend's own
 * handlers. `Initialise` has to run first: until it has made the Java object, requests are dropped
 * without an answer and the yes-or-no questions give false.
 */
#include "shop/storesdk/MonetisationGoogle.h"

#include <fmt/format.h>

#include <map>

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "shop/storesdk/VantorDispatcher.h"

namespace Morvane::Nerith::MonetisationCore::Monetisation {

namespace {

using Dispatcher = Morvane::StoreSdk::VantorDispatcher;

/// A JSON object's members by their names in lower case: the Java side's keys match the fields in any case.
class JsonFields {
public:
    explicit JsonFields(const Value& object) {
        // Thrown inside a `read` function, this ends up in the catch of `Deliver`, which answers
        // the request with `Error`.
        if (!object.IsMap()) throw FormatError("a store record is no JSON object");
        // Keys that differ only in case fall together here, and the one visited last wins.
        for (const auto& [key, value] : object.AsMap()) m_fields.insert_or_assign(engine::Text::ToLower(key), value);
    }
    // A missing member and a null one read alike, here as "" and below as 0 or false, so a record
    // that lacks fields is still accepted.
    std::string String(std::string_view name) const { return Get(name).IsNull() ? "" : Get(name).ToString(); }
    int64_t Number(std::string_view name) const { return Get(name).IsNull() ? 0 : Get(name).ToInt64(); }
    bool Flag(std::string_view name) const { return !Get(name).IsNull() && Get(name).AsBool(); }

private:
    Value Get(std::string_view name) const {
        // The asked name is lowered like the stored keys: "OrderId" and a Java key "orderId" meet
        // as "orderid".
        const auto found = m_fields.find(engine::Text::ToLower(name));
        return found == m_fields.end() ? Value() : found->second;
    }

    std::map<std::string, Value, std::less<>> m_fields;
};

GoogleProduct ReadProduct(const Value& object) {
    const JsonFields json(object);
    return GoogleProduct{.Sku = json.String("Sku"),
                         .Title = json.String("Title"),
                         .Description = json.String("Description"),
                         .Price = json.String("Price"),
                         .PriceCurrencyCode = json.String("PriceCurrencyCode"),
                         .SubscriptionPeriod = json.String("SubscriptionPeriod"),
                         .Type = json.String("Type"),
                         .FreeTrialPeriod = json.String("FreeTrialPeriod"),
                         .IconUrl = json.String("IconUrl"),
                         .IntroductoryPrice = json.String("IntroductoryPrice"),
                         .IntroductoryPriceAmountMicros = json.Number("IntroductoryPriceAmountMicros"),
                         .IntroductoryPriceCycles = static_cast<int>(json.Number("IntroductoryPriceCycles")),
                         .IntroductoryPricePeriod = json.String("IntroductoryPricePeriod"),
                         .OriginalJson = json.String("OriginalJson"),
                         .OriginalPrice = json.String("OriginalPrice"),
                         .OriginalPriceAmountMicros = json.Number("OriginalPriceAmountMicros"),
                         .PriceAmountMicros = json.Number("PriceAmountMicros")};
}

GoogleTransaction ReadTransaction(const Value& object) {
    const JsonFields json(object);
    return GoogleTransaction{.Sku = json.String("Sku"),
                             .OrderId = json.String("OrderId"),
                             .PurchaseTime = json.Number("PurchaseTime"),
                             .Acknowledged = json.Flag("Acknowledged"),
                             .PurchaseState = static_cast<int>(json.Number("PurchaseState")),
                             .OriginalJson = json.String("OriginalJson"),
                             .DeveloperPayload = json.String("DeveloperPayload"),
                             .PackageName = json.String("PackageName"),
                             .PurchaseToken = json.String("PurchaseToken"),
                             .Signature = json.String("Signature"),
                             .AutoRenewing = json.Flag("AutoRenewing"),
                             .ObfuscatedProfileId = json.String("ObfuscatedProfileId"),
                             .ObfuscatedAccountId = json.String("ObfuscatedAccountId"),
                             .Price = json.String("Price")};
}

/// The array of a JSON text; an error for a text that is none.
ValueList ReadArray(const std::string& json) {
    const Value parsed = Json::Parse(json);
    if (!parsed.IsList()) throw FormatError("a store answer is no JSON array");
    return parsed.AsList();
}

Products ReadProducts(const std::string& json) {
    Products products;
    // One item that is no object throws out of the loop, so the whole answer is given up and no
    // partial list is delivered.
    for (const Value& item : ReadArray(json)) products.push_back(ModelExtensions::ToProduct(ReadProduct(item)));
    return products;
}

Transactions ReadTransactions(const std::string& json) {
    Transactions transactions;
    for (const Value& item : ReadArray(json))
        transactions.push_back(ModelExtensions::ToTransaction(ReadTransaction(item)));
    return transactions;
}

Transaction ReadFirstTransaction(const std::string& json) {
    Transactions transactions = ReadTransactions(json);
    // A purchase answer is an array, of which the first entry counts. An empty array is no error:
    // it gives a transaction with nothing set, and the event still says `Success`.
    return transactions.empty() ? Transaction{} : transactions.front();
}

Transaction ReadOneTransaction(const std::string& json) {
    // Finished and consumed purchases come as a single object, not as an array, so this does not
    // go through `ReadArray`.
    return ModelExtensions::ToTransaction(ReadTransaction(Json::Parse(json)));
}

std::string CodeName(int code) {
    // Codes outside -3 to 8 are given as digits, so an unlisted code such as 12 is logged as "12".
    return code >= -3 && code <= 8 ? std::string(EnumName(static_cast<GoogleResultState>(code))) : std::to_string(code);
}

/// Reads the payload on the main thread and raises the event. Only an `OK` answer with a text is read.
template <class Payload>
void Deliver(const SdkEvent<ResultState, Payload>& event, int code, std::string json,
             Payload (*read)(const std::string&)) {
    // The event is captured by reference and used only when the queued call runs, so the object
    // that holds it must outlive the queue. The text is moved into the closure because the Java
    // call has returned by then.
    Dispatcher::RunOnMainThread([&event, code, json = std::move(json), read] {
        const ResultState state = StateExtensions::ToResultState(static_cast<GoogleResultState>(code));
        Payload payload{};
        // A failed answer keeps its state and goes out with an empty payload, its text unread. A
        // successful one with an empty text also goes out empty, still as `Success`, since parsing
        // "" would turn it into an error.
        if (state == ResultState::Success && !json.empty()) {
            // Only the reading is guarded. The normal event is raised after this block, so an
            // exception from a subscriber is not taken for an unreadable answer.
            try {
                payload = read(json);
            } catch (const std::exception& error) {
                engine::Log::Error(fmt::format("The store's answer cannot be read: {}", error.what()));
                if (event.HasSubscribers()) event(ResultState::Error, Payload{});
                // Without this return the request would be answered twice, with `Error` and then
                // with `Success`.
                return;
            }
        }
        // Subscribers are looked up when the queued call runs, so an answer that was still waiting
        // when `Unsubscribe` ran is dropped here.
        if (event.HasSubscribers()) event(state, std::move(payload));
    });
}

// Gives "" for an argument that is null or was not passed, so a listener can ask for any index.
std::string TextAt(const JavaArguments& arguments, size_t index) {
    return index < arguments.size() && !arguments[index].IsNull() ? arguments[index].ToString() : "";
}

}  // namespace

MonetisationGoogleEvents::MonetisationGoogleEvents() : m_proxy(JavaObject::Make(std::string(kInterface))) {
    // The answers reach this object through its events; the backend keeps it for good once made.
    const auto line = [this](std::string_view pattern, const JavaArguments& arguments) {
        const int code = arguments.at(0).ToInt();
        // The code fills two places, so the pattern's numbers run one ahead of the Java arguments:
        // {0} is the code, {1} its name, {2} argument 1 and {3} argument 2. Patterns that stop at
        // {2} thus leave argument 2, the JSON, out of the log.
        log.Info(Format(pattern, code, CodeName(code), TextAt(arguments, 1), TextAt(arguments, 2)));
        return code;
    };
    m_proxy.Define("OnInitialisedListener", [this, line](const JavaArguments& arguments) -> JavaValue {
        const int code = line("OnInitialisedListener: [{0}] {1} : {2}", arguments);
        // This answer has no payload and a state type of its own, so it is queued here directly
        // and not through `Deliver`.
        Dispatcher::RunOnMainThread([this, code] {
            const auto state = StateExtensions::ToInitialisationState(static_cast<GoogleResultState>(code));
            if (OnInitialised.HasSubscribers()) OnInitialised(state);
        });
        return {};
    });
    m_proxy.Define("OnInventoryReceivedListener", [this, line](const JavaArguments& arguments) -> JavaValue {
        Deliver(OnInventoryReceived, line("OnInventoryReceivedListener: [{0}] {1} : {2}", arguments),
                TextAt(arguments, 2), &ReadProducts);
        return {};
    });
    m_proxy.Define("OnProductPurchasedListener", [this, line](const JavaArguments& arguments) -> JavaValue {
        // The name must match the method of the Java interface, as the proxy is called by name.
        // The read function has to fit the shape of the JSON: an array here, a single object for
        // the finished and consumed answers.
        Deliver(OnProductPurchased, line("OnProductPurchasedListener: [{0}] {1} : {2}", arguments),
                TextAt(arguments, 2), &ReadFirstTransaction);
        return {};
    });
    m_proxy.Define("OnTransactionFinishedListener", [this, line](const JavaArguments& arguments) -> JavaValue {
        Deliver(OnTransactionFinished, line("OnTransactionFinishedListener: [{0}] {1} : {2}", arguments),
                TextAt(arguments, 2), &ReadOneTransaction);
        return {};
    });
    m_proxy.Define("OnProductConsumedListener", [this, line](const JavaArguments& arguments) -> JavaValue {
        // This answer has one argument more than the others: argument 2 is the purchase token,
        // logged through {3}, and the JSON moves to argument 3. Reading index 2 here would parse
        // the token as JSON.
        const int code = line("OnProductConsumedListener: [{0}] {1} : {2} purchaseToken: {3}", arguments);
        Deliver(OnProductConsumed, code, TextAt(arguments, 3), &ReadOneTransaction);
        return {};
    });
    m_proxy.Define("OnPurchaseHistoryListener", [this, line](const JavaArguments& arguments) -> JavaValue {
        Deliver(OnPurchaseHistoryReceived, line("OnPurchaseHistoryListener: [{0}] {1} : {2}", arguments),
                TextAt(arguments, 2), &ReadTransactions);
        return {};
    });
    m_proxy.Define("OnPendingPurchasesListener", [this, line](const JavaArguments& arguments) -> JavaValue {
        Deliver(OnPendingPurchasesReceived, line("OnPendingPurchasesListener: [{0}] {1} : {2}", arguments),
                TextAt(arguments, 2), &ReadTransactions);
        return {};
    });
    m_proxy.Define("OnPurchasesListener", [this, line](const JavaArguments& arguments) -> JavaValue {
        Deliver(OnPurchasesReceived, line("OnPurchasesListener: [{0}] {1} : {2}", arguments), TextAt(arguments, 2),
                &ReadTransactions);
        return {};
    });
}

// Needs `monetisationEvents` to be set. Each event goes to the handler of the same name on this
// backend.
void MonetisationGoogle::Subscribe() {
    MonetisationGoogleEvents& events = *monetisationEvents;
    events.OnInitialised += {this, &MonetisationGoogle::OnInitialisedHandler};
    events.OnInventoryReceived += {this, &MonetisationGoogle::OnInventoryReceivedHandler};
    events.OnProductPurchased += {this, &MonetisationGoogle::OnProductPurchasedHandler};
    events.OnTransactionFinished += {this, &MonetisationGoogle::OnTransactionFinishedHandler};
    events.OnProductConsumed += {this, &MonetisationGoogle::OnProductConsumedHandler};
    events.OnPurchaseHistoryReceived += {this, &MonetisationGoogle::OnPurchaseHistoryReceivedHandler};
    events.OnPendingPurchasesReceived += {this, &MonetisationGoogle::OnPendingPurchasesReceivedHandler};
    events.OnPurchasesReceived += {this, &MonetisationGoogle::OnPurchasesReceivedHandler};
}

// Has to mirror `Subscribe` line by line: a handler added there and forgotten here would still be
// called for answers that arrive after `Dispose`.
void MonetisationGoogle::Unsubscribe() {
    MonetisationGoogleEvents& events = *monetisationEvents;
    events.OnInitialised -= {this, &MonetisationGoogle::OnInitialisedHandler};
    events.OnInventoryReceived -= {this, &MonetisationGoogle::OnInventoryReceivedHandler};
    events.OnProductPurchased -= {this, &MonetisationGoogle::OnProductPurchasedHandler};
    events.OnTransactionFinished -= {this, &MonetisationGoogle::OnTransactionFinishedHandler};
    events.OnProductConsumed -= {this, &MonetisationGoogle::OnProductConsumedHandler};
    events.OnPurchaseHistoryReceived -= {this, &MonetisationGoogle::OnPurchaseHistoryReceivedHandler};
    events.OnPendingPurchasesReceived -= {this, &MonetisationGoogle::OnPendingPurchasesReceivedHandler};
    events.OnPurchasesReceived -= {this, &MonetisationGoogle::OnPurchasesReceivedHandler};
}

void MonetisationGoogle::Initialise() {
    const JavaObject activity = Bridge::FindClass(Bridge::kPlayerClass).Get("currentActivity").AsObject();
    // The events object and its subscriptions come before the Java object, which is given the
    // proxy when constructed and may answer from then on. An answer that found no subscriber would
    // be lost.
    monetisationEvents = New<MonetisationGoogleEvents>();
    Subscribe();
    monetisation = Bridge::Construct(kJavaClass, monetisationEvents->Proxy(), false);
    monetisation.Call("NativeInitialise", activity);
    // Comes after the construction, because `EnableDebug` does nothing while `monetisation` is
    // unset.
    EnableDebug(LogHelper::IsDebugEnabled);
}

void MonetisationGoogle::Dispose() {
    // Cleared first, so that the backend already counts as uninitialised while the Java side shuts
    // down. Both checks below allow a `Dispose` without an earlier `Initialise`.
    IsInitialised = false;
    if (monetisation) monetisation.Call("NativeFinalise");
    // The events object is only unsubscribed, not released: answers already queued still refer to
    // its events.
    if (monetisationEvents) Unsubscribe();
}

void MonetisationGoogle::QueryInventory(std::vector<std::string> productIds) {
    if (monetisation) monetisation.Call("NativeQueryInventory", AndroidJavaExtensions::ToJavaArray(productIds));
}

void MonetisationGoogle::PurchaseProduct(std::string productId) {
    if (monetisation) monetisation.Call("NativePurchaseProduct", std::move(productId));
}

void MonetisationGoogle::FinishPendingTransaction(std::string transactionId) {
    if (monetisation) monetisation.Call("NativeAcknowledgePurchase", std::move(transactionId));
}

void MonetisationGoogle::ConsumeProduct(std::string transactionId) {
    if (monetisation) monetisation.Call("NativeConsumePurchase", std::move(transactionId));
}

// Needs no Java object and so answers even before `Initialise`. The handler runs inside this call,
// before it returns to the caller.
void MonetisationGoogle::RestoreProducts() { OnProductsRestoredHandler(ResultState::DeveloperError, {}); }

bool MonetisationGoogle::IsStoreAvailable() {
    // The check comes first and short-circuits, so the Java object is called only once it exists.
    // The call waits for its result, unlike the requests answered through events.
    return monetisation && monetisation.Call("NativeIsStoreAvailable").AsBool();
}

bool MonetisationGoogle::IsSubscriptionSupported() {
    return monetisation && monetisation.Call("NativeIsSubscriptionSupported").AsBool();
}

void MonetisationGoogle::QueryPurchaseHistory() {
    if (monetisation) monetisation.Call("NativeQueryPurchaseHistory");
}

void MonetisationGoogle::QueryPendingPurchases() {
    if (monetisation) monetisation.Call("NativeQueryPendingPurchases");
}

void MonetisationGoogle::QueryPurchases() {
    if (monetisation) monetisation.Call("NativeQueryPurchases");
}

void MonetisationGoogle::EnableDebug(bool enable) {
    if (monetisation) monetisation.Call("NativeEnableDebug", enable);
}

void MonetisationGoogle::SetApplicationUsername(std::string username) {
    if (monetisation) monetisation.Call("NativeSetApplicationUsername", std::move(username));
}

// Builds the array with `java.lang.reflect.Array`: `newInstance` fixes the length, then each text
// is set by index. Two ids take one creation and two `set` calls; an empty list gives an array of
// length 0, not null.
JavaValue AndroidJavaExtensions::ToJavaArray(const std::vector<std::string>& texts) {
    const JavaObject arrays = Bridge::FindClass("java.lang.reflect.Array");
    const JavaValue array =
        arrays.Call("newInstance", Bridge::FindClass("java.lang.String"), static_cast<int>(texts.size()));
    // Java's reflection takes an `int` index, hence the cast. A new `String[]` holds nulls, so
    // every slot has to be filled.
    for (size_t i = 0; i < texts.size(); ++i) arrays.Call("set", array, static_cast<int>(i), texts[i]);
    return array;
}

}  // namespace Morvane::Nerith::MonetisationCore::Monetisation
