/*
 * Holds charged purchases and the list of those delivered, and moves both to and from the save as
 * Value maps. The history tells purchases apart by transaction id alone. It saves its entries
 * through their own Save and rebuilds them as IAPTransaction objects, which come back without
 * token, origin, offer name or verification data.
 */
#include "shop/iap/IAPTransaction.h"

#include "engine/core/Errors.h"
#include "engine/ui/ImmediateGui.h"
#include "save/PersistenceUtils.h"

namespace Tarvo::IAP {

namespace {

constexpr const char* kProductKey = "ProductIdentifier";
constexpr const char* kTransactionKey = "TransactionId";
constexpr const char* kFactsKey = "PrePurchaseData";
constexpr const char* kHistoryKey = "TransactionHistory";

}  // namespace

IAPTransaction::IAPTransaction(std::string productIdentifier, std::string transactionId, std::string token)
    : m_productIdentifier(std::move(productIdentifier)),
      m_transactionId(std::move(transactionId)),
      m_token(std::move(token)) {}

IAPTransaction::IAPTransaction(std::string productIdentifier, std::string transactionId, Facts verificationData,
                               std::string token)
    : IAPTransaction(std::move(productIdentifier), std::move(transactionId), std::move(token)) {
    // Assigned in the body because a constructor that delegates can't have other member
    // initialisers.
    m_verificationData = std::move(verificationData);
}

IAPTransaction::IAPTransaction(const Value& stored) { Load(stored); }

Value IAPTransaction::Save() const {
    const Value stored = Value::NewMap();
    stored.Set(kProductKey, m_productIdentifier);
    stored.Set(kTransactionKey, m_transactionId);
    // Stays an empty Value when there is no pre-purchase data, so the key is written either way.
    Value facts;
    if (m_prePurchaseData) {
        facts = Value::NewMap();
        for (const auto& [key, text] : *m_prePurchaseData) facts.Set(key, text);
    }
    stored.Set(kFactsKey, facts);
    return stored;
}

void IAPTransaction::Load(const Value& stored) {
    if (const Value* product = stored.Find(kProductKey)) m_productIdentifier = product->ToString();
    if (const Value* id = stored.Find(kTransactionKey)) m_transactionId = id->ToString();
    if (const Value* facts = stored.Find(kFactsKey)) {
        // The key alone makes the data count as set: a value that is no map gives an empty set of
        // facts, not an absent one.
        m_prePurchaseData.emplace();
        if (facts->IsMap())
            for (const auto& [key, value] : facts->AsMap()) m_prePurchaseData->insert_or_assign(key, value.ToString());
    }
}

std::string IAPTransaction::ToString() const {
    return "ProductID=" + m_productIdentifier + "\nTransID=" + m_transactionId;
}

void IAPTransactionHistory::AddTransaction(const Ref<IIAPTransaction>& transaction) {
    if (!transaction) throw ArgumentError("transaction");
    if (!DoesTransactionExist(transaction)) m_transactionHistory.push_back(transaction);
}

// Compares ids, not objects, so an entry rebuilt from the save matches a new transaction for the
// same charge. The argument must not be null; AddTransaction checks that before it calls this.
bool IAPTransactionHistory::DoesTransactionExist(const Ref<IIAPTransaction>& transaction) const {
    const std::string id = transaction->TransactionId();
    for (const Ref<IIAPTransaction>& filed : m_transactionHistory)
        if (filed->TransactionId() == id) return true;
    return false;
}

void IAPTransactionHistory::Load(const Value& stored) {
    // Built aside and moved in at the end, so the old entries stay until the new ones are
    // complete. Anything but a map with the history key leaves this list empty and so clears the
    // history.
    std::vector<Ref<IIAPTransaction>> loaded;
    if (const Value* list = stored.IsMap() ? stored.Find(kHistoryKey) : nullptr) {
        for (const Value& entry : PersistenceUtils::DeserializeList(*list, [](const Value& item) { return item; }))
            loaded.push_back(New<IAPTransaction>(entry));
    }
    m_transactionHistory = std::move(loaded);
}

Value IAPTransactionHistory::Save() const {
    const Value stored = Value::NewMap();
    stored.Set(kHistoryKey, PersistenceUtils::SerializeList(
                                m_transactionHistory, [](const Ref<IIAPTransaction>& entry) { return entry->Save(); }));
    return stored;
}

void IAPTransactionHistory::DebugOnGUI(std::string_view /*buttonStyle*/, std::string_view /*labelStyle*/) const {
    for (const Ref<IIAPTransaction>& transaction : m_transactionHistory) {
        // ToString belongs to IAPTransaction, not to the interface, so another implementation is
        // labelled with its id.
        const auto concrete = transaction.As<IAPTransaction>();
        ImmediateGui::Button(concrete ? concrete->ToString() : transaction->TransactionId());
    }
}

}  // namespace Tarvo::IAP
