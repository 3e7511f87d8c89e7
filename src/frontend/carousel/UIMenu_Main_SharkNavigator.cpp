/*
 * Builds the shark slots, keeps a selector frame on the current one and ties both to the carousel.
 * Slots are made once, in Awake or in an earlier SetInitShark, and a slot's index is its key in
 * m_sharkSlots, m_sharkTable and the discount badges. Start then measures how far the selector may
 * travel in each row. A tap asks the carousel to scroll, while a drag moves the selector in Update
 * and settles on the nearest shown slot. m_selectorIsMovingAutomatically lets a running glide win
 * over direct selector moves, and m_IsSharkEvolving shuts out taps and highlights while an
 * evolution plays.
 */
#include "frontend/carousel/UIMenu_Main_SharkNavigator.h"

#include <algorithm>

#include "analytics/facade/TarvoAnalytics.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/EventTrigger.h"
#include "engine/ui/layout/Layout.h"
#include "frontend/carousel/SharkNavigatorSlot.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "offers/discounts/SharkDiscount.h"
#include "offers/discounts/SharkDiscountsManager.h"
#include "offers/discounts/SharkNavigatorDiscountView.h"
#include "services/device/PlatformUtils.h"
#include "ui/framework/Atlas.h"
#include "ui/framework/GUIRoot.h"
#include "ui/tweening/TweenExtensions.h"

using TarvoAnalytics::EUIButton;

namespace {

// How far the fake slot travels for each step of the evolve animation. It has to match the spacing
// of the slots in the row, or the fake slot stops beside its goal.
constexpr float kSlotSpacing = 68;
constexpr float kEvolveSeconds = 1;

// The badge of an evolved form sits on the slot of its base form, so that slot keeps the owned
// look. A discounted shark that is no evolution gets the look without the padlock, but still
// veiled.
void ShowAsDiscounted(SharkNavigatorSlot& slot, const SharkRecord& discounted) {
    discounted.isEvolution() ? slot.SetOwned() : slot.SetUnlocked();
}

}  // namespace

REGISTER(UIMenu_Main_SharkNavigator) {
    FIELD(m_basicSlotTemplate);
    FIELD(m_specialSlotTemplate);
    FIELD(m_blueAnchor);
    FIELD(m_toxicAnchor);
    FIELD(m_discountViewTemplate);
    FIELD(m_discountViewParent);
    FIELD(m_fakeSlot);
    FIELD(m_selector);
    FIELD(m_baseTweenDuration);
    MESSAGE(OnStartDrag);
    MESSAGE(OnEndDrag);
}

void UIMenu_Main_SharkNavigator::Awake() {
    using Badge = Handle<SharkNavigatorDiscountView>;
    m_sharkNavigatorDiscountViewsPool.GetAction += [](const Badge& badge) { badge->GetGameObject()->SetActive(true); };
    m_sharkNavigatorDiscountViewsPool.ReturnAction +=
        [](const Badge& badge) { badge->GetGameObject()->SetActive(false); };
    // Comes after the pool actions are hooked up, because making the slots also refreshes the
    // discounts, which takes badges from the pool.
    EnsureSlots();
}

// Factory of the badge pool. The parent given here is only a first home: RefreshSharkDiscounts
// moves the badge onto its slot.
Handle<SharkNavigatorDiscountView> UIMenu_Main_SharkNavigator::CreateBadge() const {
    return Instantiate(m_discountViewTemplate, m_discountViewParent);
}

void UIMenu_Main_SharkNavigator::EnsureSlots() {
    // The flag is cleared as it is read, so whichever of Awake and SetInitShark comes first makes
    // the slots and the other call does nothing.
    if (!std::exchange(m_shouldCreateSharkSlots, false)) return;
    CreateSharkSlots();
    RefreshSharkDiscounts();
}

