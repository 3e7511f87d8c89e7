/*
 * Runs the pub page, where a shark is sent on a timed task and its reward is collected. The slot
 * number ties each view to its task: the same index reads m_pubViews and m_sharkPubTaskRewards.
 * Opening a task strips the shark and shows the equip panel, and what the shark then wears sets
 * the reward multiplier and the duration. RunTaskClocks marks tasks complete as their time runs
 * out, and collecting one may raise the pub's level. The counters and level live in the home
 * manager, so most actions change them there and then redraw through InitViews.
 */
#include "regional/sharkhome/QRVMI_SH_SharkPub.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/core/Text.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "regional/sharkhome/Popup_Additive_SharkPub.h"
#include "regional/sharkhome/QRVMI_SH_SharkPubView.h"
#include "regional/sharkhome/QRVMI_SP_SharkEquip.h"
#include "regional/sharkhome/QRVMenu_SharkHome.h"
#include "regional/sharkhome/QRVSharkHomeManager.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/time/ServerTimeManager.h"
#include "regional/shell/widgets/ProgressBar.h"
#include "shop/buying/BuyingProgress.h"
#include "shop/catalog/ShopItem.h"
#include "shop/inventory/InventoryManager.h"
#include "ui/framework/MenuManager.h"
#include "ui/widgets/UIColorFX.h"

