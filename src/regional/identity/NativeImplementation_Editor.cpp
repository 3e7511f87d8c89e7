/*
 * Plays the operator on a desktop: most requests are answered with made-up data by calling the
 * receiver straight away, before the request returns. A caller must therefore have its own state
 * ready before it asks. Payments succeed when there is a product, gift codes are judged by their
 * prefix, and past orders come from a file if one is there.
 */
#include "regional/identity/NativeImplementation_Editor.h"

#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/platform/SystemInfo.h"
#include "foundation/logging/Debug.h"
#include "regional/identity/ChannelFeatureManager.h"
#include "regional/shell/events/QRVEventManager.h"
#include "regional/store/QRVVantorPlayerReceiver.h"
#include "services/native/TarvoNativeBinding.h"
#include "shop/iap/InAppPurchase.h"

namespace {

constexpr std::string_view kGoodCodePrefix = "00000";

QRVVantorPlayerReceiver& Receiver() { return *QRVVantorPlayerReceiver::Instance(); }

// Builds the three members that PurchaseCallbackData reads, which throws if one is missing. The
// order id is the current clock in ticks, so payments made at different moments get different ids.
std::string PaymentAnswer(const char* statusCode, const std::string& productId) {
    return Json::Write(
        ValueMap{{"statusCode", statusCode}, {"orderID", ToText(DateTime::Now().Ticks())}, {"customizID", productId}});
}

}  // namespace

void NativeImplementation_Editor::DoPurchase(const std::optional<PurchaseData>& productData) {
    if (!productData) return Receiver().PurchaseFailedCallback(PaymentAnswer("-1", ""));
    // Has to come before the answer, because the receiver runs inside this call and may ask for
    // the id.
    SetPurchaseProductID(productData->productID);
    // On a channel with noPayCallback the answers alternate: the flag starts true, so the first
    // payment is answered and turns it false, the second gets no answer and turns it true again,
    // the third is answered. On other channels the flag is not touched.
    if (QRV::ChannelFeatureManager::isActive(QRV::ChannelFeature::noPayCallback) && !std::exchange(fake, !fake)) return;
    Receiver().PurchaseSucceededCallback(PaymentAnswer("0", productData->productID));
}

void NativeImplementation_Editor::GiftExchange(const std::string& giftExchangeCode) {
    // The first five characters are cut off whether they match or not: "00000ABC" succeeds with
    // "ABC", "12345ABC" fails with "ABC". A code shorter than the prefix leaves an empty rest and
    // fails.
    const std::string rest = giftExchangeCode.substr(Text::Left(giftExchangeCode, kGoodCodePrefix.size()).size());
    giftExchangeCode.starts_with(kGoodCodePrefix) ? Receiver().GiftExchangeSucceededCallback(rest)
                                                  : Receiver().GiftExchangeFailedCallback(rest);
}

void NativeImplementation_Editor::EditNickName(const std::string& name) { Receiver().checkWordCallback("0" + name); }

void NativeImplementation_Editor::SubmitRankScore(const std::string&, const std::string&) {
    Receiver().SubmitRankScoreCallback(R"({"status":"0","reset":"1000","desc":"成功"})");
}

void NativeImplementation_Editor::ShowVideoAD() { Receiver().ShowVideoADCallback("2"); }

void NativeImplementation_Editor::SpreadsInquire() {
    ValueList orders;
    for (const int propId : {1, 8, 74, 19, 25, 65, 23}) {
        // The list's size before the insertion ends the order id, so the seven orders end in 0 to
        // 6 and stay distinct.
        orders.push_back(ValueMap{{"orderId", Concat("0012018011016563087700", orders.size())}, {"propId", propId}});
    }
    Receiver().SpreadsInquireCallback(Json::Write(orders));
}

void NativeImplementation_Editor::GetOrderInfo(const std::string&, const std::string&) {
    const Files::Path file = Files::Path(TarvoNativeBinding::PersistentDataPath()) / "orderFile.json";
    // The file stands for the operator's answer and is passed on unchanged, whatever times were
    // asked for. Without it no order callback comes, only the event with the recharge count.
    if (Files::Exists(file)) return Receiver().GetOrderInfoCallback(Files::Read(file));
    QRVEventBus::Instance()->TriggerEvent(QRVEvents::UpdateTotalRechargeCount,
                                          Tarvo::InAppPurchase::Instance()->GetRechargeCount());
}

std::string NativeImplementation_Editor::GetPicFileName() { return Paths::Data() / "phone.png"; }

std::string NativeImplementation_Editor::GetVersion() { return TarvoNativeBinding::GetBundleVersion(); }

void NativeImplementation_Editor::ShowMessageBoxWithButtons_NOSHARESDK(const std::string& title,
                                                                       const std::string& message, const std::string&,
                                                                       const std::string&, int) {
    if (SystemInfo::Current().platform == RuntimePlatform::Android) return;
    Debug::Log("ShowMessageBoxWithButtons_NOSHARESDK: " + title + " - " + message);
}
