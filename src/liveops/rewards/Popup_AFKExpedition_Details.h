/*
 * Declares the popup that picks an expedition's crew and the two small views it is built from. The
 * views hold what they display and do not know the popup; it creates them, listens to their
 * buttons and reads their fields directly. Which shark sits in which place is decided by the
 * popup's map, while the views' own fields mirror it for display.
 */
#pragma once

#include <map>

#include "engine/core/Color.h"
#include "liveops/rewards/AFKManager.h"
#include "ui/framework/UIPopup.h"

namespace engine {
class Image;
class Label;
class RectTransform;
}  // namespace engine
class ButtonAddOns;

/// One place of an expedition's crew: which kind of shark it takes, and the shark chosen for it.
class AFKSharkSlotView : public Component {
public:
    void Setup(AFKManager::ESharkSlots slot, SharkType specificShark);
    void SetShark(SharkType shark);
    void SetSelected(bool selected);

    Handle<Image> m_sharkIcon;
    Handle<Label> m_slotText;
    // Shown while the place is empty, and replaced by the icon once that has loaded.
    Handle<GameObject> m_plus;
    Handle<Image> m_frame;
    Color m_frameColorSelected = Color::kYellow;
    // Setup overwrites this with the colour the frame was built with.
    Color m_frameColorOriginal = Color::kWhite;
    AFKManager::ESharkSlots m_sharkSlot = AFKManager::ESharkSlots::Any;
    SharkType m_selectedSharkType = SharkType::none;
    // Stays none unless the place asks for one particular shark.
    SharkType m_specificSharkNeeded = SharkType::none;

    REGISTERED(AFKSharkSlotView, Component);
};

/// A shark at home that can be chosen for the current place.
class AFKSelectSharkView : public Component {
public:
    // Unseleted marks the candidates that are not in the place while another shark holds it.
    CLASS_ENUM(EState, Available, Selected, Unseleted);

    void Setup(SharkType shark);
    void SetState(EState state);

    EState mState = EState::Available;
    Handle<Image> m_sharkImage;
    Handle<Label> m_sharkName;
    Handle<GameObject> m_unselect;
    Handle<Image> m_frame;
    Color m_frameColorSelected = Color::kYellow;
    SharkType m_sharkType = SharkType::none;

    REGISTERED(AFKSelectSharkView, Component);
};

/// Chooses the crew of an expedition from the sharks at home, one place after another, and sends it off.
class Popup_AFKExpedition_Details : public UIPopup {
public:
    using SharkViews = std::vector<Handle<AFKSelectSharkView>>;

    void Setup(const Ref<AFKManager::AFKMission>& mission);
    void CheckDispatchButtonState();
    void ShowSharks(const Handle<AFKSharkSlotView>& slot, bool visible);
    static Handle<AFKSelectSharkView> GetSeletSharkViewFromSharktype(const SharkViews& views, SharkType shark);
    void NoSharksAvailable();
    void ShowSharksContainer();
    void SetAllViewsState(AFKSelectSharkView::EState state, const Handle<AFKSelectSharkView>& except);
    void OnSelect_Slot(const Handle<AFKSharkSlotView>& slot);
    void OnSelectShark(const Handle<AFKSelectSharkView>& shark);
    void OnButton_Dispatch();
    void OnButton_QuickDispatch();
    Handle<AFKSelectSharkView> GetRandomView(const SharkViews& views) const;

    Handle<Label> m_title;
    Handle<Image> m_rewardIcon;
    Handle<Label> m_rewardAmount;
    // Shared with the row that opened the popup, which sees the new state and start time through
    // it.
    Ref<AFKManager::AFKMission> mMission;
    Handle<AFKSharkSlotView> m_slotTemplate;
    Handle<AFKSelectSharkView> m_sharkTemplate;
    Handle<GameObject> m_buttonDispatch;
    Handle<GameObject> m_buttonQuickDispatch;
    Handle<ButtonAddOns> m_buttonDispatchAddOns;
    Handle<ButtonAddOns> m_buttonQuickDispatchAddOns;
    int m_slotsCount = 0;
    // The first three split the sharks at home, each choice being in exactly one of them. The last
    // holds the candidates of the slot shown most recently.
    SharkViews m_basicSharkViews, m_specialSharkViews, m_evolvedSharkView, m_currentViews;
    Handle<Transform> m_sharksParent;
    // Holds filled slots only, so its size is the number of sharks chosen. Look entries up with
    // find: operator[] would add an empty one and make the crew seem fuller than it is.
    std::map<Handle<AFKSharkSlotView>, Handle<AFKSelectSharkView>> m_selectedSharks;
    // Empty until a slot is selected; taps on sharks are ignored until then.
    Handle<AFKSharkSlotView> m_currentSharkSlot;
    Handle<Label> m_messages;
    Handle<GameObject> m_sharksContainer;
    Handle<RectTransform> m_sharksContentTransform;
    Handle<RectTransform> m_viewPort;
    // Slots in creation order, which is also the order in which a crew is recorded.
    std::vector<Handle<AFKSharkSlotView>> m_view;

private:
    void Awake() override;
    SharkViews CandidatesFor(const AFKSharkSlotView& slot) const;
    bool IsTaken(const Handle<AFKSelectSharkView>& shark) const;

    REGISTERED(Popup_AFKExpedition_Details, UIPopup);
};