namespace QRV {

namespace {

// A saturation offset for the refresh button, used when there is nothing to refresh; 0 leaves its
// colours as they are.
constexpr float kRefreshGreyed = -1;

QRVSharkHomeManager& PubHome() { return *QRVSharkHomeManager::Instance(); }
Localization& PubTexts() { return *Localization::instance(); }

/// How many of the ids the shark wears.
int CountWorn(SharkType shark, const std::vector<std::string>& ids) {
    // Reads the live inventory. An empty id is never counted as worn, though it stays in the
    // list's size: "a,,b" with both worn counts 2 of 3.
    const InventoryManager& inventory = *Rozu::_Instance->_InventoryManager;
    return static_cast<int>(std::ranges::count_if(
        ids, [&](const std::string& id) { return !id.empty() && inventory.IsEquipped(shark, id); }));
}

/// "a,,b" gives three ids, and an empty list one empty id.
std::vector<std::string> SplitIds(const std::string& list) { return Text::Split(list, ','); }

}  // namespace

// The optional effects and labels may be missing from the layout, so code that uses one has to
// test it first, as InitRefreshBtn does.
REGISTER(QRVMI_SH_SharkPub) {
    FIELD(m_SP_SharkEquip);
    FIELD(m_pubViews);
    FIELD(m_btnClose);
    FIELD(m_lab_SharkTaskTitle);
    FIELD(m_lab_EqPets);
    FIELD(m_lab_EqEquipments);
    FIELD(m_obj_AllComplete);
    FIELD(m_obj_AllNotComplete);
    FIELD(m_lab_RefreshCost);
    FIELD(m_lab_GetedPubNum);
    FIELD(m_lab_MaxRefreshLevel);
    OPTIONAL_FIELD(m_fxRefreshTask);
    OPTIONAL_FIELD(m_lab_RestCountdown);
    OPTIONAL_FIELD(m_lab_BotttomCountdown);
    MESSAGE(OnButton_ShowRefreshPub);
    MESSAGE(OnButton_PubRefresh);
    MESSAGE(OnButton_StartTask);
    MESSAGE(OnButton_OnceEquipAll);
    MESSAGE(OnTaskReturn);
}

QRVMI_SH_SharkPub::QRVMI_SH_SharkPub() = default;

void QRVMI_SH_SharkPub::Start() {
    if (const Handle<Button> back = m_btnClose->GetComponent<Button>())
        back->onClick += {this, &QRVMI_SH_SharkPub::OnTaskReturn};
}

// Gives null for a slot without a task, which is normal when there are more views than tasks.
// Callers test for null instead of checking the index themselves.
Ref<SharkPubTaskReward> QRVMI_SH_SharkPub::TaskAt(int index) const {
    if (index < 0 || index >= static_cast<int>(m_sharkPubTaskRewards.size())) return nullptr;
    return m_sharkPubTaskRewards[index];
}

void QRVMI_SH_SharkPub::Init() {
    QRVSharkHomeManager& home = PubHome();
    // Finished tasks are settled before the list is fetched, so one that ran out while the page
    // was closed is drawn as complete.
    home.CalPubTaskIsComplete();
    m_sharkPubTaskRewards = home.GetSharkPubReward(true);
    InitViews();
}

// Redraws the whole page from the manager's present state, so it can be called after any change.
// It also clears the hint that the main menu's home button shows for the pub.
void QRVMI_SH_SharkPub::InitViews() {
    QRVSharkHomeManager& home = PubHome();
    if (m_textTitle) m_textTitle->SetText(PubTexts().Get("QRV_HOME_BAR_TITLE01", home.m_sharkPubLevel));
    QRVSharkHomeManager::SHARKHOME_PUB_SHOWHINT = false;
    for (int slot = 0; slot < static_cast<int>(m_pubViews.size()); ++slot) {
        // A view whose slot has no task isn't touched and keeps what it last showed.
        if (const Ref<SharkPubTaskReward> task = TaskAt(slot)) m_pubViews[slot]->Init(this, slot, task);
    }
    SetNewRefreshMaxLevel(home.m_pubMaxRefreshLevel);
    const int done = home.m_currentPubCompleteNum;
    const int daily = home.m_currentPubUpgradeConfig->m_dailyPubNum;
    // With 5 tasks a day, 4 done leaves the page open, and 5 done switches it to the all-complete
    // state.
    const bool open = done < daily;
    m_obj_AllComplete->SetActive(!open);
    m_obj_AllNotComplete->SetActive(open);
    m_lab_GetedPubNum->SetText(
        Format(PubTexts().Get(open ? "QRV_HOME_BAR_TASK_TIP03" : "QRV_HOME_BAR_TASK_TIP44"), done, daily));
    InitRefreshBtn();
}

void QRVMI_SH_SharkPub::SetNewRefreshMaxLevel(int level) {
    m_lab_MaxRefreshLevel->SetText(PubTexts().Get("QRV_HOME_RADIO_TIP07", level));
}

// Price and colour follow from one count, which is forced to 0 once the day's tasks are done.
// Three refreshable tasks cost three times the price of one.
void QRVMI_SH_SharkPub::InitRefreshBtn() {
    const QRVSharkHomeManager& home = PubHome();
    const bool dayDone = home.m_currentPubCompleteNum >= home.m_currentPubUpgradeConfig->m_dailyPubNum;
    const int refreshable = dayDone ? 0 : home.CalPubCanRefreshNum();
    m_lab_RefreshCost->SetText(std::to_string(refreshable * QRVSharkHomeManager::SHARKPUB_REFRESH_ONE_TASK_CONST));
    if (m_fxRefreshTask) m_fxRefreshTask->SetSaturation(refreshable == 0 ? kRefreshGreyed : 0);
}

void QRVMI_SH_SharkPub::ShowItemInfo() {
    QRVMenu_SharkHome::ShowPopWnd<Popup_Additive_SharkPubInfo>(
        PubTexts().Get("QRV_HOME_BAR_TASK_TIP13", PubHome().m_sharkPubLevel));
}

void QRVMI_SH_SharkPub::OnButton_ShowRefreshPub() {
    const Handle<Popup_Additive_SharkPubRefresh> popup = QRVMenu_SharkHome::ShowPopWnd<Popup_Additive_SharkPubRefresh>(
        PubTexts().Get("QRV_HOME_BAR_TASK_TIP12"), {this, &QRVMI_SH_SharkPub::InitRefreshBtn});
    popup->m_QRVMI_SH_SharkPub = this;
}

void QRVMI_SH_SharkPub::OnButton_PubRefresh() {
    QRVSharkHomeManager& home = PubHome();
    // Greying the button changes only its colour, so a press still arrives here and both
    // conditions are checked again.
    if (home.m_currentPubCompleteNum >= home.m_currentPubUpgradeConfig->m_dailyPubNum) return;
    const int refreshable = home.CalPubCanRefreshNum();
    if (refreshable < 1) return ZQEAPI::showNotification(PubTexts().Get("QRV_HOME_BAR_TASK_TIP43"));
    const int price = refreshable * QRVSharkHomeManager::SHARKPUB_REFRESH_ONE_TASK_CONST;
    // The price is captured by value, so what is charged is what was quoted, even if the count
    // changes while the purchase is open. Without payment nothing changes. The save comes last, so
    // it holds both the charge and the new tasks.
    BuyingProgress::Instance()->UpsellWithX(false, price, BuyingProgress::TopUpOrigin::BuyItem,
                                            {this, [this, price](bool paid) {
                                                 if (!paid) return;
                                                 Rozu::_Instance->_SharkStats->AddCurrency(
                                                     -price, SharkStats::EAddCurrencyMode::Animated);
                                                 PubHome().RefreshPubRewardConfigs();
                                                 InitViews();
                                                 Rozu::SaveGame();
                                             }});
}

void QRVMI_SH_SharkPub::OnButton_OpenTask(int index, SharkType sharkType, const Ref<SharkPubTaskReward>& task) {
    if (!task) return;
    m_useViewIndex = index;
    // Set before UnequipAll and CountChoice, which both read the shark from this member.
    m_equipSharkType = sharkType;
    MenuManager::Instance()->showSharkCarousel(true);
    if (onSharkPubStartTask) onSharkPubStartTask();
    if (const Handle<SharksCarouselManager> carousel = SharksCarouselManager::Instance()) carousel->SetShark(sharkType);
    m_lab_SharkTaskTitle->SetText(PubTexts().Get(
        "QRV_HOME_BAR_TASK_TIP25", Rozu::_Instance->_SharkStats->GetStats(sharkType)->LocalisedShortName()));
    // The shark starts bare, so the counts that follow include only what is chosen for this task.
    UnequipAll();
    m_allPetIds = SplitIds(task->mPets);
    m_allEquipIds = SplitIds(task->mEquipments);
    m_openEquipPanel = true;
    CountChoice();
    m_SP_SharkEquip->OpenEquipPanel(sharkType, m_allPetIds, m_allEquipIds);
}

// Worn pets raise the reward: 2 of 3 shows (2 + 1) * 100 = 300, and all 3 shows 400. Worn
// equipment shortens the time.
void QRVMI_SH_SharkPub::CountChoice() {
    m_usePetNum = CountWorn(m_equipSharkType, m_allPetIds);
    m_useEquipmentNum = CountWorn(m_equipSharkType, m_allEquipIds);
    const int pets = static_cast<int>(m_allPetIds.size());
    const int equipment = static_cast<int>(m_allEquipIds.size());
    Localization& texts = PubTexts();
    if (m_usePetNum == 0)
        m_lab_EqPets->SetText(Format(texts.Get("QRV_HOME_BAR_TASK_TIP26"), 0, pets));
    else if (m_usePetNum < pets)
        m_lab_EqPets->SetText(Format(texts.Get("QRV_HOME_BAR_TASK_TIP27"), m_usePetNum, pets, (m_usePetNum + 1) * 100));
    else
        m_lab_EqPets->SetText(Format(texts.Get("QRV_HOME_BAR_TASK_TIP47"), pets, pets, (pets + 1) * 100));
    // The division is in whole numbers: 2 of 3 pieces shows 2 * 33 = 66. The full set has its own
    // branch, which shows 100 where the same sum would give 99.
    if (m_useEquipmentNum == 0)
        m_lab_EqEquipments->SetText(Format(texts.Get("QRV_HOME_BAR_TASK_TIP28"), 0, equipment));
    else if (m_useEquipmentNum < equipment)
        m_lab_EqEquipments->SetText(Format(texts.Get("QRV_HOME_BAR_TASK_TIP29"), m_useEquipmentNum, equipment,
                                           m_useEquipmentNum * (100 / equipment)));
    else
        m_lab_EqEquipments->SetText(Format(texts.Get("QRV_HOME_BAR_TASK_TIP48"), equipment, equipment, 100));
}

void QRVMI_SH_SharkPub::OnButton_StartTask() {
    // Only from the open set-up view: the day's reset may have replaced the task since it opened.
    if (!m_openEquipPanel) return;
    const Ref<SharkPubTaskReward> task = TaskAt(m_useViewIndex);
    const Ref<SharkPubTaskConf> config = task ? PubHome().GetPubRedwardConfig(task->mName) : nullptr;
    // If the task or its config can't be found, the set-up view closes and nothing is started or
    // counted.
    if (!config) return OnTaskReturn();
    QRVSharkHomeManager& home = PubHome();
    // Counted again, since the shark's equipment may have changed after the last Update.
    CountChoice();
    task->mInProgress = true;
    // Two worn pets give a multiplier of 3, unless the config's maxMul is lower.
    task->mMulNum = std::min(m_usePetNum + 1, config->maxMul);
    ++home.m_pubInPorgressTaskNum;
    const int equipment = static_cast<int>(m_allEquipIds.size());
    // A full set of equipment finishes the task at once, so no duration or start time is written.
    if (m_useEquipmentNum == equipment) {
        PubTaskComplete(task);
    } else {
        const int tier = task->mSelfLevel;
        // A tier outside the time table gives a base of 0 seconds instead of reading past its end.
        const int base = tier >= 0 && tier < static_cast<int>(home.m_pubTaskTime.size()) ? home.m_pubTaskTime[tier] : 0;
        // Each piece cuts a whole percentage, rounded down. With 4 pieces and 2 worn, each cuts
        // 25, so a base of 3600 seconds becomes 1800. The list has at least one entry here,
        // because splitting even an empty string gives one id.
        const float cut = std::floor(100.0f / static_cast<float>(equipment));
        task->mUseSeconds =
            static_cast<int>(std::floor((1.0f - 0.01f * (static_cast<float>(m_useEquipmentNum) * cut)) * base));
        // Taken from the same clock that RunTaskClocks later compares with.
        task->mStartTime = ServerTimeManager::Now();
    }
    InitViews();
    // Must follow the use of the id lists, which OnTaskReturn empties.
    OnTaskReturn();
    Rozu::SaveGame();
}

void QRVMI_SH_SharkPub::OnButton_OnceEquipAll() {
    // Pieces picked by hand come off first, so the automatic choice starts from a bare shark.
    UnequipAll();
    m_SP_SharkEquip->OnButton_OnceEquipAll();
}

// The way out of the set-up view for the close button, for a started task and for one that can't
// start. The flag drops first, so Update no longer counts against the lists emptied below.
void QRVMI_SH_SharkPub::OnTaskReturn() {
    m_openEquipPanel = false;
    m_SP_SharkEquip->CloseEquipPanel();
    m_allPetIds.clear();
    m_allEquipIds.clear();
    if (onSharkPubTaskReturn) onSharkPubTaskReturn();
}

// Only asks the question; the task runs on until ConfirmStopTask is called with the same index.
void QRVMI_SH_SharkPub::OnButton_StopTask(int index) {
    if (!TaskAt(index)) return;
    const Handle<Popup_Additive_SharkPubWnds> window =
        QRVMenu_SharkHome::ShowPopWnd<Popup_Additive_SharkPubWnds>(PubTexts().Get("QRV_ACCOUNTBAND_TITLE01"));
    window->InitWnds(PubPopupType::StopTask, Handle<QRVMI_SH_SharkPub>(this), index);
}

void QRVMI_SH_SharkPub::ConfirmStopTask(int index) {
    const Ref<SharkPubTaskReward> task = TaskAt(index);
    if (!task) return;
    // A task that finished while the question was up is collected, never stopped: it would still count as away but
    // no longer as running, and free a slot for one task too many.
    PubHome().CalPubTaskIsComplete();
    if (task->mComplete) return InitViews();
    PubHome().PubStopTask(task);
    task->mInProgress = false;
    InitViews();
    Rozu::SaveGame();
}

void QRVMI_SH_SharkPub::OnButton_IsLock(int index) {
    const Ref<SharkPubTaskReward> task = TaskAt(index);
    if (!task) return;
    // InitViews also works out the refresh button's count and price again after the change.
    task->mLock = !task->mLock;
    InitViews();
    Rozu::SaveGame();
}

// The level is checked after the reward is given and before the slot gets its new task, so the new
// task is made with any rise in level already applied. Without a config nothing is given and the
// task stays in its slot.
void QRVMI_SH_SharkPub::OnButton_GetReward(int index, Vector3 position) {
    const Ref<SharkPubTaskReward> task = TaskAt(index);
    const Ref<SharkPubTaskConf> config = task ? PubHome().GetPubRedwardConfig(task->mName) : nullptr;
    if (!config) return;
    PubHome().GiveRewardBYPub(*task, *config, position);
    CalIsCanUpgrade();
    PubHome().RefreshNewPubRewardByIndex(index);
    InitViews();
}

void QRVMI_SH_SharkPub::CalIsCanUpgrade() {
    QRVSharkHomeManager& home = PubHome();
    // At most one level is gained per call. The update count must reach the need, not pass it:
    // with a need of 10, the tenth is enough.
    if (home.m_pubUpdatedNum < home.m_currentPubUpgradeConfig->m_updateNeedNum) return;
    home.SharkPubUpgrade();
    // Read after the upgrade, so the report names the level the pub then has, in the form
    // "Home_Bar3".
    TarvoAnalytics::ReportNewsPopupActionWithSharkHomeRadio("Home_Bar" + std::to_string(home.m_sharkPubLevel), "", "");
    QRVMenu_SharkHome::ShowPopWnd<Popup_Additive_SharkPubUpgrade>(PubTexts().Get("QRV_HOME_BAR_TASK_TIP37"));
}

void QRVMI_SH_SharkPub::ShowRefusal(PubPopupType kind) {
    const Handle<Popup_Additive_SharkPubWnds> window =
        QRVMenu_SharkHome::ShowPopWnd<Popup_Additive_SharkPubWnds>(PubTexts().Get("QRV_ACCOUNTBAND_TITLE01"));
    // A refusal concerns a shark and no particular task, so the index is just 0.
    window->InitWnds(kind, Handle<QRVMI_SH_SharkPub>(this), 0);
}

// Turns a stat of 0, 1 or 2 into the matching refusal; any other value shows nothing.
void QRVMI_SH_SharkPub::ShowPopup_NotHaveShark(int stat) {
    constexpr PubPopupType kKinds[] = {PubPopupType::NotHavedShark, PubPopupType::NeedEvolution,
                                       PubPopupType::NeedNotEvolution};
    if (stat < 0 || stat > 2) return;
    ShowRefusal(kKinds[stat]);
}

void QRVMI_SH_SharkPub::ShowPopup_InDiscovery() { ShowRefusal(PubPopupType::InDiscovery); }

void QRVMI_SH_SharkPub::ShowPopup_InPubTasked() { ShowRefusal(PubPopupType::InPubTask); }

// Marks and saves but doesn't redraw, so the caller has to call InitViews, as OnButton_StartTask
// does.
void QRVMI_SH_SharkPub::PubTaskComplete(const Ref<SharkPubTaskReward>& task) {
    if (!task) return;
    task->mComplete = true;
    Rozu::SaveGame();
}

void QRVMI_SH_SharkPub::PubTaskComplete(int index) { PubTaskComplete(TaskAt(index)); }

void QRVMI_SH_SharkPub::UnequipAll() {
    InventoryManager& inventory = *Rozu::_Instance->_InventoryManager;
    for (const Ref<InventoryItem>& item : inventory.GetEquippedItems(m_equipSharkType)) {
        inventory.SetEquipped(m_equipSharkType, item->m_name, false);
        // Items that can be switched on and off are also switched off, as taking them off is a
        // separate state.
        if (item->m_shopItem->IsSwitchable()) item->m_isEnabled = false;
    }
}

void QRVMI_SH_SharkPub::Update() {
    // Polled each frame while the view is open, so the labels follow the inventory without the
    // equip panel having to report a change.
    if (m_openEquipPanel) CountChoice();
    RunTaskClocks();
}

// All slots are measured against one reading of the clock. A completed task may still be marked as
// in progress, so both flags are tested. The redraw waits until the loop is over and runs once,
// however many tasks finished in this frame.
void QRVMI_SH_SharkPub::RunTaskClocks() {
    const DateTime now = ServerTimeManager::Now();
    bool finished = false;
    for (int slot = 0; slot < static_cast<int>(m_pubViews.size()); ++slot) {
        const Ref<SharkPubTaskReward> task = TaskAt(slot);
        if (!task || !task->mInProgress || task->mComplete) continue;
        QRVMI_SH_SharkPubView& view = *m_pubViews[slot];
        view.m_progress->SetProgress(static_cast<float>(view.duration(now).TotalSeconds()));
        if (!view.hasCompleted(now)) continue;
        task->mComplete = true;
        finished = true;
    }
    if (finished) InitViews();
}

}  // namespace QRV
