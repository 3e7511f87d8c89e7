/*
 * Runs the seven-day challenge: its deadline, reward track, paid product and start button, plus
 * the extra content shown in its info popup. CalCanPlaySevenDChallenge fixes the deadline that
 * Update counts down to, and Setup turns the waiting counts into the visible track. Collecting
 * grants tiers and then calls Setup again with fresh counts, so the screen is rebuilt rather than
 * patched. The tiers and the collected amount live in the shared regional manager.
 * Popup_Additive_SDCMessage is attached to a general message popup and taken off again when that
 * popup closes.
 */
#include "regional/duel/modes/QRVMenu_SevenDChallenge.h"

#include <algorithm>

#include "app/boot/Rozu.h"
#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "regional/duel/modes/EventModeWidgets.h"
#include "regional/duel/modes/QRVMI_SDCReward.h"
#include "regional/duel/modes/QRVModeSelectPage.h"
#include "regional/duel/modes/RewardCollectList.h"
#include "regional/identity/minors/QRVPlayerPrefHelper.h"
#include "regional/shell/save/QRVTool.h"
#include "regional/shell/time/ServerTimeManager.h"
#include "regional/store/PackLocalStoreProduct.h"
#include "shop/buying/BuyingProgress.h"
#include "shop/catalog/ShopItem.h"
#include "shop/currency/CurrencyManager.h"
#include "shop/currency/ECurrencyType.h"
#include "shop/iap/InAppPurchase.h"
#include "shop/iap/RemoteStoreProductInfo.h"
#include "shop/inventory/InventoryManager.h"
#include "shop/popups/Popup_BuyItem.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/Popup_Message.h"

