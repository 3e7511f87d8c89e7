/*
 * Takes a product from payment to a delivered grant, and picks up paid purchases that the provider
 * still lists as unconsumed. Both entry points wait for EnsureReady, then mark the service busy
 * and ask the provider. A purchase runs through StartPurchase into MakePurchase_SecondPart, while
 * a consolidation handles a whole list in ConsolidatePurchases_SecondPart. The two paths meet in
 * FinalisePurchase, where the shared transaction history decides whether an order is granted, and
 * in SaveThen, whose answer decides whether the order is consumed.
 */
#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/logging/TarvoLogger.h"
#include "engine/core/Format.h"
#include "foundation/logging/ZQ.h"
#include "offers/news/NewsOfferManager.h"
#include "regional/identity/QRVZqeToviSend.h"
#include "save/PersistenceManager.h"
#include "shop/iap/IAPTransaction.h"
#include "shop/iap/IIAPProvider.h"
#include "shop/iap/InAppPurchase.h"
#include "shop/iap/ReconcilableIAP.h"

// Every step sets its state before it calls the provider and clears the busy flag before it calls its own caller, so a
// provider may answer inside the call and a caller may start the next operation from its callback. The grant is saved
// before the caller hears of it, and the store hears that it was delivered only once that save is on the device.

namespace Tarvo {

using tovi_test::MsgLevel;

namespace {

constexpr std::string_view kLogClass = "InAppPurchase";

void RemoteLog(MsgLevel level, std::string_view name, const std::string& line) {
    tovi_test::SendLog(level, kLogClass, name, line);
}

// Gives the full text when the transaction is the known concrete type and falls back to the bare
// id for other implementations. The transaction must not be null.
std::string TextOf(const Ref<IAP::IIAPTransaction>& transaction) {
    if (const auto known = transaction.As<IAP::IAPTransaction>()) return known->ToString();
    return transaction->TransactionId();
}

}  // namespace

// A null product or callback throws before the provider is involved, so the callback is not used
// for those two errors. onPurchaseConfirmed may be empty, and the offer key may be absent.
void InAppPurchase::MakePurchase(Product product, TarvoAnalytics::EIAPOrigin origin, Action<Ref<IAPResult>> callback,
                                 Action<> onPurchaseConfirmed, std::optional<std::string> iapPackOfferNameKey) {
    // This line is logged before the null check below, so it has to guard against a null product
    // itself.
    RemoteLog(MsgLevel::Info, "MakePurchase", "MakePurchase start: " + (product ? product->ProductIdentifier() : ""));
    if (!product) {
        RemoteLog(MsgLevel::Error, "MakePurchase", "MakePurchase product is null");
        throw ArgumentError("product: nothing to buy");
    }
    if (!callback) {
        RemoteLog(MsgLevel::Error, "MakePurchase", "MakePurchase callback is null");
        throw ArgumentError("callback: a purchase must be answered");
    }
    EnsureReady({this, [=, this](Ref<IAPResult> ready) {
                     // The busy flag is not set until the provider is ready, so this failure goes
                     // straight to the caller with nothing to clear.
                     if (!ready->IsSuccess()) {
                         RemoteLog(MsgLevel::Error, "MakePurchase", "EnsureReady failed: " + ready->ToString());
                         return callback(ready);
                     }
                     RemoteLog(MsgLevel::Info, "MakePurchase", "EnsureReady: " + ready->ToString());
                     TrySetBusy(Process::MakePurchase);
                     StartPurchase(product, origin, callback, onPurchaseConfirmed, iapPackOfferNameKey);
                 }});
}

// Sorts the provider's answer into three paths: paid, failed but worth looking for an unconsumed
// purchase, and plainly failed. The first two can both end in the same paid step.
void InAppPurchase::StartPurchase(Product product, TarvoAnalytics::EIAPOrigin origin, Action<Ref<IAPResult>> callback,
                                  Action<> onPurchaseConfirmed, std::optional<std::string> offerKey) {
    // Offer key and origin are put on the transaction first, because FinalisePurchase hands that
    // same transaction to the product, the history and analytics.
    const auto paid = [=, this](const Ref<IAPResult>& result, const Transaction& transaction) {
        transaction->SetIapPackOfferNameKey(offerKey);
        transaction->SetOrigin(std::string(EnumName(origin)));
        RemoteLog(MsgLevel::Info, "MakePurchase",
                  Concat("Purchase paid: ", transaction->TransactionId(), " offer: ", offerKey.value_or("null"),
                         " origin: ", EnumName(origin)));
        // This runs once payment is known but before the grant, so it must not rely on the goods
        // being there. It also runs when the history then refuses the order.
        if (onPurchaseConfirmed) onPurchaseConfirmed();
        MakePurchase_SecondPart(product, transaction, callback);
    };
    // Looks for an earlier payment of the same product that was never consumed and continues with
    // it as if it had just been paid. If the listing fails or holds no match, the caller gets the
    // original failure, not the listing's result.
    const auto consolidateInstead = [=, this](const Ref<IAPResult>& failure) {
        mProvider->GetUnconsumedPurchases(
            {product}, {this, [=, this](Ref<IAPResult> listed, std::vector<Transaction> transactions) {
                            if (listed->IsSuccess()) {
                                for (const Transaction& transaction : transactions) {
                                    // Null entries and other products are passed over, and the
                                    // first match ends the search. If two unconsumed orders of
                                    // this product are listed, only the first is handled here and
                                    // the second stays for a later consolidation.
                                    if (transaction && transaction->ProductIdentifier() == product->ProductIdentifier())
                                        return paid(New<IAPResult>(IAPResult::Code::Success), transaction);
                                }
                            }
                            PurchaseFailed(product, failure, callback);
                        }});
    };
    mProvider->StartPurchase(product,
                             {this, [=, this](Ref<IAPResult> result, Ref<IAP::IIAPTransaction> transaction) {
                                  result->Process = Process::MakePurchase;
                                  if (result->IsSuccess()) return paid(result, transaction);
                                  // This is tested only after success has been ruled out, and
                                  // before the error log, so a purchase that may still be rescued
                                  // is not reported as failed yet.
                                  if (result->AttemptConsolidation) return consolidateInstead(result);
                                  // A cancelled or pending purchase is not logged as a shop error,
                                  // but it still goes through PurchaseFailed, which clears the
                                  // busy flag and answers the caller.
                                  if (result->MyCode != IAPResult::Code::UserCancelled &&
                                      result->MyCode != IAPResult::Code::InPendingState) {
                                      ZQ::Iap.Error(Concat("Make-Purchase... FAILED!  ", product->ProductIdentifier(),
                                                           " : ", result->ToString()));
                                  }
                                  PurchaseFailed(product, result, callback);
                              }});
}

void InAppPurchase::PurchaseFailed(const Product& product, const Ref<IAPResult>& result,
                                   Action<Ref<IAPResult>> callback) {
    RemoteLog(MsgLevel::Error, "MakePurchase",
              Concat("Purchase failed: ", product->ProductIdentifier(), " : ", result->ToString()));
    ClearBusyFlag(Process::MakePurchase);
    callback(result);
}

// Grants the order, asks for a save and answers the caller. The answer depends on the grant alone:
// an order already in the history gives CustomError, and a failed save or consume is not passed on
// to the callback.
void InAppPurchase::MakePurchase_SecondPart(const Product& product, const Transaction& transaction,
                                            Action<Ref<IAPResult>> callback) {
    const bool granted = FinalisePurchase(product, transaction);
    SaveThen({this, [this, transaction](bool written) {
                  // Consuming does not depend on the grant: an order that the history already
                  // holds is consumed too, so that the store stops listing it. After a failed save
                  // no consume call is made, and the order stays open at the store.
                  if (written) ConsumeTransaction(transaction);
              }});
    ClearBusyFlag(Process::MakePurchase);
    callback(granted ? New<IAPResult>(IAPResult::Code::Success) : New<IAPResult>(IAPResult::Code::CustomError));
    mLastIapDone = transaction->ProductIdentifier();
}

// Grants one paid order at most once and returns false, granting nothing, when the history already
// holds it. Neither argument may be null. Saving is left to the calling method, which must do it
// before the order is consumed.
bool InAppPurchase::FinalisePurchase(const Product& product, const Transaction& transaction) {
    transaction->SetPrePurchaseData(TarvoAnalytics::GetPrePurchaseData(*product));
    if (mTransactionHistory->DoesTransactionExist(transaction)) {
        ZQ::Iap.Error(Concat("Finalise-Purchase... FAILED: it is already finalised! '", product->ProductIdentifier(),
                             "' / ", transaction->TransactionId()));
        return false;
    }
    // A product that returns no record has still been granted, so the missing record is only
    // logged and the order goes on into the history.
    if (const Ref<IAP::ReconcilableIAP> record = product->Finalise(transaction)) {
        Rozu::PersistenceManager()->AddReconcilableIAP(record->Serialize());
    } else {
        ZQ::Iap.Error("ALERT: Finalised purchase did not return a reconcilableData. " + product->ProductIdentifier());
    }
    // The order enters the history only after Finalise has returned. If Finalise throws, the
    // history does not hold the order, and a later attempt is not turned away as a duplicate.
    mTransactionHistory->AddTransaction(transaction);
    TarvoAnalytics::ReportIAPPurchased(*product, *transaction);
    return true;
}

// Consumes a single order from a direct purchase, marking it as such before the provider sees it.
// A failure is logged and not retried here.
void InAppPurchase::ConsumeTransaction(const Transaction& transaction) {
    transaction->SetFromMakePurchase(true);
    mProvider->ConsumePurchase(
        transaction, {this, [transaction](Ref<IAPResult> result) {
                          if (result->IsSuccess()) return;
                          ZQ::Iap.Error(Concat("Consume-Purchase... FAILED '", transaction->ProductIdentifier(), " / ",
                                               transaction->TransactionId()));
                      }});
}

// Asks for the unconsumed orders of all registered products, so a product has to be in mProducts
// before this is called. A missing callback throws, and a provider that is not ready is answered
// with an empty product list.
void InAppPurchase::ConsolidatePurchases(Action<Ref<IAPResult>, Products> callback) {
    if (!callback) throw ArgumentError("callback: a consolidation must be answered");
    RemoteLog(MsgLevel::Info, "ConsolidatePurchases", "[REISSUE] READY TO CHECK IS READY USE <EnsureReady> FUNCTION!");
    EnsureReady({this, [=, this](Ref<IAPResult> ready) {
                     if (!ready->IsSuccess()) {
                         RemoteLog(MsgLevel::Info, "ConsolidatePurchases",
                                   "[REISSUE] ensure ready callback fail! because Provider is not ready!");
                         TarvoLogger::LogError("[IAP] Provider is not ready: " + ready->ToString());
                         return callback(ready, {});
                     }
                     RemoteLog(MsgLevel::Info, "ConsolidatePurchases", "[REISSUE] ensure ready callback success!");
                     TrySetBusy(Process::ConsolidatePurchases);
                     mProvider->GetUnconsumedPurchases(
                         mProducts, {this, [=, this](Ref<IAPResult> result, std::vector<Transaction> transactions) {
                                         ConsolidatePurchases_SecondPart(result, transactions, callback);
                                     }});
                 }});
}

// Grants every listed order that can be matched to a product, then saves and consumes them
// together. Entries that cannot be matched are skipped one by one, so a bad entry does not hold up
// the rest.
void InAppPurchase::ConsolidatePurchases_SecondPart(const Ref<IAPResult>& result,
                                                    const std::vector<Transaction>& transactions,
                                                    Action<Ref<IAPResult>, Products> callback) {
    result->Process = Process::ConsolidatePurchases;
    if (!result->IsSuccess()) {
        RemoteLog(MsgLevel::Error, "ConsolidatePurchases", "[REISSUE] get unconsumed purchases fail!");
        TarvoLogger::LogError("[IAP] Got-UnConsumed-Purchases... FAILED: " + result->ToString());
        ClearBusyFlag(Process::ConsolidatePurchases);
        return callback(result, {});
    }
    // Builds one log line of id and product pairs, for example "t1//gemsA#t2//packB#". Null
    // entries are left out here but are still counted in the size logged below.
    std::string listed;
    for (const Transaction& transaction : transactions) {
        if (transaction) listed += transaction->TransactionId() + "//" + transaction->ProductIdentifier() + "#";
    }
    RemoteLog(MsgLevel::Info, "ConsolidatePurchases",
              Concat("[REISSUE] get unconsumed purchases success! FOUND COUNT:", transactions.size()));
    RemoteLog(MsgLevel::Info, "ConsolidatePurchases",
              "[REISSUE] get unconsumed purchases success! all unconsumedTransactions:" + listed);
    if (transactions.empty()) {
        ClearBusyFlag(Process::ConsolidatePurchases);
        return callback(result, {});
    }

    RemoteLog(MsgLevel::Info, "ConsolidatePurchases", "[REISSUE] start give player unconsumed things start");
    Products granted;
    std::vector<Transaction> toConsume;
    for (const Transaction& transaction : transactions) {
        if (!transaction) {
            ZQ::Iap.Error("Got a null transaction from GetUnconsumedPurchases");
            continue;
        }
        if (transaction->ProductIdentifier().empty()) {
            ZQ::Iap.Error(
                "Got a null StoreProduct from a transaction in GetUnconsumedPurchases. Was QueryInventory not called "
                "first?!");
            continue;
        }
        // The catalogue product is passed through the news offers, which may yield the product to
        // grant in its place. If the result is null, the order is neither granted nor consumed and
        // can be matched in a later run.
        const Product product =
            NewsOfferManager::Instance()->CheckIfOfferProduct(GetByProductId(transaction->ProductIdentifier()));
        if (!product) {
            ZQ::Iap.Error("Unable to find product by transaction.ProductIdentifier '" +
                          transaction->ProductIdentifier() +
                          "' to finalise it. We will not consume this until this is resolved.");
            continue;
        }
        if (FinalisePurchase(product, transaction)) {
            granted.push_back(product);
        } else {
            ZQ::Iap.Error("Consolidating an already finalised! will consume it again: " + TextOf(transaction));
        }
        if (product->AnalyticsName() == weeklyCard || product->AnalyticsName() == monthlyCard) {
            RemoteLog(MsgLevel::Info, "ConsolidatePurchases", "[REISSUE] start give player unconsumed week/month card");
            if (CardResCallBack) CardResCallBack(transaction->ProductIdentifier(), transaction->TransactionId());
        }
        // Orders refused as duplicates are consumed as well, though they are not in the granted
        // list. With one new order, one already in the history and one of an unknown product,
        // granted holds one entry and toConsume holds two.
        toConsume.push_back(transaction);
    }
    if (!toConsume.empty()) {
        SaveThen({this, [this, toConsume, granted](bool written) {
                      // Without a written save, neither the news offers are told nor is anything
                      // consumed, so the orders remain open at the store.
                      if (!written) return;
                      for (const Product& product : granted)
                          NewsOfferManager::Instance()->OnRestoredPurchaseSaved(product);
                      ConsumeTransactions(toConsume);
                  }});
    }
    ClearBusyFlag(Process::ConsolidatePurchases);
    callback(result, granted);
}

// Consumes the orders strictly one after another: each answer removes the front entry and calls
// this method with the rest, until the empty list ends the chain. A failed order is logged and
// dropped from the list, and does not stop those behind it.
void InAppPurchase::ConsumeTransactions(std::vector<Transaction> transactions) {
    if (transactions.empty()) return;
    const Transaction transaction = transactions.front();
    transaction->SetFromMakePurchase(false);
    mProvider->ConsumePurchase(transaction,
                               {this, [this, transactions](Ref<IAPResult> result) mutable {
                                    const Transaction& done = transactions.front();
                                    if (!result->IsSuccess()) {
                                        // The number is how many orders are left, this one
                                        // included, so it counts down. With three orders, a
                                        // failure of the first is logged as #3.
                                        ZQ::Iap.Error(Concat("Consumed Purchase #", transactions.size(), ": FAILED '",
                                                             done->ProductIdentifier(), "' / ", done->TransactionId()));
                                    }
                                    // The reference done points at this front entry, so it must
                                    // not be used after the erase.
                                    transactions.erase(transactions.begin());
                                    ConsumeTransactions(std::move(transactions));
                                }});
}

// Without a persistence manager the action is never called. Both callers consume inside that
// action, so in that case nothing is consumed.
void InAppPurchase::SaveThen(Action<bool> written) {
    if (const auto& persistence = Rozu::PersistenceManager()) persistence->SaveNow(false, std::move(written));
}

}  // namespace Tarvo
