/*
 * Fills the pub's four popups from the home manager: the level's details, the refresh setting, the
 * news of a raised level, and the small dialogs about tasks and discovery. Each Start builds the
 * template through the base class before it looks up parts. The first and third set two levels'
 * configs side by side, tier by tier. The dialogs need their kind and owner from InitWnds before
 * Start, and a confirmation goes back to that owner, while the refresh popup writes its choice to
 * the manager and then redraws from it.
 */
#include "regional/sharkhome/Popup_Additive_SharkPub.h"

#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "regional/sharkhome/QRVSharkHomeManager.h"
#include "regional/sharkhome/SharkPubStop.h"
#include "ui/framework/UIPopup.h"

namespace QRV {

namespace {

QRVSharkHomeManager& PubPopupHome() { return *QRVSharkHomeManager::Instance(); }

std::string PubPopupText(std::string_view key) { return Localization::instance()->Get(key); }

/// The tier weights of a pub level, from the first tier on.
std::vector<int> PubTierWeights(const SharkPubUpgradeConfig& level) {
    // Tables read this by row number, so the order has to follow their rows, and `kPubTierCount`
    // must not go beyond the seven values here.
    return {level.m_onePro,  level.m_twoPro, level.m_threePro, level.m_fourPro,
            level.m_fivePro, level.m_sixPro, level.m_sevenPro};
}

/// A tier's text for the rows; rows past the seventh stay blank.
std::string PubTierText(int tier, const std::function<std::string(size_t)>& text) {
    // `text` is not called for a row past the last tier, which keeps its index within the weights.
    return tier < QRVSharkHomeManager::kPubTierCount ? text(static_cast<size_t>(tier)) : std::string();
}

}  // namespace

REGISTER(Popup_Additive_SharkPubInfo) {
    MESSAGE(OnButton_ShowLevel);
    MESSAGE(OnButton_ShowDesc);
}
REGISTER(Popup_Additive_SharkPubRefresh) { MESSAGE(OnButton_SetNewRefreshMaxLevel); }
REGISTER(Popup_Additive_SharkPubUpgrade) {}
REGISTER(Popup_Additive_SharkPubWnds) {
    MESSAGE(OnButton_Confirm);
    MESSAGE(OnButton_Cancel);
}

// Needs the manager's current config to be set. The popup opens on the level part and leaves the
// title as the opener gave it; the two buttons set a title when they switch parts.
void Popup_Additive_SharkPubInfo::Start() {
    Popup_Additive_Base_SharkRadio::Start();
    m_objRootLevel = Part("Root_SRI_Level");
    m_objRootDesc = Part("Root_SRI_Desc");
    m_labPubLevel = LabelAt(m_objRootLevel, "Lab_RadioLevel");
    m_labPubNum = LabelAt(m_objRootLevel, "Lab_RadioNum");
    m_labUpgradeDesc = LabelAt(m_objRootLevel, "Lab_UpgradeDesc");
    const QRVSharkHomeManager& home = PubPopupHome();
    const int level = home.m_sharkPubLevel;
    const SharkPubUpgradeConfig& current = *home.m_currentPubUpgradeConfig;
    const std::vector<int> now = PubTierWeights(current);
    const Handle<GameObject> rows = Part("Root_SRI_Level/Img_SRI_BG/Root_Center");
    // Below the highest level, every figure is shown with its successor, so level 3 reads the
    // configs of 3 and 4. At the highest there is no next config to read, and the other branch
    // shows the present figures alone.
    if (level < QRVSharkHomeManager::SharkPubMaxLevel) {
        const SharkPubUpgradeConfig& next = *home.GetSharkPubConfigByLevel(level + 1);
        const std::vector<int> then = PubTierWeights(next);
        m_labPubLevel->SetText(Format(PubPopupText("QRV_HOME_BAR_TASK_TIP14"), level, level + 1));
        m_labPubNum->SetText(
            Format(PubPopupText("QRV_HOME_BAR_TASK_TIP15"), current.m_dailyPubNum, next.m_dailyPubNum));
        m_labUpgradeDesc->GetGameObject()->SetActive(true);
        m_labUpgradeDesc->SetText(Format(PubPopupText("QRV_HOME_BAR_TASK_TIP18"), current.m_updateNeedLevel,
                                         home.m_pubUpdatedNum, current.m_updateNeedNum));
        // The lambdas capture locals by reference, which holds because FillTierRows calls them
        // before it returns and does not keep them.
        FillTierRows(rows, [&](int tier) {
            return PubTierText(
                tier, [&](size_t t) { return Format(PubPopupText("QRV_HOME_BAR_TASK_TIP17"), now[t], then[t]); });
        });
    } else {
        // No further level means no requirement to show.
        m_labUpgradeDesc->GetGameObject()->SetActive(false);
        m_labPubLevel->SetText(Format(PubPopupText("QRV_HOME_BAR_TASK_TIP19"), level));
        m_labPubNum->SetText(Format(PubPopupText("QRV_HOME_BAR_TASK_TIP20"), current.m_dailyPubNum));
        FillTierRows(rows, [&](int tier) {
            return PubTierText(tier, [&](size_t t) { return Format(PubPopupText("QRV_HOME_BAR_TASK_TIP22"), now[t]); });
        });
    }
    m_objRootLevel->SetActive(true);
    m_objRootDesc->SetActive(false);
}

// Swaps the parts within the open popup; the content is not rebuilt, so the figures from Start are
// still there on the way back.
void Popup_Additive_SharkPubInfo::OnButton_ShowDesc() {
    SetTitle(PubPopupText("QRV_HOME_BAR_TASK_TIP23"));
    m_objRootDesc->SetActive(true);
    m_objRootLevel->SetActive(false);
}

void Popup_Additive_SharkPubInfo::OnButton_ShowLevel() {
    // The title is made anew with the current level, since OnButton_ShowDesc replaced it.
    SetTitle(Localization::instance()->Get("QRV_HOME_BAR_TASK_TIP13", PubPopupHome().m_sharkPubLevel));
    m_objRootLevel->SetActive(true);
    m_objRootDesc->SetActive(false);
}

void Popup_Additive_SharkPubRefresh::Start() {
    Popup_Additive_Base_SharkRadio::Start();
    m_objRootSRR = Part("Root_SRU_Upgrade");
    m_rootCenter = Part("Root_SRU_Upgrade/Root_Center");
    // The first pass also names and labels the rows; later ones only move the tick.
    InitRootChooses(true);
}

void Popup_Additive_SharkPubRefresh::InitRootChooses(bool first) {
    InitRefreshRows(m_rootCenter, PubPopupHome().m_pubMaxRefreshLevel, first, "QRV_HOME_BAR_TASK_TIP09",
                    "QRV_HOME_BAR_TASK_TIP10");
}

// `row` counts from 0 and the setting from 1, so "2" chooses 3. Text that is no number falls back
// to 0 and chooses 1.
void Popup_Additive_SharkPubRefresh::OnButton_SetNewRefreshMaxLevel(const std::string& row) {
    const int chosen = TryParseInt(row).value_or(0) + 1;
    // The manager comes first because InitRootChooses reads the setting back from it; ticking
    // earlier would mark the old row.
    PubPopupHome().SetPubNewRefreshMaxLevel(chosen);
    if (m_QRVMI_SH_SharkPub) m_QRVMI_SH_SharkPub->SetNewRefreshMaxLevel(chosen);
    InitRootChooses(false);
}

// Expects the level to have been raised already: at level 4 it compares the config of 3 with the
// current one. A config for the level below must therefore exist.
void Popup_Additive_SharkPubUpgrade::Start() {
    Popup_Additive_Base_SharkRadio::Start();
    m_objRootSRUUpgrade = Part("Root_SRU_Upgrade");
    const QRVSharkHomeManager& home = PubPopupHome();
    const int level = home.m_sharkPubLevel;
    const SharkPubUpgradeConfig& before = *home.GetSharkPubConfigByLevel(level - 1);
    const SharkPubUpgradeConfig& now = *home.m_currentPubUpgradeConfig;
    if (const auto title = LabelAt(m_objRootSRUUpgrade, "Lab_Title"))
        title->SetText(Localization::instance()->Get("QRV_HOME_BAR_TASK_TIP38", level));
    if (const auto levels = LabelAt(m_objRootSRUUpgrade, "Lab_RadioLevel"))
        levels->SetText(Format(PubPopupText("QRV_HOME_BAR_TASK_TIP39"), level - 1, level));
    if (const auto daily = LabelAt(m_objRootSRUUpgrade, "Lab_RadioNum"))
        daily->SetText(Format(PubPopupText("QRV_HOME_BAR_TASK_TIP40"), before.m_dailyPubNum, now.m_dailyPubNum));
    const std::vector<int> was = PubTierWeights(before);
    const std::vector<int> is = PubTierWeights(now);
    FillTierRows(Part("Root_SRU_Upgrade/Img_SRU_BG/Root_Center"), [&](int tier) {
        return PubTierText(tier,
                           [&](size_t t) { return Format(PubPopupText("QRV_HOME_BAR_TASK_TIP45"), was[t], is[t]); });
    });
}

// Has to run before Start, which picks the visible part by the kind. Each overload clears the
// other's owner, so a reused dialog cannot confirm to the previous one.
void Popup_Additive_SharkPubWnds::InitWnds(PubPopupType type, const Handle<QRVMI_SH_SharkPub>& pub, int index) {
    m_pubPopupType = type;
    m_QRVMI_SH_SharkPub = pub;
    m_itemIndex = index;
    m_sharkPubStop = nullptr;
}

// The same for a dialog opened by a stop, which is also the owner that a StopDiscovery
// confirmation needs.
void Popup_Additive_SharkPubWnds::InitWnds(PubPopupType type, const Handle<SharkPubStop>& stop, int index) {
    m_pubPopupType = type;
    m_sharkPubStop = stop;
    m_itemIndex = index;
    m_QRVMI_SH_SharkPub = nullptr;
}

void Popup_Additive_SharkPubWnds::Start() {
    Popup_Additive_Base_SharkRadio::Start();
    m_objRoot = Part("Root_Center");
    m_rootStopTask = Part("Root_Center/Root_StopTask");
    m_StopDiscovery = Part("Root_Center/Root_StopDiscovery");
    m_rootInDiscovery = Part("Root_Center/Root_InDiscovery");
    m_rootInPubTasked = Part("Root_Center/Root_InPubTasked");
    m_rootNothaveShark = Part("Root_Center/Root_NothaveShark");
    m_NeedNotEvolution = Part("Root_Center/Root_NeedNotEvolution");
    m_NeedEvolution = Part("Root_Center/Root_NeedEvolution");
    // In the order of the kinds.
    const Handle<GameObject> roots[] = {m_rootStopTask,     m_StopDiscovery,    m_rootInDiscovery, m_rootInPubTasked,
                                        m_rootNothaveShark, m_NeedNotEvolution, m_NeedEvolution};
    // The kind's number is the index into `roots`, so a new kind needs its part at the same place
    // in the list.
    const int shown = static_cast<int>(m_pubPopupType);
    for (int kind = 0; kind < static_cast<int>(std::size(roots)); ++kind) {
        if (roots[kind]) roots[kind]->SetActive(kind == shown);
    }
    // The other kinds get no handlers here; they are left with what the template provides.
    if (m_pubPopupType != PubPopupType::StopTask && m_pubPopupType != PubPopupType::StopDiscovery) return;
    const Handle<GameObject>& root = roots[shown];
    // Both stopping parts use the same button names, so the search starts at the visible part. A
    // missing button is passed over without an error.
    const auto bind = [&](std::string_view name, void (Popup_Additive_SharkPubWnds::*handler)()) {
        const Handle<Transform> found = root ? root->GetTransform()->Find(name) : nullptr;
        if (const Handle<Button> button = found ? found->GetComponent<Button>() : nullptr)
            button->onClick += {this, handler};
    };
    bind("Btn_Cancel", &Popup_Additive_SharkPubWnds::OnButton_Cancel);
    bind("Btn_Ok", &Popup_Additive_SharkPubWnds::OnButton_Confirm);
}

// InitWnds leaves one owner set, so at most one ConfirmStopTask runs, with the index given when
// the dialog was set up. StopDiscovery without a stop confirms nothing, but the dialog still
// closes.
void Popup_Additive_SharkPubWnds::OnButton_Confirm() {
    if (m_pubPopupType == PubPopupType::StopDiscovery && m_sharkPubStop) {
        m_sharkPubStop->ConfirmStopDiscovery();
    } else if (m_pubPopupType == PubPopupType::StopTask) {
        if (m_QRVMI_SH_SharkPub) m_QRVMI_SH_SharkPub->ConfirmStopTask(m_itemIndex);
        if (m_sharkPubStop) m_sharkPubStop->ConfirmStopTask(m_itemIndex);
    }
    OnButton_Cancel();
}

// Confirming ends here too, so the popup's close action is the X button's in both cases and does
// not tell a listener which button was pressed.
void Popup_Additive_SharkPubWnds::OnButton_Cancel() {
    if (const Handle<UIPopup> popup = GetComponent<UIPopup>()) popup->Close(ECloseAction::PopupXButton);
}

}  // namespace QRV
