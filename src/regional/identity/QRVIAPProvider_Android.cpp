#include "regional/identity/QRVIAPProvider_Android.h"

#include <fmt/format.h>

#include "analytics/tracking/QRVTracking.h"
#include "app/boot/Rozu.h"
#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "regional/identity/IAPCNManager.h"
#include "regional/identity/OperatorRecords.h"
#include "regional/identity/QRVZqeToviSend.h"
#include "regional/identity/minors/QRVKidsIAPPolicy.h"
#include "regional/identity/minors/QRVKidsRecordManager.h"
#include "regional/shell/popups/QRVPopupMessage.h"
#include "regional/store/Brisak.h"
#include "shop/iap/IAPResult.h"
#include "shop/iap/IAPTransaction.h"
#include "shop/iap/ILocalStoreProduct.h"
#include "shop/iap/ReconcilableIAP.h"
#include "shop/iap/RemoteStoreProductInfo.h"

namespace QRV {

namespace {

using Tarvo::IAPResult;
using Tarvo::IAP::IAPTransaction;
using Code = IAPResult::Code;

constexpr float kStoreDelay = 0.2f;  // seconds of real time, twice: the operator's store takes its time
constexpr float kStoreDelayMore = 0.5f;
constexpr const char* kCurrencyCode = "qrvCurrencyCode";

Ref<IAPResult> Result(Code code) { return New<IAPResult>(code); }

QRVEventBus& Bus() { return *QRVEventBus::Instance(); }

}  // namespace

QRVIABManager::QRVIABManager() {
    Bus().RegisterEvent(QRVEvents::PurchaseSuccessful, {this, &QRVIABManager::OnPurchaseSuccessful});
    Bus().RegisterEvent(QRVEvents::PurchaseFailed, {this, &QRVIABManager::OnPurchaseFailed});
}

QRVIABManager::~QRVIABManager() {
    Bus().DeregisterEvent(QRVEvents::PurchaseSuccessful, {this, &QRVIABManager::OnPurchaseSuccessful});
    Bus().DeregisterEvent(QRVEvents::PurchaseFailed, {this, &QRVIABManager::OnPurchaseFailed});
}

void QRVIABManager::OnPurchaseSuccessful(QRVEvents /*event*/, QRVEventArguments arguments) {
    if (arguments.empty() || !purchaseSucceededEvent) return;
    const auto* answer = std::any_cast<PurchaseCallbackData>(&arguments.front());
    if (answer) purchaseSucceededEvent(*answer);
}

void QRVIABManager::OnPurchaseFailed(QRVEvents /*event*/, QRVEventArguments arguments) {
    if (arguments.empty() || !purchaseFailedEvent) return;
    const auto* answer = std::any_cast<PurchaseCallbackData>(&arguments.front());
    if (answer) purchaseFailedEvent(answer->productId, answer->statusCode);
}

QRVIAPProvider_Android::QRVIAPProvider_Android() {
    QRVIABManager::Instance()->purchaseSucceededEvent += {this, &QRVIAPProvider_Android::onPaySuccess};
}

QRVIAPProvider_Android::~QRVIAPProvider_Android() {
    QRVIABManager::Instance()->purchaseSucceededEvent -= {this, &QRVIAPProvider_Android::onPaySuccess};
    if (removeCallbacks) removeCallbacks();
}

void QRVIAPProvider_Android::EnsureAvailable(Action<Ref<IAPResult>> callback) {
    AnswerAfterStoreDelay({this, [callback] { callback(Result(Code::Success)); }});
}

void QRVIAPProvider_Android::QueryInventory(Products products, Action<Ref<IAPResult>, PriceInfos> callback) {
    std::vector<Ref<Tarvo::IAP::IRemoteStoreProductInfo>> infos;
    Localization& texts = *Localization::instance();
    for (const Ref<Tarvo::IAP::ILocalStoreProduct>& product : products) {
        const int yuan = product->UsdPriceEstimation();
        infos.push_back(New<Tarvo::IAP::RemoteStoreProductInfo>(
            product->ProductIdentifier(), texts.Get("QRV_IAP_PRICE_RMB", yuan),
            ToText(yuan, "N0", texts.CurrentCultureInfo()), Decimal(yuan), kCurrencyCode));
    }
    callback(Result(Code::Success), std::move(infos));
}

void QRVIAPProvider_Android::GetUnconsumedPurchases(Products /*products*/,
                                                    Action<Ref<IAPResult>, Transactions> callback) {
    AnswerAfterStoreDelay({this, [this, callback] { callback(Result(Code::Success), m_unconsumedTransactions); }});
}

void QRVIAPProvider_Android::AnswerAfterStoreDelay(Action<> answer) {
    // Waited in real time, so that a paused game still gets its answer.
    Rozu::Wait(kStoreDelay, {this, [answer] { Rozu::Wait(kStoreDelayMore, answer, true); }}, true);
}

void QRVIAPProvider_Android::StartPurchase(Ref<Tarvo::IAP::ILocalStoreProduct> product,
                                           Action<Ref<IAPResult>, Ref<Tarvo::IAP::IIAPTransaction>> callback) {
    if (const Handle<QRVKidsIAPPolicy> policy = FindComponent<QRVKidsIAPPolicy>()) {
        const IAPPolicyResult result = policy->doCheck(static_cast<uint32_t>(product->UsdPriceEstimation()));
        if (result != IAPPolicyResult::OK) return RefuseForMinors(product, static_cast<int>(result), callback);
    }
    const Ref<IIAPBrisak> operatorProduct = Ref<Tarvo::IAP::ILocalStoreProduct>(product).As<IIAPBrisak>();
    const std::optional<PurchaseData> payment =
        operatorProduct ? operatorProduct->generatePurchaseData() : std::optional<PurchaseData>();
    if (!payment) return callback(Result(Code::MissingRemoteStoreProductInfos), nullptr);
    Attach(product, callback);
    IAPCNManager::Instance().DoPurchase(payment);
}

void QRVIAPProvider_Android::RefuseForMinors(const Ref<Tarvo::IAP::ILocalStoreProduct>& product, int result,
                                             Action<Ref<IAPResult>, Ref<Tarvo::IAP::IIAPTransaction>> callback) {
    const std::string reason = EnumName(static_cast<IAPPolicyResult>(result));
    QRVTracking::Instance()->iapLimit(product->AnalyticsName(), product->UsdPriceEstimation(), reason);
    const std::string productId = product->ProductIdentifier();
    const auto closed = [callback, productId](ECloseAction) {
        callback(New<IAPResult>(Code::UserCancelled, std::string()), nullptr);
        Bus().TriggerEvent(QRVEvents::PurchaseFailed, PurchaseCallbackData::createDefault(productId));
    };
    QRVPopupMessage::show("QRV_KIDS_TITLE_IAPLIMIT", "QRV_IAP_L_" + reason, QRVPopupMessage::ContentIconType::Fault,
                          "Popup_QuitConfirm", QRVPopupMessage::TitleIconType::None,
                          /*alwaysShowCloseButton=*/false, {this, closed});
}

void QRVIAPProvider_Android::Attach(const Ref<Tarvo::IAP::ILocalStoreProduct>& product,
                                    Action<Ref<IAPResult>, Ref<Tarvo::IAP::IIAPTransaction>> callback) {
    s_PurchaseCallback = std::move(callback);
    m_productInFlight = product;
    QRVIABManager& payments = *QRVIABManager::Instance();
    payments.purchaseSucceededEvent += {this, &QRVIAPProvider_Android::OnPaymentSucceeded};
    payments.purchaseFailedEvent += {this, &QRVIAPProvider_Android::OnPaymentFailed};
    removeCallbacks = [this] {
        QRVIABManager& manager = *QRVIABManager::Instance();
        manager.purchaseSucceededEvent -= {this, &QRVIAPProvider_Android::OnPaymentSucceeded};
        manager.purchaseFailedEvent -= {this, &QRVIAPProvider_Android::OnPaymentFailed};
        s_PurchaseCallback = nullptr;
        m_productInFlight = nullptr;
        removeCallbacks = nullptr;
    };
}

void QRVIAPProvider_Android::OnPaymentSucceeded(const PurchaseCallbackData& answer) {
    // A late answer to an earlier payment is kept by `onPaySuccess`, but must not settle this one.
    if (!m_productInFlight || answer.productId != m_productInFlight->ProductIdentifier()) return;
    const auto callback = s_PurchaseCallback;
    const int price = m_productInFlight->UsdPriceEstimation();
    removeCallbacks();
    const Ref<IAPTransaction> transaction = TransactionOf(answer);
    Keep(transaction);
    QRVKidsRecordManager::updateIAPRecord(static_cast<uint32_t>(price));
    callback(Result(Code::Success), transaction);
}

void QRVIAPProvider_Android::OnPaymentFailed(const std::string& productId, int statusCode) {
    if (!m_productInFlight || productId != m_productInFlight->ProductIdentifier()) return;
    const auto callback = s_PurchaseCallback;
    removeCallbacks();
    callback(New<IAPResult>(fmt::format("statusCode: {} , productID: {}", statusCode, productId)), nullptr);
}

void QRVIAPProvider_Android::ConsumePurchase(Ref<Tarvo::IAP::IIAPTransaction> transaction,
                                             Action<Ref<IAPResult>> callback) {
    const std::string id = transaction->TransactionId();
    const auto found =
        std::ranges::find_if(m_unconsumedTransactions, [&](const auto& kept) { return kept->TransactionId() == id; });
    if (found == m_unconsumedTransactions.end()) return callback(New<IAPResult>("no find"));
    m_unconsumedTransactions.erase(found);
    ReportDeliveredOrders();
    callback(Result(Code::Success));
}

void QRVIAPProvider_Android::ReportDeliveredOrders() {
    // Each report closes the operator's oldest answered order, whichever was delivered. While an answered order
    // still waits for its grant, a report would close that one in its place, and it would be lost if the game
    // stopped before delivering it; so the reports wait until every answered order of this run is delivered.
    ++m_reportsOwed;
    if (!m_unconsumedTransactions.empty()) return;
    for (; m_reportsOwed > 0; --m_reportsOwed) IAPCNManager::Instance().reportOrderComplete(/*isReissue=*/false);
}

void QRVIAPProvider_Android::onPaySuccess(const PurchaseCallbackData& answer) { Keep(TransactionOf(answer)); }

void QRVIAPProvider_Android::Keep(const Ref<IAPTransaction>& transaction) {
    const std::string id = transaction->TransactionId();
    if (std::ranges::none_of(m_unconsumedTransactions, [&](const auto& kept) { return kept->TransactionId() == id; }))
        m_unconsumedTransactions.push_back(transaction);
}

void QRVIAPProvider_Android::userCancelled() {
    if (!s_PurchaseCallback) return;
    const auto callback = s_PurchaseCallback;
    removeCallbacks();
    callback(Result(Code::UserCancelled), nullptr);
}

Ref<Tarvo::IAP::ReconcilableIAP> QRVIAPProvider_Android::reissue(const Ref<Tarvo::IAP::ILocalStoreProduct>& product,
                                                                 const PurchaseCallbackData& order) {
    tovi_test::SendLog(
        tovi_test::MsgLevel::Info, "QRVIAPProvider_Android", "reissue",
        fmt::format("补单 productId:{} orderId:{}", product->ProductIdentifier(), order.orderId.value_or("")));
    return product->Finalise(TransactionOf(order));
}

Ref<IAPTransaction> QRVIAPProvider_Android::TransactionOf(const PurchaseCallbackData& answer) {
    const std::string id =
        answer.orderId ? *answer.orderId : fmt::format("QRV{}_{}", answer.productId, answer.purchaseTime);
    return New<IAPTransaction>(answer.productId, id,
                               IAPTransaction::Facts{{"receipt", "QRV_receipt"}, {"signature", "QRV_signature"}}, "");
}

REGISTER(QRVPVPPointRewardIAP) {}

}  // namespace QRV
