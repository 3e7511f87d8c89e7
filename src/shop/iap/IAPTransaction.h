#pragma once

#include "shop/iap/IIAPTransaction.h"

namespace Tarvo::IAP {

/// One charged purchase. Only its product, id and pre-purchase data are kept in the save; the rest lives in memory.
class IAPTransaction : public Object, public IIAPTransaction {
public:
    IAPTransaction(std::string productIdentifier, std::string transactionId, std::string token);
    /// With the store's proof of the charge, which is shown to nobody and not kept.
    IAPTransaction(std::string productIdentifier, std::string transactionId, Facts verificationData, std::string token);
    explicit IAPTransaction(const Value& stored);

    std::string ProductIdentifier() const override { return m_productIdentifier; }
    std::string TransactionId() const override { return m_transactionId; }
    const std::optional<Facts>& PrePurchaseData() const override { return m_prePurchaseData; }
    void SetPrePurchaseData(std::optional<Facts> facts) override { m_prePurchaseData = std::move(facts); }
    std::string Token() const override { return m_token; }
    const std::optional<std::string>& iapPackOfferNameKey() const override { return m_iapPackOfferNameKey; }
    void SetIapPackOfferNameKey(std::optional<std::string> key) override { m_iapPackOfferNameKey = std::move(key); }
    const std::optional<std::string>& origin() const override { return m_origin; }
    void SetOrigin(std::optional<std::string> origin) override { m_origin = std::move(origin); }
    bool fromMakePurchase() const override { return m_fromMakePurchase; }
    void SetFromMakePurchase(bool value) override { m_fromMakePurchase = value; }
    const Facts& VerificationData() const { return m_verificationData; }

    Value Save() const override;
    /// Sets what the stored map holds and leaves the rest.
    void Load(const Value& stored) override;
    std::string ToString() const;

private:
    std::string m_productIdentifier;
    std::string m_transactionId;
    std::optional<Facts> m_prePurchaseData;
    std::string m_token;
    std::optional<std::string> m_iapPackOfferNameKey;
    std::optional<std::string> m_origin;
    bool m_fromMakePurchase = false;
    Facts m_verificationData;
};

/// The purchases delivered, in order, saved with the store front.
class IAPTransactionHistory : public Object, public IIAPTransactionHistory {
public:
    /// A transaction whose id is filed already changes nothing.
    void AddTransaction(const Ref<IIAPTransaction>& transaction) override;
    bool DoesTransactionExist(const Ref<IIAPTransaction>& transaction) const override;
    const std::vector<Ref<IIAPTransaction>>& Transactions() const override { return m_transactionHistory; }
    /// Replaces the whole list, with an empty one when the map holds none.
    void Load(const Value& stored) override;
    Value Save() const override;
    void DebugOnGUI(std::string_view buttonStyle, std::string_view labelStyle) const override;

private:
    std::vector<Ref<IIAPTransaction>> m_transactionHistory;
};

}  // namespace Tarvo::IAP
