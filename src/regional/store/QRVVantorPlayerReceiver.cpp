/*
 * Receives messages as strings, reads them and passes the outcome on, mostly as events on
 * QRVEventBus. Both payment messages go through RaisePayment, which matches the answer with the
 * product id remembered by the native bridge and turns an unreadable answer into a failed
 * purchase. SpreadsInquireCallback grants paid orders that were not delivered and closes them
 * after a save. Video results, gift codes, names, scores, quitting and logging out each have a
 * short handler, with scTriggerTime carrying the moment of the last watched video from one message
 * to the next.
 */
#include "regional/store/QRVVantorPlayerReceiver.h"

#include "app/boot/Rozu.h"
#include "app/localization/Localization.h"
#include "engine/core/Json.h"
#include "engine/core/Register.h"
#include "engine/core/Text.h"
#include "engine/platform/Preferences.h"
#include "foundation/logging/Debug.h"
#include "foundation/logging/ZQ.h"
#include "offers/ads/VideoAdsManager.h"
#include "offers/news/NewsOfferManager.h"
#include "regional/identity/ChannelFeatureManager.h"
#include "regional/identity/IAPCNManager.h"
#include "regional/identity/QRVKidsValidate.h"
#include "regional/shell/debug/ShowLogManager.h"
#include "regional/shell/events/QRVEventManager.h"
#include "regional/store/AppConfig.h"
#include "regional/store/OperatorAnswers.h"
#include "regional/store/QRVApp.h"
#include "save/PersistenceManager.h"
#include "shop/iap/InAppPurchase.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/PopupManager.h"

namespace {

constexpr double kVideoEchoMilliseconds = 3000;

// The payload travels as std::any, so a listener must cast it to exactly the type raised here,
// such as int for the recharge total or AdResult for the end of a video.
void Raise(QRVEvents event, std::any payload) { QRVEventBus::Instance()->TriggerEvent(event, std::move(payload)); }

Tarvo::InAppPurchase& Store() { return *Tarvo::InAppPurchase::Instance(); }

/// Logs an answer that cannot be read, under the name of its message.
std::optional<PurchaseCallbackData> ReadPayment(const std::string& message, const std::string& jsonData,
                                                const std::string& rememberedId) {
    // Text that does not parse becomes an empty Value and fails the map test below, together with
    // valid JSON of another shape.
    const Value answer = Json::TryParse(jsonData).value_or(Value());
    if (!answer.IsMap()) {
        Debug::LogError(message +
                        (jsonData.empty() ? " jsonData is null." : " brisak is null. JsonData : " + jsonData));
        return std::nullopt;
    }
    try {
        // Lets ProductOfPayment check whether an id belongs to a product that the store knows.
        const auto isProduct = [](const std::string& id) { return static_cast<bool>(Store().GetByProductId(id)); };
        return PurchaseCallbackData(answer, OperatorAnswers::ProductOfPayment(answer, rememberedId, isProduct));
    } catch (const Error& error) {
        // An answer that parses but cannot be turned into a payment is handled like an unreadable
        // one. The placeholders are numbered, so the message name comes first in the text although
        // it is the last argument.
        Debug::LogError(Format("{2} catch Error. JsonData : {0} , Error Msg : {1}", jsonData, error.what(), message));
        return std::nullopt;
    }
}

// Reads one payment answer, settles which purchase it ends and raises the matching event. If
// product A is remembered, an answer for A or an unreadable one clears the memory, while an answer
// for B is raised and leaves A in place.
void RaisePayment(QRVEvents event, const std::string& message, const std::string& jsonData) {
    if (AppConfig::Instance().showAndroidRechargeLog) ShowLogManager::AddTextLog(message + " " + jsonData);
    INativeImplementation& bridge = IAPCNManager::Instance();
    // Copied before the bridge is cleared, since the failed purchase raised below still needs the
    // id.
    const std::string rememberedId = bridge.GetPurchaseProductID();
    const std::optional<PurchaseCallbackData> payment = ReadPayment(message, jsonData, rememberedId);

    // A late answer to another payment leaves the one in flight remembered.
    if (!payment || payment->productId == rememberedId) bridge.SetPurchaseProductID("");
    // An unreadable answer ends as a failure even when it came in as a success, and carries the
    // remembered id so that listeners can tell which purchase it was.
    if (!payment) return Raise(QRVEvents::PurchaseFailed, PurchaseCallbackData::createDefault(rememberedId));
    if (event == QRVEvents::PurchaseFailed)
        ZQ::External.Log("QRVVantorPlayerReceiver  PurchaseFailed  还是这里触发？？？？");
    Raise(event, *payment);
}

/// These channels report a watched video as closed, too.
bool IsEchoOfWatchedVideo() {
    using enum QRV::ChannelType;
    const QRV::ChannelType channel = QRV::Channel::type();
    // The limit is inclusive: a close 1200 ms after the success is an echo, and one after 3001 ms
    // is a real close.
    return (channel == uc || channel == vivo || channel == wandoujia) &&
           (DateTime::Now() - QRVVantorPlayerReceiver::scTriggerTime).TotalMilliseconds() <= kVideoEchoMilliseconds;
}

}  // namespace

