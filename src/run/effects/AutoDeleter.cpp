/*
 * Counts down the life of each piece, fades it over its last seconds and has the spawner manager
 * kill it. Pieces of one event hold a common record: Initialize takes a hold on it, OnDestroy
 * gives the hold back, and the fade material in it lasts until the last hold is gone.
 * InitAutoDeleter hands such a record to pieces listed beforehand.
 */
#include "run/effects/AutoDeleter.h"

#include "app/boot/App.h"
#include "creatures/effects/ShaderManager.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "foundation/logging/Debug.h"
#include "foundation/logging/ZQ.h"
#include "foundation/materials/RendererMaterialAccessor.h"
#include "run/spawning/SpawnerManager.h"

void SharedFade::RetainPiece() {
    if (m_released) return ZQ::Enemies.Error("Shared data was retained after it was released");
    ++m_retainStack;
}

void SharedFade::ReleasePiece() {
    if (--m_retainStack > 0) return;
    // The flag outlasts the material, so a late PrepareFadeMaterial makes no new one.
    m_released = true;
    FadeMaterial = nullptr;
}

void SharedFade::PrepareFadeMaterial(const Ref<Material>& source) {
    if (FadeMaterial || m_released) return;
    // The first piece to fade makes the copy and the others reuse it; the source material keeps
    // its own shader and alpha.
    FadeMaterial = source->Copy();
    if (ShaderManager::IsAlphaVariant(FadeMaterial)) return;

    if (const Ref<Shader> variant = ShaderManager::GetAlphaVariant(FadeMaterial->GetShader())) {
        FadeMaterial->SetShader(variant);
    } else {
        ZQ::Enemies.Error(Concat("No alpha variant for material: ", source->Name()));
    }
    FadeMaterial->state.queue = RenderQueue::kTransparent - 1;
}

REGISTER(AutoDeleter) {}

void AutoDeleter::Initialize(const Ref<SharedData>& data) {
    if (m_sharedData) {
        return Debug::LogWarning(
            Concat("Trying to set SharedData on this AutoDeleter more than once. Ignoring this call. ", Name()));
    }
    if (!data)
        return Debug::LogError(Concat("Null shared data has been passed into this AutoDeleter for object: ", Name()));

    m_sharedData = data;
    m_lifeTime = data->m_lifeTime;
    // Paired with the one release in OnDestroy, which is why a second call must not get this far.
    data->RetainPiece();
    // Without a fade time no accessor is made, so Update skips Fade and its division by that time.
    if (data->m_fadeTime <= 0) return;
    Handle<Renderer> renderer = GetComponentInChildren<MeshRenderer>();
    if (!renderer) renderer = GetComponentInChildren<SkinnedMeshRenderer>();
    if (renderer) m_modelRenderer = New<Tarvo::RendererMaterialAccessor>(renderer);
}

void AutoDeleter::Update() {
    if (App::paused()) return;
    m_lifeTime -= Time::Delta();
    if (m_lifeTime <= 0) return SpawnerManager::KillObject(GetGameObject(), false);
    if (m_modelRenderer && m_lifeTime < m_sharedData->m_fadeTime) Fade();
}

void AutoDeleter::Fade() {
    static const PropertyId Alpha("_Alpha");
    m_sharedData->PrepareFadeMaterial(m_modelRenderer->GetSharedMaterial());
    const Ref<Material>& material = m_sharedData->FadeMaterial;
    if (!material) return Debug::LogError(Concat("Shared data material is null: ", Name()));
    m_modelRenderer->SetSharedMaterial(material);
    // With a fade of 1 s, 0.25 s left gives alpha 0.25. The material is common to the pieces, so
    // they fade as one.
    material->SetFloat(Alpha, Clamp01(m_lifeTime / m_sharedData->m_fadeTime));
}

void AutoDeleter::OnDestroy() {
    if (m_modelRenderer) m_modelRenderer->Dispose();
    if (!m_sharedData)
        return Debug::LogError(Concat("Shared data has not been set on AutoDeleter for object: ", Name()));
    m_sharedData->ReleasePiece();
}

REGISTER(InitAutoDeleter) {
    FIELD(m_autoDeleters);
    FIELD(m_lifeTime);
    FIELD(m_fadeTime);
}

void InitAutoDeleter::Reset() { m_autoDeleters = GetComponentsInChildren<AutoDeleter>(Inactive::Include); }

void InitAutoDeleter::Awake() {
    const auto shared = New<AutoDeleter::SharedData>(m_lifeTime, m_fadeTime);
    // Emptying the list lets go of the handles once they are bound.
    for (const auto& deleter : std::exchange(m_autoDeleters, {})) deleter->Initialize(shared);
}
