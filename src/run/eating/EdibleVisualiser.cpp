/*
 * Runs one captured model through journey, hold and fade. Capture and CaptureItem put the model in
 * m_ourKid and start it with BeginJourney; LateUpdate then advances the state, computes an offset
 * from the camera and a scale, and writes both to the model. The states share one timer, which
 * RunTimer resets between them. Tokens sent to CaptureBP take another path: a tween moves them
 * across the interface, and m_isBP keeps LateUpdate away.
 */
#include "run/eating/EdibleVisualiser.h"

#include "app/boot/App.h"
#include "creatures/ai/TypeAttributes.h"
#include "engine/core/Register.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/ValueTween.h"
#include "liveops/battlepass/BattlePassManager.h"
#include "liveops/gameevents/GameEventManager.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "run/eating/Edible.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"
#include "ui/framework/GUIRoot.h"
#include "ui/hud/UIHudManager.h"

namespace {

constexpr float kLastCollectableScale = 0.011111111f;
constexpr float kEventTokenScale = 0.65f;
constexpr float kItemScale = 0.4f;
constexpr float kTokenStartScale = 200;  // the interface counts in pixels
constexpr float kTokenFlightTime = 1;

// Copies only the renderer's own object, not the whole collectable. The material is copied too, so
// changes to it do not reach the source.
Handle<GameObject> CopyModel(const Renderer& source, const Vector3& position, const Quaternion& rotation) {
    const Handle<GameObject> copy = Instantiate(source.GetGameObject(), position, rotation);
    copy->GetComponent<Renderer>()->SetSharedMaterial(source.SharedMaterial()->Copy());
    return copy;
}

// The battle pass comes first; an event's counter is updated only when no battle pass is active.
void RefreshTokenCounter() {
    const auto events = GameEventsManagersController::Instance();
    if (BattlePassManager::Instance()->IsActive()) {
        BattlePassManager::Instance()->UpdateHud();
    } else if (events->IsActive()) {
        events->GameEventManager->UpdateHud();
    }
}

// Covers the index of -1 that shells and tokens carry as well as tables that are too short: index
// 3 in a table of three gives the fallback.
template <class T>
T EntryOr(const std::vector<T>& table, int index, T otherwise) {
    return index >= 0 && index < std::ssize(table) ? table[index] : otherwise;
}

}  // namespace

REGISTER(EdibleVisualiser) {
    FIELD(m_journeyTime);
    FIELD(m_spinSpeed);
    FIELD(m_targetPosition);
    FIELD(m_targetScale);
    FIELD(m_holdingTime);
    FIELD(m_fadeTime);
    FIELD(m_dropGravity);
    FIELD(m_CollectableItemOffsets);
    FIELD(m_CollectableItemScales);
}

void EdibleVisualiser::Start() {
    // A capture made before Start has already set its state and keeps it.
    if (!m_ourKid) m_state = State::disabled;
}

void EdibleVisualiser::Capture(const Handle<GameObject>& go) {
    if (!go) return;
    m_isBP = false;
    const auto attributes = go->GetComponent<TypeAttributes>();
    if (!attributes) return;

    const std::string& id = attributes->m_ID;
    const int index = TypeAttributes::GetCollectibleIndex(id);
    const bool goesToCounter = id == ID_TA_BATTLEPASS || attributes->m_GoToBPHud;
    if (index < 0 && !goesToCounter && id != ID_TA_MISSIONSHELL && id != ID_TA_GGJTOKEN) return;
    m_collectibleIndex = index;
    // A collectable with an index of its own makes the normal journey even when it is marked for
    // the counter.
    if (index < 0 && goesToCounter) {
        CaptureBP(go, attributes->m_edibleVisualizerScaleTo);
        m_isBP = true;
        return;
    }

    m_EdibleID = id;
    const auto edible = go->GetComponent<Edible>();
    m_spinYEdge = edible && edible->m_spinYEdge;
    // The old model goes even if the new object turns out to have no renderer. LateUpdate copes
    // with an empty m_ourKid.
    RemoveCopy();
    const auto source = go->GetComponentInChildren<Renderer>();
    if (!source) return;

    const Handle<Transform> pose = go->GetTransform();
    m_ourKid = CopyModel(*source, pose->Position(), pose->Rotation());
    m_ourKid->GetTransform()->SetParent(GameLogic::gameCamera()->GetTransform());
    Orient(*source);
    ChooseTargetScale();
    m_finalTargePos = m_targetPosition;
    BeginJourney(pose->Position(), source->GetTransform()->LocalScale());
}

// The copy starts with the rotation of the collectable's root. The two turns for ordinary
// collectables must stay in this order, since swapping them gives another pose.
void EdibleVisualiser::Orient(const Renderer& source) {
    const Handle<Transform> copy = m_ourKid->GetTransform();
    if (m_EdibleID != ID_TA_GGJTOKEN) {
        copy->Rotate(kRight, 270);
        copy->Rotate(kForward, 90);
    } else if (m_spinYEdge) {
        copy->Rotate(kUp, 180);
    } else {
        copy->SetRotation(source.GetTransform()->Rotation());
    }
}

// Later lines override earlier ones, so the fifteenth collectable gets its tiny scale whatever the
// table says.
void EdibleVisualiser::ChooseTargetScale() {
    if (m_collectibleIndex >= 0) m_targetScale = kOne3 * EntryOr(m_CollectableItemScales, m_collectibleIndex, 1.0f);
    if (m_EdibleID == ID_TA_COLLECTIBLE15) m_targetScale = kOne3 * kLastCollectableScale;
    if (m_EdibleID == ID_TA_GGJTOKEN) m_targetScale = kOne3 * kEventTokenScale;
}