REGISTER(QRVVantorPlayerReceiver) {
    MESSAGE(PurchaseSucceededCallback);
    MESSAGE(PurchaseFailedCallback);
    MESSAGE(GiftExchangeSucceededCallback);
    MESSAGE(GiftExchangeFailedCallback);
    MESSAGE(ShowVideoADCallback);
    MESSAGE(GetOrderInfoCallback);
    MESSAGE(SpreadsInquireCallback);
    MESSAGE(checkWordCallback);
    MESSAGE(SubmitRankScoreCallback);
    MESSAGE(QuitGameCallback);
    MESSAGE(LogoutSuccessCallback);
    // These names are all bound to the one method Ignore, so the messages have a receiver but no
    // handler of their own.
    for (const char* name :
         {"SelectRankListCallback", "EditPhoneCallback", "SelectRankTopNNCallback", "OnActivityStoppedCallback",
          "OnActivityStartedCallback", "OnConfigurationChangedCallback"}) {
        MESSAGE_AS(&Self::Ignore, name);
    }
}

void QRVVantorPlayerReceiver::PurchaseSucceededCallback(std::string jsonData) {
    RaisePayment(QRVEvents::PurchaseSuccessful, "PurchaseSucceededCallback", jsonData);
}

void QRVVantorPlayerReceiver::PurchaseFailedCallback(std::string jsonData) {
    RaisePayment(QRVEvents::PurchaseFailed, "PurchaseFailedCallback", jsonData);
}

void QRVVantorPlayerReceiver::GiftExchangeSucceededCallback(std::string unlocked) {
    Raise(QRVEvents::GiftExchangeSucceeded, unlocked);
}

void QRVVantorPlayerReceiver::GiftExchangeFailedCallback(std::string errorCode) {
    Raise(QRVEvents::GiftExchangeFailed, errorCode);
}

void QRVVantorPlayerReceiver::ShowVideoADCallback(std::string state) {
    // This state raises no event, so whoever waits for the end of the video goes on waiting.
    if (state == "0") return;
    // Stays in force for a state that none of the branches below knows, which therefore counts as
    // a failure.
    AdResult result{AdResultType::Failure, "Defaut"};
    if (state == "1") {
        result = {AdResultType::Failure, "SaveMe Failed"};
    } else if (state == "2") {
        // Starts the window in which IsEchoOfWatchedVideo recognises a following close.
        scTriggerTime = DateTime::Now();
        result = {AdResultType::Success, "SaveMe Success"};
    } else if (state == "3") {
        if (IsEchoOfWatchedVideo()) {
            // No event is raised for an echo, so the spinner has to be switched off here.
            GUIRoot::Instance()->SetSpinner(false);
            return;
        }
        result = {AdResultType::Error, "SaveMe closed"};
    }
    Raise(QRVEvents::ShowVideoADEnd, result);
}

