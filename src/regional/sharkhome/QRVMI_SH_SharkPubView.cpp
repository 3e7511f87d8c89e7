/*
 * Draws one pub task slot from the task it is given and passes the player's taps on to the pub
 * page. Init stores the pub, the slot's index and the task, draws the shark, reward, stars and
 * lock, and lets ShowState pick the text and button for the task's state. Both ways of starting
 * run IsCanStartTask first; the free one then opens the task at once, the other after a successful
 * video. Init has to come before the rest, because duration, hasCompleted and ShowState read the
 * stored task without a null test.
 */
#include "regional/sharkhome/QRVMI_SH_SharkPubView.h"

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/core/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frontend/loaders/SharkMuseumIconsLoader.h"
#include "offers/ads/VideoAdsManager.h"
#include "regional/sharkhome/QRVMI_SH_SharkPub.h"
#include "regional/sharkhome/QRVSharkHomeManager.h"
#include "regional/sharkhome/SharkHomeRewardIcon.h"
#include "regional/shell/QRVManager.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/exploration/ZQEMissionDiscovery.h"
#include "regional/shell/save/QRVTool.h"
#include "regional/shell/time/ServerTimeManager.h"
#include "regional/shell/widgets/ProgressBar.h"
#include "shop/currency/ECurrencyType.h"
#include "ui/framework/Atlas.h"

