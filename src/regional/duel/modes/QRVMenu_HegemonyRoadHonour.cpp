/*
 * Runs the honour side of the overlord road: it prices and sells the pass and the honour packs,
 * shows which tiers are waiting and grants them. PrepareRoad loads the products, prices and pass
 * flag, and InitMenuRewardPanel records the waiting counts that the collect handlers work from.
 * Taking or buying a pack leads to AddAdditiveHonor, which recounts the tiers and redraws the
 * track. Purchases are kept in keyed user data, with iap_buy as the in-memory copy of the pass
 * flag. Once nothing is left to collect, RefreshData can move the player on to the next season.
 */
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "liveops/invaders/ReduvIvudirodManager.h"
#include "regional/duel/QRVHonorPointsManager.h"
#include "regional/duel/modes/EventModeWidgets.h"
#include "regional/duel/modes/QRVMI_SDCReward.h"
#include "regional/duel/modes/QRVMenu_HegemonyRoad.h"
#include "regional/duel/modes/QRVModeSelectPage.h"
#include "regional/duel/modes/RewardCollectList.h"
#include "regional/shell/announcement/AnnouncementUIManager.h"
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
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"
#include "ui/widgets/UIColorFX.h"

// The overlord road: honour, its tiers, the road pass and the honour packs.

