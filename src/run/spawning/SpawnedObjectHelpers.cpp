/*
 * Two components that end a spawned object early and route its removal through SpawnerManager, so
 * it is counted like any other kill or cull. One polls the height of its object and puts a
 * different template in its place below the water line. The other listens for changes of the day
 * phase, raises a flag when its own phase is over, and lets its frame update run the fade before
 * the kill.
 */
#include "run/spawning/SpawnedObjectHelpers.h"

#include "app/boot/App.h"
#include "creatures/environment/NightDayEffect.h"
#include "engine/core/Register.h"
#include "engine/render/Renderer.h"
#include "run/spawning/SpawnedObject.h"
#include "run/spawning/SpawnerManager.h"

REGISTER(SpawnedObjectSwapper) { FIELD(m_swapObject); }

REGISTER(SpawnedObjectPhaseDayController) { FIELD(m_phaseDayNeeded); }

void SpawnedObjectSwapper::Start() { m_spawnedObject = GetComponent<SpawnedObject>(); }

void SpawnedObjectSwapper::Update() {
    const Handle<Transform> transform = GetTransform();
    // The water surface is y = 0, and an object exactly on it is left alone.
    if (transform->Position().y >= 0) return;
    // The replacement is made before the old object is killed, while its position, rotation and
    // spawner can still be read. Only the x scale is handed on, so the scale is taken as uniform.
    SpawnerManager::Spawn(m_swapObject, m_spawnedObject ? m_spawnedObject->spawner() : nullptr, transform->Position(),
                          transform->Rotation(), transform->LocalScale().x);
    SpawnerManager::KillObject(GetGameObject(), true);
}

void SpawnedObjectPhaseDayController::Awake() {
    if (const auto cycle = NightDayEffect::Instance()) cycle->OnPhaseDayChanged += {this, &Self::OnPhaseDayChanged};
    // Starts fully opaque, so that a fade left on the materials by an earlier use does not show.
    SetFloat(m_alphaId, 1);
}

void SpawnedObjectPhaseDayController::OnDestroy() {
    // Mirrors the subscription in Awake, so the cycle does not call into a destroyed component.
    if (const auto cycle = NightDayEffect::Instance()) cycle->OnPhaseDayChanged -= {this, &Self::OnPhaseDayChanged};
}

void SpawnedObjectPhaseDayController::OnPhaseDayChanged(DayState phase) {
    // The flag is only ever raised here, so a fade that has begun runs to its end even if the
    // needed phase returns meanwhile.
    if (m_phaseDayNeeded != DayState::AnyTime && phase != m_phaseDayNeeded) m_doDesapear = true;
}

void SpawnedObjectPhaseDayController::SetFloat(PropertyId property, float value) {
    for (const Handle<Renderer>& renderer : GetComponentsInChildren<Renderer>()) {
        // The shown material is only asked about the property. The renderer's own one is written,
        // and only where the property exists.
        if (renderer->ShownMaterial().HasProperty(property)) renderer->OwnMaterial()->SetFloat(property, value);
    }
}

void SpawnedObjectPhaseDayController::Update() {
    if (App::paused() || !m_doDesapear) return;
    m_currentTime += Time::Delta();
    // With a limit of 0.5 s, 0.2 s gives an alpha of 0.6. The clamp holds it at 0 when a long
    // frame overshoots.
    SetFloat(m_alphaId, 1 - Clamp01(m_currentTime / m_maxTime));
    if (m_currentTime < m_maxTime) return;
    m_doDesapear = false;
    SpawnerManager::KillObject(GetGameObject(), false);
}
