/*
 * Runs the radio page: it draws three reward slots from the home manager's data and handles their
 * videos, collection, locks and refresh. Init redraws the whole page and is called again after
 * each change to a slot, so the handlers change the data first and redraw afterwards. A video
 * marks its slot complete, and collecting then pays the reward, checks for a level-up and puts a
 * new reward in the slot. The refresh button follows m_btnCanRefresh, which Init sets from the
 * day's count and Update corrects each frame from the countdown.
 */
#include "regional/sharkhome/QRVMI_SH_SharkRadio.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/core/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "offers/ads/VideoAdsManager.h"
#include "regional/sharkhome/Popup_Additive_SharkRadio.h"
#include "regional/sharkhome/QRVMenu_SharkHome.h"
#include "regional/sharkhome/QRVSharkHomeManager.h"
#include "regional/sharkhome/SharkHomeRewardIcon.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/time/ServerTimeManager.h"
#include "shop/currency/ECurrencyType.h"
#include "ui/framework/Atlas.h"
#include "ui/widgets/UIColorFX.h"

namespace QRV {

namespace {

// "At rest" means that the refresh is waiting for its countdown, not that the button is idle. The
// label has one place while the countdown and the image are shown and another when it stands
// without them.
constexpr Vector2 kRefreshLabelAtRest{0, 17.7f};
constexpr Vector2 kRefreshLabelReady{0, 6.25f};
constexpr float kGreyed = -1;

// The manager and the texts have to exist before the page is used, as both instances are
// dereferenced without a test.
QRVSharkHomeManager& RadioHome() { return *QRVSharkHomeManager::Instance(); }
Localization& RadioTexts() { return *Localization::instance(); }

// Hours are not wrapped at 24 and no part is padded with zeros: 3725 seconds gives "1:2:5".
// Fractions of a second are dropped.
std::string RadioCountdown(TimeSpan left) {
    const auto seconds = static_cast<int64_t>(left.TotalSeconds());
    return fmt::format("{}:{}:{}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace

REGISTER(QRVMI_SH_SharkRadio) {
    FIELD(m_lab_First_Title);
    FIELD(m_lab_Second_Title);
    FIELD(m_lab_Third_Title);
    FIELD(m_lab_First_RedAmount);
    FIELD(m_lab_Second_RedAmount);
    FIELD(m_lab_Third_RedAmount);
    FIELD(m_img_First_Reward);
    FIELD(m_img_Second_Reward);
    FIELD(m_img_Third_Reward);
    FIELD(m_img_First_HeadReward);
    FIELD(m_img_Second_HeadReward);
    FIELD(m_img_Third_HeadReward);
    FIELD(m_img_First_HeadRewardFrame);
    FIELD(m_img_Second_HeadRewardFrame);
    FIELD(m_img_Third_HeadRewardFrame);
    FIELD(m_lab_First_Desc);
    FIELD(m_lab_Second_Desc);
    FIELD(m_lab_Third_Desc);
    FIELD(m_parent_First_Stars);
    FIELD(m_parent_Second_Stars);
    FIELD(m_parent_Third_Stars);
    FIELD(m_obj_First_BtnAD);
    FIELD(m_obj_Second_BtnAD);
    FIELD(m_obj_Third_BtnAD);
    FIELD(m_obj_First_BtnGetReward);
    FIELD(m_obj_Second_BtnGetReward);
    FIELD(m_obj_Third_BtnGetReward);
    FIELD(m_tran_First_IsLock);
    FIELD(m_tran_Second_IsLock);
    FIELD(m_tran_Third_IsLock);
    FIELD(m_obj_AllComplete);
    FIELD(m_obj_AllNotComplete);
    FIELD(m_lab_MaxRefreshLevel);
    FIELD(m_lab_GetedRadioNum);
    OPTIONAL_FIELD(m_UCF_RefreshBtn);
    FIELD(m_tran_RefreshBtnLabelFrist);
    FIELD(m_tran_RefreshBtnLabelSecond);
    FIELD(m_lab_RefreshBtnLabel);
    FIELD(m_tran_RefreshBtnImgThird);
    FIELD(m_lab_RestCountdown);
    FIELD(m_lab_BotttomCountdown);
    MESSAGE(OnButton_AD);
    MESSAGE(OnButton_GetReward);
    MESSAGE(OnButton_IsLock);
    MESSAGE(OnButton_RadioRefresh);
    MESSAGE(OnButton_ShowRefreshRadio);
}

// Gathers the separately named widgets of a slot so that the rest of the code can treat the slots
// alike. The values must follow the order in which SlotView declares its members; neighbours often
// share a type, so a swapped pair would still compile. Any index other than 0 and 1 yields the
// third slot.
QRVMI_SH_SharkRadio::SlotView QRVMI_SH_SharkRadio::View(int slot) const {
    switch (slot) {
        case 0:
            return {m_lab_First_Title,           m_lab_First_RedAmount, m_img_First_Reward,   m_img_First_HeadReward,
                    m_img_First_HeadRewardFrame, m_lab_First_Desc,      m_parent_First_Stars, m_obj_First_BtnAD,
                    m_obj_First_BtnGetReward,    m_tran_First_IsLock};
        case 1:
            return {m_lab_Second_Title,      m_lab_Second_RedAmount,       m_img_Second_Reward,
                    m_img_Second_HeadReward, m_img_Second_HeadRewardFrame, m_lab_Second_Desc,
                    m_parent_Second_Stars,   m_obj_Second_BtnAD,           m_obj_Second_BtnGetReward,
                    m_tran_Second_IsLock};
        default:
            return {m_lab_Third_Title,           m_lab_Third_RedAmount, m_img_Third_Reward,   m_img_Third_HeadReward,
                    m_img_Third_HeadRewardFrame, m_lab_Third_Desc,      m_parent_Third_Stars, m_obj_Third_BtnAD,
                    m_obj_Third_BtnGetReward,    m_tran_Third_IsLock};
    }
}

void QRVMI_SH_SharkRadio::Init() {
    QRVSharkHomeManager& home = RadioHome();
    // The title is not among the fields registered above and may be unset, hence the test.
    if (m_textTitle) m_textTitle->SetText(RadioTexts().Get("QRV_HOME_RADIO_TITLE01", home.m_sharkRadioLevel));
    sharkRadioRewards = home.GetSharkRadioReward();
    // The hint is for rewards that can be collected: a slot counts when it is complete and has a
    // name, so an empty slot does not raise it.
    bool collectable = false;
    for (int slot = 0; slot < static_cast<int>(sharkRadioRewards.size()); ++slot) {
        ShowSlot(View(slot), *sharkRadioRewards[slot]);
        collectable = collectable || (sharkRadioRewards[slot]->mComplete && !sharkRadioRewards[slot]->mName.empty());
    }
    QRVSharkHomeManager::SHARKHOME_RADIO_SHOWHINT = collectable;
    SetNewRefreshMaxLevel(home.m_radioMaxRefreshLevel);
    const int done = home.m_currentRadioCompleteNum;
    const int daily = home.m_currentRadioConfig->m_dailyRadioNum;
    // This looks at the day's count alone: 3 of 5 allows a refresh, 5 of 5 does not. If the
    // countdown is still running, the next Update puts the button back to rest.
    m_btnCanRefresh = done < daily;
    m_obj_AllComplete->SetActive(!m_btnCanRefresh);
    m_obj_AllNotComplete->SetActive(m_btnCanRefresh);
    const char* count = m_btnCanRefresh ? "QRV_HOME_RADIO_TIP03" : "QRV_HOME_RADIO_TIP06";
    m_lab_GetedRadioNum->SetText(Format(RadioTexts().Get(count), done, daily));
    CalShowRefreshRadioBtn();
}

void QRVMI_SH_SharkRadio::ShowSlot(const SlotView& view, const SharkRadioReward& slot) {
    const Ref<SharkRadioRewardConfig> reward = RadioHome().GetRadioRedwardConfig(slot.mName);
    // Currencies and heads use different images. Both are hidden first, so a slot whose reward
    // changes kind does not keep the old picture beside the new one.
    view.reward->GetGameObject()->SetActive(false);
    view.headReward->GetGameObject()->SetActive(false);
    // An empty slot, or one whose reward the configuration lacks, is drawn blank and offers nothing.
    view.title->SetText(reward ? reward->mName : std::string());
    view.amount->SetText(reward ? std::to_string(reward->mAmount) : std::string());
    view.btnAD->SetActive(reward && !slot.mComplete);
    view.btnGetReward->SetActive(reward && slot.mComplete);
    view.desc->SetText(!reward ? std::string()
                               : RadioTexts().Get(slot.mComplete ? "QRV_HOME_RADIO_TIP02" : "QRV_HOME_RADIO_TIP01"));
    // The child at the reward's tier is the one that is lit: tier 0 lights the first child, and a
    // slot without a reward lights none.
    const Handle<Transform> stars = view.stars->GetTransform();
    for (int star = 0; star < stars->ChildCount(); ++star)
        stars->GetChild(star)->GetGameObject()->SetActive(reward && star == reward->mSelfLevel);
    // The lock is drawn before the early return below, so a slot without a reward still shows its
    // lock state.
    if (const Handle<Transform> lock = view.isLock->GetTransform()->Find("Img_Lock"))
        lock->GetGameObject()->SetActive(slot.mLock);
    if (const Handle<Transform> open = view.isLock->GetTransform()->Find("Img_Unlock"))
        open->GetGameObject()->SetActive(!slot.mLock);
    if (!reward) return;
    if (reward->mSku == "Coins" || reward->mSku == "Gems") {
        const ECurrencyType currency = reward->mSku == "Coins" ? ECurrencyType::Coins : ECurrencyType::Gems;
        view.reward->SetSprite(Atlas::GetCurrencyIconByAmount(reward->mAmount, static_cast<int>(currency)));
        view.reward->GetGameObject()->SetActive(true);
        return;
    }
    // Any sku other than Coins and Gems is drawn as a head, and its amount is rewritten with a
    // leading "x ".
    const SharkHomeRewardHead pictures = RewardHeadPictures(reward->mSku);
    if (pictures.head) view.headReward->SetSprite(pictures.head);
    if (pictures.frame) view.headRewardFrame->SetSprite(pictures.frame);
    view.headReward->GetGameObject()->SetActive(true);
    view.amount->SetText("x " + std::to_string(reward->mAmount));
}

void QRVMI_SH_SharkRadio::SetNewRefreshMaxLevel(int level) {
    m_lab_MaxRefreshLevel->SetText(RadioTexts().Get("QRV_HOME_RADIO_TIP07", level));
}

// Draws the button from m_btnCanRefresh and changes no state itself, so it has to be called
// whenever that flag changes.
void QRVMI_SH_SharkRadio::CalShowRefreshRadioBtn() {
    if (m_UCF_RefreshBtn) m_UCF_RefreshBtn->SetSaturation(m_btnCanRefresh ? 0 : kGreyed);
    RectTransform::Require(*m_tran_RefreshBtnLabelFrist)
        ->SetAnchoredPosition(m_btnCanRefresh ? kRefreshLabelReady : kRefreshLabelAtRest);
    m_tran_RefreshBtnLabelSecond->SetActive(!m_btnCanRefresh);
    m_tran_RefreshBtnImgThird->SetActive(!m_btnCanRefresh);
}

void QRVMI_SH_SharkRadio::Update() {
    // The countdown is stored as the moment at which it ends and measured against the server's
    // time, so nothing has to be counted down here. The span turns negative once that moment has
    // passed.
    timeSpan = RadioHome().m_radioBtnRefreshCountdown - ServerTimeManager::Now();
    // Init shows this object when the day's count is used up, and its active state serves as that
    // flag here. Without the return, an elapsed countdown would enable the button again on a
    // finished day.
    if (m_obj_AllComplete->ActiveSelf()) return;
    if (timeSpan.TotalSeconds() <= 0) {
        // The button is redrawn when the flag flips and not in every frame; the countdown text
        // below does change on each pass.
        if (!m_btnCanRefresh) {
            m_btnCanRefresh = true;
            CalShowRefreshRadioBtn();
        }
        return;
    }
    m_lab_RefreshBtnLabel->SetText(RadioCountdown(timeSpan));
    if (m_btnCanRefresh) {
        m_btnCanRefresh = false;
        CalShowRefreshRadioBtn();
    }
}

void QRVMI_SH_SharkRadio::OnButton_RadioRefresh() {
    if (!m_btnCanRefresh) return;
    // When the manager refuses the refresh, the player gets a notice, and the flag and the slots
    // stay as they are.
    if (!RadioHome().RefreshRadioReardConfigs())
        return ZQEAPI::showNotification(RadioTexts().Get("QRV_HOME_RADIO_TIP_DESC20"));
    m_btnCanRefresh = false;
    CalShowRefreshRadioBtn();
    Init();
}

// The reward's configuration has to be found before the video starts, so an empty or unknown slot
// does not show one. The spinner stays on until OnVideoWatched takes it off, whatever the result.
void QRVMI_SH_SharkRadio::OnButton_AD(int slot) {
    const Ref<SharkRadioReward> reward = RadioHome().GetRadioRewardByIndex(slot);
    const Ref<SharkRadioRewardConfig> config = reward ? RadioHome().GetRadioRedwardConfig(reward->mName) : nullptr;
    if (!config) return;
    ZQEAPI::SetIsSpinnerRunning(true);
    VideoAdsManager::Instance()->ShowAd(
        AdLocationName::SharkHomeRadio,
        {this, [this, slot](const AdResult& result) { OnVideoWatched(slot, result.Type == AdResultType::Success); }},
        false, "Radio", config->mSku == "Coins" ? "Coins" : "Gems");
}

void QRVMI_SH_SharkRadio::OnVideoWatched(int slot, bool success) {
    ZQEAPI::SetIsSpinnerRunning(false);
    if (!success) return;
    // The slot is looked up again by index, since its reward may have changed while the video ran;
    // a slot that has become empty is left alone.
    const Ref<SharkRadioReward> reward = RadioHome().GetRadioRewardByIndex(slot);
    if (!reward || reward->mName.empty()) return;
    reward->mComplete = true;
    Init();
    Rozu::SaveGame();
}

// A reward has to be complete and still be configured, or nothing happens. After paying, the slot
// is given a new reward, and Init comes last so that it draws that reward and any new level.
void QRVMI_SH_SharkRadio::OnButton_GetReward(int slot) {
    const Ref<SharkRadioReward> reward = RadioHome().GetRadioRewardByIndex(slot);
    if (!reward || !reward->mComplete) return;
    const Ref<SharkRadioRewardConfig> config = RadioHome().GetRadioRedwardConfig(reward->mName);
    if (!config) return;
    // The position is taken from the currency image even for a head reward, when that image is
    // hidden; it serves as a place on the screen and not as a picture.
    RadioHome().GiveRewardBYRadio(*config, View(slot).reward->GetTransform()->Position());
    CalIsCanUpgrade();
    Rozu::SaveGame();
    RadioHome().RefreshNewRadioRewardByIndex(slot);
    Init();
}

void QRVMI_SH_SharkRadio::CalIsCanUpgrade() {
    QRVSharkHomeManager& home = RadioHome();
    // The level-up comes when the count reaches the need: with a need of 10, a count of 9 returns
    // and 10 goes on. One call raises the radio at most once.
    if (home.m_radioUpdatedNum < home.m_currentRadioConfig->m_updateNeedNum) return;
    home.SharkRadioUpgrade();
    // The level is read after the upgrade, so the report carries the level the radio has then.
    TarvoAnalytics::ReportNewsPopupActionWithSharkHomeRadio("Radio" + std::to_string(home.m_sharkRadioLevel), "", "");
    QRVMenu_SharkHome::ShowPopWnd<Popup_Additive_SharkRadioUpgrade>(RadioTexts().Get("QRV_HOME_RADIO_TIP_TITLE04"));
}

// Flips the lock in the manager's own record, then redraws and saves. The flag is stored with the
// slot and works whether or not the slot's reward is complete.
void QRVMI_SH_SharkRadio::OnButton_IsLock(int slot) {
    const Ref<SharkRadioReward> reward = RadioHome().GetRadioRewardByIndex(slot);
    if (!reward) return;
    reward->mLock = !reward->mLock;
    Init();
    Rozu::SaveGame();
}

void QRVMI_SH_SharkRadio::OnButton_ShowRefreshRadio() {
    const Handle<Popup_Additive_SharkRadioRefresh> popup =
        QRVMenu_SharkHome::ShowPopWnd<Popup_Additive_SharkRadioRefresh>(RadioTexts().Get("QRV_HOME_RADIO_TIP_TITLE01"));
    // The popup is given this page so that it can act on it, for which the page has to outlive the
    // popup's use of it.
    popup->m_QRVMI_SH_SharkRadio = this;
}

void QRVMI_SH_SharkRadio::ShowItemInfo() {
    QRVMenu_SharkHome::ShowPopWnd<Popup_Additive_SharkRadioInfo>(
        RadioTexts().Get("QRV_HOME_RADIO_TIP_TITLE02", RadioHome().m_sharkRadioLevel));
}

}  // namespace QRV
