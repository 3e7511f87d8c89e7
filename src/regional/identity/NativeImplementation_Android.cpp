/*
 * Forwards the game's calls by name to the Android activity through one Java object, and converts
 * on the way: maps become JSON text, a price in yuan becomes text in fen, and answers are turned
 * into numbers, booleans or text. Two of the message boxes take another way, through
 * TarvoNativeBinding. DoPurchase also records the product id for whoever handles the answer.
 * Instance() hands out the single object, built at the first call, and that moment also decides
 * which activity is used from then on.
 */
#include <filesystem>

#include "engine/core/Json.h"
#include "engine/platform/Bridge.h"
#include "engine/platform/SystemInfo.h"
#include "foundation/logging/Debug.h"
#include "foundation/logging/ZQ.h"
#include "regional/identity/IAPCNManager.h"
#include "services/device/PlatformUtils.h"
#include "services/native/TarvoNativeBinding.h"

namespace {

constexpr int kFenInYuan = 100;
constexpr int kInterstitialSlot = 1;
constexpr int kVideoSlot = 2;

/// Calls the methods of the operator's activity. Their names are the operator's, and some are crossed over: `UMEnd`
/// goes out as "UMBuy", and the two kinds of event under each other's name.
class NativeImplementation_Android : public INativeImplementation {
public:
    void initSDK() override { m_ChineNative.Call("init"); }
    int GetMobileType() override { return m_ChineNative.Call("getMobileType").ToInt(); }
    std::string GetChannelName() override { return m_ChineNative.Call("getChannelName").ToString(); }
    std::string getChannelID() override { return m_ChineNative.Call("getChannelID").ToString(); }
    void DoPurchase(const std::optional<PurchaseData>& productData) override {
        // The activity is not called here, so it has nothing to answer, and the product id of an
        // earlier payment stays as it was.
        if (!productData) return Debug::LogWarning("Don't find current product data, please sure request and try.");
        const PurchaseData& product = *productData;
        // Stored before the activity is called, so that even a very quick answer finds this
        // product and not the one before it.
        SetPurchaseProductID(product.productID);
        // The price goes out as text in fen: 6 yuan becomes "600". The product is widened to 64
        // bits first, because in a 32-bit int it would overflow from 21,474,837 yuan upwards.
        const std::string price = ToText(int64_t{product.productPrice} * kFenInYuan);
        ZQ::External.Log("productID:   " + product.productID);
        ZQ::External.Log("productName:   " + product.productName);
        ZQ::External.Log("productDesc:   " + product.productDesc);
        ZQ::External.Log("price:   " + price);
        ZQ::External.Log("productCode:   " + product.productCode);
        // The activity takes these by position: the operator's product code first, our product id
        // fifth. The first five are all texts, so two of them swapped would still compile.
        m_ChineNative.Call("doPay", product.productCode, product.productName, product.productDesc, price,
                           product.productID, false);
    }
    void GiftExchange(const std::string& giftExchangeCode) override {
        m_ChineNative.Call("giftExchange", giftExchangeCode, "", false);
    }
    void EditNickName(const std::string& name) override { m_ChineNative.Call("editNickName", name); }
    void SubmitRankScore(const std::string& score, const std::string& level) override {
        m_ChineNative.Call("submitRankScore", score, level);
    }
    void SelectRankList() override { m_ChineNative.Call("selectRankList"); }
    void EditPhone(const std::string& phone) override { m_ChineNative.Call("editPhone", phone); }
    void SelectRankTopNN() override { m_ChineNative.Call("selectRankTopNN"); }
    bool HasNotchInScreen() override { return m_ChineNative.Call("hasNotchInScreen").ToBool(); }
    int GetNotchPixelSize_width() override { return m_ChineNative.Call("getNotchPixelSize_width").ToInt(); }
    int GetNotchPixelSize_height() override { return m_ChineNative.Call("getNotchPixelSize_height").ToInt(); }
    void UMStart(const std::string& names) override { m_ChineNative.Call("UMStart", names); }
    void UMEnd(const std::string& names) override { m_ChineNative.Call("UMBuy", names); }
    void UMUse(const std::string& names, int value, double d) override { m_ChineNative.Call("UMUse", names, value, d); }
    void UMEvent(const std::string& names) override { m_ChineNative.Call("UMEvent", names); }
    void UMEvent(const std::string& names, const ValueMap& dic) override {
        // The map crosses as one JSON text, not as a Java map; SendLog and sendGameInfoLog do the
        // same.
        m_ChineNative.Call("UMEvent", names, Json::Write(dic));
    }
    void UMEvent(const std::string& names, const std::string& label) override {
        // Of the four UMEvent overloads only this one goes out under another name; the other three
        // keep "UMEvent" and differ in their arguments.
        m_ChineNative.Call("UUMEvent", names, label);
    }
    void UMEvent(const std::string& names, const ValueMap& dic, int value) override {
        m_ChineNative.Call("UMEvent", names, Json::Write(dic), value);
    }
    void UMPay(double moneys, double amounts) override { m_ChineNative.Call("UMPay", moneys, amounts); }
    void UMPay(double moneys, const std::string& item, int amounts) override {
        m_ChineNative.Call("UMPay", moneys, item, amounts);
    }
    void UMPay(double moneys, const std::string& item, int number, double paice) override {
        m_ChineNative.Call("UMPay", moneys, item, number, paice);
    }
    void UMBuy(const std::string& names, int value, double amounts) override {
        m_ChineNative.Call("UMBuy", names, value, amounts);
    }
    void OpenWebSite(const std::string& url) override { m_ChineNative.Call("OpenWebsite", url); }
    void ShowInsertAD() override { m_ChineNative.Call("showInsertAD", kInterstitialSlot); }
    void ShowVideoAD() override { m_ChineNative.Call("showVideoAD", kVideoSlot); }
    void SpreadsInquire() override { m_ChineNative.Call("spreadsInquire", "ReissueOrder", false); }
    void GetOrderInfo(const std::string& stratTime, const std::string& endTime) override {
        m_ChineNative.Call("getOrderInfo", stratTime, endTime);
    }
    void ShowMessageBox(const std::string& title, const std::string& message, int msg_id) override {
        TarvoNativeBinding::ShowMessageBox(title, message, msg_id);
    }
    void ShowMessageBoxWithButtons(const std::string& title, const std::string& message, const std::string& btn_OK,
                                   const std::string& btn_Cancel, int msgID) override {
        // The three calls for a box with buttons take different ways: this one goes through
        // TarvoNativeBinding, the _MI one to the activity under its own name, and the _NOSHARESDK
        // one to the activity as "ShowMessageBoxWithButtons".
        TarvoNativeBinding::ShowMessageBoxWithButtons(title, message, btn_OK, btn_Cancel, msgID);
    }
    void ShowMessageBoxWithButtons_MI(const std::string& title, const std::string& message, const std::string& btn_OK,
                                      const std::string& btn_Cancel, int msgID) override {
        m_ChineNative.Call("ShowMessageBoxWithButtons_MI", title, message, btn_OK, btn_Cancel, msgID);
    }
    void GoGameCenter() override { m_ChineNative.Call("goGameCenter"); }
    bool EnableMoreGameInterfaces() override { return m_ChineNative.Call("enableMoreGameInterfaces").ToBool(); }
    void SendLog(int actid, const std::string& actName, const ValueMap& dic) override {
        m_ChineNative.Call("SendLog", actid, actName, Json::Write(dic));
    }
    void SendLogMoney(int inout, int keyid, int num, int count, const std::string& details) override {
        m_ChineNative.Call("SendLogMoney", inout, keyid, num, count, details);
    }
    void SaveToAlbum(const Bytes& data) override { m_ChineNative.Call("saveToAlbum", data); }
    std::string GetPicFileName() override {
        // Keeps the folder and file name of the activity's path and puts the app's own data folder
        // between them. For the package com.example.game, "/storage/emulated/0/a.png" becomes
        // "/storage/emulated/0/Android/data/com.example.game/a.png". Only the text is built; no
        // file is moved or looked for.
        const std::filesystem::path picture = m_ChineNative.Call("getPicFileName").ToString();
        return Concat(picture.parent_path().string(), "/Android/data/", PlatformUtils::PackageName(), "/",
                      picture.filename().string());
    }
    void ShowInDCIM(const std::string& fileName) override { m_ChineNative.Call("showInDCIM", fileName); }
    void ShowDebugToast(const std::string& str) override { m_ChineNative.Call("showDebugToast", str); }
    bool EnableMusic() override { return m_ChineNative.Call("enableMusic").ToBool(); }
    std::string GetDeviceInfo() override { return m_ChineNative.Call("getDeviceInfo").ToString(); }
    std::string GetDeviceInfoDetails() override { return m_ChineNative.Call("getDeviceInfoDetails").ToString(); }
    std::string GetVersion() override { return m_ChineNative.Call("getVersion").ToString(); }
    void QuitGame() override { m_ChineNative.Call("QuitGame"); }
    void UUMEvent(const std::string& names) override { m_ChineNative.Call("UMEvent", names); }
    void ShowMessageBoxWithButtons_NOSHARESDK(const std::string& title, const std::string& message,
                                              const std::string& ok_button, const std::string& cancel_button,
                                              int msg_id) override {
        // The one call here that checks the platform: anywhere but on Android the box becomes a
        // log line, and the button texts and id go unused.
        if (SystemInfo::Current().platform != RuntimePlatform::Android)
            return Debug::Log("ShowMessageBoxWithButtons: " + title + " - " + message);
        m_ChineNative.Call("ShowMessageBoxWithButtons", title, message, ok_button, cancel_button, msg_id);
    }
    void reportOrderComplete(bool isReissue) override { m_ChineNative.Call("reportOrderComplete", isReissue); }
    void sendGameInfoLog(const std::string& logID, const std::string& logKey, const ValueMap& logValues) override {
        m_ChineNative.Call("sendGameInfoLog", logID, logKey, Json::Write(logValues));
    }

private:
    // Taken once, when the object is built, and const after that: an activity that becomes current
    // later is not picked up.
    const JavaObject m_ChineNative = Bridge::CurrentActivity();
};

}  // namespace

INativeImplementation& IAPCNManager::Instance() {
    // Built at the first call, which the language makes safe between threads, and kept until the
    // program ends. Callers may hold the reference but must not delete the object.
    static NativeImplementation_Android m_implementation;
    return m_implementation;
}