void UIMenu_Main_SharkNavigator::CreateSharkSlots() {
    m_sharkStats = SharkStats::OfRoot();
    m_sharkSlots.clear();
    m_sharkTable.clear();
    for (const SharkType shark : SharksCarouselManager::RosterOrder()) AddSlot(shark);
    m_uiCamera = GUIRoot::Instance()->m_uiCamera;
    m_canvasRect = RectTransform::Of(*GetComponentInParent<Canvas>(Inactive::Include));
    m_uiOffset = m_canvasRect->Size() / 2.0f;
    m_fakeSlot->SetAsLastSibling();
}

void UIMenu_Main_SharkNavigator::AddSlot(SharkType shark) {
    // Taken before the push, so it equals the slot's position in m_sharkSlots. Lookups by m_index
    // and by m_sharkTable both rely on that.
    const int index = static_cast<int>(m_sharkSlots.size());
    const Handle<SharkNavigatorSlot> slot = SharkStats::IsNoveltyShark(shark)
                                                ? Instantiate(m_specialSlotTemplate, m_toxicAnchor)
                                                : Instantiate(m_basicSlotTemplate, m_blueAnchor);
    slot->GetTransform()->SetLocalScale(Vector3(1));
    slot->GetGameObject()->SetName(Concat("Slot_", index));
    slot->Setup(shark, index);
    m_sharkSlots.push_back(slot);
    m_sharkTable[shark] = index;

    EventTrigger& trigger = *slot->GetComponent<EventTrigger>();
    // A mouse can hover, so on an Android PC the highlight follows the pointer. Elsewhere it
    // starts when the slot is pressed.
    auto& enter = PlatformUtils::Instance().IsAndroidPC ? trigger.onPointerEnter : trigger.onPointerDown;
    trigger.onPointerClick += {this, [this, slot](const PointerEvent&) { OnSlot_Clicked(slot); }};
    enter += {this, [this, slot](const PointerEvent&) { OnSlot_Enter(slot); }};
    trigger.onPointerExit += {this, [this, slot](const PointerEvent&) { OnSlot_Exit(slot); }};
}

void UIMenu_Main_SharkNavigator::recreateSlots() {
    // Slots that were never made need no rebuilding; EnsureSlots will make them when they are
    // first wanted.
    if (m_shouldCreateSharkSlots) return;
    // Badges in use are children of the slots, so they have to be moved out first or they would be
    // destroyed along with them.
    for (const auto& badge : GetComponentsInChildren<SharkNavigatorDiscountView>(Inactive::Include)) {
        badge->GetTransform()->SetParent(m_discountViewParent, false);  // the pool keeps them
    }
    for (const Handle<SharkNavigatorSlot>& slot : m_sharkSlots) DestroyImmediate(slot->GetGameObject());
    CreateSharkSlots();
    // The new slots need new travel limits and badges. m_currentIndex survives the rebuild and
    // falls back to 0 only if it no longer fits.
    StartTarvo();
}

void UIMenu_Main_SharkNavigator::RebuildRows() {
    Layout::RebuildNow(m_blueAnchor);
    Layout::RebuildNow(m_toxicAnchor);
}

// In this object's local space. OnEndDrag compares the result with the selector's local position,
// so the selector's parent must share that space.
Vector3 UIMenu_Main_SharkNavigator::PlaceOf(int index) const {
    return GetTransform()->InverseTransformPoint(m_sharkSlots[index]->GetTransform()->Position());
}

void UIMenu_Main_SharkNavigator::PutSelectorOn(int index) {
    const Vector3 place = m_sharkSlots[index]->GetTransform()->Position();
    TrySetSelectorWorldPosition(place.x, place.y);
}

