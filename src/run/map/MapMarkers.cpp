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

void MapObjectResizer::Update() {
    const Handle<MapCameraController>& camera = MapCameraController::m_instance;
    if (camera) GetTransform()->SetLocalScale(camera->OrthographicInterp(m_scaleMinOrtho, m_scaleMaxOrtho));
}

REGISTER(MapRadarBleeper) {
    FIELD(m_startScale);
    FIELD(m_endScaleMaxOrtho);
    FIELD(m_endScaleMinOrtho);
    FIELD(m_scaleRateMaxOrtho);
    FIELD(m_scaleRateMinOrtho);
}

void MapRadarBleeper::Start() {
    if (const Handle<Tarvo::Player>& shark = GameLogic::player()) {
        GetTransform()->SetPosition(ToVector3(ToVector2(shark->position()), GetTransform()->Position().z));
    }
    BeginPulse();
    GetTransform()->SetLocalScale(m_scale);
}

void MapRadarBleeper::BeginPulse() {
    const MapCameraController& camera = *MapCameraController::m_instance;
    m_scale = m_startScale;
    m_endScale = camera.OrthographicInterp(m_endScaleMinOrtho, m_endScaleMaxOrtho);
    m_scaleRate = camera.OrthographicInterp(m_scaleRateMinOrtho, m_scaleRateMaxOrtho);
}

void MapRadarBleeper::Update() {
    if (m_scale.x <= m_endScale.x) {
        m_scale += m_scaleRate;
    } else {
        BeginPulse();
    }
    GetTransform()->SetLocalScale(m_scale);
}

REGISTER(MapRadarSweeper) { FIELD(m_sweepSpeed); }

void MapRadarSweeper::Start() {
    m_shouldSweep = true;
    m_mapCam = GetTransform()->Parent()->GetComponent<Camera>();
}

void MapRadarSweeper::Update() {
    if (!m_shouldSweep) return;
    GetTransform()->SetLocalScale(Vector3(m_mapCam->orthographicSize / kSweepUnitZoom));
    GetTransform()->Rotate(Vector3(0, m_sweepSpeed, 0));
}

REGISTER(MapObject) {}

void MapObject::Start() {
    if (HaveIBeenCollected()) Destroy(GetGameObject());
}

bool MapObject::HaveIBeenCollected() const {
    if (!App::killManager()) return false;
    const std::string& id = GetComponent<TypeAttributes>()->m_ID;
    if (TypeAttributes::IsCollectable(id)) {
        return App::killManager()->m_isCollectableCollected[TypeAttributes::GetCollectibleIndex(id)];
    }
    if (id != "easterEgg") return false;
    const auto parts = Text::Split(Name(), ':');
    return parts.size() > 1 && SpawnerManager::IsSpawnerPermanentlyDeleted("SP_EasterEgg_" + parts[1]);
}