namespace QRV {

namespace {

constexpr float kTaskSharkScale = 0.5f;
constexpr float kKrakenScale = 0.25f;  // its arms reach far beyond the others' fins

// The shown button must itself be in the list: it is switched on by the same loop that switches
// the others off, so one missing from the list would stay as it was.
void ShowOnly(const Handle<GameObject>& shown, std::initializer_list<Handle<GameObject>> all) {
    for (const Handle<GameObject>& button : all) button->SetActive(button == shown);
}

}  // namespace

REGISTER(QRVMI_SH_SharkPubView) {
    FIELD(m_lab_Title);
    FIELD(m_lab_RedAmount);
    FIELD(m_img_Reward);
    FIELD(m_img_RewardFrame);
    FIELD(m_img_Mul);
    FIELD(m_lab_Mul);
    FIELD(m_img_Shark);
    FIELD(m_lab_Desc);
    FIELD(m_parent_Stars);
    FIELD(m_obj_BtnStartTask);
    FIELD(m_obj_BtnStopTask);
    FIELD(m_obj_BtnAD);
    FIELD(m_obj_BtnGetReward);
    FIELD(m_obj_BtnTaskUnempty);
    FIELD(m_obj_BtnIsLock);
    FIELD(m_tran_IsLock);
    FIELD(m_progress);
    MESSAGE(OnButton_StartTask);
    MESSAGE(OnButton_StartTaskByAD);
    MESSAGE(OnButton_StopTask);
    MESSAGE(OnButton_GetReward);
    MESSAGE(OnButton_IsLock);
}

// Init sets the same formatter, so the countdown text does not depend on which of the two runs
// first.
void QRVMI_SH_SharkPubView::Start() { m_progress->formater = {this, &QRVMI_SH_SharkPubView::progressFormater}; }

void QRVMI_SH_SharkPubView::Init(const Handle<QRVMI_SH_SharkPub>& pub, int index, const Ref<SharkPubTaskReward>& task) {
    m_Index = index;
    m_SH_SharkPub = pub;
    m_sharkPubTaskReward = task;
    // A shark name that does not parse falls back to the type with value 0 instead of stopping the
    // slot from being drawn.
    m_sharkType = TryParseEnum<SharkType>(task->mUseShark).value_or(static_cast<SharkType>(0));
    m_img_Shark->SetSprite(MENUS::SharkMuseumIconsLoader::Instance()->GetBySharkType(m_sharkType));
    // The native size is that of the current sprite, so this has to follow SetSprite.
    m_img_Shark->SetNativeSize();
    const float scale = task->mUseShark == "kraken" ? kKrakenScale : kTaskSharkScale;
    m_img_Shark->GetTransform()->SetLocalScale(Vector3(scale, scale, scale));
    m_lab_Title->SetText(task->mName);
    // The frame starts hidden and ShowReward turns it on again for head rewards, so a slot that
    // goes from a head to a currency loses its frame.
    m_img_RewardFrame->GetGameObject()->SetActive(false);
    const Ref<SharkPubTaskConf> config = QRVSharkHomeManager::Instance()->GetPubRedwardConfig(task->mName);
    if (config) ShowReward(config->mSku, config->mAmount);
    const bool away = task->mInProgress || task->mComplete;
    // The badge needs a multiplier of at least 2 and a task that is running or finished; a waiting
    // task hides it. The text below turns a multiplier of 2 into "200%".
    m_img_Mul->GetGameObject()->SetActive(task->mMulNum >= 2 && away);
    m_lab_Mul->SetText(std::to_string(task->mMulNum * 100) + "%");
    m_progress->formater = {this, &QRVMI_SH_SharkPubView::progressFormater};
    // The total has to be set before ShowState, which fills the bar of a finished task up to
    // Total().
    m_progress->SetTotal(static_cast<float>(task->mUseSeconds));
    ShowState();
    const Handle<Transform> stars = m_parent_Stars->GetTransform();
    // Lights the single child whose index equals the tier: with mSelfLevel 2 that is the third
    // child, and a tier beyond the last child lights none.
    for (int star = 0; star < stars->ChildCount(); ++star)
        stars->GetChild(star)->GetGameObject()->SetActive(star == task->mSelfLevel);
    if (const Handle<Transform> lock = m_tran_IsLock->GetTransform()->Find("Img_Lock"))
        lock->GetGameObject()->SetActive(task->mLock);
    if (const Handle<Transform> open = m_tran_IsLock->GetTransform()->Find("Img_Unlock"))
        open->GetGameObject()->SetActive(!task->mLock);
}

void QRVMI_SH_SharkPubView::ShowReward(const std::string& sku, int amount) {
    m_lab_RedAmount->SetText(std::to_string(amount));
    if (sku == "Coins" || sku == "Gems") {
        const ECurrencyType currency = sku == "Coins" ? ECurrencyType::Coins : ECurrencyType::Gems;
        m_img_Reward->SetSprite(Atlas::GetCurrencyIconByAmount(amount, static_cast<int>(currency)));
        return;
    }
    // What is neither Coins nor Gems is treated as a head: its pictures are looked up by sku, the
    // frame is shown and the amount is rewritten with a leading "x ".
    const SharkHomeRewardHead pictures = RewardHeadPictures(sku);
    if (pictures.head) m_img_Reward->SetSprite(pictures.head);
    if (pictures.frame) m_img_RewardFrame->SetSprite(pictures.frame);
    m_img_RewardFrame->GetGameObject()->SetActive(true);
    m_lab_RedAmount->SetText("x " + std::to_string(amount));
}

// Completion is tested before progress, so a task with both flags set offers its reward and not
// the stop button.
void QRVMI_SH_SharkPubView::ShowState() {
    const SharkPubTaskReward& task = *m_sharkPubTaskReward;
    const std::initializer_list<Handle<GameObject>> buttons = {m_obj_BtnStartTask, m_obj_BtnStopTask, m_obj_BtnAD,
                                                               m_obj_BtnGetReward, m_obj_BtnTaskUnempty};
    Localization& texts = *Localization::instance();
    if (task.mComplete) {
        m_lab_Desc->SetText(texts.Get("QRV_HOME_BAR_TASK_TIP07"));
        ShowOnly(m_obj_BtnGetReward, buttons);
        // A full bar makes progressFormater return its finished text in place of a time.
        m_progress->SetProgress(m_progress->Total());
        QRVSharkHomeManager::SHARKHOME_PUB_SHOWHINT = true;
        return;
    }
    // The bar is left alone for a running task: its position depends on the time, which this
    // method does not know.
    if (task.mInProgress) {
        m_lab_Desc->SetText(texts.Get("QRV_HOME_BAR_TASK_TIP06"));
        ShowOnly(m_obj_BtnStopTask, buttons);
        return;
    }
    const std::string& shark = Rozu::_Instance->_SharkStats->GetStats(m_sharkType)->LocalisedShortName();
    m_lab_Desc->SetText(texts.Get("QRV_HOME_BAR_TASK_TIP02", shark));
    // The number of tasks already running picks the button: with 0 the start is free, with 1 it
    // costs a video, and from 2 on the slot shows m_obj_BtnTaskUnempty.
    const int running = QRVSharkHomeManager::Instance()->m_pubInPorgressTaskNum;
    ShowOnly(running == 0 ? m_obj_BtnStartTask : running == 1 ? m_obj_BtnAD : m_obj_BtnTaskUnempty, buttons);
    m_progress->SetProgress(0);
}

TimeSpan QRVMI_SH_SharkPubView::duration(DateTime now) const {
    // Without this test a task that was not started would seem to have run since the earliest date
    // there is, and hasCompleted would report it as done.
    if (m_sharkPubTaskReward->mStartTime == DateTime::MinValue()) return {};
    return now - m_sharkPubTaskReward->mStartTime;
}

// The caller supplies the time. A task started at 10:00:00 with mUseSeconds 3600 is complete from
// 11:00:00 on, that second included.
bool QRVMI_SH_SharkPubView::hasCompleted(DateTime now) const {
    return duration(now).TotalSeconds() >= m_sharkPubTaskReward->mUseSeconds;
}

std::string QRVMI_SH_SharkPubView::progressFormater(float progress, float total) const {
    // The exact comparison of floats works because ShowState sets a finished bar to the very value
    // of Total(). Otherwise the time left is shown: 600 of 3600 gives a span of 3000 seconds, or
    // 50 minutes.
    if (progress == total) return Localization::instance()->Get("QRV_HOME_BAR_TASK_TIP42");
    return QRVTool::formatTimeSpan(TimeSpan::FromSeconds(total - progress));
}

// Runs the checks in order and stops at the first that fails, after showing the popup for that
// reason, so a refusal gives one message. A caller needs to add none of its own.
bool QRVMI_SH_SharkPubView::IsCanStartTask() {
    SharkStats& sharks = *Rozu::_Instance->_SharkStats;
    const SharkRecord& shark = *sharks.GetStats(m_sharkType);
    const bool evolved = SharkStats::IsEvolvedShark(m_sharkType);
    // Both forms of a shark lead to the same base type, which the evolution and exploration checks
    // below rely on.
    const SharkType base = evolved ? SharkStats::GetBasicSharkFromEvolved(m_sharkType) : m_sharkType;
    if (shark.m_progress.playLocked) {
        ShowPopup_NotHaveShark(0);
        return false;
    }
    // The evolved form can be sent once its base form has been evolved; the next check is the
    // reverse and refuses a base form that has been evolved away.
    if (evolved && !sharks.GetStats(base)->IsEvolved) {
        ShowPopup_NotHaveShark(1);
        return false;
    }
    if (!evolved && shark.IsEvolved) {
        ShowPopup_NotHaveShark(2);
        return false;
    }
    const Handle<ZQEMissionDiscovery> explorations = QRVManager::Instance()->missionDiscovery;
    // Explorations are asked for by the name of the base form, so the answer is the same whichever
    // form the task wants.
    if (explorations && explorations->isExploring(EnumName(base))) {
        m_SH_SharkPub->ShowPopup_InDiscovery();
        return false;
    }
    if (QRVSharkHomeManager::Instance()->SharkIsInPub(m_sharkType)) {
        m_SH_SharkPub->ShowPopup_InPubTasked();
        return false;
    }
    return true;
}

void QRVMI_SH_SharkPubView::ShowPopup_NotHaveShark(int stat) { m_SH_SharkPub->ShowPopup_NotHaveShark(stat); }

void QRVMI_SH_SharkPubView::OnButton_StartTask() {
    if (!m_SH_SharkPub || !IsCanStartTask()) return;
    m_SH_SharkPub->OnButton_OpenTask(m_Index, m_sharkType, m_sharkPubTaskReward);
}

void QRVMI_SH_SharkPubView::OnButton_StartTaskByAD() {
    // The checks come before the video, so the player does not watch one for a task that would
    // then be refused.
    if (!m_SH_SharkPub || !IsCanStartTask()) return;
    const Ref<SharkPubTaskConf> config =
        QRVSharkHomeManager::Instance()->GetPubRedwardConfig(m_sharkPubTaskReward->mName);
    const std::string sku = config ? config->mSku : std::string();
    const char* reward = sku == "Coins"                  ? "Coins_Home_Bar"
                         : sku == "Gems"                 ? "Gems_Home_Bar"
                         : Text::Contains(sku, "nHead_") ? "MaterialHead"
                                                         : "SharkHead";
    ZQEAPI::SetIsSpinnerRunning(true);
    VideoAdsManager::Instance()->ShowAd(
        AdLocationName::SharkHomePub,
        {this, [this](const AdResult& result) { OnVideoWatched(result.Type == AdResultType::Success); }}, false, "Bar",
        reward);
}

void QRVMI_SH_SharkPubView::OnVideoWatched(bool success) {
    // The spinner is cleared before the result is looked at, so a failed or cancelled video does
    // not leave it turning. The pub is tested again because time has passed since the tap.
    ZQEAPI::SetIsSpinnerRunning(false);
    if (success && m_SH_SharkPub) m_SH_SharkPub->OnButton_OpenTask(m_Index, m_sharkType, m_sharkPubTaskReward);
}

void QRVMI_SH_SharkPubView::OnButton_StopTask() {
    if (m_SH_SharkPub) m_SH_SharkPub->OnButton_StopTask(m_Index);
}

void QRVMI_SH_SharkPubView::OnButton_GetReward() {
    if (m_SH_SharkPub) m_SH_SharkPub->OnButton_GetReward(m_Index, m_img_Reward->GetTransform()->Position());
}

void QRVMI_SH_SharkPubView::OnButton_IsLock() {
    if (m_SH_SharkPub) m_SH_SharkPub->OnButton_IsLock(m_Index);
}

}  // namespace QRV
