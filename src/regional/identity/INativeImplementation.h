/*
 * Gives the game one interface for payments, messages, advertising, event counts and device facts,
 * where each virtual call has a default that does nothing. A platform class overrides what its SDK
 * offers, and a caller may use the rest without asking first: it gets zero, false, empty text or
 * no value. The only state is the product id of a payment, which an implementation sets in
 * DoPurchase before it hands the payment on, so that whoever handles the answer can read it back.
 */
#pragma once

#include "engine/platform/Bytes.h"
#include "regional/identity/OperatorRecords.h"

/// The calls into the operator's SDK. None of them waits: answers come later, to `QRVVantorPlayerReceiver`. What an
/// implementation does not override does nothing.
class INativeImplementation {
public:
    // Virtual, so that deleting an implementation through a pointer to this class runs its own
    // destructor too.
    virtual ~INativeImplementation() = default;

    /// The product of the payment in flight; empty when there is none.
    void SetPurchaseProductID(std::string productID) { m_prchaseProductID = std::move(productID); }
    // The reference is to the stored text itself, so the next SetPurchaseProductID changes what it
    // shows; take a copy to keep the id past that.
    const std::string& GetPurchaseProductID() const { return m_prchaseProductID; }

    virtual void initSDK() {}
    virtual int GetMobileType() { return 0; }
    virtual std::string GetChannelName() { return {}; }
    virtual std::string getChannelID() { return {}; }
    // An override has to cope with an absent product: the Android one logs a warning and returns,
    // the desktop one answers with a failed payment.
    virtual void DoPurchase(const std::optional<PurchaseData>& productData) {}
    virtual void GiftExchange(const std::string& giftExchangeCode) {}
    // The default is no value, not an empty text, so a caller can tell a missing price from a
    // blank one.
    virtual std::optional<std::string> GetItemPrice(const std::string& productID, int addYUAN) { return {}; }
    virtual void EditNickName(const std::string& name) {}
    virtual void SubmitRankScore(const std::string& score, const std::string& level) {}
    virtual void SelectRankList() {}
    virtual void EditPhone(const std::string& phone) {}
    virtual void SelectRankTopNN() {}
    virtual bool HasNotchInScreen() { return false; }
    virtual int GetNotchPixelSize_width() { return 0; }
    virtual int GetNotchPixelSize_height() { return 0; }
    virtual void UMStart(const std::string& names) {}
    virtual void UMEnd(const std::string& names) {}
    virtual void UMUse(const std::string& names, int value, double d) {}
    // A subclass that overrides only some of these overloads hides the others for calls made
    // through its own type; calls through this class still reach all four and pick one by the
    // arguments.
    virtual void UMEvent(const std::string& names) {}
    virtual void UMEvent(const std::string& names, const ValueMap& dic) {}
    virtual void UMEvent(const std::string& names, const std::string& label) {}
    virtual void UMEvent(const std::string& names, const ValueMap& dic, int value) {}
    virtual void UMPay(double moneys, double amounts) {}
    virtual void UMPay(double moneys, const std::string& item, int amounts) {}
    virtual void UMPay(double moneys, const std::string& item, int number, double paice) {}
    virtual void UMBuy(const std::string& names, int value, double amounts) {}
    virtual void OpenWebSite(const std::string& url) {}
    virtual void ShowInsertAD() {}
    virtual void ShowVideoAD() {}
    virtual void SpreadsInquire() {}
    virtual void GetOrderInfo(const std::string& stratTime, const std::string& endTime) {}
    virtual void ShowMessageBox(const std::string& title, const std::string& message, int msg_id) {}
    virtual void ShowMessageBoxWithButtons(const std::string& title, const std::string& message,
                                           const std::string& btn_OK, const std::string& btn_Cancel, int msgID) {}
    virtual void ShowMessageBoxWithButtons_MI(const std::string& title, const std::string& message,
                                              const std::string& btn_OK, const std::string& btn_Cancel, int msgID) {}
    virtual void GoGameCenter() {}
    virtual bool EnableMoreGameInterfaces() { return false; }
    virtual void SendLog(int actid, const std::string& actName, const ValueMap& dic) {}
    virtual void SendLogMoney(int inout, int keyid, int num, int count, const std::string& details) {}
    virtual void SaveToAlbum(const Bytes& data) {}
    virtual std::string GetPicFileName() { return {}; }
    virtual void ShowInDCIM(const std::string& fileName) {}
    virtual void ShowDebugToast(const std::string& str) {}
    virtual bool EnableMusic() { return false; }
    virtual std::string GetDeviceInfo() { return {}; }
    virtual std::string GetDeviceInfoDetails() { return {}; }
    virtual std::string GetVersion() { return {}; }
    virtual void QuitGame() {}
    virtual void UUMEvent(const std::string& names) {}
    virtual void ShowMessageBoxWithButtons_NOSHARESDK(const std::string& title, const std::string& message,
                                                      const std::string& ok_button, const std::string& cancel_button,
                                                      int msg_id) {}
    virtual void reportOrderComplete(bool isReissue) {}
    virtual void sendGameInfoLog(const std::string& logID, const std::string& logKey, const ValueMap& logValues) {}

private:
    // One slot, not a queue: a payment started while another is in flight replaces its id.
    std::string m_prchaseProductID;
};
