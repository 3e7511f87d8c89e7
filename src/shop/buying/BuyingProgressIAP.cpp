/*
 * Takes a real-money purchase from the request to a single result for the caller. The server is
 * first asked whether the account is restricted; if it may buy, a progress popup opens, and after
 * a short wait the store purchase starts. Its answer updates or closes the popup and is reduced to
 * purchased, pending or cancelled. The steps are asynchronous and hand product, callback and popup
 * along as arguments, so each must either start the next step or run the callback.
 */
#include <fmt/format.h>

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/localization/Localization.h"
#include "app/sound/SoundPlayer.h"
#include "engine/core/Json.h"
#include "engine/core/Value.h"
#include "regional/duel/QRVPVPManager.h"
#include "regional/identity/BrisakLogin.h"
#include "regional/identity/QRVConnectionManager.h"
#include "regional/identity/QRVProtocol.h"
#include "regional/identity/QRVZqeToviSend.h"
#include "regional/shell/ZQEAPI.h"
#include "shop/buying/BuyingProgress.h"
#include "shop/iap/IAPResult.h"
#include "shop/iap/ILocalStoreProduct.h"
#include "shop/iap/InAppPurchase.h"
#include "shop/popups/Popup_IAP_InProgress.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/PopupManager.h"

namespace {

using Tarvo::IAPResult;
using Code = IAPResult::Code;
using Origin = TarvoAnalytics::EIAPOrigin;
using Result = BuyingProgress::Result;

constexpr float kPopupFirst = 0.4f;  // seconds of real time in which the player sees the popup before the store
// Compared as a prefix, because the product's id follows it. The spacing around the comma is part
// of the match.
constexpr const char* kOperatorCancelStatus = "statusCode: 103 , productID:";

void Log(const std::string& message) {
    tovi_test::SendLog(tovi_test::MsgLevel::Info, "BuyingProgress", "BuyIAP", message);
}

std::string Localized(std::string_view key) { return Localization::instance()->Get(key); }

/// The edition's presenter: the operator's cancel or failure tip, on its own.
void PresentRegionalFailure(Action<> /*baseFailure*/, Handle<Popup_IAP_InProgress> popup, Ref<IAPResult> result) {
    Log("BuyIAPTarvo回调" + result->ToString());
    // A missing message is treated as empty and so shows the failure tip. The base failure action
    // is not run, so its labels do not appear.
    const bool cancelled = result->InternalErrorMessage.value_or("").starts_with(kOperatorCancelStatus);
    popup->SetIAPActionLabel(cancelled ? "QRV_PAYCANCEL_TIP" : "QRV_PAYFAIL_TIP");
    popup->showActionLabelOnly();
}

void ClosePopup(const Handle<Popup_IAP_InProgress>& popup) {
    // The popup may already be gone when an answer arrives, so the handle is tested first.
    if (popup) popup->Close(ECloseAction::PopupXButton);
}

}  // namespace

void BuyingProgress::BuyIAP(const Product& product, Action<Result> callback) {
    BuyIAP(product, Origin::QRV, std::move(callback));
}

void BuyingProgress::BuyIAP(const Product& product, Origin origin, Action<Result> callback) {
    Log("开始购买流程：" + product->ProductIdentifier());
    CheckRestrict(product, origin, std::move(callback));
}

void BuyingProgress::CheckRestrict(const Product& product, Origin origin, Action<Result> callback) {
    // Stays on until OnRestrictReply turns it off, which it does before looking at the reply.
    GUIRoot::Instance()->SetSpinner(true);
    const std::string userId = QRV::QRVPVPManager::Instance()->UserID();
    // The open id is left out of the log: with the shared cloud-save password it would open the player's save.
    Log("开始向服务器CheckRestrict：" + userId);
    // Captures copies, since the reply comes after this method has returned and its reference
    // parameters may no longer be valid.
    const auto onReply = [this, product, origin, callback](const Value&, const Value& reply) {
        OnRestrictReply(product, origin, callback, reply);
    };
    QRVConnectionManager::Instance()->SendParamsHttpRequest(QRVProtocol::RESTRICTCHECK,
                                                            {"zqe", userId, BrisakLogin::openidStr}, {}, {},
                                                            {this, onReply}, QRVHttpMethod::POST, /*withAuth=*/false);
}

void BuyingProgress::OnRestrictReply(const Product& product, Origin origin, Action<Result> callback,
                                     const Value& reply) {
    GUIRoot::Instance()->SetSpinner(false);
    if (!reply.IsMap()) {
        Log("服务器CheckRestrict返回了东西，resp为空");
        QRV::ZQEAPI::showNotification(Localized("QRV_ACCOUNTBAND_DESC03"));
        return callback(Result::Cancelled);  // the caller must not wait for good
    }
    Log("服务器CheckRestrict返回了东西：" + Json::Write(reply));
    const Value& err = reply["err"];
    // The one reply that lets the purchase go on: no err, and an errcode that reads -1. The code
    // is compared as text.
    if (err.IsNull() && reply["errcode"].ToString() == "-1") {
        Log("开始向服务器CheckRestrict返回了东西，无error且errorCode为-1");
        return BuyIAPTarvo(product, origin, std::move(callback), &PresentRegionalFailure);
    }
    if (!err.IsNull()) {
        Log("服务器CheckRestrict返回了东西，有error" + err.ToString());
        // A restricted account gets its own message; other errors share the one used for an
        // unreadable reply.
        QRV::ZQEAPI::showNotification(
            Localized(err.ToString() == "restricted user" ? "QRV_ACCOUNTBAND_DESC01" : "QRV_ACCOUNTBAND_DESC03"));
    }
    // Reached by every reply that was readable but did not allow the purchase. One without err,
    // but with a different errcode, ends here without a notification.
    callback(Result::Cancelled);
}

