/*
 * Declares the radio page, whose three slots have separately named widgets that View gathers into
 * one SlotView for drawing. Init fills sharkRadioRewards and redraws everything, while Update
 * keeps the refresh button in step with the countdown.
 */
#pragma once

#include "engine/core/TimeSpan.h"
#include "foundation/Prelude.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
class SharkRadioReward;
class UIColorFX;

namespace QRV {

/// The radio's page of the shark home: three slots that a video unlocks and a tap collects, their locks, the refresh
/// that rests two hours, and the radio's level-up after a collection.
class QRVMI_SH_SharkRadio : public Component {
public:
    /// One slot's widgets.
    struct SlotView {
        Handle<Label> title;
        Handle<Label> amount;
        // Picture for a Coins or Gems reward; headReward and its frame serve the other kinds, and
        // ShowSlot shows one of the two at a time.
        Handle<Image> reward;
        Handle<Image> headReward;
        Handle<Image> headRewardFrame;
        Handle<Label> desc;
        // Parent of the stars: the child whose index is the reward's tier is lit.
        Handle<GameObject> stars;
        Handle<GameObject> btnAD;
        Handle<GameObject> btnGetReward;
        // Parent of the children "Img_Lock" and "Img_Unlock", which are found by name.
        Handle<GameObject> isLock;
    };

    void Init();
    void ShowItemInfo();
    void SetNewRefreshMaxLevel(int level);
    void CalShowRefreshRadioBtn();
    void CalIsCanUpgrade();
    void OnButton_AD(int slot);
    void OnButton_GetReward(int slot);
    void OnButton_IsLock(int slot);
    void OnButton_RadioRefresh();
    void OnButton_ShowRefreshRadio();

    Handle<Label> m_lab_First_Title, m_lab_Second_Title, m_lab_Third_Title;
    Handle<Label> m_lab_First_RedAmount, m_lab_Second_RedAmount, m_lab_Third_RedAmount;
    Handle<Image> m_img_First_Reward, m_img_Second_Reward, m_img_Third_Reward;
    Handle<Image> m_img_First_HeadReward, m_img_Second_HeadReward, m_img_Third_HeadReward;
    Handle<Image> m_img_First_HeadRewardFrame, m_img_Second_HeadRewardFrame, m_img_Third_HeadRewardFrame;
    Handle<Label> m_lab_First_Desc, m_lab_Second_Desc, m_lab_Third_Desc;
    Handle<GameObject> m_parent_First_Stars, m_parent_Second_Stars, m_parent_Third_Stars;
    Handle<GameObject> m_obj_First_BtnAD, m_obj_Second_BtnAD, m_obj_Third_BtnAD;
    Handle<GameObject> m_obj_First_BtnGetReward, m_obj_Second_BtnGetReward, m_obj_Third_BtnGetReward;
    Handle<GameObject> m_tran_First_IsLock, m_tran_Second_IsLock, m_tran_Third_IsLock;
    Handle<GameObject> m_obj_AllComplete;
    Handle<GameObject> m_obj_AllNotComplete;
    Handle<Label> m_lab_MaxRefreshLevel;
    Handle<Label> m_lab_GetedRadioNum;
    Handle<UIColorFX> m_UCF_RefreshBtn;
    Handle<GameObject> m_tran_RefreshBtnLabelFrist;
    Handle<GameObject> m_tran_RefreshBtnLabelSecond;
    Handle<Label> m_lab_RefreshBtnLabel;
    Handle<GameObject> m_tran_RefreshBtnImgThird;
    Handle<Label> m_lab_RestCountdown;
    Handle<Label> m_lab_BotttomCountdown;
    Handle<Label> m_textTitle;

    // True while the refresh may be pressed, which takes both a day's count that is not used up
    // and an elapsed countdown. Change it together with a call to CalShowRefreshRadioBtn, or the
    // button will show the old state.
    bool m_btnCanRefresh = true;
    // Held in slot order: the index here is the one that View and the button handlers take.
    std::vector<Ref<SharkRadioReward>> sharkRadioRewards;
    // Time left until the next refresh, renewed in each Update; zero or less means that the wait
    // is over.
    TimeSpan timeSpan;

private:
    void Update() override;
    SlotView View(int slot) const;
    void ShowSlot(const SlotView& view, const SharkRadioReward& slot);
    void OnVideoWatched(int slot, bool success);

    REGISTERED(QRVMI_SH_SharkRadio, Component);
};

}  // namespace QRV