// The object must not be the one already held, because RemoveCopy destroys that. It grows from
// nothing to 0.4.
void EdibleVisualiser::CaptureItem(const Handle<GameObject>& go) {
    if (!go) return;
    m_isBP = false;
    m_spinYEdge = true;
    RemoveCopy();
    m_ourKid = go;
    m_targetScale = kOne3 * kItemScale;
    BeginJourney(go->GetTransform()->Position(), kZero3);
}

// Positions are stored relative to the camera, so the flight keeps its place on screen while the
// camera moves.
void EdibleVisualiser::BeginJourney(const Vector3& from, const Vector3& startScale) {
    m_startPosition = m_offsetFromCamera = from - GameCamera::position;
    m_startScale = m_scaleLerped = startScale;
    m_dropOffset = m_timer = m_spinAngle = 0;
    m_state = State::journey;
}

void EdibleVisualiser::CaptureBP(const Handle<GameObject>& go, float scaleTo) {
    if (!go) return;
    RemoveCopy();
    // Stops any journey still running, so that LateUpdate does not compete with the tween.
    m_state = State::disabled;
    const auto source = go->GetComponentInChildren<Renderer>();
    if (!source) return;

    const Vector3 position = go->GetTransform()->Position();
    m_ourKid = CopyModel(*source, position, source->GetTransform()->Rotation());
    m_ourKid->SetLayer(Layers::NameToLayer("UI"));
    const Handle<GUIRoot> gui = GUIRoot::Instance();
    const Handle<Transform> copy = m_ourKid->GetTransform();
    copy->SetParent(gui->GetLoadingScreenLayerTransform());
    // Goes through screen coordinates, from the game camera to the interface camera, so the token
    // appears exactly where it was eaten.
    copy->SetPosition(gui->m_uiCamera->ScreenToWorldPoint(GameLogic::gameVantorCamera()->WorldToScreenPoint(position)));
    copy->SetLocalScale(kOne3 * kTokenStartScale);

    Tweens::Sequence()
        ->Append(Tweens::Move(copy, UIHudManager::Instance()->GetBPTokenPos(), kTokenFlightTime))
        ->Join(Tweens::Scale(copy, scaleTo, kTokenFlightTime))
        ->OnComplete({kNoOwner, [token = m_ourKid] {
                          // The lambda holds its own handle, so it still means this token if
                          // m_ourKid has changed by the time the flight ends.
                          RefreshTokenCounter();
                          Destroy(token);
                      }});
}

// The reverse of the conversion in CaptureBP.
Vector3 EdibleVisualiser::GetWorldPosition(const Vector3& position) const {
    return GameLogic::gameVantorCamera()->ScreenToWorldPoint(
        GUIRoot::Instance()->m_uiCamera->WorldToScreenPoint(position));
}

void EdibleVisualiser::LateUpdate() {
    if (App::paused() || m_isBP || m_state == State::disabled) return;
    Spin();
    if (m_state == State::journey) {
        UpdateJourney();
    } else if (m_state == State::hold) {
        if (RunTimer(m_holdingTime)) m_state = State::fade;
    } else {
        // Despite its name m_dropGravity acts as a constant speed: at 4.9 the model sinks 4.9
        // units in a one-second fade.
        m_dropOffset += m_dropGravity * Time::Delta();
        if (RunTimer(m_fadeTime)) {
            m_state = State::disabled;
            RemoveCopy();
        }
    }
    // The end of the fade has just removed the model, and a failed capture never had one.
    if (!m_ourKid) return;
    m_ourKid->GetTransform()->SetPosition(GameCamera::position + m_offsetFromCamera + kDown * m_dropOffset);
    m_ourKid->GetTransform()->SetLocalScale(m_scaleLerped);
}

// Returns true once, on the frame the duration is reached, and zeroes the timer for the next
// state. Time beyond the duration is dropped.
bool EdibleVisualiser::RunTimer(float duration) {
    m_timer += Time::Delta();
    if (m_timer < duration) return false;
    m_timer = 0;
    return true;
}

void EdibleVisualiser::UpdateJourney() {
    const bool arrived = RunTimer(m_journeyTime);
    // On arrival RunTimer has already zeroed m_timer, so dividing would give 0 and throw the model
    // back to its start. It also avoids dividing by a journey time of 0.
    const float progress = arrived ? 1 : m_timer / m_journeyTime;
    const Vector3 target = m_finalTargePos + EntryOr(m_CollectableItemOffsets, m_collectibleIndex, kZero3);
    m_offsetFromCamera = Lerp(m_startPosition, target, progress);
    m_scaleLerped = Lerp(m_startScale, m_targetScale, progress);
    if (arrived) m_state = State::hold;
}

void EdibleVisualiser::Spin() {
    m_spinAngle += m_spinSpeed * Time::Delta();
    if (m_spinAngle >= 360) m_spinAngle -= 360;
    if (m_ourKid) m_ourKid->GetTransform()->Rotate(m_spinYEdge ? kUp : kForward, m_spinAngle);
}

// Leaves m_ourKid empty, so later frames do not touch the destroyed object.
void EdibleVisualiser::RemoveCopy() {
    if (m_ourKid) m_ourKid->GetTransform()->SetParent(nullptr);
    Destroy(std::exchange(m_ourKid, nullptr));
}
