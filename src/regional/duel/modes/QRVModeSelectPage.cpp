/*
 * Switches the event-mode menu between its seven-day content and its hegemony content, and paints
 * the tab buttons to match. Awake reads the lock state and wires the buttons. InitUI then has to
 * supply the content roots and the menu before a page can be drawn, because RefreshPage uses them.
 * Clicks change the static m_index and RefreshPage redraws everything from it, while Update only
 * keeps the hint objects current.
 */
#include "regional/duel/modes/QRVModeSelectPage.h"

#include "app/catalog/SharkRecord.h"
#include "app/localization/Localization.h"
#include "engine/core/Register.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "liveops/invaders/ReduvIvudirodManager.h"
#include "regional/duel/modes/EventModeWidgets.h"
#include "regional/duel/modes/QRVMenu_HegemonyRoad.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/keys/TextKey.h"
#include "regional/shell/save/QRVTool.h"
#include "regional/store/AppConfig.h"
#include "ui/widgets/UIColorFX.h"

namespace QRV {

namespace {

constexpr int kSevenDayTab = 0;
constexpr int kOverlordTaskTab = 1;
constexpr int kOverlordRoadTab = 2;
using EventModeWidgets::kGrey;
using EventModeWidgets::PlaceAtX;

constexpr Color kTabSelected = Color::FromBytes(113, 192, 196);
constexpr Color kTabUnselected = Color::FromBytes(42, 99, 128);
// Where the two hegemony tabs stand beside the seven-day one, and alone.
constexpr float kCenterBesideSevenDay = 0, kRightBesideSevenDay = 304;
constexpr float kCenterAlone = -200, kRightAlone = 200;

std::string HammerheadName() { return QRVTool::sharkStats(SharkType::hammerhead)->LocalisedName(); }

// A missing key and a stored 0 both mean that there is no hint.
bool StoredInvaderHint() {
    return Preferences::HasKey(QRVModeSelectPage::kHintKey) && Preferences::GetInt(QRVModeSelectPage::kHintKey) > 0;
}

}  // namespace

REGISTER(QRVModeSelectPage) {
    FIELD(btnLeft);
    FIELD(btnCenter);
    FIELD(btnRight);
    FIELD(dazHintObj);
    FIELD(invaderHintObj);
    FIELD(newHintObj);
    FIELD(m_labLeftCountDownTime);
    FIELD(m_labCenterCountDownTime);
    FIELD(m_labRightCountDownTime);
}

bool QRVModeSelectPage::IsHegemonyRoadModeEnabled() {
    return QRVTool::hasPlayableBasicSharkFrom(minHegemonyRoadUnlockSharkType);
}

void QRVModeSelectPage::ShowLockNotification() {
    ZQEAPI::showNotification(Localization::instance()->Get(TextKey::modeLockDesc, HammerheadName()));
}

// The flag is static and this class sets it only here, so a shark gained while the page is open
// unlocks the tabs at the next Awake.
void QRVModeSelectPage::Awake() {
    m_HegemonyRoadenabled = IsHegemonyRoadModeEnabled();
    if (!m_HegemonyRoadenabled) {
        const std::string tip = Localization::instance()->Get(TextKey::modeLockTip, HammerheadName());
        m_labCenterCountDownTime->SetText(tip);
        m_labRightCountDownTime->SetText(tip);
    }
    btnLeft->onClick += {this, &QRVModeSelectPage::OnBtnLeftClick};
    btnCenter->onClick += {this, &QRVModeSelectPage::OnBtnCenterClick};
    btnRight->onClick += {this, &QRVModeSelectPage::OnBtnRightClick};
    // Read before RefreshPage can write the key, so on a first visit this gives false and
    // RefreshPage raises the hint afterwards.
    m_NeedNewModeHint = StoredInvaderHint();
}

void QRVModeSelectPage::InitUI(const Handle<GameObject>& invaderContent, const Handle<GameObject>& sevenDayContent,
                               const Handle<QRVMenu_HegemonyRoad>& menu) {
    // The roots and the menu are stored first because the OnBtnRightClick call below may already
    // refresh the page.
    m_ContentInvaderUI = invaderContent;
    m_ContentGGJUI = sevenDayContent;
    m_menuHegemonyRoad = menu;
    const bool savingTheOcean = AppConfig::Instance().savingTheOceanOpen;
    if (savingTheOcean) {
        PlaceAtX(btnCenter, kCenterBesideSevenDay);
        PlaceAtX(btnRight, kRightBesideSevenDay);
    } else {
        // Passes the same gate as a real click: when unlocked it moves to the road tab, when
        // locked it shows the notice and leaves m_index alone.
        OnBtnRightClick();
    }
    btnLeft->GetGameObject()->SetActive(savingTheOcean);
    // A missing seven-day root overrides the config: even if the tabs were just placed at 0 and
    // 304, the left one is hidden and the others move to -200 and 200.
    if (!m_ContentGGJUI) {
        btnLeft->GetGameObject()->SetActive(false);
        PlaceAtX(btnCenter, kCenterAlone);
        PlaceAtX(btnRight, kRightAlone);
        if (!m_HegemonyRoadenabled) ShowLockNotification();
    }
    RefreshBottomSelect();
    RefreshPage();
}

// Unlike the other two tabs, this one does not depend on the hegemony lock.
void QRVModeSelectPage::OnBtnLeftClick() {
    m_index = kSevenDayTab;
    RefreshPage();
}

void QRVModeSelectPage::OnBtnCenterClick() { ChooseTab(kOverlordTaskTab); }

void QRVModeSelectPage::OnBtnRightClick() { ChooseTab(kOverlordRoadTab); }

// A refused click returns before m_index changes, so the page and the remembered tab stay as they
// were.
void QRVModeSelectPage::ChooseTab(int index) {
    if (!m_HegemonyRoadenabled) return ShowLockNotification();
    m_index = index;
    RefreshPage();
}

// Only adds the locked look and never removes it; an unlocked page keeps what the prefab shows.
// The effect and the lock picture are both optional.
void QRVModeSelectPage::RefreshBottomSelect() {
    if (m_HegemonyRoadenabled) return;
    for (const Handle<Button>& tab : {btnCenter, btnRight}) {
        if (const auto effect = tab->GetComponent<UIColorFX>()) effect->SetSaturation(kGrey);
        if (const Handle<Transform> lock = tab->GetTransform()->Find("Img_lock"))
            lock->GetGameObject()->SetActive(true);
    }
}

void QRVModeSelectPage::RefreshPage() {
    // m_index starts at 0 and outlives the page, so it can name the seven-day tab when that
    // content is missing. It then becomes 1, even while locked, so a locked page without seven-day
    // content still shows the task panel.
    if (m_index == kSevenDayTab && !m_ContentGGJUI) m_index = kOverlordTaskTab;
    if (m_index == kOverlordRoadTab || m_index == kOverlordTaskTab) {
        const bool road = m_index == kOverlordRoadTab;
        m_menuHegemonyRoad->reduvIvudiroDtat = road ? ReduvIvudiroDtat::OverlordRoad : ReduvIvudiroDtat::OverlordTask;
        m_menuHegemonyRoad->ChoosePanel();
        m_ContentInvaderUI->SetActive(true);
        if (m_ContentGGJUI) m_ContentGGJUI->SetActive(false);
        // The lock flag goes in as the badge argument, so a locked tab can be painted as selected
        // but does not show its badge.
        PaintTab(btnRight, road, m_HegemonyRoadenabled);
        PaintTab(btnCenter, !road, m_HegemonyRoadenabled);
        PaintTab(btnLeft, false, false);
    } else if (m_index == kSevenDayTab) {
        m_ContentInvaderUI->SetActive(false);
        m_ContentGGJUI->SetActive(true);
        PaintTab(btnLeft, true, true);
        PaintTab(btnCenter, false, false);
        PaintTab(btnRight, false, false);
    }
    // Runs on the first refresh without a stored key; writing the key keeps later refreshes out of
    // this block.
    if (!Preferences::HasKey(kHintKey)) {
        m_NeedNewModeHint = true;
        Preferences::SetInt(kHintKey, 1);
    }
}

// Relies on the prefab's layout: the tab's first child is the face that takes the colour, and the
// face's first child, if it has one, is the badge. An unselected tab hides its badge whatever the
// badge argument says.
void QRVModeSelectPage::PaintTab(const Handle<Button>& tab, bool selected, bool badge) {
    const Handle<Transform> face = tab->GetTransform()->GetChild(0);
    if (const auto image = face->GetComponent<Image>()) image->SetColor(selected ? kTabSelected : kTabUnselected);
    if (face->ChildCount() > 0) face->GetChild(0)->GetGameObject()->SetActive(selected && badge);
}

// Polled each frame, so a claimed reward clears its hint without any event. Two of the hints also
// need the hegemony lock to be open; the seven-day one does not.
void QRVModeSelectPage::Update() {
    newHintObj->SetActive(m_NeedNewModeHint && m_HegemonyRoadenabled);
    dazHintObj->SetActive(EventModeWidgets::RegionalJam().GetRewardIndex() > 0);
    invaderHintObj->SetActive(ReduvIvudirodManager::Instance()->UnClaimedRewardCount() >= 1 && m_HegemonyRoadenabled);
}

}  // namespace QRV
