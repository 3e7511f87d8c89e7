/*
 * Puts one facade in front of a store backend. Requests go down to the backend, most of them only
 * once it is initialised; answers come back through relays that the constructor hangs on the
 * backend's events and that raise the facade's own. Initialise therefore has to succeed before the
 * other store requests have any effect. The destructor takes the relays off again, while Dispose
 * drops the facade's subscribers and shuts the backend down.
 */
#include "shop/storesdk/MonetisationCore.h"

#include "shop/storesdk/Logger.h"
#include "shop/storesdk/MonetisationGoogle.h"

namespace Morvane::Nerith::MonetisationCore {

// The mode is not read: whichever is passed, the backend is the Google one.
MonetisationCore::MonetisationCore(SimulationMode) : MonetisationCore(New<Monetisation::MonetisationGoogle>()) {}

// The backend must not be null, since Relay dereferences it at once.
MonetisationCore::MonetisationCore(Ref<MonetisationBase> backend) : monetisation(std::move(backend)) { Relay(); }

// The relays capture this facade's address, and the backend is held by a shared reference that may
// outlive the facade. A relay left behind would call into a destroyed object.
MonetisationCore::~MonetisationCore() { Unrelay(); }

// Called once, from the constructor; a second call would risk each answer being raised twice.
void MonetisationCore::Relay() {
    MonetisationBase& backend = *monetisation;
    // Each relay raises the facade's event of the same name, when it has subscribers.
    backend.OnInitialised += {this, [this](InitialisationState state) {
                                  if (OnInitialised.HasSubscribers()) OnInitialised(state);
                              }};
    backend.OnInventoryReceived += {this, [this](ResultState state, Products products) {
                                        if (OnInventoryReceived.HasSubscribers()) OnInventoryReceived(state, products);
                                    }};
    backend.OnProductPurchased += {this, [this](ResultState state, Transaction transaction) {
                                       if (OnProductPurchased.HasSubscribers()) OnProductPurchased(state, transaction);
                                   }};
    backend.OnTransactionFinished += {this, [this](ResultState state, Transaction transaction) {
                                          if (OnTransactionFinished.HasSubscribers())
                                              OnTransactionFinished(state, transaction);
                                      }};
    backend.OnProductConsumed += {this, [this](ResultState state, Transaction transaction) {
                                      if (OnProductConsumed.HasSubscribers()) OnProductConsumed(state, transaction);
                                  }};
    backend.OnProductsRestored += {this, [this](ResultState state, Transactions transactions) {
                                       if (OnProductsRestored.HasSubscribers()) OnProductsRestored(state, transactions);
                                   }};
    backend.OnPurchaseHistoryReceived += {this, [this](ResultState state, Transactions transactions) {
                                              if (OnPurchaseHistoryReceived.HasSubscribers())
                                                  OnPurchaseHistoryReceived(state, transactions);
                                          }};
    backend.OnPendingPurchasesReceived += {this, [this](ResultState state, Transactions transactions) {
                                               if (OnPendingPurchasesReceived.HasSubscribers())
                                                   OnPendingPurchasesReceived(state, transactions);
                                           }};
    backend.OnPurchasesReceived += {this, [this](ResultState state, Transactions transactions) {
                                        if (OnPurchasesReceived.HasSubscribers())
                                            OnPurchasesReceived(state, transactions);
                                    }};
}

// Clear removes every handler on the backend's events, not just this facade's relays, so a backend
// shared with another listener would go silent for that one as well.
void MonetisationCore::Unrelay() {
    MonetisationEvents& backend = *monetisation;
    backend.OnInitialised.Clear();
    backend.OnInventoryReceived.Clear();
    backend.OnProductPurchased.Clear();
    backend.OnTransactionFinished.Clear();
    backend.OnProductConsumed.Clear();
    backend.OnProductsRestored.Clear();
    backend.OnPurchaseHistoryReceived.Clear();
    backend.OnPendingPurchasesReceived.Clear();
    backend.OnPurchasesReceived.Clear();
}

// Not guarded by IsInitialized(), because this is the call that leads to that state.
void MonetisationCore::Initialise() { monetisation->Initialise(); }

// Before initialisation the request is dropped without an event, so a caller waiting for
// OnInventoryReceived gets no answer from this call. The other guarded requests below behave
// alike.
void MonetisationCore::QueryInventory(std::vector<std::string> productIds) {
    if (IsInitialized()) monetisation->QueryInventory(std::move(productIds));
}

void MonetisationCore::PurchaseProduct(std::string productId) {
    if (IsInitialized()) monetisation->PurchaseProduct(std::move(productId));
}

void MonetisationCore::FinishPendingTransaction(std::string transactionId) {
    if (IsInitialized()) monetisation->FinishPendingTransaction(std::move(transactionId));
}

void MonetisationCore::ConsumeProduct(std::string transactionId) {
    if (IsInitialized()) monetisation->ConsumeProduct(std::move(transactionId));
}

void MonetisationCore::RestoreProducts() {
    if (IsInitialized()) monetisation->RestoreProducts();
}

// False can mean either that the store is unavailable or that initialisation has not succeeded; in
// the second case the backend is not asked.
bool MonetisationCore::IsStoreAvailable() { return IsInitialized() && monetisation->IsStoreAvailable(); }

bool MonetisationCore::IsSubscriptionSupported() { return IsInitialized() && monetisation->IsSubscriptionSupported(); }

void MonetisationCore::QueryPurchaseHistory() {
    if (IsInitialized()) monetisation->QueryPurchaseHistory();
}

void MonetisationCore::QueryPendingPurchases() {
    if (IsInitialized()) monetisation->QueryPendingPurchases();
}

void MonetisationCore::QueryPurchases() {
    if (IsInitialized()) monetisation->QueryPurchases();
}

// Works before initialisation too, so the initialisation itself can be logged. The switch is
// static and thus shared by all LogHelper instances, each of which picks it up at its next Info.
void MonetisationCore::EnableDebug(bool enable) {
    LogHelper::IsDebugEnabled = enable;
    monetisation->EnableDebug(enable);
}

void MonetisationCore::SetApplicationUsername(std::string username) {
    if (IsInitialized()) monetisation->SetApplicationUsername(std::move(username));
}

// The facade's subscribers go first, so whatever the backend may raise while it is being disposed
// of finds no one to call. The relays stay in place until the destructor, and the backend is kept,
// so handlers subscribed after this call can still be reached.
void MonetisationCore::Dispose() {
    OnInitialised.Clear();
    OnInventoryReceived.Clear();
    OnProductPurchased.Clear();
    OnTransactionFinished.Clear();
    OnProductConsumed.Clear();
    OnProductsRestored.Clear();
    OnPurchaseHistoryReceived.Clear();
    OnPendingPurchasesReceived.Clear();
    OnPurchasesReceived.Clear();
    monetisation->Dispose();
}

}  // namespace Morvane::Nerith::MonetisationCore