void QRVVantorPlayerReceiver::GetOrderInfoCallback(std::string jsonData) {
    Debug::Log("GetOrderInfo : " + jsonData);
    const int total = OperatorAnswers::RechargeTotal(jsonData, [](int64_t timeStamp, const std::string& propId) {
        // An order counts only if its time falls where the recharge reward accumulates and its
        // product counts towards recharge; the product is not looked up when the time already
        // fails.
        return QRVApp::Instance()->qrvIAPRechargeReward()->canCumulate(timeStamp) &&
               Store().NeedCountTowardsRecharge(propId);
    });
    Debug::Log(Concat("totalRechargeCount :: ", total));
    Raise(QRVEvents::UpdateTotalRechargeCount, total);
}

// Grants the listed orders one by one, saves once, and tells the player which packs arrived.
// Reporting the orders complete hangs on that save, while the message does not wait for it.
void QRVVantorPlayerReceiver::SpreadsInquireCallback(std::string jsonData) {
    const auto localized = [](std::string_view key) { return Localization::instance()->Get(key); };
    bool listed = false;
    std::string packs;
    std::vector<Ref<Tarvo::IAP::ILocalStoreProduct>> reissued;
    for (const auto& [orderId, propId] : OperatorAnswers::UndeliveredOrders(jsonData)) {
        // An order for a news offer's product grants the offer that was being bought, when its record is kept.
        const Ref<Tarvo::IAP::ILocalStoreProduct> product =
            NewsOfferManager::Instance()->CheckIfOfferProduct(Store().getByPropID(propId));
        // An order whose product cannot be found is left out of the grants and the message, and
        // does not trigger a save by itself.
        if (!product) continue;
        listed = true;
        PurchaseCallbackData order = PurchaseCallbackData::createDefault(product->ProductIdentifier());
        order.orderId = orderId;
        // Each title brings its own separator in front, so the list can be appended directly to
        // the message text. A product that reissue turns down is not named, but still counts among
        // the orders handled.
        if (Store().reissue(product, order)) packs += localized("QRV_COMMA") + product->GetPackTitle();
        reissued.push_back(product);
    }
    // With no known product there is nothing to save or to report.
    if (!listed) return;
    // The orders are done only once the save that holds their grants is written: a failed write leaves them open, and
    // the next start lists them again.
    const auto reportIfWritten = [reissued](bool written) {
        // The list is captured by value, so this callback does not depend on the locals of the
        // call that created it.
        if (!written) return;
        for (const auto& product : reissued) NewsOfferManager::Instance()->OnRestoredPurchaseSaved(product);
        IAPCNManager::Instance().reportOrderComplete(/*isReissue=*/true);
    };
    // Without a persistence manager nothing is written, so the orders are not reported complete
    // either.
    if (const Ref<PersistenceManager>& persistence = Rozu::PersistenceManager()) {
        persistence->SaveNow(false, {this, reportIfWritten});
    }
    // Shown only if at least one pack was really reissued.
    if (packs.empty()) return;
    PopupManager::Instance()->OpenShowMessage(localized("QRV_REISSUE_TITLE"), localized("QRV_REISSUE_CONTE") + packs);
}

void QRVVantorPlayerReceiver::checkWordCallback(std::string verdict) {
    // The first character is the status and the rest is the name: "1Finn" gives status "1" and
    // name "Finn". An empty message has no status to read and is dropped.
    if (verdict.empty()) return;
    Raise(QRVEvents::UpdatePlayerUserName,
          UsernameCallbackData{.status = Text::Left(verdict, 1), .nickName = Text::Substring(verdict, 1)});
}

void QRVVantorPlayerReceiver::SubmitRankScoreCallback(std::string jsonData) {
    // Sets the mark only for a status equal to the text "0"; another status, or an answer that
    // does not parse, leaves the stored value as it was.
    if (Json::TryParse(jsonData).value_or(Value())["status"] == Value("0")) Preferences::SetInt("SubmitScore", 1);
}

void QRVVantorPlayerReceiver::QuitGameCallback() { Rozu::quitGame(); }

void QRVVantorPlayerReceiver::LogoutSuccessCallback() {
    // Logging out leads straight back to the login method. It relies on brisakLogin being set and
    // being a BrisakLogin.
    QRV::QRVKidsValidate::Instance()->brisakLogin.As<BrisakLogin>()->callMethod(BrisakLogin::kLoginMethod);
}
