#pragma once

#include "engine/core/DateTime.h"
#include "foundation/Prelude.h"

/// Receives the operator's answers, each a message with one text to the object "QRVVantorPlayerReceiver". It turns most
/// of them into events on the regional bus.
class QRVVantorPlayerReceiver : public Component {
public:
    static Handle<QRVVantorPlayerReceiver> Instance() { return m_instance; }

    // Every answer to a payment raises an event: one that cannot be read, a failure.
    void PurchaseSucceededCallback(std::string jsonData);
    void PurchaseFailedCallback(std::string jsonData);
    void GiftExchangeSucceededCallback(std::string unlocked);
    void GiftExchangeFailedCallback(std::string errorCode);
    void ShowVideoADCallback(std::string state);
    void GetOrderInfoCallback(std::string jsonData);
    /// Delivers the orders that were paid for and never arrived.
    void SpreadsInquireCallback(std::string jsonData);
    /// The first character is the status, the rest the name.
    void checkWordCallback(std::string verdict);
    void SubmitRankScoreCallback(std::string jsonData);
    void QuitGameCallback();
    void LogoutSuccessCallback();

    static inline DateTime scTriggerTime;  // of the last video that was asked for or watched

private:
    void Awake() override { m_instance = this; }
    void Ignore() {}

    static inline Handle<QRVVantorPlayerReceiver> m_instance;

    REGISTERED(QRVVantorPlayerReceiver, Component);
};