void UIMenu_Main_SharkNavigator::StartTarvo() {
    // Everything below reads slot positions, which are right only once both rows have been laid
    // out.
    RebuildRows();
    const Ref<SharkRecord> current = m_sharkStats->CurrentStats();
    const SharkType shark = current->IsEvolved ? current->evolvedSharkType() : current->sharkType();
    const int lastSlot = static_cast<int>(m_sharkSlots.size()) - 1;
    // -1 means that nobody has chosen a shark yet. An index set by SetInitShark before Start is
    // kept.
    if (m_currentIndex == -1) m_currentIndex = GetSharkIndex(shark);
    if (m_currentIndex < 0 || m_currentIndex > lastSlot) m_currentIndex = 0;
    PutSelectorOn(m_currentIndex);

    // The basic row's right end is worked out from the spacing of its first two slots. With slot 0
    // at -300, slot 1 at -232 and five basic types it would be -300 + 4 * 68 = -28. The special
    // row starts at the index that equals the number of basic sharks, so the roster must list all
    // basic sharks first.
    m_minSelectorOffsetNormalShark = PlaceOf(0).x;
    m_maxSelectorOffsetNormalShark =
        PlaceOf(0).x + (SharkStats::numBasicSharkTypes - 1) * (PlaceOf(1).x - PlaceOf(0).x);
    m_minSelectorOffsetLabShark = PlaceOf(static_cast<int>(m_sharkStats->m_basicSharksOrder().size())).x;
    m_maxSelectorOffsetLabShark = PlaceOf(lastSlot).x;
    RefreshSharkDiscounts();
    // Has to follow the measuring above, since it copies one row's limits into the pair that
    // FollowDrag uses. A SetInitShark before Start copied limits that were still zero, and this
    // replaces them.
    SetSharkBarType(m_sharkSlots[m_currentIndex]->m_sharkType);
}

void UIMenu_Main_SharkNavigator::SetInitShark(SharkType shark) {
    EnsureSlots();
    RebuildRows();
    m_currentIndex = GetSharkIndex(shark);
    PutSelectorOn(m_currentIndex);
    SetSharkBarType(shark);
}

int UIMenu_Main_SharkNavigator::GetSharkIndex(SharkType shark) const {
    const auto entry = m_sharkTable.find(shark);
    return entry == m_sharkTable.end() ? 0 : entry->second;
}

// Hidden slots are skipped: with slots 0, 1 and 3 shown and 2 hidden, index 3 gives 3 and index 2
// gives 2.
int UIMenu_Main_SharkNavigator::GetIndexEnabled(int index) const {
    return static_cast<int>(std::ranges::count_if(m_sharkSlots, [index](const Handle<SharkNavigatorSlot>& slot) {
        return slot->m_index <= index && slot->GetGameObject()->ActiveSelf();
    }));
}

void UIMenu_Main_SharkNavigator::SetSharkBarType(SharkType shark) {
    m_isInBasicShark = SharkStats::IsBasicShark(shark);
    m_minSelectorOffset = m_isInBasicShark ? m_minSelectorOffsetNormalShark : m_minSelectorOffsetLabShark;
    m_maxSelectorOffset = m_isInBasicShark ? m_maxSelectorOffsetNormalShark : m_maxSelectorOffsetLabShark;
}

void UIMenu_Main_SharkNavigator::RepaintSharks() {
    for (const Handle<SharkNavigatorSlot>& slot : m_sharkSlots) slot->CheckState();
    RebuildRows();
    // Comes last, because it sets the look of discounted slots, which a later CheckState could
    // change again.
    RefreshSharkDiscounts();
}

void UIMenu_Main_SharkNavigator::Update() {
    if (m_isDragging && !SharksCarouselManager::Instance()->CamIsZooming()) FollowDrag();
    DropBadgeOfBoughtShark();
}

Vector3 UIMenu_Main_SharkNavigator::WorldToLocalPoint(const Vector3& world) const {
    // The viewport runs from 0 to 1 across the screen. On a canvas 1920 wide, a viewport x of 0.75
    // becomes 1440 - 960 = 480.
    return {ToVector2(m_uiCamera->WorldToViewportPoint(world)) * m_canvasRect->Size() - m_uiOffset, 0};
}