void BuyingProgress::BuyIAPTarvo(const Product& product, Origin origin, Action<Result> callback,
                                 FailurePresenter presenter) {
    const Handle<Popup_IAP_InProgress> popup =
        PopupManager::Instance()->OpenPopup<Popup_IAP_InProgress>(EPopupType::IAP_InProgress);
    Log("BuyIAPTarvo：先显示购买中的弹窗，等0.4秒再调起支付");
    // Counts real time, so slowed or paused game time does not hold the purchase back.
    Rozu::Wait(kPopupFirst,
               {this, [this, product, origin, callback, presenter,
                       popup] { PurchaseAfterWait(product, origin, callback, presenter, popup); }},
               /*ignoreTimescale=*/true);
}

// Takes its arguments by value because it runs from the delayed callback, after BuyIAPTarvo has
// returned.
void BuyingProgress::PurchaseAfterWait(Product product, Origin origin, Action<Result> callback,
                                       FailurePresenter presenter, Handle<Popup_IAP_InProgress> popup) {
    Log("BuyIAPTarvo：0.4秒到了，开始支付");
    // Kept and passed on to OnPurchaseResult, so that the report of the result carries the same
    // retry number as that of the start.
    const int retry = TarvoAnalytics::ReportIAPTaskStart(TarvoAnalytics::EIAPTaskOrigin::make_purchase);
    // Tells the player that payment went through while the goods are still being delivered. It
    // leaves the popup open, as closing it is up to the result.
    const auto confirmed = [popup] {
        Log("BuyIAPTarvo：支付已确认，正在发放");
        if (!popup) return;
        popup->SetIAPActionLabel("FE_STORE_PURCHASED");
        popup->SetIAPMessageLabel("MGS_ERROR_UNCLAIMED_TITLE");
    };
    const auto answered = [this, product, callback, presenter, popup, retry](Ref<IAPResult> result) {
        OnPurchaseResult(product, callback, presenter, popup, retry, result);
    };
    Tarvo::InAppPurchase::Instance()->MakePurchase(product, origin, {this, answered}, {this, confirmed});
}

void BuyingProgress::OnPurchaseResult(const Product& product, Action<Result> callback,
                                      const FailurePresenter& presenter, Handle<Popup_IAP_InProgress> popup, int retry,
                                      const Ref<IAPResult>& result) {
    // Comes before the branches so that pending, successful, cancelled and failed purchases are
    // all reported.
    TarvoAnalytics::ReportIAPTaskResult(TarvoAnalytics::EIAPTaskOrigin::make_purchase, *result, retry);
    constexpr const char* kPrefix = "BuyIAPTarvo购买结果：";
    if (result->MyCode == Code::InPendingState) {
        Log(std::string(kPrefix) + " iapResult.MyCode == IAPResult.Code.InPendingState");
        ClosePopup(popup);
        // A pending purchase is neither a success nor a failure yet. The caller hears of it when
        // the player closes the message, and the return keeps the callback below from running as
        // well.
        PopupManager::Instance()->OpenShowMessage(
            Localized("FE_POPUP_APPSTORE_NAME"), Localized("FE_POPUP_GOOGLEPLAY_CASH_DESC"),
            {this, [callback](ECloseAction) { callback(Result::PendingPurchase); }});
        return;
    }
    if (result->IsSuccess()) {
        Log(std::string(kPrefix) + " iapResult.IsSuccess");
        // The sound is optional: without a player the purchase still completes.
        if (const Handle<SoundPlayer>& sounds = App::soundPlayer())
            sounds->PlaySoundEffectAtPos(product->SoundToPlayOnPurchase(), Vector3(0, 0, 0));
        ClosePopup(popup);
    } else if (result->MyCode == Code::UserCancelled) {
        Log(std::string(kPrefix) + " iapResult.MyCode == IAPResult.Code.UserCancelled");
        ClosePopup(popup);
    } else {
        Log(std::string(kPrefix) + result->ToString());
        // Packed as an action so that the presenter decides whether the general failure text is
        // shown.
        const auto baseFailure = [popup, result] {
            popup->SetIAPActionLabel("FE_POPUP_STORE_FAILED");
            popup->SetIAPMessageLabel(result->GetLocalizedErrorMessage().value_or(""));
        };
        // If the popup has gone there is nowhere to show the failure, but the callback below still
        // runs.
        if (popup) {
            presenter({this, baseFailure}, popup, result);
            popup->SetPopupIconType(UIPopup::ETypeIcon::error);
            // The failed popup is left open so that the player can read it, and this button lets
            // them dismiss it. The callback does not wait for that.
            popup->SetShowClosePopupButton(true);
        }
    }
    // Callers get Cancelled for a failure as well as for the player's own cancelling; the
    // difference shows only in the popup, log and reports.
    callback(result->IsSuccess() ? Result::Purchased : Result::Cancelled);
}

void BuyingProgress::QGIOS_Createorder(const Product& product, Origin origin, Action<Result> /*callback*/) {
    Log("调用ios的创建订单！product:" + product->ProductIdentifier() + " origin:" + EnumName(origin));
}
