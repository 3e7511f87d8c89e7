#pragma once

#include "shop/storesdk/MonetisationBase.h"

namespace Morvane::Nerith::MonetisationCore::Util::DummyHelper {

/// A transaction with only these two set.
Transaction CreateDummyTransaction(std::string productId, std::string transactionId);
/// "dummy-product-0" / "dummy-transaction-0" and on; none below 1.
Transactions CreateDummyTransactionList(int quantity);

}  // namespace Morvane::Nerith::MonetisationCore::Util::DummyHelper

namespace Morvane::Nerith::MonetisationCore::Monetisation {

/// A store that makes its answers up: every request is answered through `Answer`, and every list answer holds as many
/// made-up purchases as were asked for so far, whatever their answer.
class MadeUpMonetisation : public MonetisationBase {
public:
    void Dispose() override { IsInitialised = false; }
    /// Starts at once.
    void Initialise() override;
    void QueryInventory(std::vector<std::string> productIds) override;
    void PurchaseProduct(std::string productId) override;
    void FinishPendingTransaction(std::string transactionId) override;
    void ConsumeProduct(std::string transactionId) override;
    void RestoreProducts() override;
    bool IsStoreAvailable() override { return m_available; }
    bool IsSubscriptionSupported() override { return m_available; }
    void QueryPurchaseHistory() override;
    void QueryPendingPurchases() override;
    void QueryPurchases() override;
    void EnableDebug(bool) override {}
    void SetApplicationUsername(std::string) override {}

    /// Handed out by every inventory answer, and emptied and filled again by the next query.
    Products dummyProducts;
    int counter = 0;  // purchases asked for, whatever their answer

protected:
    explicit MadeUpMonetisation(bool available) : m_available(available) {}
    /// Answers the request named `title` with a state, now or later.
    virtual void Answer(std::string title, std::function<void(ResultState)> reply) = 0;
    /// A store that refuses everything sends no made-up data with its refusals.
    virtual bool SendsMadeUpData() const { return true; }

private:
    template <class T>
    T MadeUp(T value) const {
        return SendsMadeUpData() ? std::move(value) : T{};
    }
    /// Answers a list request with the made-up purchases.
    void AnswerList(std::string title, void (MonetisationBase::*handler)(ResultState, Transactions));

    bool m_available;
};

/// A store where everything succeeds at once, inside the call.
class MonetisationDummySuccess : public MadeUpMonetisation {
public:
    MonetisationDummySuccess() : MadeUpMonetisation(true) {}

private:
    void Answer(std::string, std::function<void(ResultState)> reply) override { reply(ResultState::Success); }
};

/// A store that starts and then fails every request with `ServiceUnavailable`, at once.
class MonetisationDummyError : public MadeUpMonetisation {
public:
    MonetisationDummyError() : MadeUpMonetisation(false) {}

private:
    void Answer(std::string, std::function<void(ResultState)> reply) override {
        reply(ResultState::ServiceUnavailable);
    }
    bool SendsMadeUpData() const override { return false; }
};

}  // namespace Morvane::Nerith::MonetisationCore::Monetisation
