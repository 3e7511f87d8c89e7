/*
 * Keeps the main menu's regional overlay up to date: it shows and hides the entries of events and
 * packs and lets the packs' buttons shake in turn. Start hides the entries, and Update then brings
 * back those that RefreshEntries finds open. RefreshPack also puts the shake of an unbought pack
 * into shakeObjList, from which ShakeNext takes the next one. Awake and Start subscribe to events
 * of two managers, and OnDestroy has to undo both.
 */
#include "regional/shell/menus/QRVMenu_MainPopup.h"

#include "app/flow/FlowManager.h"
#include "engine/core/Register.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "regional/identity/ChannelFeatureManager.h"
#include "regional/shell/QRVManager.h"
#include "regional/shell/announcement/AnnouncementUIManager.h"
#include "regional/shell/celebrations/SummerCelebrationUIManager.h"
#include "regional/shell/celebrations/ZhongqiuCelebrationUIManager.h"
#include "regional/shell/midautumn/MidautumnUIManager.h"
#include "regional/shell/onetimepacks/FirstchargeUIManager.h"
#include "regional/shell/time/DateTimeUlti.h"
#include "regional/shell/widgets/DateTimeObserver.h"
#include "regional/store/AppConfig.h"
#include "regional/store/IAPRechargeRewards_CN.h"
#include "ui/framework/MenuManager.h"