namespace QRV {

namespace {

using namespace EventModeWidgets;

// Length of the challenge, counted from the player's first check and not from a calendar date.
constexpr int kChallengeDays = 7;
constexpr Vector2 kTabletTimePlace{200, -50};
// Where the info content's arrow stands at an empty and at a full tube.
constexpr float kArrowBottom = -47, kArrowRange = 97;

std::string SevenDayText(std::string_view key) { return Localization::instance()->Get(key); }

// Gives callers a real list even if none has been set up yet. An empty list is then created inside
// the optional itself, so the change stays with its owner and the reference points to lasting
// data.
std::vector<DAZManager::Reward>& SevenDayTiers(std::optional<std::vector<DAZManager::Reward>>& list) {
    if (!list) list.emplace();
    return *list;
}

/// What the whole track asks for: nine tenths of the total, in whole pieces.
int TrackLength() {
    // The cast drops the fraction, so a total of 55 gives 49.5 and then 49. A total of 1 gives 0,
    // which is why Setup tests the length before dividing by it.
    return static_cast<int>(DAZManager::REDUCE_TARGET_PROGRESS *
                            static_cast<float>(RegionalJam().TotalGarbageToCollect));
}

}  // namespace

REGISTER(QRVMenu_SevenDChallenge) {
    FIELD(m_progresbar);
    FIELD(m_rewardsView);
    FIELD(m_closeBtnObj);
    FIELD(m_buttonCollect);
    FIELD(m_Lab_CountDownTime);
    FIELD(m_RootIap);
    FIELD(m_labIapPrice);
    FIELD(m_btnIapBuyBase);
    FIELD(m_btnIapBuy);
    FIELD(m_rootCollect);
    FIELD(m_tranRootTime);
    FIELD(m_labLeftTitle);
    FIELD(m_scrollLeft);
    FIELD(m_objAllColledted);
    FIELD(m_labRightTitle);
    FIELD(m_objOnlyNotBuy);
    FIELD(m_objRightIcon);
    FIELD(m_scrollRight);
    FIELD(m_objBottomTip);
    FIELD(m_labBuyPrice);
    FIELD(m_btnCollectGet);
    FIELD(m_btnCollectClose);
    FIELD(m_rootItem);
    // These handlers are registered by name. Those for buying, confirming and closing the collect
    // panel are subscribed to their buttons in Start instead.
    MESSAGE(OnBtnDAZStartClick);
    MESSAGE(OnButton_Collect);
    MESSAGE(ShowChallengeInfo);
    MESSAGE(OnShowItemInfo0);
    MESSAGE(OnShowItemInfo1);
    MESSAGE(OnShowItemInfo2);
    MESSAGE(OnShowItemInfo3);
    MESSAGE(OnShowItemInfo4);
}

// Nothing is registered for this component, as it finds its objects itself in Start.
REGISTER(Popup_Additive_SDCMessage) {}

// More than a query: the first call starts the challenge. It stores an end seven days ahead, so a
// first call on the 3rd at 10:00 ends it on the 10th at 10:00. Later calls only read that end, and
// at exactly zero seconds left the answer is already false.
bool QRVMenu_SevenDChallenge::CalCanPlaySevenDChallenge() {
    const DateTime now = ServerTimeManager::Now();
    const DateTime stored = QRVPlayerPrefHelper::getUserDataByKey(SEVENDAY_CHALLENTE_TIME, DateTime::MinValue());
    if (stored == DateTime::MinValue()) {
        SEVEND_FINISH_Time = now.AddDays(kChallengeDays);
        QRVPlayerPrefHelper::setUserDataByKey(SEVENDAY_CHALLENTE_TIME, SEVEND_FINISH_Time);
        return true;
    }
    // Copied into the shared field before the comparison, because Update counts down from that
    // field and not from the stored value.
    SEVEND_FINISH_Time = stored;
    return (SEVEND_FINISH_Time - now).TotalSeconds() > 0;
}

// Rebuilds the whole menu from the two waiting counts. It runs again after each collection, so
// every step has to hold for repeated calls.
void QRVMenu_SevenDChallenge::Setup(int rewardsToGive, int iapRewardsToGive) {
    product = FindPack(kProductId);
    iap_buyPrice = PackPrice(product);
    iap_buy = Tarvo::InAppPurchase::Instance()->isPurchased(kProductId);
    // Second way to own the product: its first shop item is in the inventory. The item stays
    // there, so the same test succeeds again on the next call.
    if (!iap_buy && product && !product->Goods().ShopItems().empty())
        iap_buy = Rozu::_Instance->_InventoryManager->HasBoughtItem(product->Goods().ShopItems().front().ID());
    m_labIapPrice->SetText(Localization::instance()->Get("QRV_MOD_BTN06", iap_buyPrice));
    m_rewardsToGive = rewardsToGive;
    m_iapRewardsToGive = iapRewardsToGive;
    std::vector<DAZManager::Reward>& rewards = SevenDayTiers(RegionalJam().GetRegionalRewards());
    std::vector<DAZManager::Reward>& iapRewards = SevenDayTiers(RegionalJam().GetIAPRewards());
    QRVMI_SDCReward::ShowTrack(m_rewardsView, rewards, iapRewards, DAZManager::SDCRewardType::SevenDayChallenge,
                               rewardsToGive, iapRewardsToGive, iap_buy);
    if (!m_lab_collect) m_lab_collect = m_buttonCollect->GetComponentInChildren<Label>(Inactive::Include);
    m_lab_collect->SetText(SevenDayText("QRV_MOD_BTN07"));
    // While free tiers wait the close button is hidden, which steers the player to collect them
    // first. OnButton_CollectGet shows it again.
    if (rewardsToGive != 0)
        m_closeBtnObj->SetActive(false);
    else if (iapRewardsToGive != 0)
        m_lab_collect->SetText(SevenDayText("QRV_MOD_BTN02"));
    else
        m_buttonCollect->SetInteractable(false);
    const int length = TrackLength();
    // The bar is measured against the shortened track: with a total of 200 the length is 180, and
    // 90 collected pieces fill half of it.
    m_progresbar->SetValue(
        length > 0 ? static_cast<float>(RegionalJam().TotalGarbageCollected) / static_cast<float>(length) : 0);
    // Also closes the collect panel after a collection, since OnButton_CollectGet does not hide it
    // itself.
    m_rootCollect->SetActive(false);
    SetRootIapStyle();
}

void QRVMenu_SevenDChallenge::SetRootIapStyle() {
    if (iap_buy) CollapsePassBlock(m_RootIap);
}

void QRVMenu_SevenDChallenge::Start() {
    if (QRVTool::IsDeviceTablet()) m_tranRootTime->SetAnchoredPosition(kTabletTimePlace);
    m_btnCollectClose->onClick += {this, &QRVMenu_SevenDChallenge::OnButton_CollectClose};
    // The menu and the collect panel each have a buy button, and both lead to the same purchase.
    m_btnIapBuyBase->onClick += {this, &QRVMenu_SevenDChallenge::OnButton_IapBuy};
    m_btnIapBuy->onClick += {this, &QRVMenu_SevenDChallenge::OnButton_IapBuy};
    m_btnCollectGet->onClick += {this, &QRVMenu_SevenDChallenge::OnButton_CollectGet};
}

void QRVMenu_SevenDChallenge::Update() {
    timeSpan = SEVEND_FINISH_Time - ServerTimeManager::Now();
    // After the deadline the labels are no longer written, so they keep the last text they had.
    if (timeSpan.TotalSeconds() <= 0) return;
    m_Lab_CountDownTime->SetText(Format("{0}天{1}时{2}分{3}秒后结束", timeSpan.Days(), timeSpan.Hours(),
                                        timeSpan.Minutes(), timeSpan.Seconds()));
    // The label on the mode selection page is optional. It has no field for days, so whole days
    // are folded into the hours: 2 days and 3 hours show as 51.
    if (m_labSelectPageCountDownTime)
        m_labSelectPageCountDownTime->SetText(
            Format("{0}:{1}:{2}", static_cast<int>(timeSpan.TotalHours()), timeSpan.Minutes(), timeSpan.Seconds()));
}

void QRVMenu_SevenDChallenge::OnBtnDAZStartClick() {
    // Notes the amount collected so far, so that the gain of the coming round can be told from the
    // earlier total.
    RegionalJam().NUM_BY_START = RegionalJam().TotalGarbageCollected;
    // The play type has to be in place before OnButton_Play(true) starts the game from the main
    // menu.
    QRVModeSelectPage::SELECT_MODE_PLAY_TYPE = SelectModePlayType::DAZ7Days;
    MenuManager& menus = *MenuManager::Instance();
    menus.OpenMainMenu(SharkType::none);
    // If the current menu turns out not to be the main menu, the cast gives an empty handle and no
    // game is started.
    if (const Handle<UIMenu_Main> main = menus.GetCurrentMenu().As<UIMenu_Main>()) main->OnButton_Play(true);
}

void QRVMenu_SevenDChallenge::OnButton_IapBuy() {
    if (!product) return;
    BuyingProgress::Instance()->BuyIAP(product, TarvoAnalytics::EIAPOrigin::QRV,
                                       {this, [this](BuyingProgress::Result result) {
                                            if (result != BuyingProgress::Result::Purchased) return;
                                            // Held in memory only. The next Setup works ownership
                                            // out again from the store and the inventory.
                                            iap_buy = true;
                                            SetRootIapStyle();
                                            for (const Handle<QRVMI_SDCReward>& view : m_rewardsView)
                                                view->ShowLock(true);
                                            if (m_rootCollect->ActiveSelf()) SetCollectRoot();
                                        }});
}

void QRVMenu_SevenDChallenge::OnButton_Collect() {
    // With no tier waiting the press merely switches the button off and the panel stays closed.
    if (m_rewardsToGive == 0 && m_iapRewardsToGive == 0) return m_buttonCollect->SetInteractable(false);
    SetCollectRoot();
    m_labBuyPrice->SetText(Localization::instance()->Get("QRV_MOD_BTN05", iap_buyPrice));
    m_rootCollect->SetActive(true);
}

void QRVMenu_SevenDChallenge::SetCollectRoot() {
    RewardCollectList left(m_scrollLeft->content, m_rootItem);
    RewardCollectList right(m_scrollRight->content, m_rootItem);
    left.Clear();
    right.Clear();
    m_labLeftTitle->SetText(SevenDayText("QRV_MOD_TITLE05"));
    m_labRightTitle->SetText(SevenDayText("QRV_MOD_TITLE06"));
    m_objOnlyNotBuy->SetActive(false);
    m_objRightIcon->SetActive(true);
    m_objBottomTip->SetActive(!iap_buy);
    m_btnIapBuy->GetGameObject()->SetActive(!iap_buy);
    // Shown only if pressing it would grant something. With 0 free and 2 paid tiers waiting it is
    // hidden without the product and visible with it.
    m_btnCollectGet->GetGameObject()->SetActive(m_rewardsToGive != 0 || (iap_buy && m_iapRewardsToGive != 0));
    m_objAllColledted->SetActive(m_rewardsToGive == 0);
    left.ShowWaiting(m_rewardsToGive, SevenDayTiers(RegionalJam().GetRegionalRewards()));
    right.ShowWaiting(m_iapRewardsToGive, SevenDayTiers(RegionalJam().GetIAPRewards()));
}

// The final Setup recounts the tiers, so the stored counts are replaced and not lowered by hand
// here.
void QRVMenu_SevenDChallenge::OnButton_CollectGet() {
    // Grants the waiting tiers as the honour road does; the paid ones only with the product.
    std::vector<DAZManager::Reward>& rewards = SevenDayTiers(RegionalJam().GetRegionalRewards());
    std::vector<DAZManager::Reward>& iapRewards = SevenDayTiers(RegionalJam().GetIAPRewards());
    int coins = 0, gems = 0;
    // One starting point serves both loops, so the animation leaves from the left list even when
    // paid tiers are included.
    const Vector3 from = m_scrollLeft->GetTransform()->Position();
    for (int i = 0; i < m_rewardsToGive && i < static_cast<int>(rewards.size()); ++i)
        if (!rewards[i].mGiven) RegionalJam().GiveRewardBYGGJ(rewards[i], from, true, coins, gems);
    if (iap_buy)
        for (int i = 0; i < m_iapRewardsToGive && i < static_cast<int>(iapRewards.size()); ++i)
            if (!iapRewards[i].mGiven) RegionalJam().GiveRewardBYGGJ(iapRewards[i], from, false, coins, gems);
    if (const Handle<CurrencyManager> bar = CurrencyManager::Instance()) {
        if (coins > 0) bar->PlayCurrencies(from, coins, ECurrencyType::Coins);
        if (gems > 0) bar->PlayCurrencies(from, gems, ECurrencyType::Gems);
    }
    Rozu::SaveGame();
    m_closeBtnObj->SetActive(true);
    Setup(RegionalJam().GetRewardIndex(), RegionalJam().GetIAPRewardIndex());
}

void QRVMenu_SevenDChallenge::OnButton_CollectClose() { m_rootCollect->SetActive(false); }

void QRVMenu_SevenDChallenge::ShowItemInfo(int tier) {
    // Tiers without a view, without a shop item or without an available popup are passed over
    // quietly, so a tap on them does nothing.
    if (tier < 0 || tier >= static_cast<int>(m_rewardsView.size())) return;
    const Ref<ShopItem> item = m_rewardsView[tier]->GetShopItem();
    if (!item) return;
    const Handle<Popup_BuyItem> popup = PopupManager::Instance()->GetPopup<Popup_BuyItem>(EPopupType::BuyItem);
    if (!popup) return;
    popup->Setup(item, nullptr, true, false);
    popup->ShowPopup();
}

// Opens a general message popup and attaches the challenge's own content to it as a component. The
// close callback removes both, so that other messages using the popup do not show the challenge
// content.
void QRVMenu_SevenDChallenge::ShowChallengeInfo() {
    m_infoPopup = PopupManager::Instance()->OpenShowMessage(
        SevenDayText("QRV_MOD_TIP04"), "",
        {this, [this](ECloseAction) {
             if (!m_infoPopup) return;
             if (const auto added = m_infoPopup->GetComponent<Popup_Additive_SDCMessage>()) {
                 added->DestroyAdditive();
                 Destroy(added);
             }
         }});
    if (!m_infoPopup) return;
    const Handle<GameObject> holder = m_infoPopup->GetGameObject();
    // A component left from an earlier opening is removed at once, before the new one is added.
    // Otherwise two would sit on the popup, each with its own copy of the content.
    if (const Handle<Popup_Additive_SDCMessage> old = holder->GetComponent<Popup_Additive_SDCMessage>()) {
        old->DestroyAdditive();
        DestroyImmediate(old);
    }
    holder->AddComponent<Popup_Additive_SDCMessage>();
}

// Builds the content inside the popup and sets the arrow and tube to the current progress. The
// loaded content must contain "Amount" and "VacuumIcon", because both are used without a test.
void Popup_Additive_SDCMessage::Start() {
    // The message popup's body, below its title ribbon.
    const Handle<Transform> body = GetTransform()->Find("AnimRoot/PopupContent");
    // If the popup has no such body, the content hangs directly on the popup's own transform.
    const Handle<Transform> host = body ? body : GetTransform();
    popupGO = Instantiate(Resources::Load<GameObject>(kContentPath), host);
    m_amountArrow = RectTransform::Require(*popupGO->GetTransform()->FindDescendant("Amount")->GetGameObject());
    m_trashTubeParts.clear();
    const Handle<Transform> tube = popupGO->GetTransform()->FindDescendant("VacuumIcon");
    for (int i = 0; i < tube->ChildCount(); ++i) m_trashTubeParts.push_back(tube->GetChild(i)->GetGameObject());
    // Clamped so that progress beyond the target cannot push the arrow off the tube. The height
    // runs from -47 when empty through 1.5 at half to 50 when full.
    const float progress = std::clamp(RegionalJam().GetBarProgress(), 0.0f, 1.0f);
    m_amountArrow->SetAnchoredPosition(
        Vector2(m_amountArrow->AnchoredPosition().x, kArrowRange * progress + kArrowBottom));
    // With 5 parts and half progress this is 0.5 * 4 = 2, so parts 0, 1 and 2 light up. Part 0 is
    // lit even at zero progress, and the parts above are left as loaded.
    const int shown = static_cast<int>(progress * static_cast<float>(m_trashTubeParts.size() - 1));
    for (int i = 0; i <= shown && i < static_cast<int>(m_trashTubeParts.size()); ++i)
        m_trashTubeParts[i]->SetActive(true);
}

// The handle is emptied after the content is destroyed, so a second call finds nothing to do. Both
// the close callback and a reopening can call it.
void Popup_Additive_SDCMessage::DestroyAdditive() {
    if (popupGO) Destroy(popupGO);
    popupGO = {};
}

}  // namespace QRV
