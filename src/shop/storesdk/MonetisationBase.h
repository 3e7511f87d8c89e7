#pragma once

#include <mutex>

#include "foundation/Prelude.h"
#include "shop/storesdk/Models.h"

namespace Morvane::Nerith::MonetisationCore {

using Products = std::vector<Product>;
using Transactions = std::vector<Transaction>;

using InitialisationHandler = Action<InitialisationState>;
using InventoryHandler = Action<ResultState, Products>;
using ProductPurchaseHandler = Action<ResultState, Transaction>;
using FinishTransactionHandler = Action<ResultState, Transaction>;
using ConsumeProductHandler = Action<ResultState, Transaction>;
using RestoreProductsHandler = Action<ResultState, Transactions>;
using PurchaseHistoryHandler = Action<ResultState, Transactions>;
using PendingPurchasesHandler = Action<ResultState, Transactions>;
using PurchasesHandler = Action<ResultState, Transactions>;

/// An event whose subscribers may be added and removed from any thread. A subscriber is its object and method, so a
/// new handler for the same method of the same object removes it; it is called on whatever thread raises the event.
template <class... Args>
class SdkEvent {
public:
    void operator+=(Action<Args...> handler) {
        const std::lock_guard lock(m_mutex);
        m_handlers += std::move(handler);
    }
    void operator-=(const Action<Args...>& handler) {
        const std::lock_guard lock(m_mutex);
        m_handlers -= handler;
    }
    void Clear() {
        const std::lock_guard lock(m_mutex);
        m_handlers.Clear();
    }
    bool HasSubscribers() const {
        const std::lock_guard lock(m_mutex);
        return static_cast<bool>(m_handlers);
    }
    void operator()(Args... args) const {
        Event<Args...> snapshot;
        {
            const std::lock_guard lock(m_mutex);
            snapshot = m_handlers;
        }
        snapshot(args...);
    }

private:
    mutable std::mutex m_mutex;
    Event<Args...> m_handlers;
};

/// The nine answers of a store, one event each.
struct MonetisationEvents {
    SdkEvent<InitialisationState> OnInitialised;
    SdkEvent<ResultState, Products> OnInventoryReceived;
    SdkEvent<ResultState, Transaction> OnProductPurchased;
    SdkEvent<ResultState, Transaction> OnTransactionFinished;
    SdkEvent<ResultState, Transaction> OnProductConsumed;
    SdkEvent<ResultState, Transactions> OnProductsRestored;
    SdkEvent<ResultState, Transactions> OnPurchaseHistoryReceived;
    SdkEvent<ResultState, Transactions> OnPendingPurchasesReceived;
    SdkEvent<ResultState, Transactions> OnPurchasesReceived;
};

/// What a store backend does. Each request is answered later by one event; only the yes/no queries return.
class IMonetisation {
public:
    virtual ~IMonetisation() = default;

    virtual void Initialise() = 0;
    virtual void QueryInventory(std::vector<std::string> productIds) = 0;
    virtual void PurchaseProduct(std::string productId) = 0;
    virtual void FinishPendingTransaction(std::string transactionId) = 0;
    virtual void ConsumeProduct(std::string transactionId) = 0;
    virtual void RestoreProducts() = 0;
    virtual bool IsStoreAvailable() = 0;
    virtual bool IsSubscriptionSupported() = 0;
    virtual void QueryPurchaseHistory() = 0;
    virtual void QueryPendingPurchases() = 0;
    virtual void QueryPurchases() = 0;
    virtual void EnableDebug(bool enable) = 0;
    virtual void SetApplicationUsername(std::string username) = 0;
};

/// The base of the store backends: the events, and the relays through which a backend raises them. A backend overrides
/// every operation; those of the base throw.
class MonetisationBase : public Object, public IMonetisation, public MonetisationEvents {
public:
    virtual void Dispose() { IsInitialised = false; }
    void Initialise() override { NotImplemented("Initialise"); }
    void QueryInventory(std::vector<std::string>) override { NotImplemented("QueryInventory"); }
    void PurchaseProduct(std::string) override { NotImplemented("PurchaseProduct"); }
    void FinishPendingTransaction(std::string) override { NotImplemented("FinishPendingTransaction"); }
    void ConsumeProduct(std::string) override { NotImplemented("ConsumeProduct"); }
    void RestoreProducts() override { NotImplemented("RestoreProducts"); }
    bool IsStoreAvailable() override { return NotImplemented("IsStoreAvailable"); }
    bool IsSubscriptionSupported() override { return NotImplemented("IsSubscriptionSupported"); }
    void QueryPurchaseHistory() override { NotImplemented("QueryPurchaseHistory"); }
    void QueryPendingPurchases() override { NotImplemented("QueryPendingPurchases"); }
    void QueryPurchases() override { NotImplemented("QueryPurchases"); }
    void EnableDebug(bool) override { NotImplemented("EnableDebug"); }
    void SetApplicationUsername(std::string) override { NotImplemented("SetApplicationUsername"); }

    /// Initialised only by a `Success`; any other answer makes it uninitialised again.
    void OnInitialisedHandler(InitialisationState state);
    void OnInventoryReceivedHandler(ResultState state, Products products);
    void OnProductPurchasedHandler(ResultState state, Transaction transaction);
    void OnTransactionFinishedHandler(ResultState state, Transaction transaction);
    void OnProductConsumedHandler(ResultState state, Transaction transaction);
    void OnProductsRestoredHandler(ResultState state, Transactions transactions);
    void OnPurchaseHistoryReceivedHandler(ResultState state, Transactions transactions);
    void OnPendingPurchasesReceivedHandler(ResultState state, Transactions transactions);
    void OnPurchasesReceivedHandler(ResultState state, Transactions transactions);

    std::atomic<bool> IsInitialised = false;

private:
    [[noreturn]] static bool NotImplemented(std::string_view operation);
};

}  // namespace Morvane::Nerith::MonetisationCore
