#pragma once

#include <map>

#include "regional/shell/menus/QRVMenu.h"
#include "sharks/SharkType.h"
#include "ui/framework/EPopupType.h"

namespace engine {
class Label;
class TweenAnimation;
}  // namespace engine

namespace QRV {

class DateTimeObserver;

/// The regional overlay of the main menu: the entries of events and packs, and the policy and service links. An entry
/// shows only while its event runs or its pack is for sale, and the packs' buttons take turns to shake.
class QRVMenu_MainPopup : public QRVMenu {
public:
    /// The product that gives each of the sharks that come in a pack.
    static const std::map<SharkType, std::string> sharkPIDs;

    /// The title screen has these two links as well.
    static void OpenRecordFilingPage();
    static void OpenParentsPage();

    void SetQrvMenuMainState(bool state);
    void freshAppleSignButton() {}
    void saveDayTimeFun() {}

    void OnRechargePackButtonClick();
    void OnSummerFestivalButtonClick();
    void OnDoubleElevenButtonClick();
    void OnFirstRechargeButtonClick();
    void OnAssistancePackageButtonClick();
    void OnDragonFishPackageButtonClick();
    void OnNationalDayCelebrationButtonClick();
    void OnMermaidPackButtonClick();
    void OnPiratePackButtonClick();
    void OnPrivacyButtonClick();
    void OnCustomerServiceButtonClick();
    void OnRecordLinkClick();
    void OnParentButtonClick();
    void OnPVPButtonClick();
    void OnModeButtonClick();
    void OnSharkRadioButtonClick();
    void OnCardButtonClick();
    void pvpPointClick();
    void onGiftSharkClick();
    void onGetSharkViaRechargeClcik();
    void OnRogueLikeButtonClick() {}
    void showWechatStore() {}
    void showBBS() {}
    void appleSignIn() {}

    Handle<GameObject> m_btnCustomerService;
    Handle<GameObject> m_btnParent;
    Handle<GameObject> m_rightGrid;
    Handle<GameObject> photoShareIcon;
    Handle<GameObject> m_btnRechargePack;
    Handle<GameObject> m_btnSummerFestival;
    Handle<GameObject> m_btnNationalDayCelebration;
    Handle<GameObject> m_btnMermaidPack;
    Handle<GameObject> m_btnPiratePack;
    Handle<GameObject> m_btnDoubleEleven;
    Handle<TweenAnimation> m_btnDoubleElevenTween;
    Handle<GameObject> m_btnNewFirstcharge;
    Handle<TweenAnimation> m_btnNewFirstchargeTween;
    Handle<GameObject> m_btnAssistanceGift;
    Handle<TweenAnimation> m_btnAssistanceGiftTween;
    Handle<GameObject> m_dragonFishGift;
    Handle<TweenAnimation> m_dragonFishGiftTween;
    Handle<TweenAnimation> m_MermaidPackTween;
    Handle<TweenAnimation> m_PiratePackTween;

    // The main menu moves these into its own layout, or shows and hides them.
    Handle<GameObject> btnAppleSign;
    Handle<GameObject> gamePromot;
    Handle<GameObject> equipGraphic;
    Handle<GameObject> equip;
    Handle<GameObject> pvpPoint;
    Handle<GameObject> giftShark;
    Handle<GameObject> btnGetSharkViaRecharge;
    Handle<GameObject> recordObj;
    Handle<GameObject> recordObjChe;
    Handle<Label> filingsText;

private:
    static constexpr float kShakeInterval = 8;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnServerVersionBack() {}
    void RefreshRechargeButton();
    void RefreshEntries();
    void RefreshPack(const Handle<GameObject>& button, const Handle<TweenAnimation>& shake, bool bought);
    void ShakeNext();
    bool AcceptsOnlineClick() const;
    void OpenOnline(EPopupType popupType, bool available = true) const;

    Handle<DateTimeObserver> rechargeDTObserver;
    std::vector<Handle<TweenAnimation>> shakeObjList;
    float timeNum = 0;  // since the entries were last refreshed
    float shakeTimeNum = kShakeInterval;
    size_t index = 0;  // of the next to shake
    Handle<TweenAnimation> shakeObj;

    REGISTERED(QRVMenu_MainPopup, QRVMenu);
};

}  // namespace QRV
