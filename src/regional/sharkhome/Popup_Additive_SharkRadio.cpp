/*
 * Fills three popups about the home's radio: its details, its refresh setting and the result of a
 * level-up. Their Start methods run the base start, look up parts of the popup by name and then
 * write texts from the shared QRVSharkHomeManager, which holds the level, the current config and
 * the refresh setting. The details and the level-up put two neighbouring levels side by side, with
 * tier texts built by a callback handed to FillTierRows. The refresh popup also writes back: a
 * chosen row goes to the manager first, and the rows are then redrawn from it.
 */
#include "regional/sharkhome/Popup_Additive_SharkRadio.h"

#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/ui/Label.h"
#include "regional/sharkhome/QRVMI_SH_SharkRadio.h"
#include "regional/sharkhome/QRVSharkHomeManager.h"

namespace QRV {

namespace {

// The manager must already exist when a popup starts or a button is pressed, because its instance
// is dereferenced here.
QRVSharkHomeManager& PopupHome() { return *QRVSharkHomeManager::Instance(); }

std::string PopupText(std::string_view key) { return Localization::instance()->Get(key); }

/// The tier weights of a radio level, from the first tier on.
std::vector<int> TierWeights(const SharkRadioConfig& level) {
    // Index 0 is the first tier, so valid indices run from 0 to 5; the row callbacks test tier < 6
    // before they index this list.
    return {level.m_onePro, level.m_twoPro, level.m_threePro, level.m_fourPro, level.m_fivePro, level.m_sixPro};
}

}  // namespace

REGISTER(Popup_Additive_SharkRadioInfo) {
    MESSAGE(OnButton_ShowLevel);
    MESSAGE(OnButton_ShowDesc);
}
REGISTER(Popup_Additive_SharkRadioRefresh) { MESSAGE(OnButton_SetNewRefreshMaxLevel); }
REGISTER(Popup_Additive_SharkRadioUpgrade) {}

void Popup_Additive_SharkRadioInfo::Start() {
    Popup_Additive_Base_SharkRadio::Start();
    m_objRootLevel = Part("Root_SRI_Level");
    m_objRootDesc = Part("Root_SRI_Desc");
    m_labRadioLevel = LabelAt(m_objRootLevel, "Lab_RadioLevel");
    m_labRadioNum = LabelAt(m_objRootLevel, "Lab_RadioNum");
    m_labUpgradeDesc = LabelAt(m_objRootLevel, "Lab_UpgradeDesc");
    const QRVSharkHomeManager& home = PopupHome();
    const int level = home.m_sharkRadioLevel;
    const SharkRadioConfig& current = *home.m_currentRadioConfig;
    const Handle<GameObject> rows = Part("Root_SRI_Level/Img_SRI_BG/Root_Center");
    // Below the top level the texts compare level with level + 1. At SharkRadioMaxLevel no next
    // config is looked up: the texts show current values alone and the upgrade line is hidden.
    if (level < QRVSharkHomeManager::SharkRadioMaxLevel) {
        const SharkRadioConfig& next = *home.GetSharkRadioConfigByLevel(level + 1);
        m_labRadioLevel->SetText(Format(PopupText("QRV_HOME_RADIO_TIP_DESC05"), level, level + 1));
        m_labRadioNum->SetText(
            Format(PopupText("QRV_HOME_RADIO_TIP_DESC06"), current.m_dailyRadioNum, next.m_dailyRadioNum));
        m_labUpgradeDesc->GetGameObject()->SetActive(true);
        m_labUpgradeDesc->SetText(Format(PopupText("QRV_HOME_RADIO_TIP_DESC09"), current.m_updateNeedLevel,
                                         home.m_radioUpdatedNum, current.m_updateNeedNum));
        const std::vector<int> now = TierWeights(current);
        const std::vector<int> then = TierWeights(next);
        // The callback captures both lists by reference, so it must not be kept beyond this
        // branch.
        FillTierRows(rows, [&](int tier) {
            return tier < 6 ? Format(PopupText("QRV_HOME_RADIO_TIP_DESC08"), now[tier], then[tier]) : std::string();
        });
    } else {
        m_labUpgradeDesc->GetGameObject()->SetActive(false);
        m_labRadioLevel->SetText(Format(PopupText("QRV_HOME_RADIO_TIP_DESC10"), level));
        m_labRadioNum->SetText(Format(PopupText("QRV_HOME_RADIO_TIP_DESC11"), current.m_dailyRadioNum));
        const std::vector<int> now = TierWeights(current);
        FillTierRows(rows, [&](int tier) {
            return tier < 6 ? Format(PopupText("QRV_HOME_RADIO_TIP_DESC12"), now[tier]) : std::string();
        });
    }
    // The popup opens on the level page; the two button methods swap the roots so that one is
    // active at a time.
    m_objRootLevel->SetActive(true);
    m_objRootDesc->SetActive(false);
}

void Popup_Additive_SharkRadioInfo::OnButton_ShowLevel() {
    SetTitle(Format(PopupText("QRV_HOME_RADIO_TIP_TITLE02"), PopupHome().m_sharkRadioLevel));
    m_objRootLevel->SetActive(true);
    m_objRootDesc->SetActive(false);
}

void Popup_Additive_SharkRadioInfo::OnButton_ShowDesc() {
    SetTitle(PopupText("QRV_HOME_RADIO_TIP_TITLE03"));
    m_objRootLevel->SetActive(false);
    m_objRootDesc->SetActive(true);
}

void Popup_Additive_SharkRadioRefresh::Start() {
    Popup_Additive_Base_SharkRadio::Start();
    m_objRootSRR = Part("Root_SRU_Upgrade");
    m_rootCenter = Part("Root_SRU_Upgrade/Root_Center");
    InitRootChooses(true);
}

void Popup_Additive_SharkRadioRefresh::InitRootChooses(bool first) {
    // The rows are drawn from the setting stored in the manager, so a new choice has to reach the
    // manager before this runs.
    InitRefreshRows(m_rootCenter, PopupHome().m_radioMaxRefreshLevel, first, "QRV_HOME_RADIO_TIP_DESC01",
                    "QRV_HOME_RADIO_TIP_DESC02");
}

void Popup_Additive_SharkRadioRefresh::OnButton_SetNewRefreshMaxLevel(const std::string& row) {
    // Rows count from 0 and settings from 1: row "2" gives 3. Text that does not parse counts as
    // row 0 and gives 1.
    const int chosen = TryParseInt(row).value_or(0) + 1;
    PopupHome().SetNewRefreshMaxLevel(chosen);
    // The menu handle may be unset; the manager still takes the choice and the rows are still
    // redrawn.
    if (m_QRVMI_SH_SharkRadio) m_QRVMI_SH_SharkRadio->SetNewRefreshMaxLevel(chosen);
    InitRootChooses(false);
}

void Popup_Additive_SharkRadioUpgrade::Start() {
    Popup_Additive_Base_SharkRadio::Start();
    m_objRootSRUUpgrade = Part("Root_SRU_Upgrade");
    const QRVSharkHomeManager& home = PopupHome();
    const int level = home.m_sharkRadioLevel;
    // The manager's level is taken as the one just reached: at level 4 this compares 3 with 4. A
    // config for level - 1 must exist, since the result is dereferenced.
    const SharkRadioConfig& before = *home.GetSharkRadioConfigByLevel(level - 1);
    const SharkRadioConfig& now = *home.m_currentRadioConfig;
    if (const auto title = LabelAt(m_objRootSRUUpgrade, "Lab_Title"))
        title->SetText(Localization::instance()->Get("QRV_HOME_RADIO_TIP_DESC15", level));
    if (const auto levels = LabelAt(m_objRootSRUUpgrade, "Lab_RadioLevel"))
        levels->SetText(Format(PopupText("QRV_HOME_RADIO_TIP_DESC16"), level - 1, level));
    if (const auto daily = LabelAt(m_objRootSRUUpgrade, "Lab_RadioNum"))
        daily->SetText(Format(PopupText("QRV_HOME_RADIO_TIP_DESC17"), before.m_dailyRadioNum, now.m_dailyRadioNum));
    const std::vector<int> was = TierWeights(before);
    const std::vector<int> is = TierWeights(now);
    FillTierRows(Part("Root_SRU_Upgrade/Img_SRU_BG/Root_Center"), [&](int tier) {
        return tier < 6 ? Format(PopupText("QRV_HOME_RADIO_TIP_DESC18"), was[tier], is[tier]) : std::string();
    });
}

}  // namespace QRV