void UIMenu_Main_SharkNavigator::FollowDrag() {
    const Vector3 touch = m_uiCamera->ScreenToWorldPoint({InputManager::Instance()->GetPrimaryTouchPosition(), 0});
    // The limits come from PlaceOf, so the touch can be compared with them only while this
    // object's origin lies in the middle of the canvas, at the same scale.
    const float x = Clamp(WorldToLocalPoint(touch).x, m_minSelectorOffset, m_maxSelectorOffset);
    TrySetSelectorLocalPosition(x, m_selector->LocalPosition().y);
    const float range = m_maxSelectorOffset - m_minSelectorOffset;
    // The camera gets the place in the row as a fraction: with limits -300 and 180, x = -60 gives
    // 240 / 480 = 0.5. A row with no width gives 0 instead of a division by zero. The fraction
    // comes from the touch, so the camera follows even while a glide holds the selector.
    SharksCarouselManager::Instance()->DragCamera(range > 0 ? (x - m_minSelectorOffset) / range : 0, m_isInBasicShark);
}

void UIMenu_Main_SharkNavigator::OnStartDrag() {
    const Handle<SharksCarouselManager> carousel = SharksCarouselManager::Instance();
    carousel->OnHideMenuButtons();
    m_isDragging = true;
    m_uiOffset = m_canvasRect->Size() / 2.0f;  // the window may have been resized since the slots were made
    carousel->CameraMoveOut();
}

void UIMenu_Main_SharkNavigator::OnEndDrag() {
    m_isDragging = false;
    const auto distanceTo = [this](const Handle<SharkNavigatorSlot>& slot) {
        // An infinite distance keeps a hidden slot from being chosen as long as at least one slot
        // is shown. Of two equally near slots the earlier one wins.
        if (!slot->GetGameObject()->ActiveSelf()) return kInfinity;
        return glm::distance(PlaceOf(slot->m_index), m_selector->LocalPosition());
    };
    const Handle<SharkNavigatorSlot> nearest = std::ranges::min(m_sharkSlots, {}, distanceTo);

    const Handle<SharksCarouselManager> carousel = SharksCarouselManager::Instance();
    carousel->CameraMoveIn(nearest->m_sharkType);
    carousel->SetShark(nearest->m_sharkType);
    carousel->OnScrollFinished();

    // The order matters from here: the refresh switches on a badge for each valid discount, and
    // OnFinishMoveToShark then hides the one on the slot that m_currentIndex names.
    m_currentIndex = nearest->m_index;
    TrySetSelectorLocalPosition(PlaceOf(m_currentIndex).x, PlaceOf(m_currentIndex).y);
    RefreshSharkDiscounts();
    OnFinishMoveToShark();
    TarvoAnalytics::ReportUIButtonClick(EUIButton::carousel_drag, "main_menu");
}

void UIMenu_Main_SharkNavigator::OnSlot_Clicked(const Handle<SharkNavigatorSlot>& slot) {
    using namespace TarvoAnalytics;
    const Handle<SharksCarouselManager> carousel = SharksCarouselManager::Instance();
    if (m_IsSharkEvolving || !carousel->SharkDragEnabled) return;
    carousel->OnHideMenuButtons();
    ReportUIButtonClick(
        slot->ShowEvolveNotification() ? EUIButton::Evolve_Carousel : EUIButton::discount_carouselbutton, "main_menu");
    carousel->ScrollToShark(slot->m_sharkType);
    for (const SharkNavigatorDiscountData& badge : m_sharkDiscountsByNavigatorDiscountDatas) {
        if (badge.SharkStats->sharkType() != slot->m_sharkType) continue;
        ReportSharkDiscountRedirection(slot->m_sharkType, ESharkDiscountRedirection::AllSharksSelectionBar,
                                       ESharkDiscountPopupPlacement::None);
    }
}

void UIMenu_Main_SharkNavigator::OnSlot_Enter(const Handle<SharkNavigatorSlot>& slot) {
    if (!m_IsSharkEvolving) slot->SetHighlight(true);
}