namespace QRV {

namespace {

using namespace EventModeWidgets;

// These numbers are both the argument of OnButton_GetHonor and the index into m_getAdditiveHonors
// and m_getHonorGems, so the order of those lists must match them.
constexpr int kFreePack = 0, kSmallPack = 1, kBigPack = 2;
constexpr int kSmallPackLabel = 8, kBigPackLabel = 30;  // what the packs' buttons say besides their prices
constexpr float kPackColour = 1, kPackDimmed = -0.2f;
// Horizontal places of the two buttons on the collect panel. A button shown without its partner
// stands at kCollectAlone, whichever of the two it is.
constexpr float kCollectAlone = 0, kCollectBesideBuy = -348.4f, kBuyBesideCollect = 343;

ReduvIvudirodManager& HonourInvaders() { return *ReduvIvudirodManager::Instance(); }
std::string HonourText(std::string_view key) { return Localization::instance()->Get(key); }

Handle<Label> PackButtonLabel(const Handle<Button>& button, int child) {
    return button->GetTransform()->GetChild(child)->GetComponent<Label>();
}

// The hint exists twice, as a stored preference and as a flag in memory. Both are cleared together
// so that they cannot disagree.
void ClearInvaderModeHint() {
    Preferences::SetInt(QRVModeSelectPage::kHintKey, 0);
    QRVModeSelectPage::m_NeedNewModeHint = false;
}

// A missing key counts as not taken, so a new player is offered the free pack.
bool FreePackTaken() { return QRVTool::getUserDataByKey(QRVMenu_HegemonyRoad::INV_GETHONOR_LEFT_KEY, false); }

}  // namespace

// The total is a sum worked out on each call, not a stored number: 120 saved honour and 35 kills
// give 135. Tiers are counted against this sum, while the "+" label of the reward panel shows only
// the saved part.
int QRVMenu_HegemonyRoad::HonorTotal() {
    return QRVTool::getUserDataByKey(INV_ADDITIVEHONOR_KEY, 0) + HonourInvaders().GetTotalKillsAmount();
}

// Packs the server date into one number, so 5 March 2024 becomes 2024 * 10000 + 3 * 100 + 5 =
// 20240305. The month and day each keep two digits of their own, so two different days cannot give
// the same number.
int QRVMenu_HegemonyRoad::Today() {
    const DateTime now = ServerTimeManager::Now();
    return now.Year() * 10000 + now.Month() * 100 + now.Day();
}

// Must run before the buy and collect handlers are of use, because they rely on product,
// iap_buyPrice, iap_buy and the two pack products that are set here.
void QRVMenu_HegemonyRoad::PrepareRoad() {
    const int level = RegionalJam().CurrentRewadIndex();
    // Levels count from 1 and the product list from 0. The clamp keeps a level outside the range
    // usable: level 0 becomes 1 and reads entry 0, and a level past the maximum reads the last
    // permitted entry.
    product = FindPack(HonourInvaders().mProductId.at(std::clamp(level, 1, DAZManager::kMaxInvaderLevel) - 1));
    iap_buyPrice = PackPrice(product);
    iap_buy = QRVTool::getUserDataByKey(INV_PURCHASED_KEY, false);
    m_labIapPrice->SetText(Localization::instance()->Get("QRV_MOD_BTN06", iap_buyPrice));
    m_CenterHonorProduct = FindPack(HonourInvaders().mGetHonorPanelProductId.at(GetHonorPanelType::domiRoad_2));
    m_RightHonorProduct = FindPack(HonourInvaders().mGetHonorPanelProductId.at(GetHonorPanelType::domiRoad_3));
    // On both paid buttons child 0 carries the store price and child 1 the fixed number.
    // InitGetHonorPanel switches the same children by index, so their order in the layout matters.
    PackButtonLabel(m_btnSmallIap, 1)->SetText(Localization::instance()->Get("QRV_MOD_BTN06", kSmallPackLabel));
    PackButtonLabel(m_btnSmallIap, 0)
        ->SetText(Localization::instance()->Get("QRV_MOD_BTN06", PackPrice(m_CenterHonorProduct)));
    PackButtonLabel(m_btnBigIap, 1)->SetText(Localization::instance()->Get("QRV_MOD_BTN06", kBigPackLabel));
    PackButtonLabel(m_btnBigIap, 0)
        ->SetText(Localization::instance()->Get("QRV_MOD_BTN06", PackPrice(m_RightHonorProduct)));
    // A pass bought outside the menu, through its marker item, is taken over.
    if (!HonourInvaders().IsSeasonOver() && !iap_buy && product && !product->Goods().ShopItems().empty()) {
        // The first shop item of the pass serves as proof of purchase. It is traded for the saved
        // flag: once removed from the inventory, it cannot be found here again and turned into a
        // second pass.
        const std::string& marker = product->Goods().ShopItems().front().ID();
        InventoryManager& inventory = *Rozu::_Instance->_InventoryManager;
        if (inventory.HasBoughtItem(marker)) {
            inventory.RemoveItemFromInventory(marker);
            iap_buy = true;
            QRVTool::setUserDataByKey(INV_PURCHASED_KEY, true);
        }
    }
}

// Makes the two paid packs available again on a new day by comparing the stored day of purchase
// with today. The free pack has no day stamp and is not reset here.
void QRVMenu_HegemonyRoad::ResetDailyHonorPacks() {
    const std::string today = std::to_string(Today());
    // The default "0" never equals a date, so a pack without a stamp has its flag cleared as well.
    // The stamp itself is left alone, since the next purchase overwrites it.
    if (QRVTool::getUserDataByKey(INV_GETHONOR_RIGHT_KEY_GETTIME, "0") != today)
        QRVTool::setUserDataByKey(INV_GETHONOR_RIGHT_KEY, false);
    if (QRVTool::getUserDataByKey(INV_GETHONOR_CENTER_KEY_GETTIME, "0") != today)
        QRVTool::setUserDataByKey(INV_GETHONOR_CENTER_KEY, false);
}

void QRVMenu_HegemonyRoad::FillHonorPackLabels() {
    free_honorPoints->SetText(std::to_string(m_getAdditiveHonors[kFreePack]));
    free_gems->SetText(std::to_string(m_getHonorGems[kFreePack]));
    small_honorPoints->SetText(std::to_string(m_getAdditiveHonors[kSmallPack]));
    small_gems->SetText(std::to_string(m_getHonorGems[kSmallPack]));
    big_honorPoints->SetText(std::to_string(m_getAdditiveHonors[kBigPack]));
    big_gems->SetText(std::to_string(m_getHonorGems[kBigPack]));
}

// Looks the label up once and keeps it. Inactive children are included, so the lookup also works
// while the label is hidden.
Handle<Label> QRVMenu_HegemonyRoad::CollectLabel() {
    if (!m_lab_collect) m_lab_collect = m_buttonCollect->GetComponentInChildren<Label>(Inactive::Include);
    return m_lab_collect;
}

// Stores the two waiting counts, redraws the track and sets the collect button to match. The
// counts stay in the members until the next call or until OnButton_CollectGet spends them.
void QRVMenu_HegemonyRoad::InitMenuRewardPanel(int rewardsToGive, int iapRewardsToGive) {
    const int additive = QRVTool::getUserDataByKey(INV_ADDITIVEHONOR_KEY, 0);
    // A plus sign is added from 1 upwards, so 40 reads "+40" while 0 stays "0".
    m_buyAmountLabel->SetText(additive >= 1 ? "+" + std::to_string(additive) : std::to_string(additive));
    m_rewardsToGive = rewardsToGive;
    m_iapRewardsToGive = iapRewardsToGive;
    std::vector<Reward>& rewards = RegionalJam().GetInvaderRewards();
    std::vector<Reward>& iapRewards = RegionalJam().GetInvaderIapRewards();
    QRVMI_SDCReward::ShowTrack(m_rewardsView, rewards, iapRewards, DAZManager::SDCRewardType::Invader, rewardsToGive,
                               iapRewardsToGive, iap_buy);
    CollectLabel()->SetText(HonourText("QRV_MOD_BTN07"));
    // Free tiers take precedence: with any of them waiting the button keeps its normal text. With
    // only paid tiers waiting the text changes, and with neither the button is switched off and
    // the road checks for its next season.
    if (rewardsToGive != 0) {
        m_buttonCollect->SetInteractable(true);
    } else if (iapRewardsToGive != 0) {
        CollectLabel()->SetText(HonourText("QRV_MOD_BTN02"));
    } else {
        CollectButtonDone();
    }
    m_progresbar->SetValue(RegionalJam().GetCurentInvaderRewardPorgress(HonorTotal()));
    SetRootIapStyle();
}

// The mode hint goes only when the free pack is taken too, as an untaken pack is still something
// to fetch. OnButton_GetHonor makes the matching check from the other side, so the hint clears
// whichever of the two is finished last.
void QRVMenu_HegemonyRoad::CollectButtonDone() {
    m_buttonCollect->SetInteractable(false);
    if (FreePackTaken()) ClearInvaderModeHint();
    RefreshData();
}

void QRVMenu_HegemonyRoad::RefreshData() {
    // The returned index is not needed here; the call is made for its callback. In it iap_buy is
    // tested first, so a player without the pass stays on this road and ToNextLevel() is not even
    // asked.
    RegionalJam().GetInvaderRewardIndex(
        HonorTotal(), {this, [this] {
                           if (!iap_buy || !RegionalJam().ToNextLevel()) return;
                           // The new season is created before the menu is opened, so the menu
                           // opens on the new road. The tip type is likewise set before the tip
                           // popup is raised.
                           HonourInvaders().CreateNextSeason();
                           MenuManager::Instance()->OpenMenu(EMenuType::ReduvIvudirod);
                           AnnouncementUIManager::Instance()->currentTipType = AnnouncementTipUIType::HegemonyRoadTip;
                           PopupManager::Instance()->StelwinOpenTop(EPopupType::ComPopupTip);
                       }});
}

// Only ever collapses the pass block. Nothing here opens it again for a player without the pass.
void QRVMenu_HegemonyRoad::SetRootIapStyle() {
    if (iap_buy) CollapsePassBlock(m_RootIap);
}

void QRVMenu_HegemonyRoad::OnButton_IapBuy() {
    if (!product) return;
    BuyingProgress::Instance()->BuyIAP(product, TarvoAnalytics::EIAPOrigin::QRV,
                                       {this, [this](BuyingProgress::Result result) {
                                            // Any result other than a purchase leaves the state as
                                            // it was, so a cancelled or failed payment changes
                                            // nothing.
                                            if (result != BuyingProgress::Result::Purchased) return;
                                            iap_buy = true;
                                            // The flag goes into the user data as well as into
                                            // iap_buy, because PrepareRoad reads it back from
                                            // there and would otherwise offer the pass again.
                                            QRVTool::setUserDataByKey(INV_PURCHASED_KEY, true);
                                            SetRootIapStyle();
                                            for (const Handle<QRVMI_SDCReward>& view : m_rewardsView)
                                                view->ShowLock(true);
                                            // The purchase can be made from the collect panel
                                            // itself. Its lists and buttons are then laid out
                                            // anew, so that the paid tiers become collectable
                                            // without reopening it.
                                            if (m_rootCollect->ActiveSelf()) SetCollectRoot();
                                            Rozu::SaveGame();
                                        }});
}

void QRVMenu_HegemonyRoad::OnButton_Collect() {
    // Paid tiers alone are enough to open the panel, even without the pass. In that case it acts
    // as an offer showing what the pass would release.
    if (m_rewardsToGive != 0 || m_iapRewardsToGive != 0) {
        SetCollectRoot();
        m_labBuyPrice->SetText(Localization::instance()->Get("QRV_MOD_BTN05", iap_buyPrice));
        m_rootCollect->SetActive(true);
        return;
    }
    m_buttonCollect->SetInteractable(false);
    RefreshData();
}

void QRVMenu_HegemonyRoad::ShowCanCollectIapRewards(const Handle<Transform>& parent, int count,
                                                    std::vector<Reward>& rewards) {
    RewardCollectList(parent, m_rootItem).ShowWaiting(count, rewards);
}

// Lays out the collect panel for one of three cases: the pass is owned, free tiers wait without
// the pass, or no free tier waits without the pass. The lists are emptied and the shared objects
// put into a default state first, so nothing from an earlier case remains visible.
void QRVMenu_HegemonyRoad::SetCollectRoot() {
    RewardCollectList left(m_scrollLeft->content, m_rootItem);
    RewardCollectList right(m_scrollRight->content, m_rootItem);
    left.Clear();
    right.Clear();
    m_objOnlyNotBuy->SetActive(false);
    m_objRightIcon->SetActive(true);
    m_objBottomTip->SetActive(false);
    m_btnCollectGet->GetGameObject()->SetActive(true);
    m_objAllColledted->SetActive(false);
    std::vector<Reward>& rewards = RegionalJam().GetInvaderRewards();
    std::vector<Reward>& iapRewards = RegionalJam().GetInvaderIapRewards();
    if (iap_buy) {
        // With the pass there is nothing to sell, so the collect button stands alone in the
        // middle. If no free tier waits, the all-collected mark takes the place of the left list.
        PlaceAtX(m_btnCollectGet, kCollectAlone);
        m_btnIapBuy->GetGameObject()->SetActive(false);
        m_labLeftTitle->SetText(HonourText("QRV_MOD_TITLE05"));
        m_labRightTitle->SetText(HonourText("QRV_MOD_TITLE06"));
        if (m_rewardsToGive != 0)
            left.ShowWaiting(m_rewardsToGive, rewards);
        else
            m_objAllColledted->SetActive(true);
        right.ShowWaiting(m_iapRewardsToGive, iapRewards);
    } else if (m_rewardsToGive != 0) {
        m_btnIapBuy->GetGameObject()->SetActive(true);
        PlaceAtX(m_btnIapBuy, kBuyBesideCollect);
        PlaceAtX(m_btnCollectGet, kCollectBesideBuy);
        m_labLeftTitle->SetText(HonourText("QRV_MOD_TITLE05"));
        m_labRightTitle->SetText(HonourText("QRV_MOD_TITLE06"));
        left.ShowWaiting(m_rewardsToGive, rewards);
        right.ShowWaiting(m_iapRewardsToGive, iapRewards);
    } else {
        // Nothing can be granted in this case, so the collect button is hidden and the buy button
        // takes the middle. The left list shows the paid tiers already reached and the right one
        // the whole paid track.
        PlaceAtX(m_btnCollectGet, kCollectBesideBuy);
        m_btnCollectGet->GetGameObject()->SetActive(false);
        m_btnIapBuy->GetGameObject()->SetActive(true);
        PlaceAtX(m_btnIapBuy, kCollectAlone);
        m_labLeftTitle->SetText(HonourText("QRV_MOD_TITLE07"));
        m_labRightTitle->SetText(HonourText("QRV_MOD_TITLE08"));
        m_objOnlyNotBuy->SetActive(true);
        m_objRightIcon->SetActive(false);
        m_objBottomTip->SetActive(true);
        right.ShowAll(iapRewards);
        left.ShowWaiting(m_iapRewardsToGive, iapRewards);
    }
}

// Grants the waiting free tiers and, with the pass, the paid ones. Then it plays the currency
// animation, saves, resets the button and closes the panel.
void QRVMenu_HegemonyRoad::OnButton_CollectGet() {
    std::vector<Reward>& rewards = RegionalJam().GetInvaderRewards();
    std::vector<Reward>& iapRewards = RegionalJam().GetInvaderIapRewards();
    int coins = 0, gems = 0;
    Vector3 from = m_scrollLeft->GetTransform()->Position();
    // The count covers tiers from the start of the track, so a count of 3 visits tiers 0, 1 and 2.
    // Tiers already given are skipped, and the size test guards against a count longer than the
    // list.
    for (int i = 0; i < m_rewardsToGive && i < static_cast<int>(rewards.size()); ++i) {
        if (rewards[i].mGiven) continue;
        RegionalJam().GiveRewardBYInvader(rewards[i], from, true, coins, gems);
        if (i < static_cast<int>(m_rewardsView.size())) {
            m_rewardsView[i]->SetRewarded();
            m_rewardsView[i]->ShowGlow(false);
        }
    }
    m_rewardsToGive = 0;
    if (iap_buy) {
        // Moves the starting point to the right list. As the animation below uses the same
        // variable, its currencies fly from the right whenever the pass is owned.
        from = m_scrollRight->GetTransform()->Position();
        for (int i = 0; i < m_iapRewardsToGive && i < static_cast<int>(iapRewards.size()); ++i) {
            if (iapRewards[i].mGiven) continue;
            RegionalJam().GiveRewardBYInvader(iapRewards[i], from, false, coins, gems);
            if (i < static_cast<int>(m_rewardsView.size())) {
                m_rewardsView[i]->SetRewarded();
                m_rewardsView[i]->ShowIAPRays(false);
            }
        }
        // Reset only with the pass. Without it the count survives, so the button switches to its
        // paid-only text below and the tiers stay waiting for a purchase.
        m_iapRewardsToGive = 0;
    }
    if (const Handle<CurrencyManager> bar = CurrencyManager::Instance()) {
        if (coins > 0) bar->PlayCurrencies(from, coins, ECurrencyType::Coins);
        if (gems > 0) bar->PlayCurrencies(from, gems, ECurrencyType::Gems);
    }
    Rozu::SaveGame();
    CollectLabel()->SetText(HonourText("QRV_MOD_BTN07"));
    if (m_iapRewardsToGive != 0)
        CollectLabel()->SetText(HonourText("QRV_MOD_BTN02"));
    else
        CollectButtonDone();
    SetCollectRoot();
    m_rootCollect->SetActive(false);
    SharkStats::OfRoot()->AddPremiumCurrency(0, SharkStats::EAddCurrencyMode::None);
}

void QRVMenu_HegemonyRoad::OnButton_CollectClose() { m_rootCollect->SetActive(false); }

void QRVMenu_HegemonyRoad::OnButton_OpenGetHonor() {
    InitGetHonorPanel();
    m_rootGetHonor->SetActive(true);
}

void QRVMenu_HegemonyRoad::OnButton_CloseGetHonor() { m_rootGetHonor->SetActive(false); }

// Draws one pack as available or taken. The colour effect on the button is optional, but the
// picture and the taken mark must be present.
void QRVMenu_HegemonyRoad::ShowHonorPack(const Handle<Button>& button, const Handle<UIColorFX>& picture,
                                         const Handle<GameObject>& taken, bool bought) {
    if (const auto look = button->GetComponent<UIColorFX>()) look->SetSaturation(bought ? kGrey : kPackColour);
    picture->SetBrightness(bought ? kPackDimmed : 0);
    taken->SetActive(bought);
}

void QRVMenu_HegemonyRoad::InitGetHonorPanel() {
    // The flag is read once and used for the whole free pack, so its colours, text and hint cannot
    // contradict each other.
    const bool freeTaken = FreePackTaken();
    ShowHonorPack(m_btnFreeHonor, m_leftUIFXShow, m_objLeftGeted, freeTaken);
    m_btnFreeHonor->GetTransform()->GetChild(0)->GetGameObject()->SetActive(!freeTaken);
    m_btnFreeHonor->GetTransform()
        ->Find("Lab_Free")
        ->GetComponent<Label>()
        ->SetText(HonourText(freeTaken ? "QRV_MOD_HONORPACK01_BTN03" : "QRV_MOD_HONORPACK01_BTN02"));
    if (freeTaken) m_objGetHonorHint->SetActive(false);
    // Both paid packs go through the same steps. Child 0, the price, is visible until the pack is
    // bought, and child 2 replaces it afterwards.
    for (const auto& [button, picture, taken, key] :
         {std::tuple{m_btnSmallIap, m_CenterUIFXShow, m_objCenterGeted, INV_GETHONOR_CENTER_KEY},
          std::tuple{m_btnBigIap, m_RightUIFXShow, m_objRightGeted, INV_GETHONOR_RIGHT_KEY}}) {
        const bool bought = QRVTool::getUserDataByKey(key, false);
        ShowHonorPack(button, picture, taken, bought);
        const Handle<Transform> face = button->GetTransform();
        face->GetChild(0)->GetGameObject()->SetActive(!bought);
        face->GetChild(1)->GetGameObject()->SetActive(false);
        face->GetChild(2)->GetGameObject()->SetActive(bought);
    }
}

// Recounts both tracks from the current honour total and redraws. When nothing is waiting this
// also reaches RefreshData, so the call can end in a change of season and menu.
void QRVMenu_HegemonyRoad::AddAdditiveHonor() {
    const int honor = HonorTotal();
    InitMenuRewardPanel(RegionalJam().GetInvaderRewardIndex(honor), RegionalJam().GetInvaderIAPRewardIndex(honor));
}

void QRVMenu_HegemonyRoad::OnButton_GetHonor(int pack) {
    if (pack == kFreePack) {
        if (FreePackTaken()) return;
        // The counts still describe the time before this pack's honour is added. They must be read
        // here, since AddAdditiveHonor replaces them.
        if (m_rewardsToGive == 0 && m_iapRewardsToGive == 0) ClearInvaderModeHint();
        // Saved before AddAdditiveHonor, because CollectButtonDone reads the flag on that path to
        // decide about the hint.
        QRVTool::setUserDataByKey(INV_GETHONOR_LEFT_KEY, true);
        QRVHonorPointsManager::Instance()->AddHonorPoints(m_getAdditiveHonors[kFreePack]);
        AddAdditiveHonor();
        // The free pack's label shows its gems, so it grants them.
        RegionalJam().GiveGemsBYGetHonorPanel(m_getHonorGems[kFreePack], m_leftUIFXShow->GetTransform()->Position(),
                                              GetHonorPanelType::domiRoad_1, m_getAdditiveHonors[kFreePack]);
        InitGetHonorPanel();
        Rozu::SaveGame();
    } else if (pack == kSmallPack || pack == kBigPack) {
        BuyHonorPack(pack);
    }
}

// Starts the purchase of a paid pack. A pack already bought today, or one whose store product was
// not found, is ignored without a message.
void QRVMenu_HegemonyRoad::BuyHonorPack(int pack) {
    const bool small = pack == kSmallPack;
    if (QRVTool::getUserDataByKey(small ? INV_GETHONOR_CENTER_KEY : INV_GETHONOR_RIGHT_KEY, false)) return;
    const Ref<PackLocalStoreProduct>& honorPack = small ? m_CenterHonorProduct : m_RightHonorProduct;
    if (!honorPack) return;
    BuyingProgress::Instance()->BuyIAP(honorPack, TarvoAnalytics::EIAPOrigin::QRV,
                                       {this, [this, small](BuyingProgress::Result result) {
                                            if (result != BuyingProgress::Result::Purchased) return;
                                            if (small)
                                                PurchasedCenterHonorProduct();
                                            else
                                                PurchasedRightHonorProduct();
                                        }});
}

void QRVMenu_HegemonyRoad::PurchasedCenterHonorProduct() {
    QRVTool::setUserDataByKey(INV_GETHONOR_CENTER_KEY, true);
    // The day stamp belongs with the flag: without it ResetDailyHonorPacks would find a different
    // day and release the pack again at once.
    QRVTool::setUserDataByKey(INV_GETHONOR_CENTER_KEY_GETTIME, std::to_string(Today()));
    AddAdditiveHonor();
    RegionalJam().GiveGemsBYGetHonorPanel(0, m_CenterUIFXShow->GetTransform()->Position(),
                                          GetHonorPanelType::domiRoad_2, m_getAdditiveHonors[kSmallPack]);
    InitGetHonorPanel();
    Rozu::SaveGame();
}

void QRVMenu_HegemonyRoad::PurchasedRightHonorProduct() {
    QRVTool::setUserDataByKey(INV_GETHONOR_RIGHT_KEY, true);
    QRVTool::setUserDataByKey(INV_GETHONOR_RIGHT_KEY_GETTIME, std::to_string(Today()));
    AddAdditiveHonor();
    RegionalJam().GiveGemsBYGetHonorPanel(0, m_RightUIFXShow->GetTransform()->Position(), GetHonorPanelType::domiRoad_3,
                                          m_getAdditiveHonors[kBigPack]);
    InitGetHonorPanel();
    Rozu::SaveGame();
}

}  // namespace QRV
