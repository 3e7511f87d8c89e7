/*
 * Sells a weekly and a monthly card and pays out their daily rewards. The menu hides its content,
 * waits for the server's card state, then for the store, and sets both cards up when both have
 * succeeded. A card then shows its buy button or its claim button, depending on whether it is
 * active. Payment alone does not activate a card: its order must also be registered through
 * requestBuyFun, now or at a later visit. A claim is marked, saved, sent and then settled, in that
 * order.
 */
#include "regional/store/QRVMenu_MonthlyCard.h"

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/core/Register.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/NarrowPlacement.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/currency/QRVSprite.h"
#include "regional/shell/popups/QRVPopupMessage.h"
#include "regional/shell/widgets/QRVTipReward.h"
#include "regional/store/CardManager.h"
#include "regional/store/PackLocalStoreProduct.h"
#include "regional/store/QuickSave.h"
#include "shop/buying/BuyingProgress.h"
#include "shop/iap/IAPResult.h"
#include "shop/iap/IIAPTransaction.h"
#include "shop/iap/InAppPurchase.h"
#include "shop/iap/RemoteStoreProductInfo.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/Popup_Message.h"
#include "ui/framework/UILocalizePro.h"
#include "ui/widgets/UIColorFX.h"

namespace QRV {
namespace {

constexpr const char* kNetworkTitle = "TID_PREVILEGECARD_NETWORKOVERTIME_TITLE";
constexpr const char* kNetworkTip = "TID_PREVILEGECARD_NETWORKOVERTIME_TIP";
constexpr const char* kConfirm = "WX_CONFIRM";
constexpr const char* kNotificationDot = "NotificationDot";
constexpr float kPollSeconds = 1;
// The saturation given to a claim button whose reward is already drawn; one that can still be
// claimed gets 0.
constexpr float kGrey = -1;

std::string CardText(std::string_view key, int32_t amount) { return Localization::instance()->Get(key, amount); }

void BackToMainMenu() { MenuManager::Instance()->backMain(SharkStats::OfRoot()->currentShark); }

// Ignores how the popup was closed and captures nothing, so it works whether or not the menu still
// exists.
UIPopup::CloseCallback BackToMainMenuOnClose() {
    return {kNoOwner, [](ECloseAction) { BackToMainMenu(); }};
}

}  // namespace

REGISTER(CardUI) {
    FIELD(btnBuy);
    FIELD(txtPrice);
    FIELD(btnClaim);
    FIELD(txtClaim);
    FIELD(remainingDays);
    FIELD(productID);
    FIELD(dailyLevels);
}

REGISTER(QRVMenu_MonthlyCard) {
    FIELD(weekly);
    FIELD(monthly);
    FIELD(contentObj);
    // May be missing from the scene, in which case ShowCards keeps both cards visible.
    OPTIONAL_FIELD(cardTabs);
    MESSAGE(OnBuyWeeklyButtonClick);
    MESSAGE(OnBuyMonthlyButtonClick);
    MESSAGE(OnWeeklyClaimButtonClick);
    MESSAGE(OnMonthlyClaimButtonClick);
    MESSAGE(OnBackButtonClicked);
    MESSAGE(OnShowWeeklyCard);
    MESSAGE(OnShowMonthlyCard);
}

void CardUI::Awake() {
    // Stays null if the store has no such pack; buy then does nothing, and setup counts no gems
    // for the pack.
    product = Tarvo::InAppPurchase::Instance()->GetByProductId(productID).As<PackLocalStoreProduct>();
    if (product) {
        const auto info = product->RemoteProductInfo();
        txtPrice->SetText(info ? info->FormattedPrice() : "");
    }
    // The callback list is static and outlives this card, so OnDestroy must take the same handler
    // out again.
    Tarvo::InAppPurchase::CardResCallBack += {this, &CardUI::CardResCallBackFun};
}

void CardUI::OnDestroy() { Tarvo::InAppPurchase::CardResCallBack -= {this, &CardUI::CardResCallBackFun}; }

void CardUI::CardResCallBackFun(std::string productId, std::string orderId) {
    // Each card hears of the orders of all products and keeps just its own. The order waits here
    // until refreshBuy or requestBuyFun picks it up.
    if (productId == productID) _orderid = std::move(orderId);
}

// A name that the layout lacks is skipped, so a layout may leave texts out; an object that is
// found must carry a Label.
void CardUI::FillText(std::string_view name, std::string text) {
    if (const Handle<Transform> found = GetTransform()->FindDescendant(name)) {
        found->GetComponent<Label>()->SetText(std::move(text));
    }
}

// Totals are the daily amounts times the card's days, and the gems of the pack itself come on top.
// For a card of 7 days with 2000 coins and 23 gems a day and 60 gems in the pack, the totals are
// 14000 coins and 60 + 161 = 221 gems. The daily amounts are kept because claimReward pays by
// them. The card must be set here before refreshBuy or refreshClaim may run.
void CardUI::setup(int32_t coinsPerDay, int32_t gemsPerDay, int32_t percent, const Ref<CardType>& cardType) {
    dailyCoins = coinsPerDay;
    dailyGems = gemsPerDay;
    card = cardType;
    const int32_t days = card->totalDays();
    const int32_t packGems = product ? product->Goods().Gems() : 0;
    FillText("TotalGems", std::to_string(packGems + gemsPerDay * days));
    FillText("TotalCoins", std::to_string(coinsPerDay * days));
    FillText("GainGems", std::to_string(packGems));
    FillText("DayGems", std::to_string(gemsPerDay));
    FillText("DayCoins", std::to_string(coinsPerDay));
    FillText("TotalSharkLevel", CardText("QRV_SHARK_UPGRADE_X_LEVEL", days * dailyLevels));
    FillText("DaySharkLevel", CardText("QRV_SHARK_UPGRADE_X_LEVEL", dailyLevels));
    FillText("SaleText", CardText("TID_PREVILEGECARD_SALE_PERCENT", percent));
    FillText("ClaimPerDays", CardText("QRV_X_DAYS_CLAIM", days));
    refreshBuy();
}

// Shows either the buy button or the claim button with the days left, then registers an order that
// still waits, even if the card is already active. Success calls this method again, so several
// kept orders go out one after another. The chain ends when WaitingOrder finds none, which relies
// on each registered order being cleaned.
void CardUI::refreshBuy() {
    const bool active = card->hasCard();
    btnBuy->GetGameObject()->SetActive(!active);
    btnClaim->GetGameObject()->SetActive(active);
    remainingDays->GetGameObject()->SetActive(active);
    if (active) refreshClaim();
    if (const std::optional<std::string> order = WaitingOrder()) requestBuyFun(order);
}

// Sets everything that tells whether the day's reward is drawn: the button's response, its dot,
// its colour and its text. The dot and the colour effect may be missing from the layout.
void CardUI::refreshClaim() {
    const bool drawn = card->claimed();
    btnClaim->SetInteractable(!drawn);
    if (const Handle<Transform> dot = btnClaim->GetTransform()->FindDescendant(kNotificationDot)) {
        dot->GetGameObject()->SetActive(!drawn);
    }
    // Inactive children are searched too, so an effect whose object is switched off is still
    // updated.
    if (const Handle<UIColorFX> effect = btnClaim->GetComponentInChildren<UIColorFX>(Inactive::Include)) {
        effect->SetSaturation(drawn ? kGrey : 0);
    }
    txtClaim->SetKey(drawn ? "TID_LOGIN_REWARD_HAS_CLAIMED" : "TID_LOGIN_REWARD_CLAIM");
    remainingDays->SetText(CardText("TID_PREVILEGECARD_LEFTDAY", card->remainingDays()));
}

std::optional<std::string> CardUI::WaitingOrder() const {
    if (!_orderid.empty()) return _orderid;
    // The kept orders are matched by product id, and the first match is taken; further ones wait
    // for a later pass.
    for (const auto& [orderId, productId] : QuickSave::Instance().LoadOrders()) {
        if (productId == productID) return orderId;
    }
    return std::nullopt;
}

void CardUI::buy() {
    if (!product) return;
    BuyingProgress::Instance()->BuyIAP(
        product, TarvoAnalytics::EIAPOrigin::QRV,
        {this, [this](BuyingProgress::Result result) {
             // Without a completed purchase there is neither a tip nor an order to register.
             if (result != BuyingProgress::Result::Purchased) return;
             const int gems = product->Goods().Gems();
             // The pack's own gems are announced apart from the card: the tip waits for the popups
             // to close, while the order is registered straight away.
             StartRoutine(QRVTipReward::showWhenPopupsClose(
                 {{Localization::instance()->Get("FE_POPUP_IAP_GEMS") + "X" + std::to_string(gems),
                   QRVSprite::Instance()->gem(gems)}}));
             requestBuyFun(std::nullopt);
         }});
}

// A form without arguments that tipRetry can hold; it looks the waiting order up again instead of
// reusing the earlier id.
void CardUI::requestBuy() { requestBuyFun(std::nullopt); }

void CardUI::requestBuyFun(std::optional<std::string> orderId) {
    // An order is kept from its payment until the server takes it, so that neither a lost answer nor a restart loses
    // the card; the last transaction is what remains of an order paid before orders were kept.
    if (!orderId) orderId = WaitingOrder();
    if (!orderId && product && product->lastTransaction) orderId = product->lastTransaction->TransactionId();
    // With no order from any of the sources nothing is sent, and the spinner is not started.
    if (!orderId) return;
    ZQEAPI::SetIsSpinnerRunning(true);
    // The id is copied into the callback, because the local order is gone by the time the server
    // answers.
    card->requestBuy(*orderId, {this, [this, id = *orderId](bool success) {
                                    _orderid.clear();
                                    ZQEAPI::SetIsSpinnerRunning(false);
                                    if (!success) return tipRetry({this, &CardUI::requestBuy});
                                    // Reached on success alone, so an order that the server did
                                    // not take stays kept for the retry or the next visit. The
                                    // refresh comes after the cleaning, since it would otherwise
                                    // find the same order and send it again.
                                    QuickSave::Instance().CleanOrder(id);
                                    Preferences::Save();
                                    refreshBuy();
                                }});
}

// Marks the claim, saves the game and sends the claim from the save's callback, so nothing reaches
// the server before the mark is written. The spinner runs through all the steps, and each way out
// turns it off.
void CardUI::claimReward() {
    ZQEAPI::SetIsSpinnerRunning(true);
    // The claim is marked before it goes out: a stop after the server has recorded it pays it at the next state query.
    card->markClaimPending(dailyCoins, dailyGems);
    Rozu::SaveGame(false, {this, [this](bool written) {
                               if (written) return sendClaim();
                               // Nothing has gone out yet, so the mark is taken back; a retry
                               // starts again from the marking.
                               card->forgetPendingClaim();
                               ZQEAPI::SetIsSpinnerRunning(false);
                               tipRetry({this, &CardUI::claimReward});
                           }});
}

void CardUI::sendClaim() {
    card->requestClaim(
        {this, [this](bool success) {
             ZQEAPI::SetIsSpinnerRunning(false);
             // A failed claim stays marked: the server may have recorded it all the same.
             if (!success) return tipRetry({this, &CardUI::claimReward});
             // Tells whether this call paid the reward. The button is refreshed in either case,
             // since the day's claim is used up, but the tip appears just for a payment made here.
             const bool paid = card->settleClaim(true);
             refreshClaim();
             if (!paid) return;  // a state query that answered first has paid it
             const Ref<Localization> texts = Localization::instance();
             const QRVSprite& sprites = *QRVSprite::Instance();
             QRVTipReward::show({
                 {texts->Get("FE_POPUP_IAP_COINS") + "X" + std::to_string(dailyCoins), sprites.coin(dailyCoins)},
                 {texts->Get("FE_POPUP_IAP_GEMS") + "X" + std::to_string(dailyGems), sprites.gem(dailyGems)},
                 {texts->Get("QRV_SHARK_LEVEL_UP"), sprites.sharkLevelUp},
             });
         }});
}

// Accepting runs the given step again, and closing in another way leaves for the main menu. The
// step is copied into the callback, because the popup stays open after this method has returned.
void CardUI::tipRetry(Action<> retry) {
    QRVPopupMessage::show(kNetworkTitle, kNetworkTip, QRVPopupMessage::ContentIconType::Insular, "MSG_ERROR_LOAD_RETRY",
                          "MSG_ERROR_LOAD_GIVEUP", QRVPopupMessage::TitleIconType::Warning, false,
                          {this, [retry](ECloseAction action) {
                               if (action == ECloseAction::AcceptButton) return retry();
                               BackToMainMenu();
                           }});
}

void QRVMenu_MonthlyCard::Start() {
    Menu::Start();
    StartRoutine(Prepare());
}

// Runs as a routine so that it can wait for the server without holding up frames. The card state
// comes before the store, because the cards' setup reads it and may register orders that the store
// hands over. The spinner is left on when the store is asked, and OnConsolidated turns it off.
Routine QRVMenu_MonthlyCard::Prepare() {
    contentObj->SetActive(false);
    ZQEAPI::SetIsSpinnerRunning(true);
    CardManager& cards = *CardManager::Instance();
    // The state is polled once a second in real time; whether it failed is read after the request
    // is over.
    cards.requestCardInfo();
    while (cards.isRequesting()) co_await RealSeconds(kPollSeconds);
    if (cards.isFail()) {
        ZQEAPI::SetIsSpinnerRunning(false);
        QRVPopupMessage::show(kNetworkTitle, kNetworkTip, QRVPopupMessage::ContentIconType::Insular, kConfirm,
                              QRVPopupMessage::TitleIconType::Warning, false, BackToMainMenuOnClose());
        co_return;
    }
    PopupManager::Instance()->ConsolidateIAPsWithPopup({this, &QRVMenu_MonthlyCard::OnConsolidated});
}

void QRVMenu_MonthlyCard::OnConsolidated(Ref<Tarvo::IAPResult> result) {
    // Turned off before the cards are set up, because setup may turn it on again for an order that
    // waits.
    ZQEAPI::SetIsSpinnerRunning(false);
    if (!result->IsSuccess()) {
        return ShowFailure(Localization::instance()->Get("FE_POPUP_STORE_FAILED"),
                           result->GetLocalizedErrorMessage().value_or(""));
    }
    const CardManager& cards = *CardManager::Instance();
    weekly->setup(weeklyCoinsDailyAmout, weeklyGemsDailyAmout, weeklySalePercent, cards.cardWeekly());
    monthly->setup(monthlyCoinsDailyAmout, monthlyGemsDailyAmout, monthlySalePercent, cards.cardMonthly());
    // Shown last, so the player does not see cards with unfilled texts. After a failure the
    // content stays hidden.
    contentObj->SetActive(true);
}

void QRVMenu_MonthlyCard::ShowFailure(std::string_view title, std::string_view message) {
    const Handle<Popup_Message> popup =
        PopupManager::Instance()->OpenShowMessage(std::string(title), std::string(message), BackToMainMenuOnClose());
    popup->SetButtonAccept(kConfirm);
    popup->SetLayoutType(EMessageLayout::One_Button);
}

// The layout is worked out every frame, so it follows a resized window, and the tab handlers need
// do no more than set a flag.
void QRVMenu_MonthlyCard::Update() {
    Menu::Update();
    ShowCards();
}

// In a wide window both cards show and the tabs are hidden. In a narrow one the tabs show with one
// card: the weekly card while m_monthlyShown is false, the monthly card once it is true.
void QRVMenu_MonthlyCard::ShowCards() {
    const bool oneAtATime = cardTabs && cardTabs->Applies();
    const auto show = [](const Handle<GameObject>& object, bool shown) {
        // Objects already in the wanted state are left alone, as this runs every frame.
        if (object->ActiveSelf() != shown) object->SetActive(shown);
    };
    if (cardTabs) show(cardTabs->GetGameObject(), oneAtATime);
    show(weekly->GetGameObject(), !oneAtATime || !m_monthlyShown);
    show(monthly->GetGameObject(), !oneAtATime || m_monthlyShown);
}

// The choice takes effect at the next Update and is kept while the window is wide, so it holds
// again once the window narrows.
void QRVMenu_MonthlyCard::OnShowWeeklyCard() {
    if (!IsMenuTouchBlocked()) m_monthlyShown = false;
}

void QRVMenu_MonthlyCard::OnShowMonthlyCard() {
    if (!IsMenuTouchBlocked()) m_monthlyShown = true;
}

// Like the other button handlers below, it ignores presses while touches on the menu are blocked,
// and leaves the work to the card concerned.
void QRVMenu_MonthlyCard::OnBuyWeeklyButtonClick() {
    if (!IsMenuTouchBlocked()) weekly->buy();
}

void QRVMenu_MonthlyCard::OnBuyMonthlyButtonClick() {
    if (!IsMenuTouchBlocked()) monthly->buy();
}

void QRVMenu_MonthlyCard::OnWeeklyClaimButtonClick() {
    if (!IsMenuTouchBlocked()) weekly->claimReward();
}

void QRVMenu_MonthlyCard::OnMonthlyClaimButtonClick() {
    if (!IsMenuTouchBlocked()) monthly->claimReward();
}

void QRVMenu_MonthlyCard::OnBackButtonClicked() {
    if (!IsMenuTouchBlocked()) BackToMainMenu();
}

}  // namespace QRV