void UIMenu_Main_SharkNavigator::OnSlot_Exit(const Handle<SharkNavigatorSlot>& slot) {
    if (!m_IsSharkEvolving) slot->SetHighlight(false);
}

void UIMenu_Main_SharkNavigator::SetShark(SharkType shark) {
    // The slot being left goes back to its ordinary look. The index is still -1 if no shark was
    // chosen before.
    if (m_currentIndex >= 0) m_sharkSlots[m_currentIndex]->CheckState();
    const int target = GetSharkIndex(shark);
    // The old glide must be killed before the flag is raised, because its OnKill handler lowers
    // the flag and would let other moves disturb the new glide.
    Tweens::Kill(m_selector);
    m_selectorIsMovingAutomatically = true;
    const auto arrive = [this] {
        m_selectorIsMovingAutomatically = false;
        OnFinishMoveToShark();
    };
    Tweens::Move(m_selector, m_sharkSlots[target]->GetTransform()->Position(), m_baseTweenDuration)
        ->SetEase(Ease::OutQuad)
        ->OnComplete({this, arrive})
        ->OnKill({this, [this] { m_selectorIsMovingAutomatically = false; }});

    // The slot being left gets its badge back now, while the target keeps its own until the
    // selector arrives.
    for (const SharkNavigatorDiscountData& badge : m_sharkDiscountsByNavigatorDiscountDatas) {
        if (badge.SharkIndex != target) badge.View->GetGameObject()->SetActive(true);
    }
    // Set at once, not on arrival, because OnFinishMoveToShark uses it to find the slot that was
    // reached.
    m_currentIndex = target;
    SetSharkBarType(shark);
}

void UIMenu_Main_SharkNavigator::OnFinishMoveToShark() {
    for (const SharkNavigatorDiscountData& badge : m_sharkDiscountsByNavigatorDiscountDatas) {
        if (badge.SharkIndex != m_currentIndex) continue;
        badge.View->GetGameObject()->SetActive(false);
        ShowAsDiscounted(*badge.Slot, *badge.SharkStats);
    }
    m_sharkSlots[m_currentIndex]->SetVisited();
}

void UIMenu_Main_SharkNavigator::TrySetSelectorWorldPosition(float x, float y) {
    if (!m_selectorIsMovingAutomatically) m_selector->SetPosition({x, y, m_selector->Position().z});
}

void UIMenu_Main_SharkNavigator::TrySetSelectorLocalPosition(float x, float y) {
    if (!m_selectorIsMovingAutomatically) m_selector->SetLocalPosition({x, y, m_selector->LocalPosition().z});
}

void UIMenu_Main_SharkNavigator::RefreshSharkDiscounts() {
    m_sharkDiscountsByNavigatorDiscountDatas.clear();
    m_sharkNavigatorDiscountViewsPool.ReturnAll();
    for (const Ref<SharkDiscount>& discount : SharkDiscountsManager::Instance()->FindValidSharkDiscounts(false)) {
        // The lookup gives 0 for an unknown shark and otherwise an index below the slot count, so
        // the check that follows skips a discount only when there are no slots at all.
        const int index = GetSharkIndex(SharkStats::GetBasicSharkFromEvolved(discount->sharkType));
        if (index >= static_cast<int>(m_sharkSlots.size())) continue;
        const Handle<SharkNavigatorSlot> slot = m_sharkSlots[index];
        const Handle<SharkNavigatorDiscountView> view = m_sharkNavigatorDiscountViewsPool.Get();
        const Handle<RectTransform> rect = RectTransform::Require(*view);
        rect->SetParent(slot->GetTransform(), false);
        rect->SetAnchoredPosition(kZero2);
        rect->SetAsLastSibling();
        view->IconImage->SetSprite(Atlas::GetSharkDiscount(discount->sharkType));
        if (const Ref<Tween> pulse = view->NotificationGlobeAnimation->GetTween()) {
            // All badges take their phase from the same clock, so they pulse in step however late
            // each one was made.
            Tarvo::TweenExtensions::SyncPositionToRealTimeSinceStartup(pulse);
        }
        const Ref<SharkRecord> stats = m_sharkStats->GetStats(discount->sharkType);
        ShowAsDiscounted(*slot, *stats);
        m_sharkDiscountsByNavigatorDiscountDatas.push_back({discount, stats, index, slot, view});
    }
}

