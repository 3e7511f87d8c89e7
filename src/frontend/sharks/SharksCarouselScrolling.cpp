/*
 * Slides the carousel's camera along the row of sharks and keeps the active shark in step with it.
 * A swipe is filtered by the current menu, by popups and by a running scroll, then turned into a
 * neighbouring index that ScrollToSharkAsync selects and travels to. The index fixes the camera's
 * x, so selection and place agree. Dragging and zooming move the same camera but leave the
 * selection alone.
 */
#include "app/catalog/SharkStats.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/Tweens.h"
#include "foundation/tasks/TaskExtensions.h"
#include "foundation/utilities/UtilScene.h"
#include "frontend/sharks/SharkPositionLookup.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "regional/duel/QRVPVPManager.h"
#include "regional/duel/QRVPvpSharkConfig.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"
#include "ui/tweening/TweenExtensions.h"

namespace {

constexpr float kScrollSeconds = 0.4f;
constexpr float kScrollPullBack = 40;  // at a curve value of 1
constexpr float kZoomSeconds = 0.1f;
constexpr float kZoomedOutZ = -35;
// The special row begins one SHARKS_OFFSET after the basic row ends: 874.8 + 50 = 924.8. Change
// these two together.
constexpr float kBasicRowLength = 874.8f;
constexpr float kSpecialRowStart = 924.8f;

}  // namespace

// The lookup gives y and z, while x follows from the index: index 3 stands at 150. A shark outside
// the carousel has index -1 and would put the camera at -50.
Vector3 SharksCarouselManager::CameraPlaceFor(SharkType shark) const {
    Vector3 place = m_mainMenuCameraPos->GetPosition(shark);
    place.x = static_cast<float>(GetSharkIndex(shark)) * SHARKS_OFFSET;
    return place;
}

void SharksCarouselManager::SetShark(SharkType shark) {
    ActiveShark = shark;
    ActiveSharkIndex = GetSharkIndex(shark);
    m_sharksCamTransform->SetPosition(CameraPlaceFor(shark));
}

void SharksCarouselManager::SetShark(int index) {
    ActiveShark = GetSharkType(index);
    ActiveSharkIndex = index;
}

// The target becomes the active shark before the camera moves, so listeners to OnStartScroll
// already see the new selection.
Task<> SharksCarouselManager::ScrollToSharkAsync(int index) {
    if (GetSharkType(index) == SharkType::none) return CompletedTask();
    OnHideMenuButtons();
    SetShark(index);

    // A scroll that is still under way would go on moving the camera, and announce its end too early.
    Tweens::Kill(this);
    const Vector3 destination = CameraPlaceFor(ActiveShark);
    const float startDepth = m_sharksCamTransform->Position().z;
    // Depth has a tween of its own because it adds the curve's pull-back to a straight path. Going
    // from -100 to -100, a curve value of 0.5 halfway gives -80. The move above it is therefore
    // limited to x and y.
    const auto moveInDepth = [this, startDepth, destination](float progress) {
        const float pullBack = mCurve.Evaluate(progress) * kScrollPullBack;
        Util::SetPosZ(m_sharksCamTransform, Lerp(startDepth, destination.z, progress) + pullBack);
    };
    const Ref<TweenSequence> scroll = Tweens::Sequence();
    scroll->Append(
        Tweens::Move(m_sharksCamTransform, destination, kScrollSeconds, TweenAxes::XY)->SetEase(Ease::OutQuad));
    scroll->Join(Tweens::Float(0, 1, kScrollSeconds, {this, moveInDepth})->SetEase(Ease::Linear));
    // The sequence is targeted at this object so that the next scroll's Kill finds it. The flag
    // drops before the event, so a listener may start another scroll.
    scroll->SetTarget(this)->OnComplete({this, [this] {
                                             m_sharksAreScrolling = false;
                                             OnScrollFinished();
                                         }});
    m_sharksAreScrolling = true;
    OnStartScroll(ActiveShark);
    return Tarvo::TweenExtensions::AwaitCompletitionOrKill(scroll, {});
}

void SharksCarouselManager::ScrollToShark(int index) { FireAndForget(ScrollToSharkAsync(index)); }

// Moving the row right shows the previous shark, from index 4 to 3. At either end the request is
// dropped.
void SharksCarouselManager::StartSharkScroll(bool toRight) {
    const int neighbour = toRight ? GetPrevSharkIndex(ActiveSharkIndex) : GetNextSharkIndex(ActiveSharkIndex);
    if (neighbour < 0 || neighbour >= m_sharksCount) return;
    ActiveSharkIndex = neighbour;
    OnHideMenuButtons();
    ScrollToShark(neighbour);
}

// The index advances before the test, so when no shark passes, the last one in that direction is
// returned even though it failed. From 2 in a row of five, failures at 3 and 4 give 4.
int SharksCarouselManager::Seek(int current, int step, const SharkTest& canSelect) const {
    for (SharkType shark; (shark = GetSharkType(current + step)) != SharkType::none;) {
        current += step;
        if (SharkStats::isSelectable(shark) && canSelect(shark)) break;
    }
    return current;
}

void SharksCarouselManager::MonitorSwipe(InputManager::ESwipeDirection direction) {
    const EMenuType menu = MenuManager::Instance()->CurrentMenuType;
    MonitorSwipeTarvo(direction, menu != EMenuType::Menu_PVP && menu != EMenuType::MenuSelectExplorer);
}

// With the flag set, swipes count only in the main menu; the two menus named in MonitorSwipe lift
// that limit.
void SharksCarouselManager::MonitorSwipeTarvo(InputManager::ESwipeDirection direction, bool onlyInMainMenu) {
    using enum InputManager::ESwipeDirection;
    if (onlyInMainMenu && MenuManager::Instance()->CurrentMenuType != EMenuType::Main) return;
    if (PopupManager::Instance()->IsPopupShowing() || m_sharksAreScrolling || !SharkDragEnabled) return;
    if (direction == Right || direction == Left) StartSharkScroll(direction == Right);
}

// Only x changes. A factor of 0.5 gives 437.4 on the basic row; with five special sharks it gives
// 924.8 + 100 = 1024.8.
void SharksCarouselManager::DragCamera(float factor, bool isBasicShark) {
    const float specialRowLength = static_cast<float>(m_specialSharksCount - 1) * SHARKS_OFFSET;
    const float share = Clamp01(factor);
    Util::SetPosX(m_sharksCamTransform,
                  isBasicShark ? share * kBasicRowLength : kSpecialRowStart + share * specialRowLength);
}

// Only depth is tweened, so the camera stays in front of the same shark.
void SharksCarouselManager::CameraMoveOut() {
    m_camIsZooming = true;
    Tweens::Move(m_sharksCamTransform, Vector3(kZoomedOutZ), kZoomSeconds, TweenAxes::Z)
        ->SetEase(Ease::Linear)
        ->OnComplete({this, &SharksCarouselManager::OnFinishZoom});
}

void SharksCarouselManager::CameraMoveIn(SharkType shark) {
    m_camIsZooming = true;
    Tweens::Move(m_sharksCamTransform, CameraPlaceFor(shark), kZoomSeconds)
        ->SetEase(Ease::Linear)
        ->OnComplete({this, &SharksCarouselManager::OnFinishZoom});
}
