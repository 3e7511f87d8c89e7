#pragma once

#include "foundation/Prelude.h"
#include "sharks/SharkType.h"

namespace engine {
class Label;
}  // namespace engine
class SharkPubTaskReward;
class UIColorFX;

namespace QRV {

class QRVMI_SH_SharkPubView;
class QRVMI_SP_SharkEquip;

/// The pub's page of the shark home: its task slots, the paid refresh and its setting, and the set-up view in which
/// the player dresses a task's shark in the pets and equipment that the task asks for before sending it away.
class QRVMI_SH_SharkPub : public Component {
public:
    /// The kinds of the pub's message window.
    CLASS_ENUM(PubPopupType, StopTask = 0, StopDiscovery = 1, InDiscovery = 2, InPubTask = 3, NotHavedShark = 4,
               NeedNotEvolution = 5, NeedEvolution = 6);

    QRVMI_SH_SharkPub();

    void Init();
    void InitViews();
    void ShowItemInfo();
    void SetNewRefreshMaxLevel(int level);
    void InitRefreshBtn();
    void OnButton_ShowRefreshPub();
    void OnButton_PubRefresh();
    void OnButton_OpenTask(int index, SharkType sharkType, const Ref<SharkPubTaskReward>& task);
    void OnButton_StartTask();
    void OnButton_OnceEquipAll();
    /// Leaves the set-up view, starting nothing.
    void OnTaskReturn();
    void OnButton_StopTask(int index);
    void ConfirmStopTask(int index);
    void OnButton_IsLock(int index);
    void OnButton_GetReward(int index, Vector3 position);
    /// 0: the shark is not owned; 1: its base form must be evolved first; 2: it has been evolved away.
    void ShowPopup_NotHaveShark(int stat);
    void ShowPopup_InDiscovery();
    void ShowPopup_InPubTasked();
    void PubTaskComplete(const Ref<SharkPubTaskReward>& task);
    void PubTaskComplete(int index);
    void UnequipAll();
    void CalIsCanUpgrade();

    Action<> onSharkPubStartTask;
    Action<> onSharkPubTaskReturn;
    Handle<Label> m_textTitle;
    Handle<QRVMI_SP_SharkEquip> m_SP_SharkEquip;
    std::vector<Handle<QRVMI_SH_SharkPubView>> m_pubViews;
    Handle<GameObject> m_btnClose;
    Handle<Label> m_lab_SharkTaskTitle;
    Handle<Label> m_lab_EqPets;
    Handle<Label> m_lab_EqEquipments;
    Handle<GameObject> m_obj_AllComplete;
    Handle<GameObject> m_obj_AllNotComplete;
    Handle<Label> m_lab_RefreshCost;
    Handle<Label> m_lab_GetedPubNum;
    Handle<Label> m_lab_MaxRefreshLevel;
    Handle<UIColorFX> m_fxRefreshTask;
    Handle<Label> m_lab_RestCountdown;
    Handle<Label> m_lab_BotttomCountdown;

    int m_useViewIndex = 0;
    SharkType m_equipSharkType = SharkType::none;
    std::vector<std::string> m_allPetIds;
    std::vector<std::string> m_allEquipIds;
    bool m_openEquipPanel = false;
    int m_usePetNum = 0;
    int m_useEquipmentNum = 0;
    std::vector<Ref<SharkPubTaskReward>> m_sharkPubTaskRewards;

private:
    void Start() override;
    void Update() override;
    void CountChoice();
    void RunTaskClocks();
    void ShowRefusal(PubPopupType kind);
    Ref<SharkPubTaskReward> TaskAt(int index) const;

    REGISTERED(QRVMI_SH_SharkPub, Component);
};

}  // namespace QRV