namespace QRV {
namespace {

constexpr float kRefreshInterval = 0.2f;

// A pause alone would leave the button tilted at the angle the shake had reached, so the rotation
// is set back to zero. An empty handle is accepted, which the first ShakeNext needs because
// shakeObj is not set yet.
void StopShaking(const Handle<TweenAnimation>& shake) {
    if (!shake || !shake->IsPlaying()) return;
    shake->Pause();
    shake->GetTransform()->SetLocalEulerAngles(Vector3(0));
}

}  // namespace

REGISTER(QRVMenu_MainPopup) {
    FIELD(m_btnCustomerService);
    FIELD(m_btnParent);
    FIELD(m_rightGrid);
    FIELD(photoShareIcon);
    FIELD(m_btnRechargePack);
    FIELD(m_btnSummerFestival);
    FIELD(m_btnNationalDayCelebration);
    FIELD(m_btnMermaidPack);
    FIELD(m_btnPiratePack);
    FIELD(m_btnDoubleEleven);
    FIELD(m_btnDoubleElevenTween);
    FIELD(m_btnNewFirstcharge);
    FIELD(m_btnNewFirstchargeTween);
    FIELD(m_btnAssistanceGift);
    FIELD(m_btnAssistanceGiftTween);
    FIELD(m_dragonFishGift);
    FIELD(m_dragonFishGiftTween);
    FIELD(m_MermaidPackTween);
    FIELD(m_PiratePackTween);
    FIELD(btnAppleSign);
    FIELD(gamePromot);
    FIELD(equipGraphic);
    FIELD(equip);
    FIELD(pvpPoint);
    FIELD(giftShark);
    FIELD(btnGetSharkViaRecharge);
    FIELD(recordObj);
    FIELD(recordObjChe);
    FIELD(filingsText);
    MESSAGE(OnRechargePackButtonClick);
    MESSAGE(OnSummerFestivalButtonClick);
    MESSAGE(OnDoubleElevenButtonClick);
    MESSAGE(OnFirstRechargeButtonClick);
    MESSAGE(OnAssistancePackageButtonClick);
    MESSAGE(OnDragonFishPackageButtonClick);
    MESSAGE(OnNationalDayCelebrationButtonClick);
    MESSAGE(OnMermaidPackButtonClick);
    MESSAGE(OnPiratePackButtonClick);
    MESSAGE(OnPrivacyButtonClick);
    MESSAGE(OnCustomerServiceButtonClick);
    MESSAGE(OnRecordLinkClick);
    MESSAGE(OnParentButtonClick);
    MESSAGE(OnPVPButtonClick);
    MESSAGE(OnModeButtonClick);
    MESSAGE(OnSharkRadioButtonClick);
    MESSAGE(OnCardButtonClick);
    MESSAGE(pvpPointClick);
    MESSAGE(onGiftSharkClick);
    MESSAGE(onGetSharkViaRechargeClcik);
    MESSAGE(OnRogueLikeButtonClick);
    MESSAGE(showWechatStore);
    MESSAGE(showBBS);
    MESSAGE(appleSignIn);
}

void QRVMenu_MainPopup::Awake() {
    if (ChannelFeatureManager::isActive(ChannelFeature::noCS)) m_btnCustomerService->SetActive(false);
    if (ChannelFeatureManager::isActive(ChannelFeature::noParentsCare)) m_btnParent->SetActive(false);

    const Handle<Transform> recharge = m_btnRechargePack->GetTransform();
    rechargeDTObserver = recharge->FindDescendant("Text_CountTime")->GetComponent<DateTimeObserver>();
    // RefreshRechargeButton decides on each frame whether this button shows, so the countdown is
    // told not to disable anything itself when it runs out.
    rechargeDTObserver->NeedDisableWhenCoolDownOver = false;
    recharge->FindDescendant("Image_Icon")->GetComponent<Image>()->SetNativeSize();
    AnnouncementUIManager::Instance()->onServerVersionBackFun += {this, &QRVMenu_MainPopup::OnServerVersionBack};
}

void QRVMenu_MainPopup::Start() {
    QRVManager::Instance()->RefreshTotalRechargeCount();
    // RefreshEntries touches an entry only while its switch is on. Hiding them all here keeps an
    // entry whose switch is off from showing as the prefab left it.
    for (const Handle<GameObject>& button :
         {m_btnSummerFestival, m_btnNationalDayCelebration, m_btnMermaidPack, m_btnPiratePack, m_btnDoubleEleven,
          m_dragonFishGift, m_btnNewFirstcharge, m_btnAssistanceGift}) {
        button->SetActive(false);
    }
    MenuManager::Instance()->m_qrvMenuMainState += {this, &QRVMenu_MainPopup::SetQrvMenuMainState};
    // The flag holds a request to hide the overlay that may have come before the subscription
    // above. Reading and clearing it in one step honours the request once, so it does not hide the
    // next overlay too.
    if (std::exchange(FlowManager::needCloseQrvmenumain, false)) SetQrvMenuMainState(false);
}

void QRVMenu_MainPopup::OnDestroy() {
    // Both handlers are bound to this object and must not outlive it. Each pair has to match the
    // one added in Awake or Start.
    AnnouncementUIManager::Instance()->onServerVersionBackFun -= {this, &QRVMenu_MainPopup::OnServerVersionBack};
    MenuManager::Instance()->m_qrvMenuMainState -= {this, &QRVMenu_MainPopup::SetQrvMenuMainState};
}

void QRVMenu_MainPopup::SetQrvMenuMainState(bool state) { GetGameObject()->SetActive(state); }

void QRVMenu_MainPopup::Update() {
    // The recharge button is checked on each frame, the other entries only at the refresh
    // interval.
    RefreshRechargeButton();

    timeNum += Time::Delta();
    if (timeNum > kRefreshInterval) {
        timeNum = 0;
        RefreshEntries();
    }

    shakeTimeNum += Time::Delta();
    // The timer starts at the full interval, so the first shake comes as soon as the list has a
    // pack and not eight seconds later. The test for an empty list also protects ShakeNext, which
    // indexes the list and divides by its size.
    if (shakeTimeNum > kShakeInterval && !shakeObjList.empty()) {
        shakeTimeNum = 0;
        ShakeNext();
    }
}

void QRVMenu_MainPopup::RefreshRechargeButton() {
    const bool running = IAPRechargeRewards_CN::enableRecharge();
    if (m_btnRechargePack->ActiveSelf() != running) m_btnRechargePack->SetActive(running);
    // The end time is fetched only while the observer has no model, not on each frame.
    if (running && !rechargeDTObserver->Model()) {
        rechargeDTObserver->SetModel(DateTimeUlti::GetDateTime(QRVManager::Instance()->rechargeEndTime()));
    }
}

void QRVMenu_MainPopup::RefreshEntries() {
    const AppConfig& config = AppConfig::Instance();
    const FirstchargeUIManager& packs = *FirstchargeUIManager::Instance();
    if (config.summerCelebrationActivitySwitch()) {
        m_btnSummerFestival->SetActive(SummerCelebrationUIManager::Instance()->activityisOpen);
    }
    if (config.nationalDayCelebrationActivitySwitch()) {
        m_btnNationalDayCelebration->SetActive(ZhongqiuCelebrationUIManager::Instance()->nationalDayActivityisOpen);
    }
    if (config.firstchargeActivitySwitch()) {
        RefreshPack(m_btnDoubleEleven, m_btnDoubleElevenTween, packs.elevenFirstchargeResult);
    }
    if (config.newFirstchargeActivitySwitch()) {
        RefreshPack(m_btnNewFirstcharge, m_btnNewFirstchargeTween, packs.firstchargeResult);
    }
    if (config.assistanceGiftActivitySwitch()) {
        RefreshPack(m_btnAssistanceGift, m_btnAssistanceGiftTween, packs.assistancePackageResult);
    }
    if (config.dragonFishGiftActivitySwitch()) {
        RefreshPack(m_dragonFishGift, m_dragonFishGiftTween, packs.dragonFishPackageResult());
    }
    // The mermaid entry counts as bought only when all four of its items are owned, so it stays
    // until the last one is.
    if (config.mermaidPackageSwitch()) {
        RefreshPack(m_btnMermaidPack, m_MermaidPackTween, MidautumnUIManager::Instance()->isAllHave());
    }
    if (config.piratePackageSwitch()) {
        RefreshPack(m_btnPiratePack, m_PiratePackTween, packs.getNewBuyPackageState(FirstchargeUIManager::pirate));
    }
}

// Runs about five times a second for each pack whose switch is on. The search before the insertion
// keeps a shake from entering the list again at each call and taking more than one turn. Packs
// enter in the order in which they are first found unbought.
void QRVMenu_MainPopup::RefreshPack(const Handle<GameObject>& button, const Handle<TweenAnimation>& shake,
                                    bool bought) {
    button->SetActive(!bought);
    if (bought) {
        StopShaking(shake);
    } else if (std::ranges::count(shakeObjList, shake) == 0) {
        shakeObjList.push_back(shake);
    }
}

// Needs a list that is not empty. The previous shake is stopped and straightened first, so this
// rotation runs one at a time. With three shakes the index goes 0, 1, 2 and back to 0, and each
// button gets its turn about every 24 seconds. With a single one, that shake is stopped and
// started again.
void QRVMenu_MainPopup::ShakeNext() {
    StopShaking(shakeObj);
    shakeObj = shakeObjList[index];
    if (!shakeObj->IsPlaying()) shakeObj->PlayForward();
    index = (index + 1) % shakeObjList.size();
}

}  // namespace QRV
