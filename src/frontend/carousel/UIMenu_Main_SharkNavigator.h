#pragma once

#include <map>
#include <vector>

#include "foundation/Prelude.h"
#include "foundation/pooling/Pool.h"
#include "sharks/SharkType.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine
class SharkDiscount;
class SharkNavigatorDiscountView;
class SharkNavigatorSlot;
class SharkRecord;
class SharkStats;

/// The bar of small shark icons under the carousel. A frame marks the shown shark; tapping a slot scrolls there, and
/// dragging the frame slides the carousel along.
class UIMenu_Main_SharkNavigator : public Component {
public:
    /// Puts the selector on the shark at once.
    void SetInitShark(SharkType shark);
    /// Lets the selector glide to the shark.
    void SetShark(SharkType shark);
    /// 0 for a shark that has no slot.
    int GetSharkIndex(SharkType shark) const;
    /// The shown slots up to and including this one.
    int GetIndexEnabled(int index) const;
    void SetSharkBarType(SharkType shark);
    void RepaintSharks();
    void SharkBought(SharkType /*shark*/) { RepaintSharks(); }
    void RefreshSharkDiscounts();
    void HideSharkDiscount(const Ref<SharkDiscount>& discount);
    void recreateSlots();

    void OnSlot_Clicked(const Handle<SharkNavigatorSlot>& slot);
    void OnSlot_Enter(const Handle<SharkNavigatorSlot>& slot);
    void OnSlot_Exit(const Handle<SharkNavigatorSlot>& slot);
    void OnStartDrag();
    void OnEndDrag();

    /// The selector stays hidden until `EndEvolveAnimation`.
    Routine PlayEvolveAnimation(SharkType sharkFrom, SharkType sharkTo);
    /// Where the animation ends: the new form's slot shown and chosen.
    void LandEvolveAnimation(SharkType sharkTo);
    void EndEvolveAnimation();

    /// Both are ignored while the selector glides.
    void TrySetSelectorWorldPosition(float x, float y);
    void TrySetSelectorLocalPosition(float x, float y);
    /// In canvas units from the middle of the screen.
    Vector3 WorldToLocalPoint(const Vector3& world) const;

private:
    struct SharkNavigatorDiscountData {
        Ref<SharkDiscount> Discount;
        Ref<SharkRecord> SharkStats;
        int SharkIndex = 0;  // of the slot of its base form
        Handle<SharkNavigatorSlot> Slot;
        Handle<SharkNavigatorDiscountView> View;
    };

    void Awake() override;
    void Start() override { StartTarvo(); }
    void Update() override;
    void StartTarvo();
    void EnsureSlots();
    void CreateSharkSlots();
    void AddSlot(SharkType shark);
    void RebuildRows();
    Vector3 PlaceOf(int index) const;
    void PutSelectorOn(int index);
    void FollowDrag();
    void DropBadgeOfBoughtShark();
    void OnFinishMoveToShark();
    Handle<SharkNavigatorDiscountView> CreateBadge() const;

    Handle<SharkNavigatorSlot> m_basicSlotTemplate;
    Handle<SharkNavigatorSlot> m_specialSlotTemplate;
    Handle<RectTransform> m_blueAnchor;   // the row of basic sharks
    Handle<RectTransform> m_toxicAnchor;  // the row of special sharks
    Handle<SharkNavigatorDiscountView> m_discountViewTemplate;
    Handle<Transform> m_discountViewParent;
    Handle<RectTransform> m_fakeSlot;
    Handle<RectTransform> m_selector;

    std::vector<Handle<SharkNavigatorSlot>> m_sharkSlots;
    std::map<SharkType, int> m_sharkTable;
    float m_baseTweenDuration = 0.5f;
    Ref<SharkStats> m_sharkStats;
    int m_currentIndex = -1;
    Handle<Camera> m_uiCamera;
    Vector2 m_uiOffset{0, 0};  // half the canvas, in canvas units
    Handle<RectTransform> m_canvasRect;
    float m_minSelectorOffset = 0, m_maxSelectorOffset = 0;
    float m_minSelectorOffsetNormalShark = 0, m_maxSelectorOffsetNormalShark = 0;
    float m_minSelectorOffsetLabShark = 0, m_maxSelectorOffsetLabShark = 0;
    bool m_isInBasicShark = true;
    bool m_selectorIsMovingAutomatically = false;
    bool m_isDragging = false;
    bool m_IsSharkEvolving = false;
    bool m_shouldCreateSharkSlots = true;
    bool m_playingAnimation = false;
    std::vector<SharkNavigatorDiscountData> m_sharkDiscountsByNavigatorDiscountDatas;
    Tarvo::Pool<Handle<SharkNavigatorDiscountView>> m_sharkNavigatorDiscountViewsPool{[this] { return CreateBadge(); }};

    REGISTERED(UIMenu_Main_SharkNavigator, Component);
};
