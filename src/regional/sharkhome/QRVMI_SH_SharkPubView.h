#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "foundation/Prelude.h"
#include "sharks/SharkType.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
class SharkPubTaskReward;

namespace QRV {

class ProgressBar;
class QRVMI_SH_SharkPub;

/// One task slot of the pub: the task's shark and reward with the stars of its tier, its countdown, and the buttons
/// to start it (free, or after a video for a second task), stop it, collect it and lock it.
class QRVMI_SH_SharkPubView : public Component {
public:
    void Init(const Handle<QRVMI_SH_SharkPub>& pub, int index, const Ref<SharkPubTaskReward>& task);
    bool IsCanStartTask();
    /// Zero while the task has no start.
    TimeSpan duration(DateTime now) const;
    bool hasCompleted(DateTime now) const;
    std::string progressFormater(float progress, float total) const;
    void ShowPopup_NotHaveShark(int stat);

    void OnButton_StartTask();
    void OnButton_StartTaskByAD();
    void OnButton_StopTask();
    void OnButton_GetReward();
    void OnButton_IsLock();

    Handle<Label> m_lab_Title;
    Handle<Label> m_lab_RedAmount;
    Handle<Image> m_img_Reward;
    Handle<Image> m_img_RewardFrame;
    Handle<Image> m_img_Mul;
    Handle<Label> m_lab_Mul;
    Handle<Image> m_img_Shark;
    Handle<Label> m_lab_Desc;
    Handle<GameObject> m_parent_Stars;
    Handle<GameObject> m_obj_BtnStartTask;
    Handle<GameObject> m_obj_BtnStopTask;
    Handle<GameObject> m_obj_BtnAD;
    Handle<GameObject> m_obj_BtnGetReward;
    Handle<GameObject> m_obj_BtnTaskUnempty;
    Handle<GameObject> m_obj_BtnIsLock;
    Handle<GameObject> m_tran_IsLock;
    Handle<ProgressBar> m_progress;

    int m_Index = 0;
    Handle<QRVMI_SH_SharkPub> m_SH_SharkPub;
    SharkType m_sharkType = static_cast<SharkType>(0);
    Ref<SharkPubTaskReward> m_sharkPubTaskReward;

private:
    void Start() override;
    void ShowReward(const std::string& sku, int amount);
    void ShowState();
    void OnVideoWatched(bool success);

    REGISTERED(QRVMI_SH_SharkPubView, Component);
};

}  // namespace QRV
