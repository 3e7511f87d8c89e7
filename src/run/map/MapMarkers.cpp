/*
 * Keeps the map's markers in step with the map camera, and drops those for things already
 * collected. The resizer reads the zoom each frame, the bleeper only when a ring begins, and the
 * sweeper takes it from the camera on its parent. MapObject acts once, at start, and destroys its
 * own object if the run's records say so.
 */
#include "run/map/MapMarkers.h"

#include "app/boot/App.h"
#include "creatures/ai/TypeAttributes.h"
#include "engine/core/Register.h"
#include "engine/core/Text.h"
#include "engine/render/Camera.h"
#include "run/kills/KillManager.h"
#include "run/map/MapCameraController.h"
#include "run/player/Player.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/GameLogic.h"

namespace {

constexpr float kSweepUnitZoom = 50;  // the zoom at which the sweep has scale 1

}  // namespace

REGISTER(MapObjectResizer) {
    FIELD(m_scaleMaxOrtho);
    FIELD(m_scaleMinOrtho);
}

void MapObjectResizer::Start() {
    m_mapCameraCtrl = MapCameraController::m_instance;
    if (m_mapCameraCtrl) m_scale = m_mapCameraCtrl->OrthographicInterp(m_scaleMinOrtho, m_scaleMaxOrtho);
}

void MapObjectResizer::Update() {
    if (!m_mapCameraCtrl) return;
    m_scale = m_mapCameraCtrl->OrthographicInterp(m_scaleMinOrtho, m_scaleMaxOrtho);
    GetTransform()->SetLocalScale(m_scale);
}

REGISTER(MapRadarBleeper) {
    FIELD(m_startScale);
    FIELD(m_endScaleMaxOrtho);
    FIELD(m_endScaleMinOrtho);
    FIELD(m_scaleRateMaxOrtho);
    FIELD(m_scaleRateMinOrtho);
}

void MapRadarBleeper::Start() {
    m_trans = GetTransform();
    if (const Handle<Tarvo::Player>& shark = GameLogic::player()) {
        // Only x and y follow the shark; the ring keeps its own z, and so its depth on the map.
        m_trans->SetPosition(ToVector3(ToVector2(shark->position()), m_trans->Position().z));
    }
    m_mapCameraCtrl = MapCameraController::m_instance;
    BeginPulse();
    m_trans->SetLocalScale(m_scale);
}

// The end size and rate hold for a whole ring, so a zoom in the middle shows from the next one.
// Start must look up the controller before calling this.
void MapRadarBleeper::BeginPulse() {
    m_scale = m_startScale;
    m_endScale = m_mapCameraCtrl->OrthographicInterp(m_endScaleMinOrtho, m_endScaleMaxOrtho);
    m_scaleRate = m_mapCameraCtrl->OrthographicInterp(m_scaleRateMinOrtho, m_scaleRateMaxOrtho);
}

void MapRadarBleeper::Update() {
    // Only x decides the end. Growing from 0.1 by 0.15 a frame, a ring passes an end of 5 after 33
    // frames, and the next frame starts again.
    if (m_scale.x <= m_endScale.x) {
        m_scale += m_scaleRate;
    } else {
        BeginPulse();
    }
    m_trans->SetLocalScale(m_scale);
}

REGISTER(MapRadarSweeper) { FIELD(m_sweepSpeed); }

void MapRadarSweeper::Start() {
    m_shouldSweep = true;
    m_rotation = {0, m_sweepSpeed, 0};
    m_scale = kOne3;
    m_transform = GetTransform();
    m_mapCam = m_transform->Parent()->GetComponent<Camera>();
}

void MapRadarSweeper::Update() {
    if (!m_shouldSweep) return;
    // A view of size 100 gives scale 2 and one of 25 gives 0.5, so the sweep fills the same share
    // of the screen.
    m_scale = Vector3(m_mapCam->orthographicSize / kSweepUnitZoom);
    m_transform->SetLocalScale(m_scale);
    m_transform->Rotate(m_rotation);
}

REGISTER(MapObject) {}

void MapObject::Start() {
    if (HaveIBeenCollected()) Destroy(GetGameObject());
}

// Without a kill manager nothing counts as collected, and the marker stays.
bool MapObject::HaveIBeenCollected() const {
    if (!App::killManager()) return false;
    const std::string& id = GetComponent<TypeAttributes>()->m_ID;
    if (TypeAttributes::IsCollectable(id)) {
        return App::killManager()->m_isCollectableCollected[TypeAttributes::GetCollectibleIndex(id)];
    }
    if (id != "easterEgg") return false;
    // "egg:07" asks about the spawner "SP_EasterEgg_07"; a name without a colon gives one part,
    // and its marker stays.
    const auto parts = Text::Split(Name(), ':');
    return parts.size() > 1 && SpawnerManager::IsSpawnerPermanentlyDeleted("SP_EasterEgg_" + parts[1]);
}
