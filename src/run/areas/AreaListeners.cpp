/*
 * Ties scene objects to the run's current area. Two listeners subscribe in Start through
 * ListenToArea and switch their object on or off with each published area, so the manager's Awake
 * must have run by then. The tracker subscribes to nothing: it asks for the area every frame and
 * moves after the shark.
 */
#include "run/areas/AreaListeners.h"

#include <algorithm>

#include "engine/core/Register.h"
#include "run/areas/AreaTransitionManager.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "ui/transitions/Subject.h"

namespace {

constexpr float kPoleWest = -1808;
constexpr float kPoleEast = -1290;
constexpr float kSidewaysRate = 9;
constexpr float kVerticalRate = 8;
constexpr float kHeightAboveShark = 8;
constexpr float kSpinRate = 50;  // degrees a second

}  // namespace

void ListenToArea(Action<Area> handler) {
    const Handle<AreaTransitionManager> areas = AreaTransitionManager::Instance();
    if (!areas) return;
    using Change = TransitionFramework::SubjectChangedEventArgs<Area>;
    // The owner passed with the handler bounds the subscription, so the lambda's captured this is
    // not called after its component is gone.
    areas->CurrentAreaSubject()->Changed += {handler.Owner(), [handler](Change& change) { handler(change.NewValue); }};
}

REGISTER(AreaTransitionListener) { FIELD(m_area); }

void AreaTransitionListener::Start() {
    ListenToArea({this, [this](Area area) { GetGameObject()->SetActive(area == m_area); }});
}

REGISTER(AreasTransitionListener) { FIELD(m_enabledAreas); }

void AreasTransitionListener::Start() {
    ListenToArea(
        {this, [this](Area area) { GetGameObject()->SetActive(std::ranges::count(m_enabledAreas, area) > 0); }});
}

REGISTER(NorthPoleTracking) { FIELD(Horizontally); }

void NorthPoleTracking::Update() {
    if (AreaTransitionManager::Instance()->currentArea() != Area::Arctic) return;
    const Vector3 shark = GameLogic::player()->position();
    Vector2 place = ToVector2(GetTransform()->Position());
    if (Horizontally) {
        // At 60 frames a second this closes 9/60 = 0.15 of the gap per frame. A shark at x = -1000
        // draws the object no further than -1290.
        place.x = Clamp(Lerp(place.x, shark.x, Time::Delta() * kSidewaysRate), kPoleWest, kPoleEast);
    } else {
        place.y = Lerp(place.y, shark.y + kHeightAboveShark, Time::Delta() * kVerticalRate);
        GetTransform()->Rotate(kUp, kSpinRate * Time::Delta());
    }
    GetTransform()->SetPosition(ToVector3(place));
}
