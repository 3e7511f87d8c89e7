/*
 * Runs a screen of three pages, of which the home manager's m_SharkHomeType picks the one to show.
 * A tab press changes that value and InitSharkHome then rebuilds the view from it. The pub and
 * camera panels report back through callbacks set in Start, which hide and restore the frames that
 * the pages share. Every Update handles the back key, then the hint marks, then a clock that
 * refreshes the radio and pub data at the reset hour. ShowPopWnd stands apart from this: it is
 * static and hangs a body component on a message popup.
 */
#include "regional/sharkhome/QRVMenu_SharkHome.h"

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "regional/sharkhome/QRVMI_SH_SharkCamera.h"
#include "regional/sharkhome/QRVMI_SH_SharkPub.h"
#include "regional/sharkhome/QRVMI_SH_SharkRadio.h"
#include "regional/sharkhome/QRVSharkHomeManager.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/save/QRVTool.h"
#include "regional/shell/time/ServerTimeManager.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/Popup_Message.h"

namespace QRV {

namespace {

const Color kTabShown = Color::FromRgb(0x71c0c4);   // 113, 192, 196
const Color kTabHidden = Color::FromRgb(0x2a6380);  // 42, 99, 128
constexpr Vector2 kTabletTitlePlace{-275, -5};

// Dereferences the instance unchecked, so the manager must exist before this menu wakes.
QRVSharkHomeManager& Home() { return *QRVSharkHomeManager::Instance(); }

// Expects the tab's first child to be the coloured face, and the face's own first child to be the
// part shown for the current tab alone. A tab that lacks one of these just skips that step.
void ShowTab(const Handle<GameObject>& tab, bool current) {
    if (!tab || tab->GetTransform()->ChildCount() == 0) return;
    const Handle<Transform> face = tab->GetTransform()->GetChild(0);
    if (const Handle<Image> image = face->GetComponent<Image>()) image->SetColor(current ? kTabShown : kTabHidden);
    if (face->ChildCount() > 0) face->GetChild(0)->GetGameObject()->SetActive(current);
}

/// The panel's first child: its own frame, hidden while the task is set up.
void ShowFirstChild(const Component& panel, bool shown) {
    if (panel.GetTransform()->ChildCount() > 0) panel.GetTransform()->GetChild(0)->GetGameObject()->SetActive(shown);
}

}  // namespace

REGISTER(QRVMenu_SharkHome) {
    FIELD(m_SH_SharkRadio);
    FIELD(m_SH_SharkPub);
    FIELD(m_SH_SharkCamera);
    FIELD(btnLeft);
    FIELD(btnCenter);
    FIELD(btnRight);
    FIELD(m_content_Top);
    FIELD(m_content_Bottom);
    FIELD(m_bgSharks);
    FIELD(m_sharkPubTask);
    FIELD(m_hintSharkRadio);
    FIELD(m_hintSharkPub);
    FIELD(m_textTitle);
    FIELD(m_btnClose);
    FIELD(m_objBtnDesc);
    MESSAGE(OnButton_ChangePage);
    MESSAGE(OnButton_TitleInfo);
    MESSAGE(OnButton_NotOpened);
    MESSAGE(OnButton_Close);
}

Handle<Popup_Additive_Base_SharkRadio> QRVMenu_SharkHome::ShowPopWnd(std::string title, Action<> onClose,
                                                                     const TypeInfo& type) {
    // The closing callback must be handed over when the popup opens, before the body exists. Both
    // sides share this box, which is filled at the end; a plain handle captured by value would
    // stay empty.
    const auto added = std::make_shared<Handle<Popup_Additive_Base_SharkRadio>>();
    // The close action is ignored, so onClose runs whichever way the popup was closed, and after
    // the body has been torn down.
    const auto closed = [added, onClose](ECloseAction) {
        if (*added) {
            (*added)->DestroyAdditive();
            Destroy(*added);
        }
        if (onClose) onClose();
    };
    const Handle<Popup_Message> popup =
        PopupManager::Instance()->OpenShowMessage(std::move(title), "", {kNoOwner, closed});
    const Handle<GameObject> holder = popup->GetGameObject();
    // Loops over a copy, since removing a body may change the holder's own list. A body of the
    // same class left from an earlier opening goes first, so that two never sit on one popup.
    for (const Ref<Component>& component : std::vector(holder->Components())) {
        // Compares the exact class: a body of a derived class is not matched.
        if (&component->GetType() != &type) continue;
        const auto reused = Handle<Component>(component.Get()).As<Popup_Additive_Base_SharkRadio>();
        reused->DestroyAdditive();
        Destroy(reused);
    }
    *added = holder->AddComponent(type).As<Popup_Additive_Base_SharkRadio>();
    return *added;
}

void QRVMenu_SharkHome::Awake() {
    UIMenu::Awake();
    MenuManager::Instance()->showSharkCarousel(false);
    Home().ReadPersistenceFromMenuUI();
    if (QRVTool::IsDeviceTablet()) RectTransform::Require(*m_textTitle)->SetAnchoredPosition(kTabletTitlePlace);
}

// The callbacks are set before InitSharkHome, so a panel's Init can already raise them.
void QRVMenu_SharkHome::Start() {
    UIMenu::Start();
    m_SH_SharkPub->onSharkPubStartTask = {this, &QRVMenu_SharkHome::SharkPubStartTask};
    m_SH_SharkPub->onSharkPubTaskReturn = {this, &QRVMenu_SharkHome::SharkPubTaskReturn};
    m_SH_SharkCamera->onSharkCameraShowMenu = {this, &QRVMenu_SharkHome::SharkCameraShowMenu};
    m_SH_SharkCamera->onSharkCameraCloseMenu = {this, &QRVMenu_SharkHome::SharkCameraCloseMenu};
    InitSharkHome();
}

void QRVMenu_SharkHome::InitSharkHome() {
    // Everything goes off first, the task's set-up view included, so no earlier page stays visible
    // beneath the new one.
    for (const Handle<GameObject>& page : {m_SH_SharkRadio->GetGameObject(), m_SH_SharkPub->GetGameObject(),
                                           m_SH_SharkCamera->GetGameObject(), m_sharkPubTask})
        page->SetActive(false);
    // The title label is shared. Taking it from both panels and giving it back to the one shown
    // keeps a hidden panel from writing over the title.
    m_SH_SharkRadio->m_textTitle = nullptr;
    m_SH_SharkPub->m_textTitle = nullptr;
    m_objBtnDesc->SetActive(true);
    switch (Home().m_SharkHomeType) {
        case SharkHomeType::sharkCamera:
            m_SH_SharkCamera->m_textTitle = m_textTitle;
            // The camera panel writes no title, and the radio's level would otherwise stay on show.
            m_textTitle->SetText(Localization::instance()->Get("QRV_HOME_PHOTO_TITLE04"));
            m_SH_SharkCamera->Init();
            m_SH_SharkCamera->GetGameObject()->SetActive(true);
            m_objBtnDesc->SetActive(false);
            break;
        case SharkHomeType::sharkPub:
            m_SH_SharkPub->m_textTitle = m_textTitle;
            m_SH_SharkPub->Init();
            m_SH_SharkPub->GetGameObject()->SetActive(true);
            break;
        case SharkHomeType::sharkRadio:
            m_SH_SharkRadio->m_textTitle = m_textTitle;
            m_SH_SharkRadio->Init();
            m_SH_SharkRadio->GetGameObject()->SetActive(true);
            break;
    }
    RefreshPageObj();
}

// The page type's number is also the tab's place: 0 left, 1 centre, 2 right. Any other number
// leaves the tabs as they were.
void QRVMenu_SharkHome::RefreshPageObj() {
    const int page = static_cast<int>(Home().m_SharkHomeType);
    if (page < 0 || page > 2) return;
    const Handle<GameObject> tabs[] = {btnLeft, btnCenter, btnRight};
    for (int tab = 0; tab < 3; ++tab) ShowTab(tabs[tab], tab == page);
}

void QRVMenu_SharkHome::OnButton_ChangePage(int page) {
    // Pressing the current tab does nothing, which spares the page a second Init. The number comes
    // in as a plain int, so values outside the enum are dropped before they are stored.
    if (page == static_cast<int>(Home().m_SharkHomeType) || !IsDefined(static_cast<SharkHomeType>(page))) return;
    Home().m_SharkHomeType = static_cast<SharkHomeType>(page);
    InitSharkHome();
}

void QRVMenu_SharkHome::OnButton_TitleInfo() {
    if (Home().m_SharkHomeType == SharkHomeType::sharkPub)
        m_SH_SharkPub->ShowItemInfo();
    else if (Home().m_SharkHomeType == SharkHomeType::sharkRadio)
        m_SH_SharkRadio->ShowItemInfo();
}

void QRVMenu_SharkHome::OnButton_NotOpened() {
    ZQEAPI::showNotification(Localization::instance()->Get("QRV_HOME_RADIO_TIP_DESC19"));
}

void QRVMenu_SharkHome::OnButton_Close() {
    if (IsMenuTouchBlocked()) return;
    Rozu::SaveGame();
    MenuManager::Instance()->backMain(SharkType::none);
}

// Hides just the pub panel's first child and leaves the panel itself active, because OnBackKey and
// RunClock still call OnTaskReturn on it.
void QRVMenu_SharkHome::SharkPubStartTask() {
    for (const Handle<GameObject>& frame : {m_content_Top, m_content_Bottom, m_bgSharks}) frame->SetActive(false);
    m_sharkPubTask->SetActive(true);
    ShowFirstChild(*m_SH_SharkPub, false);
}

void QRVMenu_SharkHome::SharkPubTaskReturn() {
    MenuManager::Instance()->showSharkCarousel(false);
    for (const Handle<GameObject>& frame : {m_content_Top, m_content_Bottom, m_bgSharks}) frame->SetActive(true);
    m_sharkPubTask->SetActive(false);
    ShowFirstChild(*m_SH_SharkPub, true);
}

// The hidden top frame is also how OnBackKey recognises the camera's full view, so the two must
// stay in step.
void QRVMenu_SharkHome::SharkCameraShowMenu() {
    m_content_Top->SetActive(false);
    m_content_Bottom->SetActive(false);
}

void QRVMenu_SharkHome::SharkCameraCloseMenu() {
    m_content_Top->SetActive(true);
    m_content_Bottom->SetActive(true);
}

void QRVMenu_SharkHome::Update() {
    // The base's focus upkeep too, so that keys and pads reach the buttons of the pages.
    UIMenu::Update();
    // While a popup or spinner is up, the key does not reach this screen's own back handling.
    if (!ZQEAPI::isPopupShowing() && Rozu::IsBackButtonPressed() && !ZQEAPI::isSpinnerRunning()) OnBackKey();
    m_hintSharkPub->SetActive(QRVSharkHomeManager::SHARKHOME_PUB_SHOWHINT);
    m_hintSharkRadio->SetActive(QRVSharkHomeManager::SHARKHOME_RADIO_SHOWHINT);
    RunClock();
}

// The task view is tested first because it hides the top frame too. The camera test therefore also
// asks that the camera page be active.
void QRVMenu_SharkHome::OnBackKey() {
    if (m_sharkPubTask->ActiveSelf()) return m_SH_SharkPub->OnTaskReturn();
    if (m_SH_SharkCamera->GetGameObject()->ActiveInHierarchy() && !m_content_Top->ActiveSelf())
        return m_SH_SharkCamera->CloseMenu();
    OnButton_Close();
}

void QRVMenu_SharkHome::RunClock() {
    const DateTime now = ServerTimeManager::Now();
    if (!caledRefreshAllDatetime) {
        const DateTime today = now.Date().AddHours(QRVSharkHomeManager::SHARKHOME_REFRESHHOUR);
        // With a reset hour of 5, 03:10 gives 05:00 today and 14:30 gives 05:00 tomorrow. Exactly
        // 05:00 counts as past, so a reset that has just run is not due again at once.
        calRefreshAllDatetime = now.Hour() >= QRVSharkHomeManager::SHARKHOME_REFRESHHOUR ? today.AddDays(1) : today;
        caledRefreshAllDatetime = true;
    }
    timeSpan = calRefreshAllDatetime - now;
    if (timeSpan.TotalSeconds() <= 0) {
        // Makes the next frame work out the following reset; this frame returns without writing a
        // countdown.
        caledRefreshAllDatetime = false;
        // A task being set up belongs to the day that has ended: leave it, starting nothing.
        if (m_sharkPubTask->ActiveSelf()) m_SH_SharkPub->OnTaskReturn();
        Home().RefreshRadioInfos();
        Home().RefreshPubInfos();
        Home().NoteResetApplied();
        // Only the current page is filled again here. The other two get their Init when
        // InitSharkHome next shows them.
        switch (Home().m_SharkHomeType) {
            case SharkHomeType::sharkCamera: m_SH_SharkCamera->Init(); break;
            case SharkHomeType::sharkPub: m_SH_SharkPub->Init(); break;
            case SharkHomeType::sharkRadio: m_SH_SharkRadio->Init(); break;
        }
        return;
    }
    const std::string left = Countdown(timeSpan);
    Localization& texts = *Localization::instance();
    if (m_SH_SharkRadio->m_lab_BotttomCountdown) m_SH_SharkRadio->m_lab_BotttomCountdown->SetText(left);
    if (m_SH_SharkPub->m_lab_BotttomCountdown) m_SH_SharkPub->m_lab_BotttomCountdown->SetText(left);
    if (m_SH_SharkRadio->m_lab_RestCountdown)
        m_SH_SharkRadio->m_lab_RestCountdown->SetText(texts.Get("QRV_HOME_RADIO_TIP04", left));
    if (m_SH_SharkPub->m_lab_RestCountdown)
        m_SH_SharkPub->m_lab_RestCountdown->SetText(texts.Get("QRV_HOME_BAR_TASK_TIP04", left));
}

// Drops fractions of a second and does not wrap hours at 24: 3665 seconds give "1:1:5" and a full
// day gives "24:0:0".
std::string QRVMenu_SharkHome::Countdown(TimeSpan left) {
    const auto seconds = static_cast<int64_t>(left.TotalSeconds());
    return fmt::format("{}:{}:{}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace QRV
