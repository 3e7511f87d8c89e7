#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Decimal.h"
#include "foundation/Prelude.h"

namespace engine {
class Button;
class Label;
class RectTransform;
class ScrollView;
class Slider;
}  // namespace engine

class Popup_Message;

namespace QRV {

class PackLocalStoreProduct;
class QRVMI_SDCReward;

/// The seven-day challenge: seven days from the first opening of the event-mode menu, a track of tiers opened by what
/// the player collects in runs, each with a normal reward and one that its product unlocks.
class QRVMenu_SevenDChallenge : public Component {
public:
    static constexpr const char* PATH = "prefabs/QRVMenu_SevenDChallenge";
    static constexpr const char* SEVENDAY_CHALLENTE_TIME = "SEVENDAY_CHALLENTE_TIME";
    static constexpr const char* kProductId = "com.pelun.zqe.qiritiaozhan";

    static inline DateTime SEVEND_FINISH_Time;

    /// Whether the challenge runs; its first call fixes the end, seven days on.
    static bool CalCanPlaySevenDChallenge();

    void Setup(int rewardsToGive, int iapRewardsToGive);
    void OnBtnDAZStartClick();
    void OnButton_Collect();
    void ShowItemInfo(int tier);
    void ShowChallengeInfo();
    void OnButton_IapBuy();
    void OnButton_CollectGet();
    void OnButton_CollectClose();

    Handle<Label> m_labSelectPageCountDownTime;
    Decimal iap_buyPrice;
    bool iap_buy = false;
    Ref<PackLocalStoreProduct> product;
    Handle<Slider> m_progresbar;
    std::vector<Handle<QRVMI_SDCReward>> m_rewardsView;
    Handle<GameObject> m_closeBtnObj;
    Handle<Button> m_buttonCollect;
    Handle<Label> m_Lab_CountDownTime;
    Handle<Transform> m_RootIap;
    Handle<Label> m_labIapPrice;
    Handle<Button> m_btnIapBuyBase;
    Handle<Button> m_btnIapBuy;
    Handle<GameObject> m_rootCollect;
    Handle<RectTransform> m_tranRootTime;
    Handle<Label> m_lab_collect;
    int m_rewardsToGive = 0;
    int m_iapRewardsToGive = 0;
    Handle<Label> m_labLeftTitle;
    Handle<ScrollView> m_scrollLeft;
    Handle<GameObject> m_objAllColledted;
    Handle<Label> m_labRightTitle;
    Handle<GameObject> m_objOnlyNotBuy;
    Handle<GameObject> m_objRightIcon;
    Handle<ScrollView> m_scrollRight;
    Handle<GameObject> m_objBottomTip;
    Handle<Label> m_labBuyPrice;
    Handle<Button> m_btnCollectGet;
    Handle<Button> m_btnCollectClose;
    Handle<GameObject> m_rootItem;
    TimeSpan timeSpan;

private:
    void Start() override;
    void Update() override;
    void SetRootIapStyle();
    /// The collect panel's two lists: the normal and the paid tiers that wait.
    void SetCollectRoot();
    void OnShowItemInfo0() { ShowItemInfo(0); }
    void OnShowItemInfo1() { ShowItemInfo(1); }
    void OnShowItemInfo2() { ShowItemInfo(2); }
    void OnShowItemInfo3() { ShowItemInfo(3); }
    void OnShowItemInfo4() { ShowItemInfo(4); }

    Handle<Popup_Message> m_infoPopup;

    REGISTERED(QRVMenu_SevenDChallenge, Component);
};

/// The content that the seven-day challenge's info message shows: a tube filled as far as the event has come.
class Popup_Additive_SDCMessage : public Component {
public:
    static constexpr const char* kContentPath = "GUIPrefabs/Popup_Additive_SDCMessage";

    void DestroyAdditive();

    Handle<GameObject> popupGO;
    std::vector<Handle<GameObject>> m_trashTubeParts;
    Handle<RectTransform> m_amountArrow;

private:
    void Start() override;

    REGISTERED(Popup_Additive_SDCMessage, Component);
};

}  // namespace QRV