void UIMenu_Main_SharkNavigator::HideSharkDiscount(const Ref<SharkDiscount>& discount) {
    for (const SharkNavigatorDiscountData& badge : m_sharkDiscountsByNavigatorDiscountDatas) {
        if (badge.Discount != discount) continue;
        badge.View->GetGameObject()->SetActive(false);
        badge.Slot->SetLocked();
    }
}

void UIMenu_Main_SharkNavigator::DropBadgeOfBoughtShark() {
    auto& badges = m_sharkDiscountsByNavigatorDiscountDatas;
    // Removes at most one badge per call, since erasing invalidates the iterators. Two sharks
    // bought together take two updates. The view is only hidden here and goes back to the pool at
    // the next refresh.
    const auto bought =
        std::ranges::find_if(badges, [](const auto& badge) { return !badge.SharkStats->m_progress.playLocked; });
    if (bought == badges.end()) return;
    bought->View->GetGameObject()->SetActive(false);
    badges.erase(bought);
}

Routine UIMenu_Main_SharkNavigator::PlayEvolveAnimation(SharkType sharkFrom, SharkType sharkTo) {
    m_IsSharkEvolving = true;
    m_selector->GetGameObject()->SetActive(false);
    const Handle<SharkNavigatorSlot> from = m_sharkSlots[GetSharkIndex(sharkFrom)];
    const Handle<SharkNavigatorSlot> to = m_sharkSlots[GetSharkIndex(sharkTo)];
    // Counted while the old slot is still shown. Hiding it first would change the result whenever
    // the target lies to its left.
    const int distance = GetIndexEnabled(to->m_index) - GetIndexEnabled(from->m_index);
    // One step less than the distance in either direction, but never zero: 3 gives 2 steps, or 136
    // units to the right, -3 gives -2, and both 1 and 0 give 1.
    const int steps = distance > 1 ? distance - 1 : distance == 1 ? 1 : distance + 1;

    const Vector2 start = from->m_recTransform->AnchoredPosition();
    m_fakeSlot->SetAnchoredPosition(start);
    from->GetGameObject()->SetActive(false);
    m_fakeSlot->GetGameObject()->SetActive(true);
    m_playingAnimation = true;
    Tweens::AnchoredMove(m_fakeSlot, start + Vector2(static_cast<float>(steps) * kSlotSpacing, 0), kEvolveSeconds)
        ->OnComplete({this, [this] { m_playingAnimation = false; }});
    while (m_playingAnimation) co_await NextFrame();
    // The wait also ends if LandEvolveAnimation is called from outside, as that clears
    // m_playingAnimation. It then runs a second time here with the same shark, which must stay
    // harmless.
    LandEvolveAnimation(sharkTo);
}

void UIMenu_Main_SharkNavigator::LandEvolveAnimation(SharkType sharkTo) {
    m_playingAnimation = false;
    // The new slot has to be active before SetInitShark lays out the rows and reads its position
    // for the selector.
    m_sharkSlots[GetSharkIndex(sharkTo)]->GetGameObject()->SetActive(true);
    m_fakeSlot->GetGameObject()->SetActive(false);
    SetInitShark(sharkTo);
    RepaintSharks();
}

// Must follow every PlayEvolveAnimation, even one that was cut short. Until then the selector
// stays hidden and the slots ignore taps and highlights.
void UIMenu_Main_SharkNavigator::EndEvolveAnimation() {
    m_IsSharkEvolving = false;
    m_selector->GetGameObject()->SetActive(true);
}
