/*
 * Raises a backend's events: a backend passes each answer to the matching handler here, which
 * forwards it to the event if anyone has subscribed. Only the initialisation handler also keeps
 * state, the IsInitialised flag.
 */
#include "shop/storesdk/MonetisationBase.h"

#include "engine/core/Errors.h"

namespace Morvane::Nerith::MonetisationCore {

void MonetisationBase::OnInitialisedHandler(InitialisationState state) {
    // Set before the event is raised, so a subscriber that reads IsInitialised during the call
    // already sees the new state.
    IsInitialised = state == InitialisationState::Success;
    if (OnInitialised.HasSubscribers()) OnInitialised(state);
}

void MonetisationBase::OnInventoryReceivedHandler(ResultState state, Products products) {
    // The check and the raise lock the event separately, and the handlers run after the lock is
    // released, so a subscriber may add or remove handlers from inside its call.
    if (OnInventoryReceived.HasSubscribers()) OnInventoryReceived(state, std::move(products));
}

void MonetisationBase::OnProductPurchasedHandler(ResultState state, Transaction transaction) {
    if (OnProductPurchased.HasSubscribers()) OnProductPurchased(state, std::move(transaction));
}

void MonetisationBase::OnTransactionFinishedHandler(ResultState state, Transaction transaction) {
    if (OnTransactionFinished.HasSubscribers()) OnTransactionFinished(state, std::move(transaction));
}

void MonetisationBase::OnProductConsumedHandler(ResultState state, Transaction transaction) {
    if (OnProductConsumed.HasSubscribers()) OnProductConsumed(state, std::move(transaction));
}

void MonetisationBase::OnProductsRestoredHandler(ResultState state, Transactions transactions) {
    if (OnProductsRestored.HasSubscribers()) OnProductsRestored(state, std::move(transactions));
}

void MonetisationBase::OnPurchaseHistoryReceivedHandler(ResultState state, Transactions transactions) {
    if (OnPurchaseHistoryReceived.HasSubscribers()) OnPurchaseHistoryReceived(state, std::move(transactions));
}

void MonetisationBase::OnPendingPurchasesReceivedHandler(ResultState state, Transactions transactions) {
    if (OnPendingPurchasesReceived.HasSubscribers()) OnPendingPurchasesReceived(state, std::move(transactions));
}

void MonetisationBase::OnPurchasesReceivedHandler(ResultState state, Transactions transactions) {
    if (OnPurchasesReceived.HasSubscribers()) OnPurchasesReceived(state, std::move(transactions));
}

// Never returns; the bool result only lets the yes/no queries write it as their return expression.
bool MonetisationBase::NotImplemented(std::string_view operation) {
    throw engine::StateError(std::string(operation) + " is not implemented by this store backend");
}

}  // namespace Morvane::Nerith::MonetisationCore
