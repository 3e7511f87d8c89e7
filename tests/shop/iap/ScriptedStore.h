/*
 * Stands in for the payment provider in tests of the store front. A test sets the public fields to
 * choose the outcomes, and each operation calls back before it returns, so the results can be
 * checked on the next line. A successful payment joins the unconsumed list, is reported by the
 * next listing and leaves the list once it is consumed. ScriptedFront connects such a store to a
 * front of its own.
 */
#pragma once

#include <map>
#include <set>

#include "engine/core/Text.h"
#include "shop/iap/CurrencyLocalStoreProduct.h"
#include "shop/iap/IAPResult.h"
#include "shop/iap/IAPTransaction.h"
#include "shop/iap/IIAPProvider.h"
#include "shop/iap/InAppPurchase.h"
#include "shop/iap/RemoteStoreProductInfo.h"

/// A store that answers each operation at once, as it has been told to, and notes what it was asked.
class ScriptedStore : public engine::Object, public Tarvo::IAP::IIAPProvider {
public:
    using Code = Tarvo::IAPResult::Code;
    using Result = Ref<Tarvo::IAPResult>;

    void EnsureAvailable(Action<Result> callback) override {
        calls.push_back("EnsureAvailable");
        callback(New<Tarvo::IAPResult>(available));
    }
    void QueryInventory(Products products, Action<Result, PriceInfos> callback) override {
        calls.push_back("QueryInventory");
        // With nullPrices set and the inventory code left at Success, the front receives a success
        // that has no price list at all, which is a different case from a failed query.
        if (inventory != Code::Success || nullPrices) return callback(New<Tarvo::IAPResult>(inventory), std::nullopt);
        // The list begins with a null entry, so every query that returns prices also requires the
        // front to skip a null.
        std::vector<Ref<Tarvo::IAP::IRemoteStoreProductInfo>> infos{nullptr};
        for (const auto& product : products) {
            const std::string id = product->ProductIdentifier();
            if (unpriced.contains(id)) continue;
            const auto given = prices.find(id);
            infos.push_back(given != prices.end()
                                ? given->second
                                : New<Tarvo::IAP::RemoteStoreProductInfo>(id, "¥6.00", "6.00", Decimal(6), "CNY"));
        }
        callback(New<Tarvo::IAPResult>(Code::Success), infos);
    }
    void GetUnconsumedPurchases(Products, Action<Result, Transactions> callback) override {
        calls.push_back("GetUnconsumedPurchases");
        // A failed listing hands over an empty list, even when purchases are waiting.
        callback(New<Tarvo::IAPResult>(listing), listing == Code::Success ? unconsumed : Transactions{});
    }
    void StartPurchase(Ref<Tarvo::IAP::ILocalStoreProduct> product,
                       Action<Result, Ref<Tarvo::IAP::IIAPTransaction>> callback) override {
        calls.push_back("StartPurchase " + product->ProductIdentifier());
        const auto result = New<Tarvo::IAPResult>(payment);
        // Set before the payment is judged, so failed and successful results both carry it.
        result->AttemptConsolidation = alreadyOwned;
        if (payment != Code::Success) return callback(result, nullptr);
        // nextOrder does not advance by itself. Two purchases share the id "order-1" unless the
        // test changes it in between.
        const auto paid = Paid(product->ProductIdentifier(), nextOrder);
        unconsumed.push_back(paid);
        callback(result, paid);
    }
    void ConsumePurchase(Ref<Tarvo::IAP::IIAPTransaction> transaction, Action<Result> callback) override {
        // Noted before the outcome is known, so failed attempts are listed as well. The
        // transaction then stays unconsumed and the next listing returns it again.
        consumed.push_back(transaction->TransactionId());
        if (consumption == Code::Success) std::erase(unconsumed, transaction);
        callback(New<Tarvo::IAPResult>(consumption));
    }
    std::string SanitiseProductIdentifier(std::string_view productId) const override {
        return engine::Text::ToLower(productId);
    }
    void SetUserID(std::string_view userId) override { user = userId; }

    static Ref<Tarvo::IAP::IAPTransaction> Paid(std::string product, std::string order) {
        // Built before the order is moved into the transaction, while its text is still there:
        // "order-1" gives "token-order-1".
        const std::string token = "token-" + order;
        return New<Tarvo::IAP::IAPTransaction>(std::move(product), std::move(order), token);
    }

    Code available = Code::Success;
    Code inventory = Code::Success;
    bool nullPrices = false;
    // The keys here and in prices are compared with the product's current identifier. Registration
    // rewrites that to lower case, so the keys have to be lower case too.
    std::set<std::string> unpriced;
    std::map<std::string, Ref<Tarvo::IAP::IRemoteStoreProductInfo>> prices;
    Code listing = Code::Success;
    Code payment = Code::Success;
    bool alreadyOwned = false;
    Code consumption = Code::Success;
    std::string nextOrder = "order-1";
    Transactions unconsumed;
    std::vector<std::string> calls;
    std::vector<std::string> consumed;
    std::string user;
};

inline Ref<Tarvo::IAP::GemsLocalStoreProduct> GemsPack(std::string id, int gems) {
    const auto product = New<Tarvo::IAP::GemsLocalStoreProduct>();
    product->m_productIdentifier = std::move(id);
    // The name follows from the amount, so 300 gems give "gems300" and two packs of equal size
    // share a name.
    product->m_analyticsName = "gems" + std::to_string(gems);
    product->m_numGems = gems;
    product->m_usdPriceEstimation = 6;
    return product;
}

/// A store front of its own over a scripted store, so the game's own one is left alone.
struct ScriptedFront {
    // Both members are already built when this body runs, although store is declared after front.
    ScriptedFront() { front->mProvider = store; }

    Ref<Tarvo::InAppPurchase> front = New<Tarvo::InAppPurchase>();
    Ref<ScriptedStore> store = New<ScriptedStore>();
};
